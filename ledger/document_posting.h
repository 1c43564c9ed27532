#pragma once
// The posting proposal and the VAT-journal rebuild as other areas' documents
// call them (shell::PostareDocumente).

#include "shell/commands/document_posting.h"

namespace ledger {

shell::RezultatPostare propuneNotaDocument(platform::db::Transaction& scriere, platform::db::Transaction& citire,
                                           const shell::CererePostare& cerere, const QList<shell::LiniePostare>& linii,
                                           shell::Mesaje& mesaje);

QList<shell::LiniePostata> posteazaNotaDocument(platform::db::Transaction& scriere, const QString& sufixLuna,
                                                const QString& idDoc, int idJurnCont, const shell::AntetPostare& antet);

// The service with the VAT-journal rebuild on database `db`.
shell::PostareDocumente postareDocumente(platform::db::Database& db);

} // namespace ledger
