// The bank's text file of payment orders, byte for byte against files the
// bank's import accepts: two layouts, two separators, an order in euros, a
// payee with Romanian letters and a whole amount.

#include "treasury/bank_file.h"

#include <QFile>

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

// The fields are filled by position, so a field added in the middle of RandFisierBanca shifts the
// values after it.
QList<RandFisierBanca> ordine()
{
    return {{QStringLiteral("12"), QDate(2024, 3, 5), 1500.50, QStringLiteral("RO49BTRL0000"), QStringLiteral("RO02ALFA"),
             QStringLiteral("Alfa SRL"), QStringLiteral("plata facturi"), 7, QStringLiteral("RON")},
            {QStringLiteral("13"), QDate(2024, 3, 6), 995.28, QStringLiteral("RO49BTRL0000"), QStringLiteral("RO03STIINTA"),
             QStringLiteral("Știință și Țară SRL"), QStringLiteral("avans în euro"), 8, QStringLiteral("EUR")},
            {QStringLiteral("14"), QDate(2024, 12, 31), 1500, QStringLiteral("RO49BTRL0000"), QStringLiteral("RO04BUGET"),
             QStringLiteral("Trezoreria Cluj"), QStringLiteral("impozit"), 9, QStringLiteral("RON")}};
}

TEST(BankFile, EachLayoutAndSeparatorMatchesItsGoldenFile)
{
    // All three values carry outer spaces, so the golden files also fix what becomes of them in
    // the output.
    const FirmaFisierBanca firma{QStringLiteral(" Korvane Demo SRL "), QStringLiteral("RO "), QStringLiteral(" 123")};
    struct Caz {
        FormatBanca format;
        const char* separator;
        const char* fisier;
    } cazuri[] = {{FormatBanca::Furnizori, ";", "op_furnizori_punct_virgula.csv"},
                  {FormatBanca::Furnizori, "\\", "op_furnizori_backslash.csv"},
                  {FormatBanca::BugetStat, ";", "op_buget_stat_punct_virgula.csv"},
                  {FormatBanca::BugetStat, "\\", "op_buget_stat_backslash.csv"}};
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.fisier);
        QStringList linii;
        for (const RandFisierBanca& r : ordine())
            linii << linieFisierBanca(r, c.format, QString::fromLatin1(c.separator), firma);
        // KORVANE_TEST_DIR must be a string literal, because it is joined to "/golden/" at compile
        // time.
        QFile golden(QStringLiteral(KORVANE_TEST_DIR "/golden/") + QLatin1String(c.fisier));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so its line ends are compared as they are stored.
        EXPECT_EQ(textFisierBanca(linii), golden.readAll());
    }
}

TEST(BankFile, AmountsTakeTheShortestFormWithAPoint)
{
    // Romanian writes a decimal comma, so a formatter that followed the default locale would fail
    // here.
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    // 0.1 + 0.2 is stored as 0.30000000000000004 and must still print as 0.3, while the last
    // amount needs all its 14 digits.
    const std::pair<double, const char*> cazuri[] = {
        {1500, "1500"}, {1500.5, "1500.5"}, {12.07, "12.07"}, {0.1 + 0.2, "0.3"}, {-250.75, "-250.75"}, {123456789012.34, "123456789012.34"}};
    for (const auto& [suma, text] : cazuri)
        EXPECT_EQ(sumaFisierBanca(suma), QLatin1String(text)) << suma;
    // The default locale is process-wide and would reach later tests. EXPECT does not leave the
    // test, so this line runs even after a failed case.
    QLocale::setDefault(QLocale::c());
}

TEST(BankFile, LettersOutsideTheCodePageBecomeQuestionMarks)
{
    // The first two characters have a byte each, 0xDE and 0x80; the check mark has none. The line
    // ends in CR LF.
    EXPECT_EQ(textFisierBanca({QStringLiteral("Ţ€✓")}), QByteArray("\xDE\x80?\r\n"));
    // No orders give an empty file, without even a line end.
    EXPECT_EQ(textFisierBanca({}), QByteArray());
}

} // namespace
} // namespace treasury::test
