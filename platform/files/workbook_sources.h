#pragma once
// The readers behind Workbook, one per kind of file.

#include "platform/files/workbook.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace platform::files {

// Sheets hold at most this many rows and columns; a file that claims more is damaged.
constexpr int kSheetRows = 1048576;
constexpr int kSheetColumns = 16384;

class WorkbookSource {
public:
    virtual ~WorkbookSource() = default;
    virtual QStringList worksheetNames() const = 0;
    // The rows of one worksheet, each as long as its last non-empty cell, with no
    // empty rows after the last filled one.
    virtual std::vector<QStringList> readWorksheet(int index) = 0;
};

std::unique_ptr<WorkbookSource> openXlsx(const QString& path);
std::unique_ptr<WorkbookSource> openXls(const QString& path);

// The messages shared by both readers.
QString damagedFileMessage(const QString& path, const QString& detail);
QString protectedFileMessage(const QString& path);
QString notAWorkbookMessage(const QString& path);

// Stores a cell's text into the rows, leaving empty texts out so that a row ends at
// its last filled cell. False when the position is beyond a sheet's limits.
bool storeCell(std::vector<QStringList>& rows, qint64 row, qint64 column, const QString& text);

} // namespace platform::files
