/*
 * Edits a cell through a drop-down: the cell's value selects the entry when editing starts, and
 * the chosen entry's value, not its text, is written back.
 */
#include "setup/ui/choice_delegate.h"

#include <QComboBox>

namespace setup {

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new QComboBox(parent);
    for (const auto& [value, text] : choices_)
        box->addItem(text, value);
    return box;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    // A value outside the list gives index -1, so nothing is selected.
    box->setCurrentIndex(box->findData(index.data(Qt::EditRole).toString().trimmed()));
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    // With nothing selected the cell keeps its old value.
    if (box->currentIndex() >= 0)
        model->setData(index, box->currentData(), Qt::EditRole);
}

} // namespace setup
