/*
 * Builds the SQL for the stock list and its summaries and sets the parameters, leaving it to the
 * caller to run the query. Both functions start from a fixed select and append conditions
 * according to the filter, then set the parameters once the text is complete. The user's group and
 * warehouse permissions are applied as subqueries that share a single IDUSER parameter, which
 * exists only when at least one of them was added.
 */
#include "stock/current_stock.h"

#include <QStringList>
#include <utility>

namespace stock {

void prepareCurrentStock(platform::db::Query& q, const CurrentStockFilter& f)
{
    // inner joins: a lot without its account, unit, warehouse or supplier row is not listed
    QString sql = QStringLiteral(
        "select a.ID, a.ISFISIER, a.BLOCAT, a.STATUSSTOC, b.GRUPA, a.CODBARE, d.DENUMIRE as GESTIONAR, a.IDPROD, "
        "a.REVIZIE, b.DENUMIRE, b.CALITATEMATERIAL, b.CODINTERN, c.DENUMIRE as UM, a.KGPRODUS, "
        "h.INTRARI as CANTITATE, h.IESIRI as CANTIES, h.INTRARI - h.IESIRI as RAMASA, h.REZERVAT, "
        "h.INTRARI - h.IESIRI - h.REZERVAT as STOCDISPONIBIL, a.DENLUCRARE, a.PRETUNITAR, "
        "a.PRETUNITAR * h.INTRARI as VALOARE, a.PRETUNITAR * h.IESIRI as IESITA, "
        "a.PRETUNITAR * (h.INTRARI - h.IESIRI) as VALRAMASA, e.DENCONT, b.DENTIPARIBIL, a.INDEXPROD, a.LOCATIA, "
        "f.DENUMIRE as FURNIZOR, a.CERTCALITATE, a.STARE, a.OBS, a.ATRIBUT1, a.ATRIBUT2, a.ATRIBUT3, a.NRDOC, a.DATA, "
        "a.DATARECEPTIEI, a.CODBAREFURN, a.CODEXTERN, b.GRUPAMATPRIME, a.DENINVENTAR, a.ISINVENTAR, a.NRFISA, "
        "a.NRCOMANDA, a.SOLICITANT, a.DATAEXPIRARII, a.NRRNC, a.OPERATOR, a.ARHIVAT, b.DENUMIREENGLEZA, "
        "a.TIPACHIZITIE, a.MARKAJ, a.PREVINZFTVA, a.PRETVINZCTVA, a.VALOAREADAOS, a.ADOASPROCENTUAL, "
        "a.IDGESTCONT, a.IDGESTIONAR, a.USECTC, a.IDDOC, a.DATAOP, a.ORAOP "
        "from INTEROGARESTOCURINEW1(:STOCPOZ, :ARHIVATE) h join INART a on a.ID = h.ID "
        "join PRODUSE b on b.IDPROD = a.IDPROD join NCONT e on e.IDCONT = a.IDGESTCONT "
        "join UM c on c.IDUM = b.IDUM join GESTIONAR d on d.IDGESTIONAR = a.IDGESTIONAR "
        "join PARTENERI f on f.IDPARTENER = a.IDFURNIZOR "
        "where a.CANTITATE >= 0");
    // an empty box filters nothing, so lots without a barcode or name still show
    const QList<std::pair<QString, QString>> boxes = {{QStringLiteral("a.IDPROD"), f.idprod},
                                                      {QStringLiteral("a.CODBARE"), f.codbare},
                                                      {QStringLiteral("b.DENUMIRE"), f.denumire},
                                                      {QStringLiteral("d.DENUMIRE"), f.gestiune}};
    // The size of this list numbers the parameters, so they stay consecutive whichever boxes are
    // empty: with only barcode and warehouse filled in, they become F0 and F1.
    QStringList values;
    for (const auto& [column, text] : boxes)
        if (!text.trimmed().isEmpty()) {
            sql += QStringLiteral(" and lower(%1) like :F%2").arg(column).arg(values.size());
            // Matches from the start of the column and ignores case: " Alfa" becomes alfa%. A % or
            // _ typed by the user also works as a wildcard.
            values << text.trimmed().toLower() + u'%';
        }
    // The setting decides which permission table is read and which column of the item is compared
    // with it, so the two must change together.
    if (!f.allGroups)
        sql += f.groupsByMainGroup
                   ? QStringLiteral(" and b.GRUPA in (select NUMEGRUPA from PERMISIUNIGRUPE where IDUSER = :IDUSER)")
                   : QStringLiteral(" and b.GRUPAMATPRIME in (select NUMEGRUPA from PERMISIUNIGRUPEMATPRIME "
                                    "where IDUSER = :IDUSER)");
    if (!f.allWarehouses)
        sql += QStringLiteral(" and a.IDGESTIONAR in (select IDGESTIUNE from PERMISIUNI_GESTIUNI where IDUSER = :IDUSER)");
    // Repeats the expression behind RAMASA because a column alias can't be used in the where
    // clause.
    if (f.negativeOnly)
        sql += QStringLiteral(" and h.INTRARI - h.IESIRI < 0");
    // The lot ID breaks ties, so lots of one item and date come in the same order on each run.
    sql += QStringLiteral(" order by a.IDPROD, a.DATA, a.ID");
    q.setSql(sql);
    q.set("STOCPOZ", f.positiveOnly ? 1 : 0).set("ARHIVATE", f.archived ? 1 : 0);
    for (int i = 0; i < values.size(); ++i)
        q.set(QStringLiteral("F%1").arg(i), values[i]);
    // With all groups and all warehouses allowed the text has no IDUSER, so it is set only if
    // present; one call serves both subqueries.
    if (q.hasParam("IDUSER"))
        q.set("IDUSER", f.userId);
}

// Reads from the filter only the group and warehouse rights, the user and, for barcodes,
// positiveOnly. The text boxes, archived and negativeOnly have no effect on a summary.
void prepareStockSummary(platform::db::Query& q, StockSummary kind, const CurrentStockFilter& f)
{
    // This list is used for both the select and the group by, as SQL wants each plain column of a
    // grouped select in both. Adding the price splits an item bought at 10 and at 12 into two
    // rows.
    QString keys = QStringLiteral("a.IDPROD, b.CODINTERN, b.CALITATEMATERIAL, b.DENUMIRE, c.DENUMIRE, e.DENCONT");
    if (kind == StockSummary::ItemPrice)
        keys += QStringLiteral(", a.PRETUNITAR");
    // The barcode goes in front because the result is ordered by its first column; the other kinds
    // are ordered by IDPROD.
    if (kind == StockSummary::Barcode)
        keys = QStringLiteral("a.CODBARE, ") + keys;
    // The alias belongs in the select only, so it is added to a copy and keys stays fit for the
    // group by. b.DENUMIRE is not touched by the replacement.
    const QString columns = QString(keys).replace(QStringLiteral("c.DENUMIRE"), QStringLiteral("c.DENUMIRE as UM"));
    // where 1 = 1 lets each restriction below start with "and", whether or not another came before
    // it.
    QString sql = QStringLiteral("select %1, sum(h.INTRARI) as CANTITATE, sum(h.IESIRI) as CANTIES, "
                                 "sum(h.INTRARI - h.IESIRI) as RAMASA "
                                 "from INTEROGARESTOCURI h join INART a on a.ID = h.ID join NCONT e on e.IDCONT = a.IDGESTCONT "
                                 "join PRODUSE b on b.IDPROD = a.IDPROD join UM c on c.IDUM = b.IDUM where 1 = 1")
                      .arg(columns);
    // the summaries restrict by the raw-material group whatever the setting
    if (!f.allGroups)
        sql += QStringLiteral(" and b.GRUPAMATPRIME in (select NUMEGRUPA from PERMISIUNIGRUPEMATPRIME where IDUSER = :IDUSER)");
    if (!f.allWarehouses)
        sql += QStringLiteral(" and a.IDGESTIONAR in (select IDGESTIUNE from PERMISIUNI_GESTIUNI where IDUSER = :IDUSER)");
    sql += QStringLiteral(" group by %1").arg(keys);
    // Tests the total of the group, not the single lots: remainders of 3 and -3 add up to 0 and
    // the row is left out.
    if (kind == StockSummary::Barcode && f.positiveOnly)
        sql += QStringLiteral(" having sum(h.INTRARI - h.IESIRI) > 0");
    sql += QStringLiteral(" order by 1");
    q.setSql(sql);
    if (q.hasParam("IDUSER"))
        q.set("IDUSER", f.userId);
}

} // namespace stock
