#pragma once
// A captioned control (button, check box) carrying the name its window gives it.

#include "platform/ui/named_control.h"

namespace setup {

using platform::ui::named;

} // namespace setup
