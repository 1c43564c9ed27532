// The state-debt register rebuilt from a journal entry.

#include "ledger/tests/journal_lines.h"
#include "ledger/state_debts.h"

using namespace admin::test;

namespace {

// Rebuilds the DATORIISTAT rows of a journal entry from its lines and compares them as one text.
// SetUp defines two state debts and, for each, the account that carries it, what its debit and
// credit sides mean and whether amounts change sign. The tests add lines to November 2024, run the
// update and read the rows back.
class StateDebtsDb : public MonthFixture {
protected:
    void SetUp() override
    {
        MonthFixture::SetUp();
        runAll(t->db, {
            contMaster(4423, "Pasiv"), contMaster(444, "Pasiv"), contMaster(5121, "Activ"),
            contLuna("112024", 4423, "Pasiv"), contLuna("112024", 444, "Pasiv"), contLuna("112024", 5121, "Activ"),
            "insert into CREANTESTAT (ID, DENUMIRE) values (1, 'TVA de plata')",
            "insert into CREANTESTAT (ID, DENUMIRE) values (2, 'Impozit pe salarii')",
            // VAT: credit creates the debt, debit records its payment; both enter negated
            "insert into CREANTESTATP (IDCREANTA, IDCONT, DEBIT, CREDIT, NEGATIV) values (1, 4423, 'Plata', 'Creanta', 1)",
            "insert into CREANTESTATP (IDCREANTA, IDCONT, DEBIT, CREDIT, NEGATIV) values (2, 444, 'Plata', 'Creanta', 0)",
        });
    }
    // The commit comes whatever the result, so rows missing after a failure were already undone by
    // the update itself.
    bool actualizeaza(int entry = 700)
    {
        platform::db::Transaction r(t->db), w(t->db);
        const bool ok = ledger::ActualizeazaDatoriiStat(entry, "Nota contabila", "11", "2024", t->db, r, w, "Ion Pop", mesaje);
        w.commit();
        return ok;
    }
    // Nulls show as - and the rows are sorted, which gives one fixed text to compare.
    QString randuri()
    {
        return scalar("select list(IDCREANTA||':'||IDCONT||':'||coalesce(DEPLATA,'-')||':'||coalesce(ACHITAT,'-'), ' ') "
                      "from (select * from DATORIISTAT where IDJURNCONT=700 order by IDCREANTA, IDCONT, DEPLATA, ACHITAT)");
    }
};

// The credit of 190 on 4423 is a debt, entered as -190. The debits of 100 and 30 are payments,
// entered as -100 and -30. The line between 4423 and 444 gives two rows, and its 444 side stays
// positive at 30 because NEGATIV is 0 there.
TEST_F(StateDebtsDb, DebtsAndPaymentsOfAnEntry)
{
    adaugaLinie(t->db, {700, 0, "N1", QDate(2024, 11, 25), 20, 4423, 190, 0, 1, 1, "TVA noiembrie"});
    adaugaLinie(t->db, {700, 0, "N1", QDate(2024, 11, 26), 4423, 5121, 100});
    adaugaLinie(t->db, {700, 0, "N1", QDate(2024, 11, 26), 20, 10, 55});            // no state account
    adaugaLinie(t->db, {700, 0, "N1", QDate(2024, 11, 27), 4423, 444, 30});         // both sides
    adaugaLinie(t->db, {701, 0, "N2", QDate(2024, 11, 27), 20, 4423, 1});           // another entry
    ASSERT_TRUE(actualizeaza());
    EXPECT_TRUE(mesaje.empty());
    EXPECT_EQ(randuri(), "1:4423:-:-100.00 1:4423:-:-30.00 1:4423:-190.00:- 2:444:30.00:-");
    EXPECT_EQ(scalar("select NRDOC||'|'||DATA||'|'||TIPCREANTA||'|'||LUNA||'|'||ANUL||'|'||EXPLICATII||'|'||OPERATOR||'|'||ISSOLDINI "
                     "from DATORIISTAT where IDJURNCONT=700 and DEPLATA=-190"),
              "N1|2024-11-25|Nota contabila|11|2024|TVA noiembrie|Ion Pop|0");

    // saving the entry again gives the same rows
    ASSERT_TRUE(actualizeaza());
    EXPECT_EQ(randuri(), "1:4423:-:-100.00 1:4423:-:-30.00 1:4423:-190.00:- 2:444:30.00:-");
    // The rows are replaced, not added: a second run that only inserted would leave eight.
    EXPECT_EQ(count("select count(*) from DATORIISTAT"), 4);
}

TEST_F(StateDebtsDb, EntryWithoutStateLinesLosesItsRows)
{
    // A row left from an earlier save; it must go even though the entry now has nothing to put in
    // its place.
    t->exec("insert into DATORIISTAT (IDJURNCONT, IDCREANTA, DEPLATA) values (700, 1, 5)");
    adaugaLinie(t->db, {700, 0, "N1", QDate(2024, 11, 26), 20, 10, 55});
    ASSERT_TRUE(actualizeaza());
    EXPECT_EQ(count("select count(*) from DATORIISTAT"), 0);
}

TEST_F(StateDebtsDb, FailedPassesRollBackTogether)
{
    adaugaLinie(t->db, {700, 0, "N1", QDate(2024, 11, 25), 20, 4423, 190});
    adaugaLinie(t->db, {700, 0, "N1", QDate(2024, 11, 26), 4423, 5121, 100});
    t->exec("create exception E_TEST 'refuzat'");
    // Refuses payment rows alone. The debt of 190 could be stored, yet it must not stay without
    // the payment of 100 that belongs to the same entry.
    t->exec("create trigger T_TEST for DATORIISTAT before insert as begin if (new.ACHITAT is not null) then exception E_TEST; end");
    EXPECT_FALSE(actualizeaza());
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.log[0].titlu, "");
    EXPECT_EQ(count("select count(*) from DATORIISTAT"), 0);
}

} // namespace
