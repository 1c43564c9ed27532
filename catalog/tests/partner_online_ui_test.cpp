// The card's online checks against fake services on 127.0.0.1: the VIES answer
// fills the card, an invalid number or a fault changes nothing.

#include "catalog/tests/partner_ui_fixture.h"
#include "catalog/ui/partner_card_window.h"
#include "platform/net/testing/local_http_server.h"
#include "shell/commands/network_access.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace catalog::test {
namespace {

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;

// Presses the card's buttons for the online checks and reads the outcome from its fields and from
// the last message. The VIES address is pointed at a local HTTP server that answers with the reply
// last routed to its path, so one card goes through a refusal, a negative answer, a fault and a
// valid answer in turn. viesAnswer builds the SOAP reply, in which only the valid flag changes.
QByteArray viesAnswer(bool valid)
{
    return QByteArray("<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body>"
                      "<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                      "<ns2:countryCode>DE</ns2:countryCode><ns2:vatNumber>100</ns2:vatNumber>"
                      "<ns2:requestDate>2026-12-18</ns2:requestDate><ns2:valid>") +
           (valid ? "true" : "false") +
           "</ns2:valid><ns2:name>Muster GmbH</ns2:name><ns2:address>Berlin</ns2:address>"
           "</ns2:checkVatResponse></env:Body></env:Envelope>";
}

class PartnerOnlineUi : public PartnerUiFixture {
protected:
    // Shows the registry's shared card and returns it by reference; the test does not delete it.
    TForm13& card()
    {
        auto* c = ts.registry.sharedWindow<TForm13>();
        c->show();
        return *c;
    }
    LocalHttpServer server;
};

TEST_F(PartnerOnlineUi, CheckVatFillsTheCardOnlyOnAValidAnswer)
{
    shell::networkSettings(ts.services).vies = server.url(QStringLiteral("/vies"));
    TForm13& c = card();
    c.cxButton2Click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Introduceti codul unic de inregistrare !!!"));
    c.Edit1->setText(QStringLiteral("100"));
    // The code is checked first and the attribute second, so the attribute is emptied here to
    // reach the second refusal.
    c.dxEdit1->clear();
    c.cxButton2Click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Introduceti atributul fiscal pentru codul unic de inregistrare !!!"));
    // Both refusals came before any request was sent.
    EXPECT_TRUE(server.requests().isEmpty());

    c.dxEdit1->setText(QStringLiteral("DE"));
    // A name already on the card makes it visible if a negative answer or a fault overwrites it.
    c.Edit2->setText(QStringLiteral("Vechi"));
    // This reply carries a name and an address too, so the card has to go by the valid flag and
    // not by whether a name came back.
    server.route("/vies", Reply::text(200, viesAnswer(false)));
    c.cxButton2Click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("100 nu este corect !!!"));
    EXPECT_EQ(c.Edit2->text(), QStringLiteral("Vechi"));
    server.route("/vies", Reply::text(500, "<Envelope><Body><Fault><faultstring>MS_UNAVAILABLE</faultstring></Fault></Body></Envelope>"));
    c.cxButton2Click();
    EXPECT_TRUE(ts.mesaje.lastText().endsWith(QStringLiteral("MS_UNAVAILABLE")));
    EXPECT_EQ(c.Edit2->text(), QStringLiteral("Vechi"));

    server.route("/vies", Reply::text(200, viesAnswer(true)));
    c.cxButton2Click();
    // The name is put in capitals, while the address stays as the service sent it.
    EXPECT_EQ(c.Edit2->text(), QStringLiteral("MUSTER GMBH"));
    EXPECT_EQ(c.dxEdit2->text(), QStringLiteral("Berlin"));
    EXPECT_TRUE(c.cxCheckBox2->isChecked());
    EXPECT_EQ(c.cxComboBox2->currentText(), QStringLiteral("Persoane impozabile stabilite in UE"));
    // The SAF-T code is composed from the type's digits 01, the attribute DE and the code 100.
    EXPECT_EQ(c.cxTextEdit11->text(), QStringLiteral("01DE100"));
    EXPECT_EQ(c.cxTextEdit9->text(), QStringLiteral("DE"));
}

TEST_F(PartnerOnlineUi, TheCompanyLookupRefusesAnEmptyOrWrongCode)
{
    TForm13& c = card();
    c.cxButton1Click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Introduceti codul unic de inregistrare !!!"));
    // A code with RO in front of its digits is refused as wrong; the attribute has a field of its
    // own on the card.
    c.Edit1->setText(QStringLiteral("RO14399840"));
    c.cxButton1Click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Codul unic de inregistrare nu este corect !!! "));
}

} // namespace
} // namespace catalog::test
