/*
 * Loads and saves the print options in one section of an ini file. A single table pairs each key
 * with its boolean member, and both directions walk it, so a new check option needs just a member
 * and a table row. The two layout choices are strings and are handled separately.
 */
#include "sales/invoice_print_options.h"

#include "platform/ini/ini_file.h"

namespace sales {

namespace {

const QString kSectiune = QStringLiteral("FacturiVanzari");

// The member pointer lets one loop reach a different field of any options object.
struct Cheie {
    const char* nume;
    bool OptiuniTiparire::*camp;
};

constexpr Cheie kBife[] = {
    {"TiparesteCursValutar", &OptiuniTiparire::cursValutar},
    {"DenArtRomInvoice", &OptiuniTiparire::denArtRomInvoice},
    {"TiparesteInRonLaInvoice", &OptiuniTiparire::tiparesteInRon},
    {"TiparesteInvoiceProforma", &OptiuniTiparire::invoiceProforma},
    {"TiparesteComandaClientPeFactura", &OptiuniTiparire::comandaClient},
    {"TiparesteLotProduse", &OptiuniTiparire::lotProduse},
    {"TiparesteCodArticol", &OptiuniTiparire::codArticol},
    {"FacturaDetaliataPozitii", &OptiuniTiparire::detaliata},
    {"TiparesteDenumireCaObs", &OptiuniTiparire::obsCaArticol},
    {"TiparesteDataScadentei", &OptiuniTiparire::dataScadentei},
    {"TiparesteTotalCantitate", &OptiuniTiparire::totalCantitate},
    {"CodExternClient", &OptiuniTiparire::codExternClient},
    {"ObsPozitiiArticol", &OptiuniTiparire::obsPozitii},
    {"DenArtRomEngleza", &OptiuniTiparire::denArtRomEngleza},
};

}  // namespace

void citesteOptiuniTiparire(const QString& caleIni, OptiuniTiparire& o) {
    if (caleIni.isEmpty()) return;
    const platform::ini::IniFile ini(caleIni);
    // The current value serves as the default, so a missing key changes nothing: true is offered
    // as 1 and comes back true. Any stored number other than 0 means true.
    for (const Cheie& c : kBife)
        o.*c.camp = ini.readInteger(kSectiune, QLatin1String(c.nume), o.*c.camp ? 1 : 0) != 0;
    o.modelInvoice = ini.readString(kSectiune, QStringLiteral("ModelInvoice"), o.modelInvoice);
    o.modelFactura = ini.readString(kSectiune, QStringLiteral("ModelFactura"), o.modelFactura);
}

bool scrieOptiuniTiparire(const QString& caleIni, const OptiuniTiparire& o) {
    if (caleIni.isEmpty()) return false;
    platform::ini::IniFile ini(caleIni);
    bool ok = true;
    // The write stands to the left of && so that it runs even after an earlier one failed; the
    // other way round, the first failure would skip the remaining keys.
    for (const Cheie& c : kBife) ok = ini.writeInteger(kSectiune, QLatin1String(c.nume), o.*c.camp ? 1 : 0) && ok;
    ok = ini.writeString(kSectiune, QStringLiteral("ModelInvoice"), o.modelInvoice) && ok;
    return ini.writeString(kSectiune, QStringLiteral("ModelFactura"), o.modelFactura) && ok;
}

}  // namespace sales
