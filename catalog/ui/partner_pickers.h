#pragma once
// The partner windows' side of the shell pickers: the openers of the partner
// register ("TForm68"), the counties ("TForm16") and the groupings ("TForm12"),
// and the modes whose callers are partner windows: the card's county (TForm16
// mode 1), groups (TForm12 mode 2) and accounts (TForm33 codes 6, 111 to 116),
// the register's county (TForm16 mode 2) and merge partner (TForm68 mode 127).

namespace shell { class Services; }

namespace catalog {

void registerPartnerPickers(shell::Services& services);

} // namespace catalog
