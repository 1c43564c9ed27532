// JSON value tree, parser, text routines and streaming writer.
#include "shell/text/json_parser.h"
#include "shell/text/json_value.h"
#include "shell/text/json_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// The parser is a temporary, so the returned tree has to stand on its own once the parser is gone.
TJsonPtr Parse(const QString& Text)
{
    return TJsonParser().Parse(Text);
}

QString Compact(const QString& Text)
{
    return JsonCompactText(*Parse(Text));
}

// Turns the exception into a value that the tables can compare. The placeholder matches none of
// the expected messages, so input that is wrongly accepted shows up as a mismatch.
QString ParseError(const QString& Text)
{
    try {
        Parse(Text);
    } catch (const EJsonError& E) {
        return E.Message();
    }
    return QStringLiteral("<no error>");
}

// Same scheme for raw bytes, since broken UTF-8 cannot be carried in a QString.
QString Utf8Error(const QByteArray& Bytes)
{
    try {
        TJsonParser().ParseUtf8(Bytes);
    } catch (const EJsonError& E) {
        return E.Message();
    }
    return QStringLiteral("<no error>");
}

// Copies the string out before the tree goes away at the end of the function; another kind of
// value gives a placeholder instead of a null access.
QString StringValue(const QString& Text)
{
    auto Value = Parse(Text);
    auto* S = dynamic_cast<TJsonString*>(Value.get());
    return S ? S->Value : QStringLiteral("<not a string>");
}

// Records its own destruction, to see what a container frees.
struct Probe : TJson {
    // Keeps a reference to the caller's counter, which must therefore be declared before the
    // container that holds the probe and outlive it.
    explicit Probe(int& Freed) : Freed(Freed) {}
    ~Probe() override { ++Freed; }
    TJsonPtr Clone() const override { return TJsonPtr(new Probe(Freed)); }
    void WriteCompact(TStringBuilder& B) const override { B.AppendText(QStringLiteral("0")); }
    int& Freed;
};

} // namespace

TEST(JsonParser, ContainersKeepMembersInOrder)
{
    auto Empty = Parse(QStringLiteral(" \t\r\n{} \n"));
    ASSERT_NE(dynamic_cast<TJsonObject*>(Empty.get()), nullptr);
    EXPECT_EQ(static_cast<TJsonObject*>(Empty.get())->Count(), 0);
    for (const char* Text : {"[]", "[ ]"}) {
        auto A = Parse(QString::fromLatin1(Text));
        ASSERT_NE(dynamic_cast<TJsonArray*>(A.get()), nullptr);
        EXPECT_EQ(static_cast<TJsonArray*>(A.get())->GetCount(), 0);
    }

    // The name a occurs twice, and both members keep their own index; the later one does not
    // replace the first.
    auto Tree = Parse(QStringLiteral(R"({"b": 1, "a": "x", "a": [true, null, {"z": false}]})"));
    auto* Obj = dynamic_cast<TJsonObject*>(Tree.get());
    ASSERT_NE(Obj, nullptr);
    ASSERT_EQ(Obj->Count(), 3);
    EXPECT_EQ(Obj->GetName(0), QStringLiteral("b"));
    EXPECT_EQ(Obj->GetName(1), QStringLiteral("a"));
    EXPECT_EQ(Obj->GetName(2), QStringLiteral("a"));
    EXPECT_EQ(dynamic_cast<TJsonNumber*>(Obj->GetValue(0))->Value, 1.0);
    EXPECT_EQ(dynamic_cast<TJsonString*>(Obj->GetValue(1))->Value, QStringLiteral("x"));
    EXPECT_EQ(JsonCompactText(*Obj), QStringLiteral(R"({"b":1,"a":"x","a":[true,null,{"z":false}]})"));
}

