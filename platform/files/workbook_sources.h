#pragma once
// The readers behind Workbook, one per kind of file.

#include "platform/files/workbook.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace platform::files {

// Sheets hold at most this many rows and columns; a file that claims more is damaged.
constexpr int kSheetRows = 1048576;
constexpr int kSheetColumns = 16384;

// One worksheet as read: the rows, each as long as its last non-empty cell, with
// no empty rows after the last filled one, and the cells that hold a number.
struct SheetCells {
    std::vector<QStringList> rows;
    QSet<qint64> numbers;   // row * kSheetColumns + column
};

class WorkbookSource {
public:
    virtual ~WorkbookSource() = default;
    virtual QStringList worksheetNames() const = 0;
    virtual SheetCells readWorksheet(int index) = 0;
};

std::unique_ptr<WorkbookSource> openXlsx(const QString& path);
std::unique_ptr<WorkbookSource> openXls(const QString& path);

// The messages shared by both readers.
QString damagedFileMessage(const QString& path, const QString& detail);
QString protectedFileMessage(const QString& path);
QString notAWorkbookMessage(const QString& path);

// Stores a cell's text into the rows, leaving empty texts out so that a row ends at
// its last filled cell; `number` marks a cell that holds a number (not a date). False
// when the position is beyond a sheet's limits.
bool storeCell(SheetCells& cells, qint64 row, qint64 column, const QString& text, bool number = false);

} // namespace platform::files
