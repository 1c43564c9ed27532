#pragma once
// A text box with its ellipsis button (the windows' "button edits").

#include "platform/ui/button_edit.h"

namespace setup {

using platform::ui::ButtonEdit;

} // namespace setup
