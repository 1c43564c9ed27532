#pragma once
// The cost pre-calculation of one order: the product's structure exploded for
// the ordered quantity, materials priced from the item register, labour and
// section overheads from the default technologies, rolled up level by level,
// then the general overheads of the default template.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>

namespace production {

// The progress bar the caller supplies (a QProgressBar in the window).
class BaraProgres {
public:
    virtual ~BaraProgres() = default;
    virtual void setVizibil(bool vizibil) = 0;
    virtual void setMaxim(int maxim) = 0;
    virtual int maxim() const = 0;
    virtual void setPozitie(int pozitie) = 0;
    virtual int pozitie() const = 0;
};

struct ArgumenteAntecalcul {
    int IdComanda = 0;
    QString IdProd;
    double Cantitate = 0.0;
    double CursValutar = 0.0;   // euro rate
    QString Operator;           // the user's full name
};

// Each step is its own transaction on trScriere; the roll-up reads through
// trCitire. The first failing step shows its message, is rolled back and ends
// the run (earlier steps stay). True when every step ran. `bara` may be null.
bool CalculStructuraAntecalcul(const ArgumenteAntecalcul& a, BaraProgres* bara, platform::db::Database& db,
                               platform::db::Transaction& trScriere, platform::db::Transaction& trCitire, shell::Mesaje& mesaje);

} // namespace production
