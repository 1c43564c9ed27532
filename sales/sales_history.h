#pragma once
// The register's maintenance of what the sales summaries read: the sales
// history (ISTORICVANZARIPRODUSE) rebuilt from the invoice lines of the
// working month or year, and the discharge cost and gross profit of service
// lines from the goods issued on the invoices' delivery dispositions.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>
#include <functional>

namespace sales {

struct MediuIstoric {
    platform::db::Transaction& wTr;
    shell::Mesaje& mesaje;
    int luna = 0, an = 0;         // the working month
    bool lunaInchisa = false;
};

// "Actualizeaza istoric vanzari  in luna ...": true when the history was rebuilt.
bool Actualizeazaistoricvanzari(MediuIstoric& m);
// "Actualizeaza istoric vanzari tot anul ...": true when the year was rebuilt.
bool Actualizeazaistoricvanzaritotanul(MediuIstoric& m);

// How a service line finds the goods issued for it on the invoice's dispositions.
enum class PotrivireServiciu { DupaCodArticol, DupaDenumire };

// "Calcul profitabilitate vanzari servicii": false when a database error stopped the run.
bool CalculProfitabilitateServicii(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idDocs,
                                   PotrivireServiciu potrivire, const std::function<void(int)>& progres = {});

} // namespace sales
