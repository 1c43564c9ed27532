// Journal-note templates and the notes made from them: the template's save
// and renumbering, the lines the register lists, the values the formulas
// take from one amount, and the checks and writing of the note.

#include "ledger/note_template_note.h"
#include "ledger/note_template_store.h"
#include "ledger/tests/month_end_fixture.h"

using namespace ledger;
using namespace ledger::test;

namespace {

// Saves, modifies and deletes note templates, and writes a journal note from template lines,
// against the fixture's database, then reads the tables back with plain SQL. Template saves and
// deletes and the note save get wTrans, while the list and the account lookups get rTrans. The
// mesaje object plays the user: a reply is queued before a call that asks for confirmation, and
// the text shown is read afterwards. The one test without the fixture checks the amount arithmetic
// purely in memory.
class NoteTemplateDb : public MonthEndFixture {
protected:
    static LinieSablonNota linie(int d, int c, const QString& formula, const QString& obs = {})
    {
        LinieSablonNota l;
        l.idContD = d;
        l.idContC = c;
        l.formula = formula;
        l.observatii = obs;
        return l;
    }

    // The blanks around the name and the first remark are deliberate, so that trimming on save
    // shows up in the stored values. Line order matters too, because the tests pick lines by
    // index.
    SablonNota factura()
    {
        SablonNota s;
        s.denumire = QStringLiteral("  Factura servicii ");
        s.idNota = 9;
        s.linii = {linie(40, 10, QStringLiteral("Valoare fara TVA"), QStringLiteral(" transport ")),
                   linie(50, 10, QStringLiteral("Valoare TVA")), linie(999, 10, QStringLiteral("-")),
                   linie(10, 30, QStringLiteral("Valoare cu TVA"))};
        return s;
    }
};

TEST_F(NoteTemplateDb, SablonulSeSalveazaRenumerotatSiLinieFaraContLipsesteDinLista)
{
    SablonNota s = factura();
    mesaje.answer(true);
    ASSERT_TRUE(SalveazaSablonNota(s, ModSablonNota::Nou, *wTrans, mesaje));
    // The save puts the new key into s itself; the queries, the modification and the delete below
    // all depend on it.
    ASSERT_GT(s.idSabNote, 0);
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from SABLONNOTE where IDSABNOTE=%1").arg(s.idSabNote)),
              QStringLiteral("Factura servicii"));
    // a line whose debit account is not in the chart is stored, yet not listed
    EXPECT_EQ(count(QStringLiteral("select count(*) from PSABLONNOTE where IDSABNOTE=%1").arg(s.idSabNote)), 4);
    const QVector<LinieSablonNota> liniile = LiniileSablonuluiNota(*rTrans, s.idSabNote);
    ASSERT_EQ(liniile.size(), 3);
    EXPECT_EQ(liniile[0].contD, QStringLiteral("628"));
    EXPECT_EQ(liniile[0].observatii, QStringLiteral("transport"));
    EXPECT_EQ(liniile[0].jurnal, QStringLiteral("-"));
    rTrans->commit();

    // a modification replaces the lines, numbered 1..n in the order given
    s.linii = {s.linii[3], s.linii[0]};
    mesaje.answer(true);
    ASSERT_TRUE(SalveazaSablonNota(s, ModSablonNota::Modificare, *wTrans, mesaje));
    // The inner select sorts before list() joins the rows. A leftover old line would appear as an
    // extra pair in the text.
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA||':'||IDCONTD, ' ') from (select * from PSABLONNOTE where "
                                    "IDSABNOTE=%1 order by POZITIA)").arg(s.idSabNote)),
              QStringLiteral("1:10 2:40"));
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Sigur modific sablonul din baza de date "));

    ASSERT_TRUE(StergeSablonNota(s.idSabNote, *wTrans, mesaje));
    // Counting without a key also catches lines left behind without their template.
    EXPECT_EQ(count("select count(*) from PSABLONNOTE"), 0);
    EXPECT_EQ(count("select count(*) from SABLONNOTE"), 0);
}

