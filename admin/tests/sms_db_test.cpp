/*
 * Tests SMS sending, the gateway settings and their windows against a local HTTP server in place
 * of a gateway. SmsDb routes /sms to a handler that returns the member reply, so a test sets
 * reply, calls send(), and then looks at the requests received and at the row written to
 * CENTRUSMS. The later tests do the same through the windows: gateways are saved in SERVERSMS, the
 * sending window picks from them, and the register window shows what was sent.
 */
#include "admin/sms_gateways.h"
#include "admin/sms_sending.h"
#include "admin/tests/network_fixture.h"
#include "admin/ui/send_sms_window.h"
#include "admin/ui/sms_gateways_window.h"
#include "admin/ui/sms_register_window.h"

#include "platform/net/net_error.h"
#include "platform/net/testing/local_http_server.h"
#include "platform/ui/grid.h"
#include "shell/text/json_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;

namespace {

class SmsDb : public network_test::CompanyLinks {
protected:
    SmsDb()
    {
        // The handler reads reply at the time of each request, so a test can change the answer
        // between two sends without setting the route again.
        server.route("/sms", [this](const platform::net::testing::SeenRequest&) { return reply; });
        gateway = server.url(QStringLiteral("/sms?"));
    }
    admin::CerereSms request(const QString& kind)
    {
        // The password, text and number hold &, =, blanks and a plus sign, which change the
        // meaning of a query string unless they are encoded.
        return {QStringLiteral("ion"), QStringLiteral("p&ss=1 x"), QStringLiteral("Plata & factura = 100 lei"),
                QStringLiteral("+40722000111"), QStringLiteral("FIRMA"), gateway, QStringLiteral("SMS normal"), kind};
    }
    bool send(const QString& kind)
    {
        platform::db::Transaction tr(tg.dgest);
        return admin::TrimiteSMS(tg.dgest, tr, request(kind), QStringLiteral("Ion Pop"));
    }
    // Gives the newest row, the one with the highest ID, joined into one text. A null in any of
    // the columns would make the whole text null, so the comparisons also prove that none was left
    // null.
    QString registerRow() { return scalar(QStringLiteral(
            "select STATUS || '|' || CODSTATUS || '|' || MESAJID || '|' || COSTMESAJ || '|' || REFERINTA || '|' || "
            "OPERATOR || '|' || MESAJFROM from CENTRUSMS order by ID desc rows 1")); }
    int registerRows() { return scalar(QStringLiteral("select count(*) from CENTRUSMS")).toInt(); }

    LocalHttpServer server;
    QString gateway;
    // The default answer is a success in the name-and-password form, with a decimal comma in the
    // cost. Tests that need another answer replace it before sending.
    Reply reply = Reply::json(R"({"status":1,"id":"A1","cost":"0,05"})");
};

// Adds nothing to SmsDb; it gives the window tests a suite name of their own.
class SmsUi : public SmsDb {};

} // namespace

TEST_F(SmsDb, BothRequestFormsCarryTheValuesUnchangedAfterDecoding)
{
    send(QStringLiteral("NoToken"));
    reply = Reply::json(R"({"messages":[{"message-id":"B2","status":"0","message-price":"0.0350"}]})");
    send(QStringLiteral("Token"));
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2);
    // A bare & in "p&ss=1 x" would end the parameter early, and a bare + would be read as a blank;
    // they must travel as %26 and %2B. The check also fixes the names and order of the parameters.
    EXPECT_TRUE(seen[0].target.startsWith("/sms?user=ion&pass=p%26ss%3D1%20x&catre=%2B40722000111&mesaj="));
    EXPECT_TRUE(seen[0].target.endsWith("&dela=FIRMA&json=1"));
    // Reads the value after decoding, so the message is checked for what the gateway receives and
    // not for one exact way of encoding it.
    EXPECT_EQ(seen[0].query(QStringLiteral("mesaj")), QStringLiteral("Plata & factura = 100 lei"));
    EXPECT_EQ(seen[0].query(QStringLiteral("pass")), QStringLiteral("p&ss=1 x"));
    EXPECT_TRUE(seen[1].target.startsWith("/sms?api_key=ion&api_secret="));
    EXPECT_EQ(seen[1].query(QStringLiteral("text")), QStringLiteral("Plata & factura = 100 lei"));
    EXPECT_EQ(seen[1].query(QStringLiteral("to")), QStringLiteral("+40722000111"));
    EXPECT_EQ(seen[1].query(QStringLiteral("from")), QStringLiteral("FIRMA"));
    // Only the second answer shows here, because the newest row is read: its id, status and price
    // come from inside the messages array. The count below covers the first send.
    EXPECT_EQ(registerRow(), QStringLiteral("Trimis|0|B2|0.0350|SMS normal|Ion Pop|FIRMA"));
    EXPECT_EQ(registerRows(), 2);
}

