#pragma once
// The save of an outgoing payment order: the order row and its status-log
// row, on creation the plannings it pays, its dividend row, its journal lines
// with their management-journal, budget and category rows, its settlement
// rows and its cash-flow closings, all in the caller's one write transaction;
// then what follows the commit.

#include "treasury/incoming_order_save.h"
#include "treasury/payment_order.h"

namespace treasury {

// Everything before the commit (new order when `o.modificare` is 0). Takes the
// order id, number and journal id from their generators into `o`.
void scrieOrdinPlata(PaymentOrder& o, const ContextSalvare& c);

// After the commit: the state-budget debts of the journal id, the audit row
// and the journal history.
void dupaSalvareOrdinPlata(const PaymentOrder& o, const ContextSalvare& c);

// "Genereaza notele contabile ...": one saved order without journal lines
// posted on a new journal id, marked settled and logged (`codBorderou` its batch).
void genereazaNotaOrdinPlata(PaymentOrder& o, const ContextSalvare& c, int codBorderou);

// One status-log row of order `idDoc`; `codBorderou` 0 leaves the batch empty.
void scrieLogOP(platform::db::Transaction& tr, int idDoc, const QString& status, const QString& beneficiar,
                double sumaOp, const QString& moneda, const QString& utilizator, int codBorderou = 0);

} // namespace treasury
