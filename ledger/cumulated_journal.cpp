/*
 * Refreshes JURNCONTCUMULAT from the monthly journal tables and opens its filtered listing. A
 * month is refreshed by deleting its rows by date and then copying its whole table; the delete has
 * to come first, or the month would stand there twice. One entry point does this for a single
 * month, the other for each month listed in IDLUNA.
 */
#include "ledger/cumulated_journal.h"

#include "platform/db/identifiers.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"

namespace ledger {

namespace {

QDate primaZi(const QString& luna, const QString& an)
{
    return QDate(an.toInt(), luna.toInt(), 1);
}

void stergeLuna(platform::db::Transaction& tr, const QString& luna, const QString& an)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from JURNCONTCUMULAT where DATA between :datamin and :datamax "));
    const QDate prima = primaZi(luna, an);
    q.set("datamin", prima);
    // The day before the first of the next month is the last day whatever the month's length: for
    // 02 and 2024, 1 March less one day gives 29 February. Both ends belong to the range.
    q.set("datamax", prima.addMonths(1).addDays(-1));
    q.execute();
}

void copiazaLuna(platform::db::Transaction& tr, const QString& luna, const QString& an)
{
    platform::db::Query q(tr);
    // No columns are named, so the monthly table and JURNCONTCUMULAT must have matching columns in
    // the same order.
    q.setSql(QStringLiteral("insert into JURNCONTCUMULAT   select * from %1")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("jurncont") + luna + an)));
    q.execute();
}

} // namespace

void PrelucreazaLunaCumulata(platform::db::Transaction& wTrans, shell::Mesaje& mesaje, const QString& luna,
                             const QString& an)
{
    shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Registru Jurnal Cumulat "), [&] { stergeLuna(wTrans, luna, an); });
    shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Jurnal"), [&] { copiazaLuna(wTrans, luna, an); });
}

void ActualizeazaToateLunile(platform::db::Transaction& wTrans, platform::db::Transaction& rTrans,
                             shell::Mesaje& mesaje, const std::function<void()>& intreLuni)
{
    QVector<QPair<QString, QString>> luni;
    // The list is read completely before the first write; if reading fails, no month is touched.
    if (!shell::readScoped(rTrans, mesaje, QStringLiteral("Jurnal"), [&] {
            platform::db::Query q(rTrans);
            q.setSql(QStringLiteral("select * from idluna order by idluna"));
            for (q.open(); !q.eof(); q.next())
                luni.append({q.field("SIMBOL").asString().trimmed(), q.field("ANUL").asString().trimmed()});
        }))
        return;
    for (const auto& [luna, an] : luni) {
        if (intreLuni)
            intreLuni();
        // Delete and copy share one write here, so a month whose copy fails keeps its former rows.
        shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Jurnal"), [&] {
            stergeLuna(wTrans, luna, an);
            copiazaLuna(wTrans, luna, an);
        });
    }
}

void DeschideJurnalulCumulat(platform::db::Query& q, SursaCumulat sursa, int an,
                             const QVector<QPair<QString, QString>>& filtre)
{
    QString sql = sursa == SursaCumulat::TotiAnii     ? QStringLiteral("select  * from JURNALCUMULAT  ")
                  : sursa == SursaCumulat::AnulCurent ? QStringLiteral("select  * from JURNALCUMULAT2(:anulcur)  ")
                                                      : QStringLiteral("select  * from JURNALCUMULAT1(:anulcur)  ");
    QStringList conditii;
    // Column names cannot be bound, hence the identifier check. The cast lets numbers and dates be
    // searched as text, and numbering the parameters allows a column to appear twice.
    for (int i = 0; i < filtre.size(); ++i)
        conditii << QStringLiteral("lower(cast(%1 as varchar(250))) like :f%2")
                        .arg(platform::db::checkedIdentifier(filtre[i].first))
                        .arg(i);
    if (!conditii.isEmpty())
        sql += QStringLiteral(" where ") + conditii.join(QStringLiteral(" and "));
    q.setSql(sql);
    // The plain JURNALCUMULAT query has no such parameter.
    if (sursa != SursaCumulat::TotiAnii)
        q.set("anulcur", an);
    // Must use the same numbering as the conditions above. The text " Casa " in the first filter
    // is bound to f0 as "%casa%".
    for (int i = 0; i < filtre.size(); ++i)
        q.set(QStringLiteral("f%1").arg(i), QLatin1Char('%') + filtre[i].second.trimmed().toLower() + QLatin1Char('%'));
    q.open();
}

} // namespace ledger
