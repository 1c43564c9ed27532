// The current-stock window's row marks: the last rule that applies wins.

#include "stock/lot_row_style.h"

#include <gtest/gtest.h>

namespace stock::test {

// Feeds lotRowStyle combinations of expiry date, blocking and status, and compares the colour and
// font marks it returns. The rules are applied in turn and a later one replaces the colour, so
// several cases meet two rules at once.
TEST(LotRowStyle, LastRuleWins)
{
    // A fixed day, passed in as today, keeps the results independent of the clock.
    const QDate today(2026, 12, 18);
    struct Case {
        const char* name;
        QDate expiry;
        bool blocked;
        const char* status;
        unsigned rgb;
        bool struck, bold, italic;
    };
    // The 3-day colour covers yesterday as well as 2 days ahead, but not day 3. A later rule
    // changes the colour without clearing the font marks: the blocked lot that expired long ago is
    // still struck out.
    const QList<Case> cases = {
        {"nothing", {}, false, "", 0, false, false, false},
        {"expired long ago", today.addDays(-10), false, "", kExpired, true, false, false},
        {"expired yesterday: the 3-day colour", today.addDays(-1), false, "", kExpiresIn3Days, false, false, false},
        {"expires in 2 days", today.addDays(2), false, "", kExpiresIn3Days, false, false, false},
        {"expires in 3 days: no mark", today.addDays(3), false, "", 0, false, false, false},
        {"expires today", today, false, "", kExpiresToday, false, true, false},
        {"blocked over expired", today.addDays(-10), true, "", 0xFFA346, true, false, false},
        {"status over blocked", {}, true, "Fara documentatie", 0xB4B4B4, false, false, true},
        {"partial documentation", {}, false, " Documentatie partiala", 0xFF8484, false, false, true},
        {"complete documentation: no mark", {}, false, "Documentatie completa", 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LotRowStyle s = lotRowStyle(c.expiry, today, c.blocked, QString::fromLatin1(c.status));
        EXPECT_EQ(s.rgb, c.rgb);
        EXPECT_EQ(s.struckOut, c.struck);
        EXPECT_EQ(s.bold, c.bold);
        EXPECT_EQ(s.italic, c.italic);
    }
}

} // namespace stock::test
