#pragma once
// Registration of the company windows with the main window's commands.

#include <memory>

namespace shell {
class AlegereSocietate;
class CommandRegistry;
} // namespace shell

namespace admin {

struct LegaturiAdmin;

// TForm437 (companies), TForm444 (company rights), TForm54 (company data) and
// TForm42 (new company). `legaturi` and `alegere` live as long as the registry.
void InregistreazaFerestreSocietati(shell::CommandRegistry& registry, std::shared_ptr<LegaturiAdmin> legaturi,
                                    shell::AlegereSocietate& alegere);

} // namespace admin
