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
