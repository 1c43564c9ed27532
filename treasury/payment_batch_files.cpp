/*
 * Stores and lists the files attached to payment batches: one shared Attachments object, set up
 * with the table and its batch key column, does the storing, while the listing reads the same
 * table through its own query.
 */
#include "treasury/payment_batch_files.h"

#include <QDate>
#include <QTime>

namespace treasury {

const platform::files::Attachments& fisiereBorderou()
{
    // the database assigns the key
    static const platform::files::Attachments fisiere({QStringLiteral("FISBODEROU"), QStringLiteral("IDBORDEROU"), QString()});
    return fisiere;
}

qint64 ataseazaFisierBorderou(platform::db::Database& db, platform::db::Transaction& tr, int idBorderou, const QString& cale,
                              const QString& obs, const QString& utilizator)
{
    // The note is stored trimmed, and the date and time come from the clock of the machine running
    // the program, not from the database.
    return fisiereBorderou().add(db, tr, idBorderou, cale,
                                 {{QStringLiteral("OBS"), obs.trimmed()},
                                  {QStringLiteral("OPERATOR"), utilizator},
                                  {QStringLiteral("DATAOP"), QDate::currentDate()},
                                  {QStringLiteral("ORAOP"), QTime::currentTime()}});
}

void interogFisiereBorderou(platform::db::Query& q, int idBorderou)
{
    q.setSql(QStringLiteral("select ID,NUMEFISIER,EXTENSIE,OBS,OPERATOR,DATAOP,ORAOP from FISBODEROU where IDBORDEROU=:IDBORDEROU"));
    q.set("IDBORDEROU", idBorderou);
    q.open();
}

} // namespace treasury
