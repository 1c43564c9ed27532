#pragma once
// The e-Factura (UBL 2.1, CIUS-RO) document of one issued invoice. A type
// code 381 is written as a UBL CreditNote with its amounts' sign turned: an
// Invoice cannot carry that code.

#include "sales/efactura_document.h"

#include <QByteArray>
#include <optional>

namespace sales {

// The first check that stops the writing, as the message to show; none when the
// invoice can be written. The sending command quotes the company-data menu name.
std::optional<QString> efacturaCheck(const EfacturaInput& in, bool forSending);

QByteArray writeEfactura(const EfacturaInput& in);

}  // namespace sales
