#include "treasury/settling_journal.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

#include <QLocale>

namespace treasury {

QString explicatieFactura(const QString& nrDoc, const QDate& data)
{
    return nrDoc.trimmed() + u'/' + QLocale().toString(data, QLocale::ShortFormat);
}

QString tabelaJurnalLunii(const QString& luna, const QString& an)
{
    return platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + luna + an);
}

void stergeNotaLunii(platform::db::Transaction& tr, const QString& luna, const QString& an, int idJurnCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from ") + tabelaJurnalLunii(luna, an) + QStringLiteral(" where IDJURNCONT = :id"));
    q.set("id", idJurnCont);
    q.execute();
}

} // namespace treasury
