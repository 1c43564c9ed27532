// The money flow of the flagged bank accounts: the month's days with their
// receipts, payments and balances, the next month opening from the last day
// before it, the year's layout, and two users' runs kept apart.

#include "treasury/money_flow.h"
#include "treasury/tests/cash_register_fixture.h"

using namespace treasury;

namespace {

// Posts a few November lines, runs the money flow calculation and compares the FLUXBANI rows with
// balances worked out by hand. SetUp provides the bank accounts and the postings, calculeaza runs
// the calculation for the fixture's current month, and randuri turns the result into a single
// text. The December part relies on the November rows already being calculated, because its
// opening balance comes from them.
class MoneyFlowDb : public test::CashRegisterFixture {
protected:
    void SetUp() override
    {
        CashRegisterFixture::SetUp();
        runAll(t->db, {
            "insert into CONTURIBANCARE (IDCONT, CODBANCA, CONT, BANCA, MONEDA, IDCONTCONTABIL, IMPORTANT) "
            "values (5, 'BT', 'RO49BTRL', 'Banca T', 'RON', 90, 1)",
            "insert into CONTURIBANCARE (IDCONT, CODBANCA, CONT, BANCA, MONEDA, IDCONTCONTABIL, IMPORTANT) "
            "values (6, 'CASA', 'CASA', '-', 'RON', 30, 0)",
        });
        // Account 90 belongs to the flagged bank account: its debits are receipts and its credits
        // payments. The last line debits account 30, that of the unflagged one, and must leave no
        // trace.
        posteazaLinia({.data = QDate(2024, 11, 10), .debit = 90, .credit = 20, .valoare = 300});
        posteazaLinia({.data = QDate(2024, 11, 10), .debit = 40, .credit = 90, .valoare = 100});
        posteazaLinia({.data = QDate(2024, 11, 12), .debit = 40, .credit = 90, .valoare = 50});
        posteazaLinia({.data = QDate(2024, 11, 12), .debit = 30, .credit = 20, .valoare = 5});
    }

    bool calculeaza()
    {
        const shell::RulajeValutare r = rulaje();
        return CalculSolduriLuna({t->db, *wTrans, *rTrans, mesaje, ctx.LunaCurenta, ctx.AnulCurent, QStringLiteral("Ion Pop"), r});
    }

    QString randuri()
    {
        // A null amount is written as '-', since joining a null would make the whole row's text
        // null and drop it from the list.
        return scalar("select list(DATA||' '||coalesce(INCASARI,'-')||'/'||coalesce(PLATI,'-')||' '||SOLDINITIAL||'>'||SOLDFINAL"
                      "||' T'||TRIMESTRU||' S'||SAPTAMANA||' #'||IDCONTBANCAR, ' | ') from (select * from FLUXBANI order by DATA)");
    }
};

TEST_F(MoneyFlowDb, TheMonthsDaysCarryTheirBalancesIntoTheNextMonth)
{
    ASSERT_TRUE(calculeaza()) << mesaje.lastText().toStdString();
    // the company's first month starts from 0; the unflagged cash account has no rows
    const QString noiembrie = QStringLiteral("2024-11-10 300.00/100.00 0.00>200.00 T4 S45 #5 | "
                                             "2024-11-12 -/50.00 200.00>150.00 T4 S46 #5");
    // 10 November: 0 + 300 - 100 = 200. 12 November: 200 - 50 = 150.
    EXPECT_EQ(randuri(), noiembrie);
    // A second run must replace the month's rows, not add to them.
    ASSERT_TRUE(calculeaza());
    EXPECT_EQ(randuri(), noiembrie);

    // The new month is opened before the line is posted under its suffix, and peLuna moves the
    // fixture to it so that calculeaza works on December.
    lunaNoua(QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("112024"), false);
    peLuna(QStringLiteral("12"), QStringLiteral("2024"));
    posteazaLinia({.sufix = "122024", .data = QDate(2024, 12, 3), .debit = 90, .credit = 20, .valoare = 10});
    ASSERT_TRUE(calculeaza()) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar("select SOLDINITIAL||'>'||SOLDFINAL from FLUXBANI where DATA='2024-12-03'"), QStringLiteral("150.00>160.00"));

    QList<ZiFlux> zile;
    QList<ContFlux> conturi;
    {
        shell::ReadScope scope(*rTrans);
        zile = ZileFlux(*rTrans, 2024);
        conturi = ConturiFlux(*rTrans);
    }
    ASSERT_EQ(conturi.size(), 1);
    EXPECT_EQ(conturi[0].cont + u' ' + conturi[0].dencont, QStringLiteral("RO49BTRL 5124"));
    ASSERT_EQ(zile.size(), 3);
    // zile[1] is 12 November, a day with payments only: its receipts stay null and do not become
    // 0.
    EXPECT_TRUE(zile[1].conturi.value(5).incasari.isNull());
    EXPECT_DOUBLE_EQ(zile[2].conturi.value(5).soldFinal.toDouble(), 160);
    EXPECT_EQ(zile[2].operatorNume, QStringLiteral("Ion Pop"));
}

TEST_F(MoneyFlowDb, ASecondUsersRunWaitsForTheFirst)
{
    // The guard holds the lock under another user's name until the test ends. The run does not
    // block: it returns false with a message and writes no row.
    ledger::GardaInchidere altul(t->db, {kBlocareFluxBani}, QStringLiteral("Alt utilizator"));
    ASSERT_TRUE(altul.obtinuta());
    EXPECT_FALSE(calculeaza());
    EXPECT_EQ(mesaje.lastText(), ledger::MesajInchidereInCurs());
    EXPECT_EQ(count("select count(*) from FLUXBANI"), 0);
}

} // namespace
