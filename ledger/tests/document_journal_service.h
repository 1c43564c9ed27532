#pragma once
// The journal's service to other areas' documents, for their tests: the real
// writer, no state-budget debts.

#include "ledger/document_journal.h"

namespace ledger::test {

inline shell::JurnalDocumente jurnalDocumente()
{
    return {scrieJurnalDocument, {}};
}

} // namespace ledger::test
