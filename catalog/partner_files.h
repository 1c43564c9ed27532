#pragma once
// Files attached to a partner (FISIERE_PARTENERI, documents database): dropped
// files stored one transaction each, opened from a copy in the temporary
// folder, deleted without a question.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/files/attachments.h"

#include <QString>
#include <QStringList>

namespace catalog {

const platform::files::Attachments& partnerFiles();

struct PartnerFileDrop {
    int idPartener = 0;
    QString obs;            // the remark box, trimmed here
    QString operatorName;
};

// Stores the files in order, each committed on its own; stops at the first file
// that cannot be read or written (rolled back) and throws its error: the
// files before it stay.
void StocheazaFisiere(platform::db::Database& dbDoc, platform::db::Transaction& wTransDoc, const PartnerFileDrop& drop,
                      const QStringList& paths);

} // namespace catalog
