// The VAT-journal rows of an entry rebuilt from its journal lines.

#include "ledger/tests/journal_lines.h"
#include "ledger/vat_journal.h"

using namespace admin::test;

namespace {

// Rebuilds the JURNALTVA rows of entry 500 from its journal lines and checks the grouping, the
// reversals and what is left alone. SetUp fills the arguments that describe the document, linie
// adds a journal line and rebuild runs the function and commits. A test may change the arguments
// or the tables between these steps.
class VatJournalDb : public MonthFixture {
protected:
    void SetUp() override
    {
        MonthFixture::SetUp();
        a.TipJurnal = QStringLiteral("Cumparari");
        a.Luna = QStringLiteral("11");
        a.An = QStringLiteral("2024");
        // One day later than the lines' own date, so the test can tell DATADOC, taken from here,
        // from DATAINREG, taken from the line.
        a.DataDoc = QDate(2024, 11, 5);
        a.IdJurnCont = 500;
        a.IdDoc = 77;
        a.IdDocFact = 78;
        a.IdPartener = 2;
        a.TvaLaIncasare = 1;
        a.Decl394 = 1;
        a.Cota = 19;
        a.TipAchizitie = 3;
        a.TipDecl394 = QStringLiteral("A");
        a.CodTipDoc = 1;
        a.TipDoc = QStringLiteral("Factura");
    }
    // Commits even when the rebuild reported a problem, so the tests see what it really left in
    // the table.
    void rebuild()
    {
        platform::db::Transaction r(t->db), w(t->db);
        ledger::ReconstruiesteJurnalTVA(a, t->db, r, w, QStringLiteral("Ion Pop"), mesaje);
        w.commit();
    }
    // The accounts are the same in each line; the tests vary the journal, number, value and rate.
    void linie(int idJurnal, const QString& nr, double valoare, double cota, int entry = 500)
    {
        adaugaLinie(t->db, {entry, idJurnal, nr, QDate(2024, 11, 4), 10, 20, valoare, cota});
    }
    ledger::ArgumenteJurnalTVA a;
};

// Six lines of entry 500 become four rows: journal 4 with 100 + 50.5 = 150.50, journal 12 with 9,
// journal 6 with -38 and journal 15 with 11. The line with journal 0 gives none.
TEST_F(VatJournalDb, GroupsLinesReplacesRowsAndKeepsCustomsRows)
{
    // an old row of the entry, one of a customs declaration and one of another entry
    t->exec("insert into JURNALTVA (IDJURNCONT, IDJURNAL, VALOARE, DVI) values (500, 4, 1, 0)");
    t->exec("insert into JURNALTVA (IDJURNCONT, IDJURNAL, VALOARE, DVI) values (500, 4, 2, 1)");
    t->exec("insert into JURNALTVA (IDJURNCONT, IDJURNAL, VALOARE, DVI) values (501, 4, 3, 0)");
    linie(4, "F1", 100, 19);
    linie(4, "F1", 50.5, 19);     // same journal, number, date and rate: summed
    linie(12, "F1", 9, 9);        // own group, COTA fixed by the journal
    linie(0, "F1", 1000, 19);     // not a VAT line
    linie(15, "F2", 38, 19);      // reversal moved to journal 6, negated
    linie(15, "F3", 11, 11);      // reversal at another rate stays as it is
    linie(4, "X", 5, 19, 501);    // another entry
    rebuild();

    EXPECT_TRUE(mesaje.empty());
    EXPECT_EQ(count("select count(*) from JURNALTVA where IDJURNCONT=500 and DVI=1"), 1);
    EXPECT_EQ(count("select count(*) from JURNALTVA where IDJURNCONT=501"), 1);
    EXPECT_EQ(count("select count(*) from JURNALTVA where IDJURNCONT=500 and DVI=0"), 4);
    // DVI=0 is needed here, because the customs row kept for this entry is in journal 4 too.
    EXPECT_EQ(scalar("select VALOARE||'/'||COTA from JURNALTVA where IDJURNCONT=500 and DVI=0 and IDJURNAL=4"), "150.50/19.00");
    EXPECT_EQ(scalar("select VALOARE||'/'||COTA from JURNALTVA where IDJURNCONT=500 and IDJURNAL=12"), "9.00/9.00");
    EXPECT_EQ(scalar("select VALOARE||'/'||NRDOC from JURNALTVA where IDJURNCONT=500 and IDJURNAL=6"), "-38.00/F2");
    EXPECT_EQ(scalar("select VALOARE||'/'||NRDOC from JURNALTVA where IDJURNCONT=500 and IDJURNAL=15"), "11.00/F3");
    // Reads the remaining columns as one text, to show that each argument reached its own column.
    EXPECT_EQ(scalar("select NRDOC||'|'||DATAINREG||'|'||DATADOC||'|'||TIPJURNAL||'|'||LUNA||'|'||ANUL||'|'||TVALAINCASARE||'|'||"
                     "IDDOCDINDOCUMENTE||'|'||IDDOCFACT||'|'||IDPARTENER||'|'||OPERATOR||'|'||DECLARATIA394||'|'||REGULARIZARE||'|'||"
                     "TIPACHIZITIE||'|'||TIPDECLARATIE394||'|'||TIPDOCUMENT||'|'||CODTIPDOCUMENT||'|'||DVI "
                     "from JURNALTVA where IDJURNCONT=500 and DVI=0 and IDJURNAL=4"),
              "F1|2024-11-04|2024-11-05|Cumparari|11|2024|1|77|78|2|Ion Pop|1|0|3|A|Factura|1|0");

    // saving the document again gives the same rows
    rebuild();
    EXPECT_EQ(count("select count(*) from JURNALTVA where IDJURNCONT=500 and DVI=0"), 4);
}

// With no VAT line to write, the old row still has to go, and this is not reported as an error.
TEST_F(VatJournalDb, EntryWithoutVatLinesLosesItsRows)
{
    t->exec("insert into JURNALTVA (IDJURNCONT, IDJURNAL, VALOARE) values (500, 4, 1)");
    linie(0, "F1", 100, 19);
    rebuild();
    EXPECT_EQ(count("select count(*) from JURNALTVA where IDJURNCONT=500"), 0);
    EXPECT_TRUE(mesaje.empty());
}

TEST_F(VatJournalDb, MissingMonthIsReportedNotThrown)
{
    t->exec("insert into JURNALTVA (IDJURNCONT, IDJURNAL, VALOARE) values (500, 4, 1)");
    // The fixture has no journal for December, so reading the lines fails. The failure becomes a
    // message, and the old row is gone all the same.
    a.Luna = QStringLiteral("12");
    rebuild();
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.log[0].titlu, "Jurnal de TVA");
    EXPECT_EQ(count("select count(*) from JURNALTVA where IDJURNCONT=500"), 0);
}

