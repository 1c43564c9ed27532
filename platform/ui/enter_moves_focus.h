#pragma once
// Enter in a field of a form moves the focus on, as the forms of this program
// have always done.

#include <QList>

class QObject;
class QWidget;

namespace platform::ui {

// Enter in each of `fields` moves the focus to the next one of the list (shown
// first when it sits on a hidden tab page); the last one keeps Enter.
void enterMovesFocus(QObject* owner, const QList<QWidget*>& fields);

// Enter in `field` moves the focus to the next control, in the order Tab follows.
void enterMovesToNextControl(QWidget* field);

} // namespace platform::ui
