// The arithmetic of one reception line: a table of edits on a starting line
// and the cells they must leave, the refusals, and the spread over lines.

#include "receptions/line_arithmetic.h"
#include "shell/text/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace receptions {
namespace {

// Puts the line arithmetic through its public functions: each test takes a fresh line, sets a few
// cells directly, makes one call and compares the cells that result. Single edits go through
// editCell, whose result tells acceptance and which changes the line in place. The other tests
// cover rounding, a changed header rate, an amount spread over lines and the lower limit of a
// stored quantity. The VAT fraction 0.19 and the rate 5 set here enter the expected numbers below,
// so changing either means recalculating them.
ReceptionLine itemLine()
{
    ReceptionLine l;
    l.idprod = QStringLiteral("SURUB");
    l.tvap = 0.19;
    l.cursvalutar = 5;
    return l;
}

// One edit: start prepares the line, entry goes into cell, and accepted is the result expected of
// editCell. Both functions may be empty, for a line used as it comes or for a row where only
// acceptance matters.
struct Case {
    const char* name;
    std::function<void(ReceptionLine&)> start;
    LineCell cell;
    // No value means the cell was cleared, which is a different edit from typing 0: clearing a
    // price is accepted and zeroes it, while typing 0 as the value of a priced quantity is
    // refused.
    std::optional<double> entry;
    bool accepted;
    std::function<void(const ReceptionLine&)> check;
};

// Absorbs binary noise in products such as 30 × 0.19 yet still fails on a difference of one cent.
#define NEAR(a, b) EXPECT_NEAR(a, b, 1e-9)

TEST(LineArithmetic, EditsRecomputeTheLineOrAreRefused)
{
    // The sign of a value must follow the quantity: with -2 pieces, -50 is taken and gives the
    // price 25, while 50 is refused. Parity divides the document quantity, so 10 at parity 4 gives
    // 2.5. A euro price 3 at rate 5 gives 15 lei, and 30 for two pieces.
    const Case cases[] = {
        {"quantity over a price", [](ReceptionLine& l) { l.pretunit = 10; }, LineCell::Cantitate, 3, true,
         [](const ReceptionLine& l) {
             // 3 × 10 = 30 without VAT, 30 × 0.19 = 5.7 VAT, 35.7 together.
             NEAR(l.cantdoc, 3); NEAR(l.cantumrecept, 3); NEAR(l.valftva, 30); NEAR(l.pretachizitie, 10);
             NEAR(l.tvaunit, 5.7); NEAR(l.valctva, 35.7);
         }},
        {"quantity with parity 2", [](ReceptionLine& l) { l.pretunit = 10; l.paritate = 2; }, LineCell::Cantitate, 3,
         true, [](const ReceptionLine& l) { NEAR(l.cantumrecept, 6); NEAR(l.pretachizitie, 5); }},
        {"value with VAT back to value and price", [](ReceptionLine& l) { l.cantitate = 3; l.pretachizitie = 7; },
         LineCell::Valctva, 35.7, true,
         [](const ReceptionLine& l) {
             // 35.7 / 1.19 = 30, leaving 5.7 VAT and 30 / 3 = 10 as price. The purchase price
             // keeps its starting 7, so this direction must not recompute it.
             NEAR(l.tvaunit, 5.7); EXPECT_NEAR(l.valftva, 30, 0.005); NEAR(l.pretunit, 10); NEAR(l.pretachizitie, 7);
         }},
        {"document quantity over a quantity", [](ReceptionLine& l) { l.cantitate = 2; l.paritate = 4; },
         LineCell::Cantumrecept, 10, true, [](const ReceptionLine& l) { NEAR(l.cantitate, 2); NEAR(l.cantumrecept, 10); }},
        {"document quantity gives the quantity", [](ReceptionLine& l) { l.paritate = 4; }, LineCell::Cantumrecept, 10,
         true, [](const ReceptionLine& l) { NEAR(l.cantitate, 2.5); NEAR(l.valftva, 0); }},
        {"negative lei price refused", {}, LineCell::Pretunit, -1, false, {}},
        {"negative euro price refused", {}, LineCell::Pretinvaluta, -1, false, {}},
        {"negative price per kg refused", {}, LineCell::Pretpekg, -1, false, {}},
        {"negative weight refused", {}, LineCell::Greutate, -1, false, {}},
        {"negative rate accepted", {}, LineCell::Cursvalutar, -2, true, [](const ReceptionLine& l) { NEAR(l.cursvalutar, -2); }},
        {"negative sale price accepted", {}, LineCell::Pretvanzftva, -2, true, {}},
        {"clearing the value with VAT refused", [](ReceptionLine& l) { l.valctva = 5; }, LineCell::Valctva, std::nullopt,
         false, {}},
        {"clearing a non-zero value refused", [](ReceptionLine& l) { l.valftva = 5; }, LineCell::Valftva, std::nullopt,
         false, {}},
        {"clearing a non-zero euro value refused", [](ReceptionLine& l) { l.valinvaluta = 5; }, LineCell::Valinvaluta,
         std::nullopt, false, {}},
        {"clearing the price zeroes prices, keeps quantity and sale",
         [](ReceptionLine& l) { l.cantitate = 2; l.pretunit = 4; l.valftva = 8; l.pretvanzftva = 9; l.pretinvaluta = 1; },
         LineCell::Pretunit, std::nullopt, true,
         [](const ReceptionLine& l) {
             // The quantity 2 and the sale price 9 must survive; the lei price, the value and the
             // euro price go to 0.
             NEAR(l.pretunit, 0); NEAR(l.valftva, 0); NEAR(l.pretinvaluta, 0); NEAR(l.cantitate, 2); NEAR(l.pretvanzftva, 9);
         }},
        {"value without quantity refused", {}, LineCell::Valftva, 10, false, {}},
        {"zero value over a priced quantity refused", [](ReceptionLine& l) { l.cantitate = 2; l.pretunit = 3; },
         LineCell::Valftva, 0, false, {}},
        {"positive value on a return refused", [](ReceptionLine& l) { l.cantitate = -2; }, LineCell::Valftva, 50, false, {}},
        {"negative value on a return", [](ReceptionLine& l) { l.cantitate = -2; }, LineCell::Valftva, -50, true,
         [](const ReceptionLine& l) { NEAR(l.pretunit, 25); }},
        {"VAT typed by hand changes only the value with VAT", [](ReceptionLine& l) { l.cantitate = 1; l.valftva = 10; },
         LineCell::Tvaunit, 3, true, [](const ReceptionLine& l) { NEAR(l.valctva, 13); NEAR(l.valftva, 10); }},
        {"sale price gives the sale block",
         [](ReceptionLine& l) { l.cantitate = 3; l.valftva = 24; }, LineCell::Pretvanzftva, 10, true,
         [](const ReceptionLine& l) {
             // 10 × 1.19 = 11.9 and 3 × 10 = 30 without VAT, 35.7 with it. The markup is 30 - 24 =
             // 6, which is 6 / 24 = 25 % of the purchase value.
             NEAR(l.pretvanzctva, 11.9); NEAR(l.valvanzftva, 30); NEAR(l.valvanzctva, 35.7); NEAR(l.valadaos, 6);
             NEAR(l.valadaosp, 25);
         }},
        {"markup percent gives the sale price", [](ReceptionLine& l) { l.pretunit = 8; }, LineCell::Valadaosp, 25, true,
         [](const ReceptionLine& l) { NEAR(l.pretvanzftva, 10); }},
        {"quantity leaves the sale block", [](ReceptionLine& l) { l.pretvanzftva = 7; l.valvanzftva = 7; },
         LineCell::Cantitate, 4, true, [](const ReceptionLine& l) { NEAR(l.pretvanzftva, 7); NEAR(l.valvanzftva, 7); }},
        {"zero quantity over a quantity refused", [](ReceptionLine& l) { l.cantitate = 2; }, LineCell::Cantitate, 0, false,
         {}},
        {"cleared quantity of a stored lot refused", [](ReceptionLine& l) { l.idstocuri = 5; l.cantitate = 2; },
         LineCell::Cantitate, std::nullopt, false, {}},
        {"euro price through the rate", [](ReceptionLine& l) { l.cantitate = 2; }, LineCell::Pretinvaluta, 3, true,
         [](const ReceptionLine& l) { NEAR(l.pretunit, 15); NEAR(l.valftva, 30); NEAR(l.valinvaluta, 6); }},
        {"document quantity on a line without item becomes 0",
         [](ReceptionLine& l) { l.idprod.clear(); l.paritate = 4; }, LineCell::Cantumrecept, 10, true,
         [](const ReceptionLine& l) { NEAR(l.cantumrecept, 0); NEAR(l.cantitate, 0); }},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as all rows share the same assertions.
        SCOPED_TRACE(c.name);
        ReceptionLine l = itemLine();
        // Calling an empty std::function throws, so rows without preparation skip it.
        if (c.start)
            c.start(l);
        // Copied after start has run, so a refusal is compared with the prepared line and not with
        // the bare one.
        const ReceptionLine before = l;
        EXPECT_EQ(editCell(l, c.cell, c.entry), c.accepted);
        // A refused edit must leave these cells exactly as they were, hence == without a
        // tolerance.
        if (!c.accepted)
            EXPECT_TRUE(l.valftva == before.valftva && l.cantitate == before.cantitate && l.pretunit == before.pretunit &&
                        l.valctva == before.valctva);
        if (c.accepted && c.check)
            c.check(l);
    }
}

// E2 rounds an exact half to the even neighbour where RotunjireZecimale goes away from zero.
TEST(LineArithmetic, VatInLeiRoundsHalvesToEven)
{
    // 3.5 × 0.19 = 0.665 lies midway between 0.66 and 0.67, the kind of amount on which the two
    // roundings differ by a cent.
    ReceptionLine l = itemLine();
    l.cantitate = 1;
    ASSERT_TRUE(editCell(l, LineCell::Pretunit, 3.5));
    EXPECT_DOUBLE_EQ(l.tvaunit, 0.66);
    EXPECT_DOUBLE_EQ(shell::RotunjireZecimale(2, 3.5 * 0.19), 0.67);
    EXPECT_DOUBLE_EQ(roundEven2(0.665), 0.66);
    // The same rule at four decimals: 0.00125 goes to 0.0012, whose last digit is even, and not to
    // 0.0013.
    EXPECT_DOUBLE_EQ(roundEven4(0.00125), 0.0012);
}

// The euro price is the source here: 3 × 4.5 = 13.5 lei, and 27 for two pieces.
TEST(LineArithmetic, HeaderRateRecomputesLeiFromEuro)
{
    ReceptionLine priced = itemLine();
    priced.cantitate = 2;
    priced.pretinvaluta = 3;
    applyHeaderRate(priced, 4.5);
    EXPECT_DOUBLE_EQ(priced.pretunit, 13.5);
    EXPECT_DOUBLE_EQ(priced.valftva, 27);

    // a lei price without a euro price is lost
    ReceptionLine lei = itemLine();
    lei.cantitate = 2;
    lei.pretunit = 10;
    // With no euro price on the line there is nothing to multiply by the rate, and the 10 lei set
    // above become 0.
    applyHeaderRate(lei, 4.5);
    EXPECT_EQ(lei.pretunit, 0);
}

TEST(LineArithmetic, SpreadingAnAmount)
{
    QList<ReceptionLine> lines{itemLine(), itemLine()};
    lines[0].cantitate = 1;
    lines[0].valftva = 300;
    lines[1].cantitate = 1;
    lines[1].valftva = 700;
    // Each kind of spread works on its own copy, because spreadAmount changes the lines it is
    // given.
    QList<ReceptionLine> proportional = lines;
    // The values 300 and 700 total 1000, so 100 splits into 30 and 70. The second line ends at
    // 770, its price at 770 / 1, and its euro value at 770 / 5 = 154.
    spreadAmount(proportional, 100, SpreadKind::Proportional, 5);
    EXPECT_DOUBLE_EQ(proportional[0].valftva, 330);
    EXPECT_DOUBLE_EQ(proportional[1].valftva, 770);
    EXPECT_DOUBLE_EQ(proportional[1].pretunit, 770);
    EXPECT_DOUBLE_EQ(proportional[1].valinvaluta, 154);

    // the percentage is rounded to two decimals of its fraction: 12.345 applies as 12 %
    QList<ReceptionLine> percent = lines;
    spreadAmount(percent, 12.345, SpreadKind::Percent, 0);
    // 300 × 1.12 = 336; the unrounded percentage would give 337.035.
    EXPECT_DOUBLE_EQ(percent[0].valftva, 336);

    QList<ReceptionLine> constant = lines;
    // The shared lines carry values without prices, so the price matching 300 for one piece is set
    // first.
    constant[0].pretunit = 300;
    spreadAmount(constant, 1, SpreadKind::Constant, 0);
    EXPECT_DOUBLE_EQ(constant[0].valftva, 301);
}

TEST(LineArithmetic, AStoredLotTakesNoLessThanItMoved)
{
    // The new quantity comes first, the quantity already moved second; being equal is enough.
    EXPECT_FALSE(quantityCoversIssues(4, 5));
    EXPECT_TRUE(quantityCoversIssues(5, 5));
    EXPECT_TRUE(quantityCoversIssues(1, 0));
}

} // namespace
} // namespace receptions
