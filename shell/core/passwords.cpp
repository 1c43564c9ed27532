/*
 * Turns a password into a self-describing text and checks a password against such a text. Both go
 * through derive, so they differ only in where salt and iteration count come from: fresh for a new
 * text, read back from the stored one for a check.
 */
#include "shell/core/passwords.h"
#include "shell/core/crypto_library.h"

#include <QByteArray>
#include <QStringList>

namespace shell {

namespace {

// Used for new texts only; a check takes the count stored in the text, so raising this leaves
// older texts valid.
constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
const QString kScheme = QStringLiteral("pbkdf2-sha256");

QByteArray derive(const QString& parola, const QByteArray& salt, int iterations)
{
    const CryptoLibrary& crypto = cryptoLibrary();
    const QByteArray pw = parola.toUtf8();
    QByteArray out(kHashBytes, '\0');
    const auto* saltBytes = reinterpret_cast<const unsigned char*>(salt.constData());
    if (crypto.PKCS5_PBKDF2_HMAC(pw.constData(), static_cast<int>(pw.size()), saltBytes, static_cast<int>(salt.size()),
                                 iterations, crypto.EVP_sha256(), kHashBytes,
                                 reinterpret_cast<unsigned char*>(out.data())) != 1)
        return {};
    return out;
}

} // namespace

QString HashParola(const QString& parola)
{
    QByteArray salt(kSaltBytes, '\0');
    cryptoLibrary().RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes);
    const QByteArray hash = derive(parola, salt, kIterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool VerificaParola(const QString& parola, const QString& stocat)
{
    const QStringList parts = stocat.split(u'$');
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // Keeps a damaged count from making the check trivial or endless; the range must go on
    // including kIterations.
    if (!ok || iterations < 1000 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    const QByteArray actual = derive(parola, salt, iterations);
    // Lengths come first because CRYPTO_memcmp reads kHashBytes from both sides; the empty result
    // of a failed derive ends here as false.
    return expected.size() == kHashBytes && actual.size() == kHashBytes &&
           cryptoLibrary().CRYPTO_memcmp(expected.constData(), actual.constData(), kHashBytes) == 0;
}

} // namespace shell
