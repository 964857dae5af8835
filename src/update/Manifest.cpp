/*
 * Verifies an update control file in stages: the Ed25519 signature over the raw bytes first, then
 * a strict INI parse, then the release identity, the version and the platform's download entry.
 * Each stage fills one shared ManifestVerdict and adds a log line for each check that passed. The
 * first failure turns the verdict into a rejection through reject(). The INI reader stores section
 * and key names in lower case, so lookups through section() and value() ignore case, while values
 * keep theirs. Nothing here touches the network or files: the caller supplies the bytes, the key
 * and the policy with its clock.
 */
#include "update/Manifest.h"

#include "update/Ed25519.h"

#include <QRegularExpression>

#include <QSet>
#include <QStringDecoder>
#include <optional>

namespace {

// The characters allowed in section and key names are ASCII letters, digits, dot, underscore and
// hyphen; anything else, non-ASCII letters included, is refused.
bool isNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'.' || c == u'_' || c == u'-';
}

// A name is 1 to 64 such characters: "download.windows" passes, while "a b" and an empty name do
// not.
bool isName(QStringView s) {
    if (s.isEmpty() || s.size() > 64)
        return false;
    for (QChar c : s)
        if (!isNameChar(c))
            return false;
    return true;
}

// Digits only, no sign, no spaces: what toULongLong() would also accept with
// a "+" or leading blanks is refused here.
bool parseDigits(const QString &s, int maxDigits, quint64 *out) {
    // maxDigits bounds the value as well as the text, so v * 10 cannot wrap: 18 digits stay below
    // 10^18, far under the quint64 limit of about 1.8 * 10^19.
    if (s.isEmpty() || s.size() > maxDigits)
        return false;
    quint64 v = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + static_cast<quint64>(c.unicode() - u'0');
    }
    *out = v;
    return true;
}

// Builds a local file name from the URL's last path part. Each character outside the name set and
// '+' becomes '_', leading dots are stripped, and the result is cut to 100 characters. "my
// setup.exe" gives "my_setup.exe". An empty result, as from "..." or a URL ending in '/', falls
// back to the fixed name.
QString safeFileName(const QUrl &url) {
    QString name = url.fileName(QUrl::FullyDecoded);
    for (QChar &c : name)
        if (!isNameChar(c) && c != u'+')
            c = u'_';
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name.truncate(100);
    return name.isEmpty() ? QStringLiteral("morvane-update") : name;
}

// Marks the verdict rejected and logs the error; the message is read before the error is moved
// into the verdict. Fields already filled, such as trusted and parts of manifest, are kept as they
// are.
ManifestVerdict reject(ManifestVerdict v, UpdateError error) {
    v.kind = ManifestVerdictKind::Rejected;
    v.log << error.logMessage();
    v.error = std::move(error);
    return v;
}

UpdateError malformed(const QString &what) {
    return UpdateError(UpdateFailure::Malformed, what);
}

} // namespace

// Searches linearly by the lower-cased name, so "Release" finds the stored "release"; returns null
// when no section has that name.
const IniDocument::Section *IniDocument::section(const QString &name) const {
    const QString key = name.toLower();
    for (const Section &s : sections)
        if (s.name == key)
            return &s;
    return nullptr;
}

// Returns empty both for a missing section and a missing key, which callers cannot tell apart from
// an empty value; the checks that use it treat all three alike.
QString IniDocument::value(const QString &sectionName, const QString &key) const {
    const Section *s = section(sectionName);
    if (!s)
        return {};
    const QString k = key.toLower();
    for (const auto &e : s->entries)
        if (e.first == k)
            return e.second;
    return {};
}

