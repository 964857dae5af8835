<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Çeviriler şuradan alındı</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Yorum ve önerileriniz bizim için değerlidir.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 geçerli bir alarm saati değil.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Alarm için bir ses dosyası seçin.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>Ses dosyasının adı satır sonu içermemelidir.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Alarm dosyası %1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>Alarm dosyası %1 bir alarm listesi olamayacak kadar büyük (%2 bayt).</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Alarm dosyası %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Alarm dosyası %1 açılamıyor: dosya yok.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Alarm dosyası %1 yazılamıyor: %2. Dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>%1 içindeki alarm özellikleri kullanılamıyor (%2). Alarmlar etiketler ve diğer özellikler olmadan her gün çalar. Bir özelliği değiştirene kadar dosyaya dokunulmaz; o zaman %3 olarak saklanır ve yeniden yazılır.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Alarm dosyası %1, liste yüklendikten sonra başka bir program tarafından değiştirildi. Hiçbir şey değiştirilmedi; yeniden yüklemek için listeyi tekrar gösterin.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 geçerli bir alarm saati değil.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Saat: </translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Saat:</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Dakika:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Saniye:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Ses: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Yeni: yeni bir alarm kur</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Kaydet: etkin alarmlar listesindeki değişiklikleri kaydet</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|İptal: etkin alarmlar listesindeki değişiklikleri iptal et</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Sil: etkin alarmlar listesinde seçili alarmı sil</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Alarm listesi: programda kurulu tüm alarmları gösterir</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Alarmları ertele:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> dk</translation>
    </message>
</context>
<context>
    <name>ChmViewerWindow</name>
    <message>
        <source>Não foi possível ler este ficheiro de ajuda.</source>
        <translation>Bu yardım dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Başlangıç</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Bilgisayarınızda ses kartı yok.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Yardım dosyası eksik.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>Yeni bir sürüm yok.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Program güncel.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation>Aynı saate birden çok alarm kurdunuz.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>Yinelenen alarmları değiştirmeli ya da silmelisiniz.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Etkin alarmlar listesi</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Bilinmeyen dosya uzantısı.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Çalınıyor:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>&apos;%s&apos; dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>%dh %dm %ds alarmı silinsin mi?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>Silinirken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Dikkat...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Uyarı...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Yardım dosyası eksik.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>Değişiklikler kaydedilmedi. Şimdi kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Şu dile geçmek istediğinizden emin misiniz:</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Sürüm</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation>Ses: </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Kalan:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Ses: bilgisayarınızdan bir ses dosyası açın</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|İlerleme çubuğu: bir ses dosyasının çalma ilerlemesini gösterir</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|ses dosyasını geri sar</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|ses dosyasını çal</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|ses dosyasının çalınmasını duraklat</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|ses dosyasının çalınmasını durdur</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|ses dosyasını ileri sar</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Ses dosyalarını aç</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Ogg Vorbis dosyaları</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>MP3 dosyaları</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>FLAC dosyaları</translation>
    </message>
    <message>
        <source>Monkey Audio</source>
        <translation>Monkey Audio</translation>
    </message>
    <message>
        <source>Wavpack</source>
        <translation>Wavpack</translation>
    </message>
    <message>
        <source>Ficheiros Wave</source>
        <translation>Wave dosyaları</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>MPEG 4 ses dosyaları</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Seçenekler...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Saniyeler</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>saatin...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>kadranın...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>akrep...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>yelkovan...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>saniye ibresi...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Güncellemeler...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Yardım...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>akrep...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>yelkovan...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>saniye ibresi...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Renk...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Alarmı durdur</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Ertele</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>%1 saatine ertelendi</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Ertelemeyi iptal et</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Bilgisayarı uyanık tut</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>Próximo alarme %1 (daqui a %2)</source>
        <translation>Sonraki alarm %1 (%2 sonra)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>Duyulmayacak: ses aygıtı yok.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>Alarmın dosyası yok ya da bir ses değil: varsayılan ses çalacak.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>Duyulmayacak: hoparlörlerin sesi kapalı.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Bildirimler masaüstü tarafından duraklatıldı.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Seçenekler...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Alarm kur</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>Morvane hakkında</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Kapat: seçenekler penceresini kapat</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Yardım...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Yardım: yardım penceresini aç</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>Yeni sürüm açılamadı: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Yeni sürüm olup olmadığı denetlenemedi.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Ağ hatası: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>Sunucu %1 koduyla yanıt verdi.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>Sunucu yanıt vermeyi kesti.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>Sunucu izin verilenden fazla veri gönderdi.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>Sunucu güvenli olmayan bir adrese yönlendirdi: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>Denetim dosyası imzalı değil.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>Denetim dosyasının imzası geçersiz.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>Denetim dosyası bozuk: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>Denetim dosyasının biçimi desteklenmiyor: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>Denetim dosyası başka bir ürüne ait: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>Denetim dosyası başka bir kanala ait: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>Denetim dosyası (seri %1) daha önce alınmış olandan (seri %2) daha eski.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>Denetim dosyasının süresi %1 tarihinde doldu.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>Yeni sürüm %1 bayt bildiriyor; bu, en fazla %2 bayttan çok.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>Yeni sürümün adresi güvenli değil: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>Yeni sürüm bu sistem için mevcut değil (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>İndirilen dosya %1 bayt; %2 bayt olmalıydı.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>İndirilen dosya değiştirilmiş: SHA-256 toplamı uyuşmuyor.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>İndirilen dosya kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>İndirme iptal edildi.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>Yeni bir sürüm mevcut: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Bu kopya bir sistem paketiyle kuruldu: sistemin paket yöneticisiyle güncelleyin.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>Sunucu bulunamadı.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>Sunucu bağlantıyı reddetti.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>Sunucu bağlantıyı kapattı.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>Sunucuyla güvenli bir bağlantı kurulamadı.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>Vekil sunucu üzerinden bağlantı başarısız oldu.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>Sunucuya bağlantı başarısız oldu.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>Yeni bir sürüm var: %1. Kurulu sürüm: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>İndirme boyutu: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>%1 indiriliyor...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>Dosya indirildi ve doğrulandı (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>İndirme reddedildi: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Kurulumun Morvane&apos;ı değiştirebilmesi için programdan çık</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>Bitirdiğinizde yeni sürümün kurulum programı başlatılacak:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>Bitirdiğinizde, kurabilmeniz için yeni sürümün klasörü açılacak:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>%1 alarmı</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>Hoparlörlerin sesi kapalı.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Kaçırılan alarmlar</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Bilgisayar uykudayken kaçırıldı: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>Ayrıca: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Ertele</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>%1 saatinde çaldı — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Program beklerken kaçırılanlar: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Saat ileri alındığı için kaçırılanlar: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Program açık değilken kaçırılanlar: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>%1 alarmı</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>Sistemin oturum yöneticisi (logind) bulunamadı.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>Sistemin oturum yöneticisi reddetti: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>Sistemin oturum yöneticisi yanıt vermedi.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Tekrar:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>Bu günlerde</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>Bir kez, şu tarihte</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Etiket:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Durdurulana kadar sesi tekrarla</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Sesi şu sürede yükselt:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Tekrar: her gün, yalnızca seçilen günlerde veya bir kez</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Etiket: alarm bildiriminin gösterdiği metin</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Sesi tekrarla: siz durdurana kadar ses baştan başlar, en fazla 10 dakika</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Sesi yükselt: ses kısık başlar ve bu saniyelerde tam sese ulaşır</translation>
    </message>
</context>
</TS>