TEST_F(NoteTemplateDb, SalvareaRefuzataNuScrieNimic)
{
    SablonNota fara = factura();
    fara.denumire = QStringLiteral("  ");
    EXPECT_FALSE(SalveazaSablonNota(fara, ModSablonNota::Nou, *wTrans, mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Introduceti denumirea sablonului "));
    // Starting again from a full template restores the name, so the missing lines are the only
    // reason left to refuse.
    fara = factura();
    fara.linii.clear();
    EXPECT_FALSE(SalveazaSablonNota(fara, ModSablonNota::Nou, *wTrans, mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Introduceti linii de contari in sablon"));
    EXPECT_EQ(count("select count(*) from SABLONNOTE"), 0);
}

TEST_F(NoteTemplateDb, TipulDeNotaSiContulTastate)
{
    EXPECT_EQ(CautaTipNotaDupaNumar(*rTrans, QStringLiteral(" 9 "), mesaje), std::optional<int>(9));
    EXPECT_FALSE(CautaTipNotaDupaNumar(*rTrans, QStringLiteral("nota"), mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Nu gasesc nota introdusa"));
    // An account that exists but has analytic accounts under it gets a different state from one
    // that is not in the chart.
    EXPECT_EQ(ValideazaContSablonNota(*rTrans, QStringLiteral("371"), mesaje).stare, ContTastat::AreAnalitice);
    EXPECT_EQ(ValideazaContSablonNota(*rTrans, QStringLiteral("999"), mesaje).stare, ContTastat::NuExista);
    const ContValidat bun = ValideazaContSablonNota(*rTrans, QStringLiteral("5311"), mesaje);
    EXPECT_EQ(bun.stare, ContTastat::Bun);
    EXPECT_EQ(bun.idCont, 30);
    const RezultatTestCont partener = TestCont(*rTrans, QStringLiteral("112024"), QStringLiteral("401"));
    EXPECT_EQ(partener.rezultat, 2);
    EXPECT_EQ(partener.contCuPartener, 1);
    EXPECT_EQ(TestCont(*rTrans, QStringLiteral("112024"), QStringLiteral("371")).rezultat, 1);
}

TEST(NoteTemplate, ValorileDinSumaAntetului)
{
    QVector<LinieNotaSablon> l(4);
    l[0].formula = QStringLiteral("Valoare fara TVA");
    l[1].formula = QStringLiteral("Valoare TVA");
    l[2].formula = QStringLiteral("Valoare cu TVA");
    l[3].formula = QStringLiteral("-");
    l[3].valoare = 7;
    // With true the amount already includes VAT: 119 / 1.19 = 100 net, leaving 19 as VAT. The line
    // with formula "-" keeps the value it had, 7.
    CompleteazaValorile(l, 119, true, 0.19);
    EXPECT_DOUBLE_EQ(l[0].valoare, 100);
    EXPECT_DOUBLE_EQ(l[1].valoare, 19);
    EXPECT_DOUBLE_EQ(l[2].valoare, 119);
    EXPECT_DOUBLE_EQ(l[3].valoare, 7);
    // With false the amount is net: 100 * 0.19 = 19 VAT, and 119 in total.
    CompleteazaValorile(l, 100, false, 0.19);
    EXPECT_DOUBLE_EQ(l[1].valoare, 19);
    EXPECT_DOUBLE_EQ(l[2].valoare, 119);
    // a rate of 0 leaves the VAT line at 0: the save then finds it incomplete
    CompleteazaValorile(l, 100, false, 0);
    EXPECT_EQ(l[1].valoare, 0);
}

TEST_F(NoteTemplateDb, NotaDinSablonVerificaSiScrieLiniileLunii)
{
    NotaDinSablon n;
    n.nrDoc = QStringLiteral(" F-12 ");
    n.data = QDate(2024, 11, 20);
    n.idNota = 9;
    LinieNotaSablon cheltuiala;
    cheltuiala.idContD = 40;
    cheltuiala.idContC = 10;
    // The credit side requires a partner and none is set yet, so the note is refused even before a
    // case spoils it.
    cheltuiala.isPartC = 1;
    cheltuiala.valoare = 100;
    cheltuiala.observatii = QStringLiteral(" servicii ");
    n.linii = {cheltuiala};

    struct Caz {
        std::function<void(NotaDinSablon&)> strica;
        const char* mesaj;
    };
    // Each spoiled note also lacks the credit partner, yet reports its own defect, so these checks
    // must come before the partner check. The last case changes nothing and reaches it. Row
    // numbers in messages start at 1, so linii[0] is row 1.
    const Caz cazuri[] = {
        {[](NotaDinSablon& x) { x.nrDoc = QStringLiteral(" "); }, "Introduceti nr. documentului"},
        {[](NotaDinSablon& x) { x.data = QDate(); }, "Introduceti data documentului"},
        {[](NotaDinSablon& x) { x.data = QDate(2024, 12, 1); }, "Trebuie introdus luna si anul curent"},
        {[](NotaDinSablon& x) { x.linii.clear(); }, "Nota contabila nu contine nici o contare"},
        {[](NotaDinSablon& x) { x.idNota = 0; }, "Introduceti nr. notei contabile"},
        {[](NotaDinSablon& x) { x.linii[0].valoare = 0; }, "Rindul 1 este incomplet .Nu pot continua salvarile "},
        {[](NotaDinSablon&) {}, "Introduceti partenerul pe credit la rindul 1"},
    };
    for (const Caz& c : cazuri) {
        // A fresh copy per case keeps one defect from hiding the next.
        NotaDinSablon x = n;
        c.strica(x);
        EXPECT_EQ(SalveazaNotaDinSablon(x, t->db, *wTrans, ctx, mesaje), RezultatNotaSablon::Refuzata) << c.mesaj;
        EXPECT_EQ(mesaje.lastText(), QLatin1String(c.mesaj));
        EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Nota contabila pe baza de sablon"));
    }

    n.linii[0].idPartC = 3;
    mesaje.answer(true);
    ASSERT_EQ(SalveazaNotaDinSablon(n, t->db, *wTrans, ctx, mesaje), RezultatNotaSablon::Salvata);
    // The journal table carries month and year in its name, so a note of 20 November 2024 lands in
    // JURNCONT112024. The number and the remark are matched without their blanks, and the currency
    // is RON although the note sets none.
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='NCD' and ISDELL='T' and NRDOC='F-12' and IDNOTA=9 "
                    "and IDPARTC=3 and OBSERVATII='servicii' and TIPDOCSIR='Nota contabila' and VALINVALUTA=100 "
                    "and SIMBOLMONEDA='RON' and DATA='2024-11-20'"), 1);
}

} // namespace
