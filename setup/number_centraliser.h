#pragma once
// The document-number centraliser: every generated number (SERIIGENERATENEW)
// with its range, the corrections of selected numbers, and the reconciliation
// of the numbers with the documents saved under them. A document and a number
// match by the number's text alone, within the number type (0 invoices, 1
// accompanying notes).

#include "platform/db/query.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QList>

namespace setup {

// Every column of the numbers with their range's DELA, PINALA, RESPONSABIL and
// the ticks ALOCATA and ANULATA. Filter options: 0 "Nr. document", 1 "Seria", 2 "Utilizator", 3 "Partener", 4 "Document".
void openGeneratedNumbers(platform::db::Query& q, int option, const QString& filter);

enum class NumberAction {
    Cancel,       // "Anuleaza documentele selectate .."
    Revalidate,   // "Realoca seriile anulate ..."
    Free,         // "Reinitializeaza seria si nr. documentului ..."
};

// One transaction for every number; errors titled "Centralizator serii documente".
bool applyToNumbers(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx,
                    NumberAction action, const QList<int>& ids);
// The free numbers among `ids` (neither allocated nor cancelled) move to the user.
bool reallocateNumbers(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<int>& ids, int idUser,
                       const QString& user);

// "Testeaza facturi alocate ...": invoices saved under a number not yet allocated.
bool reconcileInvoices(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx);
// "Testeaza avize de insotire alocate ...": transfers, notes without stock effect, delivery dispositions.
bool reconcileNotes(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx);
// "Aplica data aviz de insotire": three passes, each its own transaction.
bool copyNoteDates(platform::db::Transaction& wTrans, shell::Mesaje& messages, const std::function<void()>& beforePass = {});
// "Aplica data factura ...".
bool copyInvoiceDates(platform::db::Transaction& wTrans, shell::Mesaje& messages);

} // namespace setup
