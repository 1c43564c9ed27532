/*
 * Tests the two text parsers that work without a database: the one turning named parameters into
 * question marks, and the one splitting isql scripts. Both have to leave quoted text and comments
 * alone.
 */
#include "platform/db/query.h"
#include "platform/db/script.h"

#include <gtest/gtest.h>

using platform::db::parseNamedParameters;

TEST(NamedParameters, ReplacesNamesAndKeepsRepeats)
{
    struct Case {
        const char* in;
        const char* sql;
        std::vector<QString> names;
    };
    // Names come back in upper case, one per question mark and in order, so :v, :v and :V give
    // three entries "V". Text in quotes or comments yields none, and a line comment ends at the
    // newline, after which :yes counts again.
    const std::vector<Case> cases = {
        {"select * from T where A=:a and B=:B", "select * from T where A=? and B=?", {"A", "B"}},
        {"update T set X=:v where Y=:v or Z=:V", "update T set X=? where Y=? or Z=?", {"V", "V", "V"}},
        {"select ':x' from T where A=:p", "select ':x' from T where A=?", {"P"}},
        {"select 'it''s :x' from T", "select 'it''s :x' from T", {}},
        {"select \"A:B\" from T where c=:c1", "select \"A:B\" from T where c=?", {"C1"}},
        {"select 1 -- :nope\nfrom T where a=:yes", "select 1 -- :nope\nfrom T where a=?", {"YES"}},
        {"select /* :no */ a from T where b=:id_2$", "select /* :no */ a from T where b=?", {"ID_2$"}},
        {"select a from T where t = '10:30'", "select a from T where t = '10:30'", {}},
    };
    for (const auto& c : cases) {
        const auto p = parseNamedParameters(QString::fromUtf8(c.in));
        EXPECT_EQ(p.sql, QString::fromUtf8(c.sql)) << c.in;
        EXPECT_EQ(p.names, c.names) << c.in;
    }
}

TEST(IsqlScript, SplitsOnTerminatorAndSetTerm)
{
    const QString script = QStringLiteral(
        "create table A (X integer); -- a comment; with semicolon\n"
        "commit;\n"
        "set term ^ ;\n"
        "create procedure P as begin insert into A values (1); end^\n"
        "set term ; ^\n"
        "insert into A values (';');\n"
        "/* trailing comment */\n");
    const auto s = platform::db::splitScript(script);
    // Three of the script's pieces remain. The first comment joins the "commit" after it and is
    // dropped with it, both "set term" lines change the terminator, and the closing comment has no
    // content. The semicolons inside the procedure stay, as "^" is the terminator there.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0], QStringLiteral("create table A (X integer)"));
    EXPECT_EQ(s[1], QStringLiteral("create procedure P as begin insert into A values (1); end"));
    EXPECT_EQ(s[2], QStringLiteral("insert into A values (';')"));
}
