#pragma once
// A window (not a dialog) shown modally: the call returns when it is closed.

class QWidget;

namespace setup {

void showModally(QWidget* window);

} // namespace setup
