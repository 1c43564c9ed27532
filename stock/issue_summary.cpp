/*
 * Sets up two select statements on the caller's query, binding the year where one is used;
 * execution stays with the caller.
 */
#include "stock/issue_summary.h"

namespace stock {

// Issues without an order stay in the list with a null CODBARECOM, because COMENZI alone is
// left-joined. Firebird's week number follows ISO 8601, so a late December issue can show
// SAPTAMINA 1 while ANUL is still the old year.
void prepareIssueSummary(platform::db::Query& q, bool allYears, int year)
{
    // inner joins: an issue whose partner or accounts have no row is not listed
    QString sql = QStringLiteral(
        "select o.NRDOC, o.DATA, o.TIPDOCSIR, extract(week from o.DATA) as SAPTAMINA, extract(month from o.DATA) as LUNA, "
        "extract(day from o.DATA) as ZIUA, extract(year from o.DATA) as ANUL, o.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, "
        "o.CANTITATE, o.PRETUNITAR, o.VALOARE, f.DENUMIRE as PARTENER, c.DENCONT, d.DENCONT as CONTDEST, o.CODBARE, "
        "o.IDCOMANDA, p.DENTIPARIBIL, p.CODINTERN, p.CALITATEMATERIAL, o.OBS, o.ATRIBUT2, o.DENLUCRARE, "
        "k.CODBARE as CODBARECOM "
        "from OUTART o join PRODUSE p on p.IDPROD = o.IDPROD join UM u on u.IDUM = p.IDUM "
        "join PARTENERI f on f.IDPARTENER = o.IDCLIENT join NCONT c on c.IDCONT = o.IDGESTCONT "
        "join NCONT d on d.IDCONT = o.IDCONTCLIENT left join COMENZI k on k.IDCOMANDA = o.IDCOMANDA");
    if (!allYears)
        sql += QStringLiteral(" where extract(year from o.DATA) = :an");
    q.setSql(sql);
    // The parameter exists only when the where clause was added, so this test must match the one
    // above.
    if (!allYears)
        q.set("an", year);
}

void prepareConsumptionByOrder(platform::db::Query& q)
{
    // c.* comes last, so a column added to CONSUMDUPAPREDARE does not shift the order columns
    // named before it.
    q.setSql(QStringLiteral(
        "select k.LUCRARE, k.CODBARE, k.DATAL, k.DATAF, k.CANTPROP, k.TIPCOMANDA, k.DESTCOM, k.SECTIA, k.IDPROD, "
        "k.DENUMIRE, k.LANSATOR, k.RESPONSABIL, k.PRIMITOR, c.* "
        "from CONSUMDUPAPREDARE c join INTEROGARE_COMENZI16 k on k.IDCOMANDA = c.IDCOMANDA"));
}

} // namespace stock
