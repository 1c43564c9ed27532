// Account and partner balances over the company's months and the treasury
// procedures.

#include "ledger/tests/journal_lines.h"
#include "ledger/balances.h"

using namespace admin::test;

namespace {

class BalancesDb : public MonthFixture {
protected:
    void SetUp() override
    {
        MonthFixture::SetUp();
        runAll(t->db, {
            contMaster(30, "Activ"), contMaster(40, "Bifunctional"), contMaster(50, "Pasiv"), contMaster(60, "Altceva"),
            contLuna("112024", 30, "Activ", 100, 0, 0, 0),
            contLuna("112024", 40, "Bifunctional", 0, 0, 40, 10),
            contLuna("112024", 50, "Pasiv", 0, 70, 0, 0),
            contLuna("112024", 60, "Altceva", 10, 0, 0, 0),
        });
    }
    double sold(int cont)
    {
        platform::db::Transaction r(t->db);
        return ledger::SoldCont(cont, t->db, r);
    }
    double soldPartener(int cont, int partener)
    {
        platform::db::Transaction r(t->db);
        return ledger::SoldContPartener(cont, partener, t->db, r);
    }
    void lunaDecembrie()
    {
        createFirstMonth("12", "2024");
        runAll(t->db, {contLuna("122024", 30, "Activ", 999, 0, 0, 0), contLuna("122024", 40, "Bifunctional"),
                       contLuna("122024", 50, "Pasiv"), contLuna("122024", 10, "Pasiv"), contLuna("122024", 20, "Activ")});
    }
};

TEST_F(BalancesDb, AccountTypesOverTheMonths)
{
    lunaDecembrie();
    adaugaLinie(t->db, {1, 0, "A", QDate(2024, 11, 2), 30, 50, 20});
    adaugaLinie(t->db, {2, 0, "B", QDate(2024, 12, 2), 30, 50, 30});
    adaugaLinie(t->db, {3, 0, "C", QDate(2024, 12, 3), 50, 30, 30}, "122024");
    adaugaLinie(t->db, {4, 0, "D", QDate(2024, 12, 3), 20, 40, 50}, "122024");
    // opening from November only (December's 999 is not an opening): 100 + 50 - 30
    EXPECT_DOUBLE_EQ(sold(30), 120);
    EXPECT_DOUBLE_EQ(sold(50), 70 + 30 - 30 + 20);
    // bifunctional: debit opening 30, credits 50 -> 20 returned positive
    EXPECT_DOUBLE_EQ(sold(40), 20);
    EXPECT_DOUBLE_EQ(sold(60), 0);      // unknown type
    EXPECT_DOUBLE_EQ(sold(99), 0);      // no such account
}

TEST_F(BalancesDb, PartnerBalanceKeepsThePartnersLines)
{
    runAll(t->db, {"insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDID) values (30, 2, 1, 10)"});
    adaugaLinie(t->db, {1, 0, "A", QDate(2024, 11, 2), 30, 50, 20, 0, 2, 1});
    adaugaLinie(t->db, {2, 0, "B", QDate(2024, 11, 2), 30, 50, 7, 0, 1, 2});
    adaugaLinie(t->db, {3, 0, "C", QDate(2024, 11, 2), 50, 30, 5, 0, 1, 2});
    EXPECT_DOUBLE_EQ(soldPartener(30, 2), 10 + 20 - 5);
    EXPECT_DOUBLE_EQ(soldPartener(30, 1), 7);
}

TEST_F(BalancesDb, MonthWithoutTablesOrCompanyWithoutMonths)
{
    adaugaLinie(t->db, {1, 0, "A", QDate(2024, 11, 2), 30, 50, 20});
    // a month row whose tables do not exist adds nothing
    runAll(t->db, {"insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (gen_id(GIDLUNA, 1), 'Decembrie', '12', '2030')",
                   "insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (gen_id(GIDLUNA, 1), 'X', '1;', '2030')"});
    EXPECT_DOUBLE_EQ(sold(30), 120);
    runAll(t->db, {"delete from IDLUNA"});
    EXPECT_DOUBLE_EQ(sold(30), 0);
    EXPECT_DOUBLE_EQ(soldPartener(30, 1), 0);
}

TEST_F(BalancesDb, TreasuryProceduresAnswerForAPartner)
{
    platform::db::Transaction r(t->db);
    EXPECT_DOUBLE_EQ(ledger::SoldTrezorerie(1, t->db, r), 0);
    EXPECT_DOUBLE_EQ(ledger::SoldTrezorerieClient(1, t->db, r), 0);
    EXPECT_DOUBLE_EQ(ledger::SoldAvans(1, "Primit", t->db, r), 0);
}

} // namespace
