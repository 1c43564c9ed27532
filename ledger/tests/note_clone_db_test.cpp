// A note cloned or reversed from the account sheet: loaded as a new note and
// saved under new ids, in the working month or in another one.

#include "ledger/tests/journal_fixture.h"

using namespace ledger;
using namespace ledger::test;

namespace {

// Loads a saved note through incarca in its reversing and cloning forms and checks what the copy
// carries over, then saves the reversals and reads the journal back. SetUp writes the source note
// anew for each test: its first line has currency, tax, reference and an instrument, the second
// has cost details and no VAT journal. The second value of the load options tells whether the
// reversal goes to another month, which decides if reference and tax are kept.
class NoteCloneDb : public JournalFixture {
protected:
    void SetUp() override
    {
        JournalFixture::SetUp();
        LinieNota a = linie(10, "401", 60, "5113", 100, "Plata");
        a.idpartd = 1;
        a.idefect = 70;
        a.referinta = "R1";
        a.taxtype = "300";
        a.taxcode = "301";
        a.taxamount = 19;
        a.cotataxa = 19;
        a.debitcredit = "Credit";
        a.idjurnal = 4;
        a.moneda = "EUR";
        a.mon = "Euro";
        a.valinvaluta = 20;
        a.cursval = 5;
        LinieNota b = linie(60, "5113", 40, "628", 50, "Retur");
        b.idcont = 7;
        b.idcomanda = 9;
        b.codbare = "cmd-100";
        b.idprod = "MASA";
        sursa = nota({a, b});
        ASSERT_EQ(salveaza(sursa), RezultatSalvare::Salvata) << mesaje.lastText().toStdString();
        // Drops the messages of this save, so a test sees only its own.
        mesaje.log.clear();
    }

    NotaContabila sursa;
};

TEST_F(NoteCloneDb, ReversingInTheWorkingMonthNegatesAmountsAndLeavesReferenceTaxAndInstrumentOut)
{
    const NotaContabila s = incarca(sursa.idJurnCont, {FelIncarcare::Stornare, false});
    // Mode 1 with id 0 makes it a new note, so saving it inserts rows instead of rewriting the
    // source.
    EXPECT_EQ(s.mod, 1);
    EXPECT_EQ(s.idJurnCont, 0);
    EXPECT_EQ(s.nrDoc, "NC-7");
    EXPECT_EQ(s.idNota, 9);
    ASSERT_EQ(s.linii.size(), 2);
    const LinieNota& a = s.linii[0];
    EXPECT_DOUBLE_EQ(a.valoare, -100);
    EXPECT_DOUBLE_EQ(a.valinvaluta, -20);
    // Only the amounts change sign; the rate stays positive, so that -20 at 5 still gives -100.
    EXPECT_DOUBLE_EQ(*a.cursval, 5);
    EXPECT_EQ(a.moneda, "EUR");
    EXPECT_EQ(a.referinta, "");
    EXPECT_EQ(a.taxtype, "");
    EXPECT_EQ(a.taxcode, "");
    EXPECT_EQ(a.debitcredit, "");
    EXPECT_DOUBLE_EQ(a.taxamount, 0);
    EXPECT_DOUBLE_EQ(a.cotataxa, 0);
    EXPECT_EQ(a.idefect, 0);
    EXPECT_EQ(a.nrefect, "");
    EXPECT_EQ(a.idjurnal, 4);
    EXPECT_EQ(a.iscontPartd, 1);
    EXPECT_EQ(a.iscontefectc, 1);   // "127": partner and instrument account
    EXPECT_EQ(a.iscontpartc, 1);
    EXPECT_NE(a.idjurn, 0);         // the source line, ignored by a new note's save
    const LinieNota& b = s.linii[1];
    EXPECT_DOUBLE_EQ(b.valoare, -50);
    EXPECT_EQ(b.idjurnal, 0);
    EXPECT_EQ(b.nrjurnal, 0);
    EXPECT_EQ(b.denjurnal, " ");
    EXPECT_EQ(b.simbolcont, "CG7");
    EXPECT_EQ(b.codbare, "cmd-100");
    EXPECT_EQ(b.denprod, "Masa stejar");

    // The save writes the new id into its argument, so it works on a copy and s stays as loaded.
    NotaContabila storno = s;
    ASSERT_EQ(salveaza(storno), RezultatSalvare::Salvata) << mesaje.lastText().toStdString();
    EXPECT_NE(storno.idJurnCont, sursa.idJurnCont);
    // A NULL reference would show as "-"; the two colons in a row mean that an empty text was
    // stored.
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA||':'||VALOARE||':'||VALINVALUTA||':'||IDEFECT||':'||TIPDOC||':'||"
                                    "coalesce(REFERINTA,'-')||':'||TAXAMOUNT, ' ') from (select * from JURNCONT112024 "
                                    "where IDJURNCONT=%1 order by POZITIA)").arg(storno.idJurnCont)),
              "1:-100.00:-20.0000:0:NCD::0.00 2:-50.00:0.0000:0:NCD::0.00");
    // new line ids; the source note is untouched
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 a join JURNCONT112024 b on a.ID=b.ID "
                                   "where a.IDJURNCONT=%1 and b.IDJURNCONT=%2").arg(storno.idJurnCont).arg(sursa.idJurnCont)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT=%1").arg(sursa.idJurnCont)), 2);
    // the reversed expense line carries its management row with the sign
    EXPECT_EQ(scalar(QStringLiteral("select VALOARE||':'||IDCONTD||':'||IDCOMANDA from JURNGEST112024 where IDJURNCONT=%1")
                         .arg(storno.idJurnCont)),
              "-50.0000:7:9");
}

