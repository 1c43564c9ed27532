/*
 * Checks how the suffix of a month is built and validated, and which statements the month template
 * yields for it. No database is opened: the statements are only counted and read as text.
 * monthStatements takes the new suffix, the previous month's suffix, empty if there is none, and a
 * flag that is set here for the step from December to January. The suffix becomes part of object
 * names, so a wrong one has to be refused before any SQL is made from it.
 */
#include "admin/month_template.h"
#include "platform/db/db_error.h"

#include <gtest/gtest.h>
#include <map>

using admin::MonthStatement;

TEST(MonthTemplate, SuffixIsMonthThenYear)
{
    EXPECT_EQ(admin::sufixLuna(12, 2023), u"122023");
    EXPECT_EQ(admin::sufixLuna(1, 2024), u"012024");
    EXPECT_THROW(admin::sufixLuna(0, 2024), platform::db::DbError);
    EXPECT_THROW(admin::sufixLuna(13, 2024), platform::db::DbError);
    // In order: month 13, month 00, no month, a letter among the digits, SQL after a good suffix,
    // and an empty text.
    for (const char* bad : {"132024", "002024", "2024", "01202X", "012024; drop table x", ""})
        EXPECT_THROW(admin::sufixVerificat(QString::fromLatin1(bad)), platform::db::DbError) << bad;
    // Six characters long but with a quote inside: monthStatements refuses it by itself, without a
    // prior call to sufixVerificat.
    EXPECT_THROW(admin::monthStatements(QStringLiteral("01'024"), QString(), false), platform::db::DbError);
}

TEST(MonthTemplate, StatementsPerKindAndMonth)
{
    // Counts the statements of each kind. A kind that does not occur has no key, so at() throws
    // for it, and Other is therefore tested with count().
    auto kinds = [](const std::vector<MonthStatement>& sts) {
        std::map<MonthStatement::Kind, int> n;
        for (const auto& st : sts)
            ++n[st.kind];
        return n;
    };
    const auto first = kinds(admin::monthStatements(QStringLiteral("112024"), QString(), false));
    EXPECT_EQ(first.at(MonthStatement::Kind::Table), 15);
    EXPECT_EQ(first.at(MonthStatement::Kind::Trigger), 7);
    EXPECT_EQ(first.at(MonthStatement::Kind::PrimaryKey), 10);
    EXPECT_EQ(first.at(MonthStatement::Kind::ForeignKey), 49);
    EXPECT_EQ(first.at(MonthStatement::Kind::Index), 10);
    EXPECT_EQ(first.at(MonthStatement::Kind::View), 2);
    EXPECT_EQ(first.at(MonthStatement::Kind::Procedure), 8);   // no carry-over without a previous month
    EXPECT_EQ(first.count(MonthStatement::Kind::Other), 0u);
    // A previous month adds two procedures, 8 + 2 = 10; the January case below, with the flag set,
    // adds one more and gives 11.
    EXPECT_EQ(kinds(admin::monthStatements(QStringLiteral("122024"), QStringLiteral("112024"), false))
                  .at(MonthStatement::Kind::Procedure), 10);
    EXPECT_EQ(kinds(admin::monthStatements(QStringLiteral("012025"), QStringLiteral("122024"), true))
                  .at(MonthStatement::Kind::Procedure), 11);
}

TEST(MonthTemplate, EveryStatementHasItsLogLineAndNoPlaceholderLeft)
{
    const auto sts = admin::monthStatements(QStringLiteral("012025"), QStringLiteral("122024"), true);
    ASSERT_FALSE(sts.empty());
    EXPECT_EQ(sts.front().progres, u"Am creat  tabela BAZACALCSAL012025");
    EXPECT_EQ(sts.front().name, u"BAZACALCSAL012025");
    for (const auto& st : sts) {
        // The log text has two spaces after "creat", and the comparison is exact.
        EXPECT_TRUE(st.progres.startsWith(u"Am creat  ")) << st.sql.left(80).toStdString();
        EXPECT_TRUE(st.progres.endsWith(u"012025")) << st.progres.toStdString();
        EXPECT_FALSE(st.sql.contains(u"{S}") || st.sql.contains(u"{P}")) << st.name.toStdString();
    }
    // the carry-over procedures read the previous month
    const auto upsold = std::find_if(sts.begin(), sts.end(), [](const MonthStatement& s) { return s.name == u"UPSOLDCONT012025"; });
    // Stops here if the procedure is missing, since the next line dereferences the iterator.
    ASSERT_NE(upsold, sts.end());
    EXPECT_TRUE(upsold->sql.contains(u"NCONT122024"));
}
