/*
 * Checks the e-mail side of the administration: saving the server settings, editing the message
 * templates, splitting a recipient text and sending a mail. The windows run on the CompanyLinks
 * fixture, and their handlers are called directly. What they save is read back with SQL or through
 * a second window opened afterwards. Sending goes to an SmtpSink inside the test, which keeps the
 * messages it accepted, so envelope and content can be compared.
 */
#include "admin/mail_sending.h"
#include "admin/mail_settings.h"
#include "admin/tests/network_fixture.h"
#include "admin/ui/mail_server_window.h"
#include "admin/ui/mail_templates_window.h"
#include "admin/ui/new_mail_window.h"

#include "platform/net/net_error.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_certificate.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using network_test::CompanyLinks;
using platform::net::testing::SmtpSink;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MailUi : public CompanyLinks {};

} // namespace

TEST_F(MailUi, ServerSettingsSaveOneRowWithPort25ForABadPortText)
{
    auto* w = new admin::TForm119(services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    // What the window proposes while no settings have been saved yet.
    EXPECT_TRUE(w->cxCheckBox2->isChecked());
    EXPECT_EQ(w->cxComboBox1->currentText(), QStringLiteral("ctNone"));
    w->dxEdit2->setText(QStringLiteral("  mail.firma.ro "));
    // Not a number on purpose: saving must fall back to port 25 without complaining.
    w->dxEdit4->setText(QStringLiteral("douazeci"));
    w->dxEdit5->setText(QStringLiteral("ion@firma.ro"));
    w->dxEdit6->setText(QStringLiteral("secret"));
    w->cxCheckBox1->setChecked(true);
    w->cxComboBox1->setCurrentIndex(1);
    w->AdvGlowButton2Click();
    EXPECT_TRUE(mesaje.empty());
    // The blanks around the server name are gone, and the unreadable port became 25.
    EXPECT_EQ(scalar(QStringLiteral("select DOMENIU || '|' || PORT || '|' || ACTIV || '|' || USETLS from EMAILNEW")),
              QStringLiteral("mail.firma.ro|25|1|1"));

    // a second save leaves one row; the window shows what was saved
    admin::TForm119 again(services);
    again.show();
    EXPECT_EQ(again.dxEdit2->text(), QStringLiteral("mail.firma.ro"));
    EXPECT_EQ(again.dxEdit6->echoMode(), QLineEdit::Password);
    // An empty port takes the same fallback as an unreadable one.
    again.dxEdit4->setText(QString());
    again.AdvGlowButton2Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '|' || max(PORT) from EMAILNEW")), QStringLiteral("1|25"));

    // a database error keeps the window open with the message of the window
    exec(QStringLiteral("alter table EMAILNEW add constraint CK_PORT_TEST check (PORT < 10)"));
    // Firebird does not test existing rows when a CHECK is added, so the stored port 25 does not
    // stop the ALTER; the next save of 25 is what breaks the rule.
    admin::TForm119 failing(services);
    failing.show();
    failing.AdvGlowButton2Click();
    EXPECT_TRUE(failing.isVisible());
    ASSERT_FALSE(mesaje.empty());
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Parametrii server e-mail !!!"));
    // The earlier row survives the failed save, so a refused change does not cost the settings
    // already stored.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from EMAILNEW")), QStringLiteral("1"));
}

TEST_F(MailUi, TemplatesSaveAddressesMessagesAndFlags)
{
    admin::TForm327 w(services);
    w.show();
    platform::ui::Grid& g = *w.cxGrid1;
    ASSERT_EQ(g.data().rowCount(), 35);
    EXPECT_EQ(g.footerText(0), QStringLiteral("35"));
    EXPECT_EQ(g.model().index(0, 0).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(g.model().index(1, 1).data().toString(), QStringLiteral("Proiecte noi si aprobate"));
    // typed and ticked in place; the position and the module stay as read
    EXPECT_EQ(g.view()->currentIndex().column(), 2) << "the addresses take what is typed";
    // Column 2 holds the addresses and column 3 the tick, which needs the check-state role. Column
    // 1 is read-only, so setData returns false there.
    EXPECT_TRUE(g.model().setData(g.model().index(1, 2), QStringLiteral("ana@firma.ro;")));
    EXPECT_TRUE(g.model().setData(g.model().index(1, 3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(g.model().setData(g.model().index(1, 1), QStringLiteral("alt modul")));
    // The message box belongs to the current row. Moving to row 2 before saving shows that the
    // text stays with row 1, where it was typed.
    g.positionOnRow(1);
    w.lavMesaj->setPlainText(QStringLiteral("Proiect nou:"));
    g.positionOnRow(2);
    w.LMDButton2Click();
    // Grid row 1 is the template with ID 6; addresses, message and flag must all land in that one
    // record.
    EXPECT_EQ(scalar(QStringLiteral("select ADRESE_EMAIL || '|' || MESAJ || '|' || AUTOMAT from SABLONEMAIL where ID=6")),
              QStringLiteral("ana@firma.ro;|Proiect nou:|1"));

    // a cleared cell is saved empty
    admin::TForm327 again(services);
    again.show();
    EXPECT_EQ(again.cxGrid1->value(1, QStringLiteral("ADRESE")).toString(), QStringLiteral("ana@firma.ro;"));
    again.cxGrid1->model().setData(again.cxGrid1->model().index(1, 2), QString());
    again.LMDButton2Click();
    EXPECT_EQ(scalar(QStringLiteral("select ADRESE_EMAIL from SABLONEMAIL where ID=6")), QString());
    // Saving updates the records in place, so two saves still leave 35.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from SABLONEMAIL")), QStringLiteral("35"));
}

TEST(MailRecipients, SplitAtCommasSemicolonsAndLineBreaksOutsideQuotes)
{
    // The cases cover a separator at the end, separators inside double and single quotes, Windows
    // and Unix line ends, and a text of separators alone, which gives an empty list instead of
    // empty addresses.
    const std::pair<const char*, QStringList> cases[] = {
        {"ana@x.ro;ion@x.ro,", {"ana@x.ro", "ion@x.ro"}},
        {"\"Pop, Ion\" <ion@x.ro>; ana@x.ro", {"\"Pop, Ion\" <ion@x.ro>", "ana@x.ro"}},
        {"'Ana; B' <a@x.ro>\r\nb@x.ro\n\n", {"'Ana; B' <a@x.ro>", "b@x.ro"}},
        {" ; , ", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(admin::DestinatariEmail(QString::fromUtf8(text)), expected) << text;
}

TEST_F(MailUi, NewMailReachesTheServerInUtf8)
{
    SmtpSink sink;
    ctx.ConstanteMail.Activ = true;
    ctx.ConstanteMail.Server = QStringLiteral("127.0.0.1");
    ctx.ConstanteMail.Port = sink.port();
    ctx.ConstanteMail.Sender = QStringLiteral("expeditor@firma.ro");
    ctx.ConstanteMail.Parola = QStringLiteral("parola-smtp");
    ctx.ConstanteMail.UseSasl = true;
    ctx.ConstanteMail.ModTls = shell::ConstanteEmail::TipTls::Explicit;
    // The sink's certificate comes from the test, so its issuer has to be named for the TLS
    // connection to be accepted.
    retea.caFile = platform::net::testing::testCertificate().caFile;

    auto* w = new admin::TForm126(services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<admin::TForm126> alive(w);
    w->show();
    // The comma inside the quoted name must not split the recipient, and the one at the end must
    // not add an empty one. The server is given bare addresses, without the display name.
    w->dxEdit2->setText(QStringLiteral("ana@client.ro; \"Pop, Ion\" <ion@client.ro>,"));
    w->dxEdit1->setText(QStringLiteral("  Ofertă  "));
    w->cxMemo1->setPlainText(QStringLiteral("Vă trimitem oferta, ștampilată."));
    w->cxButton2Click();
    const auto got = sink.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].to, (QStringList{QStringLiteral("ana@client.ro"), QStringLiteral("ion@client.ro")}));
    EXPECT_EQ(got[0].from, QStringLiteral("expeditor@firma.ro"));
    EXPECT_TRUE(got[0].data.contains("charset=UTF-8"));
    // The subject is trimmed before it is encoded: "Ofertă" alone is T2ZlcnTEgw==, and blanks on
    // either side would change those characters.
    EXPECT_TRUE(got[0].data.contains("Subject: =?UTF-8?B?" + QStringLiteral("Ofertă").toUtf8().toBase64()));
    // Delivers the deletion posted by closing; without it the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());   // sent: the window closed

    // a refused login raises for the general error display; the window stays with its message
    ctx.ConstanteMail.Parola = QStringLiteral("gresita");
    admin::TForm126 failing(services);
    failing.show();
    failing.dxEdit2->setText(QStringLiteral("ana@client.ro"));
    failing.cxMemo1->setPlainText(QStringLiteral("text"));
    // The handler lets the network error through instead of reporting it itself, so the caller
    // must be ready for it.
    EXPECT_THROW(failing.cxButton2Click(), platform::net::NetError);
    EXPECT_TRUE(failing.isVisible());
    EXPECT_EQ(failing.cxMemo1->toPlainText(), QStringLiteral("text"));

    // sending switched off: the configuration message and nothing sent
    ctx.ConstanteMail.Activ = false;
    // The same window as before: the switch is read when sending, not when the window is built.
    failing.cxButton2Click();
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Configurare e-mail"));
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Nu ati configurat datele privind serverul de e-mail !!!"));
    // Still just the first mail, so neither the refused login nor the switched-off attempt
    // delivered anything.
    EXPECT_EQ(sink.messages().size(), 1);
}
