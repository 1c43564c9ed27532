#pragma once
// TForm116 "Nomenclator articole preturi furnizori": the items with their
// standard purchase price and the supplier price catalogue (PRETCATALOG),
// both under the secondary-group permissions of a user without right 1189,
// and the catalogue's bulk actions. Actions run on the caller's write
// transaction; the caller commits or rolls back the batch.

#include "catalog/standard_price_actions.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QVector>

namespace catalog {

// "Optiune filtru": "Cod articol", "Denumire", "Cod intern/Stas", "Calitate material",
// "Grupa principala", "Grupa de materii prime semifabricate".
const QStringList& OptiuniFiltruPreturi();

// The item list shows this many items unless "Toate articolele" is ticked.
inline constexpr int kLimitaArticole = 20000;

struct FiltruPreturi {
    int optiune = 0;              // position in OptiuniFiltruPreturi(); another value filters by code
    QString text;                 // a prefix, any letter case
    bool toateGrupele = false;    // right 1189: no group permission applies
    int idUtilizator = 0;
    bool toateArticolele = false;
};

// Items with their unit name (UM) and standard price set, except "-".
void DeschideArticolePreturi(platform::db::Query& q, const FiltruPreturi& f);
// Catalogue rows with item, unit and supplier (PARTENER); rows missing any of them are left out.
void DeschidePreturiCatalog(platform::db::Query& q, const FiltruPreturi& f);
void DeschideIstoricPreturi(platform::db::Query& q, const QString& idProd);

// One selected catalogue row.
struct RandPretCatalog {
    int idPretCatalog = 0;
    QString idProd;
};

// "Aplica pret implicit in  nomenclator articole pentru antecalcul  ...": the
// row's four prices and supplier name become its item's standard price.
void AplicaPretCatalogCaPrestabilit(platform::db::Transaction& w, const QVector<RandPretCatalog>& randuri);
// "Aplica pret implicit in achizitii ...": the row becomes its item's only 'T', the others 'F'.
void FaPretImplicitAchizitii(platform::db::Transaction& w, const QVector<RandPretCatalog>& randuri);
// "Aplica furnizor ...".
void AplicaFurnizorPreturi(platform::db::Transaction& w, const QVector<RandPretCatalog>& randuri, int idPartener);
// "Sterge preturile ...".
void StergePreturiCatalog(platform::db::Transaction& w, const QVector<RandPretCatalog>& randuri);

// Partners whose name starts with the text, any letter case: id and trimmed name.
struct PartenerGasit {
    int id = 0;
    QString denumire;
};
QVector<PartenerGasit> CautaParteneri(platform::db::Transaction& tr, const QString& text);

} // namespace catalog
