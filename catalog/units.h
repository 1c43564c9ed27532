#pragma once
// The company's units of measure (UM) with their standard e-Factura codes, and
// the mapping of standard codes (UMEFACTURA, which comes with the database) to
// the company's own units.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace catalog {

// Refused with its message when the name is empty; a database error is shown
// under "UM". A new unit takes its key from the database.
bool SalveazaUm(platform::db::Transaction& wTrans, shell::Mesaje& mesaje, std::optional<int> idUm, const QString& denumire,
                const QString& codEfactura);
bool StergeUm(platform::db::Transaction& wTrans, shell::Mesaje& mesaje, int idUm);

// The own unit `idUm` named `den` given to every standard code listed; a
// database error is shown with an empty title.
bool AplicaUmKorvane(platform::db::Transaction& wTrans, shell::Mesaje& mesaje, const QStringList& coduri, int idUm, const QString& den);

struct UmGasita {
    int idUm = 0;
    QString denumire;
};
// The first unit whose name starts with the text (any letter case), unit 0 included.
std::optional<UmGasita> CautaUm(platform::db::Transaction& tr, const QString& text);

} // namespace catalog
