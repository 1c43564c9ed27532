/*
 * Creates text and date edits that carry an object name, and lays out captioned fields in a grid.
 */
#include "sales/ui/invoice_fields.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace sales {

QLineEdit* campText(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QDateEdit* campData(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

// Uses columns col and col + 1, so pairs placed at 0 and 2 share one row without overlapping.
void randCamp(QGridLayout* g, int row, int col, const QString& caption, QWidget* w)
{
    auto* l = new QLabel(caption);
    l->setBuddy(w);
    g->addWidget(l, row, col);
    g->addWidget(w, row, col + 1);
}

} // namespace sales