TEST_F(SmsDb, TheGatewaysAnswerDecidesTheStatus)
{
    // The two forms mean opposite things by their codes: for "Token" status 0 is a success and 4
    // is not, while for the other form 1 is a success and 0 is not. The code may come as a number
    // or as text.
    const struct {
        const char* kind;
        QByteArray answer;
        bool sent;
        // The beginning of the register row, up to the cost. "0,05" and "0.05" both become 0.0500,
        // while "gratuit" or a missing cost becomes 0.0000. An answer without the known fields is
        // still recorded, with empty code and id.
        const char* row;
    } cases[] = {
        {"Token", R"({"messages":[{"message-id":"B2","status":"4","message-price":"0.0350"}]})", false,
         "Netrimis|4|B2|0.0350"},
        {"NoToken", R"({"status":1,"id":"A1","cost":"0,05"})", true, "Trimis|1|A1|0.0500"},
        {"NoToken", R"({"status":"0","id":"A2","cost":"0.05"})", false, "Netrimis|0|A2|0.0500"},
        {"NoToken", R"({"status":"1","id":"A3","cost":"gratuit"})", true, "Trimis|1|A3|0.0000"},
        {"NoToken", R"({"rezultat":"necunoscut"})", false, "Netrimis|||0.0000"},
        // any kind other than exactly "Token" is the name-and-password form
        {"token", R"({"status":1,"id":"A4"})", true, "Trimis|1|A4|0.0000"},
    };
    for (const auto& c : cases) {
        reply = Reply::json(c.answer);
        EXPECT_EQ(send(QString::fromLatin1(c.kind)), c.sent) << c.answer.constData();
        // Each send adds its own row, refused messages included, so the newest row belongs to the
        // case just run.
        EXPECT_TRUE(registerRow().startsWith(QString::fromLatin1(c.row))) << registerRow().toStdString();
    }
}

TEST_F(SmsDb, AFailedRequestOrAnAnswerThatIsNoJsonWritesNothing)
{
    // Two different failures: an HTTP error status throws NetError, and a reply with status 200
    // whose body is not JSON throws EJsonError. The count at the end covers both.
    reply = Reply::text(500, "eroare");
    EXPECT_THROW(send(QStringLiteral("NoToken")), platform::net::NetError);
    reply = Reply::text(200, "OK trimis");
    EXPECT_THROW(send(QStringLiteral("NoToken")), shell::EJsonError);
    EXPECT_EQ(registerRows(), 0);
}

TEST(SmsAnswerFile, NamedAfterTheNumberInsideTheTemporaryFolder)
{
    // The blank, the slashes and the dots are dropped, so "+40 722/../000" becomes +40722000 and
    // cannot name a path outside the folder.
    EXPECT_EQ(admin::FisierRaspunsSMS(QStringLiteral("+40 722/../000")),
              QDir(QDir::tempPath()).filePath(QStringLiteral("+40722000.json")));
}

