#pragma once
// The barcode generator's run: one image file per data row of a sheet (the
// header row skipped), named folder + "CB" + the row's first cell + ".jpg". The
// files are real JPEG images.

#include "catalog/barcode_image.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace catalog {

// What a row encodes: for the two-dimensional kinds every cell, each preceded by
// the separator; for the others the first cell.
QString DateRand(const QStringList& celule, TipCodBare tip, const QString& separator);

struct RandRefuzat {
    int rand = 0;    // 1-based row of the sheet
    QString motiv;
};

struct RezultatFisiere {
    int scrise = 0;
    std::vector<RandRefuzat> refuzate;
};

// Writes every data row's image (each of `marime` pixels) into `folder`; a row
// the symbology cannot hold, or whose file cannot be written, is reported and
// the others are written.
RezultatFisiere GenereazaFisiereCoduri(const std::vector<QStringList>& foaie, TipCodBare tip, const QString& separator,
                                       const QString& folder, QSize marime);

QString NumeFisierCod(const QString& folder, const QString& primaCelula);

} // namespace catalog
