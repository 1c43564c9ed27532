#pragma once
// The invoice's note: its goods lines as the posting templates see them, the
// journal lines of the proposal and, for every line that touches an expense
// account, its row in the month's management journal.

#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "shell/commands/document_posting.h"

#include <QList>

namespace sales {

namespace formula = shell::formula;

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

// The proposal under key `idDocTmp` as note `idJurnCont` with what every line
// takes from the invoice (`antet`), then a management-journal row for every
// line on an expense account (class 6).
void posteazaNotaFactura(platform::db::Transaction& tr, const shell::PostareDocumente& postare,
                         const shell::AntetPostare& antet, const QString& idDocTmp, int idJurnCont,
                         const QString& sufixLuna, const ConturiGestiune& gestiune);

// An invoice's note out of month `sufixLuna`: its lines by note id and by
// invoice, its management rows and its VAT-journal rows by note id; with
// `siTvaFactura` also the invoice's VAT-journal rows of any note.
void stergeNotaFactura(platform::db::Transaction& tr, const QString& sufixLuna, int idJurnCont, int idDoc,
                       bool siTvaFactura);

} // namespace sales
