/*
 * Checks, stores and loads interest templates, each a header row with a list of dated periods.
 * While a template is edited, nextPeriodStart chains the periods and interestTemplateRefusal tests
 * the result; saving does not repeat those tests, so the caller must run them first. The writes
 * belong to the caller's transaction and are not committed here.
 */
#include "catalog/legal_interest.h"

#include "platform/db/query.h"
#include "shell/core/generator_values.h"

#include <QTime>

namespace catalog {

std::optional<QDate> nextPeriodStart(const QList<InterestPeriod>& perioade, const QDate& inceput, QString* refuz)
{
    // Once there is a period, only the end of the last one counts and `inceput` is ignored: an end
    // on 30 June gives a start on 1 July. `refuz` is written only on a refusal.
    if (!perioade.isEmpty()) {
        if (!perioade.last().pinaLa.isValid()) {
            *refuz = QStringLiteral("Introduceti data pina la !!!");
            return std::nullopt;
        }
        return perioade.last().pinaLa.addDays(1);
    }
    if (!inceput.isValid()) {
        *refuz = QStringLiteral("Introduceti data de inceput !!!");
        return std::nullopt;
    }
    return inceput;
}

QString interestTemplateRefusal(const InterestTemplate& t)
{
    if (t.denumire.trimmed().isEmpty())
        return QStringLiteral("Introduceti denumirea !!! ");
    if (t.perioade.isEmpty())
        return QStringLiteral("Nu ati introdus nici o pozitie !!! ");
    for (int i = 0; i < t.perioade.size(); ++i) {
        const InterestPeriod& p = t.perioade.at(i);
        // A rate of 0 is also the field's default, so it is taken as not entered. Positions in the
        // messages count from 1.
        if (p.dobanda == 0)
            return QStringLiteral("La pozitia %1 nu este introdus dobanda !!!").arg(i + 1);
        if (!p.deLa.isValid() || !p.pinaLa.isValid())
            return QStringLiteral("La pozitia %1 nu este datele calendaristice !!!").arg(i + 1);
    }
    return {};
}

int SalveazaSablonDobanda(platform::db::Database& db, platform::db::Transaction& wTrans, const InterestTemplate& t,
                          const QString& operatorName)
{
    // The id is needed before the insert, because the period rows and the return value use it too.
    const int id = t.id != 0 ? t.id : shell::ValoareGenerator(QStringLiteral("GEN_DOBANZILEGALE_ID"), db, wTrans, 1);
    platform::db::Query q(wTrans);
    // Both statements take the same six parameters, so the one chain of values below serves
    // either.
    q.setSql(t.id != 0 ? QStringLiteral("update DOBANZILEGALE set DENUMIRE = :DENUMIRE, IMPLICIT = :IMPLICIT, OPERATOR = :OPERATOR, "
                                        "DATAOP = :DATAOP, ORAOP = :ORAOP where ID = :ID")
                       : QStringLiteral("insert into DOBANZILEGALE (ID, DENUMIRE, IMPLICIT, OPERATOR, DATAOP, ORAOP) "
                                        "values (:ID, :DENUMIRE, :IMPLICIT, :OPERATOR, :DATAOP, :ORAOP)"));
    q.set("ID", id)
        .set("DENUMIRE", t.denumire.trimmed())
        .set("IMPLICIT", t.implicit ? 1 : 0)
        .set("OPERATOR", operatorName)
        .set("DATAOP", QDate::currentDate())
        .set("ORAOP", QTime::currentTime());
    q.execute();
    // Only a default template touches the others. Saving one that is not default leaves them
    // alone, so there may be no default at all.
    if (t.implicit) {
        q.setSql(QStringLiteral("update DOBANZILEGALE set IMPLICIT = 0 where ID <> :ID"));
        q.set("ID", id);
        q.execute();
    }
    // The periods are replaced as a whole, not compared; for a new template this deletes nothing.
    q.setSql(QStringLiteral("delete from DOBANZILEGALE1 where IDDOBANDA = :ID"));
    q.set("ID", id);
    q.execute();
    q.setSql(QStringLiteral("insert into DOBANZILEGALE1 (IDDOBANDA, DATAI, DATAF, DOBANDA) values (:ID, :DATAI, :DATAF, :DOBANDA)"));
    // The insertion order matters: CitesteSablonDobanda reads the periods back by their ID, which
    // is not set here.
    for (const InterestPeriod& p : t.perioade) {
        q.set("ID", id).set("DATAI", p.deLa).set("DATAF", p.pinaLa).set("DOBANDA", p.dobanda);
        q.execute();
    }
    return id;
}

InterestTemplate CitesteSablonDobanda(platform::db::Transaction& tr, int id)
{
    InterestTemplate t;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select ID, DENUMIRE, IMPLICIT from DOBANZILEGALE where ID = :ID"));
    q.set("ID", id);
    q.execute();
    // An unknown id gives an empty template with id 0, which SalveazaSablonDobanda would save as a
    // new one.
    if (q.eof())
        return t;
    t.id = q.field(0).asInt();
    t.denumire = q.field(1).asString();
    t.implicit = q.field(2).asInt() == 1;
    q.setSql(QStringLiteral("select DATAI, DATAF, DOBANDA from DOBANZILEGALE1 where IDDOBANDA = :ID order by ID"));
    q.set("ID", id);
    for (q.open(); !q.eof(); q.next())
        t.perioade << InterestPeriod{q.field(0).asDate(), q.field(1).asDate(), q.field(2).asDouble()};
    return t;
}

void AplicaSablonImplicit(platform::db::Transaction& wTrans, int id)
{
    platform::db::Query q(wTrans);
    // One statement sets the chosen row and clears the rest: with id 7, row 7 gets 1 and the
    // others 0. An id that is not in the table leaves no default.
    q.setSql(QStringLiteral("update DOBANZILEGALE set IMPLICIT = iif(ID = :ID, 1, 0)"));
    q.set("ID", id);
    q.execute();
}

void StergeSablonDobanda(platform::db::Transaction& wTrans, int id)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("delete from DOBANZILEGALE where ID = :ID"));
    q.set("ID", id);
    q.execute();
}

} // namespace catalog
