#include "stock/stock_report_period.h"

#include <QStringList>

namespace stock {

namespace {

QString prefix(const QString& text)
{
    return text.trimmed().toLower() + u'%';
}

struct DetailSql {
    const char* select;
    const char* join;
    const char* group;
};

// what each ticked detail adds: its columns, its table, its grouping
const DetailSql detailSql[8] = {
    {", c.IDCONT as idcont, c.DENCONT", " join NCONT c on c.IDCONT = i.IDGESTCONT", ", c.IDCONT, c.DENCONT"},
    {", i.IDGESTIONAR, g.DENUMIRE as GESTIUNE", " join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR",
     ", i.IDGESTIONAR, g.DENUMIRE"},
    {", i.CODBARE, i.DATA, i.ID as id", "", ", i.CODBARE, i.DATA, i.ID"},
    {", i.PRETUNITAR", "", ", i.PRETUNITAR"},
    {", i.PREVINZFTVA", "", ", i.PREVINZFTVA"},
    {", f.DENUMIRE as PARTENER", " join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR", ", f.DENUMIRE"},
    {"", "", ""},
    {", l.DENUMIRE as DENLUCRARE, k.NRCONTRACT",
     " join LUCRARIPRODUCTIE l on l.IDLUCRARE = i.IDLUCRARE join CONTRACTEVANZARI k on k.ID = l.IDCONTRACT",
     ", l.DENUMIRE, k.NRCONTRACT"},
};

} // namespace

// INTEROGARESTOCURILUNACURENTA1 and INTEROGARESTOCURILUNACURDATA1 are these
// same rows; read without their extra layer, with the lot's item and cost.
QString periodSource(const PeriodStockFilter& f)
{
    if (f.byReceptionDate)
        return QStringLiteral("STOCLOTPERIOADE(:dataMin, :dataMax, :dataMin, :dataMax, 1)");
    if (!f.gestCont.trimmed().isEmpty())
        return QStringLiteral("STOCURILUNACURENTAGEST1(:dataMin, :dataMax, :gestname)");
    return QStringLiteral("STOCLOTPERIOADE(:dataMin, :dataMax, :dataMin, :dataMax, 0)");
}

void preparePeriodStock(platform::db::Query& q, const PeriodStockFilter& f)
{
    // the lot itself is read only when a detail, the warehouse rights or the account source need it
    bool lotNeeded = !f.allWarehouses || !f.gestCont.trimmed().isEmpty();
    for (int d = 0; d < 8; ++d)
        lotNeeded = lotNeeded || (f.detail[static_cast<size_t>(d)] && d != DetaliiArticol);
    QString select = QStringLiteral(
        "select sum(s.STOCINITIAL) as STOCINITIAL, sum(s.INTRARI) as INTRARI, sum(s.IESIRI) as IESIRI, "
        "sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) as STOC, sum(s.STOCINITIAL * i.PRETUNITAR) as VALSTOCINITIAL, "
        "sum(s.INTRARI * i.PRETUNITAR) as VALINTRARI, sum(s.IESIRI * i.PRETUNITAR) as VALIESIRI, "
        "sum((s.STOCINITIAL + s.INTRARI - s.IESIRI) * i.PRETUNITAR) as VALSTOC, "
        "i.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, p.GRUPA, p.GRUPAMATPRIME");
    QString from = QStringLiteral(" from %1 s%2 join PRODUSE p on p.IDPROD = i.IDPROD join UM u on u.IDUM = p.IDUM")
                       .arg(periodSource(f), lotNeeded ? QStringLiteral(" join INART i on i.ID = s.ID") : QString());
    QString group = QStringLiteral(" group by i.IDPROD, p.DENUMIRE, u.DENUMIRE, p.GRUPA, p.GRUPAMATPRIME");
    for (int d = 0; d < 8; ++d)
        if (f.detail[static_cast<size_t>(d)]) {
            select += QLatin1String(detailSql[d].select);
            from += QLatin1String(detailSql[d].join);
            group += QLatin1String(detailSql[d].group);
        }

    QString where = QStringLiteral(" where lower(i.IDPROD) like :codart and lower(p.DENUMIRE) like :denumire");
    if (!f.allGroups)
        where += QStringLiteral(" and %1 in (select NUMEGRUPA from PERMISIUNIGRUPEMATPRIME where IDUSER = :iduser)")
                     .arg(f.groupsByMainGroup ? QStringLiteral("p.GRUPA") : QStringLiteral("p.GRUPAMATPRIME"));
    if (!f.allWarehouses)
        where += QStringLiteral(" and i.IDGESTIONAR in (select IDGESTIUNE from PERMISIUNI_GESTIUNI where IDUSER = :iduser)");
    const auto& d = f.detail;
    if (d[GestCont])
        where += QStringLiteral(" and lower(c.DENCONT) like :gestcont");
    if (d[Gestionar])
        where += QStringLiteral(" and lower(g.DENUMIRE) like :gestionar");
    if (d[CodBare])
        where += QStringLiteral(" and lower(coalesce(i.CODBARE, '')) like :codbare");
    if (d[Furnizor])
        where += QStringLiteral(" and lower(f.DENUMIRE) like :furnizor");
    if (d[Lucrare])
        where += QStringLiteral(" and lower(l.DENUMIRE) like :obiectiv");

    QString having;
    switch (f.option) {
    case StockOption::FaraConditie:
        having = QStringLiteral(" having sum(s.STOCINITIAL) <> 0 or sum(s.INTRARI) <> 0 or sum(s.IESIRI) <> 0 "
                                "or sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) <> 0");
        break;
    case StockOption::Pozitiv:
        having = QStringLiteral(" having sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) > 0");
        break;
    case StockOption::Negativ:
        having = QStringLiteral(" having sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) < 0");
        break;
    case StockOption::Zero:
        having = QStringLiteral(" having sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) = 0");
        break;
    }

    QString sql = select + from + where + group + having;
    if (!lotNeeded)
        sql.replace(QStringLiteral("i.IDPROD"), QStringLiteral("s.IDPROD")).replace(QStringLiteral("i.PRETUNITAR"),
                                                                                    QStringLiteral("s.PRETUNITAR"));
    q.setSql(sql);
    q.set("dataMin", f.from).set("dataMax", f.to);
    q.set("codart", prefix(f.codArticol)).set("denumire", prefix(f.denumire));
    const std::pair<const char*, const QString*> boxes[] = {{"gestname", &f.gestCont}, {"gestcont", &f.gestCont},
                                                            {"gestionar", &f.gestionar}, {"codbare", &f.codBare},
                                                            {"furnizor", &f.furnizor}, {"obiectiv", &f.obiectiv}};
    for (const auto& [name, text] : boxes)
        if (q.hasParam(name))
            q.set(name, prefix(*text));
    if (q.hasParam("iduser"))
        q.set("iduser", f.userId);
}

} // namespace stock
