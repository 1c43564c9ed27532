#pragma once
// A one-sheet .xlsx laid out cell by cell (libxlsxwriter): merged ranges,
// column widths in characters, fixed or automatic row heights in points,
// wrapped and centred text, thin borders, fill and font colours, bold and
// size, numbers with a number of decimals and formulas. The file appears only
// when complete: written under a temporary name and renamed at the end.

#include <QString>
#include <memory>

namespace platform::files {

struct CellStyle {
    bool bold = false;
    bool wrap = false;
    bool centred = false;       // horizontally and vertically
    bool border = false;        // thin, all four sides
    int fill = -1;              // RGB, -1 for none
    int fontColour = -1;        // RGB, -1 for the default
    double fontSize = 0;        // 0 for the default
    int decimals = -1;          // numbers: fixed decimals, -1 as stored
};

class StyledSheet {
public:
    // Throws std::runtime_error with a Romanian message when the file cannot be started.
    StyledSheet(const QString& path, const QString& sheetName);
    ~StyledSheet();
    StyledSheet(const StyledSheet&) = delete;
    StyledSheet& operator=(const StyledSheet&) = delete;

    // Rows and columns from 0.
    void setColumnWidth(int column, double characters);
    void setRowHeight(int row, double points);
    void text(int row, int column, const QString& value, const CellStyle& style = {});
    void number(int row, int column, double value, const CellStyle& style = {});
    void blank(int row, int column, const CellStyle& style);
    // "=SUM(...)" or "SUM(...)"; no cached result is stored.
    void formula(int row, int column, const QString& value, const CellStyle& style = {});
    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& value, const CellStyle& style = {});

    // Writes the file; throws std::runtime_error with a Romanian message on failure.
    void save();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Pixels of a column at the default font to its width in characters.
double pixelsToCharacters(int pixels);
// Pixels of a row to points.
double pixelsToPoints(int pixels);

} // namespace platform::files
