#pragma once
// The texts the nine Romanian invoice layouts print: the report chosen by the
// "Model factura" item and its named parameters (supplier, client, document,
// shipping and cash-receipt blocks). Lines break at a carriage return.

#include "sales/invoice_print_data.h"
#include "sales/invoice_print_options.h"
#include "shell/core/working_context.h"

#include <QHash>
#include <QTime>

namespace sales {

struct VariantaFactura {
    int numar = 1;                 // 1..9
    QString raport;
    bool siglaSus = false, siglaJos = false;   // letterhead images the layout carries
    bool chitanta = false;         // cash-receipt section
};

// The "Model factura" item index (0-based; -1 for none): index 0 or none gives variant 1.
VariantaFactura variantaFactura(int indexModel);

QHash<QString, QString> parametriFactura(const VariantaFactura& v, const DateFactura& d, const OptiuniTiparire& o,
                                         const shell::DateFirma& firma, const QTime& ora);

// "Factura" + number + ".pdf" (single print); number + "_" + series + ".pdf" (batch).
QString numeFisierFactura(const DateFactura& d);
QString numeFisierLot(const DateFactura& d);

}  // namespace sales
