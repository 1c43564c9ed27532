/*
 * Writes alerts and restrictions for a list of partners into ATENTIONAREPARTENERI, marking each
 * partner in PARTENERI first. Alerts are inserted anew on each save, while restrictions are
 * updated or inserted by partner and code. Both run on the caller's transaction and neither commit
 * nor catch errors here, so after a throw halfway the caller decides what happens to the rows
 * already written. An empty partner list writes nothing.
 */
#include "catalog/partner_alerts.h"

#include "platform/db/query.h"

#include <QDate>
#include <QTime>

namespace catalog {

// The position is the stored CODAPLICATIE (Vanzari is 3), so entries must not be reordered; a
// place appended at the end would get 11, which is already the code of a restriction.
const QStringList& alertPlaces()
{
    static const QStringList l{QStringLiteral("Toate"),
                               QStringLiteral("Receptii cantitative"),
                               QStringLiteral("Receptii contabile"),
                               QStringLiteral("Vanzari"),
                               QStringLiteral("Ordine de plata/incasare"),
                               QStringLiteral("Efecte de plata/incasare"),
                               QStringLiteral("Operatiuni casa/diverse"),
                               QStringLiteral("Facturi prestari servicii"),
                               QStringLiteral("Contracte furnizori"),
                               QStringLiteral("Contracte  clienti"),
                               QStringLiteral("Comenzi clienti")};
    return l;
}

namespace {

void markPartner(platform::db::Query& q, int id)
{
    q.setSql(QStringLiteral("update PARTENERI set ISCOMENTARIU = 'X' where IDPARTENER = :ID"));
    q.set("ID", id);
    q.execute();
}

} // namespace

// The value of loc must be 0 to 10. Two partners with loc 0 give 2 x 11 = 22 rows; with loc 3 they
// give 2.
void SalveazaAtentionari(platform::db::Transaction& wTrans, const QList<int>& parteneri, int loc, const QString& text,
                         const QString& operatorName)
{
    // Read once, so that every row of this save carries the same date and time.
    const QDate azi = QDate::currentDate();
    const QTime acum = QTime::currentTime();
    // Two queries, because markPartner sets its own SQL on each call and would replace the insert
    // text.
    platform::db::Query mark(wTrans), ins(wTrans);
    ins.setSql(QStringLiteral(
        "insert into ATENTIONAREPARTENERI (IDPARTENER, ATENTIONARE, OPERATOR, DATAOP, ORAOP, DENAPLICATIE, "
        "CODAPLICATIE, ATENTIONAREACTIVA) values (:IDPARTENER, :ATENTIONARE, :OPERATOR, :DATAOP, :ORAOP, "
        ":DENAPLICATIE, :CODAPLICATIE, 1)"));
    QList<int> locuri;
    if (loc == 0)
        for (int i = 0; i < alertPlaces().size(); ++i)
            locuri << i;
    else
        locuri << loc;
    for (int id : parteneri) {
        markPartner(mark, id);
        for (int l : locuri) {
            ins.set("IDPARTENER", id)
                .set("ATENTIONARE", text)
                .set("OPERATOR", operatorName)
                .set("DATAOP", azi)
                .set("ORAOP", acum)
                .set("DENAPLICATIE", alertPlaces().at(l))
                .set("CODAPLICATIE", l);
            ins.execute();
        }
    }
}

QString restrictionRefusal(const PartnerRestrictions& r)
{
    // Written as a negation so that NaN is refused along with zero and negative amounts. The sales
    // ceiling is tested first, and only one message is returned.
    if (r.plafonVanzari && !(r.sumaVanzari > 0))
        return QStringLiteral("Introduceti plafonul la vanzari ");
    if (r.plafonAchizitii && !(r.sumaAchizitii > 0))
        return QStringLiteral("Introduceti plafonul la cumparari ");
    return {};
}

// Does not call restrictionRefusal, so the caller has to check the amounts beforehand.
void SalveazaRestrictii(platform::db::Transaction& wTrans, const QList<int>& parteneri, const PartnerRestrictions& r,
                        const QString& operatorName)
{
    struct Row {
        bool on;
        const char* text;
        const char* place;
        int code;
        double amount;
    };
    const Row rows[] = {
        {r.receptieCantitativa,
         "Obligatoriu la receptia cantitativa articolele sa fie legate de matrite/sdv-uri privind amortizarea lor",
         "Receptie cantitativa", 11, 0},
        {r.receptieContabila,
         "Obligatoriu la receptia contabila articolele sa fie legate de matrite/sdv-uri privind amortizarea lor",
         "Receptie contabile", 12, 0},
        {r.plafonVanzari, "Plafon limitat la ramas de incasat", "Vanzari", 13, r.sumaVanzari},
        {r.plafonAchizitii, "Plafon limitat la receptii privind ramas de plata", "Achizitii", 14, r.sumaAchizitii}};
    const QDate azi = QDate::currentDate();
    const QTime acum = QTime::currentTime();
    platform::db::Query mark(wTrans), upsert(wTrans);
    // A sales ceiling saved as 1000 and later as 2000 for the same partner ends as one row with
    // 2000, since both saves match on partner, ISRESTRICTIE 1 and code 13. The update also sets
    // ATENTIONAREACTIVA back to 1.
    upsert.setSql(QStringLiteral(
        "update or insert into ATENTIONAREPARTENERI (IDPARTENER, ISRESTRICTIE, CODAPLICATIE, ATENTIONAREACTIVA, "
        "ATENTIONARE, DENAPLICATIE, SUMA, OPERATOR, DATAOP, ORAOP) values (:IDPARTENER, 1, :CODAPLICATIE, 1, "
        ":ATENTIONARE, :DENAPLICATIE, :SUMA, :OPERATOR, :DATAOP, :ORAOP) "
        "matching (IDPARTENER, ISRESTRICTIE, CODAPLICATIE)"));
    for (int id : parteneri) {
        markPartner(mark, id);
        for (const Row& row : rows) {
            if (!row.on)
                continue;
            upsert.set("IDPARTENER", id)
                .set("CODAPLICATIE", row.code)
                .set("ATENTIONARE", QString::fromUtf8(row.text))
                .set("DENAPLICATIE", QString::fromUtf8(row.place))
                .set("SUMA", row.amount)
                .set("OPERATOR", operatorName)
                .set("DATAOP", azi)
                .set("ORAOP", acum);
            upsert.execute();
        }
    }
}

} // namespace catalog
