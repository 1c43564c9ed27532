#pragma once
// Gathers what the e-Factura writer needs of one issued invoice: its header and
// client, its open item's remark, its lines and VAT groups from the database
// procedures; the company's data and the register's options come from the caller.

#include "sales/efactura_document.h"

namespace platform::db { class Transaction; }
namespace shell { struct DateFirma; }

namespace sales {

EfacturaCompany efacturaCompany(const shell::DateFirma& firma);

// Attachments are not read here: the caller adds them when the option asks for them.
EfacturaInput citesteEfactura(platform::db::Transaction& tr, int idDoc, const EfacturaCompany& company,
                              const EfacturaOptions& options);

}  // namespace sales
