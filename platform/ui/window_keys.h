#pragma once
// The keys every window answers the same way: Esc closes it, Enter or a double
// click chooses the current row of a register, and a field on a tab page that
// does not show is brought into view before it takes the focus.

#include <functional>

class QAbstractItemView;
class QWidget;

namespace platform::ui {

// Esc closes `window` as its title bar's close button does (its close handler may
// ask first, or refuse), whichever control has the focus, unless that control
// uses Esc itself (an open drop-down list, a cell being edited). Dialogs close on
// Esc by themselves.
void closeOnEscape(QWidget* window);

// Enter or a double click on a row of `view` runs `choose`.
void chooseOnEnterOrDoubleClick(QAbstractItemView* view, std::function<void()> choose);

// Shows the tab pages that hold `field`, then gives it the focus.
void revealAndFocus(QWidget* field);

} // namespace platform::ui
