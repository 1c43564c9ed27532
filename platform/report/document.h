#pragma once
// A generated report: its pages as lists of drawing steps in millimetres. The same
// pages go to the preview, the printer and PDF, so all three paginate alike.
// A Document holds every page; a PageSource hands them out one at a time.

#include "platform/report/layout.h"

#include <QImage>
#include <QIODevice>
#include <QVector>
#include <functional>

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
    QColor color = Qt::black;   // of a Fill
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

// One page in hand, with the font table its steps index.
using PageUse = std::function<void(int index, const Page& page, const QVector<Font>& fonts)>;

// Pages handed out one at a time, so what writes or shows them never needs them all.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual QString title() const = 0;
    virtual PageSetup pageSetup() const = 0;
    virtual int pageCount() const = 0;
    bool isEmpty() const { return pageCount() == 0; }
    // Hands pages first..last (0-based, in order) to `use`; a page lives only during its call.
    virtual void forEachPage(int first, int last, const PageUse& use) = 0;
};

// Paints one page onto a device whose origin is the paper's corner; `pageCount`
// fills "{pages}".
void paintPage(QPainter& painter, const Page& page, const QVector<Font>& fonts, int index, int pageCount);
void paintPage(QPainter& painter, const Document& doc, int index);
// All pages to a PDF (fonts embedded), page after page. False with a reason when the
// target cannot be written.
bool writePdf(PageSource& pages, QIODevice* device, QString* error = nullptr);
bool writePdf(PageSource& pages, const QString& path, QString* error = nullptr);
bool writePdf(const Document& doc, QIODevice* device, QString* error = nullptr);
bool writePdf(const Document& doc, const QString& path, QString* error = nullptr);
// One page as a picture: the preview's view of it, tests and thumbnails.
QImage renderPage(const Page& page, const QVector<Font>& fonts, const PageSetup& paper, int index, int pageCount,
                  double dotsPerMm);
QImage renderPage(PageSource& pages, int index, double dotsPerMm);
QImage renderPage(const Document& doc, int index, double dotsPerMm);

// A document in memory as a page source.
class DocumentPages : public PageSource {
public:
    explicit DocumentPages(const Document& doc) : doc_(doc) {}
    QString title() const override { return doc_.name; }
    PageSetup pageSetup() const override { return doc_.page; }
    int pageCount() const override { return doc_.pageCount(); }
    void forEachPage(int first, int last, const PageUse& use) override;

private:
    const Document& doc_;
};

} // namespace platform::report
