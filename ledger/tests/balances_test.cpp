// The arithmetic of account balances by type, and their rounding.

#include "ledger/balances.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountBalance, RulesByType)
{
    struct Caz { const char* tip; ledger::RulajeCont r; double sold; };
    const Caz cazuri[] = {
        {"Activ", {100, 0, 0, 0, 50, 30}, 120},
        {"Activ", {0, 0, 10, 4, 0, 20}, -14},
        {"Pasiv", {0, 100, 0, 0, 30, 50}, 120},
        {"Pasiv", {0, 0, 4, 10, 0, 0}, 6},
        {"Bifunctional", {0, 0, 40, 10, 0, 50}, 20},     // debit opening 30, ends on credit
        {"Bifunctional", {0, 0, 40, 10, 5, 0}, 35},      // debit opening stays debit
        {"Bifunctional", {0, 50, 0, 0, 20, 0}, 30},      // credit opening 50
        {"Bifunctional", {0, 50, 0, 0, 80, 0}, 30},      // credit opening, ends on debit
        {"Bifunctional", {0, 0, 0, 0, 0, 0}, 0},
        {"Altceva", {100, 0, 0, 0, 50, 30}, 0},
        {"", {100, 0, 0, 0, 50, 30}, 0},
    };
    for (const Caz& c : cazuri)
        EXPECT_DOUBLE_EQ(ledger::SoldDupaTip(QString::fromLatin1(c.tip), c.r), c.sold) << c.tip;
}

TEST(AccountBalance, HalvesGoToTheEvenNeighbour)
{
    EXPECT_DOUBLE_EQ(ledger::RotunjireSold(0.125), 0.12);
    EXPECT_DOUBLE_EQ(ledger::RotunjireSold(0.375), 0.38);
    EXPECT_DOUBLE_EQ(ledger::RotunjireSold(-0.125), -0.12);
    EXPECT_DOUBLE_EQ(ledger::RotunjireSold(12.344), 12.34);
    EXPECT_DOUBLE_EQ(ledger::RotunjireSold(0.1 + 0.2), 0.3);
}

} // namespace
