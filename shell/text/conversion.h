#pragma once
// The conversion error of the shell's text routines and the strict text to
// number conversion they share.

#include <QString>
#include <stdexcept>

namespace shell {

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// A whole number with an optional sign and surrounding blanks; anything else
// raises ConversionError.
int TextInIntreg(const QString& text);

} // namespace shell
