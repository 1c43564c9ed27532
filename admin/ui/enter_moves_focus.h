#pragma once
// The cards' fields where Enter moves on to the next field.

#include <QList>

class QObject;
class QWidget;

namespace admin {

// Enter in each of `campuri` moves the focus to the next one.
void EnterMutaFocusul(QObject* parinte, const QList<QWidget*>& campuri);

} // namespace admin
