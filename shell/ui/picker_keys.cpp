/*
 * One event filter watches both the filter box and the grid's view and moves the focus between
 * them by key. Keys it does not use pass on to the widget unchanged.
 */
#include "shell/ui/picker_keys.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace shell {

namespace {

class PickerKeys : public QObject {
public:
    PickerKeys(QLineEdit* filter, platform::ui::Grid* grid, std::function<void()> choose, QList<int> down, QList<int> up)
        : QObject(filter), filter_(filter), grid_(grid), choose_(std::move(choose)), down_(std::move(down)), up_(std::move(up))
    {
        filter->installEventFilter(this);
        grid->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (o == filter_) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Consuming Enter keeps it from also reaching the surrounding window, where a
                // dialog would press its default button.
                choose_();
                return true;
            }
            if (down_.contains(key)) {
                grid_->view()->setFocus();
                return true;
            }
            return false;
        }
        // The current row is compared with the first arranged row, not with 0: if the rows are
        // arranged as 7, 2, 5, the way up leaves the grid from row 7. The empty check must come
        // before front().
        const auto& rows = grid_->model().arrangedRows();
        if (up_.contains(key) && !rows.empty() && grid_->currentRow() == rows.front()) {
            filter_->setFocus();
            return true;
        }
        return false;
    }

private:
    QLineEdit* filter_;
    platform::ui::Grid* grid_;
    std::function<void()> choose_;
    QList<int> down_, up_;
};

} // namespace

void installPickerKeys(QLineEdit* filter, platform::ui::Grid* grid, std::function<void()> choose, QList<int> downKeys,
                       QList<int> upKeys)
{
    // The filter box is the parent and deletes this object, so no pointer is kept; the grid must
    // stay valid while keys can still arrive.
    new PickerKeys(filter, grid, std::move(choose), std::move(downKeys), std::move(upKeys));
}

} // namespace shell
