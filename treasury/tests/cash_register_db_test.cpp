// The cash and bank register in lei: balances against the journal, the
// period across months and a year end carried by the month re-closing, the
// period's refusals, and the sign rules of the account types.

#include "treasury/tests/cash_register_fixture.h"

#include <cmath>

using namespace treasury;

namespace {

class CashRegisterDb : public test::CashRegisterFixture {
protected:
    std::optional<RegistruCalculat> registru(const CerereRegistru& c)
    {
        db().clearStatementCache();
        return RegistruCasa(mediuRegistru(), c);
    }
    platform::db::Database& db() { return t->db; }

    // The journal's balance of account 30 at the end of `pinaLa` from the chart
    // of November and every month's lines up to that day.
    double soldJurnal(const QDate& pinaLa)
    {
        double sold = scalar("select SOLDID + RULAJPD - SOLDIC - RULAJPC from NCONT112024 where IDCONT=30").toDouble();
        for (const char* s : {"112024", "122024", "012025"}) {
            if (count(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME='JURNCONT%1'").arg(QLatin1String(s))) == 0)
                continue;
            sold += scalar(QStringLiteral("select coalesce(sum(iif(IDCONTD=30, VALOARE, 0)) - sum(iif(IDCONTC=30, VALOARE, 0)), 0) "
                                          "from JURNCONT%1 where DATA <= '%2'")
                               .arg(QLatin1String(s), pinaLa.toString(Qt::ISODate)))
                        .toDouble();
        }
        return sold;
    }

    ledger::RezultatReinchidere reinchide()
    {
        ledger::SectiuniReinchidere s;
        s.tva = s.venituriCheltuieli = s.parteneri = false;
        return ledger::ReinchideLuna(t->db, *wTrans, *rTrans, ctx, mesaje, s);
    }
};

TEST_F(CashRegisterDb, TheMonthsBalancesEqualTheJournalsDayByDay)
{
    runAll(t->db, {"update NCONT112024 set SOLDID=1000, RULAJPD=500, RULAJPC=200 where IDCONT=30"});
    const QDate z10(2024, 11, 10), z12(2024, 11, 12);
    posteazaLinia({.data = z10, .debit = 30, .credit = 20, .valoare = 300, .nrDoc = "2", .partC = 1});
    posteazaLinia({.data = z10, .debit = 40, .credit = 30, .valoare = 100, .nrDoc = "2"});
    // a note of type 0 and a line with the account on both sides
    posteazaLinia({.data = z10, .debit = 30, .credit = 40, .valoare = 7, .idNota = 0, .nrDoc = "3"});
    posteazaLinia({.data = z12, .debit = 30, .credit = 30, .valoare = 50, .nrDoc = "4"});
    posteazaLinia({.data = z12, .debit = 40, .credit = 30, .valoare = 1700, .nrDoc = "5"});
    // another account's line stays out
    posteazaLinia({.data = z12, .debit = 40, .credit = 90, .valoare = 9, .nrDoc = "6"});

    const auto r = registru(cerere(30));
    ASSERT_TRUE(r) << mesaje.lastText().toStdString();
    EXPECT_TRUE(mesaje.empty()) << mesaje.lastText().toStdString();
    EXPECT_EQ(randuriText(*r), "Sold precedent 1.300,00\n"
                               "  10.11 2 +0 -100 628\n"
                               "  10.11 2 +300 -0 4111\n"
                               "  10.11 3 +7 -0 628\n"
                               "Total rulaje +307 -100\n"
                               "Sold precedent 1.507,00\n"
                               "  12.11 4 +0 -50 5311\n"
                               "  12.11 4 +50 -0 5311\n"
                               "  12.11 5 +0 -1700 628\n"
                               "Total rulaje +50 -1750\n"
                               "Sold final -193,00");
    EXPECT_DOUBLE_EQ(r->sold, soldJurnal(z12));
    // the day's opening balance is stored on its rows for the printed register
    EXPECT_EQ(scalar("select list(distinct DATA||'='||SOLDP, ' ') from REGCASA where IDDOCGEN='77'"),
              QStringLiteral("2024-11-10=1300.00 2024-11-12=1507.00"));
    EXPECT_EQ(r->randuri[2].partener, QStringLiteral("Alfa SRL"));

    // a rebuild replaces the window's rows; another window's rows stay
    CerereRegistru alta = cerere(30);
    alta.cheie = QStringLiteral("78");
    ASSERT_TRUE(registru(alta));
    ASSERT_TRUE(registru(cerere(30)));
    EXPECT_EQ(count("select count(*) from REGCASA where IDDOCGEN='77'"), 6);
    EXPECT_EQ(count("select count(*) from REGCASA"), 12);
}

TEST_F(CashRegisterDb, APeriodAcrossMonthsAndTheYearEndCarriesTheBalance)
{
    runAll(t->db, {"update NCONT112024 set SOLDID=1000 where IDCONT=30"});
    lunaNoua(QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("112024"), false);
    lunaNoua(QStringLiteral("01"), QStringLiteral("2025"), QStringLiteral("122024"), true);
    posteazaLinia({.data = QDate(2024, 11, 5), .debit = 30, .credit = 20, .valoare = 100, .nrDoc = "A"});
    posteazaLinia({.data = QDate(2024, 11, 20), .debit = 40, .credit = 30, .valoare = 30, .nrDoc = "B"});
    posteazaLinia({.sufix = "122024", .data = QDate(2024, 12, 3), .debit = 30, .credit = 20, .valoare = 200, .nrDoc = "C"});
    posteazaLinia({.sufix = "012025", .data = QDate(2025, 1, 8), .debit = 40, .credit = 30, .valoare = 50, .nrDoc = "D"});
    posteazaLinia({.sufix = "012025", .data = QDate(2025, 1, 20), .debit = 40, .credit = 30, .valoare = 60, .nrDoc = "E"});
    // the months closed as the program does it: November, then December into the new year
    ASSERT_EQ(reinchide().stare, ledger::StareReinchidere::Terminata) << mesaje.lastText().toStdString();
    peLuna(QStringLiteral("12"), QStringLiteral("2024"));
    ASSERT_EQ(reinchide().stare, ledger::StareReinchidere::Terminata) << mesaje.lastText().toStdString();
    peLuna(QStringLiteral("11"), QStringLiteral("2024"));

    CerereRegistru c = cerere(30);
    c.numaiPerioada = true;
    c.deLa = QDate(2024, 11, 15);
    c.pinaLa = QDate(2025, 1, 10);
    const auto r = registru(c);
    ASSERT_TRUE(r) << mesaje.lastText().toStdString();
    // the rows of 1-14 November carried into the opening; 20 January left out
    EXPECT_EQ(r->randuri.first().explicatii, QStringLiteral("Sold precedent 1.100,00"));
    EXPECT_EQ(randuriText(*r, QStringLiteral("  ")), "  20.11 B +0 -30 628\n  03.12 C +200 -0 4111\n  08.01 D +0 -50 628");
    EXPECT_DOUBLE_EQ(r->sold, soldJurnal(QDate(2025, 1, 10)));
    EXPECT_DOUBLE_EQ(r->sold, 1220);

    // January alone opens with the balance the re-closing carried over the year end
    peLuna(QStringLiteral("01"), QStringLiteral("2025"));
    const auto ian = registru(cerere(30));
    ASSERT_TRUE(ian);
    EXPECT_EQ(ian->randuri.first().explicatii, QStringLiteral("Sold precedent 1.270,00"));
    EXPECT_DOUBLE_EQ(ian->sold, soldJurnal(QDate(2025, 1, 31)));
}

TEST_F(CashRegisterDb, ThePeriodIsCheckedBeforeTheRowsAreBuilt)
{
    posteazaLinia({.data = QDate(2024, 11, 10), .debit = 30, .credit = 20, .valoare = 100});
    struct Caz {
        const char* nume;
        QDate deLa, pinaLa;
        const char* mesaj;   // null: built
        QDate pinaLaCorectat;
    };
    const Caz cazuri[] = {
        {"no dates", {}, {}, "Introduceti datele calendaristice pentru perioada dorita !!! ", {}},
        {"a month without IDLUNA", QDate(2023, 5, 1), QDate(2024, 11, 30), "Perioda selectata este necorepunzatoare !", {}},
        {"only the end", {}, QDate(2024, 11, 10), nullptr, QDate(2024, 11, 10)},
        {"reversed", QDate(2024, 11, 20), QDate(2024, 11, 2), nullptr, QDate(2024, 11, 20)},
    };
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(k.nume);
        mesaje.log.clear();
        CerereRegistru c = cerere(30);
        c.numaiPerioada = true;
        c.deLa = k.deLa;
        c.pinaLa = k.pinaLa;
        const auto r = registru(c);
        if (k.mesaj) {
            EXPECT_FALSE(r);
            EXPECT_EQ(mesaje.lastText(), QString::fromUtf8(k.mesaj));
            EXPECT_EQ(mesaje.last().titlu, QStringLiteral(" "));
            continue;
        }
        ASSERT_TRUE(r) << mesaje.lastText().toStdString();
        EXPECT_EQ(r->pinaLa, k.pinaLaCorectat);
    }
    // no account: an empty listing, nothing written
    const auto gol = registru(cerere(0));
    ASSERT_TRUE(gol);
    EXPECT_TRUE(gol->randuri.isEmpty());
}

TEST(CashRegisterSigns, EachAccountTypeOpensAndRollsItsWay)
{
    struct Caz {
        const char* tip;
        double deschidere, dupaZi;   // opening of 100 debit / 400 credit totals; then +300 receipts, -100 payments
    };
    const Caz cazuri[] = {{"Activ", -300, -100}, {" Pasiv ", 300, 100}, {"Bifunctional", 300, 100}, {"", 0, -200}};
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(k.tip);
        const double d = SoldDeschidere(QString::fromUtf8(k.tip), 60, 300, 40, 100);
        EXPECT_DOUBLE_EQ(d, k.deschidere);
        EXPECT_DOUBLE_EQ(RuleazaSold(QString::fromUtf8(k.tip), d, 300, 100), k.dupaZi);
    }
    EXPECT_EQ(FormatSold(-1234.5), QStringLiteral("-1.234,50"));
}

} // namespace
