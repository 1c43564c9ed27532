#pragma once
// The six default accounts of each partner (PARTENERI), listed with the
// partners and set, one kind at a time, on many partners at once. Partner 0
// holds the company's defaults (the accounting parameters) and is never listed
// or changed here.

#include "platform/db/query.h"
#include "shell/core/messages.h"

#include <QList>
#include <QStringList>

namespace setup {

// The kinds, 1 to 6: the column each sets, its menu item and its panel label.
struct PartnerAccountKind {
    QString column, menu, label;
};
const PartnerAccountKind& partnerAccountKind(int kind);

// Filter options: 0 "Denumire", 1 "Cod fiscal", 2 "Localitatea", 3 "Judetul",
// 4 "Adresa". The partners but 0 with their six account ids and, for each, the
// master chart's symbol as DEN + the column.
void openPartnerAccounts(platform::db::Query& q, int option, const QString& filter);

// The kind's column of every partner in `ids` becomes `idCont` (0 clears it).
// All or none; errors titled "Parteneri".
bool applyPartnerAccount(platform::db::Transaction& wTrans, shell::Mesaje& messages, int kind, const QList<int>& ids,
                         int idCont);

} // namespace setup
