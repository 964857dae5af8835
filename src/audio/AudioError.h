// The audio engine's own error: raised by the output when it cannot start a run
// (busy, or nothing to play). Callers turn it into a user-facing message.
#pragma once

#include <QString>
#include <exception>
#include <string>

class AudioError : public std::exception {
public:
    explicit AudioError(const QString &message)
        : m_message(message), m_what(message.toStdString()) {}
    const char *what() const noexcept override { return m_what.c_str(); }
    QString message() const { return m_message; }

private:
    QString m_message;
    std::string m_what;
};
