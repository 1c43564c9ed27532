#pragma once
// The typed-code lookups of the cash and bank registers and their quick-entry
// panels: ledger accounts (never one with analytic sub-accounts), currency
// accounts, partners by a name prefix and the management-accounting codes.

#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <optional>

namespace treasury {

struct ContRegistruCasa {
    int idCont = 0;
    QString dencont, denumire, simbolMoneda;
};

// An account by its code, any letter case; nullopt when missing or when it has analytic sub-accounts.
std::optional<ContRegistruCasa> CautaContRegistru(platform::db::Transaction& r, const QString& text);
// A currency account (not "RON") by its code as stored, letter case included.
std::optional<ContRegistruCasa> CautaContValuta(platform::db::Transaction& r, const QString& text);

struct PartenerRegistruCasa {
    int idPartener = 0;
    QString denumire;
};
// The partners whose name begins with the text (any letter case); at most `maxim`.
QList<PartenerRegistruCasa> CautaParteneri(platform::db::Transaction& r, const QString& text, int maxim = 2);

// A management account, classification or cost centre by its exact code: the id, or nullopt.
enum class CodGestiune { Cont, Clasificare, CentruCost };
std::optional<int> CautaCodGestiune(platform::db::Transaction& r, CodGestiune fel, const QString& cod);

// The currency an account is kept in (CONTURIVALUTA); empty for none.
QString SimbolMonedaCont(platform::db::Transaction& r, int idCont);

// The id of an account code as a setting names it (0 when empty or missing).
int IdContDupaCod(platform::db::Transaction& r, const QString& cod);

} // namespace treasury
