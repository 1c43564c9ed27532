#pragma once
// "Verificare articole/import preturi achizitii" (TForm613): rows typed or pasted
// into an on-screen sheet. The check lists missing items and differing names; the
// import writes purchase-history rows for known items, or the unit price of the
// stock lots of an item that were received without one. Amounts and dates are
// read in the workstation's own form (the locale passed in); each row is committed
// on its own, so an error loses that row only.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <functional>
#include <vector>

namespace catalog {

using FoaieText = std::vector<QStringList>;   // the sheet's rows, first to last with content

struct RandVerificare {
    QString cod, denumire, denumireExcel;
    QString detaliu;   // "Denumire diferita", "Articol Lipsa" or empty
};

std::vector<RandVerificare> VerificaArticole(const FoaieText& foaie, int coloanaCod, int coloanaDenumire,
                                             platform::db::Transaction& rTr);

struct ColoaneIstoricAchizitii {
    int data = 0, cod = 1, cantitate = 2, pret = 3, furnizor = 4;   // 0 = "A"
};

struct ImportAchizitii {
    QLocale locala;
    QString operatorNume;
    QDate azi;
    QTime ora;
    std::function<void(int importate)> progres;
};

// "Import": the rows whose code is an item; returns how many were written.
int ImportaIstoricAchizitii(const FoaieText& foaie, const ColoaneIstoricAchizitii& c, const ImportAchizitii& o,
                            platform::db::Transaction& rTr, platform::db::Transaction& wTr, shell::Mesaje& mesaje);

// "Import pret stoc": every row prices the item's lots that have no unit price yet;
// returns the rows processed.
int ImportaPretStoc(const FoaieText& foaie, int coloanaCod, int coloanaPret, const ImportAchizitii& o,
                    platform::db::Transaction& wTr, shell::Mesaje& mesaje);

} // namespace catalog