bool parseIni(const QByteArray &bytes, IniDocument *doc, QString *error) {
    // Every failure goes through here, so error may be null when only the outcome matters.
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    *doc = {};
    if (bytes.size() > ManifestMaxBytes)
        return fail(QStringLiteral("larger than %1 bytes").arg(ManifestMaxBytes));

    QByteArrayView raw(bytes);
    // A UTF-8 byte order mark is skipped, so files saved with one still parse.
    if (raw.startsWith("\xEF\xBB\xBF"))
        raw = raw.sliced(3);
    // Stateless decoding of the whole text lets hasError() report an invalid byte sequence
    // anywhere in the file.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(raw);
    if (decoder.hasError())
        return fail(QStringLiteral("not UTF-8"));

    QSet<QString> keysOfSection;
    QSet<QString> sectionNames;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line(lines[i]);
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Checked before trimming, so a carriage return in mid-line or a NUL byte fails; tab is
        // the only control character allowed, and 0x7F is refused too.
        for (QChar c : line)
            if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F)
                return fail(QStringLiteral("line %1: control character").arg(i + 1));
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                return fail(QStringLiteral("line %1: unclosed section").arg(i + 1));
            // Blanks around the name inside the brackets are allowed: "[ Release ]" names the
            // section "release".
            const QStringView name = line.sliced(1, line.size() - 2).trimmed();
            if (!isName(name))
                return fail(QStringLiteral("line %1: bad section name").arg(i + 1));
            const QString lower = name.toString().toLower();
            if (sectionNames.contains(lower))
                return fail(QStringLiteral("line %1: section repeated").arg(i + 1));
            sectionNames.insert(lower);
            // Repeated keys are tracked per section only, so the same key may appear once in each
            // section.
            keysOfSection.clear();
            doc->sections.append({lower, {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            return fail(QStringLiteral("line %1: neither section nor key=value").arg(i + 1));
        if (doc->sections.isEmpty())
            return fail(QStringLiteral("line %1: key outside a section").arg(i + 1));
        const QStringView key = line.first(eq).trimmed();
        if (!isName(key))
            return fail(QStringLiteral("line %1: bad key name").arg(i + 1));
        const QString lower = key.toString().toLower();
        if (keysOfSection.contains(lower))
            return fail(QStringLiteral("line %1: key repeated").arg(i + 1));
        keysOfSection.insert(lower);
        // The value is trimmed but keeps its case, and it may be empty.
        doc->sections.last().entries.append({lower, line.sliced(eq + 1).trimmed().toString()});
    }
    return true;
}

bool parseVersion(const QString &text, QVersionNumber *version) {
    // Accepts one to four parts of up to nine digits each, with no blanks or signs; nine digits
    // keep every part within an int.
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,3}$"));
    if (!re.match(text).hasMatch())
        return false;
    *version = QVersionNumber::fromString(text);
    return !version->isNull();
}

bool isNewerVersion(const QVersionNumber &candidate, const QVersionNumber &current) {
    // normalized() drops trailing zeros, so "1.0" and "1.0.0.0" are the same release.
    return QVersionNumber::compare(candidate.normalized(), current.normalized()) > 0;
}

