#pragma once
// The fonts reports print with. The layouts name Windows families; each maps to a
// metric-compatible Liberation font by an explicit table, and the font files are loaded
// from their paths and registered under names of our own, so what is installed beside
// them (another version of Liberation, a font calling itself "Arial Narrow", fontconfig's
// substitutes) never changes a report.

#include "platform/report/layout.h"

#include <QFont>
#include <QString>

namespace platform::report {

// The font a report item is painted with. A family outside the table is left to the
// system, as a company's own header font may name any installed font.
QFont printFont(const Font& font);

// The file a layout family prints with in the given style; empty for a family outside
// the table.
QString printFontFile(const QString& family, bool bold, bool italic);

} // namespace platform::report
