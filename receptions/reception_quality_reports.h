#pragma once
// The quality reception reports (PDF, one per reception or one cumulated for
// one supplier) and the custody reports of the selected receptions: the run's
// scratch list, the report lines and the files' names.

#include "platform/db/query.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace receptions {

// "_ddMMyyyy_HHmmss": the stamp in the names of generated files.
QString MarcaTimpFisier(const QDateTime& now);

// The run's TMPINDOC rows emptied; each reception added (with STATUS "PV
// generat" when it is marked as listed).
void startQualityRun(platform::db::Transaction& wTr, int tmpKey);
void addToQualityRun(platform::db::Transaction& wTr, int tmpKey, int idDocTmp, bool markListed);
// Per item and unit name the summed quantity of the run's lots (DENPROD,
// CANTITATE, UM); of one reception when idDocTmp is not 0.
void prepareQualityLines(platform::db::Query& q, int tmpKey, int idDocTmp = 0);

QString cumulatedReportName(const QString& partner, const QString& stamp);
QString receptionReportName(const QString& nrDoc, const QString& partner, const QString& stamp);
QString custodyReportName(int number);
// "Nr proces verbal" as a whole number, 1 when it is not one.
int custodyStart(const QString& text);

struct CustodyFields {
    QString folder, number, date, depositor, depositorAgent, custodianAgent;
};
struct CustodyRefusal {
    QString text;
    int field;   // 0 folder, 1 number, 2 date, 3 depositor, 4 depositor's agent, 5 custodian's agent
};
std::optional<CustodyRefusal> custodyRefusal(const CustodyFields& f);

} // namespace receptions
