#pragma once
// The popup of an item's earlier receptions on invoices, shown beside a
// reception grid's "Istoric" cell.

#include "platform/db/transaction.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace receptions {

struct ItemHistoryCaptions {
    QString nrDoc, quantity;
    bool twoDecimals = false;   // quantities and prices shown with two decimals
};

void showItemHistory(QWidget* parent, platform::db::Transaction& rTr, const QString& idprod, const QPoint& at,
                     const ItemHistoryCaptions& captions);

} // namespace receptions
