/*
 * Keeps the list of receptions of a quality report run, sums their lots, and names and checks the
 * report files. A run is the set of TMPINDOC rows under one tmpKey: startQualityRun empties it,
 * addToQualityRun adds one reception per call, and prepareQualityLines reads it. Without the first
 * step, rows left under the key would be summed into the new report.
 */
#include "receptions/reception_quality_reports.h"

#include "receptions/reception_documents.h"

#include <QDir>

namespace receptions {

QString MarcaTimpFisier(const QDateTime& now)
{
    return now.toString(QStringLiteral("_ddMMyyyy_HHmmss"));
}

void startQualityRun(platform::db::Transaction& wTr, int tmpKey)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("delete from TMPINDOC where IDTMP = :k"));
    q.set("k", tmpKey);
    q.execute();
}

void addToQualityRun(platform::db::Transaction& wTr, int tmpKey, int idDocTmp, bool markListed)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("insert into TMPINDOC (IDDOCTMP, IDTMP) values (:id, :k)"));
    q.set("id", idDocTmp).set("k", tmpKey);
    q.execute();
    // The status is written in the same transaction as the run's row, so a rollback undoes both.
    if (markListed) {
        platform::db::Query s(wTr);
        s.setSql(QStringLiteral("update INDOCTMP set STATUS = 'PV generat' where IDDOCTMP = :id"));
        s.set("id", idDocTmp);
        s.execute();
    }
}

void prepareQualityLines(platform::db::Query& q, int tmpKey, int idDocTmp)
{
    // Grouping is by name, not by item code: two codes with the same name and unit, 10 and 5, give
    // one line of 15. A reception listed twice in the run still counts once, because "in" only
    // tests membership.
    q.setSql(QStringLiteral("select p.DENUMIRE as DENPROD, sum(a.CANTITATE) as CANTITATE, u.DENUMIRE as UM "
                            "from INART a join PRODUSE p on p.IDPROD = a.IDPROD left join UM u on u.IDUM = p.IDUM "
                            "where a.IDDOCTMP in (select IDDOCTMP from TMPINDOC where IDTMP = :k") +
             (idDocTmp != 0 ? QStringLiteral(" and IDDOCTMP = :id") : QString()) +
             QStringLiteral(") group by p.DENUMIRE, u.DENUMIRE"));
    q.set("k", tmpKey);
    // The :id marker is in the SQL only under this same condition.
    if (idDocTmp != 0)
        q.set("id", idDocTmp);
}

QString cumulatedReportName(const QString& partner, const QString& stamp)
{
    return generatedFileName(EliminSpatii(QStringLiteral("PV_") + partner + u'_' + stamp + QStringLiteral(".pdf")));
}

QString receptionReportName(const QString& nrDoc, const QString& partner, const QString& stamp)
{
    return generatedFileName(EliminSpatii(QStringLiteral("PV_") + nrDoc + u'_' + partner + u'_' + stamp + QStringLiteral(".pdf")));
}

// The name carries no time stamp, so equal numbers give equal names.
QString custodyReportName(int number)
{
    return EliminSpatii(QStringLiteral("PV_custodie_nr_") + QString::number(number) + QStringLiteral(".pdf"));
}

// " 12 " gives 12; an empty text, "12a" or a number too large for int gives 1. Zero and negative
// numbers pass as typed.
int custodyStart(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 1;
}

std::optional<CustodyRefusal> custodyRefusal(const CustodyFields& f)
{
    if (f.folder.trimmed().isEmpty())
        return CustodyRefusal{QStringLiteral("Introduceti calea pentru salvarea fisierelor!!!"), 0};
    // The empty folder has to be refused before this test, since QDir takes an empty path as the
    // working directory, which would normally exist.
    if (!QDir(f.folder.trimmed()).exists())
        return CustodyRefusal{QStringLiteral("Folderul introdus nu exista !!! Nu am unde salva fisierele pentru receptiile "
                                             "selectate !!! "),
                              0};
    // The order fixes the field number reported, i + 1, with 0 left for the folder. Only the first
    // empty field is reported, and the date is tested for presence, not for its form.
    const std::pair<const QString*, const char*> required[] = {
        {&f.number, "Introduceti nr. procesului verbal de custodie!!!"},
        {&f.date, "Introduceti data  procesului verbal de custodie!!!"},
        {&f.depositor, "Selectati sau introduceti deponentul !!!"},
        {&f.depositorAgent, "Introduceti reprezentantul  deponentului !!!"},
        {&f.custodianAgent, "Introduceti reprezentantul  depozitarului !!!"}};
    for (int i = 0; i < 5; ++i)
        if (required[i].first->trimmed().isEmpty())
            return CustodyRefusal{QString::fromUtf8(required[i].second), i + 1};
    return std::nullopt;
}

} // namespace receptions
