/*
 * Pins the text that format strings produce for numbers, with a dot between thousands and a comma
 * before decimals, and the text formatValue gives to dates, strings and nulls. The number cases
 * sit in one table, and a failure names the value and format that caused it.
 */
#include "platform/report/display_format.h"

#include <QDate>
#include <gtest/gtest.h>

using platform::report::formatNumber;

struct FormatCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(DisplayFormat, RomanianSeparatorsAndSections)
{
    // Semicolons split a format into positive, negative and zero sections. With one section,
    // -1234.5 gets its minus sign by itself; with two, the sign is the one written in the second.
    // Halves round away from zero, so -1234.5 without decimals is -1.235.
    const FormatCase cases[] = {
        {1234567.891, ",0.00", "1.234.567,89"},
        {0, ",0.00", "0,00"},
        {-1234.5, ",0.00", "-1.234,50"},
        {-1234.5, ",0.00;-,0.00", "-1.234,50"},
        {-1234.5, "#,0;-#,0", "-1.235"},
        {999.4, "#,0;-#,0", "999"},
        {1000, "#,0;-#,0", "1.000"},
        {12.5, ",0.####", "12,5"},
        {12, ",0.####", "12"},
        {0.125, ",0.####", "0,125"},
        {1234567, "#,0.;-#,0.", "1.234.567"},
        {-0.001, ",0.00", "0,00"},           // rounds to zero: no minus sign
        {0, "#", ""},                       // zero prints blank
        {8, "#", "8"},
        {7.6, "#", "8"},
        {25, "Co", "Co"},                   // a literal replaces the number
        {6, "  ", "  "},
        {0, "#,0.00;-#,0.00;-", "-"},       // zero section
        {3.5, "0.00 lei", "3,50 lei"},
        {1234.5, "", "1234,5"},
        {42, "", "42"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.value << " with \"" << c.format << "\"";
}

TEST(DisplayFormat, ValuesByType)
{
    // An empty format gives a date its default form. A number format leaves text as it is and
    // prints a null as nothing.
    EXPECT_EQ(platform::report::formatValue(QDate(2024, 3, 7), {}), "07.03.2024");
    EXPECT_EQ(platform::report::formatValue(QVariant(QString("Tâmpla")), ",0.00"), "Tâmpla");
    EXPECT_EQ(platform::report::formatValue(QVariant(), ",0.00"), "");
    EXPECT_EQ(platform::report::formatValue(1500, "#,0"), "1.500");
}
