// Word splitting and text replacement.
#include "shell/text/rezumator.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(Rezumator, SplitsIntoWords)
{
    TRezumator Rez;
    // Leading, trailing and repeated separators yield no empty words, so seven separators around
    // three letters still give three items.
    EXPECT_EQ(Rez.ImparteInCuvinte(QStringLiteral(",,a, b;;c,"), SeparatoriCuvinte()),
              QStringList({"a", "b", "c"}));
    EXPECT_EQ(Rez.ImparteInCuvinte(QStringLiteral("RO123\tBrașov_x~y"), SeparatoriCuvinte()),
              QStringList({"RO123", QStringLiteral(u"Brașov"), "x", "y"}));
    EXPECT_TRUE(Rez.ImparteInCuvinte(QStringLiteral(" ;,"), SeparatoriCuvinte()).isEmpty());
    // With an empty separator set nothing splits, and the blank stays inside the single word.
    EXPECT_EQ(Rez.ImparteInCuvinte(QStringLiteral("a b"), TSetCaractere()), QStringList({"a b"}));

    // This overload appends to the caller's list and does not clear it first.
    QStringList Lista{QStringLiteral("deja")};
    Rez.ImparteInCuvinte(QStringLiteral("x y"), Lista, SeparatoriCuvinte());
    EXPECT_EQ(Lista, QStringList({"deja", "x", "y"}));
}

TEST(Rezumator, SeparatorSetOfTheWindows)
{
    const TSetCaractere& S = SeparatoriCuvinte();
    // The characters sit at the edges of the ranges: / and : enclose the digits, @ and [ the
    // capitals, and { follows z. A set that is off by one at an edge fails here.
    for (char C : QByteArray("\x01\t\n !/:@[_{~"))
        EXPECT_TRUE(S.Contains(QLatin1Char(C))) << int(C);
    // The literal is cut after \x00 because a hex escape would otherwise swallow the digits 09.
    // Code 0, DEL and letters outside ASCII belong to words.
    for (QChar C : QStringLiteral(u"\x00" "09AZaz\x7F\u00E2\u0219"))
        EXPECT_FALSE(S.Contains(C)) << int(C.unicode());
}

TEST(Rezumator, ReplacesEveryOccurrence)
{
    TRezumator Rez;
    // The flags stand in a different order here than in the call below. Where case is preserved,
    // it is copied letter by letter: AbC replaced by xyzw gives XyZw, the w having no counterpart,
    // and Leu turns RON into Ron.
    struct Case {
        const char* Cauta;
        const char* Inlocuire;
        const char* Sursa;
        bool Cuvinte;
        bool IgnoraMajusculele;
        bool PastreazaMajusculele;
        const char* Rezultat;
    } Cases[] = {
        {"param_moneda", "EUR", "Total param_moneda; param_monedax", true, false, false, "Total EUR; param_monedax"},
        {"param_moneda", "EUR", "param_moneda", true, false, false, "EUR"},
        {"aa", "a", "aaaa", false, false, false, "aa"},   // no overlap, no rescan
        {"a", "aa", "aXa", false, false, false, "aaXaa"}, // inserted text is not scanned
        {"x", "", "xxaxx", false, false, false, "a"},
        {"abc", "xyzw", "AbC", false, true, true, "XyZw"},
        {"ABC", "q", "abc ABC", false, false, false, "abc q"},
        {"ABC", "q", "abc ABC", false, true, false, "q q"},
        {"leu", "RON", "Leu, leu; leul", true, true, true, "Ron, ron; leul"},
        {"", "x", "abc", false, false, false, "abc"},
        {"a", "x", "", false, false, false, ""},
        {"abcd", "x", "abc", false, false, false, "abc"},
    };
    for (const Case& C : Cases) {
        // The marker proves that the result is written even when nothing is replaced.
        QString Rezultat = QStringLiteral("<untouched>");
        // Whole-word matching has no flag of its own here: a filled separator set asks for it, and
        // an empty set lets a match start and end anywhere. Only the characters around the match
        // are tested, so the underscore within param_moneda does no harm, while the x in
        // param_monedax prevents a match.
        Rez.InlocuiesteTot(QString::fromLatin1(C.Cauta), QString::fromLatin1(C.Inlocuire),
                           QString::fromLatin1(C.Sursa), C.IgnoraMajusculele, C.PastreazaMajusculele,
                           C.Cuvinte ? SeparatoriCuvinte() : TSetCaractere(), Rezultat);
        EXPECT_EQ(Rezultat, QString::fromLatin1(C.Rezultat)) << C.Sursa << " / " << C.Cauta;
    }
}

TEST(Rezumator, ReplacesOneOccurrenceFromPosition)
{
    TRezumator Rez;
    QString Rezultat;
    // Positions count from 1, and the variable is both input and output: it gives where to start
    // and returns where the match was found.
    int Pozitie = 1;
    Rez.Inlocuieste(QStringLiteral("ro"), QString(), QStringLiteral("RO12345678"), Pozitie, true, false, false,
                    SeparatoriCuvinte(), Rezultat);
    EXPECT_EQ(Rezultat, QStringLiteral("12345678"));

    Pozitie = 1;
    Rez.Inlocuieste(QStringLiteral("ro"), QString(), QStringLiteral("RO12345678"), Pozitie, false, false, false,
                    SeparatoriCuvinte(), Rezultat);
    EXPECT_EQ(Rezultat, QStringLiteral("RO12345678"));
    // Zero means that nothing was found; the result is then a copy of the source.
    EXPECT_EQ(Pozitie, 0);

    // only the first occurrence at or after the position
    Pozitie = 3;
    // The search starts at the blank in position 3, so the second RO, at position 4, is replaced
    // and the third is left alone.
    Rez.Inlocuieste(QStringLiteral("RO"), QStringLiteral("-"), QStringLiteral("RO RO RO"), Pozitie, false, false,
                    false, SeparatoriCuvinte(), Rezultat);
    EXPECT_EQ(Rezultat, QStringLiteral("RO - RO"));
    EXPECT_EQ(Pozitie, 4);

    // whole words: the occurrence inside a word is skipped
    Pozitie = 0;
    Rez.Inlocuieste(QStringLiteral("RO"), QStringLiteral("X"), QStringLiteral("ROMA RO"), Pozitie, false, true,
                    false, SeparatoriCuvinte(), Rezultat);
    EXPECT_EQ(Rezultat, QStringLiteral("ROMA X"));

    // no room left for an occurrence
    Pozitie = 5;
    // Only one character remains from position 5, too few for the two of RO, and the RO at the
    // start lies before the search.
    Rez.Inlocuieste(QStringLiteral("RO"), QString(), QStringLiteral("RO123"), Pozitie, false, false, false,
                    SeparatoriCuvinte(), Rezultat);
    EXPECT_EQ(Rezultat, QStringLiteral("RO123"));
    EXPECT_EQ(Pozitie, 0);
}

TEST(Rezumator, TextInitial)
{
    TRezumator Rez;
    EXPECT_TRUE(Rez.TextInitial().isEmpty());
    Rez.SetTextInitial(QStringLiteral("abc"));
    EXPECT_EQ(Rez.TextInitial(), QStringLiteral("abc"));
}
