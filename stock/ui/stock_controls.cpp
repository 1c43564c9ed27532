/*
 * Creates buttons and actions that belong to the widget passed in, which deletes them with itself,
 * and gives them an object name for lookup.
 */
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QPushButton>

namespace stock {

QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, Enter in an edit box would otherwise click an auto-default button.
    b->setAutoDefault(false);
    return b;
}

QAction* menuAction(QWidget* owner, const QString& caption, const char* name)
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    owner->addAction(a);
    return a;
}

} // namespace stock
