#pragma once
// Rows of the partner item-code import (TForm577) and their pricing: one item
// with a quantity and a purchase price in four forms (lei and euro per unit and
// per kilogram) with the quantity's values. A price given in one base derives
// the rest at the window's rate R (prices rounded to 4 decimals, values to 2,
// halves away from zero); the price comes from the lowest supplier catalogue
// price or from the item's default supplier and price.

#include "platform/db/transaction.h"

#include <QString>
#include <optional>

namespace catalog {

enum class StatusCodImport { LipsaArticol = 0, Succes = 1, Alocat = 2 };

struct RandCodImport {
    std::optional<StatusCodImport> status;
    QString codImport, idProd, denumire, um, codIntern, calitate, tipArticol, codArticolFurnizor, furnizor;
    QString codProducator, grupa, bazaPret;
    std::optional<double> cantitate;
    double pretRon = 0, pretEur = 0, pretRonKg = 0, pretEurKg = 0, valRon = 0, valEur = 0, masa = 0;
    int idPartener = 0;
};

// Sets the price given in `baza` (0 "Pret in RON" .. 3 "Pret in EURO/kg") and
// derives the others; the per-kg prices keep their values when the mass is 0,
// and a row without a quantity stops at the first value that needs it.
void DerivaPretRand(RandCodImport& r, int baza, double pret, double curs);

// The lowest catalogue price of the row's item in the row's base (any price when
// the base is none of the four), with its supplier and the supplier's code.
// False when the item has none: the row is left as it was.
bool CelMaiBunPret(RandCodImport& r, double curs, platform::db::Transaction& rTr);
// The item's default supplier and price; `cautaPartener` (the import) also
// finds the supplier's partner id by its name.
void PretImplicit(RandCodImport& r, double curs, bool cautaPartener, platform::db::Transaction& rTr);
// AplicaPret: by "Cauta cel mai bun pret achizitii".
void AplicaPret(RandCodImport& r, bool celMaiBun, double curs, platform::db::Transaction& rTr);
// CautaPretPart: the catalogue price of the row's own supplier.
void CautaPretPart(RandCodImport& r, double curs, platform::db::Transaction& rTr);

// The row emptied of its item (status, import code, quantity and supplier code stay).
void GolesteArticol(RandCodImport& r);
// The item's columns into the row (PRODUSE with its unit); false when there is no such item.
bool IncarcaArticol(RandCodImport& r, const QString& idProd, platform::db::Transaction& rTr);

} // namespace catalog
