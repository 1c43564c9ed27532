// The VIES checkVat client against a fake service on 127.0.0.1 that reads the
// request as the service description defines it and answers the test numbers.

#include "catalog/partner_lists.h"
#include "catalog/vies_card.h"
#include "catalog/vies_client.h"
#include "platform/net/net_error.h"
#include "platform/net/testing/local_http_server.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace catalog::test {
namespace {

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;
using platform::net::testing::SeenRequest;

// Tests the VAT number client against a local server that parses the SOAP request and answers by
// number: 100 is valid, 200 invalid, and others give a fault body built here. The fixture
// registers that handler before a test runs, and check sends a query to it. Faults must surface as
// ViesFault with their code, while transport errors surface as NetError. A last test, without a
// server, copies an answer into a partner card for a foreign and for a Romanian partner.
QByteArray fault(const QByteArray& code)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
           "<faultcode>soap:Server</faultcode><faultstring>" + code + "</faultstring></soap:Fault></soap:Body></soap:Envelope>";
}

// The test service: 100 valid, 200 invalid, the 2xx..6xx numbers their faults.
Reply fakeVies(const SeenRequest& r)
{
    QXmlStreamReader x(r.body);
    QString country, number;
    bool inCheckVat = false;
    // The reader also reports the end on malformed XML, so a broken request leaves the loop with
    // empty values and is refused by the checks below.
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Elements are matched by namespace and local name, so the client may choose any prefix.
        // The two values count only once checkVat has been seen.
        if (x.name() == QLatin1String("checkVat") && x.namespaceUri() == QLatin1String(kViesTypesNamespace))
            inCheckVat = true;
        else if (inCheckVat && x.namespaceUri() == QLatin1String(kViesTypesNamespace) && x.name() == QLatin1String("countryCode"))
            country = x.readElementText();
        else if (inCheckVat && x.namespaceUri() == QLatin1String(kViesTypesNamespace) && x.name() == QLatin1String("vatNumber"))
            number = x.readElementText();
    }
    // The patterns are anchored at both ends and nothing is trimmed here. "DE " or " 100"
    // therefore gives INVALID_INPUT, which proves that the client sends its values as they were
    // given.
    if (!inCheckVat || !r.header("Content-Type").startsWith("text/xml") ||
        !QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(country).hasMatch() ||
        !QRegularExpression(QStringLiteral("^[0-9A-Za-z\\+\\*\\.]{2,12}$")).match(number).hasMatch())
        return Reply::text(500, fault("INVALID_INPUT"));
    static const QMap<QString, QByteArray> faults{
        {"201", "INVALID_INPUT"},   {"202", "INVALID_REQUESTER_INFO"},  {"300", "SERVICE_UNAVAILABLE"},
        {"301", "MS_UNAVAILABLE"},  {"302", "TIMEOUT"},                 {"400", "VAT_BLOCKED"},
        {"401", "IP_BLOCKED"},      {"500", "GLOBAL_MAX_CONCURRENT_REQ"}, {"501", "GLOBAL_MAX_CONCURRENT_REQ_TIME"},
        {"600", "MS_MAX_CONCURRENT_REQ"}, {"601", "MS_MAX_CONCURRENT_REQ_TIME"}};
    // A number missing from the table, such as 999, falls back to SERVICE_UNAVAILABLE. Faults
    // travel with status 500, so the client must read the body of an error reply before treating
    // it as a transport failure.
    if (number != QLatin1String("100") && number != QLatin1String("200"))
        return Reply::text(500, fault(faults.value(number, "SERVICE_UNAVAILABLE")));
    const bool valid = number == QLatin1String("100");
    // The date carries a "+01:00" offset that the client has to accept; the test expects plain
    // 2026-12-18.
    QByteArray body = "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body>"
                      "<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                      "<ns2:countryCode>" + country.toUtf8() + "</ns2:countryCode><ns2:vatNumber>" + number.toUtf8() +
                      "</ns2:vatNumber><ns2:requestDate>2026-12-18+01:00</ns2:requestDate><ns2:valid>" +
                      (valid ? "true" : "false") + "</ns2:valid>";
    // An invalid number gets no name or address element at all, so the client must cope with their
    // absence and leave the name empty.
    if (valid)
        body += "<ns2:name>Muster GmbH</ns2:name><ns2:address>Hauptstr. 1, Berlin</ns2:address>";
    body += "</ns2:checkVatResponse></env:Body></env:Envelope>";
    return Reply::text(200, body);
}

class Vies : public ::testing::Test {
protected:
    // The server member is already built when the constructor body runs, so the route is in place
    // before the first request.
    Vies() { server.route("/vies", fakeVies); }
    CheckVatResponse check(const QString& country, const QString& number)
    {
        return checkVat(server.url(QStringLiteral("/vies")), country, number);
    }
    LocalHttpServer server;
};

