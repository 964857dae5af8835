/*
 * Turns an UpdateError into its two texts. userMessage() gives a translatable sentence under the
 * UpdateMessages context, and logMessage() gives a fixed English line for WUPDATE.LOG. Both switch
 * on the failure kind and fill the placeholders from detail and detail2, in the order each kind's
 * enum comment gives. Only the network case is treated differently for the user: networkFailure()
 * turns the number in detail2 into a short sentence, and the network layer's own text follows it
 * in parentheses.
 */
#include "update/UpdateError.h"

#include <QNetworkReply>

QString UpdateMessages::checkFailed() {
    return tr("Não foi possível verificar se há uma nova versão.");
}

namespace {
// Maps a QNetworkReply error number to a sentence for the user. Any number not listed here falls
// to the general sentence, and so does 0, which toInt() returns for a detail2 that is empty or not
// a number.
QString networkFailure(int code) {
    using M = UpdateMessages;
    switch (code) {
    case QNetworkReply::HostNotFoundError:
        return M::tr("O servidor não foi encontrado.");
    case QNetworkReply::ConnectionRefusedError:
        return M::tr("O servidor recusou a ligação.");
    case QNetworkReply::RemoteHostClosedError:
        return M::tr("O servidor fechou a ligação.");
    case QNetworkReply::SslHandshakeFailedError:
        return M::tr("Não foi possível estabelecer uma ligação segura com o servidor.");
    // All five proxy failures share one sentence; the log still carries the network layer's own
    // text, which tells them apart.
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return M::tr("A ligação através do servidor proxy falhou.");
    default:
        return M::tr("A ligação ao servidor falhou.");
    }
}
} // namespace

QString UpdateError::userMessage() const {
    using M = UpdateMessages;
    switch (kind) {
    case UpdateFailure::None:
        return {};
    case UpdateFailure::Network:
        // Ours in the user's language, then the toolkit's own words (which
        // stay English) for whoever supports the program.
        return M::tr("Erro de rede: %1").arg(networkFailure(detail2.toInt())) +
               QStringLiteral(" (") + detail + QLatin1Char(')');
    case UpdateFailure::HttpStatus:
        return M::tr("O servidor respondeu com o código %1.").arg(detail);
    case UpdateFailure::Timeout:
        return M::tr("O servidor deixou de responder.");
    case UpdateFailure::TooLarge:
        return M::tr("O servidor enviou mais dados do que o permitido.");
    case UpdateFailure::InsecureRedirect:
        return M::tr("O servidor redireccionou para um endereço não seguro: %1").arg(detail);
    case UpdateFailure::SignatureMissing:
        return M::tr("O ficheiro de controlo não está assinado.");
    case UpdateFailure::SignatureInvalid:
        return M::tr("A assinatura do ficheiro de controlo não é válida.");
    case UpdateFailure::Malformed:
        return M::tr("O ficheiro de controlo está mal formado: %1").arg(detail);
    case UpdateFailure::WrongFormat:
        return M::tr("O formato do ficheiro de controlo não é suportado: %1").arg(detail);
    case UpdateFailure::WrongProduct:
        return M::tr("O ficheiro de controlo é de outro produto: %1").arg(detail);
    case UpdateFailure::WrongChannel:
        return M::tr("O ficheiro de controlo é de outro canal: %1").arg(detail);
    case UpdateFailure::SerialRollback:
        // With two arguments, arg() fills %1 with detail and %2 with detail2, the serial found and
        // the highest serial seen.
        return M::tr("O ficheiro de controlo é mais antigo (série %1) do que um já recebido "
                     "(série %2).")
            .arg(detail, detail2);
    case UpdateFailure::Expired:
        return M::tr("O ficheiro de controlo expirou em %1.").arg(detail);
    case UpdateFailure::Oversize:
        // detail is the size the manifest announces and detail2 the cap it went past, both already
        // written as numbers.
        return M::tr("A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.")
            .arg(detail, detail2);
    case UpdateFailure::InsecureUrl:
        return M::tr("O endereço da nova versão não é seguro: %1").arg(detail);
    case UpdateFailure::NoDownload:
        return M::tr("A nova versão não está disponível para este sistema (%1).").arg(detail);
    case UpdateFailure::SizeMismatch:
        return M::tr("O ficheiro transferido tem %1 bytes em vez de %2.").arg(detail, detail2);
    case UpdateFailure::HashMismatch:
        return M::tr("O ficheiro transferido foi alterado: a soma SHA-256 não confere.");
    case UpdateFailure::WriteFailed:
        return M::tr("Não foi possível gravar o ficheiro transferido: %1").arg(detail);
    case UpdateFailure::Cancelled:
        return M::tr("A transferência foi cancelada.");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; it gives
    // an empty text.
    return {};
}

// No tr() here: the log line is the same whatever language the user runs in.
QString UpdateError::logMessage() const {
    switch (kind) {
    case UpdateFailure::None:
        return QStringLiteral("no error");
    case UpdateFailure::Network:
        // Only the network layer's text goes to the log; the error number in detail2 is left out.
        return QStringLiteral("network error: %1").arg(detail);
    case UpdateFailure::HttpStatus:
        return QStringLiteral("server answered HTTP %1").arg(detail);
    case UpdateFailure::Timeout:
        return QStringLiteral("transfer timed out");
    case UpdateFailure::TooLarge:
        return QStringLiteral("response larger than allowed");
    case UpdateFailure::InsecureRedirect:
        return QStringLiteral("redirect to a non-HTTPS address refused: %1").arg(detail);
    case UpdateFailure::SignatureMissing:
        return QStringLiteral("signature: missing");
    case UpdateFailure::SignatureInvalid:
        return QStringLiteral("signature: invalid");
    case UpdateFailure::Malformed:
        return QStringLiteral("control file malformed: %1").arg(detail);
    case UpdateFailure::WrongFormat:
        return QStringLiteral("format: unsupported (%1)").arg(detail);
    case UpdateFailure::WrongProduct:
        return QStringLiteral("product: wrong (%1)").arg(detail);
    case UpdateFailure::WrongChannel:
        return QStringLiteral("channel: wrong (%1)").arg(detail);
    case UpdateFailure::SerialRollback:
        // Same two details as the user's text, in the same order: the serial found first, then the
        // highest one seen.
        return QStringLiteral("serial: %1 is below the highest seen, %2").arg(detail, detail2);
    case UpdateFailure::Expired:
        return QStringLiteral("expires: expired at %1").arg(detail);
    case UpdateFailure::Oversize:
        return QStringLiteral("size: %1 bytes is over the cap of %2").arg(detail, detail2);
    case UpdateFailure::InsecureUrl:
        return QStringLiteral("url: not HTTPS (%1)").arg(detail);
    case UpdateFailure::NoDownload:
        return QStringLiteral("no download for platform %1").arg(detail);
    case UpdateFailure::SizeMismatch:
        return QStringLiteral("download: %1 bytes received, %2 announced").arg(detail, detail2);
    case UpdateFailure::HashMismatch:
        return QStringLiteral("download: SHA-256 mismatch");
    case UpdateFailure::WriteFailed:
        return QStringLiteral("download: cannot write: %1").arg(detail);
    case UpdateFailure::Cancelled:
        return QStringLiteral("download cancelled");
    }
    return {};
}
