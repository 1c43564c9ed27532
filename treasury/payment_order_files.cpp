#include "treasury/payment_order_files.h"

#include <QDate>
#include <QTime>

namespace treasury {

const platform::files::Attachments& fisiereOP()
{
    static const platform::files::Attachments fisiere(
        {QStringLiteral("LEG_TREZ"), QStringLiteral("IDDOC"), QStringLiteral("GEN_LEG_TREZ_ID")});
    return fisiere;
}

qint64 ataseazaFisierOP(platform::db::Database& db, platform::db::Transaction& tr, int idDoc, const QString& cale,
                        const QString& utilizator)
{
    return fisiereOP().add(db, tr, idDoc, cale,
                           {{QStringLiteral("OBS"), QString()},
                            {QStringLiteral("OPERATOR"), utilizator},
                            {QStringLiteral("DATAOP"), QDate::currentDate()},
                            {QStringLiteral("ORAOP"), QTime::currentTime()}});
}

void interogFisiere(platform::db::Query& q, int idDoc)
{
    q.setSql(QStringLiteral("select ID,NUMEFISIER,EXTENSIE,OBS,OPERATOR,DATAOP,ORAOP from LEG_TREZ where IDDOC=:IDDOC order by ID"));
    q.set("IDDOC", idDoc);
    q.open();
}

} // namespace treasury
