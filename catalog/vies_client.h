#pragma once
// The EU VAT-number check (checkVat of checkVatService): a SOAP 1.1
// document/literal call, the request as the service's description defines it,
// values sent exactly as typed.

#include <QDate>
#include <QString>
#include <stdexcept>

namespace catalog {

inline constexpr const char* kViesTypesNamespace = "urn:ec.europa.eu:taxud:vies:services:checkVat:types";

struct CheckVatResponse {
    QString countryCode;
    QString vatNumber;
    QDate requestDate;
    bool valid = false;
    QString name;      // optional in the answer: empty when missing
    QString address;
};

// A SOAP fault of the service (INVALID_INPUT, SERVICE_UNAVAILABLE, MS_UNAVAILABLE,
// TIMEOUT, ...), or an answer that is no checkVatResponse.
class ViesFault : public std::runtime_error {
public:
    explicit ViesFault(const QString& code);
    QString code() const { return code_; }
    // "Serviciul VIES a raspuns: <code>".
    QString text() const;

private:
    QString code_;
};

QByteArray checkVatEnvelope(const QString& countryCode, const QString& vatNumber);
// ViesFault for a fault or a body that is not the expected answer.
CheckVatResponse readCheckVatResponse(const QByteArray& body);

// Posts to `endpoint`. NetError when no answer arrives; ViesFault for a fault.
CheckVatResponse checkVat(const QString& endpoint, const QString& countryCode, const QString& vatNumber,
                          const QString& caFile = {});

} // namespace catalog
