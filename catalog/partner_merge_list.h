#pragma once
// What the partner merge rewrites, in its order: the fixed tables before the
// group memberships, those after them, the month tables, those after the months.
// Tables made by areas not installed yet are on the list all the same: the
// merge runs only the entries whose table and column exist.

#include <QList>
#include <QString>

namespace catalog {

struct MergeColumn {
    const char* table;
    const char* column;
};

// Steps 1, 3 and 5 of the merge; step 2 deletes GRUPAPART rows, step 4 goes by month.
const QList<MergeColumn>& mergeColumnsBeforeGroups();
const QList<MergeColumn>& mergeColumnsAfterGroups();
const QList<MergeColumn>& mergeColumnsAfterMonths();
// Month tables by base name (JURNCONT, JURNGEST, NOTECONTABILESAL, RETINERI, SALARIATI).
const QList<MergeColumn>& mergeMonthColumns();

// Partner columns the merge leaves alone on purpose: the company-wide work
// tables remade at each run, and the tables whose rows are keyed by the partner.
const QList<MergeColumn>& mergeExcludedColumns();

} // namespace catalog
