#pragma once
// The journal's balances as other areas' tests hand them to their documents.

#include "ledger/balances.h"
#include "shell/commands/partner_balances.h"

namespace ledger::test {

inline shell::SolduriPartener solduriPartener()
{
    return {SoldCont, SoldContPartener, SoldTrezorerie, SoldAvans};
}

} // namespace ledger::test
