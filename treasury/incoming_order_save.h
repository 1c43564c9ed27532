#pragma once
// The save of an incoming payment order: the order row, its journal lines
// with their management-journal and budget mirrors, its category split, its
// settlement allocations and its cash-flow closings, all in the caller's one
// write transaction; then what follows the commit.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/commands/document_journal.h"
#include "shell/core/messages.h"
#include "treasury/incoming_order.h"

#include <optional>

namespace treasury {

struct ContextSalvare {
    platform::db::Database& db;
    platform::db::Transaction& wTrans;
    platform::db::Transaction& rTrans;
    QString luna, an;                  // the working month
    QString utilizator;                // NumePrenumeUtilizator
    QString statie;                    // NumeCalculator
    int centruDeContare = 0;           // the company's settlement-centre management account
    const shell::JurnalDocumente& jurnal;
    shell::Mesaje& mesaje;
};

// Everything before the commit (new order when `o.modificare` is 0). Takes the
// order id, number and note id from their generators into `o`. Errors reach
// the caller, whose transaction is then rolled back.
void scrieOrdinIncasare(IncomingOrder& o, const ContextSalvare& c);

// After the commit: the state-budget debts of the note, the objective of a
// new order without one, the audit row and the journal history.
void dupaSalvareOrdinIncasare(const IncomingOrder& o, const ContextSalvare& c);

// "Genereaza notele contabile ...": the register's checks of one order, the
// message of the first that fails.
std::optional<QString> verificaGenerareNota(const IncomingOrder& o, const QString& luna, const QString& an);
// Posts an unposted order on a new note and marks it and its allocations.
void genereazaNotaOrdin(IncomingOrder& o, const ContextSalvare& c);
// "Sterge notele contabile generate ...": one posted order back to unposted;
// its lines go from the journal of its own month.
void stergeNotaOrdin(platform::db::Transaction& tr, int idDoc, int idJurnCont, const QDate& data);

} // namespace treasury
