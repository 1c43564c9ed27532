// A tree written by any of the JSON writers reads back as the same tree, for the
// values that are hardest to carry: extreme and long doubles, Romanian letters
// raw and escaped, escapes and characters outside the basic plane.
#include "shell/text/json_parser.h"
#include "shell/text/json_writer.h"

#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

using namespace shell;

namespace {

::testing::AssertionResult SameTree(const TJson& A, const TJson& B)
{
    // Holds both subtrees as text, so a failure deep in a tree names the differing pair and not
    // the whole document.
    const QString Where = JsonCompactText(A) + QStringLiteral(" / ") + JsonCompactText(B);
    // Literals are shared instances, so equal ones have the same address; a literal against a
    // value of another kind fails here too.
    if (A.IsLiteral() || B.IsLiteral())
        return &A == &B ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << Where.toStdString();
    if (auto* N = dynamic_cast<const TJsonNumber*>(&A)) {
        auto* M = dynamic_cast<const TJsonNumber*>(&B);
        // The comparison is exact, with no tolerance. Since -0 == 0, a negative zero that comes
        // back as 0 still counts as equal.
        if (!M || N->Value != M->Value)
            return ::testing::AssertionFailure() << Where.toStdString();
        return ::testing::AssertionSuccess();
    }
    if (auto* S = dynamic_cast<const TJsonString*>(&A)) {
        auto* T = dynamic_cast<const TJsonString*>(&B);
        if (!T || S->Value != T->Value)
            return ::testing::AssertionFailure() << Where.toStdString();
        return ::testing::AssertionSuccess();
    }
    if (auto* X = dynamic_cast<const TJsonArray*>(&A)) {
        auto* Y = dynamic_cast<const TJsonArray*>(&B);
        if (!Y || X->GetCount() != Y->GetCount())
            return ::testing::AssertionFailure() << Where.toStdString();
        for (int i = 0; i < X->GetCount(); ++i)
            if (auto R = SameTree(*X->GetItem(i), *Y->GetItem(i)); !R)
                return R;
        return ::testing::AssertionSuccess();
    }
    auto* X = dynamic_cast<const TJsonObject*>(&A);
    auto* Y = dynamic_cast<const TJsonObject*>(&B);
    // Reached when A is none of the kinds above. Members are compared by position, so a changed
    // order fails even if the same names are present.
    if (!X || !Y || X->Count() != Y->Count())
        return ::testing::AssertionFailure() << Where.toStdString();
    for (int i = 0; i < X->Count(); ++i) {
        if (X->GetName(i) != Y->GetName(i))
            return ::testing::AssertionFailure() << Where.toStdString();
        if (auto R = SameTree(*X->GetValue(i), *Y->GetValue(i)); !R)
            return R;
    }
    return ::testing::AssertionSuccess();
}

// Each value as a service may send it, raw or escaped.
const char16_t* const kTrickyValues[] = {
    u"1.7976931348623157e308", u"-1.7976931348623157e308", u"2.2250738585072014e-308", u"5e-324",
    u"0.30000000000000004", u"0.3333333333333333", u"-6.666666666666667e19", u"999999999999999.9",
    u"1e15", u"999999999999999", u"10000000000000002", u"9007199254740993", u"0.0001",
    u"0.00009999999999999999", u"1.5e-5", u"4.9762", u"12.345678901234567", u"1e21", u"-0", u"0",
    u"\"\\u0218\\u021A\\u0219\\u021b\"", u"\"\u0218\u021A\u0219\u021B\"", u"\"Bra\\u0219ov, \u0218tefan\"",
    u"\"\\u0103 \u0103 \u015F\u0163 \u00E9\"", u"\"\\\" \\\\ / \\b\\f\\n\\r\\t \\u0000 \\u001f\"",
    u"\"\\u2028\\u2029 \u20AC \\ud83d\\ude00 \U0001F600\"", u"\"\"", u"null", u"true", u"false", u"[]", u"{}",
    u"[[1.1,\"\\u021a\"],{\"\\u0218\":0.1}]",
    u"{\"rows\":[{\"v\":1e-7,\"s\":\"\\u021a\"},{}],\"o\":{\"x\":0.30000000000000004}}",
};

// An object's members through the streaming writer, whose arrays hold objects only.
void Stream(TJsonWriter& W, const TJsonObject& Object)
{
    for (int i = 0; i < Object.Count(); ++i) {
        const QString Name = Object.GetName(i);
        const TJson* V = Object.GetValue(i);
        // Null has to be tested before IsLiteral, because the next branch writes a literal other
        // than true as false.
        if (V == TJsonNull::Instance())
            W.WriteNull(Name);
        else if (V->IsLiteral())
            W.WriteBoolean(Name, V == TJsonTrue::Instance());
        else if (auto* N = dynamic_cast<const TJsonNumber*>(V))
            W.WriteNumber(Name, N->Value);
        else if (auto* S = dynamic_cast<const TJsonString*>(V))
            W.WriteString(Name, S->Value);
        else if (auto* O = dynamic_cast<const TJsonObject*>(V)) {
            W.BeginNamedObject(Name);
            Stream(W, *O);
            W.EndObject();
        } else {
            // What is left must be an array whose elements are objects; the caller keeps other
            // arrays out of the tree.
            auto* A = dynamic_cast<const TJsonArray*>(V);
            W.BeginNamedArray(Name);
            for (int k = 0; k < A->GetCount(); ++k) {
                W.BeginObject();
                Stream(W, *dynamic_cast<const TJsonObject*>(A->GetItem(k)));
                W.EndObject();
            }
            W.EndArray();
        }
    }
}

} // namespace

