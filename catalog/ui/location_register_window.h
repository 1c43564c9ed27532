#pragma once
// TForm164 "Dosar locatii": the storage locations as a tree listed by their
// full code; "&Adauga" adds a top location, "Adauga su&blocatie" one under the
// current location, and a rename re-codes the locations under it.

#include "catalog/ui/nomenclature_register.h"

namespace catalog {

class TForm164 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm164(shell::Services& services, QWidget* parent = nullptr);

    void AdaugaSublocatieClick();

    QPushButton* adaugaSublocatie;

protected:
    std::optional<QVariant> save(const NomenclatureValues& values, const std::optional<QVariant>& key) override;
    void panelOpened(int dataRow) override;

private:
    int parinte_ = 0;   // of the location being added
};

} // namespace catalog
