/*
 * Builds JSON text in a buffer whose string is kept at full capacity, with Length_ marking the
 * part in use. JsonQuoteText sends each character through JsonEscapeChar into such a buffer, and
 * JsonNumberText produces number text with to_chars, which ignores the locale.
 */
#include "shell/text/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace shell {

EJsonError::EJsonError(const QString& Message)
    : std::runtime_error(Message.toStdString()), Message_(Message)
{
}

TStringBuilder::TStringBuilder(int Capacity)
{
    SetCapacity(Capacity);
}

void TStringBuilder::SetCapacity(int N)
{
    if (N < 0)
        N = 0;
    Buffer.resize(N);
    // Shrinking cuts off the text beyond the new size, so Length_ stays within Buffer.
    if (Length_ > N)
        Length_ = N;
}

void TStringBuilder::EnsureCapacity(int N)
{
    const int Current = Capacity();
    if (Current >= N)
        return;
    const int Doubled = Current * 2;
    // Doubling keeps repeated appends cheap; a larger jump takes twice the need. From 256, a need
    // of 257 gives 512 and a need of 600 gives 1200; from 0, a need of 1 gives 2.
    SetCapacity(Doubled < N ? N * 2 : Doubled);
}

void TStringBuilder::Append(QChar Ch)
{
    ++Length_;
    EnsureCapacity(Length_);
    Buffer[Length_ - 1] = Ch;
}

void TStringBuilder::AppendText(const QString& S)
{
    if (S.isEmpty())
        return;
    // The old length is where the new text goes, and must be saved before Length_ moves.
    const int Start = Length_;
    Length_ += int(S.size());
    EnsureCapacity(Length_);
    std::copy(S.cbegin(), S.cend(), Buffer.begin() + Start);
}

void TStringBuilder::ToText(QString& S) const
{
    S = Length_ <= 0 ? QString() : Buffer.left(Length_);
}

QString TStringBuilder::ToText() const
{
    QString S;
    ToText(S);
    return S;
}

QString JsonEscapeChar(QChar Ch)
{
    switch (Ch.unicode()) {
    case '"': return QStringLiteral("\\\"");
    case '\\': return QStringLiteral("\\\\");
    case 0x08: return QStringLiteral("\\b");
    case '\t': return QStringLiteral("\\t");
    case '\n': return QStringLiteral("\\n");
    case 0x0C: return QStringLiteral("\\f");
    case '\r': return QStringLiteral("\\r");
    default: break;
    }
    if (Ch.unicode() < 0x20)
        return QStringLiteral("\\u") + QStringLiteral("%1").arg(Ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QString(Ch);
}

void JsonQuoteText(TStringBuilder& Builder, const QString& S)
{
    Builder.Append(QLatin1Char('"'));
    for (QChar Ch : S)
        Builder.AppendText(JsonEscapeChar(Ch));
    Builder.Append(QLatin1Char('"'));
}

QString JsonNumberText(double X)
{
    if (!std::isfinite(X))
        throw EJsonError(QStringLiteral("Number out of range"));
    // Negative zero compares equal to 0 too and is written without its sign.
    if (X == 0)
        return QStringLiteral("0");

    // The shortest digits that read back as the same double: the 15 significant
    // digits of the general format whenever they are enough, 16 or 17 otherwise.
    char Sci[64];
    // Without a precision, to_chars gives the shortest digits that read back exactly; the
    // scientific form also exposes the exponent.
    const auto R = std::to_chars(Sci, Sci + sizeof Sci, X, std::chars_format::scientific);
    const std::string Text(Sci, R.ptr);
    const auto EPos = Text.find('e');
    const int Exponent = std::atoi(Text.c_str() + EPos + 1);
    const std::string Mantissa = Text.substr(0, EPos);

    // Plain notation for exponents -4 to 14: 0.0001 stays "0.0001", while 0.00001 becomes "1E-5"
    // and 1e15 becomes "1E15". The range also keeps the plain text well inside Fixed.
    if (Exponent >= -4 && Exponent < 15) {
        char Fixed[64];
        const auto P = std::to_chars(Fixed, Fixed + sizeof Fixed, X, std::chars_format::fixed);
        return QString::fromLatin1(Fixed, qsizetype(P.ptr - Fixed));
    }
    const std::string Out = Mantissa + "E" + std::to_string(Exponent);
    return QString::fromLatin1(Out.data(), qsizetype(Out.size()));
}

} // namespace shell
