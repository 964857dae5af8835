<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Traduzioni ottenute tramite</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Commenti e suggerimenti sono benvenuti.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 non è un orario di allarme valido.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Scegliere un file audio per l&apos;allarme.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>Il nome del file audio non deve contenere un a capo.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Impossibile aprire il file degli allarmi %1: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>Il file degli allarmi %1 è troppo grande (%2 byte) per essere un elenco di allarmi.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Impossibile leggere il file degli allarmi %1: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Impossibile aprire il file degli allarmi %1: non esiste.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Impossibile scrivere il file degli allarmi %1: %2. Il file non è stato modificato.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>Le proprietà delle sveglie in %1 non possono essere usate (%2). Le sveglie suonano ogni giorno, senza etichette né altre proprietà. Il file resta com&apos;è finché non si modifica una proprietà; allora viene conservato come %3 e riscritto.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Il file degli allarmi %1 è stato modificato da un altro programma dopo il caricamento dell&apos;elenco. Non è stato cambiato nulla; mostrare di nuovo l&apos;elenco per ricaricarlo.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 non è un orario di allarme valido.</translation>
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
        <translation>Minuti:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Secondi:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Audio: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Nuovo: impostare un nuovo allarme</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Salva: salvare le modifiche all&apos;elenco degli allarmi attivi</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Annulla: annullare le modifiche all&apos;elenco degli allarmi attivi</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Elimina: eliminare l&apos;allarme evidenziato nell&apos;elenco degli allarmi attivi</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Elenco degli allarmi: mostra tutti gli allarmi impostati nel programma</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Posticipa le sveglie di:</translation>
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
        <translation>Impossibile leggere questo file della guida.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inizio</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Il computer non ha una scheda audio.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Manca il file della guida.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>Non è disponibile una nuova versione.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Il programma è aggiornato.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Informazione</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation>Sono stati impostati allarmi con lo stesso orario.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>È necessario modificare o eliminare gli allarmi ripetuti.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Elenco degli allarmi attivi</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Estensione del file sconosciuta.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>In riproduzione:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>Il file &apos;%s&apos; non è stato trovato.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>Eliminare l&apos;allarme delle %dh %dm %ds?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>Si è verificato un errore durante l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Attenzione...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Cautela...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Manca il file della guida.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>Le modifiche non sono state salvate. Salvare ora?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Passare davvero a</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation>Suono: </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Resta:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Suono: aprire un file audio dal computer</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Barra di avanzamento: mostra l&apos;avanzamento della riproduzione di un file audio</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|riavvolgere la riproduzione del file audio</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|riprodurre il file audio</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|mettere in pausa la riproduzione del file audio</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|fermare la riproduzione del file audio</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|far avanzare la riproduzione del file audio</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Apri file audio</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>File Ogg Vorbis</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>File MP3</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>File FLAC</translation>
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
        <translation>File Wave</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>File audio MPEG 4</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>dell&apos;orologio...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>del quadrante...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>lancetta delle ore...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>lancetta dei minuti...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>lancetta dei secondi...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Aggiornamenti...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Guida...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>lanc. ore...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>lanc. minuti...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>lanc. secondi...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Colore...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Ferma la sveglia</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Posticipata alle %1</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Annulla il posticipo</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Tieni acceso il computer</translation>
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
        <translation>Prossima sveglia %1 (tra %2)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>Non si sentirà: non c&apos;è un dispositivo audio.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>Il file della sveglia manca o non è un suono: suonerà il suono predefinito.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>Non si sentirà: gli altoparlanti sono silenziati.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Le notifiche sono in pausa sul desktop.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Imposta allarmi</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>Informazioni su Morvane</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Chiudi: chiudere la finestra delle opzioni</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Guida...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Guida: aprire la finestra della guida</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>Impossibile aprire la nuova versione: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Impossibile verificare se esiste una nuova versione.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>Il server ha risposto con il codice %1.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>Il server ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>Il server ha inviato più dati del consentito.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>Il server ha reindirizzato a un indirizzo non sicuro: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>Il file di controllo non è firmato.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>La firma del file di controllo non è valida.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>Il file di controllo non è ben formato: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>Il formato del file di controllo non è supportato: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>Il file di controllo è di un altro prodotto: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>Il file di controllo è di un altro canale: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>Il file di controllo è più vecchio (serie %1) di uno già ricevuto (serie %2).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>Il file di controllo è scaduto il %1.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>La nuova versione dichiara %1 byte, più del massimo di %2 byte.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>L&apos;indirizzo della nuova versione non è sicuro: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>La nuova versione non è disponibile per questo sistema (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>Il file scaricato ha %1 byte invece di %2.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>Il file scaricato è stato alterato: la somma SHA-256 non corrisponde.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>Impossibile salvare il file scaricato: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>Il download è stato annullato.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>È disponibile una nuova versione: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Questa copia è stata installata da un pacchetto di sistema: aggiornala con il gestore dei pacchetti del sistema.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>Il server non è stato trovato.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>Il server ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>Il server ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>Impossibile stabilire una connessione sicura con il server.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>La connessione tramite il server proxy non è riuscita.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>La connessione al server non è riuscita.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>È disponibile una nuova versione: %1. Versione installata: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Dimensione del download: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>Download di %1...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>Il file è stato scaricato e verificato (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>Il download è stato rifiutato: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Uscire da Morvane perché l&apos;installazione possa sostituirlo</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>Al termine verrà avviato il programma di installazione della nuova versione:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>Al termine verrà aperta la cartella della nuova versione per installarla:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Allarme delle %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>Gli altoparlanti sono disattivati.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Riattiva l'audio</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Allarmi persi</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Persi mentre il computer era in sospensione: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>Anche: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>Ha suonato alle %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Perse mentre il programma era bloccato: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Perse perché l&apos;orologio è stato spostato avanti: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Perse mentre il programma non era aperto: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Allarme delle %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>Il gestore delle sessioni di sistema (logind) non è presente.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>Il gestore delle sessioni di sistema ha rifiutato: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>Il gestore delle sessioni di sistema non ha risposto.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Ripetizione:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>In questi giorni</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>Una volta, il</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Etichetta:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Ripeti il suono finché non viene fermato</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Aumenta il volume in:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Ripetizione: ogni giorno, solo nei giorni scelti, o una volta</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Etichetta: il testo che mostra l&apos;avviso della sveglia</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Ripeti il suono: il suono ricomincia finché non lo fermi, per 10 minuti al massimo</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Aumenta il volume: il suono inizia piano e arriva al volume pieno in questi secondi</translation>
    </message>
</context>
</TS>
