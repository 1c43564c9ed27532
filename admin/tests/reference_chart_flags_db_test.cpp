/*
 * Loads the reference data into a company test database and checks the chart of accounts it
 * leaves, by the ALTTIP flags of sample accounts and by the currency rows.
 */
#include "admin/company_reference_data.h"
#include "platform/testing/test_databases.h"

#include <gtest/gtest.h>

namespace {

TEST(ReferenceChartFlagsDb, ANewCompanysChartGetsItsFlagsAndCurrencies)
{
    platform::testing::TestDb t(QStringLiteral("company"));
    admin::IncarcaDateReferinta(t.db);
    // The last two accounts expect an empty flag, not a missing one: coalesce turns a null ALTTIP
    // into 'null', which would not match.
    const std::pair<const char*, const char*> flags[] = {
        {"401", "12"}, {"4111", "12"}, {"403", "127"}, {"413", "127"}, {"2131", "6"},
        {"2813", "6"}, {"5112", "7"}, {"5121", ""}, {"607", ""},
    };
    for (const auto& [simbol, altTip] : flags)
        EXPECT_EQ(t.scalar(QStringLiteral("select coalesce(ALTTIP, 'null') from NCONT where DENCONT = '%1'").arg(simbol)),
                  QString::fromLatin1(altTip))
            << simbol;
    // Counts the accounts that have no RON row, so 0 means that each account has one.
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from NCONT n where not exists "
                                      "(select 1 from CONTURIVALUTA c where c.IDCONT = n.IDCONT and c.SIMBOLMONEDA = 'RON')")),
              u"0");
}

} // namespace
