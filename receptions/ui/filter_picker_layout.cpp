/*
 * Arranges a picker dialog's existing filter box, list and buttons in one common frame, leaving
 * their signals to the caller.
 */
#include "receptions/ui/filter_picker_layout.h"

#include "platform/ui/grid.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace receptions {

void layOutFilterPicker(QDialog* dialog, QLineEdit* filter, platform::ui::Grid* grid, const QList<QPushButton*>& buttons)
{
    grid->setObjectName(QStringLiteral("grid"));
    grid->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Filtru ..."), dialog));
    top->addWidget(filter, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    for (QPushButton* b : buttons)
        bottom->addWidget(b);
    // Constructed on the dialog, this becomes its top-level layout, so the dialog must not have
    // one already. The buttons follow a stretch, which keeps them right in list order.
    auto* l = new QVBoxLayout(dialog);
    l->addLayout(top);
    l->addWidget(grid, 1);
    l->addLayout(bottom);
}

} // namespace receptions
