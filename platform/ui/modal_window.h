#pragma once
// A window (not a dialog) shown modally: the call returns when it is closed.

class QWidget;

namespace platform::ui {

void showModally(QWidget* window);

} // namespace platform::ui
