#pragma once
// Reading spreadsheet files into rows of text for the imports. The kind of file
// is found from its content (an .xlsx is a ZIP archive, an .xls an OLE compound
// file), never from its name. Every cell comes out as text in the neutral form of
// cell_text.h; a file that cannot be read raises SpreadsheetError with a Romanian
// message naming the cause.
//
//   platform::files::Workbook book(path);
//   platform::files::Worksheet& sheet = book.firstSheet();
//   for (int r = 0; r < sheet.rowCount(); ++r)
//       use(sheet.cell(r, 0));

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::files {

class SpreadsheetError : public std::runtime_error {
public:
    explicit SpreadsheetError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

class Worksheet {
public:
    const QString& name() const { return name_; }
    // One past the last row holding a value.
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The cells of a row, from the first column to its last filled cell. An index at
    // or beyond the count grows the sheet with empty rows up to it.
    const QStringList& row(int index);
    // A cell's text; a column the row does not have raises SpreadsheetError.
    QString cell(int row, int column);
    // Whether the cell holds a number (its text then in the neutral form), as
    // opposed to text, a date or nothing.
    bool isNumber(int row, int column) const;

private:
    friend class Workbook;
    QString name_;
    std::vector<QStringList> rows_;
    QSet<qint64> numbers_;
    bool loaded_ = false;
};

// What reads one kind of file (internal; see workbook_sources.h).
class WorkbookSource;

class Workbook {
public:
    // Opens the file; throws SpreadsheetError when it is missing, not a
    // spreadsheet, damaged, password-protected or empty.
    explicit Workbook(const QString& path);
    ~Workbook();
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;

    const QString& path() const { return path_; }
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    QString sheetName(int index) const { return sheets_.at(index).name_; }
    // The sheet, read on first use.
    Worksheet& sheet(int index);
    Worksheet& firstSheet() { return sheet(0); }

private:
    QString path_;
    std::unique_ptr<WorkbookSource> source_;
    std::vector<Worksheet> sheets_;
};

// The column letters of a zero-based column index ("A", "Z", "AA"…).
QString columnLetters(int column);

} // namespace platform::files
