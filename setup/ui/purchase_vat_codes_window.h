#pragma once
// TForm1031 "Nomenclator coduri TVA pentru achizitii SAF-T": the purchase VAT
// codes with their eight deduction-regime codes, and their picker for the
// purchase windows (modes of PurchaseVatCodePicker, set with
// SeteazaModAlegere; the caller's regime with SeteazaRegimDeducere).

#include "setup/ui/vat_codes_window.h"

namespace setup {

class TForm1031 : public VatCodesWindow {
    Q_OBJECT
public:
    explicit TForm1031(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaRegimDeducere(int regim) { regim_ = regim; }

protected:
    bool choose(int mode, const CodTva& cod) override;

private:
    int regim_ = 0;
};

} // namespace setup
