#pragma once
// The company's bank accounts (CONTURIBANCARE): the register's list, its
// checks and writes, and the lookup by code the documents' edits use.

#include "platform/db/query.h"

#include <QList>
#include <optional>

namespace treasury {

struct ContBancar {
    int idCont = 0;
    QString codBanca, cont, banca, descriere;
    int idContContabil = 0;
    QString contContabil;                   // the ledger account's symbol as shown
    QString plata = QStringLiteral("Credit"), incasare = QStringLiteral("Debit");
    int idNota = 0, nrNota = 0;
    bool important = false;
};

// "Optiune filtru" of the register, in the combo's order.
enum class OptiuneFiltruBanca { Cod, Cont, Banca, ContContabil };

// InterogareconturiBancare.
void InterogareconturiBancare(platform::db::Query& q, OptiuneFiltruBanca optiune, const QString& filtru, bool arhivate);

// The save's checks in their order; the message of the first that fails.
std::optional<QString> verificaContBancar(const ContBancar& c);

// Inserts (idCont 0) or updates the account; `utilizator` is the user's full name.
void salveazaContBancar(platform::db::Transaction& tr, const ContBancar& c, const QString& utilizator);
void stergeContBancar(platform::db::Transaction& tr, int idCont);
// The popup's flags: `coloana` is IMPORTANT or ARHIVAT.
void seteazaIndicatorConturi(platform::db::Transaction& tr, const QList<int>& idConturi, const QString& coloana, int valoare);

// The account whose code is `cod` (trimmed, any letter case) with its ledger
// account's symbol; nullopt when there is none.
std::optional<ContBancar> contDupaCod(platform::db::Transaction& tr, const QString& cod);

// The accounting-note type numbered `nrNota` (NOMNOTE); nullopt when there is none.
std::optional<int> notaDupaNumar(platform::db::Transaction& tr, int nrNota);

} // namespace treasury
