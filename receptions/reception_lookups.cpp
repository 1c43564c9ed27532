/*
 * Looks up items, suppliers, warehouses, rates, accounts and receptions for a reception being
 * entered, and copies a picked item into a ReceptionLine. findItems returns rows keyed by column
 * name and applyItem reads them by those names, so the aliases in the SQL and the names in
 * applyItem must change together. Search text is trimmed and bound as a parameter; prefix searches
 * also lower-case it and append a percent sign. Nothing here writes to the database.
 */
#include "receptions/reception_lookups.h"

#include "platform/db/query.h"

namespace receptions {

namespace {

// Copies the current row by column name, so the result no longer depends on the query.
shell::PickedRow rowOf(const platform::db::Query& q)
{
    shell::PickedRow row;
    for (int i = 0; i < q.columnCount(); ++i)
        row.set(q.columnName(i), q.field(i).value());
    return row;
}

} // namespace

QList<shell::PickedRow> findItems(platform::db::Transaction& rTr, ItemKey key, const QString& text)
{
    QString where;
    QString from = QStringLiteral("PRODUSE p");
    switch (key) {
    case ItemKey::Code: where = QStringLiteral("p.IDPROD = :T"); break;
    case ItemKey::CodePrefix: where = QStringLiteral("lower(p.IDPROD) like :T"); break;
    case ItemKey::NamePrefix: where = QStringLiteral("lower(p.DENUMIRE) like :T"); break;
    case ItemKey::Barcode: where = QStringLiteral("p.CODBARE = :T"); break;
    // The code belongs to a row of CODURIEXTERNE, so an item comes back once per matching row
    // there.
    case ItemKey::SupplierBarcode:
        from = QStringLiteral("CODURIEXTERNE e join PRODUSE p on p.IDPROD = e.IDPROD");
        where = QStringLiteral("e.CODBARE = :T");
        break;
    }
    platform::db::Query q(rTr);
    // The aliases keep the two unit names apart from the item's own DENUMIRE. Both unit joins are
    // inner, so an item is found only if its IDUM and IDUMSEC exist in UM.
    q.setSql(QStringLiteral("select p.*, u.DENUMIRE as UMDEN, s.DENUMIRE as UMSECDEN%1 from %2 "
                            "join UM u on u.IDUM = p.IDUM join UM s on s.IDUM = p.IDUMSEC where %3")
                 .arg(key == ItemKey::SupplierBarcode ? QStringLiteral(", e.CODBARE as CODFURN") : QString(), from, where));
    const QString t = text.trimmed();
    // " Sur " becomes "sur%" for a prefix search, matching the lower() in the SQL; codes and
    // barcodes are compared as typed.
    q.set("T", key == ItemKey::CodePrefix || key == ItemKey::NamePrefix ? t.toLower() + u'%' : t);
    QList<shell::PickedRow> out;
    for (q.execute(); !q.eof(); q.next())
        out << rowOf(q);
    return out;
}

// Overwrites the item and unit fields and leaves quantities, prices and destination as they were.
void applyItem(ReceptionLine& l, const shell::PickedRow& item, double vatRate, bool withRevision)
{
    l.idprod = item.text(QStringLiteral("IDPROD"));
    l.denumire = item.text(QStringLiteral("DENUMIRE"));
    l.um = item.text(QStringLiteral("UMDEN"));
    l.umrecept = item.text(QStringLiteral("UMSECDEN"));
    l.idum = item.integer(QStringLiteral("IDUM"));
    // the stock unit's id, although the name shown is the secondary unit's
    l.idumrecept = l.idum;
    l.paritate = item.number(QStringLiteral("PARITATE"));
    // The rate arrives as a percentage and is kept as a fraction: 19 becomes 0.19.
    l.tvap = vatRate / 100;
    l.codbarec = item.value(QStringLiteral("CODBARE")).toString();
    l.isRevizie = item.integer(QStringLiteral("ISREVIZIE")) == 1;
    if (withRevision)
        l.revizie = item.value(QStringLiteral("REVIZIE")).toString();
    l.isctc = item.text(QStringLiteral("CTC")) == QStringLiteral("T");
    l.greutate = item.number(QStringLiteral("GREUTATE"));
    l.bazapret = item.text(QStringLiteral("PRETIMPLICIT"));
}

// Empties the item and unit fields, VAT rate included, while quantities, prices and marks stay on
// the line.
void clearItem(ReceptionLine& l)
{
    l.idprod.clear();
    l.denumire.clear();
    l.um.clear();
    l.umrecept.clear();
    l.bazapret.clear();
    l.tvap = l.paritate = l.greutate = 0;
    l.idum = l.idumrecept = 0;
    l.isRevizie = l.isctc = false;
}

ReceptionLine emptyLine(double rate)
{
    ReceptionLine l;
    l.cursvalutar = rate;
    return l;
}

QList<NamedId> findSuppliers(platform::db::Transaction& rTr, const QString& text)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select IDPARTENER, DENUMIRE, TVALAINCASARE from PARTENERI where lower(DENUMIRE) like :T"));
    // Blank text becomes a lone "%", which matches every supplier that has a name.
    q.set("T", text.trimmed().toLower() + u'%');
    QList<NamedId> out;
    for (q.execute(); !q.eof(); q.next())
        out.append({q.field(0).asInt(), q.field(1).asString().trimmed(), q.field(2).asInt() == 1});
    return out;
}