TEST(JsonParser, LiteralsAreSharedAndSurviveTheirContainers)
{
    {
        // The tree and Root are destroyed at the end of this block. If a container freed the
        // literals it holds, the uses after the block would touch freed objects.
        auto Tree = Parse(QStringLiteral("[null, false, true, null]"));
        auto* A = static_cast<TJsonArray*>(Tree.get());
        EXPECT_EQ(A->GetItem(0), TJsonNull::Instance());
        EXPECT_EQ(A->GetItem(1), TJsonFalse::Instance());
        EXPECT_EQ(A->GetItem(2), TJsonTrue::Instance());
        EXPECT_EQ(A->GetItem(3), TJsonNull::Instance());
        EXPECT_EQ(A->Clone().get() != nullptr, true);
        // Cloning a literal gives back the shared instance, so comparing by address stays valid in
        // copied trees.
        EXPECT_EQ(TJsonNull::Instance()->Clone().get(), TJsonNull::Instance());
        auto Root = Parse(QStringLiteral("true"));
        EXPECT_EQ(Root.get(), TJsonTrue::Instance());
    }
    EXPECT_EQ(JsonCompactText(*TJsonNull::Instance()), QStringLiteral("null"));
    EXPECT_EQ(Compact(QStringLiteral("[null,true]")), QStringLiteral("[null,true]"));
}

TEST(JsonParser, Numbers)
{
    struct Case {
        const char* Text;
        double Value;
    } Cases[] = {
        {"0", 0},
        {"-0.5e+2", -50},
        {"12.25", 12.25},
        {"1E3", 1000},
        {"2e-2", 0.02},
        {"4.9762", 4.9762}, // exchange rates must come back exact to the last bit
        {"0.1", 0.1},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1e-400", 0},
        {"-1e-99999999999999999999", 0},
    };
    // Values are compared exactly, not within a tolerance. A number too small for a double reads
    // as 0, even with an exponent far beyond the int range, while one too large is refused, as the
    // next test shows.
    for (const Case& C : Cases) {
        auto V = Parse(QString::fromLatin1(C.Text));
        auto* N = dynamic_cast<TJsonNumber*>(V.get());
        ASSERT_NE(N, nullptr) << C.Text;
        EXPECT_EQ(N->Value, C.Value) << C.Text;
    }
}

TEST(JsonParser, ErrorsNameLineAndColumn)
{
    struct Case {
        QString Text;
        QString Message;
    } Cases[] = {
        {"", "Error at 1, 1: No JSON value found"},
        {"  \r\n ", "Error at 2, 1: No JSON value found"},
        {"nul", "Error at 1, 1: Incorrect value nul"},
        {"NULL", "Error at 1, 1: Incorrect value NULL"},
        {"True", "Error at 1, 1: Incorrect value True"},
        {"[truex]", "Error at 1, 2: Incorrect value truex"},
        {"-", "Error at 1, 1: Number expected"},
        {"-a", "Error at 1, 2: Number expected"},
        {"1.", "Error at 1, 2: Digit expected"},
        {"1.x", "Error at 1, 3: Digit expected"},
        {"1e", "Error at 1, 2: Digit expected"},
        {"1e+]", "Error at 1, 4: Digit expected"},
        {"012", "Error at 1, 2: Unexpected character"},
        {"{} x", "Error at 1, 4: Unexpected character"},
        {"[1,\r\n  x]", "Error at 2, 3: Incorrect value x"},
        {"\nx", "Error at 2, 1: Incorrect value x"},
        {"\r\rx", "Error at 3, 1: Incorrect value x"},
        {"\t x", "Error at 1, 10: Incorrect value x"},
        {"[1,]", "Error at 1, 4: Incorrect value "},
        {"[1 2]", "Error at 1, 4: ']' expected"},
        {"[1", "Error at 1, 2: ']' expected"},
        {"{1:2}", "Error at 1, 2: String expected"},
        {"{\"a\" 1}", "Error at 1, 6: ':' expected"},
        {"{\"a\":1", "Error at 1, 6: '}' expected"},
        {"{\"a\":1,}", "Error at 1, 8: String expected"},
        {"\"abc", "Error at 1, 4: Unterminated string"},
        {"\"abc\\", "Error at 1, 5: Unterminated string"},
        {"\"a\\x\"", "Error at 1, 3: Incorrect escape sequence"},
        {"\"\\u12G4\"", "Error at 1, 6: Hexadecimal digit expected"},
        {"\"\\u12", "Error at 1, 5: Hexadecimal digit expected"},
        {"[1e400]", "Error at 1, 2: Number out of range"},
        {"-123456789e99999", "Error at 1, 1: Number out of range"},
    };
    // Where input ends too early the position is that of its last character, so "1." reports
    // column 2; a wrong character is reported at its own place, so "1.x" reports 3. A bad word or
    // an overflowing number is reported at its start, and an unknown escape at its backslash.
    for (const Case& C : Cases)
        EXPECT_EQ(ParseError(C.Text), C.Message) << C.Text.toStdString();
}

