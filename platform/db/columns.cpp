/*
 * Copies a statement's message metadata into plain Column records, in message order, so values can
 * be located without asking the client library again.
 */
#include "platform/db/columns.h"
#include "platform/db/fb_status.h"

namespace platform::db {

std::vector<Column> describeColumns(Firebird::IMessageMetadata* meta)
{
    std::vector<Column> cols;
    // No metadata counts as no columns.
    if (!meta)
        return cols;
    Status st;
    const unsigned n = meta->getCount(st.get());
    st.check();
    cols.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        auto& c = cols[i];
        // The lowest bit only marks a nullable column: 449 and 448 both become 448.
        c.type = meta->getType(st.get(), i) & ~1u;
        c.subType = meta->getSubType(st.get(), i);
        c.scale = meta->getScale(st.get(), i);
        c.length = meta->getLength(st.get(), i);
        c.offset = meta->getOffset(st.get(), i);
        c.nullOffset = meta->getNullOffset(st.get(), i);
        c.charSet = meta->getCharSet(st.get(), i);
        const char* alias = meta->getAlias(st.get(), i);
        c.alias = QString::fromUtf8(alias ? alias : "");
        st.check();
    }
    return cols;
}

} // namespace platform::db