// Reads the value left to right. A backslash followed by 'n' becomes a line break, and two
// backslashes become one; both characters are consumed. Any other backslash, and one at the very
// end, is copied as it stands, so a backslash before 't' stays as two characters.
QString unescapeNotes(const QString &value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar n = value[i + 1];
            if (n == u'n') {
                out += u'\n';
                // Skips the escape's second character so it is not read again.
                ++i;
                continue;
            }
            if (n == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

namespace {
// Every release field comes from the [release] section; a missing key yields an empty string.
QString releaseField(const IniDocument &doc, const char *key) {
    return doc.value(QStringLiteral("release"), QString::fromLatin1(key));
}

// Format, product, channel, serial and expiry: what makes the file one to
// trust. Fills the manifest's fields and the log as it goes.
std::optional<UpdateError> checkIdentity(const IniDocument &doc, const ManifestPolicy &policy,
                                         ManifestVerdict &v) {
    // Each field is stored as its check passes, so a rejected verdict still carries the fields
    // read before the failure.
    Manifest &m = v.manifest;
    const QString format = releaseField(doc, "format");
    // The format is compared as text with the number, so "01" or "1.0" is refused even though it
    // has the same value.
    if (format != QString::number(ManifestFormat))
        return UpdateError(UpdateFailure::WrongFormat, format);
    m.format = ManifestFormat;
    m.product = releaseField(doc, "product");
    if (m.product != policy.product)
        return UpdateError(UpdateFailure::WrongProduct, m.product);
    m.channel = releaseField(doc, "channel");
    if (m.channel != policy.channel)
        return UpdateError(UpdateFailure::WrongChannel, m.channel);
    v.log << QStringLiteral("format, product, channel: ok (%1, %2, %3)")
                 .arg(format, m.product, m.channel);

    if (!parseDigits(releaseField(doc, "serial"), 18, &m.serial))
        return malformed(QStringLiteral("serial"));
    // An equal serial is accepted, so the same file fetched again passes; only a lower one, such
    // as 7 after 9 was remembered, counts as a rollback.
    if (m.serial < policy.highestSerial)
        return UpdateError(UpdateFailure::SerialRollback, QString::number(m.serial),
                           QString::number(policy.highestSerial));
    v.log << QStringLiteral("serial: ok (%1, highest seen %2)")
                 .arg(m.serial)
                 .arg(policy.highestSerial);

    // The stamp must be exact UTC with a trailing Z and no fraction. A text that does not match
    // leaves expires invalid, which the next check reports as malformed.
    static const QRegularExpression stamp(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$"));
    const QString expires = releaseField(doc, "expires");
    if (stamp.match(expires).hasMatch())
        m.expires = QDateTime::fromString(expires, Qt::ISODate);
    if (!m.expires.isValid())
        return malformed(QStringLiteral("expires"));
    // Expiry is exclusive: at the very second given by expires, the file is already refused.
    if (policy.now >= m.expires)
        return UpdateError(UpdateFailure::Expired, expires);
    v.log << QStringLiteral("expires: ok (%1)").arg(expires);
    return std::nullopt;
}

// The platform's download section of a newer version: size within the
// policy's cap, an https address, the digest.
std::optional<UpdateError> readDownload(const IniDocument &doc, const ManifestPolicy &policy,
                                        ManifestVerdict &v) {
    // The section lookup ignores case, so a platform "Windows" finds [download.windows].
    const QString section = QStringLiteral("download.") + policy.platform;
    if (!doc.section(section))
        return UpdateError(UpdateFailure::NoDownload, policy.platform);
    ManifestDownload &d = v.manifest.download;
    quint64 size = 0;
    // With at most 15 digits the size stays below 10^15, so the later cast to qint64 keeps its
    // value; a size of zero is refused as malformed.
    if (!parseDigits(doc.value(section, QStringLiteral("size")), 15, &size) || size == 0)
        return malformed(QStringLiteral("size"));
    if (size > static_cast<quint64>(policy.maxDownloadBytes))
        return UpdateError(UpdateFailure::Oversize, QString::number(size),
                           QString::number(policy.maxDownloadBytes));
    d.size = static_cast<qint64>(size);
    v.log << QStringLiteral("size: ok (%1 bytes)").arg(size);

    const QString url = doc.value(section, QStringLiteral("url"));
    // Strict mode refuses addresses with invalid characters instead of correcting them; the
    // address must also be absolute and name a host.
    d.url = QUrl(url, QUrl::StrictMode);
    if (!d.url.isValid() || d.url.isRelative() || d.url.host().isEmpty())
        return malformed(QStringLiteral("url"));
    // Only https is accepted, and the address may carry no user name or password.
    if (d.url.scheme() != QLatin1String("https") || !d.url.userInfo().isEmpty())
        return UpdateError(UpdateFailure::InsecureUrl, url);
    v.log << QStringLiteral("url: ok (%1)").arg(url);

    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    const QString sha = doc.value(section, QStringLiteral("sha256"));
    if (!hex.match(sha).hasMatch())
        return malformed(QStringLiteral("sha256"));
    // The 64 hex digits become the 32 raw bytes stored in the download.
    d.sha256 = QByteArray::fromHex(sha.toLatin1());
    d.fileName = safeFileName(d.url);
    return std::nullopt;
}
} // namespace

// Runs the checks that follow the signature, in order: syntax, a [Release] section, identity,
// version, and then the download only for a newer version. An older or equal version returns
// UpToDate without reading a download section, so a missing one is not an error in that case.
ManifestVerdict checkManifest(const QByteArray &bytes, const ManifestPolicy &policy) {
    ManifestVerdict v;
    IniDocument doc;
    QString why;
    if (!parseIni(bytes, &doc, &why))
        return reject(std::move(v), malformed(why));
    if (!doc.section(QStringLiteral("release")))
        return reject(std::move(v), malformed(QStringLiteral("no [Release] section")));
    if (std::optional<UpdateError> error = checkIdentity(doc, policy, v))
        return reject(std::move(v), std::move(*error));
    // Set once identity, serial and expiry have passed, before the version is looked at, so a
    // later rejection or an UpToDate verdict still lets the caller remember the serial.
    v.trusted = true;

    Manifest &m = v.manifest;
    const QString version = releaseField(doc, "version");
    if (!parseVersion(version, &m.version))
        return reject(std::move(v), malformed(QStringLiteral("version")));
    // The notes are read before the comparison, so an UpToDate verdict carries them too.
    m.notes = unescapeNotes(releaseField(doc, "notes"));
    // With current version 1.9, a candidate of 1.10 is newer, while 1.9.0 is not.
    if (!isNewerVersion(m.version, policy.currentVersion)) {
        v.kind = ManifestVerdictKind::UpToDate;
        v.log << QStringLiteral("version: %1 is not newer than ours, %2")
                     .arg(version, policy.currentVersion.toString());
        return v;
    }
    v.log << QStringLiteral("version: %1 is newer than ours, %2")
                 .arg(version, policy.currentVersion.toString());
    if (std::optional<UpdateError> error = readDownload(doc, policy, v))
        return reject(std::move(v), std::move(*error));
    v.kind = ManifestVerdictKind::Newer;
    return v;
}

ManifestVerdict verifyManifest(const QByteArray &bytes, const QByteArray &signatureFile,
                               const QByteArray &publicKey, const ManifestPolicy &policy) {
    // A signature file holding only blanks counts as missing, which is reported separately from a
    // signature that is present but wrong.
    if (signatureFile.trimmed().isEmpty())
        return reject({}, UpdateError(UpdateFailure::SignatureMissing));
    const QByteArray signature = ed25519::decodeSignatureFile(signatureFile);
    // The signature covers the exact bytes received and is checked before any parsing; a signature
    // file that cannot be decoded comes back empty and is treated like a wrong signature.
    if (signature.isEmpty() || !ed25519::verify(bytes, signature, publicKey))
        return reject({}, UpdateError(UpdateFailure::SignatureInvalid));
    ManifestVerdict v = checkManifest(bytes, policy);
    // checkManifest starts its own log, so the signature line is put in front to keep the lines in
    // the order the checks ran.
    v.log.prepend(QStringLiteral("signature: ok"));
    return v;
}
