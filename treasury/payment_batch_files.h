#pragma once
// Files attached to payment batches (FISBODEROU, documents database).

#include "platform/db/query.h"
#include "platform/files/attachments.h"

namespace treasury {

const platform::files::Attachments& fisiereBorderou();

// One file stored against batch `idBorderou` with the note box's text.
qint64 ataseazaFisierBorderou(platform::db::Database& db, platform::db::Transaction& tr, int idBorderou, const QString& cale,
                              const QString& obs, const QString& utilizator);

// TForm985.InterogFisiere.
void interogFisiereBorderou(platform::db::Query& q, int idBorderou);

} // namespace treasury
