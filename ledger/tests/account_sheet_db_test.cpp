// The account sheet: its lines seen from one account, its opening and closing
// balances over two months against a plain sum of the journal, and the turnover.

#include "ledger/account_sheet.h"
#include "ledger/tests/journal_fixture.h"

#include <cmath>

using namespace ledger;
using namespace ledger::test;

namespace {

class AccountSheetDb : public JournalFixture {
protected:
    struct Fisa {
        QStringList randuri;   // DATA NRDOC VALD VALC DENCONT DENUMIRE
        std::optional<double> debit;
        double credit = 0;
    };

    Fisa fisa(const QString& sufix, int idCont, int idPart = 0)
    {
        shell::ReadScope scope(*rTrans);
        Fisa f;
        CitesteFisa(*rTrans, sufix, idCont, idPart, [&](const RandFisa& r) {
            f.randuri << QStringLiteral("%1 %2 %3 %4 %5 %6")
                             .arg(r.nrDoc, QString::number(r.vald), QString::number(r.valc), r.denCont.trimmed(), r.denumire)
                             .arg(r.nrNota);
            f.debit = f.debit.value_or(0) + r.vald;
            f.credit += r.valc;
        });
        return f;
    }

    void salveazaNota(const QString& nrDoc, const QDate& data, QVector<LinieNota> linii)
    {
        NotaContabila n = nota(std::move(linii), data);
        n.nrDoc = nrDoc;
        ASSERT_EQ(salveaza(n), RezultatSalvare::Salvata) << mesaje.lastText().toStdString();
    }

