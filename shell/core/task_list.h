#pragma once
// The user's task allocations (TASKKORVANEUSERI) as the main window lists,
// announces and resolves them, and the partner alerts (ATENTIONAREPARTENERI)
// the document windows show when they choose a partner.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace shell {

struct TaskUtilizator {
    int ID = 0, IDTASK = 0, IDSALARIAT = 0;
    QString NUMESIPRENUME, NUMETASK, DESCRIERE, REFERINTA, INITIATOR, TIPTASKSTR;
    QDate DATATASK, DATAALOCARII;
    QTime ORATASK;
    int IMPORTANT = 0;
    bool ALERTAFEREASTRA = false;
    bool NEWTASK = false;   // allocated yesterday or today
};

// The employee's open allocations: those of yesterday and today marked new,
// the others old; an allocation without a date is in neither and not listed.
QList<TaskUtilizator> InterogareTaskUseri(platform::db::Database& db, platform::db::Transaction& tr, int idSalariat,
                                          const QDate& azi);

// The open allocations flagged for an alert window at start-up.
QList<TaskUtilizator> AlerteTaskuri(platform::db::Database& db, platform::db::Transaction& tr, int idSalariat);

// Resolves each allocation with the same solution (trimmed), operator, date
// and time; the caller's write pattern commits.
void RezolvaTaskuri(platform::db::Database& db, platform::db::Transaction& wTrans, const QList<int>& ids, const QString& solutie,
                    const QString& operatorName);

// The texts of the partner's active alerts for that application code, in the
// order the database gives them. Database errors reach the caller.
QStringList AtentionariPartener(platform::db::Database& db, platform::db::Transaction& tr, int IdPartener, int CodAplicatie);

} // namespace shell