QList<NamedId> findWarehouses(platform::db::Transaction& rTr, const QString& text, bool allWarehouses, int userId)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select IDGESTIONAR, DENUMIRE from GESTIONAR g where lower(DENUMIRE) like :T") +
             (allWarehouses ? QString()
                            : QStringLiteral(" and exists (select 1 from PERMISIUNI_GESTIUNI x where x.IDUSER = :U "
                                             "and x.IDGESTIUNE = g.IDGESTIONAR)")));
    q.set("T", text.trimmed().toLower() + u'%');
    // The :U placeholder is in the SQL only when the permission filter was added, so it is bound
    // under the same condition.
    if (!allWarehouses)
        q.set("U", userId);
    QList<NamedId> out;
    for (q.execute(); !q.eof(); q.next())
        out.append({q.field(0).asInt(), q.field(1).asString().trimmed(), false});
    return out;
}

double euroRate(platform::db::Transaction& rTr, const QDate& day)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select CURS from CURSVALNEW where DATACURS = :D and SIMBOL = 'EUR'"));
    q.set("D", day);
    q.execute();
    // A day without a rate, or with a rate of 0, gives 1.0, so the result can be used as a
    // divisor. No earlier day is searched.
    return q.eof() || q.field(0).asDouble() == 0 ? 1.0 : q.field(0).asDouble();
}

int stockAccount(platform::db::Transaction& rTr, const QString& symbol)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select IDCONT, FELCONT from NCONT where DENCONT = :S"));
    q.set("S", symbol.trimmed());
    q.execute();
    // 0 means that the symbol is unknown or that its FELCONT is not "F"; the caller cannot tell
    // which.
    return !q.eof() && q.field(1).asString().trimmed() == QStringLiteral("F") ? q.field(0).asInt() : 0;
}

std::optional<NirRow> findNir(platform::db::Transaction& rTr, const QString& nrNir, int year)
{
    platform::db::Query q(rTr);
    // The number is looked up together with the year, and the first matching row is returned.
    q.setSql(QStringLiteral("select NRDOC, PARTENER, NRNIR, IDPARTENER from RECEPTII where NRNIR = :N and ANUL = :A"));
    q.set("N", nrNir.trimmed()).set("A", year);
    q.execute();
    if (q.eof())
        return std::nullopt;
    return NirRow{q.field(0).asString().trimmed(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(),
                  q.field(3).asInt()};
}

void prepareItemHistory(platform::db::Query& q, const QString& idprod)
{
    // Restricted to lots with TIPDOCTMP 0 whose supplier is in PARTENERI; the caller executes the
    // query.
    q.setSql(QStringLiteral(
        "select i.NRDOC, i.DATA, i.CANTITATE, i.PRETUNITAR, i.PRETINVALUTA, i.PRETVALUTAACHIZITII, f.DENUMIRE as PARTENER, "
        "i.DENLUCRARE, p.DURATAAPROVIZ from INART i join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR "
        "join PRODUSE p on p.IDPROD = i.IDPROD where i.TIPDOCTMP = 0 and i.IDPROD = :P"));
    q.set("P", idprod);
}

double movedFromLot(platform::db::Transaction& rTr, int lotId)
{
    platform::db::Query q(rTr);
    // A sum over no rows is null and would make the whole addition null, so each part falls back
    // to 0 by itself: 3 in OUTART and nothing in INART gives 3.
    q.setSql(QStringLiteral("select coalesce((select sum(CANTITATE) from OUTART where IDINDEX = :ID), 0) + "
                            "coalesce((select sum(CANTITATE) from INART where IDINDEX = :ID), 0) from RDB$DATABASE"));
    q.set("ID", lotId);
    q.execute();
    return q.field(0).asDouble();
}

} // namespace receptions
