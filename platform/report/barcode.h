#pragma once
// Barcodes drawn as vector bars, so they stay sharp in PDF and on paper.

#include <QRectF>
#include <QString>
#include <QVector>

namespace platform::report {

// The dark modules of `data` in the symbology named (code128, code39, ean13, upca,
// qr, datamatrix), scaled into `box`. Empty, with a reason, when zint refuses the data;
// platform::LibraryError when the barcode library cannot be loaded.
QVector<QRectF> barcodeBars(const QString& symbology, const QString& data, const QRectF& box,
                            QString* error = nullptr);

} // namespace platform::report
