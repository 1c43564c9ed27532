/*
 * Ties each picker mode to a callback that hands the chosen record to the window waiting for it.
 * Chart accounts go through the AccountPicker state, operators through the OperatorPicker state,
 * and the other registers through services.pickers(), keyed by picker name and mode. The callbacks
 * look for the target window when a choice is made, not at registration, and write nothing if it
 * is not there. They hold services by reference, so it must outlive the registrations.
 */
#include "setup/ui/accounting_picker_modes.h"
#include "setup/account_choice.h"
#include "setup/param_catalogue.h"
#include "setup/ui/account_reattach_window.h"
#include "setup/ui/currency_opening_window.h"
#include "setup/ui/exchange_accounts_window.h"
#include "setup/ui/item_accounts_window.h"
#include "setup/ui/k_templates_window.h"
#include "setup/ui/number_centraliser_window.h"
#include "setup/ui/operator_picker_window.h"
#include "setup/ui/promissory_forms_window.h"
#include "setup/ui/parameters_window.h"
#include "setup/ui/partner_accounts_window.h"
#include "setup/ui/partner_opening_windows.h"

#include "shell/commands/command_registry.h"

#include <QLineEdit>

namespace setup {

namespace {

// The columns a register's chosen row hands back: the record's id and its text.
struct PickedColumns {
    // These are column names and not values; the callback in parameters uses them to read the
    // chosen row.
    QString id, text;
};

// Any picker not tested here gets the last pair, so a new picker in the parameter catalogue whose
// rows use other column names needs its own branch.
PickedColumns columnsOf(const QString& picker)
{
    if (picker == u"TForm59")
        return {QStringLiteral("IDNOTA"), QStringLiteral("NRNOTA")};
    if (picker == u"TForm174")
        return {QStringLiteral("IDGESTIONAR"), QStringLiteral("DENUMIRE")};
    if (picker == u"TForm407")
        return {QStringLiteral("IDCLASIF"), QStringLiteral("SIMBOLC")};
    if (picker == u"TForm406")
        return {QStringLiteral("IDGESTIUNE"), QStringLiteral("SIMBOL")};
    return {QStringLiteral("IDCONT"), QStringLiteral("SIMBOL")};   // TForm408
}

// The accounting parameters: every box's code or mode writes its parameter.
void parameters(shell::Services& services)
{
    for (const ParamEntry& e : paramCatalogue()) {
        // The number is copied out of the entry because the callback outlives this loop and must
        // not refer to e.
        const int edit = e.edit;
        // Chart accounts have their own registry, whose callback receives a ContAles. The other
        // pickers hand back a row, which has to be read by column name.
        if (e.picker == u"TForm33") {
            // The first flag refuses parent accounts and the second, false here, limits the choice
            // to one account.
            services.state<AccountPicker>().moduri.add(e.mode, {true, false, [&services, edit](const ContAles& c) {
                                                          if (auto* w = services.commands().window<TForm536>())
                                                              w->alegere(edit, c.id, c.simbol);
                                                          return true;
                                                      }});
            continue;
        }
        const PickedColumns cols = columnsOf(e.picker);
        // cols is captured by value, so the column names stay with the callback after this pass of
        // the loop ends.
        services.pickers().add(e.picker, e.mode, [&services, edit, cols](const shell::PickedRow& r) {
            if (auto* w = services.commands().window<TForm536>())
                w->alegere(edit, r.integer(cols.id), r.text(cols.text));
            return true;
        });
    }
}

// A chart code of the edit form (a parent refused) whose choice goes to window W.
template <typename W>
void accountCode(shell::Services& services, int code, std::function<void(W&, const ContAles&)> write,
                 bool refuseParent = true)
{
    // write is copied into the stored callback, since it is called long after this function has
    // returned. Callers must name W explicitly, because it cannot be deduced from a lambda passed
    // as a std::function.
    services.state<AccountPicker>().moduri.add(code, {refuseParent, false, [&services, write](const ContAles& c) {
                                                   if (auto* w = services.commands().window<W>())
                                                       write(*w, c);
                                                   return true;
                                               }});
}

// A chart code that appends every selected account that is not a parent.
template <typename W>
void appendedRowsCode(shell::Services& services, int code)
{
    // The second flag allows several accounts to be chosen; the callback receives them one at a
    // time and adds a row for each.
    services.state<AccountPicker>().moduri.add(code, {true, true, [&services](const ContAles& c) {
                                                   if (auto* w = services.commands().window<W>())
                                                       w->adaugaCont(c);
                                                   return true;
                                               }});
}

} // namespace

// The mode numbers are an agreement with the windows that open the pickers: a number changed here
// must change there too. Codes from the parameter catalogue go into the same registries, so a new
// code should not repeat one already used for the same picker.
void registerAccountingPickerModes(shell::Services& services)
{
    parameters(services);
    appendedRowsCode<TForm58>(services, 207);
    appendedRowsCode<TForm814>(services, 259);
    services.pickers().add(QStringLiteral("TForm68"), 139, [&services](const shell::PickedRow& r) {
        if (auto* w = services.commands().window<TForm814>())
            w->seteazaPartener(r.integer(QStringLiteral("IDPARTENER")), r.text(QStringLiteral("DENUMIRE")));
        return true;
    });
    // Five consecutive codes map to fields 0 to 4, so code 251 writes field 251 - 249 = 2. The
    // field is captured by value, which keeps each callback on its own number.
    for (int field = 0; field < 5; ++field)
        accountCode<TForm200>(services, 249 + field,
                              [field](TForm200& w, const ContAles& c) { w.alegeCont(field, c.id, c.simbol); });
    // The visible symbol and the id behind it are set together so that they keep describing the
    // same account.
    accountCode<TForm693>(services, 188, [](TForm693& w, const ContAles& c) {
        w.cxButtonEdit1->setText(c.simbol);
        w.SeteazaIdCont(c.id);
    });
    // any account may be moved, a parent too
    accountCode<TForm722>(services, 204, [](TForm722& w, const ContAles& c) { w.alegeCont(c); }, false);

    services.state<OperatorPicker>().moduri.add(7, [&services](const OperatorAles& o) {
        if (auto* w = services.commands().window<TForm391>()) {
            w->cxButtonEdit1->setText(o.numePren);
            w->SeteazaIdUtilizator(o.id);
        }
    });
    // Only the bank's name is taken from the row; no id is passed on.
    services.pickers().add(QStringLiteral("TForm508"), 10, [&services](const shell::PickedRow& r) {
        if (auto* w = services.commands().window<TForm322>())
            w->seteazaBanca(r.text(QStringLiteral("BANCA")));
        return true;
    });
    // the item and warehouse accounts: the panel's chart codes and the other registers' modes
    const std::pair<int, int> itemAccountCodes[] = {{284, TForm779::CampReceptie}, {285, TForm779::CampVenit},
                                                   {286, TForm779::CampConsum},   {287, TForm779::CampTransfer},
                                                   {288, TForm779::CampProductie}};
    // Each code is bound to one field of the same window: choosing under 286, for example, writes
    // CampConsum.
    for (const auto& [code, camp] : itemAccountCodes)
        accountCode<TForm779>(services, code, [camp](TForm779& w, const ContAles& c) { w.alege(camp, c.id, c.simbol); });
    // Mode 39 appears twice without a clash, because a mode is registered under its picker's name:
    // once for TForm408 and once for TForm407.
    const struct {
        const char* picker;
        int mode, camp;
        const char *id, *text;
    } itemAccountModes[] = {{"TForm174", 43, TForm779::CampGestiune, "IDGESTIONAR", "DENUMIRE"},
                            {"TForm408", 39, TForm779::CampGestProd, "IDCONT", "SIMBOL"},
                            {"TForm407", 39, TForm779::CampClasificare, "IDCLASIF", "SIMBOLC"},
                            {"TForm406", 46, TForm779::CampCentruCost, "IDGESTIUNE", "SIMBOL"}};
    // Each row is captured by value. Its text pointers refer to string literals, so they stay
    // valid after the table goes out of scope.
    for (const auto& m : itemAccountModes)
        services.pickers().add(QLatin1String(m.picker), m.mode, [&services, m](const shell::PickedRow& r) {
            if (auto* w = services.commands().window<TForm779>())
                w->alege(m.camp, r.integer(QLatin1String(m.id)), r.text(QLatin1String(m.text)));
            return true;
        });
    // The item's id is read as text because it goes straight into an edit box.
    services.pickers().add(QStringLiteral("TForm67"), 95, [&services](const shell::PickedRow& r) {
        if (auto* w = services.commands().window<TForm779>()) {
            w->cxButtonEdit1->setText(r.text(QStringLiteral("IDPROD")));
            w->cxButtonEdit2->setText(r.text(QStringLiteral("DENUMIRE")));
        }
        return true;
    });
    // The window keeps the id and the symbol in fields of its own beside the text it shows, so all
    // three have to be updated together.
    accountCode<TForm393>(services, 117, [](TForm393& w, const ContAles& c) {
        w.IdCont = c.id;
        w.Cont = c.simbol;
        w.cxButtonEdit10->setText(c.simbol);
    });
    // the partner opening balances: the entry window that opened the picker
    for (const bool panou : {false, true})
        services.state<AccountPicker>().moduri.add(panou ? 75 : 74, {true, false, [&services, panou](const ContAles& c) {
                                                       // The target is the window recorded in
                                                       // PartnerOpeningCaller and not one looked up by
                                                       // type, so the choice returns to the window that
                                                       // asked. Code 75 passes panou as true and 74 as
                                                       // false.
                                                       if (Tform306* w = services.state<PartnerOpeningCaller>().window)
                                                           w->alegeCont(panou, c.id, c.simbolStocat);
                                                       return true;
                                                   }});
    // PickerMode is written out here to set its second member to true, which the other
    // registrations leave at its default.
    services.pickers().add(QStringLiteral("TForm68"), 77,
                           shell::PickerMode{[&services](const shell::PickedRow& r) {
                                                 if (Tform306* w = services.state<PartnerOpeningCaller>().window)
                                                     w->adaugaPartener(r.integer(QStringLiteral("IDPARTENER")),
                                                                       r.text(QStringLiteral("DENUMIRE")));
                                                 return true;
                                             },
                                             true});
    // the payment-instrument windows choose a form here (modes 1 and 2)
    services.pickers().setOpener(QStringLiteral("TForm322"), [&services](int mode) { alegeFormular(services, mode); });
}

} // namespace setup
