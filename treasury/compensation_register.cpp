/*
 * Fills the two lists of the compensation register and turns a row of the second back into a
 * window line. InterogareCompensari opens the compensations, InterogarePCompensari the invoices of
 * one of them, and linieCompensata expects a current row of that second query, because it reads
 * the column aliases defined there.
 */
#include "treasury/compensation_register.h"

namespace treasury {

void InterogareCompensari(platform::db::Query& q, OptiuneFiltruCompensari optiune, const QString& filtru)
{
    // Inner joins: a compensation missing one of its partners, accounts or its note would drop out
    // of the list.
    QString sql = QStringLiteral(
        "select a.*, p1.DENUMIRE as PARTENERPLATA, p2.DENUMIRE as PARTENERINCASARE, d.DENCONT as DEBIT, c.DENCONT as CREDIT, "
        "n.NRNOTA, extract(month from a.DATA) as LUNA, extract(year from a.DATA) as ANUL from COMPENSARI a "
        "join PARTENERI p1 on p1.IDPARTENER = a.IDPARTPLATA join PARTENERI p2 on p2.IDPARTENER = a.IDPARTINCASARE "
        "join NCONT d on d.IDCONT = a.IDCONTDEBIT join NCONT c on c.IDCONT = a.IDCONTCREDIT join NOMNOTE n on n.IDNOTA = a.IDNOTA ");
    // Each choice must keep the parameter :p, which is bound once below for whichever clause was
    // added.
    switch (optiune) {
    case OptiuneFiltruCompensari::NrDocument: sql += QStringLiteral("where a.NRDOC like :p"); break;
    case OptiuneFiltruCompensari::Furnizor: sql += QStringLiteral("where lower(p1.DENUMIRE) like :p"); break;
    case OptiuneFiltruCompensari::Client: sql += QStringLiteral("where lower(p2.DENUMIRE) like :p"); break;
    }
    q.setSql(sql);
    q.set("p", filtru.trimmed().toLower() + u'%');
    q.open();
}

void InterogarePCompensari(platform::db::Query& q, int idDoc)
{
    // The document's VALINVALUTA is renamed TOTALINVAL because a.* already brings the compensated
    // currency amount under that name. The left join keeps invoices without an account.
    q.setSql(QStringLiteral(
        "select a.*, d.NRDOC, d.DATA, d.TOTAL, d.VALINVALUTA as TOTALINVAL, d.INCASATPLATIT, d.FELDOCUMENT, d.IDPARTENER, d.OBS, "
        "p.DENUMIRE as PARTENER, n.DENCONT from PCOMPENSARI a join DOCUMENTE d on d.IDDOC = a.IDDOCUMENT "
        "join PARTENERI p on p.IDPARTENER = d.IDPARTENER left join NCONT n on n.IDCONT = d.IDCONT where a.IDDOC = :IDDOC "
        "order by a.ID"));
    q.set("IDDOC", idDoc);
    q.open();
}

CompensationLine linieCompensata(const platform::db::Query& q, bool* plata)
{
    *plata = q.field("FELDOCUMENT").asString().trimmed() == QStringLiteral("De plata");
    CompensationLine l;
    l.idDocument = q.field("IDDOCUMENT").asInt();
    l.data = q.field("DATA").asDate();
    l.nrDoc = q.field("NRDOC").asString().trimmed();
    l.totalDoc = q.field("TOTAL").asDouble();
    l.rezolvat = q.field("INCASATPLATIT").asDouble();
    l.curent = q.field("SUMA").asDouble();
    // This compensation's own amount is added back to what is open: total 1000, settled 700, of
    // which 300 here, leaves 600.
    l.ramas = l.totalDoc - l.rezolvat + l.curent;
    l.factCont = q.field("DENCONT").asString().trimmed();
    l.totalDocVal = q.field("TOTALINVAL").asDouble();
    l.ramasVal = l.curentVal = q.field("VALINVALUTA").asDouble();
    return l;
}

} // namespace treasury
