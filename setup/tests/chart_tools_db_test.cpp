// The chart tools: re-attaching an account in the tree (a loop refused), the
// selected-row operations of the register, the SAF-T codes and the change of
// an account symbol.
#include "accounting_fixture.h"

#include "setup/account_reattach.h"
#include "setup/chart_operations.h"

namespace {

using setup::test::runAll;

class ChartToolsDb : public setup::test::AccountingFixture {
protected:
    // Runs one re-attachment with fresh read and write transactions. Neither is committed here;
    // the tests look at what was kept after both have gone out of scope.
    bool reattach(setup::Reattach r)
    {
        platform::db::Transaction rTrans(t->db), wTrans(t->db);
        return setup::saveReattach(t->db, rTrans, wTrans, mesaje, r);
    }
    // The rows are pairs of account id and symbol. As in reattach, the write transaction lasts for
    // this one call and is not committed here.
    bool batch(setup::ChartBatch b, const QList<setup::ChartRow>& rows)
    {
        platform::db::Transaction wTrans(t->db);
        return setup::runChartBatch(t->db, wTrans, mesaje, b, rows);
    }
};

TEST_F(ChartToolsDb, ReattachRefusesAParentThatIsTheAccountOrBelowIt)
{
    // 411 > 4111 > 41111
    addAccount(60, QStringLiteral("41111"), QStringLiteral("Clienti interni lei"), QStringLiteral("Activ"), 3, QStringLiteral("F"));
    // addAccount gives any child level 1, so the master row is set to its real depth: 411 is 0,
    // 4111 is 1, 41111 is 2.
    runAll(t->db, {QStringLiteral("update NCONT set NIVEL = 2 where IDCONT = 60")});
    // Account 2 asks to go under account 60, its own grandchild, which would cut the branch off
    // from the root and close it into a ring.
    setup::Reattach r{2, QStringLiteral("411"), true, QStringLiteral("41111"), 60, 2, 0, true, false};
    EXPECT_FALSE(reattach(r));
    EXPECT_EQ(mesaje.lastText(), u"Contul parinte ales se afla in arborescenta contului ales !!!");
    // Same request with the account as its own parent. It gets a different message, so the two
    // cases are told apart.
    r.textParinte = QStringLiteral("411");
    r.idContParinte = 2;
    EXPECT_FALSE(reattach(r));
    EXPECT_EQ(mesaje.lastText(), u"Contul parinte este acelasi cu contul ales !!!");
    // Account 411 is still a root in the master and both months after the two refusals.
    EXPECT_EQ(inEveryChart(QStringLiteral("PARINTE"), QStringLiteral("411")), (QStringList{"0", "0", "0"}));
}

TEST_F(ChartToolsDb, ReattachMovesTheAccountInEveryChartAndLeavesTheAccountsBelowIt)
{
    // The new account keeps the level 1 that addAccount gives it in all three charts; the check on
    // 41111 further down relies on that.
    addAccount(60, QStringLiteral("41111"), QStringLiteral("Clienti interni lei"), QStringLiteral("Activ"), 3, QStringLiteral("F"));
    // 4111 (level 1, with 41111 below) moves under 401 (level 0), as a parent, bifunctional
    ASSERT_TRUE(reattach({3, QStringLiteral("4111"), true, QStringLiteral("401"), 1, 0, 2, true, true}));
    // Each column is compared with the master's value repeated three times, which proves that the
    // charts agree but not that the value is right. The next check pins the values themselves.
    for (const QString& column : {QStringLiteral("PARINTE"), QStringLiteral("NIVEL"), QStringLiteral("FELCONT"),
                                  QStringLiteral("TIPCONT"), QStringLiteral("SINTETIC")})
        EXPECT_EQ(inEveryChart(column, QStringLiteral("4111")).join(u'|'),
                  QStringList(3, scalar(QStringLiteral("select %1 from NCONT where IDCONT = 3").arg(column))).join(u'|'));
    // Parent 1 is account 401, and its level 0 plus one gives level 1. The type index 2 in the
    // request is stored as Bifunctional.
    EXPECT_EQ(scalar(QStringLiteral("select PARINTE || ' ' || NIVEL || ' ' || FELCONT || ' ' || TIPCONT || ' ' || SINTETIC "
                                    "from NCONT122024 where IDCONT = 3")),
              u"1 1 P Bifunctional T");
    // Had the move carried the branch along, 41111 would now be at level 2, one below 4111.
    EXPECT_EQ(inEveryChart(QStringLiteral("NIVEL"), QStringLiteral("41111")), (QStringList{"1", "1", "1"}));

    // to the root: level and parent 0, whatever parent was chosen
    ASSERT_TRUE(reattach({3, QStringLiteral("4111"), false, QStringLiteral("401"), 1, 0, 0, false, false}));
    // Joining a null with || makes the whole text null in SQL, so coalesce is needed to show that
    // SINTETIC was cleared.
    EXPECT_EQ(scalar(QStringLiteral("select PARINTE || ' ' || NIVEL || ' ' || FELCONT || ' ' || coalesce(SINTETIC, 'null') "
                                    "from NCONT112024 where IDCONT = 3")),
              u"0 0 F null");
}

TEST_F(ChartToolsDb, ASelectedRowBatchChangesEveryRowOrNone)
{
    // Account 5121 is put into the statements list beforehand, so the second row of the batch
    // fails after the first one could have been added.
    runAll(t->db, {QStringLiteral("insert into EXTRASCONT (IDCONT, DENCONT) values (4, '5121')")});
    EXPECT_FALSE(batch(setup::ChartBatch::AddToStatements, {{1, QStringLiteral("401")}, {4, QStringLiteral("5121")}}));
    EXPECT_EQ(mesaje.last().titlu, u" ");
    // One row means that 401 was not kept either; a partly applied batch would leave two.
    EXPECT_EQ(count(QStringLiteral("select count(*) from EXTRASCONT")), 1);

    // The symbol is left empty: the id alone is enough for this operation to find 4111 in each
    // chart.
    ASSERT_TRUE(batch(setup::ChartBatch::ReportInSaft, {{3, QString()}}));
    EXPECT_EQ(inEveryChart(QStringLiteral("ISSAFT"), QStringLiteral("4111")), (QStringList{"1", "1", "1"}));

    ASSERT_TRUE(batch(setup::ChartBatch::SaftCustomer, {{3, QString()}}));
    ASSERT_TRUE(batch(setup::ChartBatch::SaftSupplier, {{3, QString()}}));
    // Marking the account as supplier replaces the customer mark. Two rows would make list()
    // return two entries parted by a comma.
    EXPECT_EQ(scalar(QStringLiteral("select list(TIPCONT || ' ' || TIPINTCONT) from D406SAFTTIPCONT")), u"Furnizor 1");
}

TEST_F(ChartToolsDb, SaftCodesAreTheDigitsOfTheSymbolInEveryChart)
{
    platform::db::Transaction wTrans(t->db);
    ASSERT_TRUE(setup::applySaftCodes(t->db, wTrans, mesaje));
    // The dot and the letter of 401.A are dropped, leaving 401 as the code.
    EXPECT_EQ(inEveryChart(QStringLiteral("CODSAFT"), QStringLiteral("401.A")), (QStringList{"401", "401", "401"}));
}

TEST_F(ChartToolsDb, ASymbolChangeIsRefusedWhenTheSymbolExistsInAnyMonthAndReachesEveryPlaceOtherwise)
{
    platform::db::Transaction rTrans(t->db);
    // 4426 exists only in December's chart
    EXPECT_EQ(setup::symbolRefusal(t->db, rTrans, QStringLiteral(" 4426 ")),
              u"Simbol cont 4426 exista deja !!! Introduceti un alt simbol  !!!");
    EXPECT_EQ(setup::symbolRefusal(t->db, rTrans, QStringLiteral("  ")), u" Introduceti simbol cont nou !!! ");
    EXPECT_TRUE(setup::symbolRefusal(t->db, rTrans, QStringLiteral("5124")).isEmpty());
    // The reading ends here, before the rows below are written through another transaction.
    rTrans.commit();

    // These tables hold the symbol as text, not just the id, so a rename has to rewrite it. The
    // two journal rows put 5121 once on the debit side and once on the credit side.
    runAll(t->db, {QStringLiteral("insert into PLANCONT (IDCONT, DENCONT) values (4, '5121')"),
                   QStringLiteral("insert into JURNALGESTCUMULAT (ID, DEBIT, CREDIT) values (1, '5121', '401')"),
                   QStringLiteral("insert into JURNALGESTCUMULAT (ID, DEBIT, CREDIT) values (2, '401', '5121')")});
    platform::db::Transaction wTrans(t->db);
    ASSERT_TRUE(setup::changeSymbol(t->db, wTrans, mesaje, 4, QStringLiteral("5121"), QStringLiteral("5124")));
    // Looked up by the new symbol, the account still has id 4, so references by id stay valid.
    EXPECT_EQ(inEveryChart(QStringLiteral("IDCONT"), QStringLiteral("5124")), (QStringList{"4", "4", "4"}));
    EXPECT_EQ(scalar(QStringLiteral("select DENCONT from PLANCONT")), u"5124");
    // The inner select fixes the row order, which list() takes over, so the joined text can be
    // compared as a whole.
    EXPECT_EQ(scalar(QStringLiteral("select list(DEBIT || '/' || CREDIT, ' ') from (select * from JURNALGESTCUMULAT order by ID)")),
              u"5124/401 401/5124");
}

} // namespace
