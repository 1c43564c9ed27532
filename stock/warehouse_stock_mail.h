#pragma once
// The stock of one warehouse per item, now or over a period, written to the
// workbook the current-stock window hands to the desktop's mail program.

#include "platform/files/sheet_export.h"

#include <QDate>
#include <QList>
#include <QString>

namespace platform::db { class Transaction; }

namespace stock {

struct WarehouseStockRow {
    QString idprod, denumire, um;
    double initial = 0, intrari = 0, iesiri = 0;
    double final() const { return initial + intrari - iesiri; }
};

// Both dates valid: the period form (items with a final stock above 0 at the
// end); otherwise the current stock (items with stock above 0).
struct WarehouseStockRequest {
    int warehouseId = 0;
    QString warehouseName;
    QDate from, to;
    bool period() const { return from.isValid() && to.isValid(); }
};

QList<WarehouseStockRow> warehouseStock(platform::db::Transaction& tr, const WarehouseStockRequest& r);

// "Stocuri_<date>.xlsx" in the folder.
QString warehouseWorkbookPath(const QString& folder, const QDate& today);

platform::files::ExportResult writeWarehouseWorkbook(const QString& path, const WarehouseStockRequest& r,
                                                     const QList<WarehouseStockRow>& rows);

} // namespace stock
