#pragma once
// Delivery dispositions taken over by an invoice being edited. DISPTEMPPREL
// records them under the invoice's work key; their lines become goods lines
// whose stock the disposition already issued (no work row), priced only from
// the customer-order position they deliver.

#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QList>
#include <functional>

namespace sales {

struct DispozitieIncarcata {
    int nrDisp = 0;
    QDate data;
    QString partener;
};

// The dispositions' "Valideaza alegerea": records the chosen dispositions
// under the key, returns the lines of every recorded one not yet taken
// (grouped by disposition, in line order) and marks the chosen ones taken.
// An error of either unit shows " " and the server text and rolls that unit
// back; the lines already recorded are still read.
QList<LinieMarfa> preiaDispozitii(platform::db::Transaction& wTr, platform::db::Transaction& rTr, const Factura& f,
                                  const QList<int>& dispozitii, const std::function<LinieMarfa()>& pozitieVida,
                                  shell::Mesaje& mesaje);

// VizualizareDispozitiiIncarcate
QList<DispozitieIncarcata> dispozitiiIncarcate(platform::db::Transaction& rTr, const QString& idDocTmp);

// "Sterge dispozitia ...": the disposition's row under the key goes; false on
// a database error (silent) or, on a saved invoice, when this invoice already
// invoiced the disposition (refused with a message: its issue rows are the
// invoice's).
bool stergeDispozitia(platform::db::Transaction& wTr, platform::db::Transaction& rTr, const Factura& f, int nrDisp,
                      shell::Mesaje& mesaje);

// A reopened invoice: the dispositions it invoiced recorded under its new key,
// taken (in the caller's write unit).
void inregistreazaDispozitiiFacturii(platform::db::Transaction& wTr, const QString& idDocTmp, int idDoc);

} // namespace sales
