// The program's one error type: a command that cannot go on throws it, and the
// general error box (CommandRunner) shows its message.
#pragma once

#include <QString>
#include <stdexcept>

class GeneralError : public std::runtime_error {
public:
    explicit GeneralError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
