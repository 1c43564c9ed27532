#pragma once
// JSON parser building a TJson tree from text, UTF-8 bytes or a file. Every
// malformed input raises EJsonError "Error at <line>, <column>: <message>" and
// returns no tree.

#include "shell/text/json_value.h"

#include <QByteArray>
#include <QString>

namespace shell {

class TJsonParser {
public:
    // Deeper documents are refused instead of exhausting the stack.
    static constexpr int MaxDepth = 512;

    TJsonParser();

    TJsonPtr Parse(const QString& Text);
    TJsonPtr ParseUtf8(const QByteArray& Bytes);
    // A file that cannot be read raises std::runtime_error.
    TJsonPtr ParseFile(const QString& FileName);

private:
    bool AtEnd() const { return Position > Text.size(); }
    QChar Current() const { return Text[Position - 1]; }
    bool AtDigit() const { return !AtEnd() && Current() >= QLatin1Char('0') && Current() <= QLatin1Char('9'); }
    void SkipBlanks();
    void SkipDigits();
    void Require(QChar Ch);
    [[noreturn]] void Fail(const QString& Message, int At) const;

    TJsonPtr ParseValue();
    TJsonPtr ParseLiteral();
    QString ParseString();
    TJsonPtr ParseNumber();
    TJsonPtr ParseArray();
    TJsonPtr ParseObject();
    void EnterContainer();

    QString Text;
    int Position = 1;
    TStringBuilder Buffer;
    int Depth = 0;
};

} // namespace shell
