// The update control file parser and its checks on any bytes: no crash, no
// hang, and a file accepted as a newer version always names a safe download.

#include "update/Ed25519.h"
#include "update/Manifest.h"

#include <cstddef>
#include <cstdint>

namespace {
// One policy for every input, built on first use, with a fixed clock so verdicts do not depend on
// when the fuzzer runs; its highest serial is 5 and its download cap 1 GiB.
const ManifestPolicy &policy() {
    static const ManifestPolicy p = [] {
        ManifestPolicy q;
        q.product = QStringLiteral("Morvane");
        q.channel = QStringLiteral("stable");
        q.platform = QStringLiteral("linux");
        q.highestSerial = 5;
        q.now = QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC);
        q.currentVersion = QVersionNumber({1, 0, 0, 1});
        q.maxDownloadBytes = 1 << 30;
        return q;
    }();
    return p;
}

// Trapping turns a broken property into a crash the fuzzer keeps.
void require(bool condition) {
    if (!condition)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const ManifestVerdict v = checkManifest(bytes, policy());
    // Every verdict carries a log, and reports an error exactly when it rejects.
    require(!v.log.isEmpty());
    require((v.kind == ManifestVerdictKind::Rejected) == v.error.isError());
    // An accepted newer version must meet each rule of the policy: an https URL with a host, a
    // size within the cap, a 32-byte digest, a bare file name with no separator and no leading
    // dot, a serial not below the highest seen, a future expiry and a higher version than the
    // running one.
    if (v.kind == ManifestVerdictKind::Newer) {
        const ManifestDownload &d = v.manifest.download;
        require(d.url.scheme() == QLatin1String("https") && !d.url.host().isEmpty());
        require(d.size > 0 && d.size <= policy().maxDownloadBytes);
        require(d.sha256.size() == 32);
        require(!d.fileName.isEmpty() && !d.fileName.contains(u'/') &&
                !d.fileName.contains(u'\\') && !d.fileName.startsWith(u'.'));
        require(v.manifest.serial >= policy().highestSerial);
        require(v.manifest.expires > policy().now);
        require(isNewerVersion(v.manifest.version, policy().currentVersion));
    }
    // Any verdict short of rejection must rest on a trusted signature.
    if (v.kind != ManifestVerdictKind::Rejected)
        require(v.trusted);

    // The signature file's decoder and the verifier on the same bytes.
    const QByteArray signature = ed25519::decodeSignatureFile(bytes);
    require(signature.isEmpty() || signature.size() == ed25519::SignatureBytes);
    // A key from a fixed seed; the check only requires that verification never succeeds without a
    // decoded signature.
    static const QByteArray key = ed25519::fromSeed(QByteArray(32, '\x11')).publicKey;
    require(!ed25519::verify(bytes, signature, key) || !signature.isEmpty());
    return 0;
}
