// The neutral text of numbers and serial dates, and which formats are dates.
#include "platform/files/cell_text.h"

#include <gtest/gtest.h>

using namespace platform::files;

// The text has a decimal point and no exponent at either end of the scale: 1e20 is written out in
// 21 digits and 1.5e-7 as 0.00000015. Negative zero loses its sign.
TEST(CellText, Numbers)
{
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"},        {10, "10"},     {-3, "-3"},          {0.1, "0.1"},
        {123456789012.0, "123456789012"}, {1e20, "100000000000000000000"}, {1.5e-7, "0.00000015"},
        {-0.0, "0"},           {1234.56, "1234.56"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(neutralNumber(value), QString::fromLatin1(text)) << value;
}

// The whole part of a serial counts days and the fraction is the time of day: 0.6043402778 of
// 86400 seconds is 52215, that is 14:30:15.
TEST(CellText, SerialDatesOfBothSystems)
{
    struct Case {
        double serial;
        DateSystem system;
        DatePart part;
        const char* text;
    };
    // The two systems lie 1462 days apart, so 45356 from 1900 and 43894 from 1904 are the same
    // day. 45356.99999999 is under a millisecond short of midnight, and rounding has to carry into
    // the date, not give 24:00:00. A serial outside the calendar, such as -1 or 3000000, comes
    // back as a plain number.
    const Case cases[] = {
        {1, DateSystem::From1900, DatePart::Date, "1900-01-01"},
        {59, DateSystem::From1900, DatePart::Date, "1900-02-28"},
        {60, DateSystem::From1900, DatePart::Date, "1900-02-29"},   // the day that never was
        {61, DateSystem::From1900, DatePart::Date, "1900-03-01"},
        {45356, DateSystem::From1900, DatePart::Date, "2024-03-05"},
        {45356.6043402778, DateSystem::From1900, DatePart::DateTime, "2024-03-05 14:30:15"},
        {45356.99999999, DateSystem::From1900, DatePart::DateTime, "2024-03-06 00:00:00"},
        {0, DateSystem::From1904, DatePart::Date, "1904-01-01"},
        {43894, DateSystem::From1904, DatePart::Date, "2024-03-05"},
        {0.5, DateSystem::From1900, DatePart::Time, "12:00:00"},
        {-1, DateSystem::From1900, DatePart::Date, "-1"},
        {3e6, DateSystem::From1900, DatePart::Date, "3000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(neutralDate(c.serial, c.system, c.part), QString::fromLatin1(c.text)) << c.serial;
}

TEST(CellText, DateFormats)
{
    struct Case {
        const char* code;
        bool date;
        DatePart part;
    };
    // The letter m is a month or a minute depending on its neighbours, as in "mm:ss". The d in
    // [Red] and the escaped \d must not make a date, while [h], also in brackets, is elapsed hours
    // and does.
    const Case cases[] = {
        {"dd.mm.yyyy", true, DatePart::Date},
        {"dd/mm/yyyy hh:mm", true, DatePart::DateTime},
        {"[$-418]d mmmm yyyy;@", true, DatePart::Date},
        {"hh:mm:ss", true, DatePart::Time},
        {"mm:ss", true, DatePart::Time},
        {"[h]:mm", true, DatePart::Time},
        {"h:mm AM/PM", true, DatePart::Time},
        {"General", false, DatePart::Date},
        {"#,##0.00 \"lei\"", false, DatePart::Date},
        {"0.00%", false, DatePart::Date},
        {"[Red]#,##0;[Blue]-#,##0", false, DatePart::Date},
        {"@", false, DatePart::Date},
        {"\\d0", false, DatePart::Date},
    };
    for (const Case& c : cases) {
        DatePart part = DatePart::Date;
        EXPECT_EQ(isDateFormat(QString::fromLatin1(c.code), &part), c.date) << c.code;
        // For the other codes the part in the table is only a filler, so it is not compared.
        if (c.date) {
            EXPECT_EQ(part, c.part) << c.code;
        }
    }
    DatePart part;
    // Built-in formats are known by their number alone, with no format code to examine. The part
    // pointer may be left out, as in the last check.
    EXPECT_TRUE(isBuiltInDateFormat(14, &part));
    EXPECT_EQ(part, DatePart::Date);
    EXPECT_TRUE(isBuiltInDateFormat(22, &part));
    EXPECT_EQ(part, DatePart::DateTime);
    EXPECT_FALSE(isBuiltInDateFormat(4));
}
