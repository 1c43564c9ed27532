/*
 * Registers the ledger_reports resources; Q_INIT_RESOURCE must be expanded outside any namespace.
 */
#include "ledger/report_layouts.h"

#include <QtGlobal>

static void initLedgerReports()
{
    Q_INIT_RESOURCE(ledger_reports);
}

namespace ledger {

void IncarcaMachetele()
{
    initLedgerReports();
}

} // namespace ledger
