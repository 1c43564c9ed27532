#pragma once
// Legal-interest templates (DOBANZILEGALE) and their periods (DOBANZILEGALE1):
// consecutive date intervals with a daily rate, one template the default.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>

namespace catalog {

struct InterestPeriod {
    QDate deLa, pinaLa;
    double dobanda = 0;   // percent per day
};

struct InterestTemplate {
    int id = 0;            // 0 for a new template: one is taken from GEN_DOBANZILEGALE_ID
    QString denumire;
    bool implicit = false;
    QList<InterestPeriod> perioade;
};

// The start of the period after `perioade` (the day after the last end), or
// `inceput` for the first; nullopt (with the refusal in `refuz`) when it cannot be added.
std::optional<QDate> nextPeriodStart(const QList<InterestPeriod>& perioade, const QDate& inceput, QString* refuz);
// The first reason the template cannot be saved; empty when it can.
QString interestTemplateRefusal(const InterestTemplate& t);

// Writes the template with its periods in grid order (replacing the old ones);
// a default template leaves no other default. Returns its id; throws on an error.
int SalveazaSablonDobanda(platform::db::Database& db, platform::db::Transaction& wTrans, const InterestTemplate& t,
                          const QString& operatorName);
InterestTemplate CitesteSablonDobanda(platform::db::Transaction& tr, int id);
// The template the only default.
void AplicaSablonImplicit(platform::db::Transaction& wTrans, int id);
void StergeSablonDobanda(platform::db::Transaction& wTrans, int id);

} // namespace catalog
