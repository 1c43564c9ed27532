/*
 * Shared plumbing for the stock report windows: column builders, grids filled through one
 * transaction, and export and print helpers. A window built on it adds its own content to layout_
 * and then bottom_, which the constructor fills but does not place. Data goes from a prepared
 * query through fill into a grid, and from there exportGrid or printGrid takes what the grid holds
 * without querying again. The date helpers turn the working month and typed text into QDate
 * values.
 */
#include "stock/ui/stock_report_window.h"

#include "platform/db/query.h"
#include "platform/files/sheet_export.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/pivot_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/reports/report_modules.h"
#include "shell/ui/grid_lists.h"
#include "stock/ui/stock_controls.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// The two texts differ only in the space after the first full stop; each window picks its variant
// through ExportSetup::text.
QString exportFailureText(ExportFailure text)
{
    return text == ExportFailure::Text1
               ? QStringLiteral("Pe statia de lucru nu este instalat Microsoft Excel.Nu pot face exportul.")
               : QStringLiteral("Pe statia de lucru nu este instalat Microsoft Excel. Nu pot face exportul.");
}

GridColumn textColumn(const char* field, const char* caption, int width)
{
    return GridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), ValueKind::Text, width);
}

// A summed column uses one format for both cells and footer, so the total reads like the values
// above it. Pass false for figures such as unit prices, whose total means nothing.
GridColumn numberColumn(const char* field, const char* caption, const char* format, bool summed)
{
    GridColumn c(QString::fromLatin1(field), QString::fromUtf8(caption), ValueKind::Number, 90);
    c.formatted(QString::fromLatin1(format));
    if (summed)
        c.sum(QString::fromLatin1(format));
    return c;
}

GridColumn dateColumn(const char* field, const char* caption)
{
    return GridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), ValueKind::Date, 80);
}

// Keeps a reference to services, which must therefore outlive the window. The null parent with
// Qt::Window makes it a top-level window.
StockReportWindow::StockReportWindow(shell::Services& services, const char* name, const QString& caption)
    : QDialog(nullptr, Qt::Window), s_(services), rTr_(services.tg().dgest)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    layout_ = new QVBoxLayout(this);
    bottom_ = new QHBoxLayout;
    // The stretch comes first and pushes the buttons to the right; addButton relies on bIesire
    // being the last item.
    bottom_->addStretch(1);
    bIesire = button(this, QStringLiteral("&Iesire"), "bIesire");
    bottom_->addWidget(bIesire);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::close);
    platform::ui::closeOnEscape(this);
    resize(1280, 680);
}

platform::ui::Grid* StockReportWindow::makeGrid(QWidget* parent, QVector<GridColumn> columns)
{
    auto* g = new platform::ui::Grid(parent, std::move(columns));
    g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    g->setMultiSelect(true);
    return g;
}

QPushButton* StockReportWindow::addButton(const QString& caption, const char* name)
{
    auto* b = button(this, caption, name);
    // With only the stretch and bIesire present, count is 2 and the button goes in at index 1; the
    // next one goes in at 2. Buttons thus stand in the order they were added, with bIesire last.
    bottom_->insertWidget(bottom_->count() - 1, b);
    return b;
}

// prepare sets up the query and must not execute it, since that happens here. It runs before fill
// returns, so a lambda may capture the caller's locals by reference.
void StockReportWindow::fill(platform::ui::Grid* grid, const std::function<void(platform::db::Query&)>& prepare)
{
    // Lets waiting events, such as the repaint of a newly chosen tab, run before the query blocks
    // the window.
    QApplication::processEvents();
    shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTr_);
        prepare(q);
        q.execute();
        grid->fill(q);
    });
}

// False means either a cancelled dialog, which shows no message, or a failed export, which has
// already been reported here. Callers need not show an error of their own.
bool StockReportWindow::exportGrid(const platform::ui::Grid& grid, const ExportSetup& setup)
{
    const QString file = platform::ui::fileDialogs().saveSpreadsheet(this, setup.dialogTitle, setup.defaultName);
    if (file.isEmpty())
        return false;
    const platform::files::ExportResult r =
        platform::files::exportSheet(platform::files::withSpreadsheetExtension(file), platform::ui::GridSheet(grid));
    if (!r.ok)
        s_.messages().eroare(setup.failureTitle, exportFailureText(setup.text));
    return r.ok;
}

