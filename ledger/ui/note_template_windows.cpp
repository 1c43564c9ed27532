/*
 * Connects the picker windows to whichever template editor or note from a template is currently
 * open. Each of those windows registers itself in a state object held by the services, and the
 * handlers added here look it up at the moment of a pick, then pass the row's fields to it. The
 * picker name and mode number together decide which window and which field receive the row. A
 * typed note number takes a separate path, through a direct lookup.
 */
#include "ledger/ui/note_template_windows.h"

#include "ledger/note_template_note.h"
#include "ledger/ui/box_edit.h"
#include "ledger/ui/note_template_editor_window.h"
#include "ledger/ui/note_template_note_window.h"
#include "shell/commands/services.h"
#include "shell/core/read_scope.h"

#include <QLineEdit>

#include <QPointer>

namespace ledger {

namespace {

// QPointer turns null when its window is destroyed, so a pick made later finds no window instead
// of a dangling pointer. Neither pointer owns its window.
struct FerestreSabloaneNote {
    QPointer<TForm155> editor;
    QPointer<TForm157> nota;
};

// Number 3 with the name Vanzari gives "3-Vanzari".
QString textJurnal(const shell::PickedRow& r)
{
    return r.text("NRJURNAL") + QLatin1Char('-') + r.text("DENUMIRE");
}

// W is given explicitly by the callers, which lets their lambdas convert to std::function. The
// handler keeps a reference to the services, so these must outlive it, and its own copy of scrie.
template <typename W>
void mod(shell::Services& s, const char* picker, int m, std::function<void(W&, const shell::PickedRow&)> scrie)
{
    s.pickers().add(QLatin1String(picker), m, [&s, scrie](const shell::PickedRow& r) {
        FerestreSabloaneNote& f = s.state<FerestreSabloaneNote>();
        W* w = nullptr;
        // Resolved at compile time: TForm155 uses the editor pointer and any other W the note
        // pointer, so a third window type needs its own branch.
        if constexpr (std::is_same_v<W, TForm155>)
            w = f.editor.data();
        else
            w = f.nota.data();
        // False tells the picker side that no open window took the row.
        if (!w)
            return false;
        scrie(*w, r);
        return true;
    });
}

} // namespace

std::optional<int> TipNotaTastat(shell::Services& services, platform::db::Transaction& tr, QLineEdit* caseta,
                                 const QString& titlu)
{
    if (caseta->text().trimmed().isEmpty())
        return std::nullopt;
    std::optional<int> id;
    shell::readScoped(tr, services.messages(), titlu,
                      [&] { id = CautaTipNotaDupaNumar(tr, caseta->text(), services.messages()); });
    // An unknown number empties the box, so the text left there is either blank or a number that
    // was found.
    if (!id)
        caseta->clear();
    return id.value_or(0);
}

// A later call replaces the earlier window, so picks go to the last one registered.
void ActiveazaEditorulDeSablon(shell::Services& services, TForm155* w)
{
    services.state<FerestreSabloaneNote>().editor = w;
}

void ActiveazaNotaDinSablon(shell::Services& services, TForm157* w)
{
    services.state<FerestreSabloaneNote>().nota = w;
}

void inregistreazaModurileSabloanelorDeNote(shell::Services& services)
{
    // The first pass binds the debit side and the second the credit side; for the note, accounts
    // use 16 then 17. The partner modes pair up the same way, with 21 and 22 passing true for
    // toateRandurile where 19 and 20 pass false.
    for (const bool debit : {true, false}) {
        mod<TForm155>(services, "TForm33", debit ? 1 : 2,
                      [debit](TForm155& w, const shell::PickedRow& r) { w.contAles(debit, r.integer("IDCONT"), r.text("DENCONT")); });
        mod<TForm157>(services, "TForm33", debit ? 16 : 17, [debit](TForm157& w, const shell::PickedRow& r) {
            w.contAles(debit, r.integer("IDCONT"), r.text("DENCONT"), ContCuPartener(r.text("ALTTIP")));
        });
        mod<TForm157>(services, "TForm68", debit ? 19 : 20, [debit](TForm157& w, const shell::PickedRow& r) {
            w.partenerAles(debit, false, r.integer("IDPARTENER"), r.text("DENUMIRE"));
        });
        mod<TForm157>(services, "TForm68", debit ? 21 : 22, [debit](TForm157& w, const shell::PickedRow& r) {
            w.partenerAles(debit, true, r.integer("IDPARTENER"), r.text("DENUMIRE"));
        });
    }
    mod<TForm155>(services, "TForm65", 4,
                  [](TForm155& w, const shell::PickedRow& r) { w.jurnalAles(r.integer("IDJURNAL"), textJurnal(r)); });
    mod<TForm157>(services, "TForm65", 5,
                  [](TForm157& w, const shell::PickedRow& r) { w.jurnalAles(r.integer("IDJURNAL"), textJurnal(r)); });
    mod<TForm155>(services, "TForm59", 3,
                  [](TForm155& w, const shell::PickedRow& r) { w.tipNotaAles(r.integer("IDNOTA"), r.text("NRNOTA")); });
    // Only the number is written into the box here; the id in the row is not passed on.
    mod<TForm157>(services, "TForm59", 4, [](TForm157& w, const shell::PickedRow& r) {
        w.cxButtonEdit1->setText(r.text("NRNOTA"));
    });
}

} // namespace ledger
