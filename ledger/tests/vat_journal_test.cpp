// Where a group of journal lines lands in the VAT journal.

#include "ledger/vat_journal.h"

#include <gtest/gtest.h>

namespace {

// Pins how CalculeazaRandJurnalTVA picks a row's journal, the sign of its amount and its rate. The
// first test feeds pairs of journal and group rate through a table; the second varies the
// document's rate and goes through the journals that impose a rate of their own. No database is
// involved.
TEST(VatJournalRow, ReversalsMoveToTheJournalOfTheirRate)
{
    struct Caz { int jurnal; double cotaGrup; int jurnalScris; double valoare; };
    // Journals 15 and 16 at a listed group rate move and the 10 turns to -10; 15 at 11 or 16 at
    // 19.5 has no target, so both stay as they are.
    const Caz cazuri[] = {
        {15, 24, 6, -10}, {15, 20, 6, -10}, {15, 19, 6, -10}, {15, 9, 17, -10}, {15, 5, 48, -10}, {15, 0, 9, -10},
        {16, 24, 4, -10}, {16, 20, 4, -10}, {16, 19, 4, -10}, {16, 9, 12, -10}, {16, 5, 50, -10}, {16, 0, 21, -10},
        {15, 11, 15, 10}, {16, 19.5, 16, 10}, {4, 19, 4, 10}, {6, 0, 6, 10},
    };
    for (const Caz& c : cazuri) {
        const ledger::RandJurnalTVA r = ledger::CalculeazaRandJurnalTVA(c.jurnal, c.cotaGrup, 10, 19);
        EXPECT_EQ(r.idJurnal, c.jurnalScris) << c.jurnal << " " << c.cotaGrup;
        EXPECT_DOUBLE_EQ(r.valoare, c.valoare) << c.jurnal << " " << c.cotaGrup;
    }
}

TEST(VatJournalRow, RateFromDocumentUnlessTheJournalFixesIt)
{
    EXPECT_EQ(ledger::CalculeazaRandJurnalTVA(4, 19, 1, 19.5).cota, 20);   // ties to even
    EXPECT_EQ(ledger::CalculeazaRandJurnalTVA(4, 19, 1, 20.5).cota, 20);
    EXPECT_EQ(ledger::CalculeazaRandJurnalTVA(4, 19, 1, 8.6).cota, 9);
    for (int j : {9, 21, 22})
        EXPECT_EQ(ledger::CalculeazaRandJurnalTVA(j, 19, 1, 19).cota, 0) << j;
    for (int j : {12, 13, 17, 18})
        EXPECT_EQ(ledger::CalculeazaRandJurnalTVA(j, 19, 1, 19).cota, 9) << j;
    for (int j : {48, 49, 50, 51})
        EXPECT_EQ(ledger::CalculeazaRandJurnalTVA(j, 19, 1, 19).cota, 5) << j;
    // moved from 15 to 17: the override looks at journal 15, so the document's rate stays
    EXPECT_EQ(ledger::CalculeazaRandJurnalTVA(15, 9, 1, 19).cota, 19);
}

} // namespace
