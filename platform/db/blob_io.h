#pragma once
// Blob contents in and out. A blob id is valid only in the transaction that
// read or wrote it: read blobs before that transaction ends.

#include <QByteArray>
#include <firebird/Interface.h>

namespace platform::db {

ISC_QUAD writeBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, const QByteArray& bytes);
QByteArray readBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, const ISC_QUAD& id);

} // namespace platform::db
