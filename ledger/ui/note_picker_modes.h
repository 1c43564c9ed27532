#pragma once
// What the pickers of every area write into the journal's windows: the note
// window's line editor and its grid's focused row, and the account sheet's
// account and partner. Registered with the shell's pickers by mode.

namespace shell { class Services; }

namespace ledger {

void inregistreazaModurileJurnalului(shell::Services& services);

} // namespace ledger
