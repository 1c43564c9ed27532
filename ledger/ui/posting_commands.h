#pragma once
// The windows of the note and posting templates, the month-end runs, the Z
// reports and the provisions, with the picker modes they answer and the
// pickers they open for other areas.

namespace shell {
class CommandRegistry;
class Services;
} // namespace shell

namespace ledger {

void inregistreazaSabloaneleSiInchiderile(shell::CommandRegistry& registry, shell::Services& services);

} // namespace ledger
