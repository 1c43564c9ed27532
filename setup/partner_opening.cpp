/*
 * Lists, checks, saves and deletes the opening balances that one month's table holds per account
 * and partner. The month suffix picks the table, and for the list the chart joined to it too.
 * savePartnerOpening does not check its rows, so checkPartnerOpening has to run first and return
 * an empty text.
 */
#include "setup/partner_opening.h"
#include "setup/list_filter.h"
#include "setup/month_charts.h"

#include "platform/db/identifiers.h"
#include "shell/core/write_pattern.h"

namespace setup {

namespace {

QString partnerBalances(const QString& monthSuffix)
{
    // A table name cannot be a bound parameter, so it passes through the identifier check before
    // it is spliced into the SQL.
    return platform::db::checkedIdentifier(QStringLiteral("SP") + monthSuffix);
}

} // namespace

void openPartnerOpening(platform::db::Query& q, const QString& monthSuffix, int option, const QString& filter)
{
    // The joins are inner: a balance whose partner or account is gone from its table does not
    // show. Any option but 1 filters by the account symbol.
    q.setSql(QStringLiteral("select s.*, p.DENUMIRE as PARTENER, n.DENUMIRE, n.DENCONT as SIMBOL, n.FELCONT from %1 s "
                            "join PARTENERI p on p.IDPARTENER = s.IDPART join %2 n on n.IDCONT = s.IDCONT "
                            "where s.IDCONT <> 0 and lower(%3) like :f order by n.DENCONT")
                 .arg(partnerBalances(monthSuffix), monthChart(monthSuffix),
                      option == 1 ? QStringLiteral("p.DENUMIRE") : QStringLiteral("n.DENCONT")));
    q.set("f", likePrefix(filter));
    q.open();
}

QString checkPartnerOpening(const QVector<PartnerOpeningRow>& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        // The account is tested first, so a row lacking both is reported for its account.
        // Positions count from 1: index 2 is told as "pozitia 3".
        if (rows.at(i).idCont == 0)
            return QStringLiteral("La pozitia %1 nu ati introdus contul!").arg(i + 1);
        if (rows.at(i).idPartener == 0)
            return QStringLiteral("La pozitia %1 nu ati introdus partenerul!").arg(i + 1);
    }
    return {};
}

bool savePartnerOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& monthSuffix,
                        const QVector<PartnerOpeningRow>& rows)
{
    return shell::ScrieInBaza(wTrans, messages, QStringLiteral("Initializare solduri parteneri"), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("update or insert into %1 (IDCONT, IDPART, POZITIA, SOLDID, SOLDIC, RULAJPD, RULAJPC) "
                                "values (:IDCONT, :IDPART, 1, :SOLDID, :SOLDIC, :RULAJPD, :RULAJPC) matching (IDCONT, IDPART)")
                     .arg(partnerBalances(monthSuffix)));
        // Only the ids and the four amounts are stored, not the texts of the row. If a pair occurs
        // twice, the later row overwrites the earlier one.
        for (const PartnerOpeningRow& r : rows) {
            q.set("IDCONT", r.idCont);
            q.set("IDPART", r.idPartener);
            q.set("SOLDID", r.soldId);
            q.set("SOLDIC", r.soldIc);
            q.set("RULAJPD", r.rulajPd);
            q.set("RULAJPC", r.rulajPc);
            q.execute();
            q.close();
        }
    });
}

bool deletePartnerOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& monthSuffix,
                          const QList<QPair<int, int>>& pairs)
{
    return shell::ScrieInBaza(wTrans, messages, QStringLiteral("Dosar solduri parteneri"), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("delete from %1 where IDCONT = :c and IDPART = :p").arg(partnerBalances(monthSuffix)));
        // Each pair is account first, then partner; a pair without a row deletes nothing.
        for (const auto& [cont, partener] : pairs) {
            q.set("c", cont);
            q.set("p", partener);
            q.execute();
            q.close();
        }
    });
}

void moveOpeningBalance(PartnerOpeningRow& row, bool toCredit)
{
    if (toCredit) {
        // The sign turns with the side: a debit of -150 becomes a credit of 150. The old side must
        // be read before it is zeroed. This changes the row in memory only, until
        // savePartnerOpening stores it.
        row.soldIc = -row.soldId;
        row.soldId = 0;
    } else {
        row.soldId = -row.soldIc;
        row.soldIc = 0;
    }
}

} // namespace setup
