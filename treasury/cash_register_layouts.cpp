/*
 * Registers the treasury_reports Qt resource through a function outside any namespace, as
 * Q_INIT_RESOURCE requires.
 */
#include "treasury/cash_register_layouts.h"

#include <QtGlobal>

static void initTreasuryReports()
{
    Q_INIT_RESOURCE(treasury_reports);
}

namespace treasury {

void IncarcaMachetele()
{
    initTreasuryReports();
}

} // namespace treasury
