// The program-wide active language (1 Portuguese .. 12 Turkish). Windows follow
// it: setting a new language notifies them at once.
#pragma once

#include <QObject>
#include <QStringList>

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int LanguageCount = 12;

    explicit LanguageDispatcher(QObject *parent = nullptr);

    int ActiveLanguage() const { return m_active; }
    // Ignored, without a message, for the active language or a number
    // outside 1..12.
    void setActiveLanguage(int language);
    QString LangName() const { return languageNames().at(m_active - 1); }
    static const QStringList &languageNames();

signals:
    void languageChanged(int language);

private:
    int m_active = 1;
};
