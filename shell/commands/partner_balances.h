#pragma once
// The balances a document shows beside its partner and account, for the areas
// that show them without including the journal's area. The journal's area
// fills it when it registers its windows:
//
//   services.state<shell::SolduriPartener>() = {soldCont, soldContPartener, soldTrezorerie, soldAvans};
//
// Each runs on the caller's reading transaction; errors reach the caller. An
// empty function (the journal's area not linked) reads as no balance.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <functional>

namespace shell {

struct SolduriPartener {
    using Tr = platform::db::Transaction;
    using Db = platform::db::Database;
    // An account's balance over all months, rounded to hundredths.
    std::function<double(int idCont, Db&, Tr&)> soldCont;
    // The same for one partner's lines.
    std::function<double(int idCont, int idPartener, Db&, Tr&)> soldContPartener;
    // What the partner has left to settle in the treasury.
    std::function<double(int idPartener, Db&, Tr&)> soldTrezorerie;
    // The partner's advances of a kind ("Platit", "Primit") not yet offset.
    std::function<double(int idPartener, const QString& tipAvans, Db&, Tr&)> soldAvans;
};

} // namespace shell
