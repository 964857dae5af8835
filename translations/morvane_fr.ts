<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pt_PT">
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 is not a valid alarm time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a sound file for the alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the sound file must not contain a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the alarm file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm file %1 is too large (%2 bytes) to be a list of alarms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the alarm file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the alarm file %1: it does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the alarm file %1: %2. The file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm file %1 was changed by another program since the list was loaded. Nothing was changed; show the list again to reload it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid alarm time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informação</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versão</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis (*.ogg);;Ficheiros MP3 (*.mp3);;Ficheiros FLAC (*.flac);;Monkey Audio (*.ape);;Wavpack (*.wv);;Ficheiros Wave (*.wav);;Ficheiros Audio MPEG 4 (*.m4a)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
