/*
 * Asks the EU service about a VAT number and turns its XML reply into a CheckVatResponse or an
 * exception. checkVat posts the body built by checkVatEnvelope and hands the reply to
 * readCheckVatResponse, which decides what it means. A fault outranks any other content, and a
 * reply counts only if it is well formed and holds both the response element and its verdict. A
 * number that is not valid is an ordinary result, not an error.
 */
#include "catalog/vies_client.h"

#include "platform/net/http.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace catalog {

namespace {

const QString kSoapNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

} // namespace

ViesFault::ViesFault(const QString& code) : std::runtime_error(code.toStdString()), code_(code) {}

QString ViesFault::text() const
{
    return QStringLiteral("Serviciul VIES a raspuns: ") + code_;
}

QByteArray checkVatEnvelope(const QString& countryCode, const QString& vatNumber)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Declared ahead of the root, both namespaces land on Envelope, and the elements below use
    // their prefixes.
    w.writeNamespace(kSoapNamespace, QStringLiteral("soap"));
    w.writeNamespace(QString::fromLatin1(kViesTypesNamespace), QStringLiteral("tns"));
    w.writeStartElement(kSoapNamespace, QStringLiteral("Envelope"));
    w.writeStartElement(kSoapNamespace, QStringLiteral("Body"));
    w.writeStartElement(QString::fromLatin1(kViesTypesNamespace), QStringLiteral("checkVat"));
    w.writeTextElement(QString::fromLatin1(kViesTypesNamespace), QStringLiteral("countryCode"), countryCode);
    w.writeTextElement(QString::fromLatin1(kViesTypesNamespace), QStringLiteral("vatNumber"), vatNumber);
    // Closes checkVat, Body and Envelope, which are still open here.
    w.writeEndDocument();
    return out;
}

CheckVatResponse readCheckVatResponse(const QByteArray& body)
{
    QXmlStreamReader x(body);
    CheckVatResponse r;
    bool inResponse = false, seenResponse = false, seenValid = false;
    QString faultCode;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString tag = x.name().toString();
        // Tested before the namespace filter, because SOAP 1.1 leaves these two elements
        // unqualified.
        if (tag == QLatin1String("faultstring") || tag == QLatin1String("faultcode")) {
            const QString t = x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            // The faultstring wins in either order; faultcode only fills a gap. The text after the
            // last colon is kept: "soap:Server" gives "Server", and without a colon lastIndexOf
            // returns -1, so mid(0) keeps it whole.
            if (tag == QLatin1String("faultstring") || faultCode.isEmpty())
                faultCode = t.mid(t.lastIndexOf(u':') + 1);
            continue;
        }
        if (x.namespaceUri() != QLatin1String(kViesTypesNamespace))
            continue;
        if (tag == QLatin1String("checkVatResponse")) {
            // Must continue without reading the element's text, since that would consume the child
            // elements that carry the answer.
            inResponse = seenResponse = true;
            continue;
        }
        if (!inResponse)
            continue;
        const QString t = x.readElementText(QXmlStreamReader::IncludeChildElements);
        // Elements with other names have been read past and are ignored. For requestDate the first
        // ten characters suffice: "2024-03-05+01:00" gives 5 March 2024.
        if (tag == QLatin1String("countryCode"))
            r.countryCode = t;
        else if (tag == QLatin1String("vatNumber"))
            r.vatNumber = t;
        else if (tag == QLatin1String("requestDate"))
            r.requestDate = QDate::fromString(t.left(10), Qt::ISODate);
        else if (tag == QLatin1String("valid")) {
            seenValid = true;
            // XML Schema allows both spellings of a true boolean.
            r.valid = t.trimmed() == QLatin1String("true") || t.trimmed() == QLatin1String("1");
        } else if (tag == QLatin1String("name"))
            r.name = t;
        else if (tag == QLatin1String("address"))
            r.address = t;
    }
    if (!faultCode.isEmpty())
        throw ViesFault(faultCode);
    // Without the seenValid test, a reply lacking the verdict would pass for "not valid", the
    // default of the field.
    if (x.hasError() || !seenResponse || !seenValid)
        throw ViesFault(QStringLiteral("raspuns necunoscut"));
    return r;
}

CheckVatResponse checkVat(const QString& endpoint, const QString& countryCode, const QString& vatNumber,
                          const QString& caFile)
{
    platform::net::Request r;
    r.url = endpoint;
    r.caFile = caFile;
    r.headers.append(qMakePair(QByteArray("SOAPAction"), QByteArray("\"\"")));
    const platform::net::Response answer =
        platform::net::post(r, "text/xml; charset=utf-8", checkVatEnvelope(countryCode, vatNumber));
    // a fault comes with status 500 and its own body
    if (!answer.succeeded() && !answer.body.contains("Fault"))
        platform::net::requireSuccess(answer);
    // A failed answer gets here when its body mentions Fault, so the caller sees the service's own
    // code rather than a bare HTTP status.
    return readCheckVatResponse(answer.body);
}

} // namespace catalog
