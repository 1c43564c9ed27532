/*
 * Builds the query that pairs a receipt lot with the issue or return rows linked to it where the
 * two disagree on one attribute. Each kind joins INART as `a` to its linked row `b` through
 * b.IDINDEX = a.ID and supplies its own columns and inequality. The year condition is common to
 * them and is added at the end; running the query is left to the caller.
 */
#include "stock/stock_correlations.h"

namespace stock {

void prepareCorrelation(platform::db::Query& q, Correlation kind, int year)
{
    QString sql;
    switch (kind) {
    case Correlation::PretIesire:
        // DIFVAL is the price gap over the issued quantity: a lot at 10 issued at 8 for 5 units
        // gives (10 - 8) * 5 = 10, and a dearer issue gives a negative value. A lot appears once
        // for each differing issue.
        sql = QStringLiteral(
            "select a.ID, a.NRDOC, a.DATA, a.IDPROD, a.CANTITATE, p.DENUMIRE, b.NRDOC as NRDOCIES, b.DATA as DATAIES, "
            "a.PRETUNITAR, b.PRETUNITAR as PRETUNITARIES, b.CANTITATE as CANTIES, "
            "(a.PRETUNITAR - b.PRETUNITAR) * b.CANTITATE as DIFVAL, b.TIPDOCSIR "
            "from INART a join OUTART b on b.IDINDEX = a.ID join PRODUSE p on p.IDPROD = a.IDPROD "
            "where a.PRETUNITAR <> b.PRETUNITAR");
        break;
    case Correlation::GestiuneIesire:
        // NCONT is joined twice, to name the lot's account and the issue's account side by side.
        sql = QStringLiteral(
            "select a.ID, a.NRDOC, a.DATA, a.IDPROD, a.CANTITATE, p.DENUMIRE, b.NRDOC as NRDOCIES, b.DATA as DATAIES, "
            "c.DENCONT, d.DENCONT as DENCONTIES, b.TIPDOCSIR "
            "from INART a join OUTART b on b.IDINDEX = a.ID join PRODUSE p on p.IDPROD = a.IDPROD "
            "join NCONT c on c.IDCONT = a.IDGESTCONT join NCONT d on d.IDCONT = b.IDGESTCONT "
            "where a.IDGESTCONT <> b.IDGESTCONT");
        break;
    case Correlation::CodArticolIesire:
        sql = QStringLiteral(
            "select a.ID, a.NRDOC, a.DATA, a.PRETUNITAR, a.CANTITATE, p.DENUMIRE, e.DENUMIRE as DENUMIREIES, "
            "b.NRDOC as NRDOCIES, b.DATA as DATAIES, a.IDPROD, b.IDPROD as IDPRODIES "
            "from INART a join OUTART b on b.IDINDEX = a.ID join PRODUSE p on p.IDPROD = a.IDPROD "
            "join PRODUSE e on e.IDPROD = b.IDPROD where a.IDPROD <> b.IDPROD");
        break;
    case Correlation::PretRetur:
        // A return is itself an INART row whose IDINDEX points to another INART row, hence the
        // self-join: `a` is the original lot and `b` the return.
        sql = QStringLiteral(
            "select a.ID, a.NRDOC, a.DATA, a.IDPROD, p.DENUMIRE, b.NRDOC as NRDOCIES, b.DATA as DATAIES, "
            "b.PRETUNITAR as PRETUNITARIES, a.PRETUNITAR, a.CANTITATE, b.CANTITATE as CANTIES, "
            "(a.PRETUNITAR - b.PRETUNITAR) * b.CANTITATE as DIFVAL, c.DENCONT "
            "from INART a join INART b on b.IDINDEX = a.ID join PRODUSE p on p.IDPROD = a.IDPROD "
            "join NCONT c on c.IDCONT = a.IDGESTCONT where a.PRETUNITAR <> b.PRETUNITAR");
        break;
    case Correlation::GestiuneRetur:
        sql = QStringLiteral(
            "select a.ID, a.NRDOC, a.DATA, a.IDPROD, a.CANTITATE, p.DENUMIRE, b.NRDOC as NRDOCIES, b.DATA as DATAIES, "
            "c.DENCONT, d.DENCONT as DENCONTIES "
            "from INART a join INART b on b.IDINDEX = a.ID join PRODUSE p on p.IDPROD = a.IDPROD "
            "join NCONT c on c.IDCONT = a.IDGESTCONT join NCONT d on d.IDCONT = b.IDGESTCONT "
            "where a.IDGESTCONT <> b.IDGESTCONT");
        break;
    }
    // Appended as a further "and", so the SQL of a new kind must also end inside a where clause
    // and call the linked row `b`. The year is that of the issue or return: a lot received one
    // year and issued the next is listed under the next.
    q.setSql(sql + QStringLiteral(" and extract(year from b.DATA) = :an"));
    q.set("an", year);
}

} // namespace stock
