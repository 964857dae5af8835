#include "i18n/LanguageDispatcher.h"

#include "i18n/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

// One translator stays installed while the dispatcher lives and holds the
// active language's two catalogues. Swapping what it holds and sending one
// LanguageChange makes every window re-read its texts once per change;
// installing and removing separate translators would retranslate everything
// once for each file installed or removed.
class LanguageTranslator : public QTranslator {
public:
    QTranslator program;
    QTranslator qt;
    bool hasProgram = false;
    bool hasQt = false;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        QString text;
        if (hasProgram)
            text = program.translate(context, sourceText, disambiguation, n);
        if (text.isNull() && hasQt)
            text = qt.translate(context, sourceText, disambiguation, n);
        return text;
    }
    bool isEmpty() const override { return !hasProgram && !hasQt; }

    // Returns whether the program's own catalogue was found.
    bool load(int language) {
        // Portuguese is the language the texts are written in.
        hasProgram =
            language != 1 && program.load(LanguageDispatcher::programTranslationPath(language));
        hasQt = language != 1 && qt.load(LanguageDispatcher::qtTranslationPath(language));
        return language == 1 || hasProgram;
    }
};

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent), m_translator(std::make_unique<LanguageTranslator>()) {
    ensureInstalled();
}

LanguageDispatcher::~LanguageDispatcher() {
    // Removing a non-empty translator tells the widgets that are left; at the
    // end of the program the windows are gone already.
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
}

// Qt would hold a translator installed twice twice, so it goes in once, while
// it is still empty: installing an empty translator sends no LanguageChange.
void LanguageDispatcher::ensureInstalled() {
    if (m_installed || !QCoreApplication::instance() || !m_translator->isEmpty())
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

QString LanguageDispatcher::qtTranslationPath(int language) {
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qtbase_%1.qm").arg(Languages::code(language)));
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
