#pragma once
// A self-signed certificate for 127.0.0.1 made at test time, so that the TLS
// paths are tested against a local server that the client really verifies.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace platform::net::testing {

struct TestCertificate {
    QByteArray certificatePem;
    QByteArray keyPem;
    // The certificate as a file, for the client's list of trusted certificates.
    QString caFile;
};

// One per test program: made on first use.
const TestCertificate& testCertificate();

} // namespace platform::net::testing
