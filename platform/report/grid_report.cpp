/*
 * Turns the columns and lines of a grid into a one-pipeline Report, entirely inside the
 * constructor. Column widths and font size are settled first, because the header, row and summary
 * bands are all measured from them. The texts are cut to their cells and stored in rows_, with
 * hidden fields that carry each row's group flag, indent and caption width. At layout time the
 * hook "linie" reads those fields and reshapes the single detail band for each record, so group
 * and data rows share one band. The report points at rows_, so both live and die with the
 * GridReport.
 */
#include "platform/report/grid_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <numeric>

namespace platform::report {
namespace {

constexpr double kMargin = 10;
// Takes 96 pixels to the inch, so a 100 pixel column becomes 26.46 mm before any scaling.
constexpr double kMmPerPixel = 25.4 / 96;
constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kIndent = 4;          // per grouping level, in millimetres
constexpr double kCellPadding = 0.8;   // on each side of a cell's text

// Texts are cut to their cell on paper, as the grid cuts them on screen.
class Measure {
public:
    Measure(const QString& family, double size, bool bold)
    {
        device_ = QImage(1, 1, QImage::Format_Mono);
        // At 72 dots per inch the metrics come out in points, which is why fit() divides its
        // millimetres by kMmPerPoint. The one-pixel image is never drawn on; it only gives the
        // metrics this resolution, independent of the screen's.
        device_.setDotsPerMeterX(2835);   // 72 dpi: one pixel is one point
        device_.setDotsPerMeterY(2835);
        font_ = QFont(family);
        font_.setPointSizeF(size);
        font_.setBold(bold);
    }
    // Takes the full width of the cell and deducts the padding itself, so callers must not deduct
    // it first. A cell narrower than its padding counts as width 0 instead of going negative.
    QString fit(const QString& text, double widthMm) const
    {
        const QFontMetricsF m(font_, &device_);
        return m.elidedText(text, Qt::ElideRight, qMax(0.0, widthMm - 2 * kCellPadding) / kMmPerPoint);
    }

private:
    QImage device_;
    QFont font_;
};

// The caller gives the horizontal alignment only; vertical centring is added here.
Item label(const QString& name, const QString& text, const QRectF& rect, const Font& font, int align)
{
    Item it;
    it.name = name;
    it.kind = ItemKind::Label;
    it.text = text;
    it.rect = rect;
    it.font = font;
    it.align = align | Qt::AlignVCenter;
    return it;
}

Item line(const QString& name, double y, double width)
{
    Item it;
    it.name = name;
    it.kind = ItemKind::Line;
    it.rect = QRectF(QPointF(0, y), QPointF(width, y));
    return it;
}

} // namespace

GridReport::GridReport(QVector<GridReportColumn> columns, QVector<GridReportLine> lines, QStringList footer,
                       GridReportSetup setup)
{
    Layout layout;
    layout.name = QStringLiteral("lista");
    layout.pipeline = QStringLiteral("linii");
    layout.printWhenEmpty = true;
    layout.page.orientation = setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    layout.page.left = layout.page.right = layout.page.top = layout.page.bottom = kMargin;
    const double pageWidth = layout.page.sizeMm().width() - 2 * kMargin;

    double total = 0;
    for (const GridReportColumn& c : columns)
        total += c.width * kMmPerPixel;
    // Columns are only ever shrunk, never stretched. Ten columns of 100 pixels make 264.6 mm; on
    // 190 mm of printable width the scale is 0.718.
    const double scale = total > pageWidth ? pageWidth / total : 1.0;
    for (const GridReportColumn& c : columns)
        widths_.push_back(c.width * kMmPerPixel * scale);
    // Without shrinkToPageWidth the font keeps its size even when the columns are narrowed, and
    // more text is elided. With it, 8 pt at scale 0.718 gives 5.74 pt, and 5 pt is the floor.
    fontSize_ = setup.shrinkToPageWidth ? qMax(5.0, setup.fontSize * scale) : setup.fontSize;

    Font font;
    font.family = setup.fontFamily;
    font.size = fontSize_;
    layout.font = font;
    Font bold = font;
    bold.bold = true;
    const double lineHeight = fontSize_ * kMmPerPoint * 1.6;
    // The rules above and below the rows end at the last column, not at the page edge.
    const double usedWidth = std::accumulate(widths_.begin(), widths_.end(), 0.0);

    // page header: the company on the left, the title in the centre, then the captions
    Band header;
    header.name = QStringLiteral("antet");
    Font headerFont = font;
    // The header and footer texts stay at 8 pt or more even when the rows are shrunk below that.
    headerFont.size = qMax(fontSize_, 8.0);
    const double headerLine = headerFont.size * kMmPerPoint * 1.6;
    double leftX = 0, leftBottom = setup.headerLeft.size() * headerLine;
    if (!setup.logo.isNull()) {
        // the logo as tall as the three company lines, its width to scale
        const double logoHeight = 3 * headerLine;
        // A 300 by 100 logo at an 8 pt header font is 13.5 mm tall and 40.6 mm wide. The qMax
        // keeps the divisor from being zero.
        const double logoWidth = logoHeight * setup.logo.width() / qMax(1, setup.logo.height());
        Item logo;
        logo.name = QStringLiteral("sigla");
        logo.kind = ItemKind::Image;
        logo.rect = QRectF(0, 0, logoWidth, logoHeight);
        header.items.push_back(logo);
        leftX = logoWidth + 2;
        // Replaces the height of the stacked lines, since they now stand beside the logo; the loop
        // below raises it again if a line reaches lower than the logo.
        leftBottom = logoHeight;
    }
    for (int i = 0; i < setup.headerLeft.size(); ++i) {
        // With a logo, lines beyond the given offsets fall back to their stacked position.
        const double y = setup.logo.isNull() || i >= setup.logoLineOffsets.size() ? i * headerLine
                                                                                : setup.logoLineOffsets[i];
        leftBottom = qMax(leftBottom, y + headerLine);
        header.items.push_back(label(QStringLiteral("stanga%1").arg(i), setup.headerLeft[i],
                                     QRectF(leftX, y, pageWidth / 3, headerLine), headerFont, Qt::AlignLeft));
    }
    if (!setup.headerRight.isEmpty())
        header.items.push_back(label(QStringLiteral("dreapta"), setup.headerRight,
                                     QRectF(pageWidth * 2 / 3, 0, pageWidth / 3, headerLine), headerFont, Qt::AlignRight));
    Font titleFont = headerFont;
    titleFont.bold = true;
    titleFont.size = headerFont.size + 2;
    if (!setup.headerCentre.isEmpty())
        header.items.push_back(label(QStringLiteral("titlu"), setup.headerCentre,
                                     QRectF(pageWidth / 6, 0, pageWidth * 2 / 3, headerLine * 1.4), titleFont,
                                     Qt::AlignHCenter));
    const bool anyHeader = !setup.headerLeft.isEmpty() || !setup.headerCentre.isEmpty() || !setup.logo.isNull();
    const double captionsY = qMax(leftBottom, setup.headerCentre.isEmpty() ? 0.0 : headerLine) + (anyHeader ? 3 : 0);
    // Captions are printed bold, so they must be measured bold; the plain face would give a wrong
    // cut.
    const Measure captionMeasure(font.family, fontSize_, true);
    double x = 0;
    for (int c = 0; c < columns.size(); ++c) {
        header.items.push_back(label(QStringLiteral("coloana%1").arg(c), captionMeasure.fit(columns[c].caption, widths_[c]),
                                     QRectF(x + kCellPadding, captionsY, widths_[c] - 2 * kCellPadding, lineHeight),
                                     bold, columns[c].align & Qt::AlignHorizontal_Mask));
        x += widths_[c];
    }
    header.items.push_back(line(QStringLiteral("sub_coloane"), captionsY + lineHeight, usedWidth));
    header.height = captionsY + lineHeight + 1;
    layout.pageHeader = header;

    // the lines: one detail record each, group rows bold and indented
    QStringList fields;
    for (int c = 0; c < columns.size(); ++c)
        fields << QStringLiteral("c%1").arg(c);
    // Hidden fields read by the hook: the group flag, the indent and the width of the first cell.
    // They follow the column fields, and each row below must append its values in this same order.
    fields << QStringLiteral("__grup") << QStringLiteral("__x") << QStringLiteral("__lat");
    rows_.setFields(fields);
    const Measure plain(font.family, fontSize_, false), strong(font.family, fontSize_, true);
    for (const GridReportLine& l : lines) {
        // Half the first column is the most an indent may take, so deep levels keep room for text:
        // level 3 in a 20 mm column gets 10 mm, not 12.
        const double indent = qMin(l.level * kIndent, widths_.value(0) / 2);
        QVector<QVariant> row;
        // a group's caption runs over the empty cells after it
        double first = widths_.value(0) - indent;
        // Stops at the first cell with text. With widths 20, 30 and 25, a level 1 group whose
        // second cell is empty and third is filled gets 16 + 30 = 46 mm. Cells missing from a
        // short list count as empty.
        if (l.group)
            for (int c = 1; c < columns.size() && l.cells.value(c).isEmpty(); ++c)
                first += widths_[c];
        for (int c = 0; c < columns.size(); ++c) {
            const Measure& m = l.group ? strong : plain;
            row << m.fit(l.cells.value(c), c == 0 ? first : widths_[c]);
        }
        row << (l.group ? 1 : 0) << indent << first;
        rows_.addRow(row);
    }
    Band detail;
    detail.name = QStringLiteral("linie");
    detail.height = lineHeight;
    // Must match the name given to registerHook below, as a Generator throws when a hook named by
    // the layout is missing.
    detail.beforePrint = QStringLiteral("linie");
    x = 0;
    for (int c = 0; c < columns.size(); ++c) {
        Item it;
        it.name = QStringLiteral("c%1").arg(c);
        it.kind = ItemKind::Field;
        it.field = it.name;
        // For the first column this rectangle is only a placeholder; the hook sets it anew for
        // each record.
        it.rect = QRectF(x + kCellPadding, 0, widths_[c] - 2 * kCellPadding, lineHeight);
        it.font = font;
        it.align = (columns[c].align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        detail.items.push_back(it);
        x += widths_[c];
    }
    layout.detail = detail;

    // the footer's totals, or the empty text
    Band summary;
    summary.name = QStringLiteral("total");
    // With no lines the empty text takes the place of the totals, even if a footer was passed. It
    // relies on printWhenEmpty being set above.
    if (lines.isEmpty()) {
        summary.items.push_back(label(QStringLiteral("gol"), setup.emptyText, QRectF(0, 1, pageWidth, lineHeight), font,
                                      Qt::AlignHCenter));
        summary.height = lineHeight + 2;
    } else if (std::any_of(footer.begin(), footer.end(), [](const QString& t) { return !t.isEmpty(); })) {
        summary.items.push_back(line(QStringLiteral("peste_total"), 0.5, usedWidth));
        x = 0;
        for (int c = 0; c < columns.size(); ++c) {
            // The footer may be shorter than the columns; value() yields an empty text past its
            // end, so footer[c] is reached only for an index that exists.
            if (!footer.value(c).isEmpty())
                summary.items.push_back(label(QStringLiteral("total%1").arg(c), strong.fit(footer[c], widths_[c]),
                                              QRectF(x + kCellPadding, 1, widths_[c] - 2 * kCellPadding, lineHeight),
                                              bold, columns[c].align & Qt::AlignHorizontal_Mask));
            x += widths_[c];
        }
        summary.height = lineHeight + 1;
    }
    if (!summary.items.isEmpty())
        layout.summary = summary;

    if (!setup.footerLeft.isEmpty() || !setup.footerRight.isEmpty()) {
        Band footerBand;
        footerBand.name = QStringLiteral("subsol");
        footerBand.height = headerLine;
        if (!setup.footerLeft.isEmpty())
            footerBand.items.push_back(label(QStringLiteral("subsol_stanga"), setup.footerLeft,
                                             QRectF(0, 0, pageWidth / 2, headerLine), headerFont, Qt::AlignLeft));
        if (!setup.footerRight.isEmpty())
            footerBand.items.push_back(label(QStringLiteral("subsol_dreapta"), setup.footerRight,
                                             QRectF(pageWidth / 2, 0, pageWidth / 2, headerLine), headerFont,
                                             Qt::AlignRight));
        layout.pageFooter = footerBand;
    }

    report_ = std::make_unique<Report>(std::move(layout));
    if (!setup.logo.isNull())
        report_->setImage(QStringLiteral("sigla"), setup.logo);
    // The report keeps reading rows_ through this pointer, so rows_ must stay at its address; the
    // deleted copy operations ensure that. The name must equal layout.pipeline.
    report_->bind(QStringLiteral("linii"), &rows_);
    const double firstWidth = widths_.value(0);
    // The width is captured by value, so the hook holds no reference to this object or to the
    // constructor's locals.
    report_->registerHook(QStringLiteral("linie"), [firstWidth](HookContext& ctx) {
        const bool group = ctx.record.value(QStringLiteral("__grup")).toInt() == 1;
        const double indent = ctx.record.value(QStringLiteral("__x")).toDouble();
        const double width = group ? ctx.record.value(QStringLiteral("__lat")).toDouble() : firstWidth - indent;
        // Bold is set both ways for every record, because the hook works on a band that is reused:
        // a data row after a group row must turn it off again.
        for (Item& it : ctx.band.items)
            it.font.bold = group;
        // On a group row the first cell may extend over its neighbours, which are blank as far as
        // __lat reaches. The width here matches the one the text was cut to. A grid without
        // columns has no item to resize.
        if (!ctx.band.items.isEmpty())
            ctx.band.items[0].rect = QRectF(indent + kCellPadding, 0, width - 2 * kCellPadding, ctx.band.height);
    });
}

} // namespace platform::report
