#pragma once
// The opening balances and previous turnovers in lei of the working month's
// chart, typed account by account: the accounts that take postings and hold
// any of the four amounts are listed; a save writes the listed accounts'
// amounts and zeroes those of the accounts taken off the list.

#include "platform/db/query.h"
#include "shell/core/messages.h"

#include <QList>
#include <QVector>

namespace setup {

struct LeiOpeningRow {
    int idCont = 0;
    QString simbol;
    double soldId = 0, soldIc = 0, rulajPd = 0, rulajPc = 0;
};

// IDCONT, SIMBOL, DENUMIRE, SOLDID, SOLDIC, RULAJPD, RULAJPC of the month's
// accounts with FELCONT "F" and any amount, by symbol.
void openLeiOpening(platform::db::Query& q, const QString& monthSuffix);

// The first refusal: a row without an account, or an account listed twice.
QString checkLeiOpening(const QVector<LeiOpeningRow>& rows);

// One transaction (errors titled "Initializare rulaje si solduri"): the
// accounts of `listed` no longer among the rows get zero amounts, then every
// row's account takes its amounts.
bool saveLeiOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& monthSuffix,
                    const QVector<LeiOpeningRow>& rows, const QList<int>& listed);

} // namespace setup
