#pragma once
// The keys of the partner lists: Enter in the search box runs `onEnter` (and is
// consumed), Down and Page Down there move into the grid, and the keys in `upKeys`
// on the grid's first row move back to the search box.

#include <QList>
#include <functional>

class QLineEdit;

namespace platform::ui { class Grid; }

namespace catalog {

void installListKeys(QLineEdit* search, platform::ui::Grid* grid, std::function<void()> onEnter, QList<int> upKeys);

} // namespace catalog
