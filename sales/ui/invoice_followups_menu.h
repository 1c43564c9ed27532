#pragma once
// The register's follow-up commands: allocation of the selected invoices'
// goods to customer orders (register menu, shown with the customisation that
// selects it), custody and product guarantees of goods lines (goods-lines menu).

#include "shell/commands/services.h"

class QMenu;

namespace sales {

class TForm51;

void adaugaComenziUrmariri(TForm51& w, shell::Services& s, QMenu* meniuFacturi);

// True when the installation's customisation selects the customer-order allocation.
bool repartizarePeComenzi(const shell::WorkingContext& ctx);

} // namespace sales
