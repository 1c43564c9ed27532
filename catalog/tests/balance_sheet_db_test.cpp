// The balance-sheet service on 127.0.0.1: indicators kept (21 at most), shown
// last first, euro amounts rounded half to even at the latest EUR rate.

#include "catalog/company_lookup_balance_sheet.h"
#include "catalog/tests/partner_fixture.h"
#include "platform/net/net_error.h"
#include "platform/net/testing/local_http_server.h"
#include "shell/text/json_text.h"

namespace catalog::test {
namespace {

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;

// Builds a reply whose indicators can be told apart: number n has code "In", value n * 1000 and
// name "Ind n", so a test can see which ones were kept and in what order.
QByteArray answer(int indicators)
{
    QByteArray i;
    for (int n = 1; n <= indicators; ++n)
        i += (n > 1 ? "," : "") + QByteArray(R"({"indicator":"I)") + QByteArray::number(n) +
             R"(","val_indicator":)" + QByteArray::number(n * 1000) + R"(,"val_den_indicator":"Ind )" +
             QByteArray::number(n) + "\"}";
    return R"({"an":2023,"cui":14399840,"deni":"ALFA SRL","caen":4711,"den_caen":"Comert","i":[)" + i + "]}";
}

TEST(BalanceSheet, RoundingAndTheEmployeeCount)
{
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4, and -2.5 to -2.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    TBilant b;
    b.numar = 2;
    // Indicators are stored from index 1, and numar is the last index in use.
    b.elemente[1] = {QStringLiteral("I1"), 1234567, QStringLiteral("Cifra de afaceri")};
    b.elemente[2] = {QStringLiteral("I2"), 12, QStringLiteral("Numar mediu de salariati")};
    // The rows come out reversed, so the employee count stored second is row 1. It is a number of
    // people and gets no euro amount, whereas 1234567 / 4.9 = 251952.45 is rounded to 251952.
    const QList<BalanceRow> rows = balanceRows(b, 4.9);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].nr, 1);
    EXPECT_EQ(rows[0].lei, 12);
    EXPECT_FALSE(rows[0].euro);
    EXPECT_EQ(rows[1].euro, 251952);
}

// Gives each test its own local server next to the partner database, so routes and recorded
// requests do not carry over.
class BalanceSheetDb : public PartnerFixture {
protected:
    LocalHttpServer server;
};

TEST_F(BalanceSheetDb, AnswerReadIntoTheRecordAtMost21Indicators)
{
    // The reply size depends on the code asked for: "RO 1" gets 25 indicators, more than the
    // record holds, and the other codes get 20.
    server.route("/bilant", [](const auto& r) {
        return Reply::json(answer(r.query(QStringLiteral("cui")) == QLatin1String("RO 1") ? 25 : 20));
    });
    TBilant b;
    ASSERT_TRUE(cereBilant(server.url(), {}, 2023, QStringLiteral("14399840"), dir.path(), b));
    EXPECT_EQ(b.numar, 20);
    EXPECT_EQ(b.an, 2023);
    EXPECT_EQ(b.deni, QStringLiteral("ALFA SRL"));
    // At rate 1, and with the last indicator first, the top row is number 20.
    EXPECT_EQ(balanceRows(b, 1).first().denumire, QStringLiteral("Ind 20"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Bilant_2023_14399840.json"))));
    // the code goes as stored, prefix and space included
    ASSERT_TRUE(cereBilant(server.url(), {}, 2023, QStringLiteral("RO 1"), dir.path(), b));
    // Of the 25 sent, the first 21 are kept and the rest dropped.
    EXPECT_EQ(b.numar, 21);
    EXPECT_EQ(b.elemente[21].indicator, QStringLiteral("I21"));
    EXPECT_EQ(server.requests().last().query(QStringLiteral("an")), QStringLiteral("2023"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Bilant_2023_RO 1.json"))));
    // a code that would name another folder stays inside this one
    ASSERT_TRUE(cereBilant(server.url(), {}, 2023, QStringLiteral("../x"), dir.path(), b));
    // The slash is replaced by an underscore, so "../x" becomes part of the file name instead of a
    // path.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Bilant_2023_.._x.json"))));
}

TEST_F(BalanceSheetDb, ErrorAnswersAndTheEuroRate)
{
    server.route("/bilant", Reply::json(R"({"mesaj":"nu exista"})"));
    TBilant b;
    b.deni = QStringLiteral("ramas");
    // A well-formed answer without balance data still succeeds: the count drops to 0, while a
    // field the answer does not carry, like deni, keeps its earlier value.
    ASSERT_TRUE(cereBilant(server.url(), {}, 2023, QStringLiteral("9"), dir.path(), b));
    EXPECT_EQ(b.numar, 0);
    EXPECT_EQ(b.deni, QStringLiteral("ramas"));
    // Broken JSON and an HTTP error status surface as different exception types, so a caller can
    // tell them apart.
    server.route("/bilant", Reply::json("{"));
    EXPECT_THROW(cereBilant(server.url(), {}, 2023, QStringLiteral("9"), dir.path(), b), shell::EJsonError);
    server.route("/bilant", Reply::text(500, "x"));
    EXPECT_THROW(cereBilant(server.url(), {}, 2023, QStringLiteral("9"), dir.path(), b), platform::net::NetError);

    platform::db::Transaction tr(db);
    // With no EUR rate in the table the result is 1, which leaves amounts unchanged.
    EXPECT_EQ(cursEuroRecent(tr), 1.0);
    tr.commit();
    exec(QStringLiteral("insert into CURSVALNEW (DATACURS, CURS, SIMBOL) values ('2024-11-01', 4.97, 'EUR')"));
    exec(QStringLiteral("insert into CURSVALNEW (DATACURS, CURS, SIMBOL) values ('2024-11-05', 4.9, 'EUR')"));
    exec(QStringLiteral("insert into CURSVALNEW (DATACURS, CURS, SIMBOL) values ('2024-11-06', 5.1, 'USD')"));
    // The first transaction ended before the inserts; a new one reads them. The rate of 5 November
    // wins over the older 4.97, and the later 5.1 is ignored because it belongs to USD.
    platform::db::Transaction t2(db);
    EXPECT_DOUBLE_EQ(cursEuroRecent(t2), 4.9);
}

} // namespace
} // namespace catalog::test
