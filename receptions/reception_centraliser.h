#pragma once
// The centraliser of quantitative receptions: every receipt lot with its
// reception, supplier, warehouse and stock account under the filters, and
// the location and quality-control attention written onto chosen lots.

#include "platform/db/query.h"

#include <QList>
#include <QString>

namespace receptions {

// The fields of "Optiune filtru", in the order of the combo.
const QStringList& centraliserFilterFields();

struct CentraliserFilter {
    bool allMonths = false, allYears = false;
    int year = 0, month = 0;
    int field = 0;
    QString text;
};

// Every INART column with DENPROD, UM, GESTIUNEA, PARTENER, DENCONT, NRNIR,
// DATAR, ATRIBUT, CODFISC, ANUL1, LUNA1.
void prepareCentraliser(platform::db::Query& q, const CentraliserFilter& f);

void setLotLocation(platform::db::Transaction& wTr, const QList<int>& lotIds, int idLocatie, const QString& locatia);
// USECTC 'T' with the non-conformity report number, or 'F' with 0.
void setCtcAttention(platform::db::Transaction& wTr, const QList<int>& lotIds, bool on, int nrRnc);

} // namespace receptions
