/*
 * Shows the grouping levels as buttons and turns a dropped column header into a request to group.
 * The panel changes no grouping itself: it emits groupRequested or ungroupRequested, and setGroups
 * then has to be called with the new levels. The drag data is written by columnDragData and read
 * back by droppedColumn, both on entering and on dropping.
 */
#include "platform/ui/group_panel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

namespace platform::ui {

const char* const kColumnMimeType = "application/x-korvane-grid-column";

// The data is plain decimal text, address and column, such as "5000:3". The address is only
// compared, never followed.
QByteArray columnDragData(const void* grid, int column)
{
    return QByteArray::number(reinterpret_cast<quintptr>(grid)) + ':' + QByteArray::number(column);
}

int droppedColumn(const QByteArray& data, const void* grid)
{
    const QList<QByteArray> parts = data.split(':');
    if (parts.size() != 2 || parts[0].toULongLong() != reinterpret_cast<quintptr>(grid))
        return -1;
    // toInt returns 0 on failure, which would pass for column 0 without this flag.
    bool ok = false;
    const int column = parts[1].toInt(&ok);
    return ok ? column : -1;
}

GroupPanel::GroupPanel(const void* grid, QWidget* parent) : QFrame(parent), grid_(grid)
{
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(4, 2, 4, 2);
    prompt_ = new QLabel(QStringLiteral("Trageti aici antetul unei coloane pentru a grupa dupa ea"), this);
    prompt_->setEnabled(false);
    layout_->addWidget(prompt_);
    layout_->addStretch();
}

void GroupPanel::setGroups(const QVector<QPair<int, QString>>& groups)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    for (int i = 0; i < groups.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setText(groups[i].second + QStringLiteral("  \u2715"));
        b->setToolTip(QStringLiteral("Anuleaza gruparea dupa aceasta coloana"));
        // The click comes after groups is gone, so the lambda keeps its own copy of the column.
        const int column = groups[i].first;
        connect(b, &QToolButton::clicked, this, [this, column] { emit ungroupRequested(column); });
        // Inserting at i keeps the buttons in level order, ahead of the prompt and the stretch.
        layout_->insertWidget(i, b);
        buttons_.push_back(b);
    }
    prompt_->setVisible(groups.isEmpty());
}

void GroupPanel::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasFormat(QLatin1String(kColumnMimeType))
        && droppedColumn(e->mimeData()->data(QLatin1String(kColumnMimeType)), grid_) >= 0)
        e->acceptProposedAction();
}

void GroupPanel::dropEvent(QDropEvent* e)
{
    const int column = droppedColumn(e->mimeData()->data(QLatin1String(kColumnMimeType)), grid_);
    if (column < 0)
        return;
    e->acceptProposedAction();
    emit groupRequested(column);
}

} // namespace platform::ui
