// Seeded, bounded random checks of the JSON parser and writer: random trees must
// come back unchanged, random damage must end in a positioned error, never a crash.
#include "shell/text/json_parser.h"
#include "shell/text/json_writer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace shell;

namespace {

// Random source for the tests below. One seed fixes the engine's sequence, so a failing round
// comes back on the next run; adding or reordering a draw changes the trees that follow.
class TreeMaker {
public:
    explicit TreeMaker(unsigned Seed) : Rng(Seed) {}

    // Uniform in 0 to N - 1, so N must be at least 1.
    int Pick(int N) { return std::uniform_int_distribution<int>(0, N - 1)(Rng); }

    QString Text()
    {
        // Romanian letters (both s/t forms), escapes, control characters, a surrogate pair.
        static const QString Pool = QStringLiteral(u"abcXYZ 019.,:[]{}-\"\\/\t\r\n\b\f\x01\x1F"
                                                   u"ăâîşţĂÂÎŞŢșțȘȚé€\U0001F600");
        QString S;
        const int Length = Pick(12);
        for (int i = 0; i < Length; ++i) {
            QChar Ch = Pool[Pick(int(Pool.size()))];
            // A high surrogate brings its partner along and a low one drawn alone adds nothing, so
            // the text never holds half a pair. It can therefore be shorter or longer than Length.
            if (Ch.isHighSurrogate())
                S += QStringView(Pool).mid(Pool.indexOf(Ch), 2);
            else if (!Ch.isLowSurrogate())
                S += Ch;
        }
        return S;
    }

    double Number()
    {
        // Whole numbers, cents, wide fractions and magnitudes from tiny up to just under 1e39
        // reach both the plain and the exponent notation of the writer.
        switch (Pick(4)) {
        case 0: return Pick(2000) - 1000;
        case 1: return (Pick(2000000) - 1000000) / 100.0; // amounts with cents
        case 2: return std::uniform_real_distribution<double>(-1e6, 1e6)(Rng);
        default:
            return std::uniform_real_distribution<double>(-1, 1)(Rng) * std::pow(10.0, Pick(80) - 40);
        }
    }

    // Containers are likelier near the root, so most trees have some depth.
    TJsonPtr Value(int Depth, bool Container = false)
    {
        // Kinds 0 to 4 are plain values, 5 and 6 arrays, 7 and 8 objects. A forced container draws
        // from 5 to 8, and at depth 0 only 0 to 4 remain, which ends the recursion.
        const int Kind = Container ? 5 + Pick(4) : Pick(Depth > 0 ? 9 : 5);
        switch (Kind) {
        case 0: return TJsonPtr(TJsonNull::Instance());
        case 1: return TJsonPtr(Pick(2) ? static_cast<TJson*>(TJsonTrue::Instance()) : TJsonFalse::Instance());
        case 2:
        case 3: return TJsonPtr(new TJsonNumber(Number()));
        case 4: return TJsonPtr(new TJsonString(Text()));
        case 5:
        case 6: {
            auto A = std::make_unique<TJsonArray>();
            A->SetCount(Pick(5));
            for (int i = 0; i < A->GetCount(); ++i)
                A->SetItem(i, Value(Depth - 1));
            return TJsonPtr(A.release());
        }
        default: {
            auto O = std::make_unique<TJsonObject>();
            const int N = Pick(5);
            // Index -1 appends. About one name in four is the fixed one, so objects with repeated
            // names occur, and the round trip has to keep each of those members.
            for (int i = 0; i < N; ++i)
                O->SetPair(-1, Pick(4) ? Text() : QStringLiteral("dup"), Value(Depth - 1));
            return TJsonPtr(O.release());
        }
        }
    }

    std::mt19937 Rng;
};

// The parser stores the comma-below letters as plain letters; the writer never escapes them.
QString Folded(QString Text)
{
    // Can be run over a whole JSON document, since these letters occur only inside strings and
    // names and are swapped one for one.
    Text.replace(QChar(0x0218), QLatin1Char('S')).replace(QChar(0x0219), QLatin1Char('s'));
    Text.replace(QChar(0x021A), QLatin1Char('T')).replace(QChar(0x021B), QLatin1Char('t'));
    return Text;
}

} // namespace

TEST(JsonFuzz, RandomTreesRoundTrip)
{
    TreeMaker Maker(20240611);
    TJsonParser Parser;
    for (int Round = 0; Round < 400; ++Round) {
        auto Tree = Maker.Value(4, Round % 4 != 0);
        const QString Expected = Folded(JsonCompactText(*Tree));

        EXPECT_EQ(JsonCompactText(*Parser.Parse(JsonCompactText(*Tree))), Expected);
        EXPECT_EQ(JsonCompactText(*Parser.ParseUtf8(JsonCompactText(*Tree).toUtf8())), Expected);
        TStringBuilder Indented;
        Tree->WriteIndented(Indented, QLatin1Char(' '), 2, 0);
        EXPECT_EQ(JsonCompactText(*Parser.Parse(Indented.ToText())), Expected);
        // No folding here: a clone never passes through the parser, so the comma-below letters
        // must still be there.
        EXPECT_EQ(JsonCompactText(*Tree->Clone()), JsonCompactText(*Tree));
        // EXPECT lets the round finish its comparisons; the test then stops at the first bad round
        // and prints its tree.
        if (HasFailure())
            FAIL() << "round " << Round << ": " << Expected.toStdString();
    }
}

