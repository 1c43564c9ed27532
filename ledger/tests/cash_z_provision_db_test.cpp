// Z reports and provisions: their amounts and checks, the note each posts in
// the working month, its modification and its deletion.

#include "ledger/cash_z_reports.h"
#include "ledger/provision_store.h"
#include "ledger/tests/month_end_fixture.h"

using namespace ledger;
using namespace ledger::test;

namespace {

// Saves, modifies and deletes cash-register reports and provisions in a November 2024 database,
// then reads the stored rows back with SQL. A save fills the ids of the record it is given (id,
// idJurnCont), and the later modification, query and deletion use them, so the steps inside a test
// depend on their order. Refusals are tried on spoiled copies or incomplete records, and checked
// by the last message. The document helpers return valid records from which each test departs.
class CashZDb : public MonthEndFixture {
protected:
    // The three amounts agree, 100 + 19 = 119, and the number is padded with blanks so that the
    // stored 'Z-15' proves it is trimmed.
    Monetar monetar()
    {
        Monetar m;
        m.nrDoc = QStringLiteral(" Z-15 ");
        m.data = QDate(2024, 11, 15);
        m.nrAmef = QStringLiteral("AMEF1");
        m.nrBonuri = 12;
        m.valCtva = 119;
        m.valFtva = 100;
        m.valTva = 19;
        m.idContCasa = 30;
        m.idContVenit = 40;
        m.idContTva = 60;
        m.idJurnBaza = 0;
        m.idJurnTva = 0;
        m.idNota = 9;
        m.cotaTva = 9.5;
        return m;
    }
};

TEST(CashZ, SumeleDinCasete)
{
    // 119 with VAT at 19% is 119 / 1.19 = 100 without it, which leaves 19 of VAT.
    const SumeMonetar cu = DinValoareCuTva(119, 19);
    EXPECT_DOUBLE_EQ(cu.faraTva, 100);
    EXPECT_DOUBLE_EQ(cu.tva, 19);
    // 9% of 10.01 is 0.9009, rounded to 0.90 before it is added, hence 10.91.
    const SumeMonetar fara = DinValoareFaraTva(10.01, 9);
    EXPECT_DOUBLE_EQ(fara.tva, 0.90);
    EXPECT_DOUBLE_EQ(fara.cuTva, 10.91);
    // Typing the VAT keeps the 10.01 base and replaces the 0.90: 10.01 + 1 = 11.01.
    EXPECT_DOUBLE_EQ(DinTva(fara, 1).cuTva, 11.01);
}

TEST_F(CashZDb, MonetarulPosteazaBazaSiTvaSiSeModificaSubAceeasiNota)
{
    Monetar m = monetar();
    // The spoiling is done on a copy, so m reaches the accepted save untouched.
    Monetar gol = m;
    // The VAT account is missing while valTva is still 19, so the VAT line would have no account
    // to credit.
    gol.idContTva = 0;
    EXPECT_FALSE(SalveazaMonetar(gol, ModMonetar::Nou, t->db, *wTrans, *rTrans, ctx, mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Introduceti cont de tva colectat !!!"));
    gol = m;
    // One day before the working month is enough for a refusal.
    gol.data = QDate(2024, 10, 31);
    EXPECT_FALSE(SalveazaMonetar(gol, ModMonetar::Nou, t->db, *wTrans, *rTrans, ctx, mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Trebuie introdus luna si anul corect"));

    ASSERT_TRUE(SalveazaMonetar(m, ModMonetar::Nou, t->db, *wTrans, *rTrans, ctx, mesaje));
    // 9.5 rounds to 10 in the report (ties to even) while the lines keep 9.5
    EXPECT_EQ(count(QStringLiteral("select count(*) from MONETARE where ID=%1 and COTATVA=10 and NRDOC='Z-15' and LUNA=11")
                        .arg(m.id)), 1);
    // Each entry reads debit/credit:amount; both lines debit the cash account 30, the base
    // crediting 40 and the VAT crediting 60.
    EXPECT_EQ(liniile(QStringLiteral("MON")), QStringLiteral("30/40:100.00 | 30/60:19.00"));
    // Both lines of the note carry POZITIA 1, so a position does not tell them apart; the credited
    // account does.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT=%1 and POZITIA=1 and IDDOC=%2 "
                                   "and COTATVA=9.5 and TIPDOCSIR='Monetar'").arg(m.idJurnCont).arg(m.id)), 2);
    EXPECT_EQ(scalar(QStringLiteral("select OBSERVATII from JURNCONT112024 where IDJURNCONT=%1 and IDCONTC=40").arg(m.idJurnCont)),
              QStringLiteral("Monetar nr.Z-15 /Data 15.11.2024"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT=%1 and IDCONTC=40 and TAXAMOUNT=19 "
                                   "and DEBITCREDITINDICATOR='Credit'").arg(m.idJurnCont)), 1);

    // without VAT now: one line, under the same note
    m.valTva = 0;
    // With no VAT the total must equal the unchanged base, 100 + 0 = 100.
    m.valCtva = 100;
    ASSERT_TRUE(SalveazaMonetar(m, ModMonetar::Modificare, t->db, *wTrans, *rTrans, ctx, mesaje));
    EXPECT_EQ(liniile(QStringLiteral("MON")), QStringLiteral("30/40:100.00"));
    // A count of 1, not 3, shows that the modification replaced the two earlier lines instead of
    // adding to them.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT=%1").arg(m.idJurnCont)), 1);

    EXPECT_FALSE(MonetarInLunaCurenta(QDate(2024, 10, 2), ctx, mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Nu sunteti in luna curenta"));
    // The journal id is passed beside the report's own, and both the report and its lines are gone
    // afterwards.
    ASSERT_TRUE(StergeMonetar(m.id, m.idJurnCont, *wTrans, ctx, mesaje));
    EXPECT_EQ(count("select count(*) from MONETARE"), 0);
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='MON'"), 0);
}

class ProvisionDb : public MonthEndFixture {
protected:
    DocumentProvizion provizion(double suma = 1000)
    {
        DocumentProvizion d;
        d.nrDoc = QStringLiteral(" P-1 ");
        d.data = QDate(2024, 11, 5);
        d.suma = suma;
        d.idNota = 9;
        d.idContDebitor = 40;
        d.idContCreditor = 10;
        d.explicatii = QStringLiteral("Litigiu");
        return d;
    }
    // The answer is prepared before the call because the save asks its question while it runs. The
    // tests of refusals call SalveazaProvizion directly, so they leave no prepared answer behind.
    bool salveaza(DocumentProvizion& d, FelProvizion fel, ModProvizion mod)
    {
        mesaje.answer(true);
        return SalveazaProvizion(d, fel, mod, t->db, *wTrans, *rTrans, ctx, mesaje);
    }
};

TEST_F(ProvisionDb, ConstituireAnulareSiSoldulRamas)
{
    DocumentProvizion p = provizion();
    DocumentProvizion gresit = p;
    // The debit account is already 40, so both sides become the same account.
    gresit.idContCreditor = 40;
    EXPECT_FALSE(SalveazaProvizion(gresit, FelProvizion::Constituire, ModProvizion::Nou, t->db, *wTrans, *rTrans, ctx, mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Conturile sunt identice "));
    ASSERT_TRUE(salveaza(p, FelProvizion::Constituire, ModProvizion::Nou));
    ASSERT_GT(p.idJurnCont, 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT=%1 and TIPDOC='PVZ' and "
                                   "TIPDOCSIR='Constituire provizioane' and VALINVALUTA=0 and VALOARE=1000").arg(p.idJurnCont)), 1);

    DocumentProvizion a = provizion(-300);   // a negative value is accepted
    a.nrDoc = QStringLiteral("A-1");
    a.idContDebitor = 10;
    a.idContCreditor = 40;
    // idProviz is not set yet, and a cancellation must name the provision it closes.
    EXPECT_FALSE(SalveazaProvizion(a, FelProvizion::Anulare, ModProvizion::Nou, t->db, *wTrans, *rTrans, ctx, mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Selectati provizionul de inchis "));
    a.idProviz = p.id;
    ASSERT_TRUE(salveaza(a, FelProvizion::Anulare, ModProvizion::Nou));
    // The remaining balance is 1000 - (-300) = 1300, so a negative cancellation raises it.
    EXPECT_EQ(scalar(QStringLiteral("select VALPROVIZ - VALINCHIS from PROVIZ_REZ1('2024-11-30') where ID=%1").arg(p.id)),
              QStringLiteral("1300.00"));

    // a provision with cancellations cannot be deleted
    EXPECT_FALSE(StergeProvizion(p, FelProvizion::Constituire, *wTrans, *rTrans, ctx, mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Documentul nu poate fi sters !!! Este implicat in alte operatiuni !!!"));

    // unticking the note on a modification removes its line
    a.genereazaNota = false;
    // avusese tells the save that the document had a note until now; together with genereazaNota
    // false it makes the line go.
    a.avusese = true;
    ASSERT_TRUE(salveaza(a, FelProvizion::Anulare, ModProvizion::Modificare));
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOCSIR='Provizioane anulate'"), 0);
    // The cancellation itself survives without its note, with its journal id reset to 0.
    EXPECT_EQ(count(QStringLiteral("select count(*) from PROVIZINCHISE where ID=%1 and ISOPERAT=0 and IDJURNCONT=0").arg(a.id)), 1);

    // The cancellation has to go first, since the provision is refused deletion while one refers
    // to it. Each deletion asks its own question and so needs its own answer.
    mesaje.answer(true);
    ASSERT_TRUE(StergeProvizion(a, FelProvizion::Anulare, *wTrans, *rTrans, ctx, mesaje));
    mesaje.answer(true);
    ASSERT_TRUE(StergeProvizion(p, FelProvizion::Constituire, *wTrans, *rTrans, ctx, mesaje));
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='PVZ'"), 0);
    EXPECT_EQ(count("select count(*) from PROVIZIOANE"), 0);
}

} // namespace
