#pragma once
// TForm694 "Dosar masini prelucrare": the machines of the CNC shop
// (MASINIPREL): a new machine starts idle; each stands for a work centre of
// the technology, chosen in the machine register (TForm185, mode 13).

#include "catalog/ui/nomenclature_register.h"

class QLineEdit;

namespace catalog {

class TForm694 : public NomenclatureRegister {
    Q_OBJECT
public:
    explicit TForm694(shell::Services& services, QWidget* parent = nullptr);

    // The work centre chosen for the machine being added or changed.
    Q_INVOKABLE void SeteazaIdUtilaj(int id) { idUtilaj_ = id; }
    int idUtilaj() const { return idUtilaj_; }

    QLineEdit* utilaj;             // "Utilaj"
    QPushButton* alegeUtilaj;      // opens the machine register

protected:
    void panelOpened(int dataRow) override;
    void completeValues(NomenclatureValues& values) override;

private:
    int idUtilaj_ = 0;
};

} // namespace catalog
