#pragma once
// Files attached to payment orders (LEG_TREZ in the documents database).

#include "platform/db/query.h"
#include "platform/files/attachments.h"

namespace treasury {

const platform::files::Attachments& fisiereOP();

// A file stored against order `idDoc` by `utilizator`; the new row's id.
qint64 ataseazaFisierOP(platform::db::Database& db, platform::db::Transaction& tr, int idDoc, const QString& cale,
                        const QString& utilizator);

// InterogFisiere: the order's files with their remark and writer.
void interogFisiere(platform::db::Query& q, int idDoc);

} // namespace treasury