TEST(JsonFuzz, DamagedInputFailsWithPosition)
{
    TreeMaker Maker(77);
    TJsonParser Parser;
    const QRegularExpression Positioned(QStringLiteral(R"(^Error at \d+, \d+: .+)"));
    // The bytes above 0x7F can break UTF-8 sequences and the rest can break the JSON grammar, so
    // both kinds of failure are reached.
    const QByteArray Noise = QByteArrayLiteral("{}[],:\"\\-0123456789.eE+ tfnul\xC3\xA2\xC8\x99\xFF\x80\n");
    int Errors = 0;
    for (int Round = 0; Round < 3000; ++Round) {
        QByteArray Bytes = JsonCompactText(*Maker.Value(3, true)).toUtf8();
        const int Edits = 1 + Maker.Pick(3);
        for (int e = 0; e < Edits; ++e) {
            // Two removals can empty a document such as [], and Pick must not be called with 0; an
            // insertion then goes to position 0.
            const int At = Bytes.isEmpty() ? 0 : Maker.Pick(int(Bytes.size()));
            const char Ch = Noise[Maker.Pick(int(Noise.size()))];
            switch (Maker.Pick(3)) {
            case 0: Bytes.insert(At, Ch); break;
            case 1: Bytes.remove(At, 1); break;
            default: if (!Bytes.isEmpty()) Bytes[At] = Ch; break;
            }
        }
        try {
            auto Tree = Parser.ParseUtf8(Bytes);
            // whatever was accepted must be a stable, well-formed tree
            const QString Text = JsonCompactText(*Tree);
            // Parsing has already folded the letters, so the text must come back as it is, without
            // Folded.
            EXPECT_EQ(JsonCompactText(*Parser.Parse(Text)), Text);
        } catch (const EJsonError& E) {
            ++Errors;
            // Encoding errors carry no line and column, so they are exempt from the pattern but
            // still counted.
            if (E.Message() != QStringLiteral("Incorrect UTF-8 encoding")) {
                EXPECT_TRUE(Positioned.match(E.Message()).hasMatch()) << E.what();
            }
        }
    }
    EXPECT_GT(Errors, 1000); // the damage did reach the parser's error paths
}

namespace {

// Writes a random root object through the streaming writer and mirrors it as a tree.
void WriteMembers(TreeMaker& Maker, TJsonWriter& W, TJsonObject& Mirror, int Depth)
{
    // Each member goes to the writer and to the mirror in the same order with the same value, as
    // the final comparison covers member order. Depth 0 leaves only the five plain cases, which
    // ends the recursion.
    const int N = Maker.Pick(5);
    for (int i = 0; i < N; ++i) {
        const QString Name = Maker.Text();
        switch (Maker.Pick(Depth > 0 ? 7 : 5)) {
        case 0:
            W.WriteNull(Name);
            Mirror.SetPair(-1, Name, TJsonPtr(TJsonNull::Instance()));
            break;
        case 1: {
            const bool B = Maker.Pick(2);
            W.WriteBoolean(Name, B);
            Mirror.SetPair(-1, Name, TJsonPtr(B ? static_cast<TJson*>(TJsonTrue::Instance()) : TJsonFalse::Instance()));
            break;
        }
        case 2: {
            const double X = Maker.Number();
            W.WriteNumber(Name, X);
            Mirror.SetPair(-1, Name, TJsonPtr(new TJsonNumber(X)));
            break;
        }
        case 3:
        case 4: {
            const QString S = Maker.Text();
            W.WriteString(Name, S);
            Mirror.SetPair(-1, Name, TJsonPtr(new TJsonString(S)));
            break;
        }
        case 5: {
            auto Child = std::make_unique<TJsonObject>();
            W.BeginNamedObject(Name);
            WriteMembers(Maker, W, *Child, Depth - 1);
            W.EndObject();
            Mirror.SetPair(-1, Name, TJsonPtr(Child.release()));
            break;
        }
        default: {
            auto Items = std::make_unique<TJsonArray>();
            W.BeginNamedArray(Name);
            Items->SetCount(Maker.Pick(3));
            for (int k = 0; k < Items->GetCount(); ++k) {
                auto Element = std::make_unique<TJsonObject>();
                W.BeginObject();
                WriteMembers(Maker, W, *Element, Depth - 1);
                W.EndObject();
                Items->SetItem(k, TJsonPtr(Element.release()));
            }
            W.EndArray();
            Mirror.SetPair(-1, Name, TJsonPtr(Items.release()));
            break;
        }
        }
    }
}

} // namespace

TEST(JsonFuzz, WriterDocumentsParseBack)
{
    TreeMaker Maker(4242);
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("w.json"));
    for (int Round = 0; Round < 150; ++Round) {
        TJsonObject Mirror;
        {
            // Over six rounds the two flags take all four combinations. The same path is used
            // again each round, so leftover text from an earlier round would show in the parse.
            // The block ends the writer before the file is read.
            TJsonWriter W(Path, Round % 2 == 0, Round % 3 == 0, 2);
            W.BeginObject();
            WriteMembers(Maker, W, Mirror, 3);
            EXPECT_FALSE(W.EndObject());
            W.CheckComplete();
        }
        EXPECT_EQ(JsonCompactText(*TJsonParser().ParseFile(Path)), Folded(JsonCompactText(Mirror)));
        if (HasFailure())
            FAIL() << "round " << Round;
    }
}
