#pragma once
// Whether an issued invoice may be printed or mailed: the client data printed on
// it, its lines closed against customer orders and the print approvals the
// company settings and the sales contract require.

#include <QString>
#include <QVariantMap>
#include <optional>

namespace platform::db { class Transaction; }

namespace sales {

struct ComutatoareTiparire {
    bool conditieFactura = false;      // setting "Conditie factura"
    bool restrictieTiparire = false;   // setting "Restrictie la tiparire vanzari prestari servicii"
};

ComutatoareTiparire citesteComutatoareTiparire(platform::db::Transaction& tr);

// The first failed condition's message; none when the invoice may be printed.
// `antet`: the invoice's DOCIES row (IDDOC, CONTUL, CODFISCAL, BANCA, SEDIU,
// TIPARESTEFACTURA, APROBARE, IDCONTRACT).
std::optional<QString> VerificaConditiiFactura(platform::db::Transaction& tr, const QVariantMap& antet,
                                               const ComutatoareTiparire& c);

}  // namespace sales
