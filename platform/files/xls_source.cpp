// Legacy .xls (BIFF inside an OLE compound file) through libfreexl.
#include "platform/files/cell_text.h"
#include "platform/files/freexl_library.h"
#include "platform/files/workbook_sources.h"

#include <QDir>
#include <QFile>

namespace platform::files {
namespace {

// A workbook saved with a password to open is an OLE file holding the encrypted
// package (an .xlsx) or a BIFF stream that freexl reports as obfuscated (an .xls).
bool holdsEncryptedPackage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray name = QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    // the directory entries sit in the file's first megabyte in any file Excel writes
    return f.read(1 << 20).contains(name);
}

class XlsSource : public WorkbookSource {
public:
    explicit XlsSource(const QString& path) : path_(path)
    {
        const int rc = lib_.freexl_open(QFile::encodeName(path).constData(), &handle_);
        if (rc != FREEXL_OK) {
            if (handle_)
                lib_.freexl_close(handle_);
            handle_ = nullptr;
            if (holdsEncryptedPackage(path))
                throw SpreadsheetError(protectedFileMessage(path));
            if (rc == FREEXL_BIFF_WORKBOOK_NOT_FOUND)
                throw SpreadsheetError(notAWorkbookMessage(path));
            if (rc == FREEXL_INSUFFICIENT_MEMORY)
                throw SpreadsheetError(QStringLiteral("Memorie insuficienta pentru fisierul \"%1\".")
                                           .arg(QDir::toNativeSeparators(path)));
            throw SpreadsheetError(damagedFileMessage(path, QStringLiteral("cod %1").arg(rc)));
        }
        unsigned int info = 0;
        if (lib_.freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
            lib_.freexl_close(handle_);
            handle_ = nullptr;
            throw SpreadsheetError(protectedFileMessage(path));
        }
        unsigned int count = 0;
        lib_.freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count);
        for (unsigned short i = 0; i < count; ++i) {
            const char* name = nullptr;
            lib_.freexl_get_worksheet_name(handle_, i, &name);
            names_ << QString::fromUtf8(name ? name : "");
        }
    }
    ~XlsSource() override
    {
        if (handle_)
            lib_.freexl_close(handle_);
    }

    QStringList worksheetNames() const override { return names_; }

    SheetCells readWorksheet(int index) override
    {
        SheetCells rows;
        unsigned int rowCount = 0;
        unsigned short columnCount = 0;
        if (lib_.freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) != FREEXL_OK
            || lib_.freexl_worksheet_dimensions(handle_, &rowCount, &columnCount) != FREEXL_OK)
            throw SpreadsheetError(damagedFileMessage(path_, names_.value(index)));
        for (unsigned int r = 0; r < rowCount; ++r) {
            for (unsigned short c = 0; c < columnCount; ++c) {
                FreeXL_CellValue v;
                if (lib_.freexl_get_cell_value(handle_, r, c, &v) != FREEXL_OK)
                    throw SpreadsheetError(damagedFileMessage(path_, names_.value(index)));
                const bool number = v.type == FREEXL_CELL_INT || v.type == FREEXL_CELL_DOUBLE;
                if (!storeCell(rows, r, c, text(v), number))
                    throw SpreadsheetError(damagedFileMessage(path_, names_.value(index)));
            }
        }
        return rows;
    }

private:
    QString text(const FreeXL_CellValue& v) const
    {
        switch (v.type) {
        case FREEXL_CELL_INT:
            return QString::number(v.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return neutralNumber(v.value.double_value);
        // freexl writes dates already in the neutral form, by the workbook's date
        // system, the 1900 system's fictitious 29 February included
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(v.value.text_value);
        default:
            return {};
        }
    }

    const FreexlLibrary& lib_ = freexlLibrary();
    QString path_;
    const void* handle_ = nullptr;
    QStringList names_;
};

} // namespace

std::unique_ptr<WorkbookSource> openXls(const QString& path)
{
    return std::make_unique<XlsSource>(path);
}

} // namespace platform::files
