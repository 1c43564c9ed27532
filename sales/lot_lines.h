#pragma once
// Goods lines taken from the stock lots of one item by its code: the item's
// available stock in the invoice's warehouse, oldest lot first, each line
// holding its quantity at once with a work row (IESTMP) committed on its own
// so that every other invoice sees it.

#include "platform/db/transaction.h"
#include "sales/invoice_line.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace sales {

// The invoice's identity as the stock procedures take it.
struct CheieStoc {
    int idGestiune = 0;
    int idDoc = 0;
    QString idDocTmp;
};

// The sum the item has left for this invoice; nullopt when no lot has any.
std::optional<double> stocArticol(platform::db::Transaction& rTr, const QString& cod, const CheieStoc& cheie);

// The item's lots with their available quantity, oldest receipt first, as
// lines holding that whole quantity.
QList<LinieMarfa> loturiArticol(platform::db::Transaction& rTr, const QString& cod, const CheieStoc& cheie);

struct RezultatCautare {
    QList<LinieMarfa> linii;   // appended to the invoice, in this order
    bool refuzat = false;
};

// CautaDupaCodArticol: splits `cantitate` over the lots, each line cleared by
// `pozitieVida` (the invoice's VAT defaults), its work row written on `wTr`
// (`pozitiaPrima` is the zero-based row of the first new line). A shortage is
// reported and adds nothing.
RezultatCautare CautaDupaCodArticol(platform::db::Transaction& rTr, platform::db::Transaction& wTr, const QString& cod,
                                    double cantitate, const CheieStoc& cheie, int pozitiaPrima,
                                    const std::function<LinieMarfa()>& pozitieVida, shell::Mesaje& mesaje);

// The line's work row by INSERT_IESTMP in `wTr` as it stands (no commit); its id.
int insereazaRandLucru(platform::db::Transaction& wTr, const QString& idDocTmp, const LinieMarfa& l, int pozitia);

// The line's work row by INSERT_IESTMP in a unit of its own; its id, or 0
// when the database refused it (the message is shown).
int scrieRandLucru(platform::db::Transaction& wTr, const QString& idDocTmp, const LinieMarfa& l, int pozitia,
                   shell::Mesaje& mesaje);

// "Ster&ge": the lines' work rows in one unit; false (nothing deleted) on an error.
bool stergeRanduriLucru(platform::db::Transaction& wTr, const QString& idDocTmp, const QList<int>& idUnice);

} // namespace sales
