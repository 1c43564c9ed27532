/*
 * Sets up the queries that compare stock cover with a level, and turns selected rows into priced
 * purchase lines. The two prepare functions differ only in the source and level they give
 * prepareLevelStock; they set the SQL and its parameter, and the caller executes the query.
 * purchaseNeedLines then takes the chosen rows with their proposals, reads the default catalogue
 * price of each and lets priceLine work out the unit prices.
 */
#include "stock/minimum_stock.h"

#include <cmath>

namespace stock {

namespace {

// to 4 (2) decimals, halves to even
double r4(double x)
{
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour: r2(0.125) goes through 12.5 to 12 and gives 0.12.
    return std::nearbyint(x * 10000) / 10000;
}

double r2(double x)
{
    return std::nearbyint(x * 100) / 100;
}

// The prices of a line from its default supplier price, by the price's basis;
// the line's net weight `g` is 0 here, so the per-kilogram prices give 0 unit prices.
void priceLine(shell::LinieNecesarStocMinim& l, const QString& basis, double euro, double lei, double perKgRon,
               double perKgEuro, double r)
{
    const double g = 0;
    // The basis texts have to match the stored BAZAPRET exactly. With another text no branch runs
    // and the line keeps its prices as they were. Example: 10 euro at a rate of 4.9765 gives a
    // pretunitar of 49.765.
    if (basis == QLatin1String("Pret in EURO")) {
        l.preteuro = euro;
        l.pretunitar = r4(euro * r);
    } else if (basis == QLatin1String("Pret in RON")) {
        l.pretunitar = lei;
        // A zero rate would divide by zero, so the euro price is then left untouched.
        if (r != 0)
            l.preteuro = r4(lei / r);
    } else if (basis == QLatin1String("Pret in RON/kg")) {
        l.pretperkg = perKgRon;
        l.pretunitar = r4(l.pretperkg * g);
        if (r != 0)
            l.preteuro = r4(l.pretunitar / r);
    } else if (basis == QLatin1String("Pret in EURO/kg")) {
        l.preteuroperkg = perKgEuro;
        l.preteuro = r4(l.preteuroperkg * g);
        l.pretunitar = r4(l.preteuro * r);
    }
}

// level and source are pasted into the SQL, so they must stay fixed names given by the callers;
// the user's text travels only as a bound parameter.
void prepareLevelStock(platform::db::Query& q, const LevelStockFilter& f, const QString& source, const QString& level)
{
    const QString withRes = QStringLiteral("(a.RAMASCUREZERVARE + a.INACHIZITIE + a.INPRODUCTIE)");
    const QString withoutRes = QStringLiteral("(a.RAMASFARAREZERVARE + a.INACHIZITIE + a.INPRODUCTIE)");
    // With level 10 and maximum 50, a cover of 4 proposes 46, while a cover of 10 proposes 0
    // because the gap has to be above zero. When the level or the cover is null neither branch
    // matches, and the result is null.
    const auto proposal = [&](const QString& cover) {
        return QStringLiteral("case when %1 - %2 > 0 then p.STOCMAXIM - %2 when %1 - %2 <= 0 then 0 end").arg(level, cover);
    };
    QString sql = QStringLiteral(
                      "select a.*, %1 as STOCMINIMCUREZERV, %2 as STOCMINIMFARAREZERV, "
                      "case when %3 < %4 then 1 when %3 >= %4 then 0 end as MARCAT, "
                      "p.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, p.STOCSIGURANTA, p.STOCMAXIM, u.DENUMIRE as UM, "
                      "p.DURATAAPROVIZ, p.GRUPA, p.GRUPAMATPRIME, p.OBSERVATII "
                      "from %5 a join PRODUSE p on p.IDPROD = a.IDPROD join UM u on u.IDUM = p.IDUM "
                      "where %6 like :param")
                      .arg(proposal(withRes), proposal(withoutRes), withRes, level, source,
                           f.byCode ? QStringLiteral("lower(a.IDPROD)") : QStringLiteral("lower(p.DENUMIRE)"));
    // The same test that sets MARCAT to 1, so the filter and the mark have to change together.
    if (f.onlyToBuy)
        sql += QStringLiteral(" and %1 < %2").arg(withRes, level);
    q.setSql(sql);
    // An empty text becomes a lone %, which matches any name or code that is not null.
    q.set("param", f.text.trimmed().toLower() + u'%');
}

} // namespace

void prepareMinimumStock(platform::db::Query& q, const LevelStockFilter& f)
{
    prepareLevelStock(q, f, QStringLiteral("STOCMINIMNEW1"), QStringLiteral("a.STOCMINIMVAL"));
}

void prepareSafetyStock(platform::db::Query& q, const LevelStockFilter& f)
{
    prepareLevelStock(q, f, QStringLiteral("STOCMSIGURANTA1"), QStringLiteral("a.STOCSIGURANTA"));
}

QList<shell::LinieNecesarStocMinim> purchaseNeedLines(platform::db::Transaction& tr, const QList<MinimumStockRow>& rows,
                                                      double euroRate)
{
    platform::db::Query price(tr);
    price.setSql(QStringLiteral("select c.IDPARTENER, c.BAZAPRET, c.EURO, c.PRETINLEI, c.PRETPERKGRON, c.PRETPERKGEURO, "
                                "f.DENUMIRE, f.DISCOUNT, f.NRZILEPLATA, f.INSTRUMENTPLATA "
                                "from PRETCATALOG c join PARTENERI f on f.IDPARTENER = c.IDPARTENER "
                                "where c.IDPROD = :idprod and c.IMPLICIT = 'T'"));
    // A null price counts as 0, so priceLine gets plain numbers.
    const auto number = [&](const char* field) {
        return price.field(field).isNull() ? 0.0 : price.field(field).asDouble();
    };
    QList<shell::LinieNecesarStocMinim> out;
    for (int i = 0; i < rows.size(); ++i) {
        const MinimumStockRow& row = rows[i];
        // Skips rows with a null proposal or nothing to buy. pozitia still comes from the row
        // index, so if the first of three rows is skipped the lines are numbered 2 and 3.
        if (!row.proposal || *row.proposal <= 0)
            continue;
        shell::LinieNecesarStocMinim l;
        l.pozitia = QString::number(i + 1);
        l.idprod = row.idprod.trimmed();
        l.denumire = row.denumire.trimmed();
        l.codintern = row.codintern.trimmed();
        l.um = row.um.trimmed();
        l.calitatematerial = row.calitatematerial.trimmed();
        l.cantitate = *row.proposal;
        price.set("idprod", l.idprod);
        price.execute();
        // Without a default price the line is still added, with its quantity but no price or
        // supplier. If several default prices exist, only the first row returned is used.
        if (!price.eof()) {
            l.pretImplicit = true;
            priceLine(l, price.field("BAZAPRET").asString().trimmed(), number("EURO"), number("PRETINLEI"),
                      number("PRETPERKGRON"), number("PRETPERKGEURO"), euroRate);
            // Copied after priceLine, which is what sets pretunitar.
            l.pretimplicit = l.pretunitar;
            l.idfurnizor = price.field("IDPARTENER").asInt();
            l.furnizor = price.field("DENUMIRE").asString().trimmed();
            if (!price.field("DISCOUNT").isNull())
                l.discount = price.field("DISCOUNT").asDouble();
            if (!price.field("NRZILEPLATA").isNull() && price.field("NRZILEPLATA").asInt() != 0)
                l.termenPlata = price.field("NRZILEPLATA").asInt();
            l.instrumentPlata = price.field("INSTRUMENTPLATA").asString().trimmed();
            l.pretCuOperator = l.pretunitar != 0;
            // Values are made from unit prices already rounded to 4 decimals: 49.765 times 46
            // gives 2289.19.
            l.valoare = r2(l.pretunitar * l.cantitate);
            l.valeuro = r2(l.preteuro * l.cantitate);
        }
        price.close();
        out << l;
    }
    return out;
}

} // namespace stock