TEST_F(VatJournalDb, FailingRowIsShownAndTheOthersStay)
{
    // a row the database refuses fails alone
    linie(4, "F1", 10, 19);
    linie(6, "F1", 20, 19);
    t->exec("create exception E_TEST 'refuzat'");
    // Refuses the row of journal 4 and lets the one of journal 6 through. Unlike the state debts,
    // rows here succeed or fail one by one.
    t->exec("create trigger T_TEST for JURNALTVA before insert as begin if (new.IDJURNAL = 4) then exception E_TEST; end");
    rebuild();
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.log[0].titlu, "Jurnal de TVA");
    EXPECT_EQ(count("select count(*) from JURNALTVA where IDJURNCONT=500"), 1);
    // count returns the first value of the query as a number, so the 6 is the journal of the row
    // that stayed and not a number of rows.
    EXPECT_EQ(count("select IDJURNAL from JURNALTVA where IDJURNCONT=500"), 6);
}

TEST_F(VatJournalDb, TemplateCacheRow)
{
    platform::db::Transaction w(t->db);
    EXPECT_TRUE(ledger::SalveazaCacheSablon("tmp-1", "401", "4426", "40*", "44*", "S1", 9, 1, t->db, w));
    w.commit();
    // The columns are joined without separators: tmp-1, 401, 4426, 40*, 44*, then template 9, VAT
    // on collection 1 and code S1. The call takes the code before the id, so a swap of the two
    // would show here.
    EXPECT_EQ(scalar("select IDDOC||SURSA||DEST||VSURSA||VDEST||IDSABLON||TVALAINCASARE||CODSABLON from CACHESABLOANE"),
              "tmp-1401442640*44*91S1");
}

} // namespace
