/*
 * Layers the colours and font of a lot cell: the base style first, then a tint by column, then the
 * mark lotRowStyle derives from the whole row. Later layers replace earlier ones, so their order
 * is the priority.
 */
#include "stock/ui/lot_row_delegate.h"
#include "platform/ui/grid.h"
#include "stock/lot_row_style.h"

namespace stock {

LotRowDelegate::LotRowDelegate(platform::ui::Grid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid)
{
}

void LotRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.data(platform::ui::GridModel::DataRowRole).toInt();
    // A negative data row has no lot behind it and keeps the base style.
    if (row < 0)
        return;
    const QString field = grid_->data().column(index.column()).field;
    if (field == QStringLiteral("RAMASA"))
        option->backgroundBrush = QColor(0xFF, 0xFF, 0xD9);
    else if (field == QStringLiteral("REZERVAT") || field == QStringLiteral("STOCDISPONIBIL"))
        option->backgroundBrush = QColor(0xB0, 0xFF, 0xB0);
    const LotRowStyle s = lotRowStyle(grid_->value(row, QStringLiteral("DATAEXPIRARII")).toDate(), today_,
                                      grid_->value(row, QStringLiteral("BLOCAT")).toInt() == 1,
                                      grid_->value(row, QStringLiteral("STATUSSTOC")).toString());
    // An rgb of 0 means no mark, so the column tint survives; another value covers it, even in
    // RAMASA.
    if (s.rgb != 0)
        option->backgroundBrush = QColor(QRgb(s.rgb));
    option->font.setStrikeOut(s.struckOut);
    if (s.bold)
        option->font.setBold(true);
    if (s.italic)
        option->font.setItalic(true);
}

} // namespace stock
