#pragma once
// "Serii produse" of the register: the panel that marks the serials of the
// selected invoices' delivery dispositions as sold.

#include "shell/commands/services.h"

class QPushButton;

namespace sales {

class TForm51;

// The button (cxButton30) for the register's bottom row, with its hidden panel (cxTabControl15).
QPushButton* butonSeriiProduse(TForm51& w, shell::Services& s);

} // namespace sales
