#include "stock/minimum_stock.h"

namespace stock {

namespace {

void prepareLevelStock(platform::db::Query& q, const LevelStockFilter& f, const QString& source, const QString& level)
{
    const QString withRes = QStringLiteral("(a.RAMASCUREZERVARE + a.INACHIZITIE + a.INPRODUCTIE)");
    const QString withoutRes = QStringLiteral("(a.RAMASFARAREZERVARE + a.INACHIZITIE + a.INPRODUCTIE)");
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
    if (f.onlyToBuy)
        sql += QStringLiteral(" and %1 < %2").arg(withRes, level);
    q.setSql(sql);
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

} // namespace stock
