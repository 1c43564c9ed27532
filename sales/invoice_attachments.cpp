/*
 * Binds the shared attachment store to the FISFACTURI table and adds files to it with their audit
 * columns; the one descriptor is built on first use.
 */
#include "sales/invoice_attachments.h"

#include <QDateTime>

namespace sales {

const platform::files::Attachments& fisiereFacturi() {
    static const platform::files::Attachments a(
        {QStringLiteral("FISFACTURI"), QStringLiteral("IDDOC"), QStringLiteral("GEN_FISFACTURI_ID")});
    return a;
}

qint64 ataseazaFisierFactura(platform::db::Transaction& docTr, int idDoc, const QString& cale, const QString& obs,
                             const QString& operatorNume) {
    // The moment is taken once, so DATAOP and ORAOP agree even when the call runs across midnight.
    const QDateTime acum = QDateTime::currentDateTime();
    return fisiereFacturi().add(docTr.database(), docTr, idDoc, cale,
                                {{QStringLiteral("OBS"), obs.trimmed()},
                                 {QStringLiteral("OPERATOR"), operatorNume},
                                 {QStringLiteral("DATAOP"), acum.date()},
                                 {QStringLiteral("ORAOP"), acum.time()}});
}

}  // namespace sales
