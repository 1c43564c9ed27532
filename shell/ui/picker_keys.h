#pragma once
// The keys of a register or picker: Enter in the filter box runs `choose` (a
// choice, or for some registers the listing) and is consumed, the keys that go
// down move into the grid, the keys that go up on the grid's first row move
// back to the filter box.

#include <QList>
#include <QObject>
#include <functional>

class QLineEdit;

namespace platform::ui { class Grid; }

namespace shell {

void installPickerKeys(QLineEdit* filter, platform::ui::Grid* grid, std::function<void()> choose,
                       QList<int> downKeys, QList<int> upKeys);

} // namespace shell
