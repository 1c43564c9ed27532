/*
 * Lays out a labelled text box and a labelled drop-down in one row and leaves them public; no
 * signal is connected here, so the owning window starts the filtering itself.
 */
#include "setup/ui/filter_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace setup {

FilterBar::FilterBar(QWidget* parent, const QString& editName, const QString& editLabel, const QString& optionName,
                     const QString& optionLabel, const QStringList& options)
    : QWidget(parent)
{
    edit = new QLineEdit(this);
    edit->setObjectName(editName);
    option = new QComboBox(this);
    option->setObjectName(optionName);
    option->addItems(options);
    row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(editLabel, this));
    // The stretch gives the box the spare width.
    row->addWidget(edit, 1);
    row->addWidget(new QLabel(optionLabel, this));
    row->addWidget(option);
}

} // namespace setup
