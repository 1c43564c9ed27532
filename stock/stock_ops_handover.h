#pragma once
// What the current-stock window hands to the chosen-lots window for its stock
// operations: reserve (13), consume (18), dismantle (16), reverse negative
// stock (15) and net negative lots against positive ones (22). All the lots
// of one hand-over come from one warehouse.

#include "stock/chosen_lots.h"

#include <QList>
#include <QString>

namespace stock {

// One selected row of the current-stock window.
struct SelectedLot {
    int id = 0;
    QString idprod, denumire, um, codintern, codbare;
    int warehouseId = 0;
    QString warehouseName;
    double stock = 0;       // "Stoc"
    double available = 0;   // "Stoc disponibil"
};

struct Handover {
    int mode = 0;
    QString title;          // of the mixed-warehouses message
    QString mixedWarehouses;
};

// The hand-over of a chosen-lots mode; nullptr for a mode that is none.
const Handover* handoverOf(int mode);

struct HandoverRows {
    bool mixedWarehouses = false;
    int warehouseId = 0;
    QString warehouseName;
    QList<ChosenLot> rows;
};

// The dialog's rows for the selected lots, in selection order.
HandoverRows handoverRows(const Handover& h, const QList<SelectedLot>& lots);

} // namespace stock
