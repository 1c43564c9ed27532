#pragma once
// A grid's printed list ("Tipareste lista"): the page header with the company's
// lines on the left and a title in the centre, the column captions, the lines as
// the grid shows them with every group expanded (group rows bold, indented by
// level), the footer totals, or the grid's empty text when there is no line.
// Column widths follow the grid's; shrunk to the page width when asked, and
// whenever they would not fit, so that no column is cut off.

#include "platform/report/pipeline.h"
#include "platform/report/report.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace platform::report {

struct GridReportColumn {
    QString caption;
    double width = 100;     // on screen, in pixels
    int align = 0x0001;     // Qt alignment flags
};

struct GridReportLine {
    int level = 0;          // depth of grouping; data rows sit one below their group
    bool group = false;
    QStringList cells;      // texts as shown; a group row's caption in the first cell
};

struct GridReportSetup {
    QStringList headerLeft;     // company name, "CF " + fiscal code, address
    QString headerCentre;       // the list's title
    QString headerRight;        // e.g. the print date
    // A logo at the header's top left, the left lines then beside it, each at its
    // own distance below the top (millimetres); without a logo the lines stack.
    QImage logo;
    QVector<double> logoLineOffsets;
    QString footerLeft, footerRight;   // "{page}" is the page number
    bool landscape = false;
    bool shrinkToPageWidth = false;
    QString emptyText = QStringLiteral("Nu sunt date de afisat");
    QString fontFamily = QStringLiteral("Arial Narrow");
    double fontSize = 8;
};

class GridReport {
public:
    GridReport(QVector<GridReportColumn> columns, QVector<GridReportLine> lines, QStringList footer,
               GridReportSetup setup);
    GridReport(const GridReport&) = delete;
    GridReport& operator=(const GridReport&) = delete;

    // The report to generate, preview, print or save as PDF; it reads this object's rows.
    Report& report() { return *report_; }
    // Width of each column on paper, in millimetres, and the font size used.
    const QVector<double>& paperWidths() const { return widths_; }
    double fontSize() const { return fontSize_; }

private:
    QVector<double> widths_;
    double fontSize_ = 8;
    TablePipeline rows_;
    std::unique_ptr<Report> report_;
};

} // namespace platform::report
