#pragma once
// The texts of the six bilingual (English/Romanian) invoice layouts: the report
// chosen by "Model invoice", its parameters, the fields of its amount columns and
// its run-time captions.

#include "sales/invoice_print_data.h"
#include "sales/invoice_print_options.h"
#include "shell/core/working_context.h"

#include <QHash>
#include <optional>

namespace sales {

struct VariantaInvoice {
    int numar = 1;        // 1..6
    QString raport;
};

// "1".."6"; anything else gives layout 1.
VariantaInvoice variantaInvoice(const QString& model);

struct TexteInvoice {
    QHash<QString, QString> parametri;
    QHash<QString, QString> texte;   // layout items whose text the print sets (title, headings, captions)
    QHash<QString, QString> campuri; // line items whose field the print sets
};

// `totalCantitate`: the sum of the printed lines' quantities, none without lines.
TexteInvoice texteInvoice(const VariantaInvoice& v, const DateFactura& d, const OptiuniTiparire& o,
                          const shell::DateFirma& firma, const QString& salariat, std::optional<double> totalCantitate);

// "Invoice" + number + ".pdf".
QString numeFisierInvoice(const DateFactura& d);

}  // namespace sales
