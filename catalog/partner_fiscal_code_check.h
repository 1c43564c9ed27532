#pragma once
// "Testeaza cod fiscal ": marks in CODBUN whether each listed partner's fiscal
// code, as stored, passes the Romanian check digit. A personal number, a foreign
// number or a code written with its "RO" is kept as it is and marked null.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <vector>

namespace catalog {

struct ListedFiscalCode {
    int idPartener = 0;
    QString codFisc;
};

// One update per partner in one transaction; true when committed. A database
// error is shown (title "Parteneri") and rolls back every flag of the run.
bool TesteazaCodFiscal(const std::vector<ListedFiscalCode>& listed, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

} // namespace catalog
