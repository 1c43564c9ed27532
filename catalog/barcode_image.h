#pragma once
// One barcode drawn into an image of a given size, as the barcode generator
// previews and writes it: the two-dimensional kinds stretched over the image,
// the one-dimensional ones stretched to its width with their text below the bars.

#include <QImage>
#include <QSize>
#include <QString>

namespace catalog {

// The entries of the kind list, by index.
enum class TipCodBare { QrCode = 0, DataMatrix = 1, Code39 = 2, Code39Ext = 3, Ean13 = 4, Code128 = 5 };

bool EsteCod2D(TipCodBare tip);

// The drawn code, or a null image with the reason when the symbology cannot hold
// the text.
QImage DeseneazaCodBare(TipCodBare tip, const QString& date, QSize marime, QString* eroare = nullptr);

// The EAN-13 check digit of twelve digits; -1 for anything else.
int CifraControlEan13(const QString& douasprezeceCifre);

} // namespace catalog
