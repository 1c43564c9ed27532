#pragma once
// The print options of the issued-invoice register: the layouts chosen and how
// each printed line is described. Kept per workstation in korvane.ini, section
// FacturiVanzari.

#include <QString>

namespace sales {

struct OptiuniTiparire {
    bool cursValutar = false;          // LMDCheckBox4 "Tipareste curs valutar pe factura"
    bool denArtRomInvoice = false;     // cxCheckBox3
    bool tiparesteInRon = false;       // cxCheckBox4, stored only
    bool invoiceProforma = false;      // cxCheckBox5
    bool comandaClient = false;        // cxCheckBox6
    bool lotProduse = false;           // cxCheckBox10
    bool codArticol = false;           // cxCheckBox11
    bool detaliata = false;            // cxCheckBox12
    bool obsCaArticol = false;         // cxCheckBox9
    bool dataScadentei = false;        // cxCheckBox13
    bool totalCantitate = false;       // cxCheckBox16
    bool codExternClient = false;      // cxCheckBox17
    bool obsPozitii = false;           // cxCheckBox18
    bool denArtRomEngleza = false;     // cxCheckBox20
    QString modelInvoice = QStringLiteral("1");   // "1".."6"
    QString modelFactura = QStringLiteral("1");   // "1".."9"
};

// Missing keys keep the values already in `o` (the company settings read before).
void citesteOptiuniTiparire(const QString& caleIni, OptiuniTiparire& o);
bool scrieOptiuniTiparire(const QString& caleIni, const OptiuniTiparire& o);

}  // namespace sales
