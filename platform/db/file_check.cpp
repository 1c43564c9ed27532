/*
 * Tells local paths from server ones, recognises a database by its header bytes, and compares the
 * pages in use with the pages in the file. The first two work on the path or file alone and answer
 * with a bool, while checkNotTruncated opens the database and throws.
 */
#include "platform/db/file_check.h"
#include "platform/db/client_library.h"
#include "platform/db/fb_status.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QFile>
#include <QRegularExpression>

namespace platform::db {

bool isLocalPath(const QString& path)
{
    // "host:path" and "host/port:path"; a one-letter host is a drive letter
    static const QRegularExpression server(QStringLiteral("^[^/\\\\:]{2,}(/[^/\\\\:]+)?:"));
    // srv:/d/a.fdb and srv/3050:/d/a.fdb match and count as remote; C:/d/a.fdb does not, as the
    // host part needs two characters. URL forms are caught by their "://".
    return !path.contains(QStringLiteral("://")) && !server.match(path).hasMatch();
}

bool looksLikeDatabase(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The last field read ends at byte 19, so a shorter file cannot qualify.
    const QByteArray h = f.read(20);
    if (h.size() < 20)
        return false;
    // page type 1 (header), then the page size and the on-disk structure
    // version, whose high bit marks a Firebird file
    const auto u16 = [&h](int at) { return quint16(quint8(h[at]) | quint8(h[at + 1]) << 8); };
    // Low byte first: bytes 00 20 (hex) give 8192. A power of two shares no bit with the number
    // below it, so 8192 passes and 3000 fails.
    const quint16 pageSize = u16(16), ods = u16(18);
    return h[0] == 1 && pageSize >= 1024 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0 && (ods & 0x8000);
}

void checkNotTruncated(Database& db)
{
    db.open();
    const unsigned char items[] = {isc_info_allocation, fb_info_pages_used, isc_info_end};
    unsigned char buffer[64] = {};
    Status st;
    db.attachment()->getInfo(st.get(), sizeof items, items, sizeof buffer, buffer);
    st.check();
    const ClientLibrary& lib = clientLibrary();
    long inFile = 0, used = 0;
    // The reply is a run of entries: an item byte, a two-byte length, then a value of that length.
    // An item other than the two requested ends the walk.
    for (const unsigned char* p = buffer; p < buffer + sizeof buffer && *p != isc_info_end;) {
        const unsigned char item = *p++;
        const int len = static_cast<int>(lib.isc_portable_integer(p, 2));
        p += 2;
        const long value = static_cast<long>(lib.isc_portable_integer(p, static_cast<short>(len)));
        p += len;
        if (item == isc_info_allocation)
            inFile = value;
        else if (item == fb_info_pages_used)
            used = value;
        else
            break;
    }
    // 1200 pages in use against 1000 in the file throws; equal counts pass.
    if (used > inFile)
        throw DbError(codes::ioError,
                      QStringLiteral("I/O error for file \"%1\"\n-File size is less than expected (%2 pages in use, "
                                     "%3 in the file)")
                          .arg(db.path())
                          .arg(used)
                          .arg(inFile),
                      {codes::ioError, codes::fileTooShort});
}

} // namespace platform::db
