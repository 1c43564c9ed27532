#pragma once
// Supplier prices read from a worksheet into PRETCATALOG (the import panel of
// the supplier price catalogue): each row finds its item by code, else by name,
// else by the supplier's article code, and its supplier by name; the price
// column, given in one of the four purchase price bases, yields the other
// three forms. Each row is written and committed on its own, so a failing row
// is listed and the others stay.

#include "catalog/item_card_prices.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>

namespace platform::files { class Worksheet; }

namespace catalog {

struct SetariImportPreturi {
    int cod = 0, denumire = 1, furnizor = 2, pret = 3, codExtern = 4;   // sheet columns, 0 = "A"
    int baza = 0;            // position in BazePret()
    double curs = 1;         // lei per euro; 0 leaves the euro-based forms at 0
    bool implicite = false;  // "Preturi implicite": the rows become their items' default price
    QString operatorNume;
    QDate data;
    QTime ora;
};

// The price cell: the Romanian form ("12,5") or a number cell ("12.5"); anything else 0.
double pretCelula(const QString& text);

// The four forms from price p in basis `baza` at rate r for an item of weight w.
FormePret PretImportat(int baza, double p, double r, std::optional<double> w);

struct RezultatImportPreturi {
    int importate = 0;
    int randuri = 0;
    QStringList neimportate;   // "code name supplier" of each row whose write failed
    // "S-au importat N articole din M"
    QString mesaj() const;
};

RezultatImportPreturi ImportaPreturiFurnizori(platform::files::Worksheet& foaie, const SetariImportPreturi& setari,
                                              platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                                              const std::function<void(int)>& progres = {});

} // namespace catalog
