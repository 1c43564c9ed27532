#pragma once
// The note-template editor and the note from a template are made for each
// use, so the pickers reach the one being worked in through these: each
// window marks itself as the one the pickers write into while it lives.

#include <optional>

class QLineEdit;
class QString;
namespace platform::db { class Transaction; }
namespace shell { class Services; }

namespace ledger {

class TForm155;
class TForm157;

void ActiveazaEditorulDeSablon(shell::Services& services, TForm155* w);
void ActiveazaNotaDinSablon(shell::Services& services, TForm157* w);

// The note type whose number was typed into `caseta`: nullopt when the box is
// empty (nothing changes), 0 when no type has it (told, and the box emptied).
std::optional<int> TipNotaTastat(shell::Services& services, platform::db::Transaction& tr, QLineEdit* caseta,
                                 const QString& titlu);

// The modes the chart of accounts (1, 2, 16, 17), the VAT journals (4, 5), the
// note types (3, 4) and the partners (19 to 22) answer into these windows.
void inregistreazaModurileSabloanelorDeNote(shell::Services& services);

} // namespace ledger
