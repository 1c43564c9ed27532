/*
 * Connects the picker windows with the windows that ask them for a choice. An opener is kept under
 * a picker's name and shows it in the mode it is given. A mode, kept under a picker's name and
 * number, writes the chosen row into the open window of one type. A choice therefore travels as a
 * PickedRow, read by column name, into the target's setters and fields. The handlers run long
 * after registration, so the services object has to outlive them.
 */
#include "catalog/ui/partner_pickers.h"
#include "catalog/partner_card_data.h"
#include "catalog/ui/county_window.h"
#include "catalog/ui/partner_card_window.h"
#include "catalog/ui/partner_groups_window.h"
#include "catalog/ui/legal_interest_windows.h"
#include "catalog/ui/partner_register_window.h"
#include "catalog/ui/supplier_evaluation_windows.h"

#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"

#include <QLineEdit>

namespace catalog {

namespace {

// A mode that writes into the program-wide window of W, when there is one.
template <typename W>
void addMode(shell::Services& s, const QString& picker, int mode, std::function<void(W&, const shell::PickedRow&)> write)
{
    // The lambda keeps its own copy of write, because the parameter is gone by the time a row is
    // chosen; s is held by reference.
    s.pickers().add(picker, mode, [&s, write](const shell::PickedRow& r) {
        // The window is looked up at the moment of choice, so it may have been opened or replaced
        // since registration.
        W* w = s.commands().window<W>();
        if (!w)
            return false;
        write(*w, r);
        return true;
    });
}

} // namespace

void registerPartnerPickers(shell::Services& services)
{
    shell::Pickers& p = services.pickers();
    p.setOpener(QStringLiteral("TForm68"), [&services](int mode) { openPartnerPicker(services, mode); });
    p.setOpener(QStringLiteral("TForm16"), [&services](int mode) { openCountyPicker(services, mode); });
    p.setOpener(QStringLiteral("TForm12"), [&services](int mode) { openGroupingPicker(services, mode); });
    p.setOpener(QStringLiteral("TForm661"), [&services](int mode) { openInterestTemplatePicker(services, mode); });

    addMode<TForm13>(services, QStringLiteral("TForm16"), 1, [](TForm13& card, const shell::PickedRow& r) {
        card.SeteazaJudet(r.text("DENJUDET"), r.text("CODD394"), r.text("CODJUDET"));
    });
    // The name shown and both codes are written together; otherwise the text and the stored codes
    // could belong to different counties.
    addMode<TForm68>(services, QStringLiteral("TForm16"), 2, [](TForm68& registru, const shell::PickedRow& r) {
        registru.dxEdit4->setText(r.text("DENJUDET"));
        registru.SeteazaCodJudet(r.text("CODD394"));
        registru.SeteazaCodJudetRom(r.text("CODJUDET"));
    });
    addMode<TForm13>(services, QStringLiteral("TForm12"), 2, [](TForm13& card, const shell::PickedRow& r) {
        card.SeteazaGrupaRand(r.integer("IDGRUPAP"), r.text("DENUMIRE"));
    });
    addMode<TForm13>(services, QStringLiteral("TForm33"), 6, [](TForm13& card, const shell::PickedRow& r) {
        card.SeteazaContSold(r.integer("IDCONT"), r.text("DENCONT"));
    });
    // One mode per account position: a = 0 registers 111 and a = 2 registers 113. Capturing a by
    // value lets each handler keep its own position after the loop has moved on.
    for (int a = 0; a < kPartnerAccounts; ++a)
        addMode<TForm13>(services, QStringLiteral("TForm33"), 111 + a, [a](TForm13& card, const shell::PickedRow& r) {
            card.SeteazaContAles(a, r.integer("IDCONT"), r.text("DENCONT"));
        });
    // the discount editor's items: a new line per chosen item, or the focused line
    addMode<TForm68>(services, QStringLiteral("TForm67"), 62, [](TForm68& registru, const shell::PickedRow& r) {
        registru.AdaugaLinieDiscount(r.text("IDPROD"), r.text("DENUMIRE"));
    });
    addMode<TForm68>(services, QStringLiteral("TForm67"), 63, [](TForm68& registru, const shell::PickedRow& r) {
        registru.SeteazaArticolDiscount(r.text("IDPROD"), r.text("DENUMIRE"));
    });
    addMode<TForm68>(services, QStringLiteral("TForm661"), 1, [](TForm68& registru, const shell::PickedRow& r) {
        registru.SeteazaIdSablonDobanda(r.integer("ID"));
        registru.sablon->setText(r.text("DENUMIRE"));
    });
    addMode<TForm967>(services, QStringLiteral("TForm68"), 12, [](TForm967& chestionar, const shell::PickedRow& r) {
        chestionar.cxButtonEdit1->setText(r.text("DENUMIRE"));
        chestionar.SeteazaIdFurnizor(r.integer("IDPARTENER"));
    });
    // the merge's partner goes to the program-wide register, not to the picker's caller
    addMode<TForm68>(services, QStringLiteral("TForm68"), 127, [](TForm68& registru, const shell::PickedRow& r) {
        registru.SeteazaIdPartenerNou(r.integer("IDPARTENER"));
        registru.cxButtonEdit3->setText(r.text("DENUMIRE"));
        // The same id is shown as text and kept as a number, so both must come from the same
        // column.
        registru.cxTextEdit8->setText(QString::number(r.integer("IDPARTENER")));
    });
}

} // namespace catalog
