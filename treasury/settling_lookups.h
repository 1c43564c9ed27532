#pragma once
// The lookups the batch, compensation, endorsement and remittance windows
// make when a field is left: accounts of the working month's chart, partners
// by the beginning of their name, the default accounts of a treasury operation.

#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <optional>

namespace treasury {

struct ContGasit {
    int idCont = 0;
    QString simbol;
    bool analitic = false;   // FELCONT "P"
};
// The account `simbol` of the working month's chart (`luna` `an`); nullopt when absent.
std::optional<ContGasit> contDinLuna(platform::db::Transaction& tr, const QString& luna, const QString& an, const QString& simbol);
// The symbol of account `idCont` of the chart.
QString simbolCont(platform::db::Transaction& tr, int idCont);

struct PartenerGasit {
    int id = 0;
    QString denumire;
};
// The partners whose name begins with `text`, any letter case.
QList<PartenerGasit> parteneriDupaNume(platform::db::Transaction& tr, const QString& text);

// CONTARITREZO row `id`: its debit and credit accounts (ids and symbols).
struct ConturiImplicite {
    int idDebit = 0, idCredit = 0;
    QString debit, credit;
};
std::optional<ConturiImplicite> conturiImplicite(platform::db::Transaction& tr, int id);

// A partner field left: the outcome of the lookup (Part-independent rules of
// the treasury documents). `stocat` is the name last validated.
struct RezultatPartener {
    enum Fel { Gol, Neschimbat, Inexistent, Unul, Mai_multi } fel = Gol;
    PartenerGasit partener;
};
RezultatPartener cautaPartener(platform::db::Transaction& tr, const QString& text, const QString& stocat);

} // namespace treasury
