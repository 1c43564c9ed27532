#pragma once
// Tracking/status templates (SABLONSTATUS) and their stages (SABLONSTATUSP):
// the chain of stages an offer position follows. The offer request summary
// copies a template's stages through EtapeSablonStatus after the template
// register (TForm921, mode 1) hands it the chosen template's ID.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace catalog {

struct StatusStage {
    QString etapa;          // ETAPA, "Etapa/Departament"
    int nrZile = 0;
    double procent = 0;
    QString grupare, responsabil, email, obiectiv;
};

struct StatusTemplate {
    QString denumire;       // DENSABLON
    int indexAplicare = -1; // the module's index in moduleSablonStatus(); -1 none chosen
    QVector<StatusStage> etape;   // NRPOZ 1, 2… in this order
};

// The modules a template applies to (APLICATLA), by INDEXAPLICARE.
const QStringList& moduleSablonStatus();

// The save of TForm920: a new template (id 0) or a change of template `id`,
// whose stages are written anew. Returns the template's id; the checks are
// shown under "Sablon tracking and status" and nothing is written then.
std::optional<int> SalveazaSablonStatus(platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                                        const shell::WorkingContext& ctx, int id, const StatusTemplate& t);

// The templates whose name or module starts with `search`, archived ones only
// when `withArchived`, only those of module `index` when given; by ID.
void openStatusTemplateList(platform::db::Query& q, const QString& search, bool withArchived, std::optional<int> index);

// Every column of the stages of template `id`, in NRPOZ order.
void openStatusTemplateStages(platform::db::Query& q, int id);

// A template as saved (empty name when there is none).
StatusTemplate CitesteSablonStatus(platform::db::Transaction& tr, int id);
// Its stages in NRPOZ order.
QVector<StatusStage> EtapeSablonStatus(platform::db::Transaction& tr, int id);

// Asks, then deletes a template with its stages.
bool StergeSablonStatus(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int id, const QString& denumire);

} // namespace catalog
