#pragma once
// Taprov (instance aprov): purchase and sales summaries, serial numbers, the
// price-change report, barcode labels and invoice justifications.

#include "shell/reports/report_modules.h"

namespace shell {

class Taprov : public ModulRapoarte {
public:
    Taprov();

protected:
    void InregistreazaFunctii(platform::report::Report& raport) override;
};

// Value of a price change: quantity × (new price − old price).
double ValoareDiferentaPret(double cantitate, double pretVechi, double pretNou);

} // namespace shell
