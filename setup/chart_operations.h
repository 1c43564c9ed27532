#pragma once
// The operations of the chart register's pop-up menu on data kept beside the
// account definitions: the accounts of the partner statements, the SAF-T flag,
// partner type and code, the category of the operating-profit analysis, and
// the change of an account symbol. The selected-row operations run as one batch:
// a database error leaves every row unchanged and is shown under the title " ".

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>
#include <functional>

namespace setup {

struct ChartRow {
    int idCont = 0;
    QString simbol;   // as the grid shows it
};

enum class ChartBatch {
    AddToStatements,        // EXTRASCONT
    RemoveFromStatements,
    ReportInSaft,           // ISSAFT 1 in every chart
    RemoveFromSaft,         // ISSAFT 0
    SaftCustomer,           // D406SAFTTIPCONT "Client" 0
    SaftSupplier,           // D406SAFTTIPCONT "Furnizor" 1
    RemoveSaftType,
};

bool runChartBatch(platform::db::Database& db, platform::db::Transaction& wTrans, shell::Mesaje& messages,
                   ChartBatch batch, const QList<ChartRow>& rows);

// The category of the operating-profit analysis for the selected accounts.
bool applyProfitCategory(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<ChartRow>& rows,
                         int idCategorie);

// CODSAFT = the digits of the trimmed symbol, for every account of every month
// and then of the master chart, each in a transaction of its own; the first
// error is shown (empty title) and ends the pass, the accounts already written
// keeping their code.
bool applySaftCodes(platform::db::Database& db, platform::db::Transaction& wTrans, shell::Mesaje& messages);

// The refusal of a new symbol (empty, or already in the master chart, in
// PLANCONT or in a month's chart), empty when it may be used. `eachMonth`
// runs between the months, so the window repaints.
QString symbolRefusal(platform::db::Database& db, platform::db::Transaction& rTrans, const QString& nou,
                      const std::function<void()>& eachMonth = {});

// The change itself in one transaction: PLANCONT and the master chart, the
// symbols of the cumulative management journal, then every month's chart. The
// accounts below keep their symbols. A database error is shown with an empty
// title and rolls everything back.
bool changeSymbol(platform::db::Database& db, platform::db::Transaction& wTrans, shell::Mesaje& messages, int idCont,
                  const QString& vechi, const QString& nou, const std::function<void()>& eachStatement = {});

} // namespace setup
