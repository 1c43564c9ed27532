#pragma once
// Writing a list to an .xlsx file (libxlsxwriter): a bold caption row, then the
// rows in order, each cell with its type kept (numbers, dates, texts), group rows
// bold with outline levels. The file appears only when it is complete: it is
// written under a temporary name beside the target and renamed at the end, so a
// failure leaves any earlier file untouched. Limits of the format (1,048,575 rows
// under the captions, 16,384 columns, 32,767 characters in a cell) are reported,
// never cut.

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace platform::files {

enum class CellKind { Text, Integer, Number, Date, DateTime, Time, Boolean };

struct SheetColumn {
    QString caption;
    CellKind kind = CellKind::Text;
    double width = 0;     // in characters; 0 for the default width
    int decimals = -1;    // numbers shown with this many decimals; -1 as stored
};

// A cell holding QVariant::fromValue(SheetFormula{"=G4-H4"}) is written as a
// formula; a text beginning with "=" stays a text.
struct SheetFormula {
    QString text;
};

struct SheetRow {
    QVector<QVariant> cells;   // one per column; a null or invalid value leaves the cell empty
    int outlineLevel = 0;      // 0 to 7
    bool emphasised = false;   // group rows: bold
};

// What an export reads, row by row, in order.
class SheetSource {
public:
    virtual ~SheetSource() = default;
    virtual QVector<SheetColumn> columns() const = 0;
    virtual qint64 rowCount() const = 0;
    virtual void row(qint64 index, SheetRow& out) const = 0;
};

constexpr qint64 kMaxExportRows = 1048575;   // under the caption row
constexpr int kMaxExportColumns = 16384;
constexpr int kMaxCellCharacters = 32767;

enum class MemoryUse {
    Automatic,   // row by row (libxlsxwriter's constant_memory) for large lists
    RowByRow,
    Whole,
};

struct ExportOptions {
    QString sheetName = QStringLiteral("Foaie1");
    MemoryUse memory = MemoryUse::Automatic;
    // Group rows above their detail rows, so the outline buttons sit on the group row.
    bool summaryAbove = true;
    // Lines above the captions (each in column A), followed by one empty row.
    QStringList titleRows;
    // Captions and cells in thin borders, the captions on a grey background.
    bool framed = false;
};

struct ExportResult {
    bool ok = false;
    QString error;   // Romanian, names the cause; empty on success
    explicit operator bool() const { return ok; }
};

ExportResult exportSheet(const QString& path, const SheetSource& source, const ExportOptions& options = {});

// The file name with ".xlsx" added when it has no extension.
QString withSpreadsheetExtension(const QString& path);

} // namespace platform::files

Q_DECLARE_METATYPE(platform::files::SheetFormula)
