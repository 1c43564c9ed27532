#pragma once
// Service lines from the rows of a spreadsheet: one line per row, every row
// from the first, with its name, quantity, price in lei or in the currency
// and description read from the columns the user chose.

#include "platform/files/workbook.h"
#include "sales/invoice_services_line.h"

#include <QList>
#include <QLocale>

namespace sales {

// Zero-based columns ("A" = 0 ... "G" = 6). For the three numbers column 0
// means not imported: the first column is the name's by default.
struct ColoaneImportServicii {
    int denumire = 0, cantitate = 1, pretRon = 2, pretValuta = 3, descriere = 4;
};

// The lines of every row of `foaie`, numbered from `pozitiaPrima`, each
// started as a new line with the invoice's default VAT code; a cell that is
// not a number (in `regional`'s format) leaves its value at 0.
QList<LinieServiciu> importaServicii(platform::files::Worksheet& foaie, const ColoaneImportServicii& c, int pozitiaPrima,
                                     const CodTva& implicit, double curs, const QLocale& regional = QLocale());

} // namespace sales
