#pragma once
// The journal's posting proposal and VAT-journal rebuild as other areas'
// tests hand them to their documents.

#include "ledger/document_posting.h"

namespace ledger::test {

inline shell::PostareDocumente postareDocumente(platform::db::Database& db)
{
    return ledger::postareDocumente(db);
}

} // namespace ledger::test
