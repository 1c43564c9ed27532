/*
 * Makes a P-256 key and a self-signed certificate with OpenSSL, converts both to PEM in memory and
 * writes the certificate to a temporary file that clients can name as their trusted list. This
 * happens once per process, and later callers share the result.
 */
#include "platform/net/testing/test_certificate.h"

#include <QFile>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace platform::net::testing {

namespace {

QByteArray fromBio(BIO* bio)
{
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // The pointer leads into the BIO's own memory, so the bytes are copied before it is freed.
    QByteArray out(data, int(n));
    BIO_free(bio);
    return out;
}

void addExtension(X509* x, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are the same certificate. The "hash" key identifier is computed from its
    // public key, which must therefore be set before.
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        throw std::runtime_error("certificate extension");
    X509_add_ext(x, ext, -1);
    X509_EXTENSION_free(ext);
}

TestCertificate make()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x = X509_new();
    if (!key || !x)
        throw std::runtime_error("test certificate");
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 30L * 86400);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(x, name);
    addExtension(x, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(x, NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(x, NID_subject_key_identifier, "hash");
    addExtension(x, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // The signature covers all fields and extensions, so it comes after the last of them.
    X509_sign(x, key, EVP_sha256());

    TestCertificate c;
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(b, x);
    c.certificatePem = fromBio(b);
    b = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr);
    c.keyPem = fromBio(b);
    X509_free(x);
    EVP_PKEY_free(key);

    // Static, so the directory and the file in it last until the program ends.
    static QTemporaryDir dir;
    c.caFile = dir.filePath(QStringLiteral("ca.pem"));
    QFile f(c.caFile);
    if (!f.open(QIODevice::WriteOnly) || f.write(c.certificatePem) != c.certificatePem.size())
        throw std::runtime_error("test certificate file");
    return c;
}

} // namespace

const TestCertificate& testCertificate()
{
    // Initialisation of a local static is thread-safe, so concurrent first calls still make one
    // certificate.
    static const TestCertificate c = make();
    return c;
}

} // namespace platform::net::testing
