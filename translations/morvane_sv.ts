<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Översättningar hämtade från</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Kommentarer och förslag är välkomna.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 är ingen giltig larmtid.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Välj en ljudfil för larmet.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>Ljudfilens namn får inte innehålla någon radbrytning.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Det går inte att öppna larmfilen %1: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>Larmfilen %1 är för stor (%2 byte) för att vara en lista med larm.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Det går inte att läsa larmfilen %1: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Det går inte att öppna larmfilen %1: den finns inte.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Det går inte att skriva larmfilen %1: %2. Filen ändrades inte.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>Larmens egenskaper i %1 kan inte användas (%2). Larmen ringer varje dag, utan etiketter eller andra egenskaper. Filen lämnas som den är tills du ändrar en egenskap; då sparas den som %3 och skrivs på nytt.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Larmfilen %1 har ändrats av ett annat program sedan listan lästes in. Inget ändrades; visa listan igen för att läsa in den på nytt.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 är ingen giltig larmtid.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Tid: </translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Timmar:</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Minuter:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Sekunder:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Ljud: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Ny: ställ in ett nytt larm</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Spara: spara ändringarna i listan över aktiva larm</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Avbryt: ångra ändringarna i listan över aktiva larm</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Ta bort: ta bort det markerade larmet i listan över aktiva larm</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Larmlista: visar alla larm som ställts in i programmet</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Snooza larm i:</translation>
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
        <translation>Det går inte att läsa den här hjälpfilen.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Datorn har inget ljudkort.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Hjälpfilen saknas.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>Det finns ingen ny version.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Programmet är uppdaterat.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation>Du har ställt in larm med samma tid.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>Du måste ändra eller ta bort de upprepade larmen.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Lista över aktiva larm</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Okänt filnamnstillägg.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Spelar nu:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>Filen &apos;%s&apos; hittades inte.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>Ta bort larmet %dh %dm %ds?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>Ett fel uppstod när larmet skulle tas bort.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Observera...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Varning...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Hjälpfilen saknas.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>Ändringarna har inte sparats. Spara nu?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Vill du verkligen byta till</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation>Ljud: </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Kvar:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Ljud: öppna en ljudfil från datorn</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Förloppsindikator: visar hur långt uppspelningen av en ljudfil har kommit</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|spola tillbaka uppspelningen av ljudfilen</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|spela upp ljudfilen</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|pausa uppspelningen av ljudfilen</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|stoppa uppspelningen av ljudfilen</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|spola fram uppspelningen av ljudfilen</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Öppna ljudfiler</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Ogg Vorbis-filer</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>MP3-filer</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>FLAC-filer</translation>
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
        <translation>Wave-filer</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>MPEG 4-ljudfiler</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Alternativ...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>för klockan...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>för urtavlan...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>timvisaren...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>minutvisaren...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>sekundvisaren...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Tyst</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Uppdateringar...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Hjälp...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>timvisaren...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>minutvisaren...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>sekundvisaren...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Färg...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Stoppa larmet</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Snooza</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Snoozad till %1</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Avbryt snooze</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Håll datorn vaken</translation>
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
        <translation>Nästa larm %1 (om %2)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>Det hörs inte: det finns ingen ljudenhet.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>Larmets fil saknas eller är inget ljud: standardljudet ringer.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>Det hörs inte: högtalarna är tystade.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Aviseringar är pausade av skrivbordet.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Alternativ...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Ställ in larm</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Byt språk</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>Om Morvane</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Stäng: stäng alternativfönstret</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Hjälp...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Hjälp: öppna hjälpfönstret</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>Det gick inte att öppna den nya versionen: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Det gick inte att söka efter en ny version.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Nätverksfel: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>Servern svarade med kod %1.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>Servern slutade svara.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>Servern skickade mer data än tillåtet.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>Servern omdirigerade till en osäker adress: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>Kontrollfilen är inte signerad.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>Kontrollfilens signatur är ogiltig.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>Kontrollfilen är felaktig: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>Kontrollfilens format stöds inte: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>Kontrollfilen gäller en annan produkt: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>Kontrollfilen gäller en annan kanal: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>Kontrollfilen är äldre (serie %1) än en som redan tagits emot (serie %2).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>Kontrollfilen gick ut %1.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>Den nya versionen anger %1 byte, mer än högst %2 byte.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>Adressen till den nya versionen är inte säker: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>Den nya versionen finns inte för det här systemet (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>Den hämtade filen är %1 byte i stället för %2.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>Den hämtade filen har ändrats: SHA-256-summan stämmer inte.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>Det gick inte att spara den hämtade filen: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>Hämtningen avbröts.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>En ny version finns tillgänglig: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Den här kopian installerades av ett systempaket: uppdatera den med systemets pakethanterare.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>Servern hittades inte.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>Servern vägrade anslutningen.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>Servern stängde anslutningen.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>Det gick inte att upprätta en säker anslutning till servern.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>Anslutningen via proxyservern misslyckades.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>Anslutningen till servern misslyckades.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>En ny version finns: %1. Installerad version: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Hämtningens storlek: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>Hämtar %1...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>Filen har hämtats och kontrollerats (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>Hämtningen avvisades: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Avsluta Morvane så att installationen kan ersätta det</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>När du är klar startas installationsprogrammet för den nya versionen:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>När du är klar öppnas mappen med den nya versionen så att du kan installera den:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Larm kl. %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>Högtalarna är avstängda.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Slå på ljudet</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Missade larm</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Missade medan datorn sov: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>Även: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Snooza</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>Ringde %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Missade medan programmet stod still: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Missade eftersom klockan ställdes fram: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Missade medan programmet inte var igång: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Larm kl. %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>Systemets sessionshanterare (logind) finns inte.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>Systemets sessionshanterare vägrade: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>Systemets sessionshanterare svarade inte.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Upprepning:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Varje dag</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>Dessa dagar</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>En gång, den</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Etikett:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Upprepa ljudet tills det stoppas</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Tona in under:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Upprepning: varje dag, bara valda dagar eller en gång</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Etikett: texten som larmets avisering visar</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Upprepa ljudet: ljudet börjar om tills du stoppar det, högst 10 minuter</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Tona in: ljudet börjar tyst och når full volym under dessa sekunder</translation>
    </message>
</context>
</TS>
