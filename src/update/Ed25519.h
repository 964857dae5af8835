// Ed25519 detached signatures (libsodium) for the update control file: the
// program only verifies; the signing tool and the tests also sign.
#pragma once

#include <QByteArray>

namespace ed25519 {

constexpr int PublicKeyBytes = 32;
constexpr int SeedBytes = 32;
constexpr int SignatureBytes = 64;

// False for a key or signature of the wrong length, or a signature that does not match.
bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey);

struct KeyPair {
    QByteArray seed; // the private key: 32 random bytes
    QByteArray publicKey;
};
KeyPair generate();
// Empty when the seed is not 32 bytes.
KeyPair fromSeed(const QByteArray &seed);
// Empty when the seed is not 32 bytes.
QByteArray sign(const QByteArray &message, const QByteArray &seed);

// The signature file sits beside the control file: base64 of the 64 signature
// bytes, optionally followed by white space. Empty when it is anything else.
QByteArray decodeSignatureFile(const QByteArray &file);
QByteArray encodeSignatureFile(const QByteArray &signature);

} // namespace ed25519
