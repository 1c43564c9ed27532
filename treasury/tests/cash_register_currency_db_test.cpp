// The cash and bank register in currency: the month's currency turnovers of
// every currency account rewritten before the listing, both balances carried
// day by day, its period refusals and the month-end lock it shares.

#include "treasury/cash_register_lookups.h"
#include "treasury/tests/cash_register_fixture.h"

using namespace treasury;

namespace {

// Sets up two currency accounts, 60 in euros and 90 in dollars. The tests list only account 60;
// account 90 shows what a run does to the accounts that are not listed.
class CashRegisterCurrencyDb : public test::CashRegisterFixture {
protected:
    void SetUp() override
    {
        // Must come first: the statements below use the database t and the month ctx that the base
        // class prepares.
        CashRegisterFixture::SetUp();
        runAll(t->db, {
            "update or insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA) values (60, 'EUR') matching (IDCONT)",
            "update or insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA) values (90, 'USD') matching (IDCONT)",
            "update NCONT set ALTTIP='' where IDCONT=90",
            "update NCONT112024 set SOLDID=250 where IDCONT=60",
            QStringLiteral("insert into SOLDURIVALUTA (ID, IDCONT, SOLDID, SIMBOLMONEDA, IDLUNA, LUNA, ANUL, ISSOLDINI) "
                           "values (1001, 60, 50, 'EUR', %1, 11, 2024, 1)").arg(ctx.IdLunaCurenta),
            // a turnover left by an earlier run, to be rewritten
            QStringLiteral("insert into SOLDURIVALUTA (ID, IDCONT, RULAJCD, SIMBOLMONEDA, IDLUNA, LUNA, ANUL) "
                           "values (1002, 90, 999, 'USD', %1, 11, 2024)").arg(ctx.IdLunaCurenta),
        });
        // A receipt of 100 EUR at 4.9775, which is 497.75 lei.
        posteazaLinia({.data = QDate(2024, 11, 10), .debit = 60, .credit = 20, .valoare = 497.75, .nrDoc = "1",
                       .moneda = "EUR", .valuta = 100, .curs = 4.9775});
        // Account 60 is on the credit side, so this is a payment: 20 EUR, or 99.55 lei.
        posteazaLinia({.data = QDate(2024, 11, 12), .debit = 40, .credit = 60, .valoare = 99.55, .nrDoc = "2",
                       .moneda = "EUR", .valuta = 20, .curs = 4.9775});
        // The only dollar line of the month, so a rewritten turnover of account 90 must read 10
        // instead of the 999 inserted above.
        posteazaLinia({.data = QDate(2024, 11, 11), .debit = 90, .credit = 20, .valoare = 47, .nrDoc = "3",
                       .moneda = "USD", .valuta = 10, .curs = 4.7});
    }