TEST(JsonParser, DeepNestingIsRefusedNotCrashed)
{
    const int Limit = TJsonParser::MaxDepth;
    EXPECT_NO_THROW(Parse(QString(Limit, QLatin1Char('[')) + QString(Limit, QLatin1Char(']'))));
    // The bracket that goes over the limit is the one reported, so the column is Limit + 1; the
    // missing closing brackets are never reached.
    EXPECT_EQ(ParseError(QString(Limit + 1, QLatin1Char('['))),
              QStringLiteral("Error at 1, %1: Nesting too deep").arg(Limit + 1));
    EXPECT_TRUE(ParseError(QString(200000, QLatin1Char('[')) + QStringLiteral("1")).endsWith(QStringLiteral("Nesting too deep")));
    EXPECT_TRUE(ParseError(QStringLiteral("{\"a\":").repeated(100000)).endsWith(QStringLiteral("Nesting too deep")));
}

TEST(JsonParser, StringEscapesAndRomanianLetters)
{
    EXPECT_EQ(StringValue(QStringLiteral(R"("\"\\\/\b\f\n\r\t")")), QStringLiteral("\"\\/\b\f\n\r\t"));
    // The escaped U+0103 comes back as a plain a, whereas the raw letter keeps its mark in the
    // Brasov case below.
    EXPECT_EQ(StringValue(QStringLiteral(R"("\u0219\u021B\u0103")")), QStringLiteral("sta"));
    EXPECT_EQ(StringValue(QStringLiteral(R"("\u0218\u021a")")), QStringLiteral("ST")); // as the raw letters
    EXPECT_EQ(StringValue(QStringLiteral(u"\"\u0218\u0219\u021A\u021B\"")), QStringLiteral("SsTt"));
    EXPECT_EQ(StringValue(QStringLiteral(R"("\u00e9\u00C9")")), QStringLiteral(u"\u00E9\u00C9"));
    EXPECT_EQ(StringValue(QStringLiteral(u"\"Brașov, ăâîşţ ĂÂÎŞŢ\"")), QStringLiteral(u"Brasov, ăâîşţ ĂÂÎŞŢ"));
    EXPECT_EQ(StringValue(QStringLiteral("\"a\x01\tb\"")), QStringLiteral("a\x01\tb")); // raw control characters pass
}

TEST(JsonParser, Utf8BytesAndFiles)
{
    TJsonParser Parser;
    auto V = Parser.ParseUtf8(QByteArray("\xEF\xBB\xBF{\"oras\":\"Bac\xC4\x83u\"}"));
    EXPECT_EQ(JsonCompactText(*V), QStringLiteral(u"{\"oras\":\"Bacău\"}"));

    // A broken or cut sequence, an overlong form, an encoded surrogate, a byte that never occurs
    // in UTF-8 and a stray continuation byte are all refused. The message has no position, unlike
    // syntax errors.
    for (const char* Bad : {"\"\xC3\x28\"", "\"\xC3\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\xFF", "[1,\x80]"})
        EXPECT_EQ(Utf8Error(QByteArray(Bad)), QStringLiteral("Incorrect UTF-8 encoding")) << Bad;
    // With nothing after the byte order mark the input counts as empty and gives the same message
    // and position as no bytes at all.
    EXPECT_EQ(Utf8Error(QByteArray("\xEF\xBB\xBF")), QStringLiteral("Error at 1, 1: No JSON value found"));
    EXPECT_EQ(Utf8Error(QByteArray()), QStringLiteral("Error at 1, 1: No JSON value found"));

    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("bom.json"));
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("\xEF\xBB\xBF");
    F.close();
    try {
        Parser.ParseFile(Path);
        ADD_FAILURE() << "no error";
    } catch (const EJsonError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Error at 1, 1: No JSON value found"));
    }
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write("{\"rate\": [4.9762, 5.0]}\r\n");
    F.close();
    EXPECT_EQ(JsonCompactText(*Parser.ParseFile(Path)), QStringLiteral("{\"rate\":[4.9762,5]}"));
    EXPECT_THROW(Parser.ParseFile(Dir.filePath(QStringLiteral("missing.json"))), std::runtime_error);
}

