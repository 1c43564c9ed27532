#pragma once
// Top partners: the partners ranked by their turnover in the working month's
// partner balances on the configured accounts (TOPPART: the side, debit or
// credit, and the kind, clients or suppliers). Each ranking is computed under
// its own run key in TOPPARTENERI, read and removed, so that two users never
// rebuild each other's rows.

#include "platform/db/transaction.h"

#include <QString>

namespace platform::db { class Query; }

namespace catalog {

// Computes the ranking (one transaction) and returns its run key. Throws on an error.
int CalculeazaTopParteneri(platform::db::Transaction& wTrans, const QString& sufixLuna);
// The listing of a run: partners with a turnover above 0.
void prepareTopPartners(platform::db::Query& q, int rulare);
void StergeRulareTop(platform::db::Transaction& wTrans, int rulare);

// The configuration list: TOPPART with the account symbol as CONT, by prefix.
void prepareTopConfiguration(platform::db::Query& q, const QString& sufixLuna, const QString& filtru);

struct TopAccount {
    int idCont = 0;
    bool debit = false;     // TIPCONT "D", else "C"
    bool clienti = false;   // FELTOP "C", else "F"
};
// Mode 0 inserts, mode 1 updates the row of `idContVechi` (the account may change).
void SalveazaTopCont(platform::db::Transaction& wTrans, const TopAccount& cont, bool modificare, int idContVechi);
void StergeTopCont(platform::db::Transaction& wTrans, int idCont);

} // namespace catalog
