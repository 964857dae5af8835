<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Käännökset hankittu palvelusta</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Kommentit ja ehdotukset ovat tervetulleita.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 ei ole kelvollinen hälytysaika.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Valitse hälytykselle äänitiedosto.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>Äänitiedoston nimessä ei saa olla rivinvaihtoa.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Hälytystiedostoa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>Hälytystiedosto %1 on liian suuri (%2 tavua) ollakseen hälytysluettelo.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Hälytystiedostoa %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Hälytystiedostoa %1 ei voi avata: sitä ei ole olemassa.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Hälytystiedostoon %1 ei voi kirjoittaa: %2. Tiedostoa ei muutettu.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>Hälytysten ominaisuuksia tiedostossa %1 ei voi käyttää (%2). Hälytykset soivat joka päivä ilman nimiä tai muita ominaisuuksia. Tiedosto jätetään ennalleen, kunnes muutat jotakin ominaisuutta; silloin se säilytetään nimellä %3 ja kirjoitetaan uudelleen.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Toinen ohjelma on muuttanut hälytystiedostoa %1 luettelon lataamisen jälkeen. Mitään ei muutettu; näytä luettelo uudelleen ladataksesi sen.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 ei ole kelvollinen hälytysaika.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Aika: </translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Tunnit:</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Minuutit:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Sekunnit:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Ääni: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Kuvaus:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Uusi: aseta uusi hälytys</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Tallenna: tallenna aktiivisten hälytysten luettelon muutokset</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Peruuta: peruuta aktiivisten hälytysten luettelon muutokset</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Poista: poista valittu hälytys aktiivisten hälytysten luettelosta</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Hälytysluettelo: näyttää kaikki ohjelmaan asetetut hälytykset</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Torkkuaika:</translation>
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
        <translation>Tätä ohjetiedostoa ei voi lukea.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Alkuun</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Tietokoneessasi ei ole äänikorttia.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Ohjetiedosto puuttuu.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>Uutta versiota ei ole saatavilla.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Ohjelma on ajan tasalla.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Tiedoksi</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation>Olet asettanut hälytyksiä samalle ajalle.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>Muuta tai poista toistuvat hälytykset.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Aktiivisten hälytysten luettelo</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Tuntematon tiedostopääte.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Toistetaan:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>Tiedostoa &apos;%s&apos; ei löytynyt.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>Poistetaanko hälytys %dh %dm %ds?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>Poistettaessa tapahtui virhe.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Huomio...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Varoitus...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Ohjetiedosto puuttuu.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>Muutoksia ei ole tallennettu. Tallennetaanko nyt?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Haluatko varmasti vaihtaa kieleen</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Versio</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation>Ääni: </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Kesto:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Jäljellä:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Ääni: avaa äänitiedosto tietokoneeltasi</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Edistymispalkki: näyttää äänitiedoston toiston edistymisen</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|kelaa äänitiedoston toistoa taaksepäin</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|toista äänitiedosto</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|keskeytä äänitiedoston toisto</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|lopeta äänitiedoston toisto</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|kelaa äänitiedoston toistoa eteenpäin</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Avaa äänitiedostoja</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Ogg Vorbis -tiedostot</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>MP3-tiedostot</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>FLAC-tiedostot</translation>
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
        <translation>Wave-tiedostot</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>MPEG 4 -äänitiedostot</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Asetukset...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Sekunnit</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>kellon...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>kellotaulun...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>tuntiosoittimen...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>minuuttiosoittimen...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>sekuntiosoittimen...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Mykistä</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Päivitykset...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Ohje...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>tuntiosoittimen...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>minuuttiosoittimen...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>sekuntiosoittimen...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Väri...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Pysäytä hälytys</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Torkku</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Torkkuu klo %1 asti</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Peru torkku</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Pidä tietokone hereillä</translation>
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
        <translation>Seuraava hälytys %1 (%2 päästä)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>Sitä ei kuulu: äänilaitetta ei ole.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>Hälytyksen tiedosto puuttuu tai ei ole ääni: oletusääni soi.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>Sitä ei kuulu: kaiuttimet on mykistetty.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Työpöytä on keskeyttänyt ilmoitukset.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Asetukset...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Aseta hälytykset</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Vaihda kieli</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>Tietoja Morvanesta</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Sulje: sulje asetusikkuna</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Ohje...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Ohje: avaa ohjeikkuna</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Päivitykset</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>Uutta versiota ei voitu avata: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Uuden version tarkistus epäonnistui.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Verkkovirhe: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>Palvelin vastasi koodilla %1.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>Palvelin lakkasi vastaamasta.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>Palvelin lähetti enemmän tietoa kuin on sallittu.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>Palvelin ohjasi suojaamattomaan osoitteeseen: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>Ohjaustiedostoa ei ole allekirjoitettu.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>Ohjaustiedoston allekirjoitus ei kelpaa.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>Ohjaustiedosto on virheellinen: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>Ohjaustiedoston muotoa ei tueta: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>Ohjaustiedosto kuuluu toiselle tuotteelle: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>Ohjaustiedosto kuuluu toiselle kanavalle: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>Ohjaustiedosto on vanhempi (sarja %1) kuin jo vastaanotettu (sarja %2).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>Ohjaustiedosto vanheni %1.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>Uusi versio ilmoittaa kooksi %1 tavua, enemmän kuin enintään sallitut %2 tavua.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>Uuden version osoite ei ole suojattu: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>Uusi versio ei ole saatavilla tälle järjestelmälle (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>Ladatussa tiedostossa on %1 tavua eikä %2.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>Ladattua tiedostoa on muutettu: SHA-256-summa ei täsmää.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>Ladattua tiedostoa ei voitu tallentaa: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>Lataus peruutettiin.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>Uusi versio on saatavilla: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Tämä kopio on asennettu järjestelmän paketista: päivitä se järjestelmän paketinhallinnalla.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>Palvelinta ei löytynyt.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>Palvelin kieltäytyi yhteydestä.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>Palvelin sulki yhteyden.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>Suojattua yhteyttä palvelimeen ei voitu muodostaa.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>Yhteys välityspalvelimen kautta epäonnistui.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>Yhteys palvelimeen epäonnistui.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>Uusi versio on saatavilla: %1. Asennettu versio: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Latauksen koko: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>Ladataan %1...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>Tiedosto on ladattu ja tarkistettu (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>Lataus hylättiin: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Lopeta Morvane, jotta asennus voi korvata sen</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>Lopuksi uuden version asennusohjelma käynnistetään:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>Lopuksi uuden version kansio avataan, jotta voit asentaa sen:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Hälytys klo %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>Kaiuttimet on mykistetty.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Palauta ääni</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>ja %1 muuta</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Ohitetut hälytykset</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Ohitettiin tietokoneen ollessa lepotilassa: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>Myös: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Torkku</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>Soi klo %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Menetetty ohjelman ollessa pysähdyksissä: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Menetetty, koska kelloa siirrettiin eteenpäin: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Menetetty, kun ohjelma ei ollut käynnissä: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Hälytys klo %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>Järjestelmän istunnonhallintaa (logind) ei ole.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>Järjestelmän istunnonhallinta kieltäytyi: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>Järjestelmän istunnonhallinta ei vastannut.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Toisto:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Joka päivä</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>Näinä päivinä</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>Kerran, päivänä</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Toista ääntä, kunnes se pysäytetään</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Voimista äänen aikana:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Toisto: joka päivä, vain valittuina päivinä tai kerran</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Nimi: teksti, jonka hälytyksen ilmoitus näyttää</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Toista ääntä: ääni alkaa alusta, kunnes pysäytät sen, enintään 10 minuuttia</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Voimista: ääni alkaa hiljaa ja saavuttaa täyden voimakkuuden näiden sekuntien aikana</translation>
    </message>
</context>
</TS>
