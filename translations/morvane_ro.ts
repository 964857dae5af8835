<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Traduceri obținute prin</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Comentariile și sugestiile sunt binevenite.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 nu este o oră de alarmă validă.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Alegeți un fișier de sunet pentru alarmă.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>Numele fișierului de sunet nu trebuie să conțină un sfârșit de rând.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Fișierul de alarme %1 nu poate fi deschis: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>Fișierul de alarme %1 este prea mare (%2 octeți) pentru a fi o listă de alarme.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Fișierul de alarme %1 nu poate fi citit: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Fișierul de alarme %1 nu poate fi deschis: nu există.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Fișierul de alarme %1 nu poate fi scris: %2. Fișierul nu a fost modificat.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>Proprietățile alarmelor din %1 nu pot fi folosite (%2). Alarmele sună în fiecare zi, fără etichete sau alte proprietăți. Fișierul rămâne așa cum este până când modificați o proprietate; atunci este păstrat ca %3 și scris din nou.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Fișierul de alarme %1 a fost modificat de alt program după încărcarea listei. Nu s-a schimbat nimic; afișați din nou lista pentru a o reîncărca.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 nu este o oră de alarmă validă.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Ora: </translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Ore:</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Minute:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Secunde:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Audio: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descriere:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Nou: setați o alarmă nouă</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Salvează: salvați modificările din lista alarmelor active</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Anulează: anulați modificările din lista alarmelor active</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Șterge: ștergeți alarma selectată din lista alarmelor active</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Lista alarmelor: arată toate alarmele setate în program</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Amână alarmele cu:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>ChmViewerWindow</name>
    <message>
        <source>Não foi possível ler este ficheiro de ajuda.</source>
        <translation>Acest fișier de ajutor nu poate fi citit.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Început</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Calculatorul dumneavoastră nu are placă de sunet.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atenție</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Lipsește fișierul de ajutor.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>Nu este disponibilă o versiune nouă.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Programul este actualizat.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Informație</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation>Ați setat alarme la aceeași oră.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>Trebuie să modificați sau să ștergeți alarmele repetate.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Lista alarmelor active</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Extensie de fișier necunoscută.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Se redă:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>Fișierul &apos;%s&apos; nu a fost găsit.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>Ștergeți alarma de la %dh %dm %ds?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>A apărut o eroare la ștergere.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Atenție...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Precauție...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Lipsește fișierul de ajutor.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>Modificările nu au fost salvate. Le salvați acum?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Sigur doriți să treceți la</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Versiunea</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation>Sunet: </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Durată:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Rămas:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Sunet: deschideți un fișier audio de pe calculator</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Bară de progres: arată progresul redării unui fișier audio</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|derulați înapoi redarea fișierului audio</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|redați fișierul audio</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|întrerupeți redarea fișierului audio</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|opriți redarea fișierului audio</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|derulați înainte redarea fișierului audio</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Deschide fișiere audio</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Fișiere Ogg Vorbis</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>Fișiere MP3</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>Fișiere FLAC</translation>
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
        <translation>Fișiere Wave</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>Fișiere audio MPEG 4</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Opțiuni...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Secunde</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>ceasului...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>cadranului...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>acului orar...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>acului minutar...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>secundarului...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Fără sunet</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Actualizări...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Ajutor...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>ac orar...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>ac minutar...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>secundar...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Culoare...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Oprește alarma</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Amână</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Amânată până la %1</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Anulează amânarea</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Ține calculatorul treaz</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Próximo alarme %1 (daqui a %2)</source>
        <translation>Următoarea alarmă %1 (peste %2)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>Nu se va auzi: nu există dispozitiv de sunet.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>Fișierul alarmei lipsește sau nu este un sunet: va suna sunetul implicit.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>Nu se va auzi: difuzoarele sunt pe mut.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Notificările sunt întrerupte de mediul de lucru.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Opțiuni...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Setare alarme</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Schimbare limbă</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>Despre Morvane</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Închide: închideți fereastra de opțiuni</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Ajutor...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Ajutor: deschideți fereastra de ajutor</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>Versiunea nouă nu a putut fi deschisă: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Nu s-a putut verifica dacă există o versiune nouă.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Eroare de rețea: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>Serverul a răspuns cu codul %1.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>Serverul nu mai răspunde.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>Serverul a trimis mai multe date decât este permis.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>Serverul a redirecționat către o adresă nesigură: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>Fișierul de control nu este semnat.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>Semnătura fișierului de control nu este validă.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>Fișierul de control este incorect: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>Formatul fișierului de control nu este acceptat: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>Fișierul de control este pentru alt produs: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>Fișierul de control este pentru alt canal: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>Fișierul de control este mai vechi (seria %1) decât unul deja primit (seria %2).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>Fișierul de control a expirat la %1.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>Versiunea nouă anunță %1 octeți, mai mult decât maximul de %2 octeți.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>Adresa versiunii noi nu este sigură: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>Versiunea nouă nu este disponibilă pentru acest sistem (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>Fișierul descărcat are %1 octeți în loc de %2.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>Fișierul descărcat a fost modificat: suma SHA-256 nu corespunde.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>Fișierul descărcat nu a putut fi salvat: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>Descărcarea a fost anulată.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>Este disponibilă o versiune nouă: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Această copie a fost instalată dintr-un pachet de sistem: actualizați-o cu managerul de pachete al sistemului.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>Serverul nu a fost găsit.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>Serverul a refuzat conexiunea.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>Serverul a închis conexiunea.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>Nu s-a putut stabili o conexiune securizată cu serverul.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>Conexiunea prin serverul proxy a eșuat.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>Conexiunea la server a eșuat.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>Este disponibilă o versiune nouă: %1. Versiunea instalată: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Dimensiunea descărcării: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>Se descarcă %1...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>Fișierul a fost descărcat și verificat (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>Descărcarea a fost refuzată: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Ieșiți din Morvane pentru ca instalarea să îl poată înlocui</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>La final va porni programul de instalare al versiunii noi:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>La final se va deschide dosarul versiunii noi pentru a o instala:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarma de la %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>Difuzoarele sunt dezactivate.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Activează sunetul</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>și încă %1</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Alarme ratate</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Ratate cât timp calculatorul a fost în repaus: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>De asemenea: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Amână</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>A sunat la %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Pierdute cât timp programul a fost oprit: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Pierdute pentru că ceasul a fost dat înainte: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Pierdute cât timp programul nu rula: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarma de la %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>Managerul de sesiuni al sistemului (logind) lipsește.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>Managerul de sesiuni al sistemului a refuzat: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>Managerul de sesiuni al sistemului nu a răspuns.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Repetare:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>În fiecare zi</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>În aceste zile</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>O dată, pe</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Etichetă:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Repetă sunetul până la oprire</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Creșterea volumului în:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Repetare: în fiecare zi, doar în zilele alese sau o dată</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Etichetă: textul pe care îl arată notificarea alarmei</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Repetă sunetul: sunetul reîncepe până îl opriți, cel mult 10 minute</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Creșterea volumului: sunetul începe încet și ajunge la volumul maxim în aceste secunde</translation>
    </message>
</context>
</TS>
