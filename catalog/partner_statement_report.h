#pragma once
// What a statement of account prints besides its rows: the company block, the
// registration number and date, the signing persons and, in Romanian, the
// texts kept as templates; the logos hidden when there is none.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"
#include "shell/core/working_context.h"

#include <QHash>
#include <QImage>

namespace catalog {

struct StatementTexts {
    QHash<QString, QString> parametri;   // "numefirma", "datainreg"... shown in "param_" + name
    QHash<QString, QString> memos;       // "Memo2", "Memo11"... of the Romanian reports
    QImage sigla, antet2;                // "fisat" and "Bitmap1"
};

struct StatementRequest {
    QString nrInregistrare;
    QString dataInregistrare;   // empty: today
    bool persoaneImplicite = true;
    bool romana = true;
};

// Reads the templates and logos; throws on a database error.
StatementTexts statementTexts(platform::db::Database& db, platform::db::Transaction& tr, const shell::WorkingContext& ctx,
                              const StatementRequest& r);
void applyStatementTexts(platform::report::Report& raport, const StatementTexts& t);

} // namespace catalog
