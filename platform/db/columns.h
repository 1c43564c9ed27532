#pragma once
// Metadata of the parameters or result columns of a prepared statement,
// read once: where each value sits in the message buffer and what it is.

#include <QString>
#include <vector>

namespace Firebird { class IMessageMetadata; }

namespace platform::db {

struct Column {
    unsigned type = 0;   // SQL_* without the nullable bit
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned charSet = 0;
    QString alias;
};

std::vector<Column> describeColumns(Firebird::IMessageMetadata* meta);

} // namespace platform::db
