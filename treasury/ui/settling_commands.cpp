/*
 * Connects the settling windows to the shell: it registers the window types as commands and tells
 * each picker what to do with a chosen row. A pairing is keyed by picker name and mode number;
 * when a row is picked under that mode, the stored function finds the target window and calls one
 * of its methods with the row. Modes that may turn a row down go through addRefusableMode, whose
 * result goes back to the picker. The batch window TForm984 gets its own wrapper, as it is looked
 * up differently.
 */
#include "treasury/ui/settling_commands.h"

#include "treasury/ui/compensation_window.h"
#include "treasury/ui/compensations_window.h"
#include "treasury/ui/endorsement_window.h"
#include "treasury/ui/endorsements_window.h"
#include "treasury/ui/payment_authorisations_window.h"
#include "treasury/ui/payment_batch_window.h"
#include "treasury/ui/payment_batches_window.h"
#include "treasury/ui/remittance_window.h"
#include "treasury/ui/remittances_window.h"
#include "treasury/ui/window_parts.h"

namespace treasury {

namespace {

// A picker mode whose write may refuse the row (the picker then stays open).
template <typename W>
void addRefusableMode(shell::Services& s, const QString& picker, int mode, std::function<bool(W&, const shell::PickedRow&)> write)
{
    // The stored function outlives this call, so write is captured by value, while services is
    // held by reference and must live as long as the picker table. A window that cannot be found
    // counts as a refusal, like a write that returns false. W has to be named at the call, since
    // it cannot be deduced from a lambda.
    s.pickers().add(picker, mode, [&s, write](const shell::PickedRow& r) {
        W* w = s.commands().window<W>();
        return w && write(*w, r);
    });
}

template <typename W>
void registerCompensationModes(shell::Services& s, int furnizor, int client, int debit, int credit, int plati, int incasari)
{
    // Both compensation windows have the same methods, where true stands for the supplier, debit
    // or payments side and false for the client, credit or receipts side. The six numbers are
    // plain ints, so two swapped at the call still compile but send the row to the wrong side.
    addMode<W>(s, QStringLiteral("TForm68"), furnizor, [](W& w, const shell::PickedRow& r) { w.alegePartener(true, r); });
    addMode<W>(s, QStringLiteral("TForm68"), client, [](W& w, const shell::PickedRow& r) { w.alegePartener(false, r); });
    addRefusableMode<W>(s, QStringLiteral("TForm33"), debit, [](W& w, const shell::PickedRow& r) { return w.alegeCont(true, r); });
    addRefusableMode<W>(s, QStringLiteral("TForm33"), credit, [](W& w, const shell::PickedRow& r) { return w.alegeCont(false, r); });
    addMode<W>(s, QStringLiteral("TForm331"), plati, [](W& w, const shell::PickedRow& r) { w.adaugaFactura(true, r); }, true);
    addMode<W>(s, QStringLiteral("TForm331"), incasari, [](W& w, const shell::PickedRow& r) { w.adaugaFactura(false, r); }, true);
}

} // namespace

void registerSettlingWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    // Registration is by type alone; TForm984 is left out on purpose, as explained below.
    registry.add<TForm985>();
    registry.add<TForm132>();
    registry.add<TForm842>();
    registry.add<TForm145>();
    registry.add<TForm451>();
    registry.add<TForm525>();
    registry.add<TForm526>();
    registry.add<TForm933>();
    registry.add<TForm934>();

