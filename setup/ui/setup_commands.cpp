/*
 * Registers the setup windows with the command registry and ties them to the pickers. Openers,
 * keyed by window name, start a picker in a given mode; mode handlers carry the chosen record back
 * to the window that shows it. registerWindows only stores these handlers, and they run later, on
 * a user's choice. They hold `services` by reference, so it must outlive them.
 */
#include "setup/ui/setup_commands.h"
#include "setup/ui/accounting_picker_modes.h"
#include "setup/ui/document_notes_window.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/account_window.h"
#include "setup/ui/chart_register_window.h"
#include "setup/ui/delivery_vat_codes_window.h"
#include "setup/ui/operator_picker_window.h"
#include "setup/ui/account_reattach_window.h"
#include "setup/ui/currency_opening_window.h"
#include "setup/ui/exchange_accounts_window.h"
#include "setup/ui/item_accounts_window.h"
#include "setup/ui/k_templates_window.h"
#include "setup/ui/lei_opening_window.h"
#include "setup/ui/number_centraliser_window.h"
#include "setup/ui/opening_import_window.h"
#include "setup/ui/promissory_forms_window.h"
#include "setup/ui/parameters_window.h"
#include "setup/ui/partner_accounts_window.h"
#include "setup/ui/partner_opening_windows.h"
#include "setup/ui/purchase_vat_codes_window.h"
#include "setup/ui/series_window.h"
#include "setup/ui/settings_window.h"
#include "setup/ui/vat_rates_window.h"
#include "setup/ui/vat_journals_window.h"
#include "setup/ui/document_notes_window.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/document_notes_viewer.h"

#include <QLineEdit>

namespace setup {

namespace {

// The journal boxes of a VAT-code window: modes `base` and `base + 1` of the journal picker.
template <typename W>
void journalBoxes(shell::Services& services, int base)
{
    // With base 33, the first pass registers mode 33 for the `baza` journal and the second
    // registers mode 34 for the other one.
    for (const bool baza : {true, false})
        services.state<JournalPicker>().moduri.add(baza ? base : base + 1, [&services, baza](const JurnalAles& j) {
            // The window is looked up when a journal is chosen, not at registration, and the
            // choice is dropped if the lookup gives null.
            if (auto* w = services.commands().window<W>())
                w->setJournal(baza, j.id, j.numar, j.denumire);
        });
}

} // namespace

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    // the proposed rows of any document window
    services.state<shell::NoteDocument>().arata = [&services](const QString& idDocTmp) {
        // The rows are queried before exec(), which does not return until the window closes.
        TForm85& w = noteContabile(services);
        w.InterogareOperatii(idDocTmp);
        w.exec();
    };
    registry.add<TForm723>();
    registry.add<TForm603>();
    registry.add<TForm303>();
    registry.add<TForm65>();
    registry.add<TForm1018>();
    registry.add<TForm1031>();
    registry.add<TForm47>();
    registry.add<TForm26>();
    registry.add<TForm58>();
    registry.add<TForm814>();
    registry.add<TForm200>();
    registry.add<TForm693>();
    registry.add<TForm722>();
    registry.add<TForm391>();
    registry.add<TForm322>();
    registry.add<TForm128>();
    registry.add<TForm439>();
    registry.add<TForm307>();
    registry.add<TForm779>();
    registry.add<TForm536>();
    registry.add<TForm393>();
    registry.add<TForm364>();

    services.pickers().setOpener(QStringLiteral("TForm33"), [&services](int code) { alegeCont(services, code); });
    // the proposed note of another area's document, by its temporary key (the search text)
    services.pickers().setOpener(QStringLiteral("TForm85"), [&services](int) {
        // The mode number is ignored, since the search text says what to show. This opener loads
        // through InterogareOperatiiPart, while the `arata` handler above uses InterogareOperatii
        // on the window from the same noteContabile call.
        TForm85& w = noteContabile(services);
        w.InterogareOperatiiPart(services.pickers().takeSearch(QStringLiteral("TForm85")).text);
        w.exec();
    });
    services.pickers().setOpener(QStringLiteral("TForm65"), [&services](int mode) { alegeJurnal(services, mode); });
    services.pickers().setOpener(QStringLiteral("TForm1018"), [&services](int mode) {
        // A new picker on the stack for each opening, apart from the window registered above: its
        // mode must be set before exec(), and nothing chosen in it carries over to the next
        // opening.
        TForm1018 w(services);
        w.SeteazaModAlegere(mode);
        w.exec();
    });
    services.pickers().setOpener(QStringLiteral("TForm1031"), [&services](int mode) {
        TForm1031 w(services);
        w.SeteazaModAlegere(mode);
        w.exec();
    });
    services.pickers().setOpener(QStringLiteral("TForm172"), [&services](int mode) {
        // TForm172 is not among the types added to the registry above, so here it is reached by
        // its picker name.
        TForm172 w(services);
        w.SeteazaModAlegere(mode);
        w.exec();
    });

    // the series register's user box
    services.state<OperatorPicker>().moduri.add(2, [&services](const OperatorAles& o) {
        if (auto* w = services.commands().window<TForm303>()) {
            // Name and id must change together: the box only displays the name, while the id is
            // kept separately in the window.
            w->cxButtonEdit1->setText(o.numePren);
            w->SeteazaIdUtilizator(o.id);
        }
    });
    // Each call takes two consecutive modes, 33 and 34 here and 35 and 36 below, so the bases must
    // stay at least two apart.
    journalBoxes<TForm1018>(services, 33);
    journalBoxes<TForm1031>(services, 35);
    registerAccountingPickerModes(services);
}

} // namespace setup
