/*
 * Turns one filter into the period stock report, the valuation per account and the inventory list,
 * and also writes stocktaking lines and recorded prices. The prepare functions set the SQL and its
 * parameters and leave execution to the caller; the two writing functions execute their statements
 * in the caller's transaction and do not commit. The reports share the same arithmetic, closing =
 * opening + receipts - issues, valued at the price of each lot. Text boxes are lowered prefixes
 * compared with lowered columns. The details array is indexed by the Detail enumeration, and the
 * fragment table must keep that order.
 */
#include "stock/stock_report_period.h"

#include <QStringList>

namespace stock {

namespace {

// "  Ab " becomes "ab%", and an empty box becomes "%", which matches any text but not null. A % or
// _ inside the text acts as a wildcard.
QString prefix(const QString& text)
{
    return text.trimmed().toLower() + u'%';
}

// Pieces appended to the select, from and group by of one statement. Plain columns named in select
// must return in group, without their alias. The aliases c, g, f and l that the filters use exist
// only once the matching join is added.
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

// The rows an option keeps, on the sums of the period rows `s`; "Fara
// condition" keeps rows with any figure when `anyFigure`, every row otherwise.
QString havingFor(StockOption option, bool anyFigure)
{
    // The tests work on the sums of a report row, not on single lots. Opening 10, receipts 0 and
    // issues 10 close at 0: Zero keeps the row, Pozitiv and Negativ drop it, and FaraConditie
    // keeps it because the opening and issues are not 0.
    switch (option) {
    case StockOption::FaraConditie:
        return anyFigure ? QStringLiteral(" having sum(s.STOCINITIAL) <> 0 or sum(s.INTRARI) <> 0 or sum(s.IESIRI) <> 0 "
                                          "or sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) <> 0")
                         : QString();
    case StockOption::Pozitiv:
        return QStringLiteral(" having sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) > 0");
    case StockOption::Negativ:
        return QStringLiteral(" having sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) < 0");
    case StockOption::Zero:
        return QStringLiteral(" having sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) = 0");
    }
    // Reached only by a value outside the enumeration, which then filters nothing.
    return QString();
}

// the source of the two reports: by document or by reception date, never by account
QString reportSource(const PeriodStockFilter& f)
{
    // The source takes two date windows; both get the same bounds, so :dataMin and :dataMax are
    // each named twice and bound once.
    return QStringLiteral("STOCLOTPERIOADE(:dataMin, :dataMax, :dataMin, :dataMax, %1)").arg(f.byReceptionDate ? 1 : 0);
}

} // namespace

// INTEROGARESTOCURILUNACURENTA1 and INTEROGARESTOCURILUNACURDATA1 are these
// same rows; read without their extra layer, with the lot's item and cost.
QString periodSource(const PeriodStockFilter& f)
{
    // The reception date is tested first and wins over the account box: with both set, the account
    // does not choose the source and acts only through the filter of its ticked detail.
    if (f.byReceptionDate)
        return QStringLiteral("STOCLOTPERIOADE(:dataMin, :dataMax, :dataMin, :dataMax, 1)");
    // This source takes the account prefix as its own parameter, :gestname, separate from the
    // :gestcont of the where clause.
    if (!f.gestCont.trimmed().isEmpty())
        return QStringLiteral("STOCURILUNACURENTAGEST1(:dataMin, :dataMax, :gestname)");
    return QStringLiteral("STOCLOTPERIOADE(:dataMin, :dataMax, :dataMin, :dataMax, 0)");
}

void preparePeriodStock(platform::db::Query& q, const PeriodStockFilter& f)
{
    // the lot itself is read only when a detail, the warehouse rights or the account source need it
    bool lotNeeded = !f.allWarehouses || !f.gestCont.trimmed().isEmpty();
    // DetaliiArticol is excepted because its fragments are empty; ticking it alone does not bring
    // in the lot table.
    for (int d = 0; d < 8; ++d)
        lotNeeded = lotNeeded || (f.detail[static_cast<size_t>(d)] && d != DetaliiArticol);
    // Written against the lot alias `i` throughout. When the lot is not joined, the item and price
    // columns are redirected to `s` further down.
    QString select = QStringLiteral(
        "select sum(s.STOCINITIAL) as STOCINITIAL, sum(s.INTRARI) as INTRARI, sum(s.IESIRI) as IESIRI, "
        "sum(s.STOCINITIAL + s.INTRARI - s.IESIRI) as STOC, sum(s.STOCINITIAL * i.PRETUNITAR) as VALSTOCINITIAL, "
        "sum(s.INTRARI * i.PRETUNITAR) as VALINTRARI, sum(s.IESIRI * i.PRETUNITAR) as VALIESIRI, "
        "sum((s.STOCINITIAL + s.INTRARI - s.IESIRI) * i.PRETUNITAR) as VALSTOC, "
        "i.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, p.GRUPA, p.GRUPAMATPRIME");
    QString from = QStringLiteral(" from %1 s%2 join PRODUSE p on p.IDPROD = i.IDPROD join UM u on u.IDUM = p.IDUM")
                       .arg(periodSource(f), lotNeeded ? QStringLiteral(" join INART i on i.ID = s.ID") : QString());
    // Without the price detail the price is not grouped on, yet each lot is still valued at its
    // own: 10 at 2 and 5 at 3 give a value of 35.
    QString group = QStringLiteral(" group by i.IDPROD, p.DENUMIRE, u.DENUMIRE, p.GRUPA, p.GRUPAMATPRIME");
    for (int d = 0; d < 8; ++d)
        if (f.detail[static_cast<size_t>(d)]) {
            select += QLatin1String(detailSql[d].select);
            from += QLatin1String(detailSql[d].join);
            group += QLatin1String(detailSql[d].group);
        }

    QString where = QStringLiteral(" where lower(i.IDPROD) like :codart and lower(p.DENUMIRE) like :denumire");
    // groupsByMainGroup chooses the item column compared with the user's permitted group names.
    // This condition and the warehouse one share :iduser, so a single binding serves both.
    if (!f.allGroups)
        where += QStringLiteral(" and %1 in (select NUMEGRUPA from PERMISIUNIGRUPEMATPRIME where IDUSER = :iduser)")
                     .arg(f.groupsByMainGroup ? QStringLiteral("p.GRUPA") : QStringLiteral("p.GRUPAMATPRIME"));
    if (!f.allWarehouses)
        where += QStringLiteral(" and i.IDGESTIONAR in (select IDGESTIUNE from PERMISIUNI_GESTIUNI where IDUSER = :iduser)");
    const auto& d = f.detail;
    // A box filters only while its detail is ticked, since the tables behind these aliases are
    // joined by the details. An unticked detail therefore leaves its text without effect in this
    // clause.
    if (d[GestCont])
        where += QStringLiteral(" and lower(c.DENCONT) like :gestcont");
    if (d[Gestionar])
        where += QStringLiteral(" and lower(g.DENUMIRE) like :gestionar");
    // The coalesce keeps lots without a code when the box is empty: null like '%' is not true, so
    // they would vanish from the report.
    if (d[CodBare])
        where += QStringLiteral(" and lower(coalesce(i.CODBARE, '')) like :codbare");
    if (d[Furnizor])
        where += QStringLiteral(" and lower(f.DENUMIRE) like :furnizor");
    if (d[Lucrare])
        where += QStringLiteral(" and lower(l.DENUMIRE) like :obiectiv");

    const QString having = havingFor(f.option, true);

    QString sql = select + from + where + group + having;
    // Must run on the finished text, so that select, join, where and group all change. Only these
    // two columns are redirected; a fragment using another column of `i` has to make lotNeeded
    // true, or the statement names an alias that is not there.
    if (!lotNeeded)
        sql.replace(QStringLiteral("i.IDPROD"), QStringLiteral("s.IDPROD")).replace(QStringLiteral("i.PRETUNITAR"),
                                                                                    QStringLiteral("s.PRETUNITAR"));
    q.setSql(sql);
    q.set("dataMin", f.from).set("dataMax", f.to);
    q.set("codart", prefix(f.codArticol)).set("denumire", prefix(f.denumire));
    // The account box feeds two parameters, one for the source and one for the where clause. Which
    // of the names occur depends on the source and the ticked details, so each is checked before
    // it is bound.
    const std::pair<const char*, const QString*> boxes[] = {{"gestname", &f.gestCont}, {"gestcont", &f.gestCont},
                                                            {"gestionar", &f.gestionar}, {"codbare", &f.codBare},
                                                            {"furnizor", &f.furnizor}, {"obiectiv", &f.obiectiv}};
    for (const auto& [name, text] : boxes)
        if (q.hasParam(name))
            q.set(name, prefix(*text));
    if (q.hasParam("iduser"))
        q.set("iduser", f.userId);
}

void prepareValuationSummary(platform::db::Query& q, const PeriodStockFilter& f)
{
    // The option is judged per account over all its items: closing quantities of 5 and -5 add up
    // to 0, so Zero keeps that account and Pozitiv drops it. The account prefix applies whether or
    // not the account detail is ticked.
    q.setSql(QStringLiteral("select c.DENCONT, sum(s.STOCINITIAL * i.PRETUNITAR) as STOCINIT, "
                            "sum(s.INTRARI * i.PRETUNITAR) as VALINTRARI, sum(s.IESIRI * i.PRETUNITAR) as VALIES, "
                            "sum((s.STOCINITIAL + s.INTRARI - s.IESIRI) * i.PRETUNITAR) as STOCFIN "
                            "from %1 s join INART i on i.ID = s.ID join NCONT c on c.IDCONT = i.IDGESTCONT "
                            "where lower(c.DENCONT) like :gestcont group by c.DENCONT%2 order by c.DENCONT")
                 .arg(reportSource(f), havingFor(f.option, false)));
    q.set("dataMin", f.from).set("dataMax", f.to).set("gestcont", prefix(f.gestCont));
}

void prepareInventoryList(platform::db::Query& q, const PeriodStockFilter& f, bool countedEqualsBook)
{
    // Of the details, only the keeper changes this list: it adds a column, a join, a filter and a
    // grouping level. Account, item and unit price are always there.
    const bool keeper = f.detail[Gestionar];
    const QString stock = QStringLiteral("sum(s.STOCINITIAL + s.INTRARI - s.IESIRI)");
    const QString value = QStringLiteral("sum((s.STOCINITIAL + s.INTRARI - s.IESIRI) * i.PRETUNITAR)");
    // The casts give the empty columns a numeric type. %9 is used in both group by and order by,
    // so the keeper stays in the same place in each.
    q.setSql(QStringLiteral("select c.DENCONT%1, i.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, i.PRETUNITAR, "
                            "%2 as STOC, %3 as VALOARE, %4 as FAPTIC, %5 as VALFAPTIC, "
                            "cast(null as decimal(18,4)) as PLUS, cast(null as decimal(18,4)) as MINUS "
                            "from %6 s join INART i on i.ID = s.ID join PRODUSE p on p.IDPROD = i.IDPROD "
                            "join UM u on u.IDUM = p.IDUM join NCONT c on c.IDCONT = i.IDGESTCONT%7 "
                            "where lower(i.IDPROD) like :codart and lower(p.DENUMIRE) like :denumire "
                            "and lower(c.DENCONT) like :gestcont%8 "
                            "group by c.DENCONT%9, p.DENUMIRE, i.IDPROD, i.PRETUNITAR, u.DENUMIRE%10 "
                            "order by c.DENCONT%9, p.DENUMIRE, i.IDPROD, i.PRETUNITAR")
                 .arg(keeper ? QStringLiteral(", g.DENUMIRE as GESTIUNE") : QString(), stock, value,
                      countedEqualsBook ? stock : QStringLiteral("cast(null as decimal(18,4))"),
                      countedEqualsBook ? value : QStringLiteral("cast(null as decimal(18,4))"), reportSource(f),
                      keeper ? QStringLiteral(" join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR") : QString(),
                      keeper ? QStringLiteral(" and lower(g.DENUMIRE) like :gestionar1") : QString(),
                      keeper ? QStringLiteral(", g.DENUMIRE") : QString(), havingFor(f.option, false)));
    q.set("dataMin", f.from).set("dataMax", f.to);
    q.set("codart", prefix(f.codArticol)).set("denumire", prefix(f.denumire)).set("gestcont", prefix(f.gestCont));
    // :gestionar1 is in the statement only together with the keeper join.
    if (keeper)
        q.set("gestionar1", prefix(f.gestionar));
}

// The first missing detail gives the message. The three required ones supply the account, keeper
// and price that writeStocktaking uses in its matching key.
QString stocktakingRefusal(const std::array<bool, 8>& detail)
{
    if (!detail[GestCont])
        return QStringLiteral("Pentru inventariere trebuie bifat gestiunea contabila");
    if (!detail[Gestionar])
        return QStringLiteral("Pentru inventariere trebuie bifat gestionarul");
    if (!detail[PretIntrare])
        return QStringLiteral("Pentru inventariere trebuie bifat pret unitar");
    return QString();
}

void writeStocktaking(platform::db::Transaction& tr, int idInventar, const QList<StocktakingLine>& lines,
                      bool withBarcode, const QString& operatorName)
{
    platform::db::Query q(tr);
    // The barcode enters the columns, the values and the matching key together. The quantity is
    // replaced, not added: two lines with the same key, holding 4 and then 6, leave 6. The caller
    // should therefore pass one line per key.
    q.setSql(QStringLiteral("update or insert into INVENTARNEW (IDINVENTAR, IDPROD, STOCSCRIPTIC, IDGESTIUNE, IDCONTGEST, "
                            "PRETUNITAR, OPERATOR, DATAOP, ORAOP%1) values (:idinventar, :idprod, :stoc, :idgestiune, "
                            ":idcontgest, :pretunitar, :operator, current_date, current_time%2) "
                            "matching (IDINVENTAR, IDPROD, IDGESTIUNE, IDCONTGEST, PRETUNITAR%3)")
                 .arg(withBarcode ? QStringLiteral(", CODBARE") : QString(),
                      withBarcode ? QStringLiteral(", :codbare") : QString(),
                      withBarcode ? QStringLiteral(", CODBARE") : QString()));
    // The statement is prepared once and run per line, with every parameter set again each time so
    // that nothing carries over from the line before.
    for (const StocktakingLine& l : lines) {
        q.set("idinventar", idInventar).set("idprod", l.idprod).set("stoc", l.stoc).set("idgestiune", l.idGestiune);
        q.set("idcontgest", l.idContGest).set("pretunitar", l.pretUnitar).set("operator", operatorName);
        if (withBarcode)
            q.set("codbare", l.codBare);
        q.execute();
    }
}

int applyRecordedPriceChanges(platform::db::Transaction& tr, const QDate& from, const QDate& to)
{
    platform::db::Query read(tr);
    // IDINDEX holds the ID of the lot to change. The sort by DATA and then ID settles the order of
    // changes made on the same day.
    read.setSql(QStringLiteral("select IDINDEX, PRETNOU from PRETURIMODIFICATE where DATA between :de and :pana "
                               "order by DATA, ID"));
    read.set("de", from).set("pana", to);
    read.execute();
    // The changes are read completely before the first update, and the list keeps the order of the
    // query.
    QList<std::pair<int, double>> changes;
    for (; !read.eof(); read.next())
        changes.push_back({read.field(0).asInt(), read.field(1).asDouble()});
    platform::db::Query write(tr);
    write.setSql(QStringLiteral("update INART set PRETUNITAR = :pret where ID = :id"));
    // Each change is written, even when a later one replaces it: prices 5 and then 7 for one lot
    // leave 7.
    for (const auto& [lot, price] : changes) {
        write.set("pret", price).set("id", lot);
        write.execute();
    }
    // Counts the recorded changes, not the lots, so the two changes of a single lot count as 2.
    return static_cast<int>(changes.size());
}

} // namespace stock
