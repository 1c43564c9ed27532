#pragma once
// Barcode labels of a list of goods: the label text of each format, the
// per-user label buffer (PRINTCODBARE) written row by row, and the barcode
// list of receptions handed to the label window.

#include "platform/db/query.h"

#include <QList>
#include <QString>

namespace receptions {

// The formats of the label window, in the order of its choices.
enum class LabelFormat { None, Sheet44, Sheet40, Sheet10, Label5843, Label5843Date, Label5774Date, Sheet24 };

struct BarcodeRow {
    QString idprod, name, barcode, warehouse, supplier;
    double quantity = 0;
    int labels = 0;
};

QString labelText(LabelFormat f, const BarcodeRow& r, const QString& date, const QString& shift);
// The report and its module ("aprov" or "rv") printing a format; empty for None.
QString labelReport(LabelFormat f);
QString labelModule(LabelFormat f);
// The format the setting "Nr coduri bare print" chooses (44, 40, 10, 1), None otherwise.
LabelFormat presetFormat(int nrCoduriBarePrint);

void clearBarcodeBuffer(platform::db::Transaction& wTr, int user);
// The row's labels at positions after `position`; the last position used.
int writeBarcodeLabels(platform::db::Transaction& wTr, int user, int idDoc, const BarcodeRow& r, LabelFormat f,
                       const QString& date, const QString& shift, int position);
// DENUMIRE and CODBARE of the user's labels of the document, in position order.
void prepareBarcodeBuffer(platform::db::Query& q, int user, int idDoc);

// The lots with a barcode of the receptions, in position order, with the item,
// warehouse and supplier names.
QList<BarcodeRow> receptionBarcodes(platform::db::Transaction& rTr, const QList<int>& idDocTmps);

} // namespace receptions
