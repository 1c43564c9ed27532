#pragma once
// The report preview: one page at a time, laid out and drawn when it is shown, so
// a report of any length previews in the memory of one page. Zoom modes and
// navigation as Qt's print preview has them.

#include "platform/report/document.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPrintPreviewWidget>

namespace platform::report {

class PreviewWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    using ZoomMode = QPrintPreviewWidget::ZoomMode;

    explicit PreviewWidget(QWidget* parent = nullptr);

    // The pages shown from the first; null shows none. The source must stay while shown.
    void setPages(PageSource* pages);
    int pageCount() const;
    int currentPage() const;          // 1-based; 0 without pages
    void setCurrentPage(int page);    // kept within the report

    double zoomFactor() const { return zoom_; }   // 1: the paper's own size on screen
    void setZoomFactor(double zoom);
    ZoomMode zoomMode() const { return mode_; }
    void setZoomMode(ZoomMode mode);
    void fitToWidth() { setZoomMode(QPrintPreviewWidget::FitToWidth); }
    void fitInView() { setZoomMode(QPrintPreviewWidget::FitInView); }
    void setBackgroundBrush(const QBrush& brush);

    // The current page as drawn on the screen; null without pages.
    QImage shownPage();

signals:
    void previewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSizeF paperPixels(double zoom) const;
    void applyZoom();

    PageSource* pages_ = nullptr;
    int current_ = 0;                 // 0-based
    double zoom_ = 1.0;
    ZoomMode mode_ = QPrintPreviewWidget::FitToWidth;
    QBrush background_;
    // the current page's drawing steps, kept while it is shown, and its picture at the zoom
    Page page_;
    QVector<Font> fonts_;
    int pageIndex_ = -1;
    QImage image_;
};

} // namespace platform::report
