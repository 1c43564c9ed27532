#pragma once
// The sales price of an item or a service from the sales price lists, as a
// sales document reads it: from the list chosen on the document or, without
// one, from the default list. Goods are found by code (a commercial article's
// CODARTICOL finds the line only when its code is the stock item's), services
// by name.

#include "platform/db/transaction.h"

#include <QString>
#include <optional>

namespace catalog {

struct PretDinLista {
    double pret = 0;
    QString bazaPret;   // the sales basis: "Pret fara TVA (RON)", "Pret cu TVA (RON)", "Pret in Euro fara tva"
};

struct CererePret {
    int idLista = 0;          // 0: the default list
    bool serviciu = false;
    QString articol;          // the item code, or the service's name
};

// nullopt when the list (or, with none chosen, a default list) has no such line.
std::optional<PretDinLista> CautaPretInLista(platform::db::Transaction& tr, const CererePret& c);

} // namespace catalog
