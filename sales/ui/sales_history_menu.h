#pragma once
// The register's sales-history rebuilds and the service-sale profitability.

#include "shell/commands/services.h"

class QMenu;

namespace sales {

class TForm51;

void adaugaComenziIstoric(TForm51& w, shell::Services& s, QMenu* meniu);

} // namespace sales
