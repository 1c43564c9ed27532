// The exchange-rate lookup of a date, with and without the raised-rate setting.

#include "platform/testing/test_databases.h"
#include "treasury/exchange_rates.h"

#include <gtest/gtest.h>

namespace {

TEST(ExchangeRatesDb, ExchangeRateOfADate)
{
    platform::testing::TestDb t(QStringLiteral("company"));
    t.exec(QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('EUR', '2024-11-05', 4.9751)"));
    platform::db::Transaction r(t.db);
    bool gasit = false;
    double curs = 0;
    treasury::CursValutar(t.db, r, "EUR", QDate(2024, 11, 5), gasit, curs, {});
    EXPECT_TRUE(gasit);
    EXPECT_DOUBLE_EQ(curs, 4.9751);
    treasury::CursValutar(t.db, r, "EUR", QDate(2024, 11, 5), gasit, curs, {true, 2});
    EXPECT_DOUBLE_EQ(curs, 4.9751 + 0.0995);
    treasury::CursValutar(t.db, r, "EUR", QDate(2024, 11, 6), gasit, curs, {});
    EXPECT_FALSE(gasit);
    EXPECT_DOUBLE_EQ(curs, 1);
    treasury::CursValutar(t.db, r, "USD", QDate(2024, 11, 5), gasit, curs, {true, 2});
    EXPECT_FALSE(gasit);
    EXPECT_DOUBLE_EQ(curs, 1.02);
}

} // namespace

#include "shell/commands/exchange_rate_source.h"
#include "shell/testing/test_services.h"
#include "treasury/ui/treasury_commands.h"

namespace {

// The rate other areas read (the exchange differences, the note lines) follows
// the main window's "Curs valutar  BNR alterat cu" as it stands at the moment.
TEST(ExchangeRatesDb, RateForOtherAreasFollowsTheRaisedRateSetting)
{
    platform::testing::TestDb t(QStringLiteral("company"));
    t.exec(QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('EUR', '2024-11-05', 4.9751)"));
    shell::TestServices ts;
    ts.tg.dgest.setPath(t.path);
    t.db.close();
    ts.tg.dgest.open();
    treasury::registerWindows(ts.registry, ts.services);
    const shell::CursuriValutare& cursuri = ts.services.state<shell::CursuriValutare>();
    EXPECT_DOUBLE_EQ(cursuri.citeste("EUR", QDate(2024, 11, 5)).value_or(0), 4.9751);
    ts.ctx.CursBnrAlterat = true;
    ts.ctx.ProcentCursAlterat = 2;
    EXPECT_DOUBLE_EQ(cursuri.citeste("EUR", QDate(2024, 11, 5)).value_or(0), 4.9751 + 0.0995);
    EXPECT_FALSE(cursuri.citeste("USD", QDate(2024, 11, 5)));
}

} // namespace
