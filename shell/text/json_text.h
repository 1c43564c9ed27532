#pragma once
// Text pieces shared by the JSON tree, parser and writer: the growable character
// buffer, the error type, character escaping and the locale-free number text.

#include <QString>
#include <stdexcept>

namespace shell {

class EJsonError : public std::runtime_error {
public:
    explicit EJsonError(const QString& Message);
    const QString& Message() const { return Message_; }

private:
    QString Message_;
};

// Character buffer whose capacity grows by doubling; Length() characters are in use.
class TStringBuilder {
public:
    explicit TStringBuilder(int Capacity = 0);

    void Clear() { Length_ = 0; }
    void Append(QChar Ch);
    void AppendText(const QString& S);
    void SetCapacity(int N);
    void EnsureCapacity(int N);
    void ToText(QString& S) const;
    QString ToText() const;

    int Length() const { return Length_; }
    int Capacity() const { return int(Buffer.size()); }

private:
    QString Buffer;
    int Length_ = 0;
};

QString JsonEscapeChar(QChar Ch);
void JsonQuoteText(TStringBuilder& Builder, const QString& S);
// General format with 15 significant digits, more when needed for the text to
// read back as the same double; "." as separator whatever the regional settings.
// Infinities and NaN have no JSON form: EJsonError.
QString JsonNumberText(double X);

} // namespace shell
