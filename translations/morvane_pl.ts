<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Tłumaczenia uzyskane dzięki</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Uwagi i sugestie są mile widziane.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 nie jest prawidłową godziną alarmu.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Wybierz plik dźwiękowy dla alarmu.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>Nazwa pliku dźwiękowego nie może zawierać podziału wiersza.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Nie można otworzyć pliku alarmów %1: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>Plik alarmów %1 jest zbyt duży (%2 bajtów), aby był listą alarmów.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Nie można odczytać pliku alarmów %1: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Nie można otworzyć pliku alarmów %1: plik nie istnieje.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Nie można zapisać pliku alarmów %1: %2. Plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>Nie można użyć właściwości alarmów z pliku %1 (%2). Alarmy dzwonią codziennie, bez etykiet i innych właściwości. Plik pozostaje bez zmian, dopóki nie zmienisz którejś właściwości; wtedy zostanie zachowany jako %3 i zapisany od nowa.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Plik alarmów %1 został zmieniony przez inny program od czasu wczytania listy. Nic nie zmieniono; wyświetl listę ponownie, aby ją wczytać.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 nie jest prawidłową godziną alarmu.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Czas: </translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Godziny:</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Minuty:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Sekundy:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Dźwięk: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Nowy: ustaw nowy alarm</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Zapisz: zapisz zmiany na liście aktywnych alarmów</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Anuluj: anuluj zmiany na liście aktywnych alarmów</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Usuń: usuń zaznaczony alarm z listy aktywnych alarmów</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Lista alarmów: pokazuje wszystkie alarmy ustawione w programie</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Drzemka przez:</translation>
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
        <translation>Nie można odczytać tego pliku pomocy.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Początek</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Komputer nie ma karty dźwiękowej.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Brak pliku pomocy.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>Nie ma dostępnej nowej wersji.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Program jest aktualny.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation>Ustawiono alarmy na tę samą godzinę.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>Zmień lub usuń powtarzające się alarmy.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Lista aktywnych alarmów</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Nieznane rozszerzenie pliku.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Odtwarzanie:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>Nie znaleziono pliku &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>Usunąć alarm o %dh %dm %ds?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>Podczas usuwania wystąpił błąd.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Uwaga...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Ostrożnie...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Brak pliku pomocy.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>Zmiany nie zostały zapisane. Zapisać teraz?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Czy na pewno zmienić na</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation>Dźwięk: </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Zostało:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Dźwięk: otwórz plik audio z komputera</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Pasek postępu: pokazuje postęp odtwarzania pliku audio</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|przewiń odtwarzanie pliku audio do tyłu</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|odtwórz plik audio</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|wstrzymaj odtwarzanie pliku audio</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|zatrzymaj odtwarzanie pliku audio</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|przewiń odtwarzanie pliku audio do przodu</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Otwórz pliki audio</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Pliki Ogg Vorbis</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>Pliki MP3</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>Pliki FLAC</translation>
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
        <translation>Pliki Wave</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>Pliki audio MPEG 4</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Opcje...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>zegara...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>tarczy...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>wskazówki godzin...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>wskazówki minut...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>wskazówki sekund...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Aktualizacje...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Pomoc...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>wsk. godzin...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>wsk. minut...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>wsk. sekund...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Kolor...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Zatrzymaj alarm</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Drzemka do %1</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Anuluj drzemkę</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Nie usypiaj komputera</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Próximo alarme %1 (daqui a %2)</source>
        <translation>Następny alarm %1 (za %2)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>Nie będzie słyszalny: brak urządzenia dźwiękowego.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>Brak pliku alarmu lub to nie dźwięk: zabrzmi dźwięk domyślny.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>Nie będzie słyszalny: głośniki są wyciszone.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Powiadomienia są wstrzymane przez pulpit.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Opcje...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Ustaw alarmy</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>O programie Morvane</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Zamknij: zamknij okno opcji</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Pomoc...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Pomoc: otwórz okno pomocy</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>Nie można otworzyć nowej wersji: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Nie można sprawdzić, czy jest nowa wersja.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Błąd sieci: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>Serwer odpowiedział kodem %1.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>Serwer przestał odpowiadać.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>Serwer wysłał więcej danych, niż to dozwolone.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>Serwer przekierował na niezabezpieczony adres: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>Plik kontrolny nie jest podpisany.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>Podpis pliku kontrolnego jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>Plik kontrolny jest uszkodzony: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>Format pliku kontrolnego nie jest obsługiwany: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>Plik kontrolny dotyczy innego produktu: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>Plik kontrolny dotyczy innego kanału: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>Plik kontrolny jest starszy (seria %1) niż już otrzymany (seria %2).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>Plik kontrolny wygasł %1.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>Nowa wersja deklaruje %1 bajtów, więcej niż maksymalne %2 bajtów.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>Adres nowej wersji nie jest bezpieczny: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>Nowa wersja nie jest dostępna dla tego systemu (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>Pobrany plik ma %1 bajtów zamiast %2.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>Pobrany plik został zmieniony: suma SHA-256 się nie zgadza.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>Nie można zapisać pobranego pliku: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>Pobieranie zostało anulowane.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>Dostępna jest nowa wersja: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Ta kopia została zainstalowana z pakietu systemowego: zaktualizuj ją menedżerem pakietów systemu.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>Nie znaleziono serwera.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>Serwer odrzucił połączenie.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>Serwer zamknął połączenie.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z serwerem.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>Połączenie przez serwer proxy nie powiodło się.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>Połączenie z serwerem nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>Dostępna jest nowa wersja: %1. Zainstalowana wersja: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Rozmiar pobierania: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>Pobieranie %1...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>Plik został pobrany i sprawdzony (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>Pobieranie zostało odrzucone: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Zakończ Morvane, aby instalator mógł go zastąpić</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>Po zakończeniu zostanie uruchomiony instalator nowej wersji:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>Po zakończeniu zostanie otwarty folder nowej wersji, aby można ją było zainstalować:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarm o %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>Głośniki są wyciszone.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>i %1 więcej</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Przegapione alarmy</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Przegapione, gdy komputer był uśpiony: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>Również: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>Zadzwonił o %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Pominięte, gdy program był wstrzymany: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Pominięte, bo zegar przestawiono do przodu: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Pominięte, gdy program nie był uruchomiony: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarm o %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>Menedżer sesji systemu (logind) jest niedostępny.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>Menedżer sesji systemu odmówił: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>Menedżer sesji systemu nie odpowiedział.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Powtarzanie:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>W te dni</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>Raz, dnia</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Etykieta:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Powtarzaj dźwięk aż do zatrzymania</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Narastanie głośności przez:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Powtarzanie: codziennie, tylko w wybrane dni lub raz</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Etykieta: tekst, który pokazuje powiadomienie alarmu</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Powtarzaj dźwięk: dźwięk zaczyna się od nowa, aż go zatrzymasz, najwyżej 10 minut</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Narastanie głośności: dźwięk zaczyna się cicho i osiąga pełną głośność w tych sekundach</translation>
    </message>
</context>
</TS>
