#pragma once
// The currency opening balances and previous turnovers of the working year:
// per account (SOLDURIVALUTA) or per account and partner (SOLDURIVALUTAPART).
// Only the opening rows (ISSOLDINI 1) belong here; the rows the month
// re-closing writes are neither read nor changed.

#include "platform/db/query.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace setup {

enum class CurrencyBalances { PerAccount, PerPartner };

struct CurrencyOpeningRow {
    int idCont = 0;
    QString simbol;
    int idPartener = 0;
    QString partener;
    // null for an empty cell
    QVariant soldId, soldIc, rulajPd, rulajPc;
    QString moneda;
};

// The opening rows of `year` whose master account symbol starts with `prefix`
// (case as typed), in symbol order: IDCONT, SIMBOL, DENUMIRE, TIP, PARINTE,
// SIDEBITORVAL, SICREDITORVAL, RPDEBITORVAL, RPCREDITORVAL, MONEDA and, per
// partner, IDPARTENER and PARTENER.
void openCurrencyOpening(platform::db::Query& q, CurrencyBalances table, int year, const QString& prefix);

// The first refusal of the save (its message), empty when the rows can be saved.
QString checkCurrencyOpening(CurrencyBalances table, const QVector<CurrencyOpeningRow>& rows);

// The save: the year's opening rows become exactly `rows`, in three steps each
// in a transaction of its own (clear the marks, write the rows, delete the
// unmarked). A step's error is shown under `title` and rolled back, and the
// following steps still run. Only the opening rows whose account starts with
// `loadedPrefix` (those the window listed) can be deleted. True when every
// step succeeded.
bool saveCurrencyOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& title,
                         CurrencyBalances table, const QVector<CurrencyOpeningRow>& rows,
                         const shell::WorkingContext& ctx, const QString& loadedPrefix);

} // namespace setup
