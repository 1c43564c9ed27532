#include "platform/ui/column_strip.h"

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QScrollBar>

namespace platform::ui {

ColumnStrip::ColumnStrip(QAbstractScrollArea* view, QHeaderView* header, CellFactory make, QWidget* parent)
    : QWidget(parent), view_(view), header_(header), make_(std::move(make))
{
    connect(header_, &QHeaderView::sectionResized, this, &ColumnStrip::relayout);
    connect(header_, &QHeaderView::sectionMoved, this, &ColumnStrip::relayout);
    connect(header_, &QHeaderView::geometriesChanged, this, &ColumnStrip::relayout);
    connect(header_, &QHeaderView::sectionCountChanged, this, &ColumnStrip::rebuild);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ColumnStrip::relayout);
}

void ColumnStrip::rebuild()
{
    qDeleteAll(cells_);
    cells_.clear();
    for (int c = 0; c < header_->count(); ++c)
        cells_.push_back(make_(c, this));
    relayout();
}

void ColumnStrip::relayout()
{
    if (!parentWidget())
        return;
    // the header's left edge, in this strip's coordinates
    const int left = header_->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    for (int c = 0; c < cells_.size(); ++c) {
        QWidget* w = cells_[c];
        if (!w)
            continue;
        if (c >= header_->count() || header_->isSectionHidden(c)) {
            w->hide();
            continue;
        }
        const int x = left + header_->sectionViewportPosition(c);
        w->setGeometry(x, 0, header_->sectionSize(c), height());
        w->setVisible(x + header_->sectionSize(c) > left && x < left + header_->width());
    }
}

void ColumnStrip::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    relayout();
}

} // namespace platform::ui