    std::optional<RegistruCalculat> registru(const CerereRegistru& c)
    {
        return RegistruCasaVal(mediuRegistru(), c, rulaje(), QStringLiteral("Ion Pop"));
    }
};

TEST_F(CashRegisterCurrencyDb, TheTurnoversAreRewrittenAndBothBalancesRollDayByDay)
{
    const auto r = registru(cerere(60));
    ASSERT_TRUE(r) << mesaje.lastText().toStdString();
    EXPECT_TRUE(mesaje.empty()) << mesaje.lastText().toStdString();
    // In lei 250 + 497.75 = 747.75, then 747.75 - 99.55 = 648.20. In currency 50 + 100 = 150, then
    // 150 - 20 = 130. The filter leaves out the entries and the day totals.
    EXPECT_EQ(randuriText(*r, QStringLiteral("Sold")),
              "Sold precedent RON 250,00;Sold precedent valuta 50,00\n"
              "Sold precedent RON 747,75;Sold precedent valuta 150,00\n"
              "Sold final RON 648,20;Sold final valuta 130,00");
    // Two days of three rows each (opening, entry, day total) and the final balance. The indexes
    // used below rely on this order.
    ASSERT_EQ(r->randuri.size(), 7);
    const RandRegistru& incasare = r->randuri[1];
    EXPECT_DOUBLE_EQ(incasare.incasariVal, 100);
    EXPECT_DOUBLE_EQ(incasare.cursVal, 4.9775);
    EXPECT_EQ(incasare.simbolMoneda, QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(r->randuri[2].incasariVal, 100);   // the day's total in currency
    // Each day's rows store the currency balance the day opened with, not the one it closed with.
    EXPECT_EQ(scalar("select list(distinct DATA||'='||SOLDPVAL, ' ') from REGCASAVAL where IDDOCGEN=77"),
              QStringLiteral("2024-11-10=50.0000 2024-11-12=150.0000"));

    // every currency account's month rewritten; the opening row untouched
    EXPECT_EQ(scalar("select list(IDCONT||':'||coalesce(RULAJCD,0)||'/'||coalesce(RULAJCC,0)||':'||ISSOLDINI, ' ') from "
                     "(select * from SOLDURIVALUTA order by IDCONT, ISSOLDINI)"),
              QStringLiteral("60:100.00/20.00:0 60:0.00/0.00:1 90:10.00/0.00:0"));
}

// Each refusal must leave the turnovers alone. The 999 inserted by SetUp is the marker: a run that
// got as far as the rewriting would replace it.
TEST_F(CashRegisterCurrencyDb, RefusesABadPeriodALeiAccountAndARunHoldingTheLock)
{
    struct Caz {
        const char* nume;
        QDate deLa, pinaLa;
        const char* mesaj;
    };
    // The register in lei is more lenient: it accepts an end date alone and moves a reversed end
    // to the start date.
    const Caz cazuri[] = {
        {"one date", QDate(2024, 11, 1), {}, "Introduceti datele pentru perioada"},
        {"reversed", QDate(2024, 11, 20), QDate(2024, 11, 2), "Perioda selectata este necorepunzatoare !"},
    };
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(k.nume);
        CerereRegistru c = cerere(60);
        c.numaiPerioada = true;
        c.deLa = k.deLa;
        c.pinaLa = k.pinaLa;
        EXPECT_FALSE(registru(c));
        EXPECT_EQ(mesaje.lastText(), QString::fromUtf8(k.mesaj));
    }
    EXPECT_EQ(count("select count(*) from SOLDURIVALUTA where RULAJCD=999"), 1);

    {
        // The block ends this read scope before the register is asked for again, since that call
        // is handed the same rTrans.
        shell::ReadScope scope(*rTrans);
        // 5311 is a lei account, so the lookup finds nothing; 5113 is found with or without outer
        // spaces.
        EXPECT_FALSE(CautaContValuta(*rTrans, QStringLiteral("5311")));
        ASSERT_TRUE(CautaContValuta(*rTrans, QStringLiteral(" 5113 ")));
        EXPECT_EQ(CautaContValuta(*rTrans, QStringLiteral("5113"))->simbolMoneda, QStringLiteral("EUR"));
        EXPECT_EQ(SimbolMonedaCont(*rTrans, 60), QStringLiteral("EUR"));   // what the chart's picker leaves out
    }

    // Holds the month's balance lock under another user until the test ends, so the valid request
    // below can only be refused.
    ledger::GardaInchidere altul(t->db, {shell::kBlocareSolduriLuna}, QStringLiteral("Alt utilizator"));
    // Without the lock in hand, the refusal checked below would prove nothing.
    ASSERT_TRUE(altul.obtinuta());
    EXPECT_FALSE(registru(cerere(60)));
    EXPECT_EQ(mesaje.lastText(), ledger::MesajInchidereInCurs());
    EXPECT_EQ(count("select count(*) from SOLDURIVALUTA where RULAJCD=999"), 1);
}

} // namespace