    // the batch window is no command's: its modes find it where it keeps itself
    const auto borderou = [&services](std::function<void(TForm984&, const shell::PickedRow&)> scrie) {
        // Wraps a writer for TForm984 into a picker mode. The writer returns nothing, so the mode
        // reports failure only when there is no batch window to write into.
        return shell::PickerMode{[&services, scrie](const shell::PickedRow& r) {
                                     TForm984* w = fereastraBorderou(services, false);
                                     if (w)
                                         scrie(*w, r);
                                     return w != nullptr;
                                 },
                                 false};
    };
    shell::PickerMode ordine = borderou([](TForm984& w, const shell::PickedRow& r) { w.adaugaOrdinAles(r); });
    // Payment orders can be taken several at a time, so the flag is switched on for this mode
    // only; the bank account mode below keeps the mode as borderou built it.
    ordine.allSelectedRows = true;
    services.pickers().add(QStringLiteral("TForm278"), 2, ordine);
    services.pickers().add(QStringLiteral("TForm508"), 14, borderou([](TForm984& w, const shell::PickedRow& r) {
        w.seteazaContBancar(r.integer(QStringLiteral("IDCONT")), r.text(QStringLiteral("CODBANCA")), r.text(QStringLiteral("CONT")),
                            r.text(QStringLiteral("BANCA")));
    }));
    // A mode number needs to be unique only within its picker. Here 47 is used twice for TForm132:
    // as the supplier under TForm68 and as the credit account under TForm33.
    registerCompensationModes<TForm132>(services, 47, 54, 46, 47, 4, 5);
    registerCompensationModes<TForm842>(services, 147, 148, 269, 270, 12, 13);

    addMode<TForm451>(services, QStringLiteral("TForm68"), 130, [](TForm451& w, const shell::PickedRow& r) { w.alegeBeneficiar(r); });
    addMode<TForm451>(services, QStringLiteral("TForm104"), 7,
                      [](TForm451& w, const shell::PickedRow& r) { w.alegeContract(r.text(QStringLiteral("NRCONTRACT"))); });
    // TForm451 is given just the document number, unlike the other windows filled from TForm331,
    // which receive the whole row.
    addMode<TForm451>(services, QStringLiteral("TForm331"), 11,
                      [](TForm451& w, const shell::PickedRow& r) { w.adaugaFactura(r.text(QStringLiteral("NRDOC"))); }, true);

    addMode<TForm525>(services, QStringLiteral("TForm269"), 9, [](TForm525& w, const shell::PickedRow& r) { w.alegeEfect(r); });
    addMode<TForm525>(services, QStringLiteral("TForm68"), 55, [](TForm525& w, const shell::PickedRow& r) { w.alegePartener(r); });
    addRefusableMode<TForm525>(services, QStringLiteral("TForm33"), 50, [](TForm525& w, const shell::PickedRow& r) { return w.alegeCont(true, r); });
    addRefusableMode<TForm525>(services, QStringLiteral("TForm33"), 51, [](TForm525& w, const shell::PickedRow& r) { return w.alegeCont(false, r); });
    addMode<TForm525>(services, QStringLiteral("TForm331"), 7, [](TForm525& w, const shell::PickedRow& r) { w.adaugaFactura(r); }, true);

    // A number here must match the one the window uses when it opens that picker. For TForm933,
    // 295 fills the debit account and 296 the credit account, while 15 occurs twice without
    // clashing: a split category under TForm941 and an invoice under TForm331.
    addMode<TForm933>(services, QStringLiteral("TForm508"), 12, [](TForm933& w, const shell::PickedRow& r) { w.alegeContBancar(r); });
    addRefusableMode<TForm933>(services, QStringLiteral("TForm33"), 295, [](TForm933& w, const shell::PickedRow& r) { return w.alegeCont(true, r); });
    addRefusableMode<TForm933>(services, QStringLiteral("TForm33"), 296, [](TForm933& w, const shell::PickedRow& r) { return w.alegeCont(false, r); });
    addMode<TForm933>(services, QStringLiteral("TForm68"), 159, [](TForm933& w, const shell::PickedRow& r) { w.alegePartener(r); });
    addMode<TForm933>(services, QStringLiteral("TForm941"), 10, [](TForm933& w, const shell::PickedRow& r) { w.alegeCategorie(true, r); });
    addMode<TForm933>(services, QStringLiteral("TForm941"), 15, [](TForm933& w, const shell::PickedRow& r) { w.alegeCategorie(false, r); });
    addMode<TForm933>(services, QStringLiteral("TForm331"), 15, [](TForm933& w, const shell::PickedRow& r) { w.adaugaFactura(r); }, true);
}

} // namespace treasury
