/*
 * Passes a selection of lots to one modal TForm222 session, once the mode is known and the grouped
 * rows share a warehouse.
 */
#include "stock/ui/stock_report_handover.h"

#include "shell/commands/services.h"
#include "stock/ui/chosen_lots_window.h"

namespace stock {

void handOverLots(shell::Services& services, QWidget* parent, int mode, const QList<SelectedLot>& lots)
{
    const Handover* h = handoverOf(mode);
    if (!h || lots.isEmpty())
        return;
    const HandoverRows predare = handoverRows(*h, lots);
    // Checked before TForm222 is built, since it takes one warehouse id and name for the whole
    // batch.
    if (predare.mixedWarehouses) {
        services.messages().eroare(h->title, h->mixedWarehouses);
        return;
    }
    TForm222 w(services, parent);
    w.SeteazaModAlegere(mode);
    w.SeteazaIdGestionar(predare.warehouseId);
    w.SeteazaDenumireGestionar(predare.warehouseName);
    for (const ChosenLot& lot : predare.rows)
        w.adaugaLot(lot);
    w.exec();
}

} // namespace stock
