#pragma once
// The commercial item card TForm766: one article of PRODUSEFINITE made, changed
// or cloned, its revision change recorded, and optionally linked to the stock
// item of the same code, which is made (with any missing unit) when absent.

#include "catalog/standard_price_actions.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

namespace catalog {

// The card's columns: texts first, then amounts, then the 0/1 flags.
const QStringList& TexteArticolComercial();
const QStringList& NumereArticolComercial();
const QStringList& IndicatoriArticolComercial();   // ISREVIZIE, OPTIMIZARE, ARTCOMPUS

struct ArticolComercial {
    QMap<QString, QVariant> v;   // by column; texts trimmed at save, a missing amount is 0
    QString text(const QString& c) const { return v.value(c).toString().trimmed(); }
    double numar(const QString& c) const { return v.value(c).toDouble(); }
    bool bifat(const QString& c) const { return v.value(c).toInt() == 1; }
};

// The values as loaded, against which a change is judged.
struct ArticolIncarcat {
    int idArt = 0;
    QString cod, denumire, revizie;
    QDate dataRevizie;   // null when none was stored
};

std::optional<ArticolComercial> IncarcaArticolComercial(platform::db::Transaction& tr, int idArt);

// The first failing check's message, empty when the article may be saved.
// modificare: mode 1 (change) compares code and name only when they changed.
QString RefuzArticolComercial(platform::db::Transaction& tr, const ArticolComercial& a, bool modificare,
                              const ArticolIncarcat& incarcat);

struct SalvareArticolComercial {
    bool modificare = false;
    bool inDosarPrincipal = false;   // "Adauga in dosar articole principal"
    ArticolIncarcat incarcat;
    Stampila st;
};

// Writes the article (and its history row and stock link) on w; returns its IDART.
int SalveazaArticolComercial(platform::db::Database& db, platform::db::Transaction& w, const ArticolComercial& a,
                             const SalvareArticolComercial& s);

// The unit typed in "U.M. livrare" / "U.M. stoc": the first UM whose name starts
// with it, any letter case; empty when none.
QString UnitatePrefix(platform::db::Transaction& tr, const QString& text);

// "Pret informativ" converted at the rate: to lei (rate x price) or to currency.
double PretInLei(double pretValuta, double curs);
double PretInValuta(double pretLei, double curs);

} // namespace catalog
