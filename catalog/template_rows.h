#pragma once
// The write shared by the templates of this area (status templates,
// production-tracking templates): a header row stamped with the operator, the
// date and the time, and its lines numbered 1, 2… in NRPOZ, written anew at
// every save. Runs inside the caller's write.

#include "platform/db/transaction.h"
#include "shell/core/working_context.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace catalog {

struct TemplateTables {
    QString header;              // keyed by ID
    QString generator;           // of a new header's ID
    QStringList headerColumns;   // written besides ID, OPERATOR, DATAOP, ORAOP
    QString lines;               // keyed by IDSABLON and NRPOZ
    QStringList lineColumns;     // written besides IDSABLON and NRPOZ
};

// Inserts (id 0) or updates the header with `header` (in the order of
// headerColumns) and replaces its lines; returns the header's ID. A change of
// a header that is gone throws Refusal.
int writeTemplate(platform::db::Transaction& wTr, const shell::WorkingContext& ctx, const TemplateTables& t, int id,
                  const QVariantList& header, const QList<QVariantList>& lines);

} // namespace catalog
