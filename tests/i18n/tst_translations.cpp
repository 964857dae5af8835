// The translation files themselves: every text of the program translated in
// each of the eleven languages, with the placeholders of its source in the
// same order and the file patterns of the audio filter kept; the English texts
// exactly as the program shows them; and the compiled catalogues embedded.
#include "i18n/LanguageDispatcher.h"
#include "i18n/Languages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// One message read from a Qt Linguist .ts file. The context comes from the enclosing context's
// name element, not from the message itself.
struct Message {
    QString context, source;
    QStringList translations; // one, or one per plural form
    bool unfinished = false;
};

// The file is read as a stream of XML tokens, and a message is added when its closing tag arrives.
// On a failure the messages read so far are still returned, with error set. error must point to a
// string.
QList<Message> readTs(const QString &path, QString *error) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    // inMessage keeps a stray name element inside a message from replacing the context. obsolete
    // is set from the translation's type and read at the message's end.
    bool inMessage = false, obsolete = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name" && !inMessage) {
                context = xml.readElementText();
            } else if (name == u"message") {
                inMessage = true;
                // Each message starts from the current context with no translations, so nothing
                // carries over from the one before.
                current = Message{context, {}, {}, false};
            } else if (name == u"source" && inMessage) {
                current.source = xml.readElementText();
            } else if (name == u"translation" && inMessage) {
                const QString type = xml.attributes().value("type").toString();
                // Messages marked vanished or obsolete are read in full but dropped when their
                // message ends.
                obsolete = type == "vanished" || type == "obsolete";
                current.unfinished = type == "unfinished";
                bool numerus = false;
                QString text;
                // The inner loop reads up to the translation's end tag. It collects either one
                // text per numerusform or the plain characters. readElementText consumes each
                // numerusform's end tag, so the loop carries on to the next. For example,
                // <translation>Sim</translation> gives one entry, and two numerusforms give two.
                while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == u"numerusform") {
                        numerus = true;
                        current.translations << xml.readElementText();
                    } else if (xml.isCharacters()) {
                        text += xml.text();
                    }
                }
                // A translation without plural forms adds exactly one entry, even when that entry
                // is empty.
                if (!numerus)
                    current.translations << text;
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (!obsolete)
                messages << current;
            // Both flags are cleared, so the next message starts outside any message and not
            // obsolete.
            inMessage = obsolete = false;
        }
    }
    // A parse error keeps whatever was read before it, but the error reports the file and Qt's
    // message.
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    return messages;
}

QString tsPath(const QString &code) {
    // MORVANE_SOURCE_DIR is set at build time. For "de" the path is that directory followed by
    // "/translations/morvane_de.ts".
    return QStringLiteral(MORVANE_SOURCE_DIR "/translations/morvane_%1.ts").arg(code);
}

