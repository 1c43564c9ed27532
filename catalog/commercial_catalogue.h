#pragma once
// The commercial catalogue (PRODUSEFINITE): its listing with the stock items
// that correspond to an article, and the bulk changes of the register's menus.
// Every change runs on the caller's write transaction, one statement per
// article; the caller commits or rolls the batch back as one.

#include "catalog/standard_price_actions.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace catalog {

// "Optiuni filtru": "Denumire", "Cod articol", "Grupa", "Caracteristici tehnice".
const QStringList& OptiuniFiltruCatalog();

struct FiltruCatalog {
    int optiune = 0;         // position in OptiuniFiltruCatalog(); another value filters by name
    QString text;            // a prefix, any letter case
    bool arhivate = false;   // "Articole arhivate": archived articles listed too
};

// Every column of the articles plus UMMSLKG (mass unit "/" length unit).
void DeschideCatalogComercial(platform::db::Query& q, const FiltruCatalog& f);
// The stock items linked to article idArt; items without a unit row are left out.
void DeschideArticoleCorespondente(platform::db::Query& q, int idArt);
void DeschideIstoricRevizii(platform::db::Query& q, int idArt);
// The currencies (symbol, name) in their order.
QList<std::pair<QString, QString>> Monede(platform::db::Transaction& tr);
// Every DENUMIRE of GRUPAPRODUSE, each once.
QStringList GrupeComerciale(platform::db::Transaction& tr);

// Only the article row goes: its links and revision history stay.
void StergeArticolComercial(platform::db::Transaction& w, int idArt);

// "Aplica grupa ...", "Aplica baza pret lista", "Aplica caracteristici tehnice":
// the trimmed text into the column.
enum class TextComercial { Grupa, Moneda, Caracteristici };
void AplicaTextComercial(platform::db::Transaction& w, const QList<int>& ids, TextComercial camp, const QString& text);
// "Arhiveaza ..." / "Dezarhiveaza ...", "Adauga/Sterge pentru optimizare oferte tehnice".
enum class IndicatorComercial { Arhivat, Optimizare };
void SeteazaIndicatorComercial(platform::db::Transaction& w, const QList<int>& ids, IndicatorComercial camp, bool valoare);

// "Aplica pret de lista": kind 1 the currency price (the lei price converted
// when asked and the rate is not 0), kind 2 the lei price; another kind writes nothing.
enum { PretListaValuta = 1, PretListaLei = 2 };
void AplicaPretLista(platform::db::Transaction& w, const QList<int>& ids, int tip, double pret, double curs,
                     bool converteste);

// The prices an offer line takes from an article (the offer request's mode 8):
// the list price in the article's base currency, the other one at the rate,
// and the values when the line has a quantity. Unset fields stay as the line had them.
struct PreturiLinieOferta {
    std::optional<double> pretValuta, pretLei, valoareLei, valoareValuta;
};
PreturiLinieOferta PreturiDinArticol(const QString& moneda, double pretVal, double pretUnitar, double curs,
                                     std::optional<double> cantitate);

// The stock item idProd linked to each article (matched on the pair).
void AdaugaCorespondenta(platform::db::Transaction& w, const QList<int>& ids, const QString& idProd, const Stampila& st);
// The item register's side: each stock item linked to article idArt.
void LeagaArticoleStoc(platform::db::Transaction& w, const QStringList& coduri, int idArt, const Stampila& st);
void StergeCorespondente(platform::db::Transaction& w, int idArt, const QStringList& coduri);

} // namespace catalog
