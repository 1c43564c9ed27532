/*
 * Turns the rows of a sheet into barcode JPEGs, one file per row. For each row the run composes
 * the text to encode, has it drawn by DeseneazaCodBare and writes the image under a name made from
 * the first cell. A failed drawing or write is recorded with its row number and reason, and the
 * loop goes on, so one bad row does not stop the rest.
 */
#include "catalog/barcode_files.h"

#include <QDir>
#include <QImageWriter>

namespace catalog {

QString DateRand(const QStringList& celule, TipCodBare tip, const QString& separator)
{
    if (!EsteCod2D(tip))
        return celule.value(0);
    // The separator also stands before the first cell: A and B with ";" give ";A;B".
    QString date;
    for (const QString& c : celule)
        date += separator + c;
    return date;
}

QString NumeFisierCod(const QString& folder, const QString& primaCelula)
{
    return QDir(folder).filePath(QStringLiteral("CB") + primaCelula + QStringLiteral(".jpg"));
}

RezultatFisiere GenereazaFisiereCoduri(const std::vector<QStringList>& foaie, TipCodBare tip, const QString& separator,
                                       const QString& folder, QSize marime)
{
    RezultatFisiere rez;
    for (std::size_t r = 1; r < foaie.size(); ++r) {
        const QStringList& celule = foaie[r];
        // Index 1, the first data row, is reported as row 2, as the sheet counts it.
        const int rand = static_cast<int>(r) + 1;
        QString motiv;
        const QImage img = DeseneazaCodBare(tip, DateRand(celule, tip, separator), marime, &motiv);
        if (img.isNull()) {
            rez.refuzate.push_back({rand, motiv});
            continue;
        }
        QImageWriter w(NumeFisierCod(folder, celule.value(0)), "jpeg");
        w.setQuality(95);
        if (!w.write(img)) {
            rez.refuzate.push_back({rand, w.errorString()});
            continue;
        }
        ++rez.scrise;
    }
    return rez;
}

} // namespace catalog
