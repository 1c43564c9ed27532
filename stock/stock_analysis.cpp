/*
 * Composes the SQL of the stock analysis views and binds its parameters; running the query is left
 * to the caller. Rotation lists single lots, the age view sums the band columns of a work table,
 * and the receipt view groups stock by year or month. The stock and entry analyses share one lot
 * query with different keys, while issues have their own. Text filters reach the SQL through
 * setFilters, which needs the SQL to be set beforehand.
 */
#include "stock/stock_analysis.h"

#include "platform/db/identifiers.h"

#include <QStringList>

namespace stock {

void prepareRotation(platform::db::Query& q, const RotationFilter& f)
{
    // The where 1 = 1 lets each optional condition be added with a plain "and". VECHIMELUNI
    // divides by 30.00, so the fraction survives until the cast, unlike the whole-number division
    // used when the age table is filled.
    QString sql = QStringLiteral(
        "select i.ID, c.DENCONT, i.NRDOC, i.IDPROD, i.CODBARE, p.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, "
        "u.DENUMIRE as UM, a.INTRARI, a.IESIRI, a.INTRARI - a.IESIRI as STOC, a.REZERVAT, "
        "a.INTRARI - a.IESIRI - a.REZERVAT as STOCDISP, a.DATAMINIMA, a.DATAMAXIMA, i.DATA, "
        "extract(month from i.DATA) as LUNA, extract(year from i.DATA) as ANUL, g.DENUMIRE as GESTIONAR, i.PRETUNITAR, "
        "i.PRETUNITAR * a.INTRARI as VALIN, i.PRETUNITAR * a.IESIRI as VALIES, "
        "(a.INTRARI - a.IESIRI) * i.PRETUNITAR as VALSTOC, i.DENLUCRARE, i.NRFISA, i.SOLICITANT, p.GRUPA, "
        "p.GRUPAMATPRIME, abs(datediff(day from i.DATA to a.DATAMINIMA)) as VITEZA, "
        "datediff(day from a.DATAMINIMA to a.DATAMAXIMA) as DISTMINMAX, "
        "abs(datediff(day from a.DATAMAXIMA to cast(:azi as date))) as FARAMISCARE, "
        "cast(abs(datediff(day from cast(:azi as date) to i.DATA)) / 30.00 as integer) as VECHIMELUNI "
        "from INTEROGARESTOCURIANALIZA1(:neg) a join INART i on i.ID = a.ID join PRODUSE p on p.IDPROD = i.IDPROD "
        "join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR join NCONT c on c.IDCONT = i.IDGESTCONT "
        "join UM u on u.IDUM = p.IDUM where 1 = 1");
    // A null TIPDOC compared with <> gives unknown and would drop the lot; coalesce turns it into
    // 0, so such lots stay.
    if (f.noTransfers)
        sql += QStringLiteral(" and coalesce(i.TIPDOC, 0) <> 3");
    if (f.noInitial)
        sql += QStringLiteral(" and coalesce(i.TIPDOC, 0) <> -1");
    // Has to follow the optional conditions, which belong to the where clause.
    sql += QStringLiteral(" order by i.IDPROD");
    q.setSql(sql);
    q.set("azi", f.today).set("neg", f.positiveOnly ? 0 : 1);
}

// pairs must not exceed the number of STOC and VALSTOC column pairs in the table: 7 for the plain
// bands, 14 for the monthly ones. The keys serve both as the select list and as the group by list,
// which keeps the two in step.
void prepareAgeView(platform::db::Query& q, const QString& table, int pairs, AgeGrouping g)
{
    QString sums;
    for (int k = 1; k <= pairs; ++k)
        sums += QStringLiteral(", sum(x.STOC%1) as STOC%1, sum(x.VALSTOC%1) as VALSTOC%1").arg(k);
    QStringList keys;
    switch (g) {
    case AgeGrouping::LucrareGestiune:
        keys = {QStringLiteral("x.GESTIONAR"), QStringLiteral("x.LUCRARE")};
        break;
    case AgeGrouping::Lucrare:
        keys = {QStringLiteral("x.LUCRARE")};
        break;
    case AgeGrouping::Gestiune:
        keys = {QStringLiteral("x.GESTIONAR")};
        break;
    // No leading key here: FaraGrupare gets just the item keys added below, and Grupa has its key
    // set there.
    case AgeGrouping::FaraGrupare:
    case AgeGrouping::Grupa:
        break;
    case AgeGrouping::GestiuneContabila:
        keys = {QStringLiteral("x.GESTIONAR"), QStringLiteral("x.GESTCONT")};
        break;
    }
    QString from = QStringLiteral(" from %1 x join PRODUSE p on p.IDPROD = x.IDPROD").arg(platform::db::checkedIdentifier(table));
    // Grupa sums whole item groups, so it leaves out the item columns. The other groupings go down
    // to the item, and only they need the join to UM.
    if (g == AgeGrouping::Grupa) {
        keys = {QStringLiteral("p.GRUPA")};
    } else {
        keys << QStringLiteral("p.GRUPA") << QStringLiteral("p.GRUPAMATPRIME") << QStringLiteral("x.IDPROD")
             << QStringLiteral("p.DENUMIRE") << QStringLiteral("p.CODINTERN") << QStringLiteral("p.CALITATEMATERIAL")
             << QStringLiteral("u.DENUMIRE");
        from += QStringLiteral(" join UM u on u.IDUM = p.IDUM");
    }
    QStringList selected = keys;
    // The alias belongs in the select list only, so it is put into a copy and the group by list
    // keeps the bare column.
    selected.replaceInStrings(QStringLiteral("u.DENUMIRE"), QStringLiteral("u.DENUMIRE as UM"));
    q.setSql(QStringLiteral("select ") + selected.join(QStringLiteral(", ")) + sums + from + QStringLiteral(" group by ") +
             keys.join(QStringLiteral(", ")));
}

// Gives one row per period and key. Without the month, all receipts of a year fall into one row;
// with it, the year stays a key as well, so March of two different years is not mixed.
void prepareReceiptPeriodView(platform::db::Query& q, ReceiptGrouping g, bool withMonth, bool positiveOnly)
{
    QStringList keys;
    QString from = QStringLiteral(" from INTEROGARESTOCURIANALIZA1(:neg) a join INART i on i.ID = a.ID");
    switch (g) {
    case ReceiptGrouping::Gestiune:
        keys = {QStringLiteral("g.DENUMIRE")};
        from += QStringLiteral(" join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR");
        break;
    case ReceiptGrouping::GrupaSiMatPrime:
        keys = {QStringLiteral("p.GRUPA"), QStringLiteral("p.GRUPAMATPRIME")};
        break;
    case ReceiptGrouping::Grupa:
        keys = {QStringLiteral("p.GRUPA")};
        break;
    case ReceiptGrouping::GrupaMatPrime:
        keys = {QStringLiteral("p.GRUPAMATPRIME")};
        break;
    }
    // The three item-group choices read their keys from PRODUSE; Gestiune needs only the join
    // added in its own case.
    if (g != ReceiptGrouping::Gestiune)
        from += QStringLiteral(" join PRODUSE p on p.IDPROD = i.IDPROD");
    QStringList selected = keys;
    selected.replaceInStrings(QStringLiteral("g.DENUMIRE"), QStringLiteral("g.DENUMIRE as GESTIONAR"));
    QStringList period = {QStringLiteral("extract(year from i.DATA)")};
    QString periodSelect = QStringLiteral("extract(year from i.DATA) as ANUL");
    if (withMonth) {
        // The month goes in front in both lists, because one is the select form with aliases and
        // the other the grouping form of the same columns.
        period.prepend(QStringLiteral("extract(month from i.DATA)"));
        periodSelect.prepend(QStringLiteral("extract(month from i.DATA) as LUNA, "));
    }
    // Each lot is multiplied by its own price before summing, so lots bought at different prices
    // are valued correctly within one row.
    q.setSql(QStringLiteral("select %1, %2, sum(a.INTRARI - a.IESIRI) as STOC, "
                            "sum(a.INTRARI * i.PRETUNITAR - a.IESIRI * i.PRETUNITAR) as VALSTOC%3 group by %4, %5")
                 .arg(periodSelect, selected.join(QStringLiteral(", ")), from, period.join(QStringLiteral(", ")),
                      keys.join(QStringLiteral(", "))));
    q.set("neg", positiveOnly ? 0 : 1);
}

} // namespace stock

