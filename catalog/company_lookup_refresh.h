#pragma once
// "Actualizare denumire partener dupa cod fiscal - online" of the partner
// register: each selected partner with a valid fiscal code is asked for and
// rewritten in its own transaction; one partner's database error is reported
// and the run goes on, partners written before stay written.

#include "catalog/company_lookup.h"
#include "shell/core/working_context.h"

#include <QList>
#include <functional>

namespace shell { class Mesaje; }

namespace catalog {

struct SelectedPartner {
    int idPartener = 0;
    QString codFisc;
};

struct RefreshOutcome {
    int asked = 0;     // partners requested
    int written = 0;   // partners rewritten
};

// NetError (service down, slow) and EJsonError (unreadable answer) end the run
// and reach the caller. `step` runs after every partner (the progress bar).
RefreshOutcome actualizeazaParteneriOnline(platform::db::Database& db, platform::db::Transaction& rTrans,
                                           platform::db::Transaction& wTrans, const shell::WorkingContext& ctx,
                                           shell::Mesaje& mesaje, const CompanyService& service,
                                           const QList<SelectedPartner>& selectati,
                                           const std::function<void()>& step = {});

} // namespace catalog
