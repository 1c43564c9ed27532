#pragma once
// TForm3 "Nomenclatoare U.M.": the company's units of measure, and the units'
// picker; TForm1020 "Nomenclator UM e-factura / SAF-T": the standard unit codes
// with the company's unit mapped to each, and their picker.

#include "catalog/ui/dictionary_window.h"

#include <QPointer>

class QAction;
class QComboBox;

namespace catalog {

class TForm3 : public FereastraDictionar {
    Q_OBJECT
    Q_PROPERTY(int ModAlegere READ modAlegere WRITE SeteazaModAlegere)
public:
    explicit TForm3(shell::Services& services, QWidget* parent = nullptr);

    void ValideazaAlegereaUm() { alege(); }
    QPushButton *bNou, *bModifica, *bSterge, *bIesire, *bValidare, *bSalveaza, *bRenunta;
    QLineEdit *denumire, *codEfactura;

protected:
    QString sqlLista() const override;
    void laAfisare() override;

private:
    void salveaza();
    std::optional<int> idUm_;
};

class TForm1020 : public FereastraDictionar {
    Q_OBJECT
public:
    explicit TForm1020(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdUm(int id) { idUm_ = id; }
    QComboBox* optiuniFiltru;
    QLineEdit* umKorvane;
    QAction* AplicaUMKorvane1;
    QPushButton *bValideaza, *bIesire, *bSalveaza, *bIesirePanou;

protected:
    QString sqlLista() const override;

private:
    void valideazaUmKorvane();
    int idUm_ = 0;
};

// The units window whose code edit the standard-code picker writes into (mode 1).
struct UnitateCuCod {
    QPointer<TForm3> fereastra;
};

void InregistreazaUnitati(shell::Services& services);

} // namespace catalog
