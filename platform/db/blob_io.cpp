/*
 * Copies byte arrays into new Firebird blobs and reads blobs back whole, in segments, inside the
 * caller's transaction.
 */
#include "platform/db/blob_io.h"
#include "platform/db/fb_handle.h"
#include "platform/db/fb_status.h"

#include <algorithm>

namespace platform::db {

namespace {
// Stays below the 65535 bytes that a blob segment can hold.
constexpr int kSegment = 32 * 1024;
} // namespace

ISC_QUAD writeBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, const QByteArray& bytes)
{
    ISC_QUAD id{};
    Status st;
    FbHandle<Firebird::IBlob> blob(att->createBlob(st.get(), tra, &id, 0, nullptr));
    st.check();
    // 70000 bytes go out as 32768, 32768 and 4464; an empty array writes no segment and gives an
    // empty blob.
    for (qsizetype off = 0; off < bytes.size(); off += kSegment) {
        const auto len = static_cast<unsigned>(std::min<qsizetype>(kSegment, bytes.size() - off));
        blob->putSegment(st.get(), len, bytes.constData() + off);
        if (st.failed()) {
            // The error is copied first, because cancelling reuses st.
            DbError e = st.error();
            endOrRelease(blob, st, [](auto* b, auto* s) { b->cancel(s); });
            throw e;
        }
    }
    if (!endOrRelease(blob, st, [](auto* b, auto* s) { b->close(s); }))
        st.check();
    return id;
}

QByteArray readBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, const ISC_QUAD& id)
{
    Status st;
    ISC_QUAD blobId = id;
    FbHandle<Firebird::IBlob> blob(att->openBlob(st.get(), tra, &blobId, 0, nullptr));
    st.check();
    QByteArray out;
    char buf[kSegment];
    for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(st.get(), sizeof buf, buf, &got);
        st.check();
        out.append(buf, got);
        // A segment longer than the buffer arrives over several calls, so only this result ends
        // the loop.
        if (r == Firebird::IStatus::RESULT_NO_DATA)
            break;
    }
    // The bytes are already complete, so a failed close is not reported.
    endOrRelease(blob, st, [](auto* b, auto* s) { b->close(s); });
    return out;
}

} // namespace platform::db
