// Barcode images and the generator's files, decoded back with a barcode reader.

#include "catalog/barcode_files.h"

#include <QImage>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

namespace {

using catalog::TipCodBare;

// The text a reader finds in the image; empty when none.
QString citeste(const QImage& imagine)
{
    const QImage gri = imagine.convertToFormat(QImage::Format_Grayscale8);
    // The view only points into the pixels of gri, so gri must live until the read is done. The
    // row stride is passed because QImage pads each row to a multiple of 4 bytes: a width of 421
    // takes 424.
    const ZXing::ImageView v(gri.constBits(), gri.width(), gri.height(), ZXing::ImageFormat::Lum,
                             static_cast<int>(gri.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    // Extended Code 39 writes a lower-case letter as a pair of characters; without this mode the
    // reader would return the pairs, not "abc+1".
    hints.setTryCode39ExtendedMode(true);
    const ZXing::Result r = ZXing::ReadBarcode(v, hints);
    return r.isValid() ? QString::fromStdWString(r.text()) : QString();
}

// For 400638133393 the digits weighted 1, 3, 1, 3… sum to 20 + 3 * 23 = 89, and 1 is missing to
// reach 90. A text of 11 digits or one with a letter gives -1.
TEST(Ean13, CheckDigitsOfKnownCodes)
{
    struct Caz {
        const char* cod;
        int cifra;
    };
    const Caz cazuri[] = {{"400638133393", 1}, {"590123412345", 7}, {"978030640615", 7},
                          {"00000000000", -1}, {"40063813339A", -1}};
    for (const Caz& c : cazuri)
        EXPECT_EQ(catalog::CifraControlEan13(QString::fromLatin1(c.cod)), c.cifra) << c.cod;
}

TEST(BarcodeImage, EveryKindReadsBack)
{
    struct Caz {
        TipCodBare tip;
        const char* date;
        const char* citit;
    };
    // Text in and text read are the same except for EAN-13, where the 12 digits come back with
    // their check digit appended.
    const Caz cazuri[] = {
        {TipCodBare::QrCode, "#A100#Surub M8#buc", "#A100#Surub M8#buc"},
        {TipCodBare::DataMatrix, ";P-7;22", ";P-7;22"},
        {TipCodBare::Code39, "ABC-123", "ABC-123"},
        {TipCodBare::Code39Ext, "abc+1", "abc+1"},
        {TipCodBare::Ean13, "400638133393", "4006381333931"},
        {TipCodBare::Code128, "Lot 42/a", "Lot 42/a"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.date);
        // Two-dimensional codes are drawn square, linear ones wide enough for their bars.
        const bool doi = catalog::EsteCod2D(c.tip);
        const QImage img = catalog::DeseneazaCodBare(c.tip, QString::fromUtf8(c.date), doi ? QSize(240, 240) : QSize(420, 120));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(citeste(img), QString::fromUtf8(c.citit));
    }
}

// Letters do not fit EAN-13 and '#' is outside plain Code 39. Both give a null image; the error
// text is optional, as the second call shows.
TEST(BarcodeImage, TextTheSymbologyCannotHold)
{
    QString eroare;
    EXPECT_TRUE(catalog::DeseneazaCodBare(TipCodBare::Ean13, QStringLiteral("12AB"), QSize(300, 100), &eroare).isNull());
    EXPECT_FALSE(eroare.isEmpty());
    EXPECT_TRUE(catalog::DeseneazaCodBare(TipCodBare::Code39, QStringLiteral("A#B"), QSize(300, 100)).isNull());
}

TEST(BarcodeFiles, OneJpegPerRowNamedByTheFirstCell)
{
    QTemporaryDir dir;
    const std::vector<QStringList> foaie{
        {"Cod", "Denumire", "UM"},
        {"A1", "Surub", "buc"},
        {"A2", "Piulita"},
        {"A1", "Saiba", "buc"},   // same file: the later row replaces the earlier image
    };
    catalog::RezultatFisiere r =
        catalog::GenereazaFisiereCoduri(foaie, TipCodBare::QrCode, QStringLiteral("#"), dir.path(), QSize(200, 200));
    // Counts rows written, not files: the two A1 rows share one file, so three writes leave two
    // images.
    EXPECT_EQ(r.scrise, 3);
    EXPECT_TRUE(r.refuzate.empty());
    QImage a1(catalog::NumeFisierCod(dir.path(), "A1"), "JPG");
    ASSERT_FALSE(a1.isNull());
    EXPECT_EQ(a1.size(), QSize(200, 200));
    EXPECT_EQ(citeste(a1), "#A1#Saiba#buc");
    // The row has no third cell, so the text ends after the second one with no trailing separator.
    EXPECT_EQ(citeste(QImage(catalog::NumeFisierCod(dir.path(), "A2"))), "#A2#Piulita");

    // one-dimensional kinds encode the first column only; a row it cannot hold is reported
    const std::vector<QStringList> coduri{{"EAN"}, {"400638133393", "ignorat"}, {"12X"}, {"590123412345"}};
    r = catalog::GenereazaFisiereCoduri(coduri, TipCodBare::Ean13, QString(), dir.path(), QSize(400, 120));
    EXPECT_EQ(r.scrise, 2);
    ASSERT_EQ(r.refuzate.size(), 1u);
    // Row numbers count the heading as row 1, so "12X" is row 3. The refusal does not stop the row
    // after it from being written.
    EXPECT_EQ(r.refuzate[0].rand, 3);
    // The file is named by the 12 digits in the cell, although the image holds all 13.
    EXPECT_EQ(citeste(QImage(catalog::NumeFisierCod(dir.path(), "590123412345"))), "5901234123457");

    // a first cell that cannot name a file
    r = catalog::GenereazaFisiereCoduri({{"Cod"}, {"a/b"}}, TipCodBare::Code128, QString(), dir.path(), QSize(300, 100));
    EXPECT_EQ(r.scrise, 0);
    EXPECT_EQ(r.refuzate.size(), 1u);
}

TEST(BarcodeFiles, RowData)
{
    // The separator precedes each cell, the first included, and an empty one simply joins them.
    // Code 128 takes the first cell alone, without a separator.
    EXPECT_EQ(catalog::DateRand({"a", "b", "c"}, TipCodBare::QrCode, "#"), "#a#b#c");
    EXPECT_EQ(catalog::DateRand({"a", "b", "c"}, TipCodBare::DataMatrix, ""), "abc");
    EXPECT_EQ(catalog::DateRand({"a", "b"}, TipCodBare::Code128, "#"), "a");
}

} // namespace
