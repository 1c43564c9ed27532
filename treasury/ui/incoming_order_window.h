#pragma once
// TForm106 "Ordin de plata- incasari": an incoming payment order, new or
// modified: the header with its lookups, the open invoices it settles, its
// split over treasury categories and the cash-flow plans it closes.

#include "treasury/incoming_order.h"
#include "treasury/ui/order_window.h"

namespace treasury {

class TForm106 : public OrderWindow {
    Q_OBJECT
public:
    explicit TForm106(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaDenumirePartener(const QString& d) { denumirePartener_ = d; }
    void SeteazaIdContBancar(int id) { o_.idContBancar = id; }
    void SeteazaCodBanca(const QString& cod) { o_.codBanca = cod; }
    void SeteazaIdNota(int id) { o_.idNota = id; }
    void SeteazaIdContDebit(int id) { o_.idContDebit = id; }
    void SeteazaIdContCredit(int id) { o_.idContCredit = id; }
    void SeteazaIdContViramente(int id) { o_.idContViramente = id; }
    void SeteazaIdContComision(int id) { o_.idContComision = id; }
    void SeteazaIdCategComision(int id) { o_.idCategComision = id; }
    void SeteazaIdCentruCost(int id) { o_.idCentruCost = id; }
    void SeteazaIdClasificare(int id) { o_.idClasificare = id; }
    void SeteazaIdContGest(int id) { o_.idContGest = id; }
    void SeteazaIdContract(int id) { o_.idContract = id; }
    void SeteazaDenumirePartenerCorespondent(const QString& d) { denumireCorespondent_ = d; }
    void SeteazaAreNotaContabila(bool are) { o_.areNotaContabila = are; }
    void SeteazaNrOrdin(int nr) { o_.nrOrdin = nr; }

    // The register's hand-over: every field of `o` into the window.
    void incarca(const IncomingOrder& o);
    // The order as the window holds it now.
    IncomingOrder ordin() const;
    int contractId() const { return o_.idContract; }

    void LMDButton1Click() override;   // "&Salveaza"
    // What the pickers hand over.
    void adaugaFactura(const AllocationLine& l, const QString& nrContract, int idContract, const QString& contBancarPlatitor);
    // `golesteBanca`: the payer's bank fields are emptied before its bank account is written.
    void alegePlatitor(const shell::PickedRow& r, bool golesteBanca);

    ButtonEdit* cxButtonEdit5;     // "Nr. contract comercial"
    platform::ui::Grid* datplan;
    QPushButton* facturiProforme;
    QPushButton* adaugaPlan;
    QPushButton* stergePlan;

protected:
    void afiseazaGrilele() override;
    void anuntaRegistrul() override;
    void partenerGasit(const shell::PickedRow& r) override;
    QList<std::pair<ButtonEdit*, const char*>> editeCuPicker() const override;

private:
    IncomingOrder o_;
};

} // namespace treasury
