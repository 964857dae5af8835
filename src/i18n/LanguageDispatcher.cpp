#include "i18n/LanguageDispatcher.h"

#include "i18n/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// The toolkit's network messages stay as the toolkit writes them: the update
// check shows its own text in the user's language and this one after it, as
// the detail whoever supports the program reads.
bool isNetworkContext(const char *context) {
    static const char *const prefixes[] = {
        "QAbstractSocket", "QHostInfo",   "QHttp",       "QNativeSocketEngine", "QNetwork",
        "QSocks5",         "QSsl",        "QDtls",       "QDnsLookup",          "QTcpServer",
        "QUdpSocket",      "QSctpSocket", "QLocalSocket"};
    for (const char *prefix : prefixes) {
        if (qstrncmp(context, prefix, qstrlen(prefix)) == 0)
            return true;
    }
    return false;
}
} // namespace

// One translator stays installed while the dispatcher lives and holds the
// active language's catalogues: the program's, its own texts for Qt's dialogs
// where Qt has none (or words of another country) and Qt's. Swapping what it
// holds and sending one LanguageChange makes every window re-read its texts
// once per change; installing and removing separate translators would
// retranslate everything once for each file installed or removed.
class LanguageTranslator : public QTranslator {
public:
    QTranslator program;
    QTranslator dialogs;
    QTranslator qt;
    bool hasProgram = false;
    bool hasDialogs = false;
    bool hasQt = false;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        QString text;
        if (hasProgram)
            text = program.translate(context, sourceText, disambiguation, n);
        if (text.isNull() && hasDialogs)
            text = dialogs.translate(context, sourceText, disambiguation, n);
        if (text.isNull() && hasQt && !isNetworkContext(context))
            text = qt.translate(context, sourceText, disambiguation, n);
        return text;
    }
    bool isEmpty() const override { return !hasProgram && !hasDialogs && !hasQt; }

    // Returns whether the program's own catalogue was found.
    bool load(int language) {
        // Portuguese is the language the program's texts are written in; Qt's
        // dialogs still need theirs.
        hasProgram =
            language != 1 && program.load(LanguageDispatcher::programTranslationPath(language));
        hasDialogs = dialogs.load(LanguageDispatcher::dialogTranslationPath(language));
        hasQt = qt.load(LanguageDispatcher::qtTranslationPath(language));
        return language == 1 || hasProgram;
    }
};

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent), m_translator(std::make_unique<LanguageTranslator>()) {
    ensureInstalled();
    // Portuguese, the first language, needs no event: no window exists yet.
    m_translator->load(m_active);
}

LanguageDispatcher::~LanguageDispatcher() {
    // Removing a non-empty translator tells the widgets that are left; at the
    // end of the program the windows are gone already.
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
}

// Qt would hold a translator installed twice twice, so it goes in once, at
// the dispatcher's creation while it is still empty: installing an empty
// translator sends no LanguageChange.
void LanguageDispatcher::ensureInstalled() {
    if (m_installed || !QCoreApplication::instance())
        return;
    QCoreApplication::installTranslator(m_translator.get());
    m_installed = true;
}

const QStringList &LanguageDispatcher::languageNames() {
    static const QStringList names = [] {
        QStringList list;
        for (int i = 1; i <= LanguageCount; ++i)
            list << QString::fromLatin1(Languages::at(i).dispatcherName);
        return list;
    }();
    return names;
}

QString LanguageDispatcher::programTranslationPath(int language) {
    return QStringLiteral(":/i18n/morvane_%1.qm").arg(Languages::code(language));
}

QString LanguageDispatcher::dialogTranslationPath(int language) {
    return QStringLiteral(":/i18n/dialogs_%1.qm").arg(Languages::code(language));
}

QString LanguageDispatcher::qtTranslationPath(int language) {
    // Qt has no European Portuguese; the Brazilian file serves for the texts
    // where the words agree, and dialogs_pt holds the others.
    const QString code = language == 1 ? QStringLiteral("pt_BR") : Languages::code(language);
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qtbase_%1.qm").arg(code));
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language == m_active || !Languages::isValid(language))
        return;
    m_active = language;
    ensureInstalled();
    m_loaded = m_translator->load(language);
    if (auto *app = QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(app, &change);
        // The application passes the change on to every widget as a posted
        // event; delivering those now is what lets both windows show the new
        // language as soon as this returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    emit languageChanged(language);
}
