#pragma once
// The invoice's note: its goods lines as the posting templates see them, the
// journal lines of the proposal and, for every line that touches an expense
// account, its row in the month's management journal.

#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "shell/commands/document_posting.h"

#include <QList>

namespace sales {

// Every goods line: from its stock account to the client account, kind "Vinzari".
QList<shell::LiniePostare> liniiPropunere(const Factura& f);
shell::CererePostare cererePropunere(const Factura& f);

struct ConturiGestiune {
    int idContGestNeincorporabil = 0;    // "Cont gestiune costuri neincorporabile productie"
    int centruDeContare = 0;             // the company's own management account
};

// The journal lines of the proposal as note f.idJurnCont of month
// `sufixLuna`, then the management-journal rows, on `tr`.
void posteazaFactura(platform::db::Transaction& tr, const shell::PostareDocumente& postare, const Factura& f,
                     const QString& sufixLuna, const ConturiGestiune& gestiune, const QString& utilizator);

} // namespace sales