TEST(SmsGatewayCheck, MessagesInTheWindowsOrder)
{
    admin::ConexiuneSms full{0, "Conexiune", "0722", "ion", "parola", "FIRMA", "https://gw/?", "", "", true, true, 0};
    // The full connection must pass first; otherwise the cases below could fail for a reason other
    // than the one change they make.
    EXPECT_EQ(admin::ValideazaConexiuneSms(full), QString());
    // Each case spoils one field of a fresh copy. Switching ISTOKEN to 1 is enough for the token
    // message because the full connection has an empty token. The last case spoils two fields and
    // expects the message of the one checked first.
    const std::pair<std::function<void(admin::ConexiuneSms&)>, const char*> cases[] = {
        {[](auto& c) { c.NUMEPROVIDER = "  "; }, "Introduceti denumirea conexiunii !!!"},
        {[](auto& c) { c.NRMOBILSMS.clear(); }, "Introduceti nr.  telefon mobil SMS !!!"},
        {[](auto& c) { c.SERVERGATEWAY.clear(); }, "Introduceti adresa server SMS - Gateway !!!"},
        {[](auto& c) { c.NUMESURSA.clear(); }, "Introduceti Nume sursa !!!"},
        {[](auto& c) { c.ISTOKEN = -1; }, "Selectati tipul de autentificare !!!"},
        {[](auto& c) { c.UTILIZATOR.clear(); }, "Introduceti nume utilizator !!!"},
        {[](auto& c) { c.PAROLA = " "; }, "Introduceti parola!!!"},
        {[](auto& c) { c.ISTOKEN = 1; }, "Introduceti token!!!"},
        {[](auto& c) { c.NUMEPROVIDER.clear(); c.PAROLA.clear(); }, "Introduceti denumirea conexiunii !!!"},
    };
    for (const auto& [change, message] : cases) {
        admin::ConexiuneSms c = full;
        change(c);
        EXPECT_EQ(admin::ValideazaConexiuneSms(c), QString::fromUtf8(message));
    }
    admin::ConexiuneSms token = full;
    // With ISTOKEN at 1 the password is not required, so clearing it must not bring its message
    // back.
    token.ISTOKEN = 1;
    token.TOKEN = "cheie";
    token.PAROLA.clear();
    EXPECT_EQ(admin::ValideazaConexiuneSms(token), QString());   // the secret may stay empty
}

TEST_F(SmsUi, GatewaysAreSavedModifiedAndDeleted)
{
    admin::TForm555 w(services);
    w.show();
    w.BitBtn4Click();   // empty grid: nothing
    EXPECT_TRUE(mesaje.empty());
    w.BitBtn1Click();
    w.dxEdit1->setText(QStringLiteral(" Gateway 1 "));
    w.dxEdit2->setText(QStringLiteral("0722000111"));
    w.dxEdit5->setText(QStringLiteral("FIRMA"));
    w.dxEdit6->setText(gateway);
    w.rbNumeParola->setChecked(true);
    w.dxEdit3->setText(QStringLiteral("ion"));
    // The name and user are filled in but the password is not, so the save is refused and the
    // panel keeps what was typed. The test then switches to the token form and carries on from
    // there.
    w.BitBtn3Click();
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Introduceti parola!!!"));
    w.rbToken->setChecked(true);
    w.dxEdit7->setText(QStringLiteral("cheie"));
    w.cbActiv->setChecked(true);
    // Queued ahead of the click, since the save asks for confirmation before it writes.
    mesaje.answer(true);
    w.BitBtn3Click();
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Sigur salvez conexiunea   Gateway 1 in baza de date ?"));
    EXPECT_FALSE(w.panelEditare->isVisible());
    ASSERT_EQ(w.cxGrid1->data().rowCount(), 1);
    EXPECT_EQ(w.cxGrid1->value(0, QStringLiteral("TOKEN")).toString(), QStringLiteral("********"));   // the token is not shown
    // The trailing empty part shows that an unfilled secret is stored as an empty string; a null
    // would read as '-'. The name has lost the blanks typed around it.
    EXPECT_EQ(scalar(QStringLiteral("select NUMEPROVIDER || '|' || ISTOKEN || '|' || ISACTIV || '|' || "
                                    "coalesce(SECRETKEY, '-') from SERVERSMS")),
              QStringLiteral("Gateway 1|1|1|"));

    // BitBtn2Click opens the grid's current row, so the row is chosen first.
    w.cxGrid1->positionOnRow(0);
    w.BitBtn2Click();
    EXPECT_TRUE(w.rbToken->isChecked());
    w.dxEdit1->setText(QStringLiteral("Gateway 2"));
    mesaje.answer(true);
    w.BitBtn3Click();
    // The count stays at 1, so the second save changed the existing gateway and did not add
    // another.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '|' || max(NUMEPROVIDER) from SERVERSMS")),
              QStringLiteral("1|Gateway 2"));
    w.BitBtn4Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from SERVERSMS")), QStringLiteral("0"));
}

