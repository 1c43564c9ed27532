#pragma once
// The bulk actions of TForm612 "Nomenclator preturi prestabilite/preturi
// implicite furnizori articole" over rows of PRETURIARTICOLE: an item's
// standard purchase price set beside its default supplier price (the
// PRETCATALOG row marked 'T'). Each runs on the caller's write transaction;
// the caller starts, commits or rolls back the batch as one.

#include "catalog/item_card_prices.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>
#include <optional>

namespace catalog {

// One grid row; an empty value is null in the row source.
struct RandPreturiArticol {
    QString idProd;
    QString pretImplicit;   // the standard set's basis label
    std::optional<double> costPrestabilit, costPrestabilitEuro, pretPerKg, pretPerKgEuro;
    QString furnizor;       // the standard supplier's name
    bool arePret = false;   // ISPRET: a default supplier price exists
    int idPretCatalog = 0;
    QString bazaPretFurn;
    std::optional<double> pronFurn, peurFurn, pronKgFurn, peurKgFurn;
    QString furnPret;
    std::optional<double> greutate;
};

QVector<RandPreturiArticol> CitestePreturiArticole(platform::db::Transaction& rTr, const QStringList& idProd);

// Who and when for the rows written.
struct Stampila {
    QString operatorNume;
    QDate data;
    QTime ora;
};

// "Sterge preturile implicite la achizitii ...": the item's rows marked 'T' go.
void StergePreturiImplicite(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri);
// "Sterge preturile prestabilite / antecalcul ...": the four prices 0, no supplier.
void StergePreturiPrestabilite(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri);
// "Aplica preturi achizitii ca preturi prestabilite /antecalcul ...": rows with a default price only.
void AplicaAchizitiiCaPrestabilite(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri);
// "Aplica preturi prestabilite ca preturi achizitii furnizori ...": the two sets change places
// for rows with a default price whose standard supplier name leads to a partner.
void SchimbaPreturile(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri, const Stampila& st);

// The manual panel: price p typed in basis `baza` (0..3) at rate r, for a row of weight w.
FormePret PretManual(int baza, double p, double r, std::optional<double> w);
// Mode 1: the replaced standard set into the history, then the new one (rate, date, operator).
void AplicaPretPrestabilitManual(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri, int baza,
                                 double p, double r, const Stampila& st);
// Mode 2: the default supplier price of rows that have one.
void AplicaPretAchizitieManual(platform::db::Transaction& wTr, const QVector<RandPreturiArticol>& randuri, int baza,
                               double p, double r, const Stampila& st);

} // namespace catalog
