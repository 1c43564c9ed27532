/*
 * Has zint encode the data and turns the rectangles of its vector output into bars scaled to the
 * caller's box. It draws nothing itself.
 */
#include "platform/report/barcode.h"
#include "platform/report/zint_library.h"


#include <memory>

namespace platform::report {
namespace {

int symbologyId(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("code39"))
        return BARCODE_CODE39;
    if (n == QLatin1String("ean13"))
        return BARCODE_EANX;
    if (n == QLatin1String("upca"))
        return BARCODE_UPCA;
    if (n == QLatin1String("qr"))
        return BARCODE_QRCODE;
    if (n == QLatin1String("datamatrix"))
        return BARCODE_DATAMATRIX;
    // An unknown or empty name falls back to Code 128 rather than failing.
    return BARCODE_CODE128;
}

} // namespace

QVector<QRectF> barcodeBars(const QString& symbology, const QString& data, const QRectF& box, QString* error)
{
    QVector<QRectF> bars;
    if (data.isEmpty())
        return bars;
    const ZintLibrary* zint = &zintLibrary();
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(zint->ZBarcode_Create(), zint->ZBarcode_Delete);
    symbol->symbology = symbologyId(symbology);
    // Tells zint that the input bytes are UTF-8, which toUtf8() below supplies.
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->whitespace_width = 0;
    const QByteArray bytes = data.toUtf8();
    const int rc = zint->ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), 0);
    // Return codes below ZINT_ERROR are warnings, and the symbol is still used.
    if (rc >= ZINT_ERROR || !symbol->vector) {
        if (error)
            *error = QString::fromUtf8(symbol->errtxt);
        return bars;
    }
    // Each axis has its own scale, so the bars fill the box exactly: a vector 200 units wide in a
    // 50 mm box gives 0.25 mm per unit.
    const double sx = box.width() / symbol->vector->width;
    const double sy = box.height() / symbol->vector->height;
    for (zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        bars.push_back(QRectF(box.x() + r->x * sx, box.y() + r->y * sy, r->width * sx, r->height * sy));
    return bars;
}

} // namespace platform::report
