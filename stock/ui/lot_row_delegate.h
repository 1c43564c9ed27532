#pragma once
// Paints the current-stock window's lot rows: the stock column pale yellow,
// reserved and available pale green, and the row's mark (expiry, blocking,
// documentation status) over them.

#include <QDate>
#include <QStyledItemDelegate>

namespace platform::ui { class Grid; }

namespace stock {

class LotRowDelegate : public QStyledItemDelegate {
public:
    LotRowDelegate(platform::ui::Grid* grid, QObject* parent);
    void setToday(const QDate& today) { today_ = today; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    platform::ui::Grid* grid_;
    QDate today_ = QDate::currentDate();
};

} // namespace stock
