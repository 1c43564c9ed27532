#pragma once
// The choice of this area's pickers: the caller's mode, registered under the
// picker's name in the shell's pickers, gets the focused row of the list, or
// every selected row when the mode takes them all.

#include "shell/commands/services.h"

#include <QPointer>

namespace platform::ui { class Grid; }

namespace catalog {

// True when the mode wrote its rows and the picker should close; false for
// mode 0 (no caller waiting), a mode nobody registered or an empty list.
bool chooseRows(shell::Services& services, const QString& picker, int mode, const platform::ui::Grid& grid);

// A window of this area waiting for the choice of another area's picker: the
// mode's writer finds it with waitingCaller (the window may be gone by then).
template <typename W>
struct WaitingCaller {
    QPointer<W> window;
};

// Opens `picker` in `mode` for `caller`.
template <typename W>
void openFor(shell::Services& services, W* caller, const QString& picker, int mode)
{
    services.state<WaitingCaller<W>>().window = caller;
    services.pickers().open(picker, mode);
}

template <typename W>
W* waitingCaller(shell::Services& services)
{
    return services.state<WaitingCaller<W>>().window;
}

} // namespace catalog
