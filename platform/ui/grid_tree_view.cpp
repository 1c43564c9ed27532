/*
 * Extends QTreeView with search by typing, choosing a row and dragging a header out to group by
 * it. View indexes are turned into data rows through GridModel, where a group row gives -1 and is
 * passed over. The search runs over the model's arranged rows instead of the visible lines, so it
 * also finds rows inside collapsed groups. The header drag begins in eventFilter, which tracks the
 * press, and is carried out by startColumnDrag.
 */
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/group_panel.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace platform::ui {

GridTreeView::GridTreeView(QWidget* parent) : QTreeView(parent)
{
    // Lets the view skip measuring each row, which holds only while all rows are equally high.
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setSortingEnabled(true);
    header()->setSectionsMovable(true);
    header()->setStretchLastSection(false);
    // A scroll area's mouse events arrive at its viewport, so a filter on the header itself would
    // not see them.
    header()->viewport()->installEventFilter(this);
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        if (model_ && model_->dataRowOf(i) >= 0)
            emit chosen(model_->dataRowOf(i));
    });
}

void GridTreeView::setGridModel(GridModel* model)
{
    model_ = model;
    setModel(model);
    // the model sorts; the header only shows which column and which way
    header()->setSortIndicator(-1, Qt::AscendingOrder);
}

void GridTreeView::setEmptyText(const QString& text)
{
    emptyText_ = text;
    viewport()->update();
}

QList<int> GridTreeView::selectedDataRows() const
{
    QList<QPair<int, int>> found;   // arranged position, data row
    if (!model_)
        return {};
    const auto& arranged = model_->arrangedRows();
    // The reverse of arrangedRows, from data row to position, because the selection model promises
    // no view order. With arranged rows 4, 0, 2 and rows 2 and 4 selected, the pairs (2, 2) and
    // (0, 4) sort into 4, 2.
    std::vector<int> positionOf(static_cast<size_t>(model_->data().rowCount()), -1);
    for (size_t i = 0; i < arranged.size(); ++i)
        positionOf[static_cast<size_t>(arranged[i])] = static_cast<int>(i);
    if (selectionModel())
        for (const QModelIndex& i : selectionModel()->selectedRows())
            if (const int r = model_->dataRowOf(i); r >= 0)
                found.append({positionOf[static_cast<size_t>(r)], r});
    std::sort(found.begin(), found.end());
    QList<int> rows;
    for (const auto& p : found)
        rows << p.second;
    return rows;
}

void GridTreeView::keyboardSearch(const QString& search)
{
    if (!model_ || search.isEmpty())
        return;
    // Keys typed in quick succession extend the search text; after a longer pause the next key
    // starts a new one.
    if (!searchTimer_.isValid() || searchTimer_.elapsed() > QApplication::keyboardInputInterval())
        search_.clear();
    searchTimer_.start();
    search_ += search;
    const QString wanted = foldForMatch(search_);
    const int column = currentIndex().isValid() ? currentIndex().column() : header()->logicalIndex(0);
    const auto& rows = model_->arrangedRows();
    if (rows.empty())
        return;
    // from the current row on, then from the top
    int start = 0;
    // The current row is tested first, so it stays current while further letters still match it.
    // On a group row, or with no current row, the search starts at the top.
    if (const int current = model_->dataRowOf(currentIndex()); current >= 0)
        start = static_cast<int>(std::find(rows.begin(), rows.end(), current) - rows.begin());
    const auto& folded = model_->data().foldedTexts(column);
    for (size_t k = 0; k < rows.size(); ++k) {
        // Wraps around so each row is tested once: with 5 rows and start 3 the order is 3, 4, 0,
        // 1, 2.
        const int row = rows[(static_cast<size_t>(start) + k) % rows.size()];
        if (folded[static_cast<size_t>(row)].startsWith(wanted)) {
            const QModelIndex i = model_->indexOfDataRow(row, column);
            // Every group above the match is opened, or the row would stay hidden in a collapsed
            // one.
            for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
                expand(p);
            setCurrentIndex(i);
            scrollTo(i);
            return;
        }
    }
}

void GridTreeView::paintEvent(QPaintEvent* e)
{
    QTreeView::paintEvent(e);
    if (model_ && model_->rowCount() == 0 && !emptyText_.isEmpty()) {
        QPainter p(viewport());
        p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, emptyText_);
    }
}

void GridTreeView::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    // Enter on a group row falls through to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && model_) {
        const int row = model_->dataRowOf(currentIndex());
        if (row >= 0) {
            emit chosen(row);
            return;
        }
    }
    QTreeView::keyPressEvent(e);
}

bool GridTreeView::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != header()->viewport())
        return QTreeView::eventFilter(watched, e);
    // The press is only noted, not consumed, so the header can still sort, resize and move. Other
    // buttons, or a press outside the sections, leave -1 and no drag can start.
    if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        pressedSection_ = m->button() == Qt::LeftButton ? header()->logicalIndexAt(m->position().toPoint()) : -1;
        pressPos_ = m->position().toPoint();
    } else if (e->type() == QEvent::MouseButtonRelease) {
        pressedSection_ = -1;
    } else if (e->type() == QEvent::MouseMove && pressedSection_ >= 0) {
        // a header pulled upwards, out of the header, goes to the group panel;
        // sideways it moves the column as usual
        const QPoint d = static_cast<QMouseEvent*>(e)->position().toPoint() - pressPos_;
        // Up is negative y. The pull must exceed both the drag distance and the sideways movement:
        // with a distance of 10, a move of (4, -12) starts the drag and (15, -12) does not.
        if (-d.y() > QApplication::startDragDistance() && -d.y() > qAbs(d.x())) {
            const int column = pressedSection_;
            // Cleared before the drag, which handles events while it runs, so a further move can't
            // start a second one.
            pressedSection_ = -1;
            startColumnDrag(column);
            return true;
        }
    }
    return QTreeView::eventFilter(watched, e);
}

void GridTreeView::startColumnDrag(int column)
{
    auto* mime = new QMimeData;
    // The model's address marks which grid the column belongs to; the group panel must have been
    // given the same pointer to accept the drop.
    mime->setData(QLatin1String(kColumnMimeType), columnDragData(model_, column));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(header()->grab(QRect(header()->sectionViewportPosition(column), 0, header()->sectionSize(column),
                                         header()->height())));
    drag->exec(Qt::MoveAction);
    // the header saw the press: release it away from every section, so it
    // neither sorts nor moves the column
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-10000, pressPos_.y()), QPointF(-10000, pressPos_.y()),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Delivered at once, so the event can live on the stack. It passes through eventFilter too,
    // which resets pressedSection_.
    QApplication::sendEvent(header()->viewport(), &release);
}

} // namespace platform::ui
