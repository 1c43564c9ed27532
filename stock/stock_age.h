#pragma once
// Stock split by age into bands. Two measures, kept apart on purpose:
// - at a chosen date (stocks by age at a date): whole calendar months between
//   the lot's date and that date, from STOCPEVECHIMEUPDATE, into seven bands or
//   fourteen monthly bands (STOCPEVECHIMILADATA / STOCPEVECHIMILADATALUNI);
// - the age table of the stock reports: whole 30-day periods between the lot's
//   date and today (integer division of the day count), seven bands (STOCPEVECHIMI).
// Each fill holds the work table's run lock; its steps commit one by one and a
// failing step is shown under "Stocuri" while the next one still runs.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace stock {

struct AgeBand {
    int lower = 0;
    int upper = -1;   // -1: no upper bound
};

// The seven bands (under 1, 1-2, 2-4, 4-6, 6-12, 12-24, 24 and more) or, with
// `monthly`, fourteen (one per month under 12, then 12-24, 24 and more).
QVector<AgeBand> ageBands(bool monthly);
struct AgeRun {
    platform::db::Database& db;
    platform::db::Transaction& wTr;
    shell::Mesaje& mesaje;
    QString operatorName;
    std::function<void()> step = {};   // one progress step
};

// "&Prelucrare stocuri" of the stocks by age at a date. False when another run holds the tables.
bool PrelucrareStocuriLaData(const AgeRun& run, const QDate& date, bool monthly);
// "&Prelucrare stocuri" of the stock reports' age tab, aged at `today`;
// `positiveOnly` passes ISNEGATIV = 0.
bool PrelucrareStocPeVechimi(const AgeRun& run, const QDate& today, bool positiveOnly);

} // namespace stock
