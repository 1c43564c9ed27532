/*
 * Recursive descent over the parser's own copy of the text: Parse resets the state, ParseValue
 * picks a routine by the first character, and arrays and objects call back into ParseValue. The
 * routines share Position, which is 1-based and stands one past the last character at the end, so
 * AtEnd() has to be tested before Current(). Each value routine starts on the first character of
 * its token and leaves Position just after the last. Syntax errors leave through Fail as
 * exceptions, and unwinding frees the containers built so far.
 */
#include "shell/text/json_parser.h"

#include <QFile>
#include <QStringDecoder>
#include <charconv>
#include <stdexcept>

namespace shell {

namespace {

bool IsBlank(QChar Ch)
{
    return Ch == QLatin1Char('\t') || Ch == QLatin1Char('\n') || Ch == QLatin1Char('\r') || Ch == QLatin1Char(' ');
}

// Characters that stop a bare word. The set is wider than the separators, so that in null"x" the
// word is read as null and the quote is left for the caller to refuse.
bool EndsLiteral(QChar Ch)
{
    return IsBlank(Ch) || QStringLiteral(",:[]{}-\"").contains(Ch);
}

// Gives -1 for a non-digit, which the caller can tell from the digit value 0.
int HexValue(QChar Ch)
{
    const char16_t C = Ch.unicode();
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// Romanian comma-below letters are stored as plain letters, written raw or escaped
// alike, so that a tree written out reads back the same.
QChar FoldCommaBelow(QChar Ch)
{
    switch (Ch.unicode()) {
    case 0x0218: return QLatin1Char('S');
    case 0x0219: return QLatin1Char('s');
    case 0x021A: return QLatin1Char('T');
    case 0x021B: return QLatin1Char('t');
    default: return Ch;
    }
}

// Some services also send an escaped a-breve, stored as a plain a; the writer
// never escapes it, so written trees are not affected.
QChar FoldEscaped(char16_t Code)
{
    return Code == 0x0103 ? QLatin1Char('a') : FoldCommaBelow(QChar(Code));
}

// Decimal exponent of the leading significant digit of a validated JSON number,
// saturated so that huge exponents cannot overflow.
long long LeadingExponent(const std::string& Number)
{
    const auto EPos = Number.find_first_of("eE");
    const std::string Mantissa = Number.substr(0, EPos);
    long long Exponent = 0;
    if (EPos != std::string::npos) {
        size_t i = EPos + 1;
        const bool Negative = Number[i] == '-';
        if (Number[i] == '+' || Number[i] == '-')
            ++i;
        // Capping at each step keeps the product within long long however many exponent digits
        // follow.
        for (; i < Number.size(); ++i)
            Exponent = std::min(Exponent * 10 + (Number[i] - '0'), 1'000'000'000LL);
        if (Negative)
            Exponent = -Exponent;
    }
    // Searching for 1 to 9 skips a minus sign, leading zeros and the dot in one go.
    const size_t Digits = Mantissa.find_first_of("123456789");
    if (Digits == std::string::npos)
        return -1; // zero
    const size_t Dot = Mantissa.find('.');
    const long long DotAt = Dot == std::string::npos ? (long long)Mantissa.size() : (long long)Dot;
    // Before the dot the exponent is the number of digits that follow up to the dot; after it, the
    // distance back to the dot. "1234.5" gives 4 - 0 - 1 = 3 and "0.005" gives 1 - 4 = -3.
    const long long Lead = (long long)Digits < DotAt ? DotAt - (long long)Digits - 1 : DotAt - (long long)Digits;
    return Lead + Exponent;
}

} // namespace

TJsonParser::TJsonParser()
    : Buffer(256)
{
}

TJsonPtr TJsonParser::Parse(const QString& NewText)
{
    Text = NewText;
    Position = 1;
    // A parse that threw leaves Depth raised, so a parser used again must start from zero here.
    Depth = 0;
    TJsonPtr Value = ParseValue();
    // Blanks may follow the value, but a second value, as in "1 2", is an error.
    SkipBlanks();
    if (!AtEnd())
        Fail(QStringLiteral("Unexpected character"), Position);
    return Value;
}

TJsonPtr TJsonParser::ParseUtf8(const QByteArray& Bytes)
{
    QByteArray Body = Bytes;
    if (Body.startsWith("\xEF\xBB\xBF"))
        Body.remove(0, 3);
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being kept for a later call. ConvertInitialBom keeps a second byte order mark as a
    // character, which the parser then refuses.
    QStringDecoder Decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // decode() returns a lazy proxy; the conversion to QString does the work, so it must happen
    // before hasError() is asked.
    const QString Decoded = Decoder.decode(Body);
    if (Decoder.hasError())
        throw EJsonError(QStringLiteral("Incorrect UTF-8 encoding"));
    return Parse(Decoded);
}

TJsonPtr TJsonParser::ParseFile(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file %1: %2")
                                     .arg(FileName, File.errorString())
                                     .toStdString());
    const QByteArray Bytes = File.readAll();
    // readAll() returns whatever it got before a failure, so without this check a truncated
    // document would be parsed.
    if (File.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("Cannot read file %1: %2")
                                     .arg(FileName, File.errorString())
                                     .toStdString());
    return ParseUtf8(Bytes);
}

void TJsonParser::Fail(const QString& Message, int At) const
{
    // Line and column are counted over the characters before the error position.
    const int Limit = std::min<int>(At, int(Text.size()));
    int Line = 1;
    int Column = 1;
    for (int i = 0; i < Limit - 1; ++i) {
        const QChar Ch = Text[i];
        if (Ch == QLatin1Char('\t')) {
            // Moves to the next tab stop, eight columns apart: columns 1 to 8 all lead to column
            // 9.
            Column += 8 - (Column - 1) % 8;
        } else if (Ch == QLatin1Char('\r')) {
            ++Line;
            Column = 1;
        } else if (Ch == QLatin1Char('\n')) {
            // The line feed of a CR LF pair adds nothing, since its carriage return already
            // counted the line.
            if (i == 0 || Text[i - 1] != QLatin1Char('\r')) {
                ++Line;
                Column = 1;
            }
        } else {
            ++Column;
        }
    }
    // Message is filled in last because it can quote input; a "%1" inside it would otherwise be
    // replaced by a later arg().
    throw EJsonError(QStringLiteral("Error at %1, %2: %3").arg(Line).arg(Column).arg(Message));
}

void TJsonParser::SkipBlanks()
{
    while (!AtEnd() && IsBlank(Current()))
        ++Position;
}

void TJsonParser::SkipDigits()
{
    while (AtDigit())
        ++Position;
}

void TJsonParser::Require(QChar Ch)
{
    if (AtEnd() || Current() != Ch)
        Fail(QStringLiteral("'%1' expected").arg(Ch), Position);
    ++Position;
}

TJsonPtr TJsonParser::ParseValue()
{
    SkipBlanks();
    if (AtEnd())
        Fail(QStringLiteral("No JSON value found"), Position);
    const QChar Ch = Current();
    if (Ch == QLatin1Char('"'))
        return TJsonPtr(new TJsonString(ParseString()));
    if (Ch == QLatin1Char('-') || (Ch >= QLatin1Char('0') && Ch <= QLatin1Char('9')))
        return ParseNumber();
    if (Ch == QLatin1Char('['))
        return ParseArray();
    if (Ch == QLatin1Char('{'))
        return ParseObject();
    return ParseLiteral();
}

TJsonPtr TJsonParser::ParseLiteral()
{
    const int Start = Position;
    // The run may be empty, as for the "]" in "[1,]"; it matches no literal, so a trailing comma
    // in an array ends in Fail.
    while (!AtEnd() && !EndsLiteral(Current()))
        ++Position;
    const QString Run = Text.mid(Start - 1, Position - Start);
    if (Run == QLatin1String("null"))
        return TJsonPtr(TJsonNull::Instance());
    if (Run == QLatin1String("false"))
        return TJsonPtr(TJsonFalse::Instance());
    if (Run == QLatin1String("true"))
        return TJsonPtr(TJsonTrue::Instance());
    Fail(QStringLiteral("Incorrect value ") + Run, Start);
}

QString TJsonParser::ParseString()
{
    if (AtEnd() || Current() != QLatin1Char('"'))
        Fail(QStringLiteral("String expected"), Position);
    ++Position;
    // One buffer serves all strings. That works because the text is taken out at the end, before
    // another string can be parsed.
    Buffer.Clear();
    for (;;) {
        if (AtEnd())
            Fail(QStringLiteral("Unterminated string"), Position);
        const QChar Ch = Current();
        if (Ch == QLatin1Char('"')) {
            ++Position;
            break;
        }
        if (Ch != QLatin1Char('\\')) {
            Buffer.Append(FoldCommaBelow(Ch));
            ++Position;
            continue;
        }
        // Remembers where the escape began, so that an unknown one is reported at its backslash.
        const int Backslash = Position++;
        if (AtEnd())
            Fail(QStringLiteral("Unterminated string"), Position);
        switch (Current().unicode()) {
        case '"':
        case '/':
        case '\\': Buffer.Append(Current()); break;
        case 'b': Buffer.Append(QChar(0x08)); break;
        case 'f': Buffer.Append(QChar(0x0C)); break;
        case 'n': Buffer.Append(QLatin1Char('\n')); break;
        case 'r': Buffer.Append(QLatin1Char('\r')); break;
        case 't': Buffer.Append(QLatin1Char('\t')); break;
        case 'u': {
            char16_t Code = 0;
            for (int i = 0; i < 4; ++i) {
                // Advances before reading, so the loop ends on the fourth digit and the common
                // step after the switch moves past it.
                ++Position;
                const int Digit = AtEnd() ? -1 : HexValue(Current());
                if (Digit < 0)
                    Fail(QStringLiteral("Hexadecimal digit expected"), Position);
                Code = char16_t(Code * 16 + Digit);
            }
            // Each escape adds one UTF-16 unit; the two halves of an escaped surrogate pair become
            // one character by standing side by side.
            Buffer.Append(FoldEscaped(Code));
            break;
        }
        default: Fail(QStringLiteral("Incorrect escape sequence"), Backslash);
        }
        ++Position;
    }
    return Buffer.ToText();
}

TJsonPtr TJsonParser::ParseNumber()
{
    const int Start = Position;
    if (Current() == QLatin1Char('-'))
        ++Position;
    if (AtEnd())
        Fail(QStringLiteral("Number expected"), Position);
    // A leading zero stands alone: in "012" the number ends after the 0, and the caller then
    // refuses the 1.
    if (Current() == QLatin1Char('0'))
        ++Position;
    else if (AtDigit())
        SkipDigits();
    else
        Fail(QStringLiteral("Number expected"), Position);

    if (!AtEnd() && Current() == QLatin1Char('.')) {
        ++Position;
        if (!AtDigit())
            Fail(QStringLiteral("Digit expected"), Position);
        SkipDigits();
    }
    if (!AtEnd() && (Current() == QLatin1Char('e') || Current() == QLatin1Char('E'))) {
        ++Position;
        if (!AtEnd() && (Current() == QLatin1Char('+') || Current() == QLatin1Char('-')))
            ++Position;
        if (!AtDigit())
            Fail(QStringLiteral("Digit expected"), Position);
        SkipDigits();
    }

    // The validated text is converted with correct rounding, independent of the locale.
    const std::string Number = Text.mid(Start - 1, Position - Start).toStdString();
    double Value = 0;
    const auto Result = std::from_chars(Number.data(), Number.data() + Number.size(), Value);
    // from_chars reports overflow and underflow with the same code and leaves Value unchanged, so
    // the text itself must decide: "1e400" has leading exponent 400 and fails, "1e-400" has -400
    // and becomes zero.
    if (Result.ec == std::errc::result_out_of_range) {
        // Below the smallest double: zero. Above the largest: there is no sound value.
        if (LeadingExponent(Number) >= 0)
            Fail(QStringLiteral("Number out of range"), Start);
        // The sign survives underflow as negative zero.
        Value = Number[0] == '-' ? -0.0 : 0.0;
    }
    return TJsonPtr(new TJsonNumber(Value));
}

void TJsonParser::EnterContainer()
{
    // 512 nested containers pass and the 513th fails. The caller lowers Depth again once its
    // container is closed.
    if (++Depth > MaxDepth)
        Fail(QStringLiteral("Nesting too deep"), Position);
}

TJsonPtr TJsonParser::ParseArray()
{
    EnterContainer();
    ++Position;
    // Elements are collected first because the array needs its count set before SetItem accepts an
    // index.
    std::vector<TJsonPtr> Values;
    SkipBlanks();
    // At the end of the text the loop is entered on purpose, so that ParseValue reports the
    // missing value.
    if (AtEnd() || Current() != QLatin1Char(']')) {
        for (;;) {
            Values.push_back(ParseValue());
            SkipBlanks();
            if (AtEnd() || Current() != QLatin1Char(','))
                break;
            ++Position;
            SkipBlanks();
        }
    }
    Require(QLatin1Char(']'));
    auto Array = std::make_unique<TJsonArray>();
    Array->SetCount(int(Values.size()));
    for (int i = 0; i < int(Values.size()); ++i)
        Array->SetItem(i, std::move(Values[size_t(i)]));
    --Depth;
    return TJsonPtr(Array.release());
}

TJsonPtr TJsonParser::ParseObject()
{
    EnterContainer();
    ++Position;
    auto Object = std::make_unique<TJsonObject>();
    SkipBlanks();
    if (AtEnd() || Current() != QLatin1Char('}')) {
        for (;;) {
            // Name holds its own text, so strings inside the value may overwrite Buffer. After a
            // comma a name is required, which refuses "{"a":1,}".
            const QString Name = ParseString();
            SkipBlanks();
            Require(QLatin1Char(':'));
            SkipBlanks();
            // Index -1 appends without looking for the name, so duplicate members are all kept, in
            // document order.
            Object->SetPair(-1, Name, ParseValue());
            SkipBlanks();
            if (AtEnd() || Current() != QLatin1Char(','))
                break;
            ++Position;
            SkipBlanks();
        }
    }
    Require(QLatin1Char('}'));
    --Depth;
    return TJsonPtr(Object.release());
}

} // namespace shell
