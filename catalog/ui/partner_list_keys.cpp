/*
 * Links a search box and a grid for the keyboard with one event filter that watches both. Key
 * presses it acts on stop there; the rest, and other kinds of event, go on to the widget as usual.
 */
#include "catalog/ui/partner_list_keys.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace catalog {

namespace {

class ListKeys : public QObject {
public:
    ListKeys(QLineEdit* search, platform::ui::Grid* grid, std::function<void()> onEnter, QList<int> upKeys)
        : QObject(search), search_(search), grid_(grid), onEnter_(std::move(onEnter)), upKeys_(std::move(upKeys))
    {
        search->installEventFilter(this);
        grid->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (o == search_) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                onEnter_();
                return true;
            }
            if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
                grid_->view()->setFocus();
                return true;
            }
            return false;
        }
        // Whatever did not come from the search box came from the grid's view, the only other
        // object watched. An empty grid has no first row, so its keys are left alone and front()
        // is not reached.
        const auto& rows = grid_->model().arrangedRows();
        if (!upKeys_.contains(key) || rows.empty() || grid_->currentRow() != rows.front())
            return false;
        search_->setFocus();
        return true;
    }

private:
    QLineEdit* search_;
    platform::ui::Grid* grid_;
    std::function<void()> onEnter_;
    QList<int> upKeys_;
};

} // namespace

void installListKeys(QLineEdit* search, platform::ui::Grid* grid, std::function<void()> onEnter, QList<int> upKeys)
{
    // No pointer is kept: the search box is the QObject parent and deletes the filter with itself.
    new ListKeys(search, grid, std::move(onEnter), std::move(upKeys));
}

} // namespace catalog
