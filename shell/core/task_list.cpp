/*
 * Lists an employee's open task allocations, resolves them, and reads a partner's active alerts.
 * Both task lists run their own select and leave the copying to rows. RezolvaTaskuri sets REZOLVAT
 * to 1, which takes an allocation out of both lists, since they select only 0; nothing here
 * commits.
 */
#include "shell/core/task_list.h"

#include "platform/db/query.h"

#include <QDateTime>

namespace shell {

namespace {

// Opens the query itself, so SQL and parameters must be set before the call. withNew says whether
// the select yields a NEWTASK column.
QList<TaskUtilizator> rows(platform::db::Query& q, bool withNew)
{
    QList<TaskUtilizator> out;
    for (q.open(); !q.eof(); q.next()) {
        const auto text = [&](const char* c) { return q.field(QString::fromLatin1(c)).asString(); };
        // a null number reads as 0
        const auto number = [&](const char* c) { return q.field(QString::fromLatin1(c)).asInt(); };
        TaskUtilizator t;
        t.ID = number("ID");
        t.IDTASK = number("IDTASK");
        t.IDSALARIAT = number("IDSALARIAT");
        t.NUMESIPRENUME = text("NUMESIPRENUME");
        t.NUMETASK = text("NUMETASK");
        t.DESCRIERE = text("DESCRIERE");
        t.REFERINTA = text("REFERINTA");
        t.INITIATOR = text("INITIATOR");
        t.TIPTASKSTR = text("TIPTASKSTR");
        t.DATATASK = q.field(QStringLiteral("DATATASK")).asDate();
        t.ORATASK = q.field(QStringLiteral("ORATASK")).asTime();
        t.DATAALOCARII = q.field(QStringLiteral("DATAALOCARII")).asDate();
        t.IMPORTANT = number("IMPORTANT");
        t.ALERTAFEREASTRA = number("ALERTAFEREASTRA") == 1;
        // withNew is tested first so that NEWTASK is not asked of a select that lacks it.
        t.NEWTASK = withNew && number("NEWTASK") == 1;
        out << t;
    }
    return out;
}

} // namespace

QList<TaskUtilizator> InterogareTaskUseri(platform::db::Database& db, platform::db::Transaction& tr, int idSalariat, const QDate& azi)
{
    platform::db::Query q(tr);
    // The halves cannot overlap: between includes both ends, and the second half takes only dates
    // strictly outside them. With azi on 10 March, allocations of 9 and 10 March get newtask 1,
    // those of 8 or 11 March get 0. There is no order by, so callers must not rely on the order.
    q.setSql(QStringLiteral(
        " select a.*,1 as newtask from taskkorvaneuseri a  where a.dataalocarii between :datamin and :datamax and  "
        "a.idsalariat=:idsalariat and a.rezolvat=0  union  select a.*,0 as newtask from taskkorvaneuseri a  where "
        "(a.dataalocarii< :datamin or a.dataalocarii> :datamax)  and  a.idsalariat=:idsalariat and a.rezolvat=0   "));
    q.set(QStringLiteral("datamin"), azi.addDays(-1));
    q.set(QStringLiteral("datamax"), azi);
    q.set(QStringLiteral("idsalariat"), idSalariat);
    return rows(q, true);
}

QList<TaskUtilizator> AlerteTaskuri(platform::db::Database& db, platform::db::Transaction& tr, int idSalariat)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        " select * from   TASKKORVANEUSERI where ALERTAFEREASTRA=1 and REZOLVAT=0 and idsalariat=:idsalariat "));
    q.set(QStringLiteral("idsalariat"), idSalariat);
    // The table has no computed NEWTASK here, so the flag stays false even for an allocation made
    // today.
    return rows(q, false);
}

void RezolvaTaskuri(platform::db::Database& db, platform::db::Transaction& wTrans, const QList<int>& ids, const QString& solutie,
                    const QString& operatorName)
{
    // The workstation's clock, read once: date and time belong to the same moment even if the loop
    // runs past midnight.
    const QDateTime now = QDateTime::currentDateTime();
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("update TASKKORVANEUSERI set REZOLVAT=1,DATAREZOLV=:DATAREZOLV,ORAREZOLV=:ORAREZOLV,"
                            "SOLUTIEREZOLV=:SOLUTIEREZOLV,OPERATORREZOLV=:OPERATORREZOLV where id=:id "));
    // One query is reused with its parameters set again for each id. If an update throws, the
    // earlier ones are still pending in wTrans and the caller has to roll them back; an empty list
    // executes nothing.
    for (int id : ids) {
        q.set(QStringLiteral("DATAREZOLV"), now.date());
        q.set(QStringLiteral("ORAREZOLV"), now.time());
        q.set(QStringLiteral("SOLUTIEREZOLV"), solutie.trimmed());
        q.set(QStringLiteral("OPERATORREZOLV"), operatorName);
        q.set(QStringLiteral("id"), id);
        q.execute();
    }
}

QStringList AtentionariPartener(platform::db::Database& db, platform::db::Transaction& tr, int IdPartener, int CodAplicatie)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(" select * from ATENTIONAREPARTENERI where IDPARTENER=:IDPARTENER and "
                            "CODAPLICATIE=:CODAPLICATIE and ATENTIONAREACTIVA=1 "));
    q.set(QStringLiteral("IDPARTENER"), IdPartener);
    q.set(QStringLiteral("CODAPLICATIE"), CodAplicatie);
    QStringList out;
    // A partner without active alerts gives an empty list.
    for (q.open(); !q.eof(); q.next())
        out << q.field(QStringLiteral("ATENTIONARE")).asString();
    return out;
}

} // namespace shell
