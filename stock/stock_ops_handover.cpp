/*
 * Turns the lots selected in the stock window into rows for the chosen-lots dialog. The caller
 * finds the operation with handoverOf and passes it with the selection to handoverRows, which
 * either reports a mix of warehouses or returns the rows.
 */
#include "stock/stock_ops_handover.h"

namespace stock {

namespace {

const QString kRapoarte = QStringLiteral("Rapoarte stocuri");
const QString kStornare =
    QStringLiteral(" Stornarea se poate face numai pentru pozitii selectate de la aceeasi gestiune/depozit !!!");

ChosenLot rowOf(const SelectedLot& s, double stoc, double cant, double deStornat)
{
    ChosenLot c;
    c.id = s.id;
    c.idprod = s.idprod;
    c.denumire = s.denumire;
    c.um = s.um;
    c.codintern = s.codintern;
    c.codbare = s.codbare;
    c.stoc = stoc;
    c.cant = cant;
    c.cantDestornat = deStornat;
    return c;
}

} // namespace

// The pointer leads into a static list, so it stays valid and must not be deleted.
const Handover* handoverOf(int mode)
{
    static const QList<Handover> all = {
        {13, kRapoarte,
         QStringLiteral(" Rezervarea din stoc se poate face numai pentru pozitii selectate de la aceeasi gestiune/depozit !!")},
        {18, QStringLiteral("Consum materiale"),
         QStringLiteral(" Consumul din stoc se poate face numai pentru pozitii selectate de la aceeasi gestiune/depozit !!")},
        {16, kRapoarte,
         QStringLiteral(" Dezmembrarea din stoc se poate face numai pentru pozitii selectate de la aceeasi gestiune/depozit !!")},
        {15, kRapoarte, kStornare},
        {22, kRapoarte, kStornare},
    };
    for (const Handover& h : all)
        if (h.mode == mode)
            return &h;
    return nullptr;
}

HandoverRows handoverRows(const Handover& h, const QList<SelectedLot>& lots)
{
    HandoverRows out;
    if (lots.isEmpty())
        return out;
    out.warehouseId = lots.first().warehouseId;
    out.warehouseName = lots.first().warehouseName;
    // The whole selection is checked, by warehouse name, before a row is built, so a mixed
    // selection returns no rows.
    for (const SelectedLot& s : lots)
        if (s.warehouseName != out.warehouseName) {
            out.mixedWarehouses = true;
            return out;
        }
    for (const SelectedLot& s : lots) {
        const bool negative = h.mode == 15 || h.mode == 22;
        // A stock of -4 gives a row with stock 0 and both quantities -4. In mode 22 the same lot
        // can also give a second, positive row below.
        if (negative && s.stock < 0)
            out.rows << rowOf(s, 0, s.stock, s.stock);
        // Uses the available quantity, not the stock; a lot with none adds no row, so the result
        // may be empty without being mixed.
        if (h.mode != 15 && s.available > 0)
            out.rows << rowOf(s, s.available, s.available, 0);
    }
    return out;
}

} // namespace stock
