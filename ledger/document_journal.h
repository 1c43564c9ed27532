#pragma once
// The journal lines of other areas' documents, as the shell hands them over.

#include "shell/commands/document_journal.h"

namespace ledger {

// shell::JurnalDocumente::scrie: one line per row, numbered by the row's position.
void scrieJurnalDocument(platform::db::Transaction& scriere, const QString& sufixLuna, const QString& tipDoc,
                         const QString& tipDocSir, int idJurnCont, const QList<shell::RandJurnalDocument>& linii,
                         const QString& utilizator);

} // namespace ledger
