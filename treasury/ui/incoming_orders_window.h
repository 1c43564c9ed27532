#pragma once
// TForm111 "Dosar  OP - incasari": the register of incoming payment orders,
// with each order's allocations, category split and invoice lines below the
// list; beyond the shared register: blocking stops a modification too.

#include "treasury/ui/order_register.h"

namespace treasury {

class TForm111 : public OrderRegister {
    Q_OBJECT
public:
    explicit TForm111(shell::Services& services, QWidget* parent = nullptr);

    // The invoice lines the focused order settles ("Pozitii facturi").
    void InterogarePozitii();
    void genereazaNotele() override;

    platform::ui::Grid* const& cxGrid1DBTableView1 = lista;
    platform::ui::Grid* pozitiiFacturi;        // "Pozitii facturi"

protected:
    void interogheaza(platform::db::Query& q, const FiltruOPuri& f) override;
    void detaliiInPlus(int) override { InterogarePozitii(); }
    void predaOrdinul(int idDoc, Predare varianta) override;
    OrderWindow* fereastraNoua() override;
    std::optional<QString> refuzModificare(int r) const override;
    void pregateste() override;
};

} // namespace treasury
