/*
 * Replays the drawing steps of report pages onto a painter, and builds the PDF and image outputs
 * on that one routine. The overloads taking a Document wrap it in a DocumentPages, so both kinds
 * of input follow the same path through forEachPage. Steps refer to fonts by index, so a page has
 * to be painted with the font table it was made with.
 */
#include "platform/report/document.h"

#include "platform/report/print_fonts.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace platform::report {

// Returns the position of an equal font, adding it only when none is found. Entries are appended
// and not moved, so indexes already stored in drawing steps stay valid.
int Document::fontIndex(const Font& font)
{
    for (int i = 0; i < fonts.size(); ++i)
        if (fonts[i] == font)
            return i;
    fonts.push_back(font);
    return static_cast<int>(fonts.size()) - 1;
}

void DocumentPages::forEachPage(int first, int last, const PageUse& use)
{
    // Clamps the range to existing pages; a range wholly outside makes no call at all.
    for (int i = qMax(0, first); i <= last && i < doc_.pageCount(); ++i)
        use(i, doc_.pages[i], doc_.fonts);
}

void paintPage(QPainter& painter, const Document& doc, int index)
{
    paintPage(painter, doc.pages[index], doc.fonts, index, doc.pageCount());
}

void paintPage(QPainter& painter, const Page& page, const QVector<Font>& docFonts, int index, int pageCount)
{
    QPaintDevice* device = painter.device();
    // Pixels per millimetre: at 600 dpi this is about 23.6, so 10 mm becomes about 236 pixels.
    const double dpmm = device->logicalDpiX() / 25.4;
    const double fontScale = (device->logicalDpiX() * 1.0) / device->logicalDpiY();
    auto px = [dpmm](const QRectF& r) {
        return QRectF(r.x() * dpmm, r.y() * dpmm, r.width() * dpmm, r.height() * dpmm);
    };

    // Fonts are built once per page, in table order, so op.font indexes this list directly.
    QVector<QFont> fonts;
    fonts.reserve(docFonts.size());
    for (const Font& f : docFonts) {
        QFont qf = printFont(f);
        // point sizes are resolved against the vertical dpi; scale for devices where it differs
        qf.setPointSizeF(f.size * fontScale);
        fonts.push_back(qf);
    }

    const QString pageText = QString::number(index + 1);
    const QString pagesText = QString::number(pageCount);
    // No font index or pen width in use is -1, so the first step sets both.
    int currentFont = -1;
    double currentPen = -1;
    // Changes the pen only when the width differs from the last one. Widths under one pixel are
    // raised to one, so thin lines still show; text uses width 0 for the same black pen.
    auto pen = [&](double width) {
        if (width != currentPen) {
            painter.setPen(QPen(Qt::black, qMax(1.0, width * dpmm)));
            currentPen = width;
        }
    };
    painter.setBrush(Qt::NoBrush);
    for (const DrawOp& op : page.ops) {
        switch (op.kind) {
        case DrawOp::Text: {
            if (op.font != currentFont) {
                painter.setFont(fonts[op.font]);
                currentFont = op.font;
            }
            pen(0);
            if (op.pageTokens) {
                QString t = op.text;
                // The closing brace keeps the two tokens apart, so replacing one cannot damage the
                // other.
                t.replace(QLatin1String("{pages}"), pagesText).replace(QLatin1String("{page}"), pageText);
                painter.drawText(px(op.rect), op.flags | Qt::TextDontClip, t);
            } else {
                painter.drawText(px(op.rect), op.flags | Qt::TextDontClip, op.text);
            }
            break;
        }
        case DrawOp::Line:
            pen(op.width);
            painter.drawLine(QPointF(op.rect.left() * dpmm, op.rect.top() * dpmm),
                             QPointF(op.rect.right() * dpmm, op.rect.bottom() * dpmm));
            break;
        case DrawOp::Frame:
            pen(op.width);
            painter.drawRect(px(op.rect));
            break;
        case DrawOp::Fill:
            painter.fillRect(px(op.rect), op.color);
            break;
        case DrawOp::Picture: {
            const QRectF target = px(op.rect);
            // The picture keeps its proportions and sits at the top left of its box: a 200 by 100
            // image in a 50 by 50 box is drawn 50 by 25.
            QSizeF s = QSizeF(op.image.size()).scaled(target.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(target.topLeft(), s), op.image);
            break;
        }
        }
    }
}

bool writePdf(PageSource& pages, QIODevice* device, QString* error)
{
    const PageSetup setup = pages.pageSetup();
    QPdfWriter writer(device);
    writer.setCreator(QStringLiteral("Korvane"));
    writer.setTitle(pages.title());
    writer.setResolution(600);
    // Zero margins put the painter's origin at the paper's corner; the page margins are already
    // part of the step positions.
    writer.setPageLayout(QPageLayout(setup.size, setup.orientation, QMarginsF(), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("Nu pot scrie documentul PDF");
        return false;
    }
    const int count = pages.pageCount();
    pages.forEachPage(0, count - 1, [&](int i, const Page& page, const QVector<Font>& fonts) {
        // The painter's begin() has already opened the first page, so a new one is asked for only
        // from the second on.
        if (i > 0)
            writer.newPage();
        paintPage(painter, page, fonts, i, count);
    });
    // Ending the painter completes the PDF, so it must happen before the caller commits the file.
    painter.end();
    return true;
}

bool writePdf(PageSource& pages, const QString& path, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export leaves an existing PDF as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!writePdf(pages, &file, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool writePdf(const Document& doc, QIODevice* device, QString* error)
{
    // The wrapper holds only a reference to the document, which is enough as it lives no longer
    // than this call.
    DocumentPages pages(doc);
    return writePdf(pages, device, error);
}

bool writePdf(const Document& doc, const QString& path, QString* error)
{
    DocumentPages pages(doc);
    return writePdf(pages, path, error);
}

QImage renderPage(const Page& page, const QVector<Font>& fonts, const PageSetup& paper, int index, int pageCount,
                  double dotsPerMm)
{
    const QSizeF mm = paper.sizeMm();
    QImage image(qRound(mm.width() * dotsPerMm), qRound(mm.height() * dotsPerMm), QImage::Format_RGB32);
    // paintPage derives its scale from the device's dpi, so the resolution must be set before
    // painting. At 4 dots per mm an A4 page is 840 by 1188 pixels.
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPage(painter, page, fonts, index, pageCount);
    painter.end();
    return image;
}

QImage renderPage(PageSource& pages, int index, double dotsPerMm)
{
    // Stays a null image when the source hands out no page for the index.
    QImage image;
    pages.forEachPage(index, index, [&](int i, const Page& page, const QVector<Font>& fonts) {
        image = renderPage(page, fonts, pages.pageSetup(), i, pages.pageCount(), dotsPerMm);
    });
    return image;
}

QImage renderPage(const Document& doc, int index, double dotsPerMm)
{
    DocumentPages pages(doc);
    return renderPage(pages, index, dotsPerMm);
}

} // namespace platform::report
