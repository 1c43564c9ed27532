/*
 * Builds and opens the file list, filtered by item code unless the typed text is blank.
 */
#include "catalog/item_files_list.h"

namespace catalog {

void ListaFisiereArticole(platform::db::Query& q, const QString& prefixCod)
{
    const QString p = prefixCod.trimmed().toLower();
    const bool like = p.contains(QLatin1Char('%')) || p.contains(QLatin1Char('_'));
    QString sql = QStringLiteral("select ID, IDPROD, TIPFISIER, NUMEFISIER, PENTRUPRODUCTIE, ISVALABIL from FISIEREARTICOLE");
    if (!p.isEmpty())
        sql += like ? QStringLiteral(" where lower(IDPROD) like :p") : QStringLiteral(" where lower(IDPROD) starting with :p");
    sql += QStringLiteral(" order by IDPROD, NUMEFISIER");
    q.setSql(sql);
    // "ab" is searched with starting with; "a_1" becomes the like pattern "a_1%". Blank text has
    // no :p to bind.
    if (!p.isEmpty())
        q.set(QStringLiteral("p"), like ? p + QLatin1Char('%') : p);
    q.open();
}

} // namespace catalog
