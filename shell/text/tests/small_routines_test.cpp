/*
 * Covers fiscal code validation, removal of blanks and diacritics, lists of small numbers kept as
 * comma-separated text, and lookups of system names and folders. Cleaning and validating are
 * separate steps: ValideazaCodFiscal trims only the ends and refuses an RO prefix, so blanks
 * inside a code have to go through EliminaSpatii first.
 */
#include "shell/text/conversion.h"
#include "shell/text/small_routines.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace shell;

TEST(SmallRoutines, ValideazaCodFiscal)
{
    // The last digit checks the others: their weighted sum times 10, modulo 11. For 19 the digit 1
    // weighs 2, and 20 modulo 11 is 9.
    const struct { const char* cif; bool valid; } cases[] = {
        {"18547290", true},       // remainder 10 counts as check digit 0
        {" 18547290 ", true},     // surrounding blanks are trimmed
        {"18547291", false},      // wrong check digit
        {"14399840", true},
        {"1234567897", true},     // ten digits, check digit 7
        {"1234567890", false},
        {"19", true},             // the shortest code
        {"0018547290", false},    // leading zeros
        {"018547290", false},
        {"0", false},             // zeros alone match their check digit
        {"00", false},
        {"0000000000", false},
        {"00018547290", false},   // eleven digits
        {"185 47290", false},     // blank inside
        {"RO18547290", false},    // prefix left to the caller
        {"1854729a", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValideazaCodFiscal(QString::fromUtf8(c.cif)), c.valid) << c.cif;
}

TEST(SmallRoutines, EliminaSpatii)
{
    EXPECT_EQ(EliminaSpatii(QStringLiteral(" RO 185\t47 290 ")), QStringLiteral("RO18547290"));
    EXPECT_EQ(EliminaSpatii(QString::fromUtf8("12\u00A034")), QStringLiteral("1234"));
    EXPECT_EQ(EliminaSpatii(QStringLiteral("   ")), QString());
}

TEST(SmallRoutines, FaraDiacritice)
{
    // both comma-below and cedilla forms, upper and lower case
    EXPECT_EQ(FaraDiacritice(QStringLiteral(u"ȘșȚțŞşŢţĂăÂâÎî")), QStringLiteral("SsTtSsTtAaAaIi"));
    // decomposed letters too; other characters stay as they are
    EXPECT_EQ(FaraDiacritice(QStringLiteral(u"S\u0326coala nr. 1 & Co")), QStringLiteral("Scoala nr. 1 & Co"));
}

TEST(SmallRoutines, NumberListRoundTrip)
{
    ListaNumere l;
    int n = -1;
    // The count travels apart from the list, and the -1 set before the call shows that it is
    // overwritten.
    TextInListaNumere(l, n, QStringLiteral("3,17,250"));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(l.valori[0], 3);
    EXPECT_EQ(l.valori[1], 17);
    EXPECT_EQ(l.valori[2], 250);
    EXPECT_EQ(ListaNumereInText(l, n), QStringLiteral("3,17,250"));
    // The count passed in decides how much is written, not what the list holds, so 2 gives just
    // the first two values.
    EXPECT_EQ(ListaNumereInText(l, 2), QStringLiteral("3,17"));
    EXPECT_EQ(ListaNumereInText(l, 0), QString());

    // Reusing a filled list starts over: the count becomes 1 instead of growing from 3.
    TextInListaNumere(l, n, QStringLiteral("0"));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(l.valori[0], 0);

    QStringList fifty;
    for (int i = 1; i <= 50; ++i)
        fifty << QString::number(i);
    // Fifty numbers are the most a list accepts; the next test shows 51 being refused.
    TextInListaNumere(l, n, fifty.join(u','));
    EXPECT_EQ(n, 50);
    EXPECT_EQ(ListaNumereInText(l, 50), fifty.join(u','));
}

TEST(SmallRoutines, NumberListRejectsWhatItCannotHold)
{
    ListaNumere l;
    int n = 0;
    // Empty items are refused at the start, in the middle and at the end, as are letters, negative
    // numbers and 256.
    for (const char* bad : {"", "1,2,", ",1", "1,,2", "a", "1,256", "-1"})
        EXPECT_THROW(TextInListaNumere(l, n, QString::fromLatin1(bad)), ConversionError) << bad;
    QStringList many;
    for (int i = 0; i < 51; ++i)
        many << QStringLiteral("1");
    EXPECT_THROW(TextInListaNumere(l, n, many.join(u',')), ConversionError);
}

TEST(SmallRoutines, SystemNamesAndFolders)
{
    // The user name depends on the machine, so the test can only ask that it is not blank.
    EXPECT_FALSE(NumeUtilizatorWindows().trimmed().isEmpty());
    EXPECT_EQ(CitesteNumeCalculator(), QSysInfo::machineHostName());
    for (auto f : {FolderSpecial::Documente, FolderSpecial::DateLocale}) {
        const QString p = CaleFolderSpecial(f);
        EXPECT_FALSE(p.isEmpty());
        // The path must be absolute; whether the folder exists is not checked.
        EXPECT_TRUE(QDir::isAbsolutePath(p)) << p.toStdString();
    }
}
