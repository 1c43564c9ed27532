#pragma once
// A saved invoice opened again for modification (mode 1): its header and
// goods lines as the register hands them to the window, its work key
// registered with the invoice's id (with the dispositions it invoiced), and
// each line's issue held again as a work row, so that other invoices count
// the lot once (its issue row stays).

#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "shell/core/messages.h"

namespace sales {

// nullopt when the invoice does not exist.
std::optional<Factura> incarcaFactura(platform::db::Transaction& rTr, platform::db::Transaction& wTr, int idDoc,
                                      const QString& idDocTmp, shell::Mesaje& mesaje);

} // namespace sales
