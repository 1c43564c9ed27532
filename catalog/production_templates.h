#pragma once
// Production-tracking templates: a code and a name (SABLOANEPRODUCTIE) over
// the operations an order goes through, each with its work place and machine
// (SABLONPRODUCTIE). The ids of the operation, section and machine come from
// their pickers; their names are kept beside them for the lists.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>
#include <QVector>
#include <optional>

namespace catalog {

struct ProductionStep {
    int idOperatie = 0;
    QString operatie;
    int idSectie = 0;
    QString sectia;         // "Loc de munca (Sectia)"
    int idUtilaj = 0;
    QString utilaj;
};

struct ProductionTemplate {
    QString cod, denumire;
    QVector<ProductionStep> operatii;   // NRPOZ 1, 2… in this order
};

// A new template (id 0) or a change of template `id`, whose operations are
// written anew. The checks are shown under `titlu`; returns the template's id.
std::optional<int> SalveazaSablonProductie(platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                                           const shell::WorkingContext& ctx, const QString& titlu, int id,
                                           const ProductionTemplate& t);

// The templates whose code or name starts with `search`, by code.
void openProductionTemplateList(platform::db::Query& q, const QString& search);
// Every column of the operations of template `id`, in NRPOZ order.
void openProductionTemplateSteps(platform::db::Query& q, int id);

ProductionTemplate CitesteSablonProductie(platform::db::Transaction& tr, int id);

// Asks, then deletes a template with its operations.
bool StergeSablonProductie(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QString& titlu, int id,
                           const QString& denumire);

} // namespace catalog
