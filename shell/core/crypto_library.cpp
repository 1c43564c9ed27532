/*
 * Resolves four OpenSSL routines on first use and keeps them for later calls.
 */
#include "shell/core/crypto_library.h"
#include "platform/library/shared_library.h"

namespace shell {

namespace {

CryptoLibrary load()
{
    // Static, so the library stays loaded while the pointers taken from it are in use.
    static const platform::SharedLibrary lib(CRYPTO_SONAME, "verificarea parolelor");
    CryptoLibrary c{};
    lib.resolve(c.PKCS5_PBKDF2_HMAC, "PKCS5_PBKDF2_HMAC");
    lib.resolve(c.EVP_sha256, "EVP_sha256");
    lib.resolve(c.RAND_bytes, "RAND_bytes");
    lib.resolve(c.CRYPTO_memcmp, "CRYPTO_memcmp");
    return c;
}

} // namespace

const CryptoLibrary& cryptoLibrary()
{
    static const CryptoLibrary c = load();
    return c;
}

} // namespace shell
