// The row colours of the minimum/safety stock and rotation reports.

#include "stock/stock_row_colours.h"

#include <gtest/gtest.h>

namespace {

TEST(StockRowColours, AShortfallWithOrWithoutReservationsIsLightRed)
{
    const struct {
        QVariant withRes, withoutRes;
        unsigned colour;
    } cases[] = {
        {5.0, 0.0, 0xFFCACA},        // short only when reservations count
        {0.0, 2.0, 0xFFCACA},
        {0.0, 0.0, 0},
        {-3.0, -1.0, 0},             // a maximum below the cover: negative proposals, no colour
        {QVariant(), 4.0, 0},        // no maximum: no proposal, no colour
    };
    for (const auto& c : cases)
        EXPECT_EQ(stock::shortfallRowColour(c.withRes, c.withoutRes), c.colour) << c.withRes.toString().toStdString();
}

TEST(StockRowColours, RotationBandsByMonths)
{
    const struct {
        int months;
        unsigned colour;
    } cases[] = {{0, 0xFFFF91}, {1, 0xA6A6FF}, {3, 0xA8FFA8}, {4, 0xFFBFFF}, {11, 0xC4E1FF},
                 {12, 0xDADADA}, {23, 0xDADADA}, {24, 0}, {40, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(stock::rotationRowColour(c.months), c.colour) << c.months;
}

} // namespace
