/*
 * Composes the SQL of the reception register: the filtered list of headers and the lots of one
 * reception, both run by the caller. prepareReceptionList first appends a condition for each
 * active filter and then binds the values under the same tests. The two halves must stay in step,
 * or a marker would lack its value or a value its marker.
 */
#include "receptions/reception_register.h"

#include <QDate>

namespace receptions {

// The order has to match the columns array in prepareReceptionList: index 2 is the partner here
// and p.DENUMIRE there.
const QStringList& registerFilterFields()
{
    static const QStringList f{QStringLiteral("Nr. document"), QStringLiteral("Nr. NIR"), QStringLiteral("Partener"),
                               QStringLiteral("Operator"), QStringLiteral("Gestiune/Depozit"), QStringLiteral("Observatii")};
    return f;
}

// The partner and warehouse joins are inner ones, so a reception lacking either row does not
// appear in the list.
void prepareReceptionList(platform::db::Query& q, const RegisterFilter& f)
{
    // the filtered column is one of a fixed list, never the user's text
    static const char* const columns[] = {"d.NRDOC", "d.NRNIR", "p.DENUMIRE", "d.OPERATOR", "g.DENUMIRE", "d.OBS"};
    // An index outside the list falls back to the document number, which keeps the array access in
    // range.
    const int field = f.field >= 0 && f.field < 6 ? f.field : 0;
    // contracts are not kept yet: NRCONTRACT stays empty
    QString sql = QStringLiteral(
        "select d.*, cast(null as varchar(30)) as NRCONTRACT, extract(year from d.DATA) as ANUL, p.ISEXTERN, "
        "p.DENUMIRE as DENPART, p.TIPPARTINT, p.NRZILEPLATA, p.CODFISC, p.LOCALITATEA, p.JUDET, g.DENUMIRE as GESTIONAR "
        "from INDOCTMP d join PARTENERI p on p.IDPARTENER = d.IDPART "
        "join GESTIONAR g on g.IDGESTIONAR = d.IDGESTIUNE where 1 = 1");
    // Taken by this accounting reception, or by another one still open: a
    // key whose connection is gone (its window crashed) holds nothing.
    if (f.mode == 1)
        sql += QStringLiteral(
            " and d.ISPREL is null and not exists (select 1 from DOCTEMPPREL l "
            "left join IESTMPCHEI c on c.IDDOCTMP = l.IDDOC where l.IDDOCTMP = d.IDDOCTMP and (l.IDDOC = :cheie "
            "or c.IDCONEXIUNE is null or c.IDCONEXIUNE = current_connection "
            "or c.IDCONEXIUNE > (select max(MON$ATTACHMENT_ID) from MON$ATTACHMENTS) "
            "or exists (select 1 from MON$ATTACHMENTS a where a.MON$ATTACHMENT_ID = c.IDCONEXIUNE)))");
    if (f.mode == 3)
        sql += QStringLiteral(" and d.ISJUST is null");
    if (!f.allYears)
        sql += QStringLiteral(" and extract(year from d.DATA) = :anul");
    if (!f.allWarehouses)
        sql += QStringLiteral(" and d.IDGESTIUNE in (select IDGESTIUNE from PERMISIUNI_GESTIUNI where IDUSER = :iduser)");
    if (!f.allMonths)
        sql += QStringLiteral(" and d.DATA between :prima and :ultima");
    // Without coalesce a null column would never match, and an empty filter, whose pattern is just
    // "%", would hide those rows.
    sql += QStringLiteral(" and lower(coalesce(%1, '')) like :text").arg(QLatin1String(columns[field]));
    q.setSql(sql);
    if (f.mode == 1)
        q.set("cheie", f.callerKey);
    if (!f.allYears)
        q.set("anul", f.year);
    if (!f.allWarehouses)
        q.set("iduser", f.userId);
    if (!f.allMonths) {
        // A month of 0 counts as January. Year 2024 and month 2 give 2024-02-01 to 2024-02-29, the
        // day before the next month's first. The range holds the year too, so allYears widens the
        // list only together with allMonths.
        const QDate first(f.year, f.month > 0 ? f.month : 1, 1);
        q.set("prima", first);
        q.set("ultima", first.addMonths(1).addDays(-1));
    }
    // Lowered here because the SQL lowers the column; " Ab" becomes "ab%".
    q.set("text", f.text.trimmed().toLower() + u'%');
}

void prepareReceptionLots(platform::db::Query& q, int idDocTmp)
{
    // A lot without a stock account is still listed, with a null DENGESTCONT, but one whose item
    // is not in PRODUSE is left out.
    q.setSql(QStringLiteral(
        "select a.*, p.DENUMIRE as DENPROD, p.CODINTERN, p.GRUPA, p.CALITATEMATERIAL, p.TVA, p.ISCODBAREUNIC, "
        "p.GREUTATE, n.DENCONT as DENGESTCONT "
        "from INART a join PRODUSE p on p.IDPROD = a.IDPROD left join NCONT n on n.IDCONT = a.IDGESTCONT "
        "where a.IDDOCTMP = :id order by a.POZITIADOCTEMP, a.ID"));
    q.set("id", idDocTmp);
}

} // namespace receptions