TEST_F(NoteCloneDb, CloningCopiesReferenceAndTaxButNeverTheInstrument)
{
    const NotaContabila c = incarca(sursa.idJurnCont, {FelIncarcare::Clonare});
    ASSERT_EQ(c.linii.size(), 2);
    EXPECT_DOUBLE_EQ(c.linii[0].valoare, 100);
    EXPECT_DOUBLE_EQ(c.linii[0].valinvaluta, 20);
    EXPECT_EQ(c.linii[0].referinta, "R1");
    EXPECT_EQ(c.linii[0].taxcode, "301");
    EXPECT_DOUBLE_EQ(c.linii[0].taxamount, 19);
    EXPECT_EQ(c.linii[0].debitcredit, "Credit");
    // The source's 70 is dropped although the other details of the line are kept, so saving the
    // clone does not settle the same instrument a second time.
    EXPECT_EQ(c.linii[0].idefect, 0);
    EXPECT_TRUE(c.datorii.isEmpty());
}

TEST_F(NoteCloneDb, ReversingIntoAnotherMonthKeepsTheTaxAmountAndIsSavedThere)
{
    // December needs its own tables before anything can be saved there; the context still stands
    // on November while the note is loaded.
    createFirstMonth("12", "2024");
    pregatesteLuna("122024");
    const NotaContabila s = incarca(sursa.idJurnCont, {FelIncarcare::Stornare, true});
    ASSERT_EQ(s.linii.size(), 2);
    EXPECT_EQ(s.linii[0].referinta, "R1");
    EXPECT_DOUBLE_EQ(s.linii[0].taxamount, 19);     // unchanged in sign
    EXPECT_DOUBLE_EQ(s.linii[0].cotataxa, 19);
    EXPECT_DOUBLE_EQ(s.linii[0].valoare, -100);

    // the working month becomes December, where the user saves it
    ctx.LunaCurenta = "12";
    NotaContabila storno = s;
    // The date has to move along with the working month, because the checks refuse a note dated
    // outside it.
    storno.data = QDate(2024, 12, 3);
    ASSERT_EQ(salveaza(storno), RezultatSalvare::Salvata) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select list(VALOARE||':'||TAXAMOUNT||':'||REFERINTA, ' ') from JURNCONT122024 "
                                    "where IDJURNCONT=%1").arg(storno.idJurnCont)),
              "-100.00:19.00:R1 -50.00:0.00:");
    // November still holds just the two lines of the source.
    EXPECT_EQ(count("select count(*) from JURNCONT112024"), 2);
}

} // namespace
