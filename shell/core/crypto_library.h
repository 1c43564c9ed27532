#pragma once
// OpenSSL's libcrypto, opened by the first password hashed or checked instead of
// at program start. Internal to the password routines.

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace shell {

struct CryptoLibrary {
    decltype(&::PKCS5_PBKDF2_HMAC) PKCS5_PBKDF2_HMAC;
    decltype(&::EVP_sha256) EVP_sha256;
    decltype(&::RAND_bytes) RAND_bytes;
    decltype(&::CRYPTO_memcmp) CRYPTO_memcmp;
};

// platform::LibraryError with the reason when the library cannot be loaded.
const CryptoLibrary& cryptoLibrary();

} // namespace shell
