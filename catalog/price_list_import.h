#pragma once
// Lines of a sales price list read from a worksheet (TForm768): each row's name
// (or, with an empty name, its code) finds an item, or its name a service; the
// price cell is read in the Romanian number form.

#include "catalog/price_list_lines.h"

#include <functional>
#include <optional>

namespace platform::files { class Worksheet; }

namespace catalog {

struct ColoaneImportLista {
    int cod = 0;        // sheet columns, 0 = "A"
    int denumire = 1;
    int pret = 3;
    bool servicii = false;   // "Servicii" instead of "Articole din nomenclator"
};

// "12,5" is twelve and a half; "12.5", grouping, blanks or an empty cell are no number.
std::optional<double> numarRomanesc(const QString& text);

struct RezultatImportLista {
    QVector<LiniePret> linii;   // the lines added, numbered after `liniiExistente`
    QString eroare;             // the price cell that stopped the run; empty when it ran through
};

// Reads every row of `foaie` in order; `progres` is told each row read.
RezultatImportLista ImportaLiniiLista(platform::files::Worksheet& foaie, const ColoaneImportLista& coloane,
                                      const QString& bazaPret, platform::db::Transaction& rTr, int liniiExistente,
                                      const std::function<void(int)>& progres = {});

} // namespace catalog
