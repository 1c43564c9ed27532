// The centraliser's automatic justification: every selected lot in a
// transaction of its own, so the lots done before an error stay justified.

#include "platform/ui/grid.h"
#include "receptions/reception_justification.h"
#include "receptions/ui/reception_centraliser_window.h"
#include "shell/core/write_pattern.h"

namespace receptions {

void TForm335::justificaLoturiAutomat()
{
    const QList<int> ids = loturiSelectate();
    if (ids.isEmpty())
        return;
    const StatusStamp st{s_.context().NumePrenumeUtilizator, QDateTime::currentDateTime()};
    for (int id : ids)
        if (!shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] { justifySingleLot(wTr_, id, st); }))
            return;
    InterogarePozitii();
    cxGrid2DBTableView1->positionOn(QStringLiteral("ID"), ids.last());
}

} // namespace receptions
