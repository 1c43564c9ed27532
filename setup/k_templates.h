#pragma once
// The coefficient-K discharge templates of retail sales (DESCGESTK): a name,
// five analytic accounts of the master chart and whether the discharge offers
// the template.

#include "platform/db/query.h"
#include "shell/core/messages.h"

namespace setup {

struct KTemplate {
    int id = 0;
    QString denumire;
    int idContDif = 0, idContGest = 0, idContVen = 0, idContNeexig = 0, idContChet = 0;
    bool activ = false;
};

// Every template with the symbols of its accounts (DENCONTDIF, DENCONTGEST,
// DENCONTVEN, DENCONTNEEXIG, DENCONTCHET).
void openKTemplates(platform::db::Query& q);

// The first missing value's message, empty when the template can be saved.
QString checkKTemplate(const KTemplate& t);

// Inserts (modify false) or updates the template; a database error is shown
// with an empty title and rolled back.
bool saveKTemplate(platform::db::Transaction& wTrans, shell::Mesaje& messages, const KTemplate& t, bool modify);
bool deleteKTemplate(platform::db::Transaction& wTrans, shell::Mesaje& messages, int id);

} // namespace setup
