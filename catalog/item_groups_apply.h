#pragma once
// The item register's "Aplica grupa principala" and "Aplica grupa materii
// prime/semifabricate": the chosen group written onto the selected items, in
// one transaction. Items hold the main group by name and id (GRUPA,
// IDGRUPAP), the secondary group by name alone (GRUPAMATPRIME).

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <QStringList>

namespace catalog {

bool applyMainGroup(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QStringList& coduri, int idGrupa,
                    const QString& denumire);
bool applySecondaryGroup(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QStringList& coduri,
                         const QString& denumire);

} // namespace catalog
