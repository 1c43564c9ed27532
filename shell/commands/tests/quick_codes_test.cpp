/*
 * Checks the typed quick codes in two stages: first the number parseQuickCode makes of the text,
 * then the command findQuickCode finds for it in the loaded tables.
 */
#include "shell/commands/quick_codes.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(QuickCodes, ParseTypedText)
{
    struct Case {
        const char* text;
        std::optional<int> code;
    };
    // Blank text gives no code, text without a leading slash gives 0, and a slash must be followed
    // by digits alone or the result is -1, as for a number too large for int.
    const Case cases[] = {
        {"", std::nullopt},          {"   ", std::nullopt},  {"/81", 81},       {"  /81  ", 81},
        {"/0", 0},                   {"/007", 7},            {"81", 0},         {"abc", 0},
        {"/", -1},                   {"/abc", -1},           {"/8 1", -1},      {"/-5", -1},
        {"/+5", -1},                 {"/$51", -1},           {"/0x51", -1},     {"/99999999999", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseQuickCode(QString::fromLatin1(c.text)), c.code) << '"' << c.text << '"';
}

TEST(QuickCodes, TextSelectsOnlyListedCodes)
{
    const CommandTables tables = CommandTables::load();
    const QuickCode* q = findQuickCode(tables, QStringLiteral("/81"));
    // ASSERT rather than EXPECT, because the next line dereferences q.
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->component, QLatin1String("dxBarLargeButton27"));
    EXPECT_EQ(findQuickCode(tables, QStringLiteral(" /200 "))->component, QLatin1String("dxBarLargeButton264"));
    for (const char* none : {"", "81", "/", "/abc", "/0", "/-81", "/64", "/111", "/99999999999"})
        EXPECT_EQ(findQuickCode(tables, QString::fromLatin1(none)), nullptr) << none;
}
