// Why an update check or download was refused: a kind that code and tests can
// match, the values the message needs, a text for the user and a line for the log.
#pragma once

#include <QCoreApplication>
#include <QString>

enum class UpdateFailure {
    None,
    Network,          // detail: the network layer's own text, detail2: its error number
    HttpStatus,       // detail: the status code
    Timeout,          // the server stopped sending, or took too long overall
    TooLarge,         // the response went past the number of bytes allowed
    InsecureRedirect, // detail: where the server tried to send us
    SignatureMissing,
    SignatureInvalid,
    Malformed,      // detail: what is wrong
    WrongFormat,    // detail: the format found
    WrongProduct,   // detail: the product found
    WrongChannel,   // detail: the channel found
    SerialRollback, // detail: serial found, detail2: highest serial seen
    Expired,        // detail: expiry time
    Oversize,       // detail: size announced, detail2: the cap
    InsecureUrl,    // detail: the address
    NoDownload,     // detail: the platform name
    SizeMismatch,   // detail: bytes received, detail2: bytes announced
    HashMismatch,
    WriteFailed, // detail: path and reason
    Cancelled,
};

struct UpdateError {
    UpdateFailure kind = UpdateFailure::None;
    QString detail;
    QString detail2;

    UpdateError() = default;
    explicit UpdateError(UpdateFailure k, QString d = {}, QString d2 = {})
        : kind(k), detail(std::move(d)), detail2(std::move(d2)) {}

    bool isError() const { return kind != UpdateFailure::None; }
    // In the user's language (a translatable text).
    QString userMessage() const;
    // For WUPDATE.LOG, which is read by whoever supports the program: always English.
    QString logMessage() const;
};

// Context of the translatable texts of the update check.
class UpdateMessages {
    Q_DECLARE_TR_FUNCTIONS(UpdateMessages)
public:
    static QString checkFailed();
};
