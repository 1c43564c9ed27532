// The e-mail notices of lot events and unblocking: their addresses, their
// text and when they are not sent.

#include "platform/net/testing/smtp_sink.h"
#include "stock/lot_notices.h"
#include "stock/tests/stock_fixture.h"

namespace stock::test {

// Builds the lot notices and sends them to an SMTP sink on the local machine, then checks what
// arrived. SetUp creates three lots and an account pointing at the sink; a test stores a mail
// template, which supplies the addresses and the automatic flag, and passes a body to send.
// Sending depends on the account, the template and the addresses together, so the tests vary these
// and look at both the result and the sink's messages.
class LotNoticesDb : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        for (int id : {1, 2, 3})
            lot(id, QStringLiteral("SURUB"), 10);
        // The angle brackets show whether texts from the database are escaped in the HTML body.
        exec(QStringLiteral("update INART set DENLUCRARE = 'Hala <B>', IDFURNIZOR = 2 where ID = 2"));
        platform::net::testing::SmtpSinkOptions o;
        o.offerStartTls = false;
        sink = std::make_unique<platform::net::testing::SmtpSink>(o);
        account.Activ = true;
        account.Server = QStringLiteral("127.0.0.1");
        // The port is known once the sink exists, so the sink is created before the account is
        // filled in. It offers no STARTTLS, which is why the account's TLS mode is None.
        account.Port = sink->port();
        account.Sender = QStringLiteral("expeditor@firma.ro");
        account.ModTls = shell::ConstanteEmail::TipTls::None;
    }
    void setTemplate(int id, int automat, const QString& addresses)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        // Matching on ID replaces a template that is already there, so a test can set the same one
        // again for each of its cases.
        q.setSql(QStringLiteral("update or insert into SABLONEMAIL (ID, AUTOMAT, ADRESE_EMAIL) values (:I, :A, :E) matching (ID)"));
        q.set("I", id).set("A", automat).set("E", addresses);
        q.execute();
        tr.commit();
    }
    bool send(int templateId, const QString& html)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        return sendLotNotice(tr, account, templateId, QStringLiteral("Atentionare stoc  "), html);
    }

    std::unique_ptr<platform::net::testing::SmtpSink> sink;
    shell::ConstanteEmail account;
};

TEST_F(LotNoticesDb, TheEventNoticeListsEveryLotAndGoesToTheTemplatesAddresses)
{
    setTemplate(kEventNoticeTemplate, 1, QStringLiteral("magazie@firma.ro;\r\n\"Achizitii, sef\" <sef@firma.ro>, calitate@firma.ro"));
    platform::db::Transaction tr(ts.tg.dgest);
    // Lot 99 does not exist and is left out without an error, so three lots come back. Lot 2 is in
    // the middle both in the order asked for and in the order of the ids, so the checks on lots[1]
    // do not settle which of the two is used.
    const QList<NoticeLot> lots = noticeLots(tr, {3, 2, 99, 1});
    ASSERT_EQ(lots.size(), 3);
    EXPECT_EQ(lots[1].obiectiv, QStringLiteral("Hala <B>"));
    EXPECT_EQ(lots[1].furnizor, QStringLiteral("Magazin"));
    const QString html = eventNoticeBody({QStringLiteral("Lot neconform"), QStringLiteral("A & B")}, lots,
                                         QStringLiteral("Ion Pop"), QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
    ASSERT_TRUE(send(kEventNoticeTemplate, html));
    ASSERT_EQ(sink->messages().size(), 1);
    const auto m = sink->messages().first();
    // the comma inside the quoted name does not split
    EXPECT_EQ(m.to, (QStringList{QStringLiteral("magazie@firma.ro"), QStringLiteral("sef@firma.ro"),
                                 QStringLiteral("calitate@firma.ro")}));
    EXPECT_EQ(html.count(QStringLiteral("<li>")), 2);
    // Three lots give three table rows, and the fourth is one more row that belongs to no lot.
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 4);
    // the texts of the lots and the lines are escaped
    EXPECT_TRUE(html.contains(QStringLiteral("Hala &lt;B&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<li>A &amp; B</li>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Operator : Ion Pop")));
}

TEST_F(LotNoticesDb, NothingLeavesWithoutAnActiveAccountAnAutomaticTemplateOrAddresses)
{
    struct Case {
        const char* name;
        bool active;
        int automat;
        const char* addresses;
    };
    // Each case breaks one condition and leaves the others met, so a refusal can be put down to
    // that condition. The last address list holds separators and white space but no address.
    const QList<Case> cases = {{"inactive account", false, 1, "a@firma.ro"},
                               {"manual template", true, 0, "a@firma.ro"},
                               {"no addresses", true, 1, " ; \r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        account.Activ = c.active;
        setTemplate(kUnblockNoticeTemplate, c.automat, QString::fromLatin1(c.addresses));
        EXPECT_FALSE(send(kUnblockNoticeTemplate, QStringLiteral("<html></html>")));
    }
    // Checked after the loop, so it covers all three cases: a false result must also mean that
    // nothing reached the server.
    EXPECT_TRUE(sink->messages().isEmpty());
}

TEST_F(LotNoticesDb, TheUnblockNoticeShowsWhenEachLotWasLastWritten)
{
    exec(QStringLiteral("update INART set DATAOP = '2026-12-01', ORAOP = '08:15:00' where ID = 1"));
    platform::db::Transaction tr(ts.tg.dgest);
    const QString html = unblockNoticeBody(noticeLots(tr, {1}), QStringLiteral("Ion Pop"),
                                           QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
    // The expected text is built with the default locale instead of a fixed string, so the test
    // does not depend on the machine's date format. The date is in the short form and the time in
    // the long one.
    const QLocale l;
    EXPECT_TRUE(html.contains(l.toString(QDate(2026, 12, 1), QLocale::ShortFormat) + u' ' +
                              l.toString(QTime(8, 15), QLocale::LongFormat)));
    EXPECT_TRUE(html.contains(QStringLiteral("Deblocare stocuri")));
}

} // namespace stock::test
