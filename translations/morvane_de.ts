<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Übersetzungen bezogen über</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Kommentare und Vorschläge sind willkommen.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 ist keine gültige Alarmzeit.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Wählen Sie eine Tondatei für den Alarm.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>Der Name der Tondatei darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Die Alarmdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>Die Alarmdatei %1 ist zu groß (%2 Bytes), um eine Liste von Alarmen zu sein.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Die Alarmdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Die Alarmdatei %1 kann nicht geöffnet werden: Sie existiert nicht.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Die Alarmdatei %1 kann nicht geschrieben werden: %2. Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>Die Alarmeigenschaften in %1 können nicht verwendet werden (%2). Die Alarme klingeln täglich, ohne Bezeichnungen und andere Eigenschaften. Die Datei bleibt, wie sie ist, bis Sie eine Eigenschaft ändern; dann wird sie als %3 aufbewahrt und neu geschrieben.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Die Alarmdatei %1 wurde seit dem Laden der Liste von einem anderen Programm geändert. Es wurde nichts verändert; zeigen Sie die Liste erneut an, um sie neu zu laden.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 ist keine gültige Alarmzeit.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Stunden:</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Minuten:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Sekunden:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Audio: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Neu: einen neuen Alarm einstellen</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Speichern: die Änderungen in der Liste der aktiven Alarme speichern</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Abbrechen: die Änderungen in der Liste der aktiven Alarme verwerfen</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Löschen: den markierten Alarm aus der Liste der aktiven Alarme löschen</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Liste der Alarme: zeigt alle im Programm eingestellten Alarme</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Alarme schlummern für:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
</context>
<context>
    <name>ChmViewerWindow</name>
    <message>
        <source>Não foi possível ler este ficheiro de ajuda.</source>
        <translation>Diese Hilfedatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Ihr Computer hat keine Soundkarte.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Die Hilfedatei fehlt.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>Es ist keine neue Version verfügbar.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Das Programm ist auf dem neuesten Stand.</translation>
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
        <translation>Sie haben Alarme mit derselben Uhrzeit eingestellt.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>Ändern oder löschen Sie die doppelten Alarme.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Liste der aktiven Alarme</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Unbekannte Dateierweiterung.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Wiedergabe:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>Die Datei &apos;%s&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>Den Alarm um %dh %dm %ds löschen?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>Beim Löschen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Achtung...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Vorsicht...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Die Hilfedatei fehlt.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>Die Änderungen wurden nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Möchten Sie wirklich wechseln zu</translation>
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
        <translation>Ton: </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Rest:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Ton: eine Audiodatei von Ihrem Computer öffnen</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Fortschrittsbalken: zeigt den Fortschritt der Wiedergabe einer Audiodatei</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|die Wiedergabe der Audiodatei zurückspulen</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|die Audiodatei abspielen</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|die Wiedergabe der Audiodatei anhalten</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|die Wiedergabe der Audiodatei beenden</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|die Wiedergabe der Audiodatei vorspulen</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Audiodateien öffnen</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Ogg-Vorbis-Dateien</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>MP3-Dateien</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>FLAC-Dateien</translation>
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
        <translation>Wave-Dateien</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>MPEG-4-Audiodateien</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>der Uhr...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>des Zifferblatts...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>Stundenzeiger...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>Minutenzeiger...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>Sekundenzeiger...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Aktualisierungen...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>Stundenzeiger...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>Minutenzeiger...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>Sekundenzeiger...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Alarm beenden</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Schlummert bis %1</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Schlummern abbrechen</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Computer wach halten</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Próximo alarme %1 (daqui a %2)</source>
        <translation>Nächster Alarm %1 (in %2)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>Er wird nicht zu hören sein: Es gibt kein Audiogerät.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>Die Datei des Alarms fehlt oder ist kein Ton: Der Standardton erklingt.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>Er wird nicht zu hören sein: Die Lautsprecher sind stummgeschaltet.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Benachrichtigungen sind auf dem Desktop pausiert.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Alarme einstellen</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>Über Morvane</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Schließen: das Optionsfenster schließen</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Hilfe: das Hilfefenster öffnen</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>Die neue Version konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Es konnte nicht geprüft werden, ob eine neue Version vorliegt.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>Der Server antwortete mit dem Code %1.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>Der Server antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>Der Server hat mehr Daten gesendet als erlaubt.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>Der Server hat auf eine unsichere Adresse umgeleitet: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>Die Steuerdatei ist nicht signiert.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>Die Signatur der Steuerdatei ist ungültig.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>Die Steuerdatei ist fehlerhaft: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>Das Format der Steuerdatei wird nicht unterstützt: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>Die Steuerdatei gehört zu einem anderen Produkt: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>Die Steuerdatei gehört zu einem anderen Kanal: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>Die Steuerdatei ist älter (Serie %1) als eine bereits empfangene (Serie %2).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>Die Steuerdatei ist am %1 abgelaufen.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>Die neue Version kündigt %1 Bytes an, mehr als das Maximum von %2 Bytes.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>Die Adresse der neuen Version ist nicht sicher: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>Die neue Version ist für dieses System nicht verfügbar (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>Die heruntergeladene Datei hat %1 Bytes statt %2.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>Die heruntergeladene Datei wurde verändert: Die SHA-256-Summe stimmt nicht.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>Die heruntergeladene Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>Eine neue Version ist verfügbar: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Diese Kopie wurde über ein Systempaket installiert: Aktualisieren Sie sie mit der Paketverwaltung des Systems.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>Der Server wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>Der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>Der Server hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>Die Verbindung über den Proxyserver ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>Eine neue Version ist verfügbar: %1. Installierte Version: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Downloadgröße: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>%1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>Die Datei wurde heruntergeladen und geprüft (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>Der Download wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Morvane beenden, damit die Installation es ersetzen kann</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>Zum Abschluss wird das Installationsprogramm der neuen Version gestartet:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>Zum Abschluss wird der Ordner der neuen Version geöffnet, damit Sie sie installieren können:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarm um %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>Die Lautsprecher sind stummgeschaltet.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Verpasste Alarme</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Verpasst, während der Computer schlief: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>Außerdem: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>Geklingelt um %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Verpasst, während das Programm angehalten war: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Verpasst, weil die Uhr vorgestellt wurde: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Verpasst, während das Programm nicht lief: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarm um %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>Die Sitzungsverwaltung des Systems (logind) ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>Die Sitzungsverwaltung des Systems hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>Die Sitzungsverwaltung des Systems hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Wiederholung:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>An diesen Tagen</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>Einmal, am</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Ton wiederholen, bis er gestoppt wird</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Einblenden über:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Wiederholung: jeden Tag, nur an den gewählten Tagen oder einmal</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Bezeichnung: der Text, den die Meldung des Alarms zeigt</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Ton wiederholen: der Ton beginnt von vorn, bis Sie ihn stoppen, höchstens 10 Minuten</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Einblenden: der Ton beginnt leise und erreicht in diesen Sekunden die volle Lautstärke</translation>
    </message>
</context>
</TS>
