/*
 * Derives an item's four prices, in lei and euro, per unit and per kilogram, from one entered
 * price, and stores them as the default supplier price. The entered price is kept as given;
 * derived ones are rounded to four decimals.
 */
#include "catalog/item_import_prices.h"

#include "platform/db/query.h"
#include "shell/text/rounding.h"

#include <functional>

namespace catalog {

namespace {

double r4z(double x)
{
    return shell::RotunjireZecimale(4, x);
}

// `f` runs only for a nonzero mass, which keeps its division by the mass from meeting zero.
std::optional<double> dacaMasa(double m, const std::function<double()>& f)
{
    return m != 0 ? std::optional<double>(r4z(f())) : std::nullopt;
}

} // namespace

PreturiArticol PreturiDinBaza(const QString& baza, double p, double m, double r)
{
    PreturiArticol v;
    // Without a rate the euro price is 0, not empty, so the cases below can dereference it.
    const auto inEuro = [r](double lei) { return r != 0 ? r4z(lei / r) : 0.0; };
    switch (PozitieBazaPret(baza)) {
    // Price 100, mass 8, rate 5 give 100 lei, 20 euro, 12.5 lei/kg and 2.5 euro/kg.
    case 0:   // "Pret in RON"
        v.lei = p;
        v.euro = inEuro(p);
        v.leiPeKg = dacaMasa(m, [&] { return *v.lei / m; });
        v.euroPeKg = dacaMasa(m, [&] { return *v.euro / m; });
        break;
    case 1:   // "Pret in EURO"
        v.lei = r4z(p * r);
        v.euro = p;
        v.leiPeKg = dacaMasa(m, [&] { return *v.lei / m; });
        v.euroPeKg = dacaMasa(m, [&] { return *v.euro / m; });
        break;
    case 2:   // "Pret in RON/kg"
        v.lei = dacaMasa(m, [&] { return p * m; });
        v.euro = inEuro(v.lei.value_or(0));
        v.leiPeKg = p;
        v.euroPeKg = dacaMasa(m, [&] { return *v.euro / m; });
        break;
    // Price 2, mass 3, rate 5 give 6 euro, 30 lei and 10 lei/kg. With mass 0 the euro price is
    // empty and lei is 0.
    case 3:   // "Pret in EURO/kg"
        v.euro = dacaMasa(m, [&] { return p * m; });
        v.lei = r4z(r * v.euro.value_or(0));
        v.leiPeKg = dacaMasa(m, [&] { return *v.lei / m; });
        v.euroPeKg = p;
        break;
    default:
        break;
    }
    return v;
}

void ScriePretFurnizorImplicit(const PretFurnizorImplicit& p, platform::db::Transaction& wTr)
{
    platform::db::Query q(wTr);
    // Clears the mark on the item's prices from all suppliers; it must precede the insert, or the
    // new row would lose its mark too.
    q.setSql(QStringLiteral("update PRETCATALOG set IMPLICIT = null where IDPROD = :prod"));
    q.set("prod", p.idProd);
    q.execute();
    const PreturiArticol v = PreturiDinBaza(p.baza, p.pret, p.masa, p.curs);
    q.setSql(QStringLiteral(
        "insert into PRETCATALOG (IDPARTENER, EURO, IDPROD, NRZILELIV, PRETINLEI, CANTMIN, CANTMAX, IMPLICIT, "
        "PRETPERKGRON, PRETPERKGEURO, BAZAPRET, OPERATOR, DATAOP, ORAOP) values (:part, :euro, :prod, :zile, :lei, 0, 0, "
        "'T', :leikg, :eurokg, :baza, :op, :data, :ora)"));
    // Prices that could not be derived are stored as 0.
    q.set("part", p.idPartener).set("euro", v.euro.value_or(0)).set("prod", p.idProd).set("zile", p.nrZileLivrare);
    q.set("lei", v.lei.value_or(0)).set("leikg", v.leiPeKg.value_or(0)).set("eurokg", v.euroPeKg.value_or(0));
    q.set("baza", p.baza).set("op", p.operatorNume).set("data", p.data).set("ora", p.ora);
    q.execute();
}

} // namespace catalog
