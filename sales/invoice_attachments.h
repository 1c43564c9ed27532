#pragma once
// Files attached to issued invoices (FISFACTURI, documents database): stored
// with the user, the moment and the remark of the register's box.

#include "platform/files/attachments.h"

namespace sales {

const platform::files::Attachments& fisiereFacturi();

// One file of invoice `idDoc` on the documents transaction; its id.
// AttachmentError when the file cannot be read.
qint64 ataseazaFisierFactura(platform::db::Transaction& docTr, int idDoc, const QString& cale, const QString& obs,
                             const QString& operatorNume);

}  // namespace sales