TEST(JsonRoundTrip, TrickyValuesReadBackUnchanged)
{
    TJsonParser Parser;
    TJsonObject All;
    for (const char16_t* Source : kTrickyValues) {
        const QString Text = QString::fromUtf16(Source);
        // Folding and rounding happen in this first parse, so the comparisons below start from
        // values that a further trip must leave alone. The text 9007199254740993, for example,
        // becomes 9007199254740992 here.
        TJsonPtr Tree = Parser.Parse(Text);

        EXPECT_TRUE(SameTree(*Parser.Parse(JsonCompactText(*Tree)), *Tree)) << Text.toStdString();
        TStringBuilder Indented;
        Tree->WriteIndented(Indented, QLatin1Char('\t'), 1, 0);
        EXPECT_TRUE(SameTree(*Parser.Parse(Indented.ToText()), *Tree)) << Text.toStdString();
        EXPECT_TRUE(SameTree(*Parser.ParseUtf8(JsonCompactText(*Tree).toUtf8()), *Tree)) << Text.toStdString();
        // Root arrays stay out because Stream accepts only objects as elements, and the nested one
        // in the table starts with an array.
        if (!dynamic_cast<TJsonArray*>(Tree.get())) {
            // Taken before the move below empties Tree. Index -1 appends, so values with the same
            // text, such as -0 and 0, become two members of the same name.
            const QString Name = JsonCompactText(*Tree);
            All.SetPair(-1, Name, std::move(Tree));
        }
    }

    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("tricky.json"));
    {
        TJsonWriter W(Path, true, false, 2);
        W.BeginObject();
        Stream(W, All);
        W.EndObject();
        W.CheckComplete();
    }
    EXPECT_TRUE(SameTree(*Parser.ParseFile(Path), All));
}

// The general format with 15 significant digits: 1E15, 1.5E-5, 0.0001.
std::string General15(double X)
{
    char G[64];
    // Gives a signed exponent of at least two digits, such as 1e+15 or 1.5e-05; the 64 characters
    // leave ample room for 15 digits with sign, point and exponent.
    const auto R = std::to_chars(G, G + sizeof G, X, std::chars_format::general, 15);
    std::string S(G, R.ptr);
    if (const auto E = S.find('e'); E != std::string::npos) {
        std::string Exponent = S.substr(E + 1);
        const bool Negative = Exponent[0] == '-';
        // Drops the sign and leading zeros: "+15" becomes "15" and "-05" becomes "5", giving 1E15
        // and 1.5E-5. A digit other than 0 is always found, since this format uses an exponent
        // only below -4 or from 15 up.
        Exponent.erase(0, Exponent.find_first_not_of("+-0"));
        S = S.substr(0, E) + (Negative ? "E-" : "E") + Exponent;
    }
    return S;
}

// Any finite double, written as its number text, parses back to the same double;
// where 15 significant digits are enough the text is the general format's.
TEST(JsonRoundTrip, EveryDoubleReadsBackExactly)
{
    std::mt19937_64 Rng(20260113);
    std::uniform_real_distribution<double> Unit(-1, 1);
    std::uniform_int_distribution<int> Scale(-6, 17);
    TJsonParser Parser;
    int Short15 = 0;
    for (int i = 0; i < 40000; ++i) {
        double X;
        if (i % 3 == 0) {
            const std::uint64_t Bits = Rng(); // any exponent
            std::memcpy(&X, &Bits, sizeof X);
            // Infinities and NaN have no JSON number text.
            if (!std::isfinite(X))
                continue;
        } else if (i % 3 == 1) {
            // Magnitudes up to 1e17 cross both limits of the plain notation, 0.0001 and 1e15.
            X = Unit(Rng) * std::pow(10.0, Scale(Rng)); // around the plain-notation range
        } else {
            // At most 1e8 in size with two decimals, so about ten digits: 15 are enough here.
            X = std::round(Unit(Rng) * 1e10) / 100; // amounts with cents
        }
        const QString Text = JsonNumberText(X);
        const TJsonPtr Value = Parser.Parse(Text);
        auto* N = dynamic_cast<TJsonNumber*>(Value.get());
        ASSERT_NE(N, nullptr) << Text.toStdString();
        ASSERT_EQ(N->Value, X) << Text.toStdString();

        const std::string Short = General15(X);
        double Back = 0;
        std::from_chars(Short.data(), Short.data() + Short.size(), Back);
        // Only where 15 digits identify the double must the texts agree; 0.1 + 0.2, which needs
        // 17, would be checked by the exact read-back alone.
        if (Back == X) {
            ++Short15;
            ASSERT_EQ(Text.toStdString(), Short);
        }
    }
    // A third of the 40000 rounds, about 13333, are amounts, which puts the bound within reach of
    // them alone.
    EXPECT_GT(Short15, 10000); // the amounts did reach the 15-digit comparison
}
