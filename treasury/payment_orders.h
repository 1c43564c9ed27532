#pragma once
// The register of outgoing payment orders: its list, the hand-over of one
// order to the entry window, the status commands, the rows of the bank file
// and the delete.

#include "platform/db/query.h"
#include "treasury/bank_file.h"
#include "treasury/incoming_orders.h"
#include "treasury/payment_order.h"

#include <optional>

namespace treasury {

// interogareOPuri of the payment orders; `simbolMonedaBorderou` set in picker mode 2.
void interogareOrdinePlata(platform::db::Query& q, FiltruOPuri f);

// The order `idDoc` as the entry window receives it (reversals negated).
PaymentOrder incarcaOrdinPlata(platform::db::Transaction& tr, int idDoc, Predare varianta);

// "Aplica Status OP" and its like: each order's status and one log row each.
void aplicaStatus(platform::db::Transaction& tr, const QList<int>& idDocs, const QString& status, const QString& utilizator);
// "Sterge din borderou de plati ...": out of the batch, logged.
void stergeDinBorderou(platform::db::Transaction& tr, const QList<int>& idDocs, const QString& utilizator);

// The status log of an order in event order: (status, operator).
QList<std::pair<QString, QString>> logulOrdinului(platform::db::Transaction& tr, int idDoc);

// The bank file's values of the orders, in the given order.
QList<RandFisierBanca> randuriFisierBanca(platform::db::Transaction& tr, const QList<int>& idDocs);

// "&Sterge": the refusal, when there is one (title "Ordine de plata").
std::optional<QString> refuzStergereOrdinPlata(const QDate& data, bool aprobat, const QString& luna, const QString& an);
// The order and what its save and posting wrote in working month `sufixLuna`.
void stergeOrdinPlata(platform::db::Transaction& tr, const QString& sufixLuna, int idDoc, int idJurnCont, bool dividend);

} // namespace treasury
