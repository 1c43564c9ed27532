#pragma once
// A generated report: its pages as lists of drawing steps in millimetres. The same
// pages go to the preview, the printer and PDF, so all three paginate alike.

#include "platform/report/layout.h"

#include <QImage>
#include <QIODevice>
#include <QVector>

class QPainter;

namespace platform::report {

struct DrawOp {
    enum Kind { Text, Line, Frame, Fill, Picture };
    Kind kind = Text;
    QRectF rect;           // Line: from topLeft to bottomRight
    QString text;
    int font = -1;         // index into Document::fonts
    int flags = 0;         // Qt alignment
    bool pageTokens = false;   // "{page}"/"{pages}" filled when painted
    double width = 0.2;    // pen width of lines and frames
    QImage image;
    QString item;          // the layout item it came from
};

struct Page {
    QVector<DrawOp> ops;
};

struct Document {
    QString name;
    PageSetup page;
    QVector<Font> fonts;
    QVector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    bool isEmpty() const { return pages.isEmpty(); }
    int fontIndex(const Font& font);
};

// Paints one page onto a device whose origin is the paper's corner.
void paintPage(QPainter& painter, const Document& doc, int index);
// All pages to a PDF (fonts embedded). False with a reason when the target cannot be written.
bool writePdf(const Document& doc, QIODevice* device, QString* error = nullptr);
bool writePdf(const Document& doc, const QString& path, QString* error = nullptr);
// One page as a picture, for tests and thumbnails.
QImage renderPage(const Document& doc, int index, double dotsPerMm);

} // namespace platform::report
