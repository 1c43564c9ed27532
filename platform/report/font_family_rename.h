#pragma once
// A TrueType/OpenType font's bytes under another family name. Two installed versions of
// a font can share one family name; registered under a name of our own, a font is found
// by that name alone and no other installed font can stand in for it.

#include <QByteArray>
#include <QString>

namespace platform::report {

// The font with its family names (name records 1, 16 and 21) replaced; empty when the
// data is not a single sfnt font or its name table cannot be read.
QByteArray withFamilyName(const QByteArray& font, const QString& family);

} // namespace platform::report
