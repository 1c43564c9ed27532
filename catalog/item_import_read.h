#pragma once
// "&Procesare" of the item import: a range of rows of the workbook's first
// worksheet into import rows, each cell converted by itself (a missing cell, an
// unassigned column or a text that does not convert gives that field its
// fallback), each row checked against the company: whether its code exists,
// and which unit, supplier and class its texts name. A failed lookup ends that
// row with what it read so far.

#include "catalog/item_import_row.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace platform::files { class Worksheet; }

namespace catalog {

// Sheet columns of the item fields, 0 = "A"; -1 when no letter was chosen.
struct ColoaneImportArticole {
    int cod = -1, denumire = -1, um = -1, codIntern = -1, calitate = -1, tipArticol = -1, codFurnizor = -1;
    int producator = -1, furnizor = -1, pret = -1, dataPret = -1, masa = -1, lungime = -1, grupa = -1;
    int grupaSecundara = -1, codBare = -1, codClasa = -1, durata = -1, denumireEngleza = -1, revizie = -1;
    int codIntrastat = -1, codEan = -1, nrMinim = -1, greutateAmbalaj = -1, masaNetaLungime = -1;
    int descriere = -1, pretFurnizor = -1, bazaPret = -1, stocMinim = -1, stocSiguranta = -1, stocMaxim = -1;
    // "Coloana atribute compusa": internal code and quality split from one column
    bool coloanaCompusa = false;
    int compusa = -1;
    // "Cod furnizor extras din cod articol"
    bool codFurnizorExtras = false;
    int dePeLa = 2;   // "Importa de la pozitia", 1 = the first sheet row
    int panaLa = 0;   // "Pana la pozitia", 0 = to the last row
};

// A cell's number: "." read as the decimal comma, so "12.5" and "12,5" are
// 12.5 while "1,234.50" is no number.
std::optional<double> numarCelula(const QString& text);
// A cell's date in the neutral form: "yyyy-mm-dd" (a time after it ignored);
// nullopt for anything else.
std::optional<QDate> dataCelula(const QString& text);
// The runs of characters that are none of " ", "+", "/", ";", "\".
QStringList ImparteInCuvinte(const QString& text);

// `azi` is the date a date cell that does not convert falls back to;
// `progres` is told after each row.
std::vector<RandImportArticol> CitesteArticole(platform::files::Worksheet& foaie, const ColoaneImportArticole& c,
                                               platform::db::Transaction& rTr, const QDate& azi,
                                               const std::function<void(int)>& progres = {});

} // namespace catalog
