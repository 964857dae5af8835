<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>A fordításokat készítette</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Megjegyzéseket és javaslatokat szívesen fogadunk.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 nem érvényes ébresztési időpont.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Válasszon hangfájlt az ébresztéshez.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>A hangfájl neve nem tartalmazhat sortörést.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Az ébresztések fájlja (%1) nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>Az ébresztések fájlja (%1) túl nagy (%2 bájt) ahhoz, hogy ébresztések listája legyen.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Az ébresztések fájlja (%1) nem olvasható: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Az ébresztések fájlja (%1) nem nyitható meg: nem létezik.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Az ébresztések fájlja (%1) nem írható: %2. A fájl nem változott.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>A(z) %1 fájlban lévő ébresztési tulajdonságok nem használhatók (%2). Az ébresztések minden nap szólnak, címkék és egyéb tulajdonságok nélkül. A fájl változatlan marad, amíg meg nem változtat egy tulajdonságot; ekkor %3 néven megmarad, és újra íródik.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Az ébresztések fájlját (%1) egy másik program módosította a lista betöltése óta. Semmi sem változott; a lista újbóli megjelenítése újratölti azt.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 nem érvényes ébresztési időpont.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Időpont: </translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Óra:</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Perc:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Másodperc:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Hang: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Leírás:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Új: új ébresztés beállítása</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Mentés: az aktív ébresztések listájának módosításai mentése</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Mégse: az aktív ébresztések listájának módosításai elvetése</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Törlés: a kijelölt ébresztés törlése az aktív ébresztések listájából</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Ébresztések listája: a programban beállított összes ébresztés</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Szundi időtartama:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> perc</translation>
    </message>
</context>
<context>
    <name>ChmViewerWindow</name>
    <message>
        <source>Não foi possível ler este ficheiro de ajuda.</source>
        <translation>Ez a súgófájl nem olvasható.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Kezdőlap</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>A számítógépben nincs hangkártya.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Hiányzik a súgófájl.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>Nincs elérhető új verzió.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>A program naprakész.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation>Azonos időpontra állított be ébresztéseket.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>Módosítsa vagy törölje az ismétlődő ébresztéseket.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Aktív ébresztések listája</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Ismeretlen fájlkiterjesztés.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Lejátszás:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>A(z) &apos;%s&apos; fájl nem található.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>Törli a(z) %dh %dm %ds időpontú ébresztést?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>Hiba történt a törlés közben.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Figyelem...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Vigyázat...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Hiányzik a súgófájl.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>A módosítások nincsenek mentve. Menti most?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Biztosan erre szeretne váltani:</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Verzió</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation>Hang: </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Hossz:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Hátra:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Hang: hangfájl megnyitása a számítógépről</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Folyamatjelző: a hangfájl lejátszásának előrehaladása</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|a hangfájl lejátszásának visszatekerése</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|a hangfájl lejátszása</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|a hangfájl lejátszásának szüneteltetése</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|a hangfájl lejátszásának leállítása</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|a hangfájl lejátszásának előretekerése</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Hangfájlok megnyitása</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Ogg Vorbis fájlok</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>MP3 fájlok</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>FLAC fájlok</translation>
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
        <translation>Wave fájlok</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>MPEG 4 hangfájlok</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Másodpercek</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>az órának...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>a számlapnak...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>az óramutatónak...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>a percmutatónak...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>a másodpercmutatónak...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Frissítések...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Súgó...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>óramutató...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>percmutató...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>másodpercmutató...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Szín...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Ébresztő leállítása</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Szundi</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Szundi eddig: %1</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Szundi törlése</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Számítógép ébren tartása</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 óra %2 perc</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 perc</translation>
    </message>
    <message>
        <source>Próximo alarme %1 (daqui a %2)</source>
        <translation>Következő ébresztő: %1 (%2 múlva)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>Nem lesz hallható: nincs hangeszköz.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>Az ébresztő fájlja hiányzik vagy nem hang: az alapértelmezett hang szól.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>Nem lesz hallható: a hangszórók némítva vannak.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Az asztali környezet szünetelteti az értesítéseket.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Ébresztések beállítása</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Nyelv módosítása</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>A Morvane névjegye</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Bezárás: a beállítások ablakának bezárása</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Súgó...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Súgó: a súgóablak megnyitása</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Frissítések</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>Az új verzió nem nyitható meg: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Nem sikerült ellenőrizni, van-e új verzió.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Hálózati hiba: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>A kiszolgáló %1 kóddal válaszolt.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>A kiszolgáló nem válaszol.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>A kiszolgáló a megengedettnél több adatot küldött.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>A kiszolgáló nem biztonságos címre irányított át: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>A vezérlőfájl nincs aláírva.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>A vezérlőfájl aláírása érvénytelen.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>A vezérlőfájl hibás: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>A vezérlőfájl formátuma nem támogatott: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>A vezérlőfájl egy másik termékhez tartozik: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>A vezérlőfájl egy másik csatornához tartozik: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>A vezérlőfájl régebbi (%1. sorozat), mint egy már megkapott (%2. sorozat).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>A vezérlőfájl lejárt: %1.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>Az új verzió mérete %1 bájt, több mint a legfeljebb %2 bájt.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>Az új verzió címe nem biztonságos: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>Az új verzió nem érhető el ehhez a rendszerhez (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>A letöltött fájl %1 bájtos %2 helyett.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>A letöltött fájl megváltozott: az SHA-256 összeg nem egyezik.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>A letöltött fájl nem menthető: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>A letöltés megszakadt.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>Új verzió érhető el: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Ezt a példányt rendszercsomag telepítette: frissítse a rendszer csomagkezelőjével.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>A kiszolgáló nem található.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>A kiszolgáló elutasította a kapcsolatot.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>A kiszolgáló bontotta a kapcsolatot.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>Nem sikerült biztonságos kapcsolatot létesíteni a kiszolgálóval.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>A proxykiszolgálón keresztüli kapcsolat sikertelen.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>A kiszolgálóhoz való kapcsolódás sikertelen.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>Új verzió érhető el: %1. Telepített verzió: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Letöltés mérete: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>%1 letöltése...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>A fájl letöltve és ellenőrizve (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>A letöltés elutasítva: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Kilépés a Morvane-ból, hogy a telepítő lecserélhesse</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>A befejezéskor elindul az új verzió telepítője:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>A befejezéskor megnyílik az új verzió mappája, hogy telepíthesse:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Ébresztő: %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>A hangszórók némítva vannak.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Némítás feloldása</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>és még %1</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Elmulasztott ébresztések</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Kimaradt, amíg a számítógép aludt: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>Továbbá: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Szundi</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>Megszólalt: %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Elmaradt, amíg a program állt: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Elmaradt, mert az órát előreállították: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Elmaradt, amíg a program nem futott: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Ébresztő: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>A rendszer munkamenet-kezelője (logind) nem érhető el.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>A rendszer munkamenet-kezelője elutasította: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>A rendszer munkamenet-kezelője nem válaszolt.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Ismétlés:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Minden nap</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>Ezeken a napokon</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>Egyszer, ekkor:</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Címke:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>A hang ismétlése leállításig</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Hangerő felfutása:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> mp</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Ismétlés: minden nap, csak a kiválasztott napokon, vagy egyszer</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Címke: a szöveg, amelyet az ébresztés értesítése mutat</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|A hang ismétlése: a hang újraindul, amíg le nem állítja, legfeljebb 10 percig</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Hangerő felfutása: a hang halkan indul, és ennyi másodperc alatt éri el a teljes hangerőt</translation>
    </message>
</context>
</TS>