namespace stock {

namespace {

// Makes a prefix pattern in lower case, to be matched against lower(...) columns. An empty box
// gives a lone %, which lets through any value that is not null. A % or _ typed by the user works
// as a wildcard.
QString like(const QString& text)
{
    return text.trimmed().toLower() + u'%';
}

void setFilters(platform::db::Query& q, const AnalysisFilter& f)
{
    q.set("codart", like(f.codArticol)).set("denumire", like(f.denumire)).set("gestcont", like(f.gestCont));
    q.set("furnizor", like(f.furnizor));
    // The issue query has no :gestiune, so this parameter is set only where the SQL contains it.
    if (q.hasParam("gestiune"))
        q.set("gestiune", like(f.gestiune));
}

// the lots received with their item, unit, keeper, account and supplier, under the five boxes
QString lotAnalysisSql(const QString& extraKeys)
{
    // Each plain column of the select has to appear here too. The lot id is not a key, so lots
    // that agree in all these columns are added into one row. extraKeys is put into both lists and
    // must begin with a comma when it is not empty.
    const QString keys = QStringLiteral(
        "i.IDPROD, i.CODBARE, i.PRETUNITAR, p.DENUMIRE, p.CODINTERN, p.GRUPA, u.DENUMIRE, g.DENUMIRE, c.DENCONT, "
        "f.DENUMIRE, i.DENLUCRARE, i.DATA") + extraKeys;
    // PRETUNITAR can stand outside the sums because it is a grouping key. At a price of 5 with 10
    // received and 4 issued, RAMASA is 6, VALOARE 50, IESITA 20 and VALRAMASA 30.
    return QStringLiteral(
               "select i.IDPROD, i.CODBARE, i.PRETUNITAR, p.DENUMIRE, p.CODINTERN, p.GRUPA, u.DENUMIRE as UM, "
               "g.DENUMIRE as GESTIONAR, c.DENCONT, f.DENUMIRE as FURNIZOR, i.DENLUCRARE, i.DATA%1, "
               "extract(week from i.DATA) as SAPTAMINA, extract(month from i.DATA) as LUNA, "
               "extract(day from i.DATA) as ZIUA, extract(year from i.DATA) as ANUL, "
               "sum(s.INTRARI) as CANTITATE, sum(s.IESIRI) as CANTIES, sum(s.INTRARI - s.IESIRI) as RAMASA, "
               "i.PRETUNITAR * sum(s.INTRARI) as VALOARE, i.PRETUNITAR * sum(s.IESIRI) as IESITA, "
               "i.PRETUNITAR * sum(s.INTRARI - s.IESIRI) as VALRAMASA "
               "from INTEROGARESTOCURI s join INART i on i.ID = s.ID join PRODUSE p on p.IDPROD = i.IDPROD "
               "join UM u on u.IDUM = p.IDUM join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR "
               "join NCONT c on c.IDCONT = i.IDGESTCONT join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR "
               "where i.CANTITATE > 0 and lower(i.IDPROD) like :codart and lower(p.DENUMIRE) like :denumire "
               "and lower(g.DENUMIRE) like :gestiune and lower(c.DENCONT) like :gestcont "
               "and lower(f.DENUMIRE) like :furnizor group by %2")
        .arg(extraKeys, keys);
}

} // namespace

void prepareStockAnalysis(platform::db::Query& q, const AnalysisFilter& f)
{
    q.setSql(lotAnalysisSql(QString()));
    setFilters(q, f);
}

void prepareEntryAnalysis(platform::db::Query& q, const AnalysisFilter& f)
{
    // The extra columns also split the rows: lots that differ only in their document number are
    // one row in the stock analysis but separate rows here.
    q.setSql(lotAnalysisSql(QStringLiteral(", i.DATARECEPTIEI, i.TIPDOCSIR, i.NRDOC, p.DENTIPARIBIL")));
    setFilters(q, f);
}

// Lists the OUTART rows of one year without grouping. The :furnizor box is matched against the
// client here, since the partner is joined through IDCLIENT, and the gestiune box has no effect.
void prepareIssueAnalysis(platform::db::Query& q, const AnalysisFilter& f, int year)
{
    // The left join keeps issues that have no order, and coalesce gives them an empty CODBARECOM
    // instead of null. The other joins are inner, so an issue without a matching item, unit,
    // client or account is not listed.
    q.setSql(QStringLiteral(
        "select o.NRDOC, o.DATA, o.TIPDOCSIR, o.DENLUCRARE, o.IDPROD, o.CANTITATE, o.PRETUNITAR, o.VALOARE, o.CODBARE, "
        "coalesce(k.CODBARE, '') as CODBARECOM, p.DENUMIRE, p.DENTIPARIBIL, p.CODINTERN, p.CALITATEMATERIAL, "
        "u.DENUMIRE as UM, f.DENUMIRE as PARTENER, c.DENCONT, extract(week from o.DATA) as SAPTAMINA, "
        "extract(month from o.DATA) as LUNA, extract(day from o.DATA) as ZIUA, extract(year from o.DATA) as ANUL "
        "from OUTART o left join COMENZI k on k.IDCOMANDA = o.IDCOMANDA join PRODUSE p on p.IDPROD = o.IDPROD "
        "join UM u on u.IDUM = o.IDUM join PARTENERI f on f.IDPARTENER = o.IDCLIENT join NCONT c on c.IDCONT = o.IDGESTCONT "
        "where extract(year from o.DATA) = :an and lower(o.IDPROD) like :codart and lower(p.DENUMIRE) like :denumire "
        "and lower(c.DENCONT) like :gestcont and lower(f.DENUMIRE) like :furnizor"));
    setFilters(q, f);
    // Set apart from setFilters, because :an exists only in this query.
    q.set("an", year);
}

} // namespace stock
