#pragma once
// The journal of many months in one table (JURNCONTCUMULAT), rebuilt on
// demand month by month from the monthly journals, and its listing.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <functional>

namespace ledger {

// The working month's part: its lines dated in the month deleted (committed),
// then every line of the month's journal copied. Each step shows its own
// error and the other still runs.
void PrelucreazaLunaCumulata(platform::db::Transaction& wTrans, shell::Mesaje& mesaje, const QString& luna,
                             const QString& an);

// Every month of IDLUNA, each in one transaction (a failing month is rolled
// back, told under "Jurnal", and the next one goes on). `intreLuni` runs
// before each month (the window lets its messages through).
void ActualizeazaToateLunile(platform::db::Transaction& wTrans, platform::db::Transaction& rTrans,
                             shell::Mesaje& mesaje, const std::function<void()>& intreLuni = {});

enum class SursaCumulat {
    TotiAnii,           // JURNALCUMULAT
    AnulCurent,         // JURNALCUMULAT2(year)
    PanaLaAnulCurent,   // JURNALCUMULAT1(year)
};

// The listing, narrowed by the grid's filter texts (column name, text): each
// column's text must appear in it, case-insensitively. The texts travel as
// parameters.
void DeschideJurnalulCumulat(platform::db::Query& q, SursaCumulat sursa, int an,
                             const QVector<QPair<QString, QString>>& filtre);

} // namespace ledger
