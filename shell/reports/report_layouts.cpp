#include "shell/reports/report_layouts.h"

#include <QtGlobal>

// outside any namespace: the macro declares the resource's global initialiser
static void registerLayoutResource()
{
    Q_INIT_RESOURCE(report_layouts);
}

namespace shell {

void initReportLayouts()
{
    static const bool registered = (registerLayoutResource(), true);
    Q_UNUSED(registered);
}

} // namespace shell
