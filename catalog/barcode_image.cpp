/*
 * Draws a barcode by letting Zint encode the text into vector rectangles and painting them,
 * scaled, into an image of the requested size. The kind decides the symbology, the quiet zone and
 * whether a strip for text is kept below the bars. Failures come back as a null image, with the
 * reason in the optional error string.
 */
#include "catalog/barcode_image.h"

#include <QFont>
#include <QPainter>
#include "platform/report/zint_library.h"

#include <memory>

namespace catalog {

namespace {

int simbologie(TipCodBare tip)
{
    switch (tip) {
    case TipCodBare::QrCode:
        return BARCODE_QRCODE;
    case TipCodBare::DataMatrix:
        return BARCODE_DATAMATRIX;
    case TipCodBare::Code39:
        return BARCODE_CODE39;
    case TipCodBare::Code39Ext:
        return BARCODE_EXCODE39;
    case TipCodBare::Ean13:
        return BARCODE_EANX;
    case TipCodBare::Code128:
        return BARCODE_CODE128;
    }
    return BARCODE_CODE128;
}

constexpr int inaltimeText = 11;   // pixels of the text below the bars

} // namespace

bool EsteCod2D(TipCodBare tip)
{
    return tip == TipCodBare::QrCode || tip == TipCodBare::DataMatrix;
}

// Digits at even indexes weigh 1, those at odd indexes 3. For 123456789012 the sum is 92, so the
// digit is (10 - 2) % 10 = 8. The outer % 10 turns a 10 into 0 when the sum already ends in 0.
int CifraControlEan13(const QString& s)
{
    if (s.size() != 12)
        return -1;
    int suma = 0;
    for (int i = 0; i < 12; ++i) {
        if (!s[i].isDigit())
            return -1;
        suma += s[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    }
    return (10 - suma % 10) % 10;
}

QImage DeseneazaCodBare(TipCodBare tip, const QString& date, QSize marime, QString* eroare)
{
    // the library is opened by the first barcode, not at program start
    const platform::report::ZintLibrary& z = platform::report::zintLibrary();
    // The library's own delete function is the deleter, so the symbol is released on the early
    // return as well.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(z.ZBarcode_Create(), z.ZBarcode_Delete);
    s->symbology = simbologie(tip);
    s->input_mode = UNICODE_MODE;
    s->show_hrt = 0;
    if (EsteCod2D(tip)) {
        // a readable matrix needs its quiet zone around it, stretched or not
        s->whitespace_width = 2;
        s->whitespace_height = 2;
    }
    if (tip == TipCodBare::Code39 || tip == TipCodBare::Code39Ext)
        s->option_2 = 0;   // no check character, as the preview shows the text
    const QByteArray bytes = date.toUtf8();
    const int rc = z.ZBarcode_Encode_and_Buffer_Vector(s.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                     static_cast<int>(bytes.size()), 0);
    // Return codes below ZINT_ERROR are warnings, and the symbol is still drawn.
    if (rc >= ZINT_ERROR || !s->vector || date.isEmpty() || marime.isEmpty()) {
        if (eroare)
            *eroare = date.isEmpty() ? QStringLiteral("Nu exista date de codificat") : QString::fromUtf8(s->errtxt);
        return QImage();
    }
    QImage img(marime, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const bool doi = EsteCod2D(tip);
    // One-dimensional kinds give up 11 + 2 = 13 pixels at the bottom, so an image 100 pixels high
    // leaves 87 for the bars.
    const int text = doi ? 0 : inaltimeText + 2;
    const QRectF bare(0, 0, marime.width(), marime.height() - text);
    // Width and height scale separately, so the code fills the area whatever its proportions. A
    // symbol 200 units wide in a 400 pixel image has sx = 2.
    const double sx = bare.width() / s->vector->width, sy = bare.height() / s->vector->height;
    // Without this the outline would widen every bar and narrow the gaps between them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
        p.drawRect(QRectF(r->x * sx, r->y * sy, r->width * sx, r->height * sy));
    if (!doi) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(inaltimeText);
        p.setFont(f);
        p.setPen(Qt::black);
        const Qt::Alignment al = (tip == TipCodBare::Code39 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignBottom;
        p.drawText(QRectF(0, bare.bottom(), marime.width(), text), al, QString::fromUtf8(reinterpret_cast<const char*>(s->text)));
    }
    return img;
}

} // namespace catalog
