// Amounts in Romanian words.
#include "shell/text/cifre_to_litere.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// The settings every window uses: lower case, lei, decimals in words.
QString Litere(double Suma)
{
    // Each amount gets a new component, so nothing carries over between rows. Only the letter case
    // differs from the defaults; the expected texts therefore also pin down the default currency
    // and the decimals in words.
    TCifreToLitere C;
    C.SetCharCase(TCifreToLitere::ecLowerCase);
    QString Text;
    C.Convert(Text, Suma);
    return Text;
}

} // namespace

// Compares whole amounts with their spelling, which is one run of letters without blanks. The rows
// sit where the wording changes: one against several, the teens, the "si" between tens and units,
// and each step from thousands to billions. The count agrees with the noun after it, so 12 is
// "doisprezecelei" but 12000 is "douasprezecemiilei", and 2 is "doilei" but 2000000 is
// "douamilioanelei".
TEST(CifreToLitere, AmountsInWords)
{
    struct Case {
        // Whole amounts omit the bani, except 0, which spells both parts. Rounding comes before
        // the sign and the split: -0.001 becomes zero and loses its minus, -0.50 keeps it before
        // "zerolei", and 1.999 carries into the lei as "doilei".
        double Suma;
        const char* Text;
    } Cases[] = {
        {0, "zeroleisizerobani"},
        {0.50, "zeroleisicincizecibani"},
        {0.01, "zeroleisiunban"},
        {0.02, "zeroleisidoibani"},
        {1, "unleu"},
        {1.01, "unleusiunban"},
        {1.02, "unleusidoibani"},
        {2, "doilei"},
        {10, "zecelei"},
        {11, "unsprezecelei"},
        {12, "doisprezecelei"},
        {14, "patrusprezecelei"},
        {16, "sasesprezecelei"},
        {20, "douazecilei"},
        {21, "douazecisiunulei"},
        {22, "douazecisidoilei"},
        {66, "saizecisisaselei"},
        {80, "optzecilei"},
        {100, "unasutalei"},
        {102, "unasutadoilei"},
        {112, "unasutadoisprezecelei"},
        {212, "douasutedoisprezecelei"},
        {999, "nouasutenouazecisinoualei"},
        {1000, "unamielei"},
        {1001, "unamieunulei"},
        {1002, "unamiedoilei"},
        {1012, "unamiedoisprezecelei"},
        {2000, "douamiilei"},
        {12000, "douasprezecemiilei"},
        {22000, "douazecisidouamiilei"},
        {102000, "unasutadouamiilei"},
        {1000000, "unmilionlei"},
        {1000001, "unmilionunulei"},
        {2000000, "douamilioanelei"},
        {12000000, "douasprezecemilioanelei"},
        {32000002, "treizecisidouamilioanedoilei"},
        {2500000.75, "douamilioanecincisutemiileisisaptezecisicincibani"},
        {1234.01, "unamiedouasutetreizecisipatruleisiunban"},
        {1234.02, "unamiedouasutetreizecisipatruleisidoibani"},
        {1234.12, "unamiedouasutetreizecisipatruleisidoisprezecebani"},
        {999999999.99, "nouasutenouazecisinouamilioanenouasutenouazecisinouamiinouasutenouazecisinoualeisi"
                       "nouazecisinouabani"},
        {1000000000, "unmiliardlei"},
        {1000000001, "unmiliardunulei"},
        {2000000000, "douamiliardelei"},
        {12000000000, "douasprezecemiliardelei"},
        {22000000002, "douazecisidouamiliardedoilei"},
        {212000000000, "douasutedouasprezecemiliardelei"},
        {1002000000005, "unamiedouamiliardecincilei"},
        {-12.50, "-doisprezeceleisicincizecibani"},
        {-0.50, "-zeroleisicincizecibani"},
        {-0.001, "zeroleisizerobani"},
        {1.999, "doilei"}, // more than two decimals: rounded to the cent
        {2.999999999999, "treilei"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Litere(C.Suma), QString::fromLatin1(C.Text)) << C.Text;
}

// Every row with an expected text spells the same 1234.56, so the differences between those texts
// come from the settings alone. In the "no currency" row the code is requested too, yet nothing is
// appended, since there is no currency to name.
TEST(CifreToLitere, SettingsShapeTheText)
{
    struct Case {
        const char* Name;
        // Applied to a component still at its defaults. Both wrapping rows cut inside words. With
        // a width of 20 the breaks start at characters 20 and 40 of the finished text, the two
        // line-end characters included, so the lines hold 19, 18 and 16 letters. The equal split
        // divides the same 53 letters into 25 and 28.
        std::function<void(TCifreToLitere&)> Set;
        // Null marks the row that spells -2 instead of 1234.56; its expected text stands in the
        // loop below.
        const char* Text;
    } Cases[] = {
        {"normal", [](TCifreToLitere&) {}, "UnaMiedouasutetreizecisipatruLeisicincizecisisaseBani"},
        {"first upper", [](TCifreToLitere& C) { C.SetCharCase(TCifreToLitere::ecFirstUpper); },
         "Unamiedouasutetreizecisipatruleisicincizecisisasebani"},
        {"upper", [](TCifreToLitere& C) { C.SetCharCase(TCifreToLitere::ecUpperCase); },
         "UNAMIEDOUASUTETREIZECISIPATRULEISICINCIZECISISASEBANI"},
        {"no decimals", [](TCifreToLitere& C) { C.SetZecimale(TCifreToLitere::noFara); },
         "UnaMiedouasutetreizecisipatruLei"},
        {"decimals in digits", [](TCifreToLitere& C) { C.SetZecimale(TCifreToLitere::noCuZecimaleCifre); },
         "UnaMiedouasutetreizecisipatruLeisi, 56"},
        {"pounds with code",
         [](TCifreToLitere& C) { C.SeteazaMoneda(TCifreToLitere::moGBP); C.SetPuneAcronimul(true); },
         "UnaMiedouasutetreizecisipatruLiresicincizecisisasePence (GBP)"},
        {"euro", [](TCifreToLitere& C) { C.SeteazaMoneda(TCifreToLitere::moEUR); },
         "UnaMiedouasutetreizecisipatruEurosicincizecisisaseEuroCenti"},
        {"no currency",
         [](TCifreToLitere& C) { C.SeteazaMoneda(TCifreToLitere::moNone); C.SetPuneAcronimul(true); },
         "UnaMiedouasutetreizecisipatrusicincizecisisase"},
        {"lei with code", [](TCifreToLitere& C) { C.SetPuneAcronimul(true); },
         "UnaMiedouasutetreizecisipatruLeisicincizecisisaseBani (RON)"},
        {"fixed lines",
         [](TCifreToLitere& C) { C.SetCharCase(TCifreToLitere::ecLowerCase); C.SetWrapTextAt(20); },
         "unamiedouasutetreiz\r\necisipatruleisicin\r\ncizecisisasebani"},
        {"half lines",
         [](TCifreToLitere& C) { C.SetCharCase(TCifreToLitere::ecLowerCase); C.SetWrapTextEgal(true); },
         "unamiedouasutetreizecisip\r\natruleisicincizecisisasebani"},
        {"negative with code",
         [](TCifreToLitere& C) { C.SetCharCase(TCifreToLitere::ecLowerCase); C.SetPuneAcronimul(true); },
         nullptr},
    };
    for (const Case& C : Cases) {
        TCifreToLitere Component;
        C.Set(Component);
        QString Text;
        if (C.Text) {
            Component.Convert(Text, 1234.56);
            EXPECT_EQ(Text, QString::fromLatin1(C.Text)) << C.Name;
        } else {
            // Sign and currency code together: the minus comes before the words and the code after
            // them.
            Component.Convert(Text, -2);
            EXPECT_EQ(Text, QStringLiteral("-doilei (RON)")) << C.Name;
        }
    }
}

// One leu and one ban take the currency's singular words, in every case setting.
TEST(CifreToLitere, SingularUnits)
{
    // The singular depends on the whole count being one, not on its last digit: 21.01 pounds gives
    // the plural "Lire" but the singular "Peny". Zero takes the plural, as in "ZeroLeisiunBan".
    // Without a currency the numbers stay in the short form, "Unsiun".
    struct Case {
        TCifreToLitere::Mo Moneda;
        TCifreToLitere::ch CharCase;
        double Suma;
        const char* Text;
    } Cases[] = {
        {TCifreToLitere::moRON, TCifreToLitere::ecNormal, 1, "UnLeu"},
        {TCifreToLitere::moRON, TCifreToLitere::ecNormal, 1.01, "UnLeusiunBan"},
        {TCifreToLitere::moRON, TCifreToLitere::ecNormal, 0.01, "ZeroLeisiunBan"},
        {TCifreToLitere::moRON, TCifreToLitere::ecUpperCase, 1.01, "UNLEUSIUNBAN"},
        {TCifreToLitere::moUSD, TCifreToLitere::ecNormal, 1.01, "UnDolarsiunCent"},
        {TCifreToLitere::moUSD, TCifreToLitere::ecNormal, 0.02, "ZeroDolarisidoiCenti"},
        {TCifreToLitere::moEUR, TCifreToLitere::ecLowerCase, 1.01, "uneurosiuneurocent"},
        {TCifreToLitere::moGBP, TCifreToLitere::ecNormal, 21.01, "DouazecisiunuLiresiunPeny"},
        {TCifreToLitere::moNone, TCifreToLitere::ecNormal, 1.01, "Unsiun"},
    };
    for (const Case& C : Cases) {
        TCifreToLitere Component;
        Component.SeteazaMoneda(C.Moneda);
        Component.SetCharCase(C.CharCase);
        QString Text;
        Component.Convert(Text, C.Suma);
        EXPECT_EQ(Text, QString::fromLatin1(C.Text)) << C.Text;
    }
}

TEST(CifreToLitere, PropertiesAndEvents)
{
    TCifreToLitere C;
    // The defaults are read first, because the same component is changed by every later step of
    // this test.
    EXPECT_EQ(C.CharCase(), TCifreToLitere::ecNormal);
    EXPECT_EQ(C.Moneda(), TCifreToLitere::moRON);
    EXPECT_EQ(C.Zecimale(), TCifreToLitere::noCuZecimaleLitere);
    EXPECT_EQ(C.WrapTextAt(), 0);
    EXPECT_FALSE(C.WrapTextEgal());
    EXPECT_FALSE(C.PuneAcronimul());

    // Passing 0 switches the equal split on although the width was already 0, so the setter acts
    // even when the value does not change. A form that stores the split as false must therefore
    // set it after the width.
    C.SetWrapTextAt(0); // as a form loads it: WrapTextAt first, then WrapTextEgal
    EXPECT_TRUE(C.WrapTextEgal());
    C.SetWrapTextEgal(false);
    EXPECT_FALSE(C.WrapTextEgal());
    C.SetWrapTextAt(30);
    EXPECT_FALSE(C.WrapTextEgal());
    // The two ways of wrapping exclude each other: choosing the equal split resets the width of 30
    // to 0.
    C.SetWrapTextEgal(true);
    EXPECT_EQ(C.WrapTextAt(), 0);

    // Both handlers add to one list, so comparing it checks their order and that each ran exactly
    // once. They also confirm that the component passes itself as the sender.
    QStringList Calls;
    C.OnBeforeConvert = [&](TCifreToLitere* S) { Calls << QStringLiteral("before"); EXPECT_EQ(S, &C); };
    C.OnAfterConvert = [&](TCifreToLitere* S) { Calls << QStringLiteral("after"); EXPECT_EQ(S, &C); };
    QString Text;
    // The equal split is still on from the step above; it is switched off so that the expected
    // text has no line break.
    C.SetWrapTextEgal(false);
    C.Convert(Text, 5);
    EXPECT_EQ(Text, QStringLiteral("CinciLei"));
    EXPECT_EQ(Calls, QStringList({"before", "after"}));

    // an amount that cannot be spelled leaves the text alone, still with both events
    for (double Bad : {1e15, -1e16, std::nan(""), HUGE_VAL}) {
        // The handlers stay attached, so the list must be emptied for each value. Text gets a
        // known content first, which shows that Convert neither clears nor overwrites it for
        // amounts too large in either direction, NaN or infinity.
        Calls.clear();
        Text = QStringLiteral("neschimbat");
        C.Convert(Text, Bad);
        EXPECT_EQ(Text, QStringLiteral("neschimbat"));
        EXPECT_EQ(Calls, QStringList({"before", "after"}));
    }
}
