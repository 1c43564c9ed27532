#pragma once
// "Import parteneri din Excel" (TForm614): one new partner for every sheet row
// with a name and a fiscal code, with one bank account when the row gives one.
// The whole run is one transaction; a row that fails is skipped (what it wrote
// before failing stays) and the run goes on. Nothing is matched against the
// partners already registered.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

namespace catalog {

// Sheet columns, 0 = "A".
struct ColoaneParteneri {
    int codFiscal = 0, denumire = 1, regCom = 2, adresa = 3, localitate = 4, judet = 5, cont = 6, banca = 7;
    int telefon = 8, fax = 9, mobil = 10, email = 11, web = 12;
};

struct StampilaOperator {
    QString nume;
    QDate data;
    QTime ora;
};

// The rows as the sheet shows them (corrections included). Returns the number of
// partners imported; nullopt when the run itself failed (rolled back, the error
// shown under the title " ").
std::optional<int> ImportaParteneri(const std::vector<QStringList>& foaie, const ColoaneParteneri& c,
                                    const StampilaOperator& op, platform::db::Database& db,
                                    platform::db::Transaction& wTr, shell::Mesaje& mesaje);

} // namespace catalog
