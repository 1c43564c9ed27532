#pragma once
// A partner read back for the card: its row, its six default accounts with
// their symbols and its five lists ("&Modifica date"); the template partner 0's
// accounts for a new card; and the typed account of an account edit.

#include "catalog/partner_card_data.h"
#include "platform/db/transaction.h"

#include <QString>
#include <optional>

namespace catalog {

// The partner in `card` for modification (mode 1, id, the fiscal code as
// loaded), every field and list as stored; the opening balances from the
// month `sufixLuna` ("MMYYYY"). Empty when the partner does not exist.
std::optional<PartnerCard> CitestePartener(platform::db::Transaction& tr, int idPartener, const QString& sufixLuna);

// A partner's six account ids and their symbols (DENCONT of the master chart by id).
struct PartnerAccounts {
    std::array<int, kPartnerAccounts> ids{};
    std::array<QString, kPartnerAccounts> simboluri;
};
std::optional<PartnerAccounts> partnerAccounts(platform::db::Transaction& tr, int idPartener);

// An account typed into an account edit, looked up by its exact symbol in the
// month's chart of accounts.
struct TypedAccount {
    int idCont = 0;
    QString simbol;
    bool analitic = false;   // FELCONT "F"
};
std::optional<TypedAccount> accountBySymbol(platform::db::Transaction& tr, const QString& sufixLuna, const QString& simbol);

} // namespace catalog