// %1..%99 and %L1 (Qt), %n (plurals), %s %d %u %ls (printf).
QStringList placeholders(const QString &text) {
    // "%dh" matches as "%d", so "Eliminar o alarme de %dh %dm %ds?" gives the list %d %d %d.
    // "%L1", "%12", "%n" and "%ls" each match whole.
    static const QRegularExpression re(QStringLiteral("%(?:L?[1-9][0-9]?|n|l?[sdiu])"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

QStringList filePatterns(const QString &text) {
    // Only lower-case letters and digits count as an extension. "(*.mp3 *.ogg)" gives *.mp3 then
    // *.ogg, and "*.MP3" gives nothing.
    static const QRegularExpression re(QStringLiteral("(\\*\\.[a-z0-9]+)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// Texts that stay as they are in every language.
const QStringList kSameEverywhere{QStringLiteral("frmMorvane"),
                                  QStringLiteral("New version available")};

// A Portuguese source text with the exact English wording it must have, as UTF-8.
struct English {
    const char *portuguese;
    const char *english;
};
// The English texts of both windows, word for word.
const English kEnglish[] = {
    // clock window
    {"Actualizações...", "Updates..."},
    {"Fechar", "Close"},
    {"do mostrador...", "display..."},
    {"ponteiro das horas...", "hour hand..."},
    {"ponteiro dos minutos...", "minute hand..."},
    {"ponteiro dos segundos...", "second hand..."},
    {"do Relógio...", "of the Clock..."},
    {"Sair", "Exit"},
    {"Ajuda...", "Help…"},
    {"Silêncio", "Mute"},
    {"Opções...", "Options…"},
    {"Segundos", "Seconds"},
    {"Cor...", "Color…"},
    {"pont. Horas...", "hour hand..."},
    {"pont. Minutos...", "minute hand..."},
    {"pont. Segundos...", "second hand..."},
    // options window
    {"Cancelar", "Cancel"},
    {"Eliminar", "Delete"},
    {"Novo", "New"},
    {"Guardar", "Save"},
    {"Comentários e sugestões são bem vindos.", "Comments and suggestions are welcome."},
    {"Tempo: ", "Time:"},
    {"Áudio: ", "Audio:"},
    {"Descrição:", "Description:"},
    {"Duração:", "Duration:"},
    {"Horas:", "Hours:"},
    {"Minutos:", "Minutes:"},
    {"Faltam:", "Left:"},
    {"Segundos:", "Seconds:"},
    {"Som: ", "Sound:"},
    {"Traduções obtidas pelo", "Translations obtained by"},
    {"Acerca do Morvane", "About Morvane"},
    {"Definir alarmes", "Set alarms"},
    {"Alterar Idioma", "Change language"},
    {"|Cancelar: cancelar as alterações na lista de alarmes activos",
     "|Cancel: cancel the changes in the list of active alarms"},
    {"|Fechar: fechar a janela de opções", "|Close: close the options window"},
    {"|Eliminar: eliminar o alarme em destaque na lista de alarmes activos",
     "|Delete: delete the highlighted alarm in the active alarm list"},
    {"|avançar a reprodução do ficheiro de áudio", "|forward play audio file"},
    {"|Ajuda: abrir a janela de ajuda", "|Help: open the help window"},
    {"|Novo: definir um novo alarme", "|New: set a new alarm"},
    {"|interromper a reprodução do ficheiro de áudio", "|pause playback of the audio file"},
    {"|reproduzir o ficheiro de áudio", "|play the audio file"},
    {"|retroceder a reprodução do ficheiro de áudio", "|reverse playback of the audio file"},
    {"|Guardar: guardar as alterações na lista de alarmes activos",
     "|Save: save the changes in the list of active alarms"},
    {"|parar a reprodução do ficheiro de áudio", "|stop playing the audio file"},
    {"|Som: abre um ficheiro de áudio do seu computador",
     "|Sound: open an audio file from your computer"},
    {"|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio",
     "|Progress bar: shows the progression of reading an audio file"},
    {"|Lista de alarmes: mostra todos os alarmes definidos pelo programa",
     "|List of active alarms: shows all the alarms set by the program"},
    {"Abrir ficheiros áudio", "Open audio files"},
    // The audio file dialog's filter names.
    {"Ficheiros Ogg Vorbis", "Ogg Vorbis files"},
    {"Ficheiros MP3", "MP3 files"},
    {"Ficheiros FLAC", "FLAC files"},
    {"Monkey Audio", "Monkey Audio"},
    {"Wavpack", "Wavpack"},
    {"Ficheiros Wave", "Wave files"},
    {"Ficheiros Audio MPEG 4", "MPEG 4 Audio files"},
    // string holders
    {"Definiu alarmes com o mesmo horário.", "You have set alarms with the same time."},
    {"Deve alterar ou eliminar os alarmes repetidos.",
     "You must change or delete repeated alarms."},
    {"Lista de alarmes activos", "List of active alarms"},
    {"Extensão de ficheiro desconhecida.", "Unknown file extension."},
    {"A tocar:", "Now playing:"},
    {"O ficheiro '%s' não foi encontrado.", "The '%s' file was not found."},
    {"Eliminar o alarme de %dh %dm %ds?", "Delete the alarm %dh %dm %ds?"},
    {"Ocorreu um erro ao eliminar.", "An error occurred while deleting."},
    {"Atenção...", "Attention…"},
    {"Cuidado...", "Caution..."},
    {"Falta o ficheiro de ajuda.", "Missing help file."},
    {"As alterações não foram guardadas. Guardar agora?", "The changes were not saved. Save now?"},
    {"Tem a certeza que quer alterar para", "Are you sure you want to change to"},
    {"Versão", "Version"},
    {"O seu computador não tem placa de som.", "Your computer has no sound card."},
    {"Atenção", "Attention"},
    {"Não há nova versão disponível.", "There is no new version available."},
    {"O programa está actualizado.", "The program is updated."},
    {"Informação", "Information"},
    // ring notifications
    {"Alarme das %1", "Alarm at %1"},
    {"Parar", "Stop"},
    {"Os altifalantes estão em silêncio.", "The speakers are muted."},
    {"Ligar o som", "Unmute"},
    {"e mais %1", "and %1 more"},
    {"Alarmes perdidos", "Missed alarms"},
    {"Perdidos enquanto o computador dormia: %1", "Missed while the computer was asleep: %1"},
};
} // namespace

// The tests read the .ts sources directly and then load each compiled catalogue through
// LanguageDispatcher.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void englishTextsExact_data();
    void englishTextsExact();
    void catalogueEmbedded_data();
    void catalogueEmbedded();
};

void TestTranslations::everyMessageTranslated_data() {
    QTest::addColumn<QString>("code");
    // The count starts at 2, so number 1, whose words are the source texts, gets no row. The row
    // is named by the language's code.
    for (int n = 2; n <= Languages::Count; ++n)
        QTest::addRow("%s", Languages::at(n).code) << Languages::code(n);
}

void TestTranslations::everyMessageTranslated() {
    QFETCH(QString, code);
    QString error;
    const QList<Message> messages = readTs(tsPath(code), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Requiring more than 50 messages catches a file that parses but holds almost nothing.
    QVERIFY(messages.size() > 50);

    // Every language holds the same texts as English.
    QString englishError;
    // Context and source are joined with QChar(4), so that context "a" with source "bc" cannot
    // collide with context "ab" with source "c".
    QSet<QString> englishKeys;
    for (const Message &m : readTs(tsPath("en"), &englishError))
        englishKeys << m.context + QChar(4) + m.source;
    QSet<QString> keys;
    for (const Message &m : messages)
        keys << m.context + QChar(4) + m.source;
    // The English file passes this against itself; every other language must hold exactly the same
    // pairs.
    QCOMPARE(keys, englishKeys);

    QStringList faults;
    for (const Message &m : messages) {
        const QString where = m.context + " \"" + m.source + "\"";
        // An unfinished message is reported once, and its translations are not checked further.
        if (m.unfinished) {
            faults << "unfinished: " + where;
            continue;
        }
        for (const QString &t : m.translations) {
            // An empty translation passes only when its source is empty too.
            if (t.isEmpty() && !m.source.isEmpty()) {
                faults << "empty: " + where;
                continue;
            }
            // The placeholder lists are compared in order, so a source "%1 %2" translated as "%2
            // %1" is reported.
            if (placeholders(t) != placeholders(m.source))
                faults << QString("placeholders %1 instead of %2: %3")
                              .arg(placeholders(t).join(' '), placeholders(m.source).join(' '),
                                   where);
            // The file patterns in an audio filter must match the source's exactly and in the same
            // order.
            if (filePatterns(t) != filePatterns(m.source))
                faults << "file patterns changed: " + where;
            if (kSameEverywhere.contains(m.source) && t != m.source)
                faults << "must stay the same: " + where;
            // Hints keep their leading bar: the tooltip stays empty.
            if (m.source.startsWith('|') != t.startsWith('|'))
                faults << "leading bar: " + where;
        }
    }
    // All faults for the language are reported together, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestTranslations::englishTextsExact_data() {
    QTest::addColumn<QString>("portuguese");
    QTest::addColumn<QString>("english");
    for (const English &e : kEnglish)
        QTest::newRow(e.portuguese)
            << QString::fromUtf8(e.portuguese) << QString::fromUtf8(e.english);
}

// Each design text is in the code (in whatever context uses it) and reads in
// English exactly as the design has it.
void TestTranslations::englishTextsExact() {
    QFETCH(QString, portuguese);
    QFETCH(QString, english);
    QString error;
    // Being static, the English file is parsed once and shared by all rows.
    static const QList<Message> messages = readTs(tsPath("en"), &error);
    int found = 0;
    // The same source can appear in several contexts, and each occurrence must read exactly the
    // given English text.
    for (const Message &m : messages) {
        if (m.source != portuguese)
            continue;
        ++found;
        // value(0) yields an empty string when a message has no translation, which then fails the
        // comparison.
        QCOMPARE(m.translations.value(0), english);
    }
    // found counts the messages with this source; at least one must exist.
    QVERIFY2(found > 0, "no tr() text in the code has this source");
}

void TestTranslations::catalogueEmbedded_data() {
    // The rows are the same language codes as in the translation check.
    everyMessageTranslated_data();
}

void TestTranslations::catalogueEmbedded() {
    QFETCH(QString, code);
    int language = 0;
    // The number whose code matches is found. It stays 0 if no language has this code.
    for (int n = 2; n <= Languages::Count; ++n)
        if (Languages::code(n) == code)
            language = n;
    QTranslator translator;
    QVERIFY(translator.load(LanguageDispatcher::programTranslationPath(language)));
    QVERIFY(!translator.isEmpty());
    // language() holds the locale recorded in the catalogue, such as "de_DE", and its first two
    // letters must equal the row's code.
    QCOMPARE(translator.language().left(2), code);
    // One text every language translates.
    QVERIFY(!translator.translate("JvStrHolder_TfrmOptions", "Versão").isEmpty());
}

// No widgets are used, so QTEST_GUILESS_MAIN's core application is enough.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
