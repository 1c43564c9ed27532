/*
 * Writes a list to an .xlsx file through libxlsxwriter. exportSheet checks the limits and the
 * target folder, reserves a temporary file beside the target, lets a Writer fill it from the
 * SheetSource and renames it over the target on success. Errors travel back as message texts,
 * where an empty string means success. The Writer must be destroyed before the temporary file is
 * renamed or removed, since its destructor may still close the workbook.
 */
#include "platform/files/sheet_export.h"
#include "platform/files/system_errors.h"
#include "platform/files/xlsxwriter_library.h"
#include "platform/library/shared_library.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {
namespace {

// Above this many cells a list is written row by row with libxlsxwriter's
// constant_memory: texts then go inline instead of into one shared table.
constexpr qint64 kRowByRowCells = 200000;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString cannotWrite(const QString& path, const QString& cause)
{
    return QStringLiteral("Fisierul \"%1\" nu a putut fi scris: %2.").arg(shown(path), cause);
}

// A system error, when one was saved, says more than the library's own text and wins in the
// default case. Callers pass 0 when no errno belongs to the failure.
QString causeOf(lxw_error error, int savedErrno)
{
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("memorie insuficienta");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        // A temporary file error without an errno is reported as a general input/output error.
        return QStringLiteral("fisierele temporare ale exportului nu pot fi create sau citite (%1)")
            .arg(systemErrorText(savedErrno ? savedErrno : EIO));
    default:
        return savedErrno ? systemErrorText(savedErrno) : QString::fromUtf8(xlsxWriter().lxw_strerror(error));
    }
}

// An empty result means that the column needs no number format.
QString numberFormat(const SheetColumn& c)
{
    switch (c.kind) {
    case CellKind::Integer:
        return QStringLiteral("0");
    case CellKind::Date:
        return QStringLiteral("dd.mm.yyyy");
    case CellKind::DateTime:
        return QStringLiteral("dd.mm.yyyy hh:mm:ss");
    case CellKind::Time:
        return QStringLiteral("hh:mm:ss");
    case CellKind::Number:
        if (c.decimals < 0)
            return {};
        // Two decimals give "#,##0.00"; the comma stands for grouping and is displayed with the
        // separator of the reader's locale.
        return c.decimals == 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.") + QString(c.decimals, u'0');
    default:
        return {};
    }
}

lxw_datetime toLxw(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Milliseconds become a fraction of the seconds: 5 s and 250 ms give 5.25.
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

// A temporary file beside the target, so that the final rename stays on one disk.
QString temporaryBeside(const QString& target, int* error)
{
    // For "/a/list.xlsx" the pattern is "/a/.list.xlsx.XXXXXX". mkstemp replaces the X's in this
    // same buffer and creates the file, which reserves the name; the descriptor is not needed
    // because the library opens the file by name.
    const QFileInfo info(target);
    QByteArray pattern = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + ".XXXXXX");
    errno = 0;
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        *error = errno;
        // An empty name tells the caller to look at *error.
        return {};
    }
    ::close(fd);
    return QFile::decodeName(pattern);
}