    static LinieNota cuParteneri(LinieNota l, int debit, int credit)
    {
        l.idpartd = debit;
        l.idpartc = credit;
        return l;
    }
};

TEST_F(AccountSheetDb, LinesSeenFromTheAccountWithTheirCorrespondentsAndNothingWritten)
{
    salveazaNota("F1", QDate(2024, 11, 5), {cuParteneri(linie(20, "4111", 40, "628", 119, "Refacturare"), 1, 0)});
    salveazaNota("I1", QDate(2024, 11, 6), {cuParteneri(linie(30, "5311", 20, "4111", 70, "Incasare"), 0, 2)});
    salveazaNota("C1", QDate(2024, 11, 7), {cuParteneri(linie(20, "4111", 20, "4111", 5, "Compensare"), 2, 1)});
    salveazaNota("X1", QDate(2024, 11, 8), {linie(40, "628", 30, "5311", 9)});   // another account's line
    const Fisa f = fisa("112024", 20);
    // a line on both sides: both amounts, the account and its debit partner as correspondents
    EXPECT_EQ(f.randuri.join(" | "), "F1 119 0 628 - 9 | I1 0 70 5311 - 9 | C1 5 5 4111 Beta SA 9");
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where VALD <> 0 or VALC <> 0 or IDCONT <> 0 or IDPART <> 0"), 0);

    // narrowed to a partner: the lines naming it on the account's own side, amounts as for the account
    EXPECT_EQ(fisa("112024", 20, 2).randuri.join(" | "), "I1 0 70 5311 - 9 | C1 5 5 4111 Beta SA 9");
    EXPECT_EQ(fisa("112024", 20, 1).randuri.join(" | "), "F1 119 0 628 - 9 | C1 5 5 4111 Beta SA 9");

    // the turnover by correspondent, and by correspondent and partner
    shell::ReadScope scope(*rTrans);
    QStringList rulaj;
    for (const RandRulaj& r : CitesteRulajul(*rTrans, "112024", 20, 0, true))
        rulaj << QStringLiteral("%1:%2:%3:%4").arg(r.denCont.trimmed(), r.denumire, QString::number(r.debit),
                                                  QString::number(r.credit));
    EXPECT_EQ(CitesteRulajul(*rTrans, "112024", 20, 2, false).size(), 2);   // the partner on either side
    EXPECT_EQ(rulaj.join(" | "), "4111:Beta SA:5:5 | 5311:-:0:70 | 628:-:119:0");
}

// Over two months, the sheet's closing balance is the opening balance plus
// every line debiting minus every line crediting the account, as a plain sum.
TEST_F(AccountSheetDb, ClosingBalanceOverTwoMonthsEqualsAPlainSumOfTheJournal)
{
    salveazaNota("N1", QDate(2024, 11, 4), {cuParteneri(linie(20, "4111", 40, "628", 1000.10, "Factura"), 1, 0),
                                            cuParteneri(linie(30, "5311", 20, "4111", 400.05, "Incasare"), 0, 1)});
    salveazaNota("N2", QDate(2024, 11, 20), {cuParteneri(linie(20, "4111", 20, "4111", 33, "Compensare"), 1, 2)});

    // December opens with November's turnover as the previous months' turnover
    createFirstMonth("12", "2024");
    pregatesteLuna("122024");
    t->exec("update NCONT122024 set SOLDID = 300, SOLDIC = 0, "
            "RULAJPD = (select coalesce(sum(VALOARE), 0) from JURNCONT112024 where IDCONTD = 20), "
            "RULAJPC = (select coalesce(sum(VALOARE), 0) from JURNCONT112024 where IDCONTC = 20) where IDCONT = 20");
    ctx.LunaCurenta = "12";
    salveazaNota("D1", QDate(2024, 12, 2), {cuParteneri(linie(30, "5311", 20, "4111", 250.5, "Incasare"), 0, 2)});
    salveazaNota("D2", QDate(2024, 12, 9), {cuParteneri(linie(20, "4111", 40, "628", 75.25, "Factura"), 2, 0)});

    const double sumaSimpla =
        scalar("select 300 + (select coalesce(sum(VALOARE), 0) from JURNCONT112024 where IDCONTD = 20) "
               "- (select coalesce(sum(VALOARE), 0) from JURNCONT112024 where IDCONTC = 20) "
               "+ (select coalesce(sum(VALOARE), 0) from JURNCONT122024 where IDCONTD = 20) "
               "- (select coalesce(sum(VALOARE), 0) from JURNCONT122024 where IDCONTC = 20) from RDB$DATABASE")
            .toDouble();

    std::optional<ContFisa> cont;
    {
        shell::ReadScope scope(*rTrans);
        cont = ContulDupaSimbol(*rTrans, "122024", " 4111 ");
    }
    ASSERT_TRUE(cont);
    EXPECT_EQ(cont->tip, "Activ");
    const Sold initial = SoldInitial(cont->tip, cont->solduri);
    EXPECT_NEAR(initial.valoare, 300 + 1033.10 - 433.05, 1e-9);
    const Fisa f = fisa("122024", 20);
    const SoldFinalCont final = SoldFinal(cont->tip, initial, f.debit, f.credit);
    EXPECT_NEAR(final.valoare, sumaSimpla, 1e-9);
    EXPECT_NEAR(final.valoare, 724.80, 1e-9);

    // an account without lines closes on its opening balance
    EXPECT_DOUBLE_EQ(SoldFinal("Activ", {12, {}}, std::nullopt, 0).valoare, 12);
}

TEST_F(AccountSheetDb, BalancesByAccountTypeAndPartner)
{
    const SolduriCont s{100, 40, 30, 10};   // D = 130, C = 50
    EXPECT_DOUBLE_EQ(SoldInitial("Activ", s).valoare, 80);
    EXPECT_DOUBLE_EQ(SoldInitial("Pasiv", s).valoare, -80);
    const Sold bif = SoldInitial("Bifunctional", s);
    EXPECT_DOUBLE_EQ(bif.valoare, 80);
    EXPECT_EQ(bif.tipSold, "A");
    const Sold bifCredit = SoldInitial("Bifunctional", {0, 90, 0, 10});
    EXPECT_DOUBLE_EQ(bifCredit.valoare, 100);
    EXPECT_EQ(bifCredit.tipSold, "P");
    EXPECT_DOUBLE_EQ(SoldInitial("Altceva", s).valoare, 0);

    EXPECT_DOUBLE_EQ(SoldFinal("Pasiv", {50, {}}, 20, 5).valoare, 35);
    // a bifunctional account ends as a magnitude, on the side it lands
    const SoldFinalCont inDebit = SoldFinal("Bifunctional", bifCredit, 150, 0);
    EXPECT_DOUBLE_EQ(inDebit.valoare, 50);
    EXPECT_TRUE(inDebit.debitor);
    const SoldFinalCont inCredit = SoldFinal("Bifunctional", bif, 0, 100);
    EXPECT_DOUBLE_EQ(inCredit.valoare, 20);
    EXPECT_FALSE(inCredit.debitor);
    EXPECT_DOUBLE_EQ(SoldFinal("Bifunctional", bifCredit, std::nullopt, 0).valoare, 100);

    // the partner's balances come from SP; none gives 0
    t->exec("insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDID, SOLDIC, RULAJPD, RULAJPC) values (20, 1, 1, 10, 2, 3, 4)");
    shell::ReadScope scope(*rTrans);
    const SolduriCont p = SolduriPartener(*rTrans, "112024", 20, 1);
    EXPECT_DOUBLE_EQ(SoldInitial("Activ", p).valoare, 7);
    EXPECT_DOUBLE_EQ(SoldInitial("Activ", SolduriPartener(*rTrans, "112024", 20, 2)).valoare, 0);
}

} // namespace
