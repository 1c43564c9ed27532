#pragma once
// The invoice layouts (nine Romanian, six bilingual) as reports: a fresh copy
// of the layout per print, its "{Param.name}" texts filled and the components
// the print adjusts (header colour and font, quantity total, letterheads).

#include "platform/report/report.h"
#include "sales/invoice_print_options.h"
#include "sales/invoice_print_texts.h"

#include <QColor>
#include <QFont>
#include <QHash>

namespace sales {

// The layout of report `nume` ("rFactFirst", "rinvoice2"...) of module `modul`; ReportError when the program lacks it.
platform::report::Report machetaFactura(const QString& nume, const QString& modul = QStringLiteral("rv"));

// Each "{Param.x}" (any letter case) replaced by parameter x, an unknown one by
// nothing; carriage returns become line breaks.
void completeazaParametri(platform::report::Report& r, const QHash<QString, QString>& parametri);

// The program-wide table-header colour and header font.
struct AspectAntet {
    QColor culoare;
    QFont font;
};

void pregatesteMachetaFactura(platform::report::Report& r, const VariantaFactura& v, const OptiuniTiparire& o,
                              const AspectAntet& a);

// The font copied onto the layout's column headings that exist.
void aplicaFontAntet(platform::report::Report& r, std::initializer_list<const char*> memo, const QFont& font);

}  // namespace sales
