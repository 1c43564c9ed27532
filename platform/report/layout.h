#pragma once
// A report layout as data: page, bands and the items on them. Every length is in
// millimetres (a file written in inches is converted when it loads).

#include <QColor>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QVector>
#include <optional>
#include <stdexcept>

namespace platform::report {

class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Font {
    QString family = QStringLiteral("Arial Narrow");
    double size = 9;
    bool bold = false, italic = false, underline = false;
    bool operator==(const Font&) const = default;
};

enum class ItemKind { Label, Field, Sum, RowNumber, Line, Rect, Image, Barcode, CheckBox };
enum class SumScope { Report, Page, Group, SubReport };

struct Item {
    QString name;
    ItemKind kind = ItemKind::Label;
    QRectF rect;                // on the band
    QString text;               // caption; "{page}" and "{pages}" are filled when the page prints
    QString field;              // Field, Sum, Barcode, CheckBox; a Sum without field counts rows
    QString format;             // display format of numbers and dates
    Font font;
    int align = 0x0001;         // Qt::AlignLeft
    bool visible = true;
    bool frame = false;         // a box around a text
    double lineWidth = 0.2;     // 0: a rectangle without border
    QColor fill;                // a rectangle's background; invalid: none
    SumScope scope = SumScope::Report;
    QString group;              // the group whose footer resets a group sum
    QString beforePrint;        // hook run before the item prints
    QString onAdd;              // hook run before a sum adds a record
    QString symbology;          // barcode kind
    QString image;              // image file or resource of a fixed picture
    int sumId = -1;             // set when the layout loads
    bool operator==(const Item&) const = default;
};

struct Band {
    QString name;
    double height = 0;
    QVector<Item> items;
    QString beforePrint;        // hook run before the band prints (may move, hide, resize)
    int columns = 1;            // detail records across the page (labels)
    double columnWidth = 0;     // 0: the printable width divided by the columns
    bool visible = true;
    bool operator==(const Band&) const = default;
};

struct Group {
    QString name;
    QString field;
    bool keepTogether = false;  // move the whole group to a new page when it does not fit
    bool newPage = false;       // every group after the first starts a page
    bool repeatHeader = false;  // header again at the top of each page the group continues on
    std::optional<Band> header, footer;
    bool operator==(const Group&) const = default;
};

struct SubReport {
    QString name;
    QString pipeline;
    QVector<QPair<QString, QString>> links;   // master field, detail field
    QString group;              // empty: under each master record; else once, at the end of that group
    std::optional<Band> header, footer;
    Band detail;
    bool operator==(const SubReport&) const = default;
};

struct PageSetup {
    QPageSize size = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double left = 10, top = 10, right = 10, bottom = 10;
    QSizeF sizeMm() const;       // oriented
    bool operator==(const PageSetup&) const = default;
};

struct Layout {
    QString name;
    QString module;
    QString pipeline;
    bool printWhenEmpty = false; // a report without records has nothing to print unless asked
    PageSetup page;
    Font font;
    std::optional<Band> title, pageHeader, pageFooter, summary;
    QVector<Group> groups;
    Band detail;
    QVector<SubReport> subReports;
    int sumCount = 0;

    // Hooks change a working copy while a report is laid out; comparing tells
    // whether a page may share the copy kept for the page before it.
    bool operator==(const Layout&) const = default;
    Item* findItem(const QString& name);
    QVector<Band*> bands();
};

// Reads a layout from its JSON text; throws LayoutError with the place of the fault.
Layout parseLayout(const QByteArray& json, const QString& origin = {});
// A file or a resource (":/reports/<module>/<name>.json").
Layout loadLayout(const QString& path);
// The layout embedded in the program under its module and name.
Layout loadLayout(const QString& module, const QString& name);

} // namespace platform::report
