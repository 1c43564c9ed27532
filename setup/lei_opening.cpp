/*
 * Reads, checks and writes the four opening amounts kept in one month's chart table. The list that
 * openLeiOpening returns is edited by the caller, tested by checkLeiOpening and handed to
 * saveLeiOpening together with the ids first listed. The save does not repeat the check, so the
 * caller makes it beforehand.
 */
#include "setup/lei_opening.h"
#include "setup/month_charts.h"

#include "shell/core/write_pattern.h"

#include <QSet>

namespace setup {

void openLeiOpening(platform::db::Query& q, const QString& monthSuffix)
{
    q.setSql(QStringLiteral("select IDCONT, DENCONT as SIMBOL, DENUMIRE, SOLDID, SOLDIC, RULAJPD, RULAJPC from %1 "
                            "where IDCONT <> 0 and FELCONT = 'F' and (SOLDID <> 0 or SOLDIC <> 0 or RULAJPD <> 0 or RULAJPC <> 0) "
                            "order by DENCONT")
                 .arg(monthChart(monthSuffix)));
    q.open();
}

QString checkLeiOpening(const QVector<LeiOpeningRow>& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).idCont == 0)
            return QStringLiteral("La pozitia %1 nu ati introdus contul!").arg(i + 1);
        // Looks only at earlier rows, so the later duplicate is refused: for accounts 5, 7, 5 the
        // match comes at i = 2, j = 0.
        for (int j = 0; j < i; ++j)
            if (rows.at(j).idCont == rows.at(i).idCont)
                return QStringLiteral(" Contul ") + rows.at(i).simbol + QStringLiteral(" este deja introdus!");
    }
    return {};
}

bool saveLeiOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& monthSuffix,
                    const QVector<LeiOpeningRow>& rows, const QList<int>& listed)
{
    QSet<int> kept;
    for (const LeiOpeningRow& r : rows)
        kept.insert(r.idCont);
    return shell::ScrieInBaza(wTrans, messages, QStringLiteral("Initializare rulaje si solduri"), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("update %1 set SOLDID = :SOLDID, SOLDIC = :SOLDIC, RULAJPD = :RULAJPD, RULAJPC = :RULAJPC "
                                "where IDCONT = :IDCONT")
                     .arg(monthChart(monthSuffix)));
        // One statement serves every account; it is closed after each execution, ready for the
        // next values.
        const auto write = [&q](int id, double sd, double sc, double rd, double rc) {
            q.set("SOLDID", sd);
            q.set("SOLDIC", sc);
            q.set("RULAJPD", rd);
            q.set("RULAJPC", rc);
            q.set("IDCONT", id);
            q.execute();
            q.close();
        };
        // With listed 5, 7 and rows 7, 9, account 5 is zeroed, then 7 and 9 take their amounts.
        for (int id : listed)
            if (!kept.contains(id))
                write(id, 0, 0, 0, 0);
        for (const LeiOpeningRow& r : rows)
            write(r.idCont, r.soldId, r.soldIc, r.rulajPd, r.rulajPc);
    });
}

} // namespace setup