platform::report::GridReportSetup StockReportWindow::titledHeader(const QString& title) const
{
    platform::report::GridReportSetup header;
    header.headerLeft = shell::AntetFirma(s_.context());
    header.headerCentre = title;
    header.landscape = true;
    header.shrinkToPageWidth = true;
    return header;
}

// Not const, unlike titledHeader, because the logo is read from the database through the window's
// transaction.
platform::report::GridReportSetup StockReportWindow::drawnHeader(const QString& title, QVector<double> lineOffsets)
{
    platform::report::GridReportSetup header = titledHeader(title);
    shell::readScoped(rTr_, s_.messages(), windowTitle(),
                      [&] { header.logo = shell::SiglaAntet(rTr_.database(), rTr_); });
    header.logoLineOffsets = std::move(lineOffsets);
    return header;
}

void StockReportWindow::preview(platform::report::GridReport& list)
{
    shell::TiparesteLista(s_.messages(), this, list);
}

void StockReportWindow::printGrid(const platform::ui::Grid& grid, const QString& title, bool shrinkToWidth)
{
    platform::report::GridReportSetup header = titledHeader(title);
    // titledHeader turns shrinking on, so the caller's choice has to be set after it.
    header.shrinkToPageWidth = shrinkToWidth;
    preview(*platform::ui::gridReport(grid, header));
}

void StockReportWindow::printPivot(const platform::ui::PivotView& pivot, const QString& title)
{
    preview(*platform::ui::tableViewReport(*pivot.view(), titledHeader(title)));
}

bool StockReportWindow::exportPivot(const platform::ui::PivotView& pivot, const ExportSetup& setup)
{
    const QString file = platform::ui::fileDialogs().saveSpreadsheet(this, setup.dialogTitle, setup.defaultName);
    if (file.isEmpty())
        return false;
    // The export reads the pivot's item model, while printPivot prints its view.
    const platform::files::ExportResult r = platform::files::exportSheet(platform::files::withSpreadsheetExtension(file),
                                                                         platform::ui::ItemModelSheet(*pivot.items()));
    if (!r.ok)
        s_.messages().eroare(setup.failureTitle, exportFailureText(setup.text));
    return r.ok;
}

// If year or month is not a number, toInt gives 0 and the date is invalid. monthEnd is then
// invalid too, and dateField leaves its field empty.
QDate StockReportWindow::monthStart() const
{
    const shell::WorkingContext& c = s_.context();
    return QDate(c.AnulCurent.toInt(), c.LunaCurenta.toInt(), 1);
}

QDate StockReportWindow::monthEnd() const
{
    // Stepping back from the next month's first day handles every month length: for February 2024,
    // 1 March less one day is 29 February.
    return monthStart().addMonths(1).addDays(-1);
}

// Attribute 1 selects the first caption and any other number the second; the fallback serves when
// the context has none.
QString StockReportWindow::itemAttributeCaption(int attribute, const char* fallback) const
{
    const QString& a = attribute == 1 ? s_.context().AtributArticol1 : s_.context().AtributArticol2;
    return a.isEmpty() ? QString::fromUtf8(fallback) : a;
}

void StockReportWindow::runWithProgress(QProgressBar* bar, int maximum,
                                        const std::function<void(std::function<void()> step)>& work)
{
    bar->setRange(0, maximum);
    bar->setValue(0);
    bar->show();
    // QProgressBar ignores values above its maximum, so surplus steps leave the bar full. Events
    // are processed at each step, so clicks can be handled while work is still running.
    work([bar] {
        bar->setValue(bar->value() + 1);
        QApplication::processEvents();
    });
    bar->hide();
    bar->setValue(0);
}

QLineEdit* StockReportWindow::dateField(const char* name, const QDate& value)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    e->setMaximumWidth(100);
    if (value.isValid())
        e->setText(value.toString(QStringLiteral("dd.MM.yyyy")));
    return e;
}

QString StockReportWindow::documentsFile(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') + name;
}

// Accepts days and months with one digit, so 5.3.2024 is read as 5 March 2024. Empty and malformed
// text both give nullopt, and a caller that must tell them apart has to look at the text.
std::optional<QDate> StockReportWindow::dateOf(const QLineEdit* field)
{
    const QDate d = QDate::fromString(field->text().trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

} // namespace stock
