#pragma once
// The counters of automatic item codes (ALFABET) as their editor sets them, and
// the production lot-code sets (CONFIGCOMENZI).

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace catalog {

enum class ColoanaContor { Contor = 1, Lungime = 2 };

// One value for the letters listed; any whole number is taken.
bool AplicaLaLitere(const QStringList& litere, ColoanaContor coloana, int valoare, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
// The row "@": the counter not negative, the length above 0.
bool SalveazaContorNumeric(int contor, int lungime, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

struct SetLoturi {
    int id = 0;   // 0: not saved yet
    QVariant descriere, prefix, numar, sufix;   // null when the cell holds nothing
};

// When the configurator opens: every set's deletion mark cleared.
bool DemarcheazaSeturile(platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
// "Ster&ge": the saved sets marked, deleted only by the next save.
bool MarcheazaSeturile(const QList<int>& iduri, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
// "&Salveaza": the checks (title "Korvane"), the question, then every set written,
// the default set's prefix and suffix, the marked sets deleted.
bool SalveazaSeturile(int codImplicit, const QString& prefix, const QString& sufix, const std::vector<SetLoturi>& seturi,
                      platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

} // namespace catalog
