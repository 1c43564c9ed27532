/*
 * Builds the named buttons, tick boxes and button bars that windows place in their own layouts,
 * and widens sheet columns to fit.
 */
#include "ledger/ui/window_parts.h"

#include "platform/ui/editable_sheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

namespace ledger {

QPushButton* buton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QCheckBox* bifa(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QHBoxLayout* bara(const QList<QWidget*>& stanga, const QList<QWidget*>& dreapta)
{
    // Created without a parent: the caller must add it to a layout or widget, which then takes
    // ownership.
    auto* l = new QHBoxLayout;
    for (QWidget* w : stanga)
        l->addWidget(w);
    l->addStretch();
    for (QWidget* w : dreapta)
        l->addWidget(w);
    return l;
}

void latimiColoane(platform::ui::EditableSheet* sheet)
{
    const platform::ui::GridData& d = sheet->sheet().data();
    // The larger width wins: a column set to 60 whose caption needs 85 becomes 85.
    for (int c = 0; c < d.columnCount(); ++c)
        sheet->horizontalHeader()->resizeSection(c, std::max(d.column(c).width, sheet->horizontalHeader()->sectionSizeHint(c)));
}

} // namespace ledger
