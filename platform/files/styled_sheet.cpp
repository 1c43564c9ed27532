/*
 * Builds a freely laid out .xlsx sheet cell by cell with libxlsxwriter. The constructor opens a
 * workbook under a ".partial" name, the cell methods write into it with a format taken from a
 * cache, and save() closes it and moves it to the target. Library errors become exceptions that
 * name the target file. Without save() the destructor discards the work, and after save() no cell
 * may be written, because the sheet is gone with its book.
 */
#include "platform/files/styled_sheet.h"

#include "platform/files/xlsxwriter_library.h"

#include <QFile>
#include <QHash>
#include <stdexcept>

namespace platform::files {

struct StyledSheet::Impl {
    const XlsxWriterLibrary& lib = xlsxWriter();
    QString target, temporary;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    QHash<QString, lxw_format*> formats;   // one format per distinct style

    // Returns the workbook's format for a style, creating it at first use, so that thousands of
    // equal cells share one. The key holds all the fields applied below: a new style field has to
    // go into both, or two different styles would get the same format.
    lxw_format* format(const CellStyle& s)
    {
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                                .arg(s.bold).arg(s.wrap).arg(s.centred).arg(s.border).arg(s.fill).arg(s.fontColour)
                                .arg(s.fontSize).arg(s.decimals);
        if (lxw_format* f = formats.value(key))
            return f;
        lxw_format* f = lib.workbook_add_format(book);
        if (s.bold)
            lib.format_set_bold(f);
        if (s.wrap)
            lib.format_set_text_wrap(f);
        if (s.centred) {
            lib.format_set_align(f, LXW_ALIGN_CENTER);
            lib.format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        }
        if (s.border)
            lib.format_set_border(f, LXW_BORDER_THIN);
        // 0 is a real colour, black, so only a negative value means that none is set.
        if (s.fill >= 0)
            lib.format_set_bg_color(f, static_cast<lxw_color_t>(s.fill));
        if (s.fontColour >= 0)
            lib.format_set_font_color(f, static_cast<lxw_color_t>(s.fontColour));
        if (s.fontSize > 0)
            lib.format_set_font_size(f, s.fontSize);
        // 0 decimals give "0" and 2 give "0.00"; a negative count leaves the general format.
        if (s.decimals >= 0)
            lib.format_set_num_format(f, (s.decimals == 0 ? QByteArray("0") : "0." + QByteArray(s.decimals, '0')).constData());
        formats.insert(key, f);
        return f;
    }

    void check(lxw_error e) const
    {
        if (e != LXW_NO_ERROR)
            throw std::runtime_error(QStringLiteral("Nu pot scrie fisierul %1: %2")
                                         .arg(target, QString::fromUtf8(lib.lxw_strerror(e))).toStdString());
    }
};

StyledSheet::StyledSheet(const QString& path, const QString& sheetName) : d_(std::make_unique<Impl>())
{
    d_->target = path;
    d_->temporary = path + QStringLiteral(".partial");
    // Zeroed options keep the whole sheet in memory, so cells may be written in any order.
    lxw_workbook_options opts{};
    d_->book = d_->lib.workbook_new_opt(QFile::encodeName(d_->temporary).constData(), &opts);
    if (d_->book)
        d_->sheet = d_->lib.workbook_add_worksheet(d_->book, sheetName.left(31).toUtf8().constData());
    // The sheet is also null when the book could not be created, so one test covers both.
    if (!d_->sheet)
        throw std::runtime_error(QStringLiteral("Nu pot crea fisierul %1").arg(path).toStdString());
}

StyledSheet::~StyledSheet()
{
    // The book is still set only if save() has not closed it. Closing frees it but also writes the
    // file, hence the removal afterwards.
    if (d_->book) {
        d_->lib.workbook_close(d_->book);
        QFile::remove(d_->temporary);
    }
}

void StyledSheet::setColumnWidth(int column, double characters)
{
    d_->check(d_->lib.worksheet_set_column(d_->sheet, column, column, characters, nullptr));
}

void StyledSheet::setRowHeight(int row, double points)
{
    lxw_row_col_options o{};
    d_->check(d_->lib.worksheet_set_row_opt(d_->sheet, row, points, nullptr, &o));
}

void StyledSheet::text(int row, int column, const QString& value, const CellStyle& style)
{
    d_->check(d_->lib.worksheet_write_string(d_->sheet, row, column, value.toUtf8().constData(), d_->format(style)));
}

void StyledSheet::number(int row, int column, double value, const CellStyle& style)
{
    d_->check(d_->lib.worksheet_write_number(d_->sheet, row, column, value, d_->format(style)));
}

// Puts a style, such as a border or a fill, on a cell without a value.
void StyledSheet::blank(int row, int column, const CellStyle& style)
{
    d_->check(d_->lib.worksheet_write_blank(d_->sheet, row, column, d_->format(style)));
}

// The library does not calculate: the result appears once a spreadsheet program recalculates the
// sheet on opening.
void StyledSheet::formula(int row, int column, const QString& value, const CellStyle& style)
{
    d_->check(d_->lib.worksheet_write_formula(d_->sheet, row, column, value.toUtf8().constData(), d_->format(style)));
}

// The range must span at least two cells; the library refuses a single one, which ends in an
// exception.
void StyledSheet::merge(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& value, const CellStyle& style)
{
    d_->check(d_->lib.worksheet_merge_range(d_->sheet, firstRow, firstColumn, lastRow, lastColumn, value.toUtf8().constData(),
                                            d_->format(style)));
}

void StyledSheet::save()
{
    const lxw_error e = d_->lib.workbook_close(d_->book);
    // Cleared before the error test, since the close frees the book even on failure and the
    // destructor must not close it again.
    d_->book = nullptr;
    if (e != LXW_NO_ERROR) {
        QFile::remove(d_->temporary);
        d_->check(e);
    }
    // QFile::rename does not overwrite, so an earlier target has to go first.
    QFile::remove(d_->target);
    if (!QFile::rename(d_->temporary, d_->target)) {
        QFile::remove(d_->temporary);
        throw std::runtime_error(QStringLiteral("Nu pot scrie fisierul %1").arg(d_->target).toStdString());
    }
}

// 75 pixels give (75 - 5) / 7 = 10 characters; 5 pixels or fewer give 0 instead of a negative
// width.
double pixelsToCharacters(int pixels)
{
    return pixels <= 5 ? 0 : (pixels - 5) / 7.0;
}

// 96 pixels make 72 points, so 20 pixels are 15 points.
double pixelsToPoints(int pixels)
{
    return pixels * 0.75;
}

} // namespace platform::files
