#pragma once
// One row of the item import (TForm963): the item's fields as read from a
// workbook row or typed into the grid. A text that is null has no value (a
// cleared cell), as opposed to empty text; the column-choice save writes only
// fields that have a value.

#include <QDate>
#include <QString>
#include <optional>

namespace catalog {

struct RandImportArticol {
    std::optional<int> status;   // 1 "Succes", 0 "Esec"; none until saved
    QString cod, denumire, denumireEngleza, revizie, um, codIntern, calitate, tipArticol;
    QString codFurnizor, producator, furnizor, bazaPret, grupa, grupaSecundara, codBare, codClasa;
    QString codIntrastat, codEan, descriere;
    std::optional<double> pret, pretFurnizor, masa, lungime, masaNetaLungime, greutateAmbalaj, nrMinim;
    std::optional<double> stocMinim, stocSiguranta, stocMaxim;
    std::optional<int> durata;
    std::optional<QDate> dataPret;
    int idUm = 0, idPartener = 0, idClasa = 0;
    bool existent = false;   // "Articol existent"

    // The starting values of a row read from a workbook.
    static RandImportArticol nou();
};

// The text, empty but with a value when it was null.
inline QString cuValoare(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace catalog
