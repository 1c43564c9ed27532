// Opening balances: the checks and the save of the currency opening rows of
// the working year, and the lei opening balances of the working month's chart.
#include "accounting_fixture.h"

#include "setup/currency_opening.h"
#include "setup/lei_opening.h"

namespace {

using setup::CurrencyBalances;
using setup::CurrencyOpeningRow;
using setup::test::runAll;

// The four amounts are opening debit, opening credit, debit turnover and credit turnover. The
// partner comes last, unlike in the structure, so that rows per account can leave it out and get
// id 0 with an empty name.
CurrencyOpeningRow row(int idCont, const char* simbol, QVariant sd, QVariant sc, QVariant rd, QVariant rc,
                       const char* moneda, int idPartener = 0, const char* partener = "")
{
    return {idCont, QString::fromUtf8(simbol), idPartener, QString::fromUtf8(partener), sd, sc, rd, rc, QString::fromUtf8(moneda)};
}

// Adds nothing to the base fixture and serves to give these tests a suite of their own.
class OpeningBalancesDb : public setup::test::AccountingFixture {};

// Several cases hold two faults at once, and the expected text shows which one is reported first.
// That makes the order of the checks part of what is tested.
TEST_F(OpeningBalancesDb, CurrencyRowsAreRefusedByTheFirstFaultOfTheirWindow)
{
    // An invalid QVariant stands for an amount cell that was never filled in.
    const QVariant none;
    struct Case {
        // Per account, a repeated account is reported before a missing currency. Missing amounts
        // are looked for in all rows before currencies: row 1 without a currency gives way to row
        // 2 without amounts. A currency of blanks counts as missing, and zeros count as no amount.
        // Per partner, one account may repeat with different partners, so 401 with Alfa and Beta
        // passes and a second Beta is refused.
        CurrencyBalances table;
        QVector<CurrencyOpeningRow> rows;
        // An empty text means that the rows are accepted.
        const char* refusal;
    } cases[] = {
        {CurrencyBalances::PerAccount, {row(4, "5121", 1, none, none, none, "EUR"), row(4, "5121", 2, none, none, none, "")},
         " Contul 5121 este deja introdus!"},
        {CurrencyBalances::PerAccount, {row(4, "5121", 1, none, none, none, ""), row(1, "401", 0, none, 0, none, "EUR")},
         "La pozitia 2 nu ati introdus nici un sold initial sau rulaj!"},
        {CurrencyBalances::PerAccount, {row(4, "5121", none, none, none, 3, "EUR"), row(1, "401", 1, none, none, none, " ")},
         "La pozitia 2 nu ati selectat moneda!"},
        {CurrencyBalances::PerAccount, {row(4, "5121", none, none, none, 3, "EUR")}, ""},
        {CurrencyBalances::PerPartner, {row(1, "401", 1, none, none, none, "EUR", 7, "Alfa"), row(1, "401", 1, none, none, none, "EUR")},
         " La pozitia  2 nu ati introdus partenerul!"},
        {CurrencyBalances::PerPartner, {row(1, "401", 1, none, none, none, "", 7, "Alfa")}, " La pozitia  1 nu ati introdus moneda !!!"},
        {CurrencyBalances::PerPartner,
         {row(1, "401", 1, none, none, none, "EUR", 7, "Alfa"), row(1, "401", 2, none, none, none, "EUR", 8, "Beta"),
          row(1, "401", 3, none, none, none, "EUR", 8, "Beta")},
         " Partenerul Beta la contul 401 este deja introdus!"},
        {CurrencyBalances::PerPartner,
         {row(1, "401", 0, 0, 0, 0, "EUR", 7, "Alfa"), row(1, "401", 2, none, none, none, "EUR", 8, "Beta")},
         "La pozitia 1 nu ati introdus nici un sold initial sau rulaj!"},
        {CurrencyBalances::PerPartner,
         {row(1, "401", 1, none, none, none, "EUR", 7, "Alfa"), row(1, "401", 2, none, none, none, "EUR", 8, "Beta")}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setup::checkCurrencyOpening(c.table, c.rows), QString::fromUtf8(c.refusal)) << c.refusal;
}

// The save replaces the set of opening rows rather than merging into it: an account missing from
// the rows passed loses its opening row for the year. The four stored rows cover a changed
// account, a removed one, another year, and a row that is not an opening balance.
TEST_F(OpeningBalancesDb, TheCurrencySaveLeavesExactlyTheGridsOpeningRowsOfTheYear)
{
    runAll(t->db, {
        // the year's opening rows: 401 changes, 5121 was removed from the grid
        QStringLiteral("insert into SOLDURIVALUTA (IDCONT, SOLDID, SIMBOLMONEDA, LUNA, ANUL, ISSOLDINI, UPG) values (1, 5, 'EUR', 1, 2024, 1, 'T')"),
        QStringLiteral("insert into SOLDURIVALUTA (IDCONT, SOLDID, SIMBOLMONEDA, LUNA, ANUL, ISSOLDINI) values (4, 6, 'EUR', 1, 2024, 1)"),
        // an earlier year's opening row and a row of the month closing stay
        QStringLiteral("insert into SOLDURIVALUTA (IDCONT, SOLDID, SIMBOLMONEDA, LUNA, ANUL, ISSOLDINI, UPG) values (4, 7, 'EUR', 1, 2023, 1, 'T')"),
        QStringLiteral("insert into SOLDURIVALUTA (IDCONT, RULAJCD, SIMBOLMONEDA, LUNA, ANUL, ISSOLDINI) values (4, 8, 'EUR', 11, 2024, 0)"),
    });
    platform::db::Transaction wTrans(t->db);
    const QVariant none;
    // The empty last argument means the window was loaded without a filter, so the whole year's
    // opening rows are open to replacement.
    ASSERT_TRUE(setup::saveCurrencyOpening(wTrans, mesaje, QStringLiteral("Initializare rulaje si solduri"),
                                           CurrencyBalances::PerAccount,
                                           {row(1, "401", 10.5, none, none, none, "USD"), row(3, "4111", none, none, none, 2, "EUR")},
                                           ctx, QString()));
    EXPECT_TRUE(mesaje.empty());
    // Account 1 now has 10.50 in USD instead of 5 in EUR, account 3 is new and account 4 is gone.
    // The saved rows carry month 12, not the month 1 of the rows they replace.
    EXPECT_EQ(scalar(QStringLiteral("select list(IDCONT || ':' || coalesce(SOLDID, 'n') || ':' || coalesce(RULAJPC, 'n') || ':' || "
                                    "SIMBOLMONEDA || ':' || IDLUNA || ':' || LUNA || ':' || UPG, ' ') from (select * from SOLDURIVALUTA "
                                    "where ISSOLDINI = 1 and ANUL = 2024 order by IDCONT)")),
              u"1:10.50:n:USD:2:12:T 3:n:2.00:EUR:2:12:T");
    // The amount of the earlier year is kept, but its UPG mark, inserted as T, is null after the
    // save.
    EXPECT_EQ(scalar(QStringLiteral("select SOLDID || ':' || coalesce(UPG, 'null') from SOLDURIVALUTA where ANUL = 2023")), u"7.00:null");
    EXPECT_EQ(scalar(QStringLiteral("select RULAJCD from SOLDURIVALUTA where ISSOLDINI = 0")), u"8.00");
}

// Deleting has to stop at what the window listed. Otherwise an emptied grid that showed a part of
// the accounts would wipe the rest too.
TEST_F(OpeningBalancesDb, ACurrencySaveAfterAFilteredLoadKeepsTheRowsTheWindowDidNotList)
{
    runAll(t->db, {
        QStringLiteral("insert into SOLDURIVALUTAPART (IDCONT, IDPARTENER, SOLDID, SIMBOLMONEDA, ANUL, ISSOLDINI) values (4, 0, 6, 'EUR', 2024, 1)"),
        QStringLiteral("insert into SOLDURIVALUTAPART (IDCONT, IDPARTENER, SOLDID, SIMBOLMONEDA, ANUL, ISSOLDINI) values (1, 0, 5, 'EUR', 2024, 1)"),
    });
    platform::db::Transaction wTrans(t->db);
    // the window listed the accounts starting with "4" and its grid was emptied
    ASSERT_TRUE(setup::saveCurrencyOpening(wTrans, mesaje, QString(), CurrencyBalances::PerPartner, {}, ctx, QStringLiteral("4")));
    // The filter "4" applies to the account symbol, while this 4 is an id. Id 1 is account 401,
    // which the filter listed, so its row is deleted. Id 4 is account 5121, which was not listed,
    // so its row stays.
    EXPECT_EQ(scalar(QStringLiteral("select list(IDCONT) from SOLDURIVALUTAPART")), u"4");
}

TEST_F(OpeningBalancesDb, LeiOpeningBalancesReachTheWorkingMonthAndZeroTheAccountsTakenOff)
{
    // December lists 401, 4111, 5121 and 4426 with an opening balance; 411 is a parent
    platform::db::Transaction wTrans(t->db);
    // An account id of 0 marks a row whose account was not chosen. Positions in the message count
    // from 1.
    ASSERT_EQ(setup::checkLeiOpening({{1, QStringLiteral("401")}, {0, QString()}}),
              u"La pozitia 2 nu ati introdus contul!");
    ASSERT_EQ(setup::checkLeiOpening({{1, QStringLiteral("401")}, {1, QStringLiteral("401")}}), u" Contul 401 este deja introdus!");
    // The last list holds the ids that the window had loaded. Those missing from the rows, here 3,
    // 4 and 50, are set to zero. Account 53 was not loaded but is in the rows, so it is written as
    // well.
    ASSERT_TRUE(setup::saveLeiOpening(wTrans, mesaje, QStringLiteral("122024"),
                                      {{1, QStringLiteral("401"), 0, 1234.5, 0, 7}, {53, QStringLiteral("401.A"), 3, 0, 0, 0}},
                                      {1, 3, 4, 50}));
    // 401 takes credit 1234.50 and credit turnover 7. 4111, 5121 and 4426 were taken off and read
    // zero. The parent 411 is in neither list and keeps its amounts.
    EXPECT_EQ(scalar(QStringLiteral("select list(DENCONT || ':' || SOLDID || ':' || SOLDIC || ':' || RULAJPD || ':' || RULAJPC, ' ') "
                                    "from (select * from NCONT122024 order by IDCONT)")),
              u"401:0.00:1234.50:0.00:7.00 411:102.00:0.00:5.00:0.00 4111:0.00:0.00:0.00:0.00 5121:0.00:0.00:0.00:0.00 "
              u"4426:0.00:0.00:0.00:0.00 401.A:3.00:0.00:0.00:0.00");
    // November and the master are not touched
    EXPECT_EQ(scalar(QStringLiteral("select SOLDID from NCONT112024 where IDCONT = 4")), u"104.00");
}

} // namespace
