#pragma once
// A window (not a dialog) shown modally: the call returns when it is closed.

#include "platform/ui/modal_window.h"

namespace setup {

using platform::ui::showModally;

} // namespace setup