// Owns one workbook from creation to close. The constructor prepares the sheet and the formats,
// then write() may be called once, and only when valid() is true, because closing the book frees
// it together with its sheet and formats.
class Writer {
public:
    Writer(const QString& target, const QString& temporary, const SheetSource& source, const ExportOptions& options)
        : target_(target), source_(source), columns_(source.columns())
    {
        // 20,000 rows of 10 columns make 200,000 cells and stay in memory; one row more makes
        // 200,010 and switches to row by row. In that mode rows must be written from top to
        // bottom, as write() does with titles, captions and data.
        const qint64 cells = source.rowCount() * columns_.size();
        const bool rowByRow = options.memory == MemoryUse::RowByRow
                              || (options.memory == MemoryUse::Automatic && cells > kRowByRowCells);
        const QByteArray name = QFile::encodeName(temporary);
        lxw_workbook_options opts{};
        opts.constant_memory = rowByRow ? LXW_TRUE : LXW_FALSE;
        // Lets the parts inside the archive grow beyond the 4 GB limit of the plain zip format.
        opts.use_zip64 = LXW_TRUE;
        book_ = lib_.workbook_new_opt(name.constData(), &opts);
        if (!book_)
            return;
        // Excel accepts at most 31 characters in a sheet name.
        sheet_ = lib_.workbook_add_worksheet(book_, options.sheetName.left(31).toUtf8().constData());
        // A name the library refuses, for instance one with "/" in it, does not stop the export:
        // the sheet gets the library's default name.
        if (!sheet_)
            sheet_ = lib_.workbook_add_worksheet(book_, nullptr);
        if (options.summaryAbove) {
            sheet_->outline_below = LXW_FALSE;
            // The library writes the outline setting only when this flag is set.
            sheet_->outline_changed = LXW_TRUE;
        }
        bold_ = lib_.workbook_add_format(book_);
        lib_.format_set_bold(bold_);
        titles_ = options.titleRows;
        // Two titles occupy rows 0 and 1, row 2 stays empty and the captions go to row 3. Without
        // titles the captions are in row 0.
        top_ = titles_.isEmpty() ? 0 : static_cast<lxw_row_t>(titles_.size() + 1);
        caption_ = bold_;
        if (options.framed) {
            caption_ = lib_.workbook_add_format(book_);
            lib_.format_set_bold(caption_);
            lib_.format_set_border(caption_, LXW_BORDER_THIN);
            lib_.format_set_bg_color(caption_, 0xBFBFBF);
            framedText_ = lib_.workbook_add_format(book_);
            lib_.format_set_border(framedText_, LXW_BORDER_THIN);
        }
        // Each column gets a plain and a bold format at the same index in two lists. A null plain
        // format means the default look; a column without formats of its own uses the shared bold
        // one for emphasised rows.
        for (const SheetColumn& c : columns_) {
            const QString code = numberFormat(c);
            lxw_format* f = nullptr;
            lxw_format* fb = nullptr;
            if (!code.isEmpty() || options.framed) {
                f = lib_.workbook_add_format(book_);
                if (!code.isEmpty())
                    lib_.format_set_num_format(f, code.toUtf8().constData());
                if (options.framed)
                    lib_.format_set_border(f, LXW_BORDER_THIN);
                fb = lib_.workbook_add_format(book_);
                lib_.format_set_num_format(fb, code.toUtf8().constData());
                lib_.format_set_bold(fb);
            }
            formats_.push_back(f);
            boldFormats_.push_back(fb ? fb : bold_);
        }
    }
    ~Writer()
    {
        if (book_)
            lib_.workbook_close(book_);   // only on a failure path: the file is removed after
    }

    bool valid() const { return book_ && sheet_; }

