#pragma once
// An outgoing payment order ("Ordin de plata emis") as its window holds it.
// It has the incoming order's header and grids; on this side the
// counterparty is the payee: `platitor` holds the payee's name, `dinContul`
// and `deLaBanca` the payee's account and bank.

#include "treasury/incoming_order.h"

namespace treasury {

extern const QString kTipOrdinPlata;        // "Ordin de plata emis"
extern const QString kStatusInCurs;         // "In curs de autorizare"

// One row of "Inchide planificari necesare de achizii".
struct PurchasePlanningLine {
    int idPlanificare = 0;   // NRCENT of the planning
    QString tipPlanificare, descriere;
};

struct PaymentOrder : IncomingOrder {
    QString statusOrdin = kStatusInCurs;   // SeteazaStatusOrdin
    bool dividend = false;
    int idActionar = 0;
    QString planificariText;               // "Planificari la plata"
    bool obiectivObligatoriu = false;      // SeteazaObiectivObligatoriu
    QList<PurchasePlanningLine> planificariAchizitii;
};

} // namespace treasury
