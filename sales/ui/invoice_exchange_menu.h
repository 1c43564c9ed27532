#pragma once
// The register's commands for exchange files, the spreadsheet import and the
// fiscal receipt, added to its popup menu; their panels live on the register.

#include "shell/commands/services.h"

class QMenu;

namespace sales {

class TForm51;

void adaugaComenzileSchimbului(TForm51& registru, QMenu& meniu, shell::Services& services);

}  // namespace sales
