/*
 * Builds the SQL of the lot reports and binds its parameters; executing the query and reading its
 * rows is left to the caller. The texts are assembled from optional fragments, so a parameter may
 * be bound only when its fragment went into the statement. A column added to a select list also
 * needs its place in the group by, which is why the two are extended together. The stock functions
 * return figures per lot, and INART supplies the lot's item, price and document.
 */
#include "stock/stock_report_lots.h"

namespace stock {

// The having clause judges the whole group, not the single lot. Take two lots of 10 and 5 with the
// same item, price, keeper, account and works: an issue of 2 from the first drops both from the
// list. With byDocument, lots from different documents form separate groups, so the 5 stays. Lots
// with a negative quantity are left out beforehand.
void prepareStocksWithoutMovement(platform::db::Query& q, const TwoWindows& w, bool byDocument)
{
    const QString document = byDocument ? QStringLiteral("i.NRDOC, i.DATA, f.DENUMIRE as PARTENER, ") : QString();
    // The same columns as above without the alias, which a group by does not take; change both
    // together.
    const QString documentGroup = byDocument ? QStringLiteral("i.NRDOC, i.DATA, f.DENUMIRE, ") : QString();
    q.setSql(QStringLiteral(
                 "select %1p.GRUPA, i.IDPROD, i.PRETUNITAR, p.DENUMIRE, p.DENTIPARIBIL, p.CODINTERN, u.DENUMIRE as UM, "
                 "g.DENUMIRE as GESTIONAR, c.DENCONT, i.DENLUCRARE, sum(s.INTRARI) as CANTITATE, "
                 "sum(s.INTRARI * i.PRETUNITAR) as VALOARE "
                 "from INTEROGARESTOCURILADATAINTRARII(:intrariDe, :intrariPana, :iesiriDe, :iesiriPana) s "
                 "join INART i on i.ID = s.ID join PRODUSE p on p.IDPROD = i.IDPROD join UM u on u.IDUM = p.IDUM "
                 "join NCONT c on c.IDCONT = i.IDGESTCONT join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR "
                 "join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR where i.CANTITATE >= 0 "
                 "group by %2i.IDPROD, i.PRETUNITAR, p.DENUMIRE, p.DENTIPARIBIL, p.CODINTERN, p.GRUPA, u.DENUMIRE, "
                 "g.DENUMIRE, c.DENCONT, i.DENLUCRARE having sum(s.IESIRI) = 0 and sum(s.INTRARI) <> 0")
                 .arg(document, documentGroup));
    q.set("intrariDe", w.entriesFrom).set("intrariPana", w.entriesTo).set("iesiriDe", w.issuesFrom).set("iesiriPana", w.issuesTo);
}

void prepareLastPrice(platform::db::Query& q)
{
    // LASTPRICESTOC decides which lot counts as the last one; the joins just add its texts. There
    // are no parameters to bind.
    q.setSql(QStringLiteral(
        "select i.ID, i.NRDOC, i.DATA, i.TIPDOCSIR, i.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, i.PRETUNITAR, i.PRETINVALUTA, "
        "f.DENUMIRE as PARTENER, g.DENUMIRE as GESTIUNE from LASTPRICESTOC l join INART i on i.ID = l.IDINTRARE "
        "join PRODUSE p on p.IDPROD = i.IDPROD join UM u on u.IDUM = p.IDUM "
        "join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR"));
}

// Select, from and group grow side by side as options are ticked, and are joined with the where
// clause at the end. With no option ticked there is one row per item.
void prepareEntryVolume(platform::db::Query& q, const EntryVolumeFilter& f)
{
    QString select = QStringLiteral("select i.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, sum(i.VALOARE) as VALOARE, "
                                    "sum(i.VALINVALUTA) as VALINVALUTA, count(distinct i.NRDOC) as NRINTRARI, "
                                    "sum(i.CANTITATE) as CANT");
    QString group = QStringLiteral(" group by i.IDPROD, p.DENUMIRE, u.DENUMIRE");
    QString from = QStringLiteral(" from INART i join PRODUSE p on p.IDPROD = i.IDPROD join UM u on u.IDUM = p.IDUM");
    // With unitPrice the price joins the grouping, so an item bought at two prices gives two rows.
    // Without it the price is an average weighted by quantity: values 20 and 120 over quantities
    // 10 and 30 give 140 / 40 = 3.5. The nullif turns a zero quantity into null instead of a
    // division error.
    if (f.unitPrice) {
        select += QStringLiteral(", i.PRETUNITAR as PRETMEDIU, i.PRETINVALUTA as PRETMEDIUVAL");
        group += QStringLiteral(", i.PRETUNITAR, i.PRETINVALUTA");
    } else {
        select += QStringLiteral(", sum(i.VALOARE) / nullif(sum(i.CANTITATE), 0) as PRETMEDIU, "
                                 "sum(i.VALINVALUTA) / nullif(sum(i.CANTITATE), 0) as PRETMEDIUVAL");
    }
    // An option that shows a name from another table brings its join along; the date and document
    // kind are on the lot itself, so their join is empty.
    const struct {
        bool on;
        const char *select, *join, *group;
    } options[] = {
        {f.supplier, ", f.DENUMIRE as FURNIZORI", " join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR", ", f.DENUMIRE"},
        {f.works, ", l.DENUMIRE as LUCRARE", " join LUCRARIPRODUCTIE l on l.IDLUCRARE = i.IDLUCRARE", ", l.DENUMIRE"},
        {f.date, ", i.DATA", "", ", i.DATA"},
        {f.documentKind, ", i.TIPDOCSIR", "", ", i.TIPDOCSIR"},
    };
    for (const auto& o : options)
        if (o.on) {
            select += QLatin1String(o.select);
            from += QLatin1String(o.join);
            group += QLatin1String(o.group);
        }
    // A null TIPDOC counts as 0 here, and both ends of the period are included.
    QString where = QStringLiteral(" where coalesce(i.TIPDOC, 0) in (0, 5, -1) and i.DATA between :de and :pana");
    QStringList codes;
    for (const QString& line : f.itemCodes)
        if (!line.trimmed().isEmpty())
            codes << line.trimmed().toLower();
    // Placeholders are numbered over the kept codes, so the lines "A1", blank, "B2" give :param0 =
    // a1 and :param1 = b2. The binding loop at the end must run over the same list. With no codes
    // left the condition is omitted and all items pass.
    QStringList any;
    for (int k = 0; k < codes.size(); ++k)
        any << QStringLiteral("lower(i.IDPROD) = :param%1").arg(k);
    if (!any.isEmpty())
        where += QStringLiteral(" and (") + any.join(QStringLiteral(" or ")) + u')';
    q.setSql(select + from + where + group + (f.unitPrice ? QString() : QStringLiteral(" having sum(i.CANTITATE) <> 0")));
    q.set("de", f.from).set("pana", f.to);
    for (int k = 0; k < codes.size(); ++k)
        q.set(QStringLiteral("param%1").arg(k), codes[k]);
}

void prepareInOutPeriod(platform::db::Query& q, const TwoWindows& w, bool issuesOnly)
{
    // The two sources take different parameters: the issues-only one has no :intrariDe, hence the
    // hasParam check before binding it.
    const QString source = issuesOnly ? QStringLiteral("STOCINOUTDATE3(:intrariPana, :iesiriDe, :iesiriPana)")
                                      : QStringLiteral("STOCINOUTDATE1(:intrariDe, :intrariPana, :iesiriDe, :iesiriPana)");
    // A literal 0 stands in for the opening stock, so both variants share one closing formula:
    // receipts 20 and issues 5 then give 15.
    const QString opening = issuesOnly ? QStringLiteral("0") : QStringLiteral("s.STOCINITIAL");
    QString sql = QStringLiteral(
        "select c.DENCONT, g.DENUMIRE as GESTIONAR, i.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, i.PRETUNITAR, %2"
        "sum(s.INTRARI) as INTRARI, sum(s.IESIRI) as IESIRI, sum(%1 + s.INTRARI - s.IESIRI) as STOC, %3"
        "sum(s.INTRARI * i.PRETUNITAR) as VALINTRARI, sum(s.IESIRI * i.PRETUNITAR) as VALIESIRI, "
        "sum(%1 + s.INTRARI - s.IESIRI) * i.PRETUNITAR as VALRAM, i.DATA, i.SOLICITANT, l.DENUMIRE as LUCRARE "
        "from %4 s join INART i on i.ID = s.ID join PRODUSE p on p.IDPROD = i.IDPROD join UM u on u.IDUM = p.IDUM "
        "join NCONT c on c.IDCONT = i.IDGESTCONT join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR "
        "join LUCRARIPRODUCTIE l on l.IDLUCRARE = i.IDLUCRARE where i.IDLUCRARE <> 0 "
        "group by i.IDPROD, p.DENUMIRE, u.DENUMIRE, c.DENCONT, g.DENUMIRE, i.PRETUNITAR, i.SOLICITANT, i.DATA, l.DENUMIRE")
                      .arg(opening,
                           issuesOnly ? QString() : QStringLiteral("sum(s.STOCINITIAL) as STOCINITIAL, "),
                           issuesOnly ? QString() : QStringLiteral("sum(s.STOCINITIAL * i.PRETUNITAR) as VALSTOCINITIAL, "),
                           source);
    // Drops lots without any figure in the windows; the issues-only variant keeps such rows.
    if (!issuesOnly)
        sql += QStringLiteral(" having sum(s.STOCINITIAL) <> 0 or sum(s.INTRARI) <> 0 or sum(s.IESIRI) <> 0");
    q.setSql(sql);
    if (q.hasParam("intrariDe"))
        q.set("intrariDe", w.entriesFrom);
    q.set("intrariPana", w.entriesTo).set("iesiriDe", w.issuesFrom).set("iesiriPana", w.issuesTo);
}

} // namespace stock

