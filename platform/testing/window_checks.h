#pragma once
// Checks that a shown window can be used on a 1366×768 screen and from the
// keyboard: it fits, every push button has an accelerator, no two controls share
// one, and no caption or column header is cut short.

#include <QSize>
#include <QStringList>

class QWidget;

namespace platform::testing {

// The largest frame a window may have on a 1366×768 screen, with room left for
// its title bar and the desktop's panel.
inline constexpr QSize kLargestWindow{1366, 740};

// The problems of `window` as it shows now (hidden panels and the other pages of
// a tab widget do not count until they show); empty when none. Each names the
// control and its text.
QStringList windowProblems(QWidget* window);

} // namespace platform::testing
