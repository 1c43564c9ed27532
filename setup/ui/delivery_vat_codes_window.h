#pragma once
// TForm1018 "Nomenclator coduri TVA pentru livrari SAF-T / E-Factura": the
// delivery VAT codes, and their picker for the sales windows (modes of
// DeliveryVatCodePicker, set with SeteazaModAlegere).

#include "setup/ui/vat_codes_window.h"

namespace setup {

class TForm1018 : public VatCodesWindow {
    Q_OBJECT
public:
    explicit TForm1018(shell::Services& services, QWidget* parent = nullptr);

protected:
    bool choose(int mode, const CodTva& cod) override;
};

} // namespace setup
