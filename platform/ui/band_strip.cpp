#include "platform/ui/band_strip.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <climits>

namespace platform::ui {

BandStrip::BandStrip(QAbstractScrollArea* view, QHeaderView* header, QWidget* parent)
    : QWidget(parent), view_(view), header_(header)
{
    const auto repaint = [this] { update(); };
    connect(header_, &QHeaderView::sectionResized, this, repaint);
    connect(header_, &QHeaderView::sectionMoved, this, repaint);
    connect(header_, &QHeaderView::geometriesChanged, this, repaint);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    hide();
}

int BandStrip::levels() const
{
    int n = 0;
    for (const GridBand& b : bands_)
        n = qMax(n, b.level + 1);
    return n;
}

int BandStrip::rowHeight() const
{
    return fontMetrics().height() + 6;
}

void BandStrip::setBands(QVector<GridBand> bands)
{
    bands_ = std::move(bands);
    setFixedHeight(levels() * rowHeight());
    setVisible(!bands_.isEmpty());
    update();
}

QRect BandStrip::bandRect(int band) const
{
    const GridBand& b = bands_.at(band);
    int left = INT_MAX, right = INT_MIN;
    for (int c : b.columns) {
        if (c < 0 || c >= header_->count() || header_->isSectionHidden(c))
            continue;
        const int x = header_->sectionViewportPosition(c);
        left = qMin(left, x);
        right = qMax(right, x + header_->sectionSize(c));
    }
    if (left > right)
        return QRect();
    // the header's left edge, in this strip's coordinates
    const int origin = header_->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    return QRect(origin + left, b.level * rowHeight(), right - left, rowHeight());
}

void BandStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int origin = header_->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    p.setClipRect(QRect(origin, 0, header_->width(), height()));
    for (int i = 0; i < bands_.size(); ++i) {
        const QRect r = bandRect(i);
        if (r.isEmpty())
            continue;
        QStyleOptionHeader o;
        o.initFrom(this);
        o.rect = r;
        o.text = bands_[i].caption;
        o.textAlignment = Qt::AlignCenter;
        o.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &o, &p, this);
    }
}

void BandStrip::contextMenuEvent(QContextMenuEvent* e)
{
    if (!setColumnVisible)
        return;
    QMenu menu;
    for (const GridBand& b : bands_) {
        bool shown = false;
        for (int c : b.columns)
            shown = shown || !header_->isSectionHidden(c);
        QAction* a = menu.addAction(QString(b.level * 2, QLatin1Char(' ')) + b.caption);
        a->setCheckable(true);
        a->setChecked(shown);
        const QVector<int> columns = b.columns;
        connect(a, &QAction::toggled, this, [this, columns](bool on) {
            for (int c : columns)
                setColumnVisible(c, on);
            update();
        });
    }
    menu.exec(e->globalPos());
}

} // namespace platform::ui