    // The rows, then the file; the error text when anything fails.
    QString write()
    {
        // The library returns 0 for success, so a nonzero code enters the branch.
        for (int t = 0; t < titles_.size(); ++t)
            if (lxw_error e = lib_.worksheet_write_string(sheet_, t, 0, titles_[t].toUtf8().constData(), nullptr))
                return cannotWrite(target_, causeOf(e, 0));
        for (int c = 0; c < columns_.size(); ++c) {
            if (columns_[c].width > 0)
                lib_.worksheet_set_column(sheet_, c, c, columns_[c].width, nullptr);
            const QByteArray caption = columns_[c].caption.toUtf8();
            if (lxw_error e = lib_.worksheet_write_string(sheet_, top_, c, caption.constData(), caption_))
                return cannotWrite(target_, causeOf(e, 0));
        }
        SheetRow row;
        const qint64 count = source_.rowCount();
        for (qint64 r = 0; r < count; ++r) {
            // The same row object serves the whole list, so what the previous row set must not
            // carry over when the source leaves a field alone.
            row.cells.clear();
            row.outlineLevel = 0;
            row.emphasised = false;
            source_.row(r, row);
            // The first data row is just below the captions: with captions in row 3, r = 0 goes to
            // row 4.
            const lxw_row_t at = static_cast<lxw_row_t>(top_ + r + 1);
            if (row.outlineLevel > 0) {
                lxw_row_col_options o{};
                // Excel knows seven outline levels; deeper ones are put on the seventh.
                o.level = static_cast<uint8_t>(qMin(row.outlineLevel, 7));
                lib_.worksheet_set_row_opt(sheet_, at, LXW_DEF_ROW_HEIGHT, nullptr, &o);
            }
            // A row shorter than the column list leaves its last cells empty, and surplus cells
            // are ignored.
            for (int c = 0; c < columns_.size() && c < row.cells.size(); ++c) {
                const QString error = writeCell(at, c, row.cells[c], row.emphasised, r);
                if (!error.isEmpty())
                    return error;
            }
        }
        // Most of the file is put together during the close. errno is cleared before and saved
        // right after, so that only an error from this step is reported.
        errno = 0;
        const lxw_error e = lib_.workbook_close(book_);
        const int saved = errno;
        // The close frees the book even when it fails; the null pointer keeps the destructor from
        // closing it again.
        book_ = nullptr;
        if (e != LXW_NO_ERROR)
            return cannotWrite(target_, causeOf(e, saved));
        return {};
    }

private:
    QString writeCell(lxw_row_t at, int c, const QVariant& v, bool emphasised, qint64 r)
    {
        if (v.isNull() || !v.isValid())
            return {};
        // The format follows the column, not the value's type, so a date in a column of kind Text
        // appears as a plain serial number.
        lxw_format* f = emphasised ? boldFormats_[c] : formats_[c];
        lxw_error e = LXW_NO_ERROR;
        // Tested ahead of the switch because the id of a custom type is assigned at run time and
        // cannot be a case label.
        if (v.metaType() == QMetaType::fromType<SheetFormula>()) {
            e = lib_.worksheet_write_formula(sheet_, at, c, v.value<SheetFormula>().text.toUtf8().constData(), f);
            return e == LXW_NO_ERROR ? QString() : cannotWrite(target_, causeOf(e, 0));
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Long:
        case QMetaType::Short: {
            const double d = v.toDouble();
            // NaN and infinity have no form in an .xlsx cell, so the cell stays empty.
            if (std::isfinite(d))
                e = lib_.worksheet_write_number(sheet_, at, c, d, f);
            break;
        }
        case QMetaType::Bool:
            e = lib_.worksheet_write_number(sheet_, at, c, v.toBool() ? 1 : 0, f);
            break;
        case QMetaType::QDate: {
            if (!v.toDate().isValid())
                break;
            // Midnight makes the stored serial a whole number of days.
            lxw_datetime dt = toLxw(QDateTime(v.toDate(), QTime(0, 0)));
            e = lib_.worksheet_write_datetime(sheet_, at, c, &dt, f);
            break;
        }
        case QMetaType::QDateTime: {
            if (!v.toDateTime().isValid())
                break;
            lxw_datetime dt = toLxw(v.toDateTime());
            e = lib_.worksheet_write_datetime(sheet_, at, c, &dt, f);
            break;
        }
        case QMetaType::QTime: {
            const QTime t = v.toTime();
            if (!t.isValid())
                break;
            // A zero date makes the library store only the fraction of the day: 18:00 becomes
            // 0.75.
            lxw_datetime dt{0, 0, 0, t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
            e = lib_.worksheet_write_datetime(sheet_, at, c, &dt, f);
            break;
        }
        default: {
            const QString text = v.toString();
            if (text.isEmpty())
                break;
            // Checked here so that the message can name the place. The row in it counts list rows
            // from 1, without titles and captions.
            if (text.size() > kMaxCellCharacters)
                return QStringLiteral("Textul din randul %1, coloana \"%2\" are %3 caractere, iar o celula Excel "
                                      "primeste cel mult 32.767. Exportul nu a fost facut.")
                    .arg(r + 1)
                    .arg(columns_[c].caption)
                    .arg(text.size());
            // written as text even when it begins with "=": a value, never a formula
            e = lib_.worksheet_write_string(sheet_, at, c, text.toUtf8().constData(), emphasised ? bold_ : framedText_);
        }
        }
        if (e != LXW_NO_ERROR)
            return cannotWrite(target_, causeOf(e, 0));
        return {};
    }

    // Used for messages only; the workbook itself is written under the temporary name.
    QString target_;
    const XlsxWriterLibrary& lib_ = xlsxWriter();
    // Held by reference, so the source must outlive the writer.
    const SheetSource& source_;
    QVector<SheetColumn> columns_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* bold_ = nullptr;
    lxw_format* caption_ = nullptr;
    lxw_format* framedText_ = nullptr;
    QStringList titles_;
    lxw_row_t top_ = 0;   // the captions' row
    // The workbook owns these formats; the pointers are dead once it is closed.
    std::vector<lxw_format*> formats_, boldFormats_;
};

} // namespace