TEST_F(SmsUi, SendOffersOnlyActiveGatewaysAndPreselectsTheMainOne)
{
    // This gateway is marked as the main one but is not active, so it must not be offered, let
    // alone chosen. The real main one is inserted last, so taking the first in the list would not
    // pass.
    exec(QStringLiteral("insert into SERVERSMS (ID, NUMEPROVIDER, ISACTIV, ISPRINCIPAL, ISTOKEN, SERVERGATEWAY, "
                        "UTILIZATOR, PAROLA, NUMESURSA) values (1, 'Inactiv', 0, 1, 0, 'x', 'a', 'b', 'S')"));
    exec(QStringLiteral("insert into SERVERSMS (ID, NUMEPROVIDER, ISACTIV, ISPRINCIPAL, ISTOKEN, SERVERGATEWAY, "
                        "UTILIZATOR, PAROLA, NUMESURSA) values (2, 'Secundar', 1, 0, 0, 'x', 'a', 'b', 'S')"));
    exec(QStringLiteral("insert into SERVERSMS (ID, NUMEPROVIDER, ISACTIV, ISPRINCIPAL, ISTOKEN, SERVERGATEWAY, "
                        "UTILIZATOR, PAROLA, NUMESURSA) values (3, 'Principal', 1, 1, 0, '%1', 'ion', 'p', 'FIRMA')")
             .arg(gateway));
    // This name must end up in the OPERATOR column of the register row checked below.
    ctx.NumePrenumeUtilizator = QStringLiteral("Ana Ionescu");
    admin::TForm394 w(services);
    w.show();
    ASSERT_EQ(w.cxComboBox1->count(), 2);
    EXPECT_EQ(w.cxComboBox1->currentText(), QStringLiteral("Principal"));

    // With nothing filled in, the missing number is reported before the missing text.
    w.BitBtn5Click();
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Introduceti nr.de mobil !!!"));
    w.dxEdit1->setText(QStringLiteral("+40722000111"));
    w.cxMemo1->setPlainText(QStringLiteral("  Buna ziua  "));
    // Thirteen characters are typed but the counter shows 9, the length of "Buna ziua" without the
    // blanks at its ends. The message that reaches the server is trimmed in the same way.
    EXPECT_EQ(w.lNrCaractere->text(), QStringLiteral("Nr. caractere : 9"));
    w.BitBtn5Click();
    EXPECT_EQ(w.lStatus->text(), QStringLiteral("SMS trimis cu succes !!!"));
    EXPECT_EQ(server.requests().value(0).query(QStringLiteral("mesaj")), QStringLiteral("Buna ziua"));
    EXPECT_EQ(registerRow(), QStringLiteral("Trimis|1|A1|0.0500|SMS normal|Ana Ionescu|FIRMA"));

    // The register window reads the row that the sending window has just written.
    admin::TForm27 reg(services);
    reg.show();
    EXPECT_EQ(reg.cxGrid1->data().rowCount(), 1);
    EXPECT_EQ(reg.cxGrid1->footerText(0), QStringLiteral("1"));
    // The total of the costs is shown with a decimal comma, although the same value read by SQL
    // comes as 0.0500.
    EXPECT_EQ(reg.cxGrid1->footerText(4), QStringLiteral("0,05"));
}
