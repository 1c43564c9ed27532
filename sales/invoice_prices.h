#pragma once
// Sale prices of goods lines: a price-list price applied by its basis, the
// last price invoiced to the client, the customer-order price and the rebuild
// of one currency from the other after the rate changed. The commands run
// over every line; lines without a price or source row keep their values.

#include "platform/db/transaction.h"
#include "sales/invoice.h"

#include <QList>
#include <QString>

#include <optional>

namespace sales {

struct PretLista {
    double pret = 0;
    QString baza;   // "Pret fara TVA (RON)", "Pret cu TVA (RON)" or "Pret in Euro fara tva"
};

// CautaPretVanzare: the item's first row in list `idLista` (0: the default list);
// price 0 and an empty basis without one.
PretLista CautaPretVanzare(platform::db::Transaction& r, int idLista, const QString& codArticol);

// A non-zero price with a known basis rewrites the line; false otherwise.
bool aplicaPretLista(LinieMarfa& l, const PretLista& p, double curs);

enum class UltimulPret { FaraTva, CuTva, Valuta };
enum class PretComanda { Lei, Valuta };
enum class Reconstruire { RonDinValuta, ValutaDinRonFaraTva, ValutaDinRonCuTva };

void aplicaUltimulPret(LinieMarfa& l, UltimulPret fel, double pret, double curs);
void aplicaPretComanda(LinieMarfa& l, PretComanda fel, double pret, double curs);
void reconstruiestePret(LinieMarfa& l, Reconstruire fel, double curs);

// The grid commands over every line of `f` (the caller recomputes the totals).
void tragePreturiDinLista(platform::db::Transaction& r, Factura& f, int idLista);
// Only on a new invoice; false (nothing read) in the other open modes.
bool trageUltimulPret(platform::db::Transaction& r, Factura& f, UltimulPret fel);
void tragePretComanda(platform::db::Transaction& r, Factura& f, PretComanda fel);
void reconstruiestePreturi(Factura& f, Reconstruire fel);

} // namespace sales
