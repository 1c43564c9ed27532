// The order's arithmetic: roundings, rate changes, automatic distribution
// and the checks before the save.

#include "treasury/incoming_order_checks.h"
#include "treasury/order_amounts.h"

#include <gtest/gtest.h>

namespace treasury {
namespace {

// Works on plain IncomingOrder and AllocationLine values built in memory, so nothing here needs a
// database. CalculCurs changes the order in place and the two ramasDeJustificat functions then
// read the result, while distribuieAutomat returns a new list of lines. The table-driven tests
// build a fresh order for each row. The check cases start from ordinBun, whose untouched fields
// pass, and spoil it, so the message that comes back belongs to that one change.
TEST(OrderAmounts, HalvesGoToEvenInConversionsAndAwayFromZeroInTheSplit)
{
    // 1.25 / 10 is exactly 0.125 in binary, a true half: rounding to even gives 0.12 and rounding
    // away from zero gives 0.13. A decimal half without an exact binary form could not tell the
    // two rules apart reliably.
    EXPECT_DOUBLE_EQ(rotunjirePar(1.25 / 10), 0.12);
    EXPECT_DOUBLE_EQ(rotunjireSutimi(1.25 / 10), 0.13);
    EXPECT_DOUBLE_EQ(rotunjirePar(100 * 4.9753), 497.53);
    EXPECT_DOUBLE_EQ(rotunjirePar(100 * 4.9764), 497.64);
}

TEST(OrderAmounts, ANewRateRewritesTheLeiFromTheCurrency)
{
    IncomingOrder o;
    o.simbolMoneda = QStringLiteral("EUR");
    o.curs = 5;
    o.sumaValuta = 100;
    o.comisionVal = 2;
    AllocationLine l;
    l.curentval = 60;
    o.facturi = {l};
    // With the rate 5 the lei amounts become 100 * 5 = 500, 2 * 5 = 10 and 60 * 5 = 300. The
    // remainders are the order less its lines, 500 - 300 = 200 lei and 100 - 60 = 40 in currency;
    // the commission does not enter them.
    CalculCurs(o);
    EXPECT_DOUBLE_EQ(o.sumaRon, 500);
    EXPECT_DOUBLE_EQ(o.comision, 10);
    EXPECT_DOUBLE_EQ(o.facturi[0].curent, 300);
    EXPECT_DOUBLE_EQ(ramasDeJustificatRon(o), 200);
    EXPECT_DOUBLE_EQ(ramasDeJustificatValuta(o), 40);
}

TEST(OrderAmounts, TheDistributionFillsInvoicesInTurnUntilTheAmountIsUsedUp)
{
    const auto candidati = [](std::initializer_list<double> deschise) {
        QList<AllocationLine> c;
        for (double d : deschise) {
            AllocationLine l;
            l.rest = l.restval = d;
            // A nonzero id on the candidates gives the later comparison with 0 its meaning: the
            // returned lines must not keep it.
            l.id = 99;
            c << l;
        }
        return c;
    };
    struct Caz {
        const char* nume;
        double suma;
        std::initializer_list<double> deschise;
        const char* curente;
    } cazuri[] = {
        {"last one partly", 1000, {400, 300, 500, 200}, "400 300 300"},
        {"last one exactly", 700, {400, 300}, "400 300"},
        {"nothing open", 700, {}, ""},
        {"a negative amount goes to the first", -100, {400, 300}, "-100"},
        {"more than is open", 2000, {400, 300}, "400 300"},
    };
    // 1000 over 400, 300, 500 and 200 gives 400, 300 and the 300 still left, and the fourth
    // invoice gets no line. With 2000 against 700 open, the 1300 left over adds no line either.
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        IncomingOrder o;
        o.sumaRon = o.sumaValuta = c.suma;
        QStringList r;
        for (const AllocationLine& l : distribuieAutomat(o, candidati(c.deschise))) {
            r << QString::number(l.curent);
            EXPECT_EQ(l.id, 0);
        }
        EXPECT_EQ(r.join(u' '), QString::fromLatin1(c.curente));
    }
}

IncomingOrder ordinBun()
{
    IncomingOrder o;
    o.nrDoc = QStringLiteral("5");
    o.data = QDate(2024, 11, 15);
    o.sumaRon = o.sumaValuta = 1000;
    o.idContDebit = 30;
    o.idContCredit = 20;
    o.codFiscal = QStringLiteral("RO1");
    o.contBancar = QStringLiteral("RO49");
    return o;
}

TEST(OrderChecks, EachCheckStopsTheSaveWithItsMessageInItsOrder)
{
    AllocationLine a;
    a.iddocfact = 7;
    a.curent = a.curentval = 10;
    struct Caz {
        const char* asteptat;
        std::function<void(IncomingOrder&)> strica;
    } cazuri[] = {
        {"Introduceti nr. OP ", [](IncomingOrder& o) { o.nrDoc = QStringLiteral("  "); o.sumaRon = 0; }},
        {"Trebuie introdusa luna si anul curent", [](IncomingOrder& o) { o.data = QDate(2024, 12, 1); o.sumaRon = 0; }},
        {"Introduceti suma OP -ului", [](IncomingOrder& o) { o.sumaRon = 0; }},
        {"Introduceti Cont creditor", [](IncomingOrder& o) { o.idContCredit = 0; }},
        {"Conturile sunt identice ", [](IncomingOrder& o) { o.idContCredit = 30; }},
        {"La pozitia  2 nu ati introdus nici o operatiune in valuta curenta !!!!",
         [a](IncomingOrder& o) { AllocationLine b = a; b.iddocfact = 8; b.curentval = 0; o.facturi = {a, b}; }},
        {"La pozitiile  1si 3 este introdus acelasi document !!!! ",
         [a](IncomingOrder& o) { AllocationLine b = a; b.iddocfact = 8; o.facturi = {a, b, a}; }},
        {"La pozitia  1 suma in valuta si suma in ron este acceasi  !!! Nu pot continua salvarea !!! ",
         [a](IncomingOrder& o) { o.curs = 4.9; o.facturi = {a}; }},
        {"Suma in RON repartizata pe categorii nu corespunde cu suma documentului",
         [](IncomingOrder& o) { o.categorii = {{1, "A", "a", 999.99, 999.99}}; }},
        {"La pozitia  1 nu ati introdus nu ati introdus categoria !!!!", [](IncomingOrder& o) { o.categorii = {{0, "", "", 1000, 1000}}; }},
        {"", [](IncomingOrder& o) { o.categorii = {{1, "A", "a", 333.33, 0}, {2, "B", "b", 333.33, 0}, {3, "C", "c", 333.34, 0}}; }},
        {"", [a](IncomingOrder& o) { o.sumaRon = -5; o.facturi = {a}; }},
    };
    // The first two cases also set the lei amount to 0, which proves that the number and the month
    // are checked before the amount.
    for (const Caz& c : cazuri) {
        IncomingOrder o = ordinBun();
        c.strica(o);
        const auto e = verificaOrdinIncasare(o, QStringLiteral("11"), QStringLiteral("2024"));
        // No error is compared as an empty text; Qt treats a null and an empty QString as equal.
        EXPECT_EQ(e ? e->text : QString(), QString::fromLatin1(c.asteptat));
    }
    IncomingOrder euro = ordinBun();
    euro.simbolMoneda = QStringLiteral("EUR");
    EXPECT_TRUE(cursUnuInValuta(euro));
}

} // namespace
} // namespace treasury
