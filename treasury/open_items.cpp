/*
 * Lists open items with their remainders as of a given date and turns them into allocation lines.
 * The picker's list and the automatic distribution share one select and one source, which joins
 * DOCUMENTE to a stored procedure supplying the totals and settled amounts. InterogareDocumente
 * leaves the opened query to its caller, whereas candidatiDistribuire reads it to the end and
 * returns lines. Lei documents are judged by the lei remainder, others by the currency remainder.
 */
#include "treasury/open_items.h"

#include "treasury/order_amounts.h"

namespace treasury {

namespace {

// linieDin reads these columns by name, so an alias such as rest, restval or incasatplatit must
// change in both places.
const QString kSelect = QStringLiteral(
    " select a.nrdoc,a.data,a.contbancarfurn,a.datascadentei,a.platacard,a.incadrare,a.IDCONTRACT,a.NRCONTRACT, "
    "b.totaldocument as total,b.totalincasatplatit as incasatplatit,b.totaldocval ,b.rezolvatval ,"
    "b.totaldocval-b.rezolvatval as restval,a.SIMBOLMONEDA,"
    "   b.totaldocument-b.totalincasatplatit as rest,a.obs,a.iddoc,a.nrzile,a.feldocument,a.idjurncont,a.idpartener,"
    "c.denumire as partener,d.dencont ");

// The one-partner procedure takes :idpart and :fel itself, so these must be bound whenever
// unPartener is true. The left join keeps items without a ledger account, until a condition on
// d.dencont excludes them.
QString sursa(bool unPartener)
{
    return QStringLiteral(" from documente a left join ncont d on a.idcont=d.idcont,")
           + (unPartener ? QStringLiteral("INTEROGARE_TREZORERIE1P(:dataMaxima, :idpart, :fel) b")
                         : QStringLiteral("INTEROGARE_TREZORERIE1(:dataMaxima) b"))
           + QStringLiteral(",parteneri c  where a.idpartener=c.idpartener  and a.iddoc=b.iddoc  ");
}

AllocationLine linieDin(const platform::db::Query& q)
{
    AllocationLine l;
    l.iddocfact = q.field(QStringLiteral("IDDOC")).asInt();
    l.nrdoc = q.field(QStringLiteral("NRDOC")).asString();
    l.datadoc = q.field(QStringLiteral("DATA")).asDate();
    l.totdoc = q.field(QStringLiteral("TOTAL")).asDouble();
    l.plinc = q.field(QStringLiteral("INCASATPLATIT")).asDouble();
    l.rest = q.field(QStringLiteral("REST")).asDouble();
    l.idpart = q.field(QStringLiteral("IDPARTENER")).asInt();
    l.partener = q.field(QStringLiteral("PARTENER")).asString();
    l.totdocval = q.field(QStringLiteral("TOTALDOCVAL")).asDouble();
    l.plincval = q.field(QStringLiteral("REZOLVATVAL")).asDouble();
    l.restval = q.field(QStringLiteral("RESTVAL")).asDouble();
    l.factCont = q.field(QStringLiteral("DENCONT")).asString();
    return l;
}

} // namespace

// Modes not listed here leave the account out of the query, whatever toateConturile says.
bool filtreazaDupaCont(int modAlegere)
{
    switch (modAlegere) {
    case 3: case 4: case 5: case 6: case 12: case 13: case 14: case 16: return true;
    default: return false;
    }
}

void InterogareDocumente(platform::db::Query& q, const FiltruFacturi& f)
{
    QString sql = kSelect + sursa(!f.totiPartenerii);
    if (!f.totiPartenerii)
        sql += QStringLiteral(" and a.idpartener=:idpart  ");
    sql += QStringLiteral("  and a.feldocument=:fel and a.nrdoc like :param   ");
    // The test is <>0 rather than >0, so items settled beyond their total stay in the list too.
    if (!f.documenteInchise)
        sql += f.simbolMoneda == QStringLiteral("RON") ? QStringLiteral(" and (b.totaldocument-b.totalincasatplatit)<>0   ")
                                                       : QStringLiteral(" and (b.TOTALDOCVAL-b.REZOLVATVAL)<>0   ");
    if (!f.toateMonedele)
        sql += QStringLiteral(" and a.SIMBOLMONEDA=:SIMBOLMONEDA  ");
    // Kept in a variable because the condition and its parameter must appear together: binding
    // follows exactly the tests that built the text.
    const bool cont = !f.toateConturile && filtreazaDupaCont(f.modAlegere);
    if (cont)
        sql += QStringLiteral(" and d.dencont=:dencont  ");
    q.setSql(sql);
    q.set(QStringLiteral("dataMaxima"), f.dataMaxima);
    if (!f.totiPartenerii)
        q.set(QStringLiteral("idpart"), f.idPartener);
    q.set(QStringLiteral("fel"), f.fel);
    // A prefix search: "12" finds 12, 120 and 1234, and an empty filter becomes "%", which accepts
    // any number that is not null.
    q.set(QStringLiteral("param"), f.nrDocument.trimmed() + QLatin1Char('%'));
    if (!f.toateMonedele)
        q.set(QStringLiteral("SIMBOLMONEDA"), f.simbolMoneda);
    if (cont)
        q.set(QStringLiteral("dencont"), f.contPartener);
    q.open();
}

AllocationLine liniePropusa(AllocationLine rand, const QString& simbolMoneda, double curs)
{
    rand.id = 0;
    if (simbolMoneda == QStringLiteral("RON")) {
        rand.curent = rand.rest;
        rand.curentval = rand.restval;
    } else {
        rand.curentval = rand.restval;
        rand.curent = rotunjirePar(rand.restval * curs);
    }
    return rand;
}

// A receipt settles receivables, hence the fixed kind and the order's credit account.
QList<AllocationLine> candidatiDistribuire(platform::db::Transaction& tr, const IncomingOrder& o, const QDate& azi)
{
    return candidatiDistribuire(tr, o.idPartener, QStringLiteral("De incasat"), o.contCredit, o.simbolMoneda, azi);
}

QList<AllocationLine> candidatiDistribuire(platform::db::Transaction& tr, int idPartener, const QString& fel,
                                           const QString& cont, const QString& simbolMoneda, const QDate& azi)
{
    const bool lei = simbolMoneda == QStringLiteral("RON");
    platform::db::Query q(tr);
    q.setSql(kSelect + sursa(true)
             + QStringLiteral(" and a.idpartener=:idpart   and a.feldocument=:fel      and d.dencont=:dencont  "
                              " and a.SIMBOLMONEDA=:SIMBOLMONEDA  ")
             + (lei ? QStringLiteral(" and (b.totaldocument-b.totalincasatplatit)>0   ")
                    : QStringLiteral(" and (b.TOTALDOCVAL-b.REZOLVATVAL)>0   "))
             // the oldest debts are settled first
             + QStringLiteral(" order by a.datascadentei, a.data, a.iddoc"));
    q.set(QStringLiteral("dataMaxima"), azi);
    q.set(QStringLiteral("idpart"), idPartener);
    q.set(QStringLiteral("fel"), fel);
    q.set(QStringLiteral("dencont"), cont.trimmed());
    q.set(QStringLiteral("SIMBOLMONEDA"), simbolMoneda);
    QList<AllocationLine> candidati;
    for (q.open(); !q.eof(); q.next())
        candidati.append(linieDin(q));
    return candidati;
}

} // namespace treasury
