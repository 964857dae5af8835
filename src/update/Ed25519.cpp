/*
 * Wraps libsodium's Ed25519 calls for QByteArray. Each entry point first checks that the library
 * initialised and that keys, seeds and signatures have their fixed lengths, then passes raw byte
 * pointers. A 32-byte seed stands for the private key; the 64-byte secret key libsodium needs is
 * derived from it on the spot and wiped after use.
 */
#include "update/Ed25519.h"

#include <sodium.h>

namespace ed25519 {

// Ties the header's constants to libsodium's, so any mismatch stops the build.
static_assert(PublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(SeedBytes == crypto_sign_SEEDBYTES);
static_assert(SignatureBytes == crypto_sign_BYTES);

namespace {
// The result is cached; if initialisation failed, every function here returns false or empty.
bool ready() {
    // sodium_init() is safe to call more than once and from any thread.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

const unsigned char *bytes(const QByteArray &a) {
    return reinterpret_cast<const unsigned char *>(a.constData());
}
} // namespace

bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey) {
    // The lengths are checked first because libsodium reads fixed-size buffers through these
    // pointers.
    if (!ready() || signature.size() != SignatureBytes || publicKey.size() != PublicKeyBytes)
        return false;
    return crypto_sign_verify_detached(bytes(signature), bytes(message),
                                       static_cast<unsigned long long>(message.size()),
                                       bytes(publicKey)) == 0;
}

KeyPair generate() {
    if (!ready())
        return {};
    QByteArray seed(SeedBytes, Qt::Uninitialized);
    randombytes_buf(seed.data(), static_cast<size_t>(seed.size()));
    KeyPair pair = fromSeed(seed);
    // data() detaches the buffer shared with pair.seed, so only this local copy is wiped and the
    // returned seed survives.
    sodium_memzero(seed.data(), static_cast<size_t>(seed.size()));
    return pair;
}

KeyPair fromSeed(const QByteArray &seed) {
    if (!ready() || seed.size() != SeedBytes)
        return {};
    QByteArray pk(PublicKeyBytes, Qt::Uninitialized);
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(reinterpret_cast<unsigned char *>(pk.data()), sk, bytes(seed));
    sodium_memzero(sk, sizeof sk);
    return {seed, pk};
}

QByteArray sign(const QByteArray &message, const QByteArray &seed) {
    if (!ready() || seed.size() != SeedBytes)
        return {};
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    // The secret key is rebuilt from the seed for every signature and never kept.
    crypto_sign_seed_keypair(pk, sk, bytes(seed));
    QByteArray sig(SignatureBytes, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr, bytes(message),
                         static_cast<unsigned long long>(message.size()), sk);
    sodium_memzero(sk, sizeof sk);
    return sig;
}

QByteArray decodeSignatureFile(const QByteArray &file) {
    // Trimming drops the newline that encodeSignatureFile appends, so the two round-trip.
    const QByteArray text = file.trimmed();
    // 64 bytes are exactly 88 base64 characters; anything longer is not ours.
    if (text.size() != 88)
        return {};
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != SignatureBytes)
        return {};
    return decoded.decoded;
}

QByteArray encodeSignatureFile(const QByteArray &signature) {
    return signature.toBase64() + '\n';
}

} // namespace ed25519