// Whatever follows the last dot counts as an extension: "list" becomes "list.xlsx", but "list.v2"
// stays as it is.
QString withSpreadsheetExtension(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".xlsx") : path;
}

ExportResult exportSheet(const QString& path, const SheetSource& source, const ExportOptions& options)
{
    const qint64 rows = source.rowCount();
    const qsizetype columns = source.columns().size();
    if (rows > kMaxExportRows)
        return {false, QStringLiteral("Lista are %1 randuri, iar o foaie Excel primeste cel mult 1.048.575 randuri "
                                      "sub capul de tabel. Filtrati lista si exportati din nou.")
                           .arg(rows)};
    if (columns > kMaxExportColumns)
        return {false, QStringLiteral("Lista are %1 coloane, iar o foaie Excel primeste cel mult 16.384 coloane. "
                                      "Ascundeti o parte din coloane si exportati din nou.")
                           .arg(columns)};
    try {
        // Loads the library inside the try, so that a missing one becomes an error text before any
        // file is created.
        xlsxWriter();
    } catch (const LibraryError& e) {
        return {false, e.text()};
    }
    const QFileInfo info(path);
    if (info.isDir())
        return {false, cannotWrite(path, systemErrorText(EISDIR))};
    if (!QFileInfo(info.absolutePath()).isDir())
        return {false, cannotWrite(path, QStringLiteral("folderul \"%1\" nu exista").arg(shown(info.absolutePath())))};

    int error = 0;
    const QString temporary = temporaryBeside(path, &error);
    if (temporary.isEmpty())
        return {false, cannotWrite(path, systemErrorText(error))};
    QString failure;
    {
        // The scope ends the writer, and with it a book left open by a failure, before the file is
        // renamed or removed below.
        Writer writer(path, temporary, source, options);
        failure = writer.valid() ? writer.write() : cannotWrite(path, QStringLiteral("memorie insuficienta"));
    }
    if (failure.isEmpty()) {
        errno = 0;
        // rename() replaces an existing target in one step, so a reader finds either the earlier
        // file or the complete new one.
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
            failure = cannotWrite(path, systemErrorText(errno));
    }
    if (!failure.isEmpty()) {
        QFile::remove(temporary);
        return {false, failure};
    }
    // the temporary file was private; the export gets the permissions of any new file
    const mode_t mask = umask(0);
    // The mask can be read only by setting it; this puts the old one back.
    umask(mask);
    // With a mask of 022 the result is 0644.
    chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
    return {true, {}};
}

} // namespace platform::files
