// The open-invoice picker's list over a fixture of invoices and partial
// payments, and the automatic distribution's candidates.

#include "treasury/open_items.h"
#include "treasury/tests/order_fixture.h"

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

using OpenItemsDb = OrderFixture;

// Checks which invoices the picker's query returns as one filter field at a time is changed, then
// which candidates the automatic distribution gets and in what order, and last how a picked
// invoice becomes a proposed line. The first two read the fixture's invoices through a
// transaction; the last works on values in memory.
TEST_F(OpenItemsDb, TheListKeepsTheNonZeroRemaindersOfTheChosenPartnerDirectionCurrencyAndAccount)
{
    // Gives each row as number:lei:currency and sorts the texts, so the comparison does not depend
    // on the query's own order.
    const auto lista = [&](FiltruFacturi f) {
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        InterogareDocumente(q, f);
        QStringList r;
        for (; !q.eof(); q.next())
            r << q.field("NRDOC").asString() + u':' + q.field("REST").asString() + u':' + q.field("RESTVAL").asString();
        r.sort();
        return r.join(u'|');
    };
    FiltruFacturi f;
    f.modAlegere = 16;
    f.fel = QStringLiteral("De incasat");
    f.idPartener = 1;
    f.simbolMoneda = QStringLiteral("RON");
    f.contPartener = QStringLiteral("4111");
    // 1004 is settled; the credit note's negative remainder is listed
    EXPECT_EQ(lista(f), "1001:1000.00:200.00|1002:500.00:100.00|1003:400.00:160.00|1005:-50.00:-10.00");

    FiltruFacturi prefix = f;
    // The number is matched as a prefix with the spaces around it ignored, so " 100 " finds 1001
    // to 1005. With closed documents asked for, 1004 joins them at 0 lei.
    prefix.nrDocument = QStringLiteral(" 100 ");
    prefix.documenteInchise = true;
    EXPECT_EQ(lista(prefix), "1001:1000.00:200.00|1002:500.00:100.00|1003:400.00:160.00|1004:0.00:60.00|1005:-50.00:-10.00");

    FiltruFacturi altCont = f;
    altCont.contPartener = QStringLiteral("401");
    EXPECT_EQ(lista(altCont), "");
    altCont.modAlegere = 2;   // the account filters only some callers
    // Three separators mean four rows, as many as the first list: for caller 2 the account 401 is
    // ignored, while for caller 16 it emptied the list.
    EXPECT_EQ(lista(altCont).count(u'|'), 3);

    FiltruFacturi euro = f;
    euro.simbolMoneda = QStringLiteral("EUR");
    // 995.28 lei is 200 in currency at the rate 4.9764.
    EXPECT_EQ(lista(euro), "1201:995.28:200.00");

    // no currency set with every currency: the currency remainder decides, so 1004 (0 lei, 60 in currency) shows
    FiltruFacturi toate = f;
    toate.simbolMoneda.clear();
    toate.toateMonedele = true;
    EXPECT_TRUE(lista(toate).contains(QStringLiteral("1004:0.00:60.00")));

    FiltruFacturi totiPartenerii = f;
    totiPartenerii.totiPartenerii = true;
    totiPartenerii.nrDocument = QStringLiteral("1001");
    // Two partners have an invoice numbered 1001. The partner id 1 is still in the filter but no
    // longer counts.
    EXPECT_EQ(lista(totiPartenerii), "1001:1000.00:200.00|1001:700.00:140.00");
}

TEST_F(OpenItemsDb, TheDistributionTakesTheOldestDueInvoicesFirst)
{
    IncomingOrder o = ordinNou(1200);
    platform::db::Transaction tr(t->db);
    // The candidates add up to 1900 and are not cut at the order's 1200. The settled 1004 and the
    // negative 1005 are left out.
    const QList<AllocationLine> c = candidatiDistribuire(tr, o, QDate::currentDate());
    QStringList nr;
    for (const AllocationLine& l : c)
        nr << l.nrdoc + u':' + QString::number(l.rest);
    EXPECT_EQ(nr.join(u'|'), "1002:500|1001:1000|1003:400");
}

TEST(OpenItems, APickedInvoiceProposesItsWholeRemainderAtTheCallersRate)
{
    AllocationLine rand;
    rand.rest = 500;
    rand.restval = 100;
    // In euro the lei are worked out again from the currency remainder, 100 x 4.9764 = 497.64, and
    // replace the stored 500. In RON the 500 stays and the rate is not used.
    const AllocationLine euro = liniePropusa(rand, QStringLiteral("EUR"), 4.9764);
    EXPECT_DOUBLE_EQ(euro.curent, 497.64);
    EXPECT_DOUBLE_EQ(euro.curentval, 100);
    const AllocationLine lei = liniePropusa(rand, QStringLiteral("RON"), 4.9764);
    EXPECT_DOUBLE_EQ(lei.curent, 500);
    EXPECT_DOUBLE_EQ(lei.curentval, 100);
}

} // namespace
} // namespace treasury::test
