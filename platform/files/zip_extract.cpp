/*
 * Unpacks an archive entry by entry, with the libzip functions taken from zipLibrary(). The
 * archive is opened and the folder created before the first entry is read; the data of an entry
 * then goes in blocks into a QSaveFile, which takes its final name on commit. An error throws and
 * leaves the files of earlier entries in the folder.
 */
#include "platform/files/zip_extract.h"

#include "platform/files/workbook.h"
#include "platform/files/zip_library.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace platform::files {

QStringList extractZipByBaseName(const QString& archive, const QString& folder)
{
    const ZipLibrary& z = zipLibrary();
    int err = 0;
    zip_t* za = z.zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!za)
        throw SpreadsheetError(QStringLiteral("Arhiva nu poate fi deschisa: ") + QFileInfo(archive).fileName());
    // Declared before the entry handles, so it is destroyed after them and the archive closes
    // last.
    const std::unique_ptr<zip_t, decltype(z.zip_discard)> guard(za, z.zip_discard);
    if (!QDir().mkpath(folder))
        throw SpreadsheetError(QStringLiteral("Folderul nu poate fi creat: ") + folder);
    QStringList written;
    const zip_int64_t n = z.zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* raw = z.zip_get_name(za, static_cast<zip_uint64_t>(i), 0);
        if (!raw)
            continue;
        const QString name = QString::fromUtf8(raw);
        // "a/b\c.txt" becomes "b\c.txt" and then "c.txt"; "a/" leaves an empty name.
        const QString base = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
            continue;   // a folder entry
        zip_file_t* f = z.zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!f)
            throw SpreadsheetError(QStringLiteral("Arhiva este deteriorata: ") + QFileInfo(archive).fileName());
        const std::unique_ptr<zip_file_t, decltype(z.zip_fclose)> fg(f, z.zip_fclose);
        // Entries with the same base name go to the same file: the later one replaces the earlier,
        // and the name is listed twice.
        QSaveFile out(QDir(folder).filePath(base));
        if (!out.open(QIODevice::WriteOnly))
            throw SpreadsheetError(QStringLiteral("Fisierul nu poate fi scris: ") + base);
        char buf[65536];
        for (;;) {
            const zip_int64_t got = z.zip_fread(f, buf, sizeof buf);
            if (got < 0)
                throw SpreadsheetError(QStringLiteral("Arhiva este deteriorata: ") + QFileInfo(archive).fileName());
            if (got == 0)
                break;
            out.write(buf, got);
        }
        // commit() also fails after a failed write, so it covers the write calls above.
        if (!out.commit())
            throw SpreadsheetError(QStringLiteral("Fisierul nu poate fi scris: ") + base);
        written << base;
    }
    return written;
}

} // namespace platform::files
