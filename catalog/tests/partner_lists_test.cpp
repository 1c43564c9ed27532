// The SAF-T partner code the card composes from the type, the attribute and the code.

#include "catalog/partner_lists.h"

#include <gtest/gtest.h>

TEST(PartnerLists, TheSaftCodeIsTheTypesDigitsWithTheAttributeOnlyForForeignVatPayers)
{
    const struct {
        int tip;
        const char* atribut;
        const char* cod;
        const char* expected;
    } cases[] = {
        {0, "RO", "18547290", "0018547290"},
        {1, "DE", "123", "01DE123"},
        {2, "CH", " 9 ", "02CH 9 "},     // the code as typed
        {3, "", "1630615123457", "031630615123457"},
        {7, "", "X1", "09X1"},           // from the eighth entry the digits are not the position
        {9, "", "X1", "11X1"},
        {-1, "RO", "123", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog::CodPartenerSaft(c.tip, QString::fromUtf8(c.atribut), QString::fromUtf8(c.cod)),
                  QString::fromUtf8(c.expected))
            << c.tip;
}
