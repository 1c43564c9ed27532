#pragma once
// Services: the invoiced services (SERVICIIFACTURATE), purchase services and
// purchase types (SERVICII), the sources of services (SURSE); and the
// commercial product groups (GRUPAPRODUSE) and item types (TIPARTICOL).

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <optional>

namespace catalog {

struct ServiciuFacturat {
    std::optional<int> id;
    QString cod, denumire, um, codUmEfactura;
    double cost = 0;
    int idContServ = 0;
};
// A new service takes its key from "gserviciufacturat" and, without a code, the
// key as its code; errors under "Dosar prestari servicii".
bool SalveazaServiciuFacturat(ServiciuFacturat& s, const QString& operatorNume, platform::db::Database& db,
                              platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
bool StergeServiciuFacturat(int id, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

bool SalveazaServiciuAchizitie(std::optional<int> id, const QString& denumire, double cost, platform::db::Transaction& wTrans,
                               shell::Mesaje& mesaje);
// The default row 0 is refused before any question.
bool StergeServiciuAchizitie(int id, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

struct Sursa {
    std::optional<int> id;
    QString codIncarcat, cod, denumire;
};
bool SalveazaSursa(const Sursa& s, const QString& operatorNume, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                   shell::Mesaje& mesaje);

bool SalveazaGrupaProduse(std::optional<int> id, const QString& incarcat, const QString& denumire, platform::db::Transaction& rTrans,
                          platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
bool SalveazaTipArticol(std::optional<int> id, const QString& tip, const QString& descriere, platform::db::Transaction& wTrans,
                        shell::Mesaje& mesaje);

} // namespace catalog
