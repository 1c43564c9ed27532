/*
 * Prepares the filtered query over receipt lots and writes location and quality-control marks onto
 * chosen lots. prepareCentraliser only sets the SQL and its parameters; the caller executes it.
 * The two setters update INART one lot at a time inside the caller's transaction, so an empty list
 * writes nothing and the caller decides on the commit.
 */
#include "receptions/reception_centraliser.h"

#include <QDate>

namespace receptions {

const QStringList& centraliserFilterFields()
{
    static const QStringList f{QStringLiteral("Nr. document"),     QStringLiteral("Furnizor"),
                               QStringLiteral("Gestionar"),        QStringLiteral("Cod articol"),
                               QStringLiteral("Denumire articol"), QStringLiteral("Gestiune contabila"),
                               QStringLiteral("Cod de bare"),      QStringLiteral("Obiectiv / Lucrare"),
                               QStringLiteral("Locatie")};
    return f;
}

// Each optional condition is added to the SQL and bound under the same flag, so no parameter is
// set that the statement lacks.
void prepareCentraliser(platform::db::Query& q, const CentraliserFilter& f)
{
    // the filtered column comes from this list, never from the user's text
    static const char* const columns[] = {"a.NRDOCTMP", "f.DENUMIRE", "g.DENUMIRE", "a.IDPROD",  "p.DENUMIRE",
                                          "n.DENCONT",  "a.CODBARE",  "a.DENLUCRARE", "a.LOCATIA"};
    // An index outside 0 to 8 falls back to the document number.
    const int field = f.field >= 0 && f.field < 9 ? f.field : 0;
    QString sql = QStringLiteral(
        "select a.*, p.DENUMIRE as DENPROD, u.DENUMIRE as UM, g.DENUMIRE as GESTIUNEA, f.DENUMIRE as PARTENER, n.DENCONT, "
        "d.NRNIR, d.DATAR, f.ATRIBUT, f.CODFISC, extract(year from d.DATA) as ANUL1, extract(month from d.DATA) as LUNA1 "
        "from INART a join PRODUSE p on p.IDPROD = a.IDPROD join UM u on u.IDUM = p.IDUM "
        "join GESTIONAR g on g.IDGESTIONAR = a.IDGESTIONAR join PARTENERI f on f.IDPARTENER = a.IDFURNIZOR "
        "join NCONT n on n.IDCONT = a.IDGESTCONT join INDOCTMP d on d.IDDOCTMP = a.IDDOCTMP where 1 = 1");
    // The month is tested on the lot's DATATMP, while the year below is tested on the reception's
    // DATA.
    if (!f.allMonths)
        sql += QStringLiteral(" and a.DATATMP between :prima and :ultima");
    if (!f.allYears)
        sql += QStringLiteral(" and extract(year from d.DATA) = :anul");
    // Without the coalesce a lot with a null column, such as one with no bar code, would be
    // dropped even when the filter text is empty and the pattern is "%".
    sql += QStringLiteral(" and lower(coalesce(%1, '')) like :text").arg(QLatin1String(columns[field]));
    q.setSql(sql);
    if (!f.allMonths) {
        // Month 0 counts as January. The last day is found by going one month on and one day back:
        // February 2024 gives 1 to 29 February.
        const QDate first(f.year, f.month > 0 ? f.month : 1, 1);
        q.set("prima", first);
        q.set("ultima", first.addMonths(1).addDays(-1));
    }
    if (!f.allYears)
        q.set("anul", f.year);
    q.set("text", f.text.trimmed().toLower() + u'%');
}

void setLotLocation(platform::db::Transaction& wTr, const QList<int>& lotIds, int idLocatie, const QString& locatia)
{
    for (int id : lotIds) {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("update INART set IDLOCATIE = :l, LOCATIA = :t where ID = :id"));
        q.set("l", idLocatie).set("t", locatia.trimmed()).set("id", id);
        q.execute();
    }
}

void setCtcAttention(platform::db::Transaction& wTr, const QList<int>& lotIds, bool on, int nrRnc)
{
    for (int id : lotIds) {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("update INART set USECTC = :u, NRRNC = :n where ID = :id"));
        // Switching the mark off also resets the report number to 0, whatever nrRnc was passed.
        q.set("u", on ? QStringLiteral("T") : QStringLiteral("F")).set("n", on ? nrRnc : 0).set("id", id);
        q.execute();
    }
}

} // namespace receptions