TEST_F(Vies, ValidAndInvalidNumbers)
{
    const CheckVatResponse ok = check(QStringLiteral("DE"), QStringLiteral("100"));
    EXPECT_TRUE(ok.valid);
    EXPECT_EQ(ok.countryCode, QStringLiteral("DE"));
    EXPECT_EQ(ok.name, QStringLiteral("Muster GmbH"));
    EXPECT_EQ(ok.requestDate, QDate(2026, 12, 18));
    const CheckVatResponse no = check(QStringLiteral("DE"), QStringLiteral("200"));
    EXPECT_FALSE(no.valid);
    EXPECT_EQ(no.vatNumber, QStringLiteral("200"));
    EXPECT_TRUE(no.name.isEmpty());
}

TEST_F(Vies, FaultsOfTheTestNumbersAndUntrimmedValues)
{
    // The last three cases change one character each of the valid pair DE and 100, so the fault
    // can come just from an extra blank or lower case.
    const struct { const char* country; const char* number; const char* code; } cases[] = {
        {"DE", "201", "INVALID_INPUT"},     {"DE", "300", "SERVICE_UNAVAILABLE"}, {"DE", "301", "MS_UNAVAILABLE"},
        {"DE", "302", "TIMEOUT"},           {"DE", "500", "GLOBAL_MAX_CONCURRENT_REQ"},
        {"DE", "600", "MS_MAX_CONCURRENT_REQ"}, {"DE", "999", "SERVICE_UNAVAILABLE"},
        {"DE ", "100", "INVALID_INPUT"},    {"DE", " 100", "INVALID_INPUT"},       {"de", "100", "INVALID_INPUT"},
    };
    for (const auto& c : cases) {
        try {
            check(QString::fromLatin1(c.country), QString::fromLatin1(c.number));
            // Reached when no exception was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.number << " answered";
        } catch (const ViesFault& f) {
            EXPECT_EQ(f.code(), QString::fromLatin1(c.code)) << c.country << c.number;
        }
    }
}

TEST_F(Vies, ServiceDownOrMalformedAnswer)
{
    // A reply with status 200 that is not a SOAP answer counts as a fault of the service, not as a
    // network error.
    server.route("/broken", Reply::text(200, "<html>ok</html>"));
    EXPECT_THROW(checkVat(server.url(QStringLiteral("/broken")), QStringLiteral("DE"), QStringLiteral("100")), ViesFault);
    // Unlike the 500 replies above, this error has no SOAP fault in its body, so it is reported as
    // NetError.
    server.route("/error", Reply::text(503, "busy"));
    EXPECT_THROW(checkVat(server.url(QStringLiteral("/error")), QStringLiteral("DE"), QStringLiteral("100")),
                 platform::net::NetError);
    // Nothing is expected to listen on port 1, so the connection itself fails.
    EXPECT_THROW(checkVat(QStringLiteral("http://127.0.0.1:1/vies"), QStringLiteral("DE"), QStringLiteral("100")),
                 platform::net::NetError);
}

TEST(ViesCard, ForeignAndRomanianAnswers)
{
    CheckVatResponse r{QStringLiteral("DE"), QStringLiteral("100"), {}, true, QStringLiteral("Muster GmbH"),
                       QStringLiteral("Berlin")};
    PartnerCard de;
    // The trailing blank must not reach the SAF-T code: "01", "DE" and "100" join to "01DE100".
    de.atribut = QStringLiteral("DE ");
    de.codFisc = QStringLiteral("100");
    fillCardFromVies(de, r);
    EXPECT_EQ(de.denumire, QStringLiteral("MUSTER GMBH"));
    EXPECT_EQ(de.tipD394, QStringLiteral("Persoane impozabile stabilite in UE"));
    EXPECT_TRUE(de.extern_);
    EXPECT_EQ(de.codSaft, QStringLiteral("01DE100"));
    EXPECT_EQ(de.tipPartSaft, 1);
    EXPECT_EQ(de.codTara, QStringLiteral("DE"));
    PartnerCard ro;
    ro.atribut = QStringLiteral("Ro");
    // Both fields are set beforehand to show the difference: for a Romanian partner the external
    // flag is cleared, while the existing SAF-T code is kept.
    ro.extern_ = true;
    ro.codSaft = QStringLiteral("00123");
    // Just the country changes; the answer is still marked valid from the foreign case.
    r.countryCode = QStringLiteral("RO");
    fillCardFromVies(ro, r);
    EXPECT_EQ(ro.tipD394, partnerD394Types().at(0));
    EXPECT_FALSE(ro.extern_);
    EXPECT_EQ(ro.codSaft, QStringLiteral("00123"));
    EXPECT_EQ(ro.platitorTva, std::optional<bool>(true));
}

} // namespace
} // namespace catalog::test
