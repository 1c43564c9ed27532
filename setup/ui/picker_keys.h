#pragma once
// The keys of a picker: Enter in the filter box chooses, the keys that go
// down move into the grid, the keys that go up on the grid's first row move
// back to the filter box.

#include <QList>
#include <QObject>
#include <functional>

class QLineEdit;

namespace platform::ui { class Grid; }

namespace setup {

void installPickerKeys(QLineEdit* filter, platform::ui::Grid* grid, std::function<void()> choose,
                       QList<int> downKeys, QList<int> upKeys);

} // namespace setup
