#pragma once
// The value still in stock of the lots received for a works (a project or a
// job) and its sales contract, by the year the lots were received; detailed by
// item with the quantity too. "Prelucrare" computes it into the work table
// (STOCPEOBIECTIV, or STOCPEOBIECTIV1 detailed) under the table's run lock;
// the grid reads what the table holds.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QMap>
#include <QString>
#include <QVector>

namespace stock {

// Empties the work table and fills it again; a failing delete stops the run so
// that old and new rows are never summed together. False when refused or stopped.
bool PrelucrareStocPeObiective(platform::db::Database& db, platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                               const QString& operatorName, bool detailed);

struct WorksStockRow {
    int idLucrare = 0, idContract = 0;
    QString lucrare, nrContract, idprod, denumire;
    QMap<int, double> value, quantity;   // by year
    double totalValue = 0, totalQuantity = 0;
};

struct WorksStockTable {
    QVector<int> years;   // every year of the work table, ascending
    QVector<WorksStockRow> rows;   // works whose contract (and item) rows exist
};

WorksStockTable readWorksStock(platform::db::Transaction& rTr, bool detailed);

} // namespace stock
