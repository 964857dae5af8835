<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Translations obtained by</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Comments and suggestions are welcome.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 is not a valid alarm time.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Choose a sound file for the alarm.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>The name of the sound file must not contain a line break.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Cannot open the alarm file %1: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>The alarm file %1 is too large (%2 bytes) to be a list of alarms.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Cannot read the alarm file %1: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Cannot open the alarm file %1: it does not exist.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Cannot write the alarm file %1: %2. The file was not changed.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>The alarm properties in %1 cannot be used (%2). The alarms ring every day, without labels or other properties. The file is left as it is until you change a property; it is then kept as %3 and written anew.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>The alarm file %1 was changed by another program since the list was loaded. Nothing was changed; show the list again to reload it.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 is not a valid alarm time.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Hours:</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Minutes:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Seconds:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|New: set a new alarm</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Save: save the changes in the list of active alarms</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Cancel: cancel the changes in the list of active alarms</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Delete: delete the highlighted alarm in the active alarm list</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|List of active alarms: shows all the alarms set by the program</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Snooze alarms for:</translation>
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
        <translation>This help file cannot be read.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Your computer has no sound card.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Missing help file.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>There is no new version available.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>The program is updated.</translation>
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
        <translation>You have set alarms with the same time.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>You must change or delete repeated alarms.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>List of active alarms</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Unknown file extension.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Now playing:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>The &apos;%s&apos; file was not found.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>Delete the alarm %dh %dm %ds?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>An error occurred while deleting.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Attention…</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Caution...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Missing help file.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>The changes were not saved. Save now?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Are you sure you want to change to</translation>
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
        <translation>Sound:</translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Sound: open an audio file from your computer</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Progress bar: shows the progression of reading an audio file</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|reverse playback of the audio file</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|play the audio file</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|pause playback of the audio file</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|stop playing the audio file</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|forward play audio file</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Open audio files</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Ogg Vorbis files</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>MP3 files</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>FLAC files</translation>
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
        <translation>Wave files</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>MPEG 4 Audio files</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Options…</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>of the Clock...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>display...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>hour hand...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>minute hand...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>second hand...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Updates...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Help…</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>hour hand...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>minute hand...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>second hand...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Color…</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Stop alarm</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Snooze</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Snoozed until %1</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Cancel snooze</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Keep the computer awake</translation>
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
        <translation>Next alarm %1 (in %2)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>It will not be heard: there is no sound device.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>The alarm&apos;s file is missing or not a sound: the default sound will ring.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>It will not be heard: the speakers are muted.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Notifications are paused by the desktop.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Options…</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Set alarms</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>About Morvane</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Close: close the options window</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Help…</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Help: open the help window</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>The new version could not be opened: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Could not check for a new version.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Network error: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>The server answered with code %1.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>The server stopped responding.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>The server sent more data than allowed.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>The server redirected to an insecure address: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>The control file is not signed.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>The control file&apos;s signature is not valid.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>The control file is malformed: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>The control file&apos;s format is not supported: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>The control file is for another product: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>The control file is for another channel: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>The control file is older (serial %1) than one already received (serial %2).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>The control file expired on %1.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>The new version announces %1 bytes, more than the maximum of %2 bytes.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>The address of the new version is not secure: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>The new version is not available for this system (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>The downloaded file has %1 bytes instead of %2.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>The downloaded file was altered: the SHA-256 sum does not match.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>The downloaded file could not be saved: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>The download was cancelled.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>A new version is available: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>This copy was installed by a system package: update it with the system&apos;s package manager.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>The server could not be found.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>The server refused the connection.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>The server closed the connection.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>A secure connection to the server could not be made.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>The connection through the proxy server failed.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>The connection to the server failed.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>A new version is available: %1. Installed version: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Download size: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>Downloading %1...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>The file was downloaded and verified (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>The download was refused: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Exit Morvane so that the installer can replace it</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>When you finish, the installer of the new version will start:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>When you finish, the folder of the new version will open so that you can install it:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarm at %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>The speakers are muted.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Missed alarms</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Missed while the computer was asleep: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>Also: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Snooze</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>Rang at %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Missed while the program was held up: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Missed because the clock was moved forward: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Missed while the program was not running: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarm at %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>The system&apos;s session manager (logind) is not present.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>The system&apos;s session manager refused: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>The system&apos;s session manager did not answer.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>On these days</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>Once, on</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Repeat the sound until stopped</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Fade in over:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Repeat: every day, only on the chosen days, or once</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Label: the text the alarm&apos;s notice shows</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Repeat the sound: the sound starts again until you stop it, for at most 10 minutes</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Fade in: the sound starts quiet and reaches full volume over these seconds</translation>
    </message>
</context>
</TS>
