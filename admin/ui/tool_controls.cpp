/*
 * Builds push buttons and check boxes with their object name already set, so they can be found by
 * it; the parent widget owns and deletes them.
 */
#include "admin/ui/tool_controls.h"

#include <QCheckBox>
#include <QPushButton>

namespace admin {

QPushButton* butonNumit(QWidget* parent, const char* nume, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(nume));
    b->setAutoDefault(false);
    return b;
}

QCheckBox* bifaNumita(QWidget* parent, const char* nume, const QString& text)
{
    auto* b = new QCheckBox(text, parent);
    b->setObjectName(QLatin1String(nume));
    return b;
}

} // namespace admin
