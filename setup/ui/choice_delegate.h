#pragma once
// A grid column typed in place from a fixed list: a drop-down of the list's
// texts that writes the chosen entry's value into the cell.

#include <QList>
#include <QPair>
#include <QStyledItemDelegate>

namespace setup {

class ChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // (value, text shown) in the list's order.
    void setChoices(QList<QPair<QString, QString>> choices) { choices_ = std::move(choices); }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QList<QPair<QString, QString>> choices_;
};

} // namespace setup
