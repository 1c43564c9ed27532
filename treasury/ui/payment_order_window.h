#pragma once
// TForm277 "Ordine de plata - plati": an outgoing payment order, new or
// modified: the paying account, the payee and his bank, the accounts, the
// amounts in lei and in currency, and what the payment settles and closes.

#include "treasury/payment_order.h"
#include "treasury/ui/order_window.h"

class QLabel;

namespace treasury {

class TForm277 : public OrderWindow {
    Q_OBJECT
public:
    explicit TForm277(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaAreNota(int are) { o_.areNotaContabila = are == 1; }
    void SeteazaStatusOrdin(const QString& s) { o_.statusOrdin = s; }

    // The register's hand-over: every field of `o` into the window.
    void incarca(const PaymentOrder& o);
    // The order as the window holds it now.
    PaymentOrder ordin() const;

    void LMDButton1Click() override;   // "&Salveaza"
    // What the pickers hand over.
    void adaugaFactura(const AllocationLine& l);
    void alegeBeneficiar(const shell::PickedRow& r);

    QLineEdit* cxTextEdit4;        // "Planificari la plata"
    QComboBox* cxLookupComboBox1;  // "Actionar"
    QCheckBox* cxCheckBox1;        // "Dividende"
    platform::ui::Grid* planNecesare;
    platform::ui::Grid* datplan;
    QPushButton* adaugaNecesar;
    QPushButton* adaugaPlan;

protected:
    void citesteAntetul(IncomingOrder& o) const override;
    void afiseazaGrilele() override;
    void incarcaListele() override;
    void laPrimaAfisare() override;
    void anuntaRegistrul() override;
    void partenerGasit(const shell::PickedRow& r) override { alegeBeneficiar(r); }

private:
    PaymentOrder o_;
};

} // namespace treasury
