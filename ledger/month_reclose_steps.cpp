/*
 * Gives the sections of the re-closing their table names and their two ways of running a write.
 * Both hand the work to ScrieInBaza and differ in what follows a failure: one throws to end the
 * run, the other reports it through its result.
 */
#include "ledger/month_reclose_steps.h"

#include "platform/db/identifiers.h"
#include "platform/db/kill_point.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

namespace ledger {

const QString kTitluReinchidere = QStringLiteral("Reinchide luna de lucru");

QString Reinchidere::tabelaCurenta(const QString& baza) const
{
    // The suffix picks the month: "SALARIATI" with "032024" gives SALARIATI032024.
    return platform::db::checkedIdentifier(baza + curenta.sufix);
}

QString Reinchidere::tabelaUrmatoare(const QString& baza) const
{
    return platform::db::checkedIdentifier(baza + urmatoare.sufix);
}

void Reinchidere::pasOprire(const std::function<void(platform::db::Transaction&)>& lucru) const
{
    // The exception leaves before the kill point, which is reached here only after a successful
    // write.
    if (!shell::ScrieInBaza(wTrans, mesaje, QString(), [&] { lucru(wTrans); }))
        throw ReinchidereOprita{};
    platform::db::killPoint("reclose.step");
}

bool Reinchidere::pasContinuare(const std::function<void(platform::db::Transaction&)>& lucru) const
{
    const bool scris = shell::ScrieInBaza(wTrans, mesaje, kTitluReinchidere, [&] { lucru(wTrans); });
    platform::db::killPoint("reclose.step");
    return scris;
}

void Executa(platform::db::Transaction& tr, const QString& sql)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.execute();
}

} // namespace ledger
