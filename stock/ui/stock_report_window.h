#pragma once
// The frame every stock report window shares: a top-level window freed on
// close, its own read transaction, grids built from column lists, a bottom bar
// of buttons ending with "&Iesire", the spreadsheet export with the window's
// own failure title and text, and the print preview with the company in the
// page header's left part.

#include "platform/db/transaction.h"
#include "platform/report/grid_report.h"
#include "platform/ui/grid_column.h"
#include "shell/commands/services.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace platform::db { class Query; }
namespace platform::ui { class Grid; class PivotView; }

namespace stock {

// The two texts the export failure shows.
enum class ExportFailure { Text1, Text2 };
QString exportFailureText(ExportFailure text);

struct ExportSetup {
    QString dialogTitle, defaultName, failureTitle;
    ExportFailure text = ExportFailure::Text1;
};

// Columns in the reports' usual forms.
platform::ui::GridColumn textColumn(const char* field, const char* caption, int width = 100);
platform::ui::GridColumn numberColumn(const char* field, const char* caption, const char* format = ",0.00",
                                      bool summed = true);
platform::ui::GridColumn dateColumn(const char* field, const char* caption);

class StockReportWindow : public QDialog {
    Q_OBJECT
public:
    StockReportWindow(shell::Services& services, const char* name, const QString& caption);

    // A grid with the reports' empty text, filter row and several selected rows.
    platform::ui::Grid* makeGrid(QWidget* parent, QVector<platform::ui::GridColumn> columns);
    // A button of the bottom bar, before "&Iesire".
    QPushButton* addButton(const QString& caption, const char* name);
    // Runs `prepare` and fills the grid inside a read scope; a database error is shown.
    void fill(platform::ui::Grid* grid, const std::function<void(platform::db::Query&)>& prepare);
    // "Export in Excel": the save dialog, then the grid as a spreadsheet.
    bool exportGrid(const platform::ui::Grid& grid, const ExportSetup& setup);
    // "&Tipareste": landscape preview with the company lines and `title` in the centre.
    void printGrid(const platform::ui::Grid& grid, const QString& title, bool shrinkToWidth = true);
    void printPivot(const platform::ui::PivotView& pivot, const QString& title);
    // The pivot's cells as a spreadsheet.
    bool exportPivot(const platform::ui::PivotView& pivot, const ExportSetup& setup);

    // The page headers of a list: the company lines on the left and `title` in
    // the centre (landscape, shrunk to the page width); drawn with the company
    // logo and its lines beside it at their distances below the top (mm).
    platform::report::GridReportSetup titledHeader(const QString& title) const;
    platform::report::GridReportSetup drawnHeader(const QString& title, QVector<double> lineOffsets);
    void preview(platform::report::GridReport& list);
    QPushButton* bIesire;

protected:
    // The working month's first and last day.
    QDate monthStart() const;
    QDate monthEnd() const;
    QString itemAttributeCaption(int attribute, const char* fallback) const;
    // Runs `work` with `bar` shown over `maximum` steps; the step `work` is given
    // advances the bar and lets the window repaint.
    void runWithProgress(QProgressBar* bar, int maximum, const std::function<void(std::function<void()> step)>& work);
    // A date typed as dd.mm.yyyy that may be left empty.
    QLineEdit* dateField(const char* name, const QDate& value = {});
    static std::optional<QDate> dateOf(const QLineEdit* field);
    // A file of the user's documents folder.
    static QString documentsFile(const QString& name);

    shell::Services& s_;
    platform::db::Transaction rTr_;
    QVBoxLayout* layout_;
    QHBoxLayout* bottom_;
};

} // namespace stock
