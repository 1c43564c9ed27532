#pragma once
// Enter in a field of a form moves the focus to the next control, as Tab does,
// and goes no further.

class QWidget;

namespace setup {

void enterMovesFocus(QWidget* field);

} // namespace setup