namespace stock {

void prepareEntryCounts(platform::db::Query& q, const QString& nameStart, const QDate& from, const QDate& to)
{
    // The period condition depends on `from` alone, so a valid `from` must come with a valid `to`.
    // Both bindings below repeat the same test, since the parameters exist only then.
    q.setSql(QStringLiteral("select i.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, sum(i.CANTITATE) as CANTITATE, "
                            "count(*) as NRINTRARI from INART i join PRODUSE p on p.IDPROD = i.IDPROD "
                            "join UM u on u.IDUM = p.IDUM where i.TIPDOC = 0 and p.DENUMIRE like :nume%1 "
                            "group by i.IDPROD, p.DENUMIRE, u.DENUMIRE")
                 .arg(from.isValid() ? QStringLiteral(" and i.DATA between :de and :pana") : QString()));
    // A blank name becomes "%" and matches any item name; a % or _ typed by the user works as a
    // wildcard.
    q.set("nume", nameStart.trimmed() + u'%');
    if (from.isValid())
        q.set("de", from).set("pana", to);
}

void prepareEntryPositions(platform::db::Query& q, const QString& idprod, const QDate& from, const QDate& to)
{
    // the lots carry their reception's number, date and supplier
    q.setSql(QStringLiteral("select i.NRDOC, i.DATA, i.CANTITATE, i.PRETUNITAR, f.DENUMIRE as PARTENER from INART i "
                            "join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR where i.IDPROD = :idprod%1")
                 .arg(from.isValid() ? QStringLiteral(" and i.DATA between :de and :pana") : QString()));
    // An exact match on the trimmed code, letter case included, unlike the lowered comparison in
    // prepareEntryVolume.
    q.set("idprod", idprod.trimmed());
    if (from.isValid())
        q.set("de", from).set("pana", to);
}

} // namespace stock
