/*
 * Binds the shared attachment store to the partner table and adds dropped files through it. Each
 * path gets its own start and commit, so a failure costs only the file being stored.
 */
#include "catalog/partner_files.h"

#include <QDate>
#include <QTime>

namespace catalog {

const platform::files::Attachments& partnerFiles()
{
    static const platform::files::Attachments a(
        platform::files::AttachmentTable{QStringLiteral("FISIERE_PARTENERI"), QStringLiteral("IDPARTENER"), {}});
    return a;
}

void StocheazaFisiere(platform::db::Database& dbDoc, platform::db::Transaction& wTransDoc, const PartnerFileDrop& drop,
                      const QStringList& paths)
{
    for (const QString& path : paths) {
        // Work the caller left open on this transaction is committed, not rolled back, before the
        // first file. An empty list of paths leaves the transaction untouched.
        if (wTransDoc.inTransaction())
            wTransDoc.commit();
        wTransDoc.start();
        try {
            partnerFiles().add(dbDoc, wTransDoc, drop.idPartener, path,
                               {{QStringLiteral("OBS"), drop.obs.trimmed()},
                                {QStringLiteral("OPERATOR"), drop.operatorName},
                                {QStringLiteral("DATAOP"), QDate::currentDate()},
                                {QStringLiteral("ORAOP"), QTime::currentTime()}});
            wTransDoc.commit();
        } catch (...) {
            if (wTransDoc.inTransaction())
                wTransDoc.rollback();
            throw;
        }
    }
}

} // namespace catalog
