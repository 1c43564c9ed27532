/*
 * Shows one page of a borrowed PageSource at a time in a scroll area, with two caches: the page's
 * drawing steps, valid while pageIndex_ equals current_, and its picture, dropped by making image_
 * null. A change of page, zoom or size clears what is stale and asks for a repaint; paintEvent
 * then goes through shownPage, which fetches and renders what is missing. A zoom change therefore
 * redraws the picture without fetching the page again.
 */
#include "platform/report/ui/preview_widget.h"

#include <QPainter>
#include <QScrollBar>

namespace platform::report {

namespace {

constexpr int kMargin = 10;   // pixels of background around the page

} // namespace

PreviewWidget::PreviewWidget(QWidget* parent) : QAbstractScrollArea(parent), background_(Qt::gray)
{
    setFrameShape(QFrame::NoFrame);
}

void PreviewWidget::setPages(PageSource* pages)
{
    pages_ = pages;
    current_ = 0;
    // Matches no page index, so the new source's first page is fetched even if index 0 was already
    // shown.
    pageIndex_ = -1;
    page_ = {};
    image_ = {};
    applyZoom();
    emit previewChanged();
}

int PreviewWidget::pageCount() const
{
    return pages_ ? pages_->pageCount() : 0;
}

int PreviewWidget::currentPage() const
{
    return pageCount() > 0 ? current_ + 1 : 0;
}

void PreviewWidget::setCurrentPage(int page)
{
    if (pageCount() == 0)
        return;
    // Out-of-range numbers are clamped: with 5 pages, 0 gives index 0 and 9 gives index 4.
    const int index = qBound(0, page - 1, pageCount() - 1);
    if (index == current_)
        return;
    current_ = index;
    image_ = {};
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit previewChanged();
}

void PreviewWidget::setZoomFactor(double zoom)
{
    mode_ = QPrintPreviewWidget::CustomZoom;
    zoom_ = zoom;
    applyZoom();
    emit previewChanged();
}

void PreviewWidget::setZoomMode(ZoomMode mode)
{
    mode_ = mode;
    applyZoom();
    emit previewChanged();
}

void PreviewWidget::setBackgroundBrush(const QBrush& brush)
{
    background_ = brush;
    viewport()->update();
}

QSizeF PreviewWidget::paperPixels(double zoom) const
{
    const QSizeF mm = pages_ ? pages_->pageSetup().sizeMm() : PageSetup().sizeMm();
    // At 96 dpi and zoom 1, a width of 210 mm comes to about 794 pixels.
    return mm / 25.4 * logicalDpiX() * zoom;
}

// A fit mode follows the window's size; scroll ranges follow the page's.
void PreviewWidget::applyZoom()
{
    const QSizeF atOne = paperPixels(1.0);
    // The zoom at which the page and its two margins fill the viewport: 820 pixels for a page 400
    // wide gives 800 / 400 = 2. The lower bound of 1 keeps the zoom positive in a tiny window.
    const double width = qMax(1, viewport()->width() - 2 * kMargin) / atOne.width();
    const double height = qMax(1, viewport()->height() - 2 * kMargin) / atOne.height();
    if (mode_ == QPrintPreviewWidget::FitToWidth)
        zoom_ = width;
    else if (mode_ == QPrintPreviewWidget::FitInView)
        zoom_ = qMin(width, height);
    const QSize content = (paperPixels(zoom_) + QSizeF(2 * kMargin, 2 * kMargin)).toSize();
    horizontalScrollBar()->setRange(0, qMax(0, content.width() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, qMax(0, content.height() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    image_ = {};
    viewport()->update();
}

QImage PreviewWidget::shownPage()
{
    if (pageCount() == 0)
        return {};
    if (pageIndex_ != current_) {
        // Page and fonts are copied into members because later renders at another zoom use them
        // after forEachPage has returned.
        pages_->forEachPage(current_, current_, [this](int, const Page& page, const QVector<Font>& fonts) {
            page_ = page;
            fonts_ = fonts;
        });
        pageIndex_ = current_;
    }
    if (image_.isNull()) {
        const double ratio = devicePixelRatioF();
        // Rendered in device pixels and then tagged with the ratio, so a ratio of 2 doubles the
        // dots but keeps the size on screen.
        const double dotsPerMm = logicalDpiX() / 25.4 * zoom_ * ratio;
        image_ = renderPage(page_, fonts_, pages_->pageSetup(), current_, pageCount(), dotsPerMm);
        image_.setDevicePixelRatio(ratio);
    }
    return image_;
}

void PreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), background_);
    const QImage page = shownPage();
    if (page.isNull())
        return;
    const QSizeF size = page.deviceIndependentSize();
    // Spare width centres the page: a viewport of 500 and a page of 400 leave 80, so it starts at
    // 10 + 40 = 50. Otherwise the scroll bar sets the position.
    const double free = viewport()->width() - size.width() - 2 * kMargin;
    const QPointF at(free > 0 ? kMargin + free / 2 : kMargin - horizontalScrollBar()->value(),
                     kMargin - verticalScrollBar()->value());
    painter.fillRect(QRectF(at + QPointF(3, 3), size), Qt::darkGray);   // shadow
    painter.drawImage(at, page);
}

void PreviewWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    applyZoom();
    // Resizing recomputes zoom_ only in the fit modes.
    if (mode_ != QPrintPreviewWidget::CustomZoom)
        emit previewChanged();
}

} // namespace platform::report