TEST(JsonText, EscapeAndNumberText)
{
    struct Esc {
        char16_t Ch;
        const char* Text;
    } Escapes[] = {{'"', "\\\""}, {'\\', "\\\\"}, {0x08, "\\b"}, {'\t', "\\t"}, {'\n', "\\n"},
                   {0x0C, "\\f"}, {'\r', "\\r"}, {0x1F, "\\u001F"}, {0x00, "\\u0000"}, {'/', "/"},
                   {'a', "a"}};
    for (const Esc& E : Escapes)
        EXPECT_EQ(JsonEscapeChar(QChar(E.Ch)), QString::fromLatin1(E.Text));
    EXPECT_EQ(JsonEscapeChar(QChar(0x0103)), QStringLiteral(u"ă"));

    // In this table plain notation runs from 0.0001 to just below 1e15; outside it the exponent
    // has neither plus sign nor leading zeros. The sign of -0.0 is dropped. 0.1 + 0.2 would be 0.3
    // at 15 digits, which is another double, so it is written with 17.
    struct Num {
        double X;
        const char* Text;
    } Numbers[] = {
        {0, "0"}, {-0.0, "0"}, {3, "3"}, {2.5, "2.5"}, {-0.25, "-0.25"}, {12.5, "12.5"},
        {1e15, "1E15"}, {1.5e-5, "1.5E-5"}, {0.0001, "0.0001"}, {0.00012, "0.00012"},
        {123456789012345, "123456789012345"}, {999999999999999, "999999999999999"}, {1e100, "1E100"},
        {-1.5e-7, "-1.5E-7"}, {1e-300, "1E-300"}, {100, "100"}, {4.9762, "4.9762"}, {0.1, "0.1"},
        // more than 15 digits only where 15 would read back as another double
        {999999999999999.9, "999999999999999.9"}, {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"}, {-2.0 / 3 * 1e20, "-6.666666666666666E19"},
        {1.7976931348623157e308, "1.7976931348623157E308"}, {5e-324, "5E-324"}, {1e16 + 2, "1.0000000000000002E16"},
    };
    for (const Num& N : Numbers)
        EXPECT_EQ(JsonNumberText(N.X), QString::fromLatin1(N.Text)) << N.Text;
    // JSON has no notation for these, so they are refused instead of being written as something a
    // reader could not parse.
    EXPECT_THROW(JsonNumberText(std::numeric_limits<double>::infinity()), EJsonError);
    EXPECT_THROW(JsonNumberText(std::nan("")), EJsonError);
}

TEST(JsonText, StringBuilderGrowth)
{
    TStringBuilder B;
    EXPECT_EQ(B.Capacity(), 0);
    B.Append(QLatin1Char('a'));
    EXPECT_EQ(B.Capacity(), 2); // twice the need when doubling is not enough
    B.AppendText(QStringLiteral("bc"));
    EXPECT_EQ(B.Capacity(), 4);
    B.AppendText(QString(10, QLatin1Char('x')));
    // The text now needs 13, which exceeds twice 4, so the capacity becomes twice the need, 26.
    EXPECT_EQ(B.Capacity(), 26);
    B.AppendText(QString());
    EXPECT_EQ(B.Length(), 13);
    // A capacity below the length cuts the text: only the first two of the 13 characters remain.
    B.SetCapacity(2);
    EXPECT_EQ(B.ToText(), QStringLiteral("ab"));
    B.Clear();
    EXPECT_EQ(B.ToText(), QString());
    // Clear drops the text but keeps the buffer size, unlike TJsonObject's Clear, which goes back
    // to 0.
    EXPECT_EQ(B.Capacity(), 2);
}

TEST(JsonTree, ObjectSlotsIndexesAndOwnership)
{
    int Freed = 0;
    TJsonObject Obj;
    EXPECT_EQ(Obj.Capacity(), 0);
    for (int i = 0; i < 16; ++i)
        Obj.SetPair(-1, QStringLiteral("k%1").arg(i), TJsonPtr(new TJsonNumber(i)));
    EXPECT_EQ(Obj.Capacity(), 16);
    Obj.SetPair(-1, QStringLiteral("p"), TJsonPtr(new Probe(Freed)));
    EXPECT_EQ(Obj.Capacity(), 32);
    EXPECT_EQ(Obj.Count(), 17);

    // Index 16 is the last of the 17 members, so this replaces name and value in place and Count
    // does not grow.
    Obj.SetPair(16, QStringLiteral("q"), TJsonPtr(TJsonNull::Instance()));
    EXPECT_EQ(Freed, 1); // replaced value freed
    EXPECT_EQ(Obj.GetName(16), QStringLiteral("q"));
    EXPECT_EQ(Obj.GetValue(16), TJsonNull::Instance());
    Obj.SetPair(0, QStringLiteral("k0"), TJsonPtr(nullptr));
    EXPECT_EQ(Obj.GetValue(0), TJsonNull::Instance()); // empty slot reads as null

    // Only -1 means append. Another negative index, the count itself (17) and a larger index are
    // refused, so a slot cannot be added by writing one past the end.
    for (int Bad : {-2, 17, 100}) {
        EXPECT_THROW(Obj.SetPair(Bad, QStringLiteral("x"), TJsonPtr(nullptr)), EJsonError);
        EXPECT_THROW(Obj.GetValue(Bad), EJsonError);
    }
    try {
        Obj.GetName(17);
    } catch (const EJsonError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Incorrect index"));
    }
    // Still in the object when it is cleared, which has to free it: the count goes from 1 to 2.
    Obj.SetPair(-1, QStringLiteral("p"), TJsonPtr(new Probe(Freed)));
    Obj.Clear();
    EXPECT_EQ(Freed, 2);
    EXPECT_EQ(Obj.Count(), 0);
    EXPECT_EQ(Obj.Capacity(), 0);
}

TEST(JsonTree, ArrayCountAndOwnership)
{
    int Freed = 0;
    {
        TJsonArray A;
        A.SetCount(3);
        EXPECT_EQ(A.GetItem(2), TJsonNull::Instance());
        A.SetItem(1, TJsonPtr(new Probe(Freed)));
        A.SetItem(2, TJsonPtr(new Probe(Freed)));
        // Shrinking frees the probe in slot 2; the one in slot 1 goes with the array at the end of
        // the block, which brings the count to 2.
        A.SetCount(2);
        EXPECT_EQ(Freed, 1);
        try {
            A.SetCount(-1);
            ADD_FAILURE();
        } catch (const EJsonError& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Value can't be negative"));
        }
        EXPECT_THROW(A.GetItem(2), EJsonError);
        EXPECT_THROW(A.GetItem(-1), EJsonError);
    }
    EXPECT_EQ(Freed, 2);
}

TEST(JsonTree, CloneIsDeepAndIndependent)
{
    auto Tree = Parse(QStringLiteral(R"({"a":[1,"x",{"b":null}],"c":true})"));
    auto Copy = Tree->Clone();
    EXPECT_EQ(JsonCompactText(*Copy), JsonCompactText(*Tree));
    // Member 0 is the array under a. Changing a string in it and then destroying the whole
    // original shows that the copy does not depend on the original's nodes.
    auto* Inner = static_cast<TJsonArray*>(static_cast<TJsonObject*>(Tree.get())->GetValue(0));
    static_cast<TJsonString*>(Inner->GetItem(1))->Value = QStringLiteral("changed");
    Tree.reset();
    EXPECT_EQ(JsonCompactText(*Copy), QStringLiteral(R"({"a":[1,"x",{"b":null}],"c":true})"));
}

TEST(JsonTree, IndentedText)
{
    auto Tree = Parse(QStringLiteral(R"({"id":5,"data":[{"v":"x"},[]],"e":{}})"));
    TStringBuilder B;
    // The arguments are the indent character, how many of it per level, and the starting level. An
    // empty container still puts its closing bracket on a line of its own.
    Tree->WriteIndented(B, QLatin1Char(' '), 2, 0);
    EXPECT_EQ(B.ToText(), QStringLiteral("{\r\n"
                                         "  \"id\": 5,\r\n"
                                         "  \"data\": [\r\n"
                                         "    {\r\n"
                                         "      \"v\": \"x\"\r\n"
                                         "    },\r\n"
                                         "    [\r\n"
                                         "    ]\r\n"
                                         "  ],\r\n"
                                         "  \"e\": {\r\n"
                                         "  }\r\n"
                                         "}"));
    TStringBuilder T;
    // With starting level 1 the opening bracket is not indented; the item sits at level 2 with two
    // tabs, and the closing bracket gets one.
    Parse(QStringLiteral("[1]"))->WriteIndented(T, QLatin1Char('\t'), 1, 1);
    EXPECT_EQ(T.ToText(), QStringLiteral("[\r\n\t\t1\r\n\t]"));
}

// Writer

namespace {

// Opened without text mode, so line ends are compared as the exact bytes on disk. An unreadable
// file gives a marker that matches no expected document.
QByteArray ReadAll(const QString& Path)
{
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<unreadable>");
}

// Runs the steps on a fresh writer and returns the message of the first refusal. Dir is declared
// before W, so the writer is gone before its directory is removed.
QString WriterError(const std::function<void(TJsonWriter&)>& Steps)
{
    QTemporaryDir Dir;
    TJsonWriter W(Dir.filePath(QStringLiteral("w.json")), true, false, 2);
    try {
        Steps(W);
    } catch (const EJsonError& E) {
        return E.Message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(JsonWriter, FormattedAndCompactDocuments)
{
    QTemporaryDir Dir;
    auto Write = [&](bool Formatted, bool Tabs) {
        const QString Path = Dir.filePath(QStringLiteral("doc.json"));
        {
            TJsonWriter W(Path, Formatted, Tabs, 2);
            W.BeginObject();
            W.WriteNumber(QStringLiteral("id"), 7);
            W.BeginNamedArray(QStringLiteral("data"));
            W.BeginObject();
            W.WriteString(QStringLiteral("value"), QStringLiteral("a"));
            // True means that a container is still open after the call; closing the root gives
            // false.
            EXPECT_TRUE(W.EndObject());
            EXPECT_TRUE(W.EndArray());
            EXPECT_FALSE(W.EndObject());
            W.CheckComplete();
        }
        return ReadAll(Path);
    };
    EXPECT_EQ(Write(true, false), QByteArray("{\r\n"
                                             "  \"id\": 7,\r\n"
                                             "  \"data\": [\r\n"
                                             "    {\r\n"
                                             "      \"value\": \"a\"\r\n"
                                             "    }\r\n"
                                             "  ]\r\n"
                                             "}"));
    EXPECT_EQ(Write(false, false), QByteArray("{\"id\":7,\"data\":[{\"value\":\"a\"}]}"));
    // With tabs each level takes one tab, although the width passed is still 2.
    EXPECT_EQ(Write(true, true), QByteArray("{\r\n\t\"id\": 7,\r\n\t\"data\": [\r\n\t\t{\r\n\t\t\t\"value\": \"a\"\r\n"
                                            "\t\t}\r\n\t]\r\n}"));

    for (bool Formatted : {true, false}) {
        const QString Path = Dir.filePath(QStringLiteral("empty.json"));
        {
            TJsonWriter W(Path, Formatted, false, 2);
            W.BeginObject();
            W.EndObject();
        }
        EXPECT_EQ(ReadAll(Path), Formatted ? QByteArray("{\r\n}") : QByteArray("{}"));
    }
}

TEST(JsonWriter, ValuesAndEscaping)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("v.json"));
    {
        TJsonWriter W(Path, false, false, 2);
        W.BeginObject();
        W.WriteNull(QStringLiteral("n"));
        W.WriteBoolean(QStringLiteral("t"), true);
        W.WriteBoolean(QStringLiteral("f"), false);
        W.WriteNumber(QStringLiteral("x"), 12.5);
        W.WriteNumber(QStringLiteral("i"), 3);
        // Holds a backslash followed by t and then a real tab, which must come out as \\t and \t
        // and not be confused.
        W.WriteString(QStringLiteral("s"), QStringLiteral(u"q\"b\\t\t\u0001ă"));
        // Names are escaped like values, and a null QString is written as an empty string, not as
        // null.
        W.WriteString(QStringLiteral("na\"me"), QString());
        W.BeginNamedObject(QStringLiteral("o"));
        W.EndObject();
        W.EndObject();
        W.CheckComplete();
    }
    EXPECT_EQ(ReadAll(Path), QByteArray("{\"n\":null,\"t\":true,\"f\":false,\"x\":12.5,\"i\":3,"
                                        "\"s\":\"q\\\"b\\\\t\\t\\u0001\xC4\x83\",\"na\\\"me\":\"\",\"o\":{}}"));
    auto Back = TJsonParser().ParseFile(Path);
    EXPECT_EQ(static_cast<TJsonObject*>(Back.get())->Count(), 8);
}

TEST(JsonWriter, MisuseIsRefused)
{
    const QString ObjectOnly = QStringLiteral("Can be used in JSON object only");
    const QString ArrayOnly = QStringLiteral("Can be used in JSON array only");
    const QString Nested = QStringLiteral("Incorrect nested level");
    // In each row only the last step breaks a rule. An unnamed BeginObject is valid as the root or
    // as an array element, so a second root is refused with the array message.
    struct Case {
        const char* Name;
        std::function<void(TJsonWriter&)> Steps;
        QString Message;
    } Cases[] = {
        {"second root", [](TJsonWriter& W) { W.BeginObject(); W.EndObject(); W.BeginObject(); }, ArrayOnly},
        {"object in object", [](TJsonWriter& W) { W.BeginObject(); W.BeginObject(); }, ArrayOnly},
        {"string before root", [](TJsonWriter& W) { W.WriteString(QStringLiteral("a"), QStringLiteral("b")); }, ObjectOnly},
        {"member in array", [](TJsonWriter& W) { W.BeginObject(); W.BeginNamedArray(QStringLiteral("a")); W.WriteNull(QStringLiteral("x")); }, ObjectOnly},
        {"end array in object", [](TJsonWriter& W) { W.BeginObject(); W.EndArray(); }, ArrayOnly},
        {"end object in array", [](TJsonWriter& W) { W.BeginObject(); W.BeginNamedArray(QStringLiteral("a")); W.EndObject(); }, ObjectOnly},
        {"end before begin", [](TJsonWriter& W) { W.EndObject(); }, ObjectOnly},
        {"incomplete", [](TJsonWriter& W) { W.BeginObject(); W.CheckComplete(); }, Nested},
        {"nothing written", [](TJsonWriter& W) { W.CheckComplete(); }, QStringLiteral("No JSON data")},
        {"NaN", [](TJsonWriter& W) { W.BeginObject(); W.WriteNumber(QStringLiteral("x"), std::nan("")); }, QStringLiteral("Number out of range")},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(WriterError(C.Steps), C.Message) << C.Name;

    // A path that cannot be created fails already in the constructor.
    EXPECT_THROW(TJsonWriter(QStringLiteral("/nonexistent-dir/x/y.json"), true, false, 2), std::runtime_error);
}
