/*
 * Creates the push buttons and filter boxes as children of the parent passed in, so Qt deletes
 * them with it and callers hold plain pointers.
 */
#include "catalog/ui/store_controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace catalog {

QPushButton* commandButton(QWidget* parent, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* filterBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("dxEdit1"));
    e->setPlaceholderText(QStringLiteral("Filtru ..."));
    return e;
}

} // namespace catalog
