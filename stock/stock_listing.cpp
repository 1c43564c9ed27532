/*
 * Turns a stock picker request into one query: the mode and warehouse choose the source, then a
 * prefix search and the mode's conditions are added. One table of captions and columns serves the
 * caption list, the lookup and the search, so a new entry reaches them together, and its column
 * must exist in each source.
 */
#include "stock/stock_listing.h"

#include <utility>

namespace stock {

namespace {

const QList<std::pair<QString, QString>>& searchColumns()
{
    static const QList<std::pair<QString, QString>> c = {
        {QStringLiteral("Cod articol"), QStringLiteral("IDPROD")},
        {QStringLiteral("Denumire articol"), QStringLiteral("DENUMIRE")},
        {QStringLiteral("Cod intern/STAS"), QStringLiteral("CODINTERN")},
        {QStringLiteral("Cod bare"), QStringLiteral("CODBARE")},
        {QStringLiteral("Locatie"), QStringLiteral("LOCATIA")},
        {QStringLiteral("Stare"), QStringLiteral("STARE")},
        {QStringLiteral("Furnizor"), QStringLiteral("FURNIZOR")},
        {QStringLiteral("Atribut 1"), QStringLiteral("ATRIBUT1")},
        {QStringLiteral("Atribut 2"), QStringLiteral("ATRIBUT2")},
        {QStringLiteral("Seria"), QStringLiteral("ATRIBUT3")},
    };
    return c;
}

} // namespace

const QStringList& stockSearchCaptions()
{
    static const QStringList captions = [] {
        QStringList out;
        for (const auto& [caption, column] : searchColumns())
            out << caption;
        return out;
    }();
    return captions;
}

QString stockSearchColumn(const QString& caption)
{
    for (const auto& [c, column] : searchColumns())
        if (c == caption)
            return column;
    return QStringLiteral("IDPROD");
}

void prepareStockList(platform::db::Query& q, const StockListRequest& r)
{
    // the column comes from the fixed list above, never from the user's text
    QString column = QStringLiteral("IDPROD");
    // Compares with the column name, not the caption, so a caption has to pass through
    // stockSearchColumn first. An unlisted name leaves the search on IDPROD.
    for (const auto& [caption, c] : searchColumns())
        if (c == r.searchColumn)
            column = c;

    // the reversal modes list the lots the calling document may take back
    const bool reversal = r.mode == 8 || r.mode == 9;
    // The reversal modes come before the warehouse, and mode 7 ignores it: with warehouse 3, mode
    // 0 reads STOCGESTIONAR but mode 7 reads STOCFARAGESTIONAR. The "where 1 = 1" lets the later
    // conditions start with "and" whatever the source.
    QString sql = reversal ? QStringLiteral("select * from STOCSTORNO(:IDDOCTMP, :IDDOC) where 1 = 1")
                  : r.warehouse != 0 && r.mode != 7
                      ? QStringLiteral("select * from STOCGESTIONAR(:IDGESTIUNE, :IDDOCTMP, :IDDOC) where 1 = 1")
                      : QStringLiteral("select * from STOCFARAGESTIONAR where 1 = 1");
    if (r.mode == 7)
        sql += QStringLiteral(" and ISGEST is not null");
    if (r.mode == 19)
        sql += QStringLiteral(" and coalesce(IDOFTEHNICA, 0) <> 0");
    sql += QStringLiteral(" and lower(%1) like :CAUTA").arg(column);
    if (r.mode == 22)
        sql += QStringLiteral(" and IDPROD = :IDPROD");
    q.setSql(sql);
    if (q.hasParam("IDGESTIUNE"))
        q.set("IDGESTIUNE", r.warehouse);
    // The sources that take IDDOCTMP also take IDDOC, so one test covers both.
    if (q.hasParam("IDDOCTMP"))
        q.set("IDDOCTMP", r.docTmp).set("IDDOC", r.docId);
    // Lower case on both sides makes the search ignore case. An empty text becomes "%", which
    // matches any value but still drops rows where the column is null.
    q.set("CAUTA", r.text.trimmed().toLower() + u'%');
    if (r.mode == 22)
        q.set("IDPROD", r.itemCode);
}

} // namespace stock
