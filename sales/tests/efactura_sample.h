/*
 * Builds in memory the invoice that the writer tests take as their starting point. A line gets its
 * value from quantity and price, the VAT groups and header totals are then derived from the lines,
 * and the sample puts both together with a company, a client and header data. A test that adds or
 * replaces lines has to call efacturaTotals again if its sums are to agree, because nothing keeps
 * them in step by itself.
 */
#pragma once
// A consistent invoice for the e-Factura writer: two goods lines at 19%, lei.

#include "sales/efactura_document.h"

namespace sales::testing {

inline EfacturaLine efacturaLine(const QString& name, double qty, double price, double rate = 19,
                                 const QString& category = "S") {
    EfacturaLine l;
    l.codUmEfactura = "H87";
    l.cantitate = qty;
    l.pretFTva = price;
    l.valFTva = qty * price;
    l.denumire = name;
    // "Surub M8" gives the product id P-SUR.
    l.idProd = "P-" + name.left(3).toUpper();
    l.codCpv = "-";
    l.codEfactura = category;
    l.cotaTva = rate;
    return l;
}

// Header totals and VAT groups rebuilt from the lines (per category and rate, 2 decimals).
inline void efacturaTotals(EfacturaInput& in, const QString& exemption = {}) {
    // Starting from an empty list lets the function be called again on the same invoice.
    in.vatGroups.clear();
    double base = 0, vat = 0;
    for (const auto& l : in.lines) {
        base += l.valFTva;
        auto it = std::find_if(in.vatGroups.begin(), in.vatGroups.end(), [&](const EfacturaVatGroup& g) {
            return g.codEfactura == l.codEfactura && g.cotaTva == l.cotaTva;
        });
        if (it == in.vatGroups.end()) {
            in.vatGroups.append({0, 0, l.cotaTva, l.codEfactura, l.codEfactura == "S" ? QString() : exemption});
            // Appending may move the list's storage, so the iterator is taken anew.
            it = in.vatGroups.end() - 1;
        }
        it->baza += l.valFTva;
    }
    for (auto& g : in.vatGroups) {
        // The rate is a percentage, so rounding before dividing by 100 leaves two decimals: 149 at
        // 9 gives 1341, then 13.41.
        g.tva = std::round(g.baza * g.cotaTva) / 100.0;
        vat += g.tva;
    }
    std::sort(in.vatGroups.begin(), in.vatGroups.end(),
              [](const EfacturaVatGroup& a, const EfacturaVatGroup& b) { return a.tva < b.tva; });
    in.header.valFTva = base;
    in.header.valTva = vat;
    in.header.valCTva = base + vat;
}

inline EfacturaInput efacturaSample() {
    EfacturaInput in;
    in.company = {"Firma Exemplu SRL", "18547290", "RO", "J22/1234/2010", "Str. Lunga nr. 1", "IASI", "700001", "IS",
                  "RO49AAAA1B31007593840000", "0232111222", "office@exemplu.ro", 200};
    in.client = {"RO", "8609468", "Cluj", "CJ", "RO", "400001", false};
    auto& h = in.header;
    h.idDoc = 7;
    h.nrDoc = "12";
    h.seriaDoc = "ABC";
    h.data = QDate(2026, 12, 10);
    h.scadenta = QDate(2026, 12, 25);
    h.codFactura = "380";
    h.operatorName = "Ion Pop";
    h.cumparator = "Client Cumparator SRL";
    h.sediu = "Str. Mica nr. 2";
    h.judetul = "CLUJ-NAPOCA";
    h.nrInmatriculare = "J12/55/2001";
    h.codIncasare = "42";
    h.hasOpenItem = true;
    // The two lines make 1250 net, 237.5 VAT and 1487.5 in total.
    in.lines = {efacturaLine("Surub M8", 2, 500), efacturaLine("Piulita M8", 1, 250)};
    efacturaTotals(in);
    return in;
}

}  // namespace sales::testing
