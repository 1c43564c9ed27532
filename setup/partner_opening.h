#pragma once
// The opening balances and previous turnovers in lei per account and partner,
// in the working month's partner balances (SP + month suffix), keyed by the
// pair (IDCONT, IDPART).

#include "platform/db/query.h"
#include "shell/core/messages.h"

#include <QList>
#include <QVector>

namespace setup {

struct PartnerOpeningRow {
    int idCont = 0;
    QString cont;
    int idPartener = 0;
    QString partener;
    double soldId = 0, soldIc = 0, rulajPd = 0, rulajPc = 0;
};

// Filter options: 0 "Simbol cont", 1 "Partener". Every column of the month's
// pairs but account 0 with PARTENER, the account's DENUMIRE, SIMBOL and
// FELCONT, by symbol.
void openPartnerOpening(platform::db::Query& q, const QString& monthSuffix, int option, const QString& filter);

// The first row without an account, or else without a partner (titled
// "Initializare solduri parteneri"); empty when the rows can be saved.
QString checkPartnerOpening(const QVector<PartnerOpeningRow>& rows);

// Every row by update-or-insert on its pair, POZITIA 1; the pairs not among
// the rows stay. One transaction.
bool savePartnerOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& monthSuffix,
                        const QVector<PartnerOpeningRow>& rows);
// The pairs of the working month, in one transaction (errors titled "Dosar solduri parteneri").
bool deletePartnerOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& monthSuffix,
                          const QList<QPair<int, int>>& pairs);

// "Muta soldul initial creditor pe debit": the debit becomes minus the credit
// (replacing it) and the credit 0; with `toCredit` the mirror.
void moveOpeningBalance(PartnerOpeningRow& row, bool toCredit);

} // namespace setup
