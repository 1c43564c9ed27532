// The rows the current-stock window hands to the chosen-lots window per
// stock operation, and the one-warehouse rule.

#include "stock/stock_ops_handover.h"

#include <gtest/gtest.h>

namespace stock::test {

namespace {

// The warehouse id follows from the name: Depozit is 1 and any other name 2. The stock counts
// reserved units, the available quantity does not.
SelectedLot selected(int id, double stock, double available, const QString& warehouse = QStringLiteral("Depozit"))
{
    SelectedLot s;
    s.id = id;
    s.idprod = QStringLiteral("SURUB");
    s.warehouseId = warehouse == QStringLiteral("Depozit") ? 1 : 2;
    s.warehouseName = warehouse;
    s.stock = stock;
    s.available = available;
    return s;
}

// The quantities expected for one lot. Where 2 units are available, stoc and cant are 2 and
// cantDestornat is 0. For a lot at -4, stoc is 0 while cant and cantDestornat are both -4.
struct Expected {
    int id;
    double stoc, cant, cantDestornat;
};

} // namespace

TEST(StockOpsHandover, RowsPerMode)
{
    struct Case {
        int mode;
        QList<SelectedLot> lots;
        QList<Expected> rows;
    };
    // Modes 13 and 18 take the lots with something available, mode 15 takes the negative ones and
    // mode 22 takes both. In mode 22 the lot with stock -5 and 0 available is handed over by its
    // stock, as -5.
    const QList<Case> cases = {
        // 3 in stock, 1 reserved: the available 2 are offered
        {13, {selected(1, 3, 2), selected(2, 5, 0), selected(3, -4, -4)}, {{1, 2, 2, 0}}},
        {18, {selected(1, 3, 2)}, {{1, 2, 2, 0}}},
        {16, {selected(2, 0, 0)}, {}},
        {15, {selected(1, 3, 2), selected(3, -4, -4)}, {{3, 0, -4, -4}}},
        // a negative lot with nothing available gives one row; negatives before positives per lot
        {22, {selected(3, -5, 0), selected(1, 3, 2)}, {{3, 0, -5, -5}, {1, 2, 2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // handoverOf gives null for a mode without a handover, so each mode in the table must have
        // one.
        const HandoverRows out = handoverRows(*handoverOf(c.mode), c.lots);
        EXPECT_FALSE(out.mixedWarehouses);
        // Holds for mode 16 too, where no row comes out: the warehouse is taken from the selected
        // lots, not from the resulting rows.
        EXPECT_EQ(out.warehouseId, 1);
        ASSERT_EQ(out.rows.size(), c.rows.size());
        for (int i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(out.rows[i].id, c.rows[i].id);
            EXPECT_DOUBLE_EQ(out.rows[i].stoc, c.rows[i].stoc);
            EXPECT_DOUBLE_EQ(out.rows[i].cant, c.rows[i].cant);
            EXPECT_DOUBLE_EQ(out.rows[i].cantDestornat, c.rows[i].cantDestornat);
        }
    }
}

TEST(StockOpsHandover, OneWarehouseOnly)
{
    const Handover* h = handoverOf(13);
    ASSERT_NE(h, nullptr);
    // Both lots have stock on offer, yet a mixed selection gives no rows at all, not even those of
    // the first warehouse.
    const HandoverRows out = handoverRows(*h, {selected(1, 3, 3), selected(2, 3, 3, QStringLiteral("Magazin"))});
    EXPECT_TRUE(out.mixedWarehouses);
    EXPECT_TRUE(out.rows.isEmpty());
    EXPECT_EQ(h->title, QStringLiteral("Rapoarte stocuri"));
    EXPECT_EQ(handoverOf(18)->title, QStringLiteral("Consum materiale"));
    EXPECT_EQ(handoverOf(3), nullptr);
}

} // namespace stock::test
