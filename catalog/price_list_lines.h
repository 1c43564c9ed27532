#pragma once
// Sales price lists (LISTAPRET) and their lines (LISTAPRET1): the list as the
// editor TForm576 holds it, its checks and its save, and the lines read back
// through LISTEPRETURI.

#include "platform/db/transaction.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace catalog {

// The sales price bases, stored as these texts.
enum class SalesPriceBasis { FaraTvaRon, CuTvaRon, EuroFaraTva };
const QStringList& salesPriceBases();
QString salesPriceBasisText(SalesPriceBasis basis);

struct LiniePret {
    int pozitia = 0;        // the number given when the line was added; not stored
    QString idProd;         // item lines
    int idServiciu = 0;     // service lines (SERVICIIFACTURATE)
    bool serviciu = false;
    QString denumire, um;
    std::optional<double> pret;   // empty when never typed
    QString bazaPret;
};

struct ListaPret {
    int id = 0;             // 0 for a new list until it is saved
    QString denumire, bazaPret;
    bool implicita = false;
    QVector<LiniePret> linii;   // in grid order
};

// The save's checks: "Nu ati introdus nici o pozitie!" or the first line, by its
// place in the grid, without a price. Empty when the list may be saved.
QString VerificaListaPret(const ListaPret& lista);

// Writes the list on `wTr` (the caller commits): mode 0 takes a new id from
// GEN_LISTAPRET_ID into `lista.id` and inserts; mode 1 rewrites the header and
// replaces the lines. A default list clears the flag on every other list.
void ScrieListaPret(platform::db::Transaction& wTr, int modificare, ListaPret& lista);

// The lines of list `id` as LISTEPRETURI returns them, numbered 1, 2, ...
QVector<LiniePret> CitesteLiniiLista(platform::db::Transaction& rTr, int id);

// Register actions on the chosen lists, each in its own transaction; the lists
// that failed, with the error text, in order.
struct EsecLista {
    int id = 0;
    QString mesaj;
};
QVector<EsecLista> StergeListe(platform::db::Transaction& wTr, const QVector<int>& ids);
QVector<EsecLista> ArhiveazaListe(platform::db::Transaction& wTr, const QVector<int>& ids, bool arhivata);

} // namespace catalog
