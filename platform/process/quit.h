#pragma once
// How the process ends: one quit action set at start-up, run once, then the
// process ends at once (no destructor, no window asked).

#include <functional>

namespace platform {

// Replaces the action run before the process ends.
void setQuitAction(std::function<void()> action);

// Runs the quit action (once, its exceptions ignored) and ends the process with code 0.
[[noreturn]] void quitNow();

} // namespace platform
