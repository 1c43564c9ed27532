#pragma once
// What an accounting reception's checks and save work with besides the
// reception itself: the company database and the window's two transactions,
// the messages, the user and working month, and the other areas' services.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/commands/document_posting.h"
#include "shell/commands/open_items.h"
#include "shell/core/messages.h"

namespace receptions {

struct MediuReceptie {
    platform::db::Database& db;
    platform::db::Transaction& wTr;
    platform::db::Transaction& rTr;
    shell::Mesaje& mesaje;
    QString user;                 // full name: OPERATOR of every row
    QString station;
    QString luna, an;             // the working month, "MM" and "YYYY"
    bool platitorTva = true;      // the company pays VAT
    double cotaStandard = 19;     // the month's standard VAT rate, percent
    int centruDecontare = 0;      // the management ledger's settlement account
    shell::PartideDeschise partide;
    shell::PostareDocumente postare;

    QString sufixLuna() const { return luna + an; }
};

} // namespace receptions
