/*
 * Runs the accounting note and validation commands on the invoices selected in the register. All
 * three menu entries go through ruleaza, which reads the selected invoices, packs the
 * transactions, user, period and callbacks into one environment and calls the chosen command with
 * it. Progress is reported back through a callback that drives a dialog, and the register is
 * listed again only if the command reports that it ran.
 */
#include "sales/ui/invoice_notes_menu.h"

#include "platform/db/transaction.h"
#include "platform/ui/grid.h"
#include "sales/invoice_notes.h"
#include "sales/ui/invoice_register_window.h"
#include "shell/commands/document_posting.h"
#include "shell/core/data_module.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QProgressDialog>

namespace sales {

// Without a current row the list is empty, even if rows remain selected. The order allocation
// commands use this function too.
QList<int> facturiSelectate(const TForm51& w)
{
    QList<int> ids;
    if (w.facturi->currentRow() < 0)
        return ids;
    for (int r : w.facturi->selectedRows())
        ids << w.facturi->value(r, QStringLiteral("IDDOC")).toInt();
    return ids;
}

ProgresFacturi::ProgresFacturi(TForm51& w, int n) : w_(w), n_(n) {}

ProgresFacturi::~ProgresFacturi() = default;

void ProgresFacturi::operator()(int i)
{
    // shown from the first invoice on, so never over the command's question
    if (!bara_) {
        // The null button text leaves the dialog without a cancel button. For 5 invoices the range
        // is 0 to 4; max keeps the upper end from falling below 0.
        bara_ = std::make_unique<QProgressDialog>(QString(), QString(), 0, std::max(0, n_ - 1), &w_);
        bara_->setWindowModality(Qt::WindowModal);
        bara_->setMinimumDuration(0);
    }
    bara_->setValue(i);
    QCoreApplication::processEvents();
    // The index starts at 0, so with 5 invoices the call for index 4 closes the dialog.
    if (i + 1 >= n_)
        bara_.reset();   // gone before the closing message
}

namespace {

using Comanda = RezultatComanda (*)(const QList<FacturaDeContat>&, MediuNote&);

void ruleaza(TForm51& w, shell::Services& s, Comanda comanda, QAction* actiune)
{
    const QList<int> ids = facturiSelectate(w);
    auto& db = s.tg().dgest;
    platform::db::Transaction wTr(db), rTr(db);
    QList<FacturaDeContat> facturi;
    if (!shell::readScoped(rTr, s.messages(), QStringLiteral("Dosar facturi emise"),
                           [&] { facturi = citesteFacturiEmise(rTr, ids); }))
        return;
    const shell::WorkingContext& ctx = s.context();
    // Declared before the environment because the progress callback refers to it, so it has to
    // live until the command returns.
    ProgresFacturi progres(w, int(facturi.size()));
    MediuNote m{db, wTr, rTr, s.messages(), s.state<shell::PostareDocumente>(), ctx.NumePrenumeUtilizator,
                ctx.LunaCurenta, ctx.AnulCurent, ctx.LunaInchisa,
                {ctx.DataFirma.idcontneincluse, ctx.DataFirma.centrudecontare},
                [&s] { return shell::IdTemporar(s.tg()); }, [&progres](int i) { progres(i); }};
    // not started twice while the window repaints between invoices
    actiune->setEnabled(false);
    const RezultatComanda r = comanda(facturi, m);
    actiune->setEnabled(true);
    // The read transaction may still be open after the command, so it is closed before the
    // register is queried again.
    if (rTr.inTransaction())
        rTr.commit();
    if (r == RezultatComanda::Rulat)
        w.InterogareFacturi();
}

} // namespace

void adaugaComenziNote(TForm51& w, shell::Services& s, QMenu* meniu)
{
    struct Intrare {
        const char* text;
        int drept;
        Comanda comanda;
    };
    static const Intrare intrari[] = {
        {"Genereaza notele contabile ...", 1258, Genereazanotelecontabile},
        {"Sterge notele contabile generate ...", 1259, Stergenotelecontabilegenerate},
        {"Valideaza gestiunea si pretul de inregistrare ...", 1261, Valideazagestiuneasipretuldeinregistrare},
    };
    meniu->addSeparator();
    for (const Intrare& i : intrari) {
        QAction* a = meniu->addAction(QString::fromLatin1(i.text));
        QObject::connect(a, &QAction::triggered, &w, [&w, &s, a, c = i.comanda] { ruleaza(w, s, c, a); });
        // Rights are checked at each opening of the menu, so a change in them takes effect without
        // rebuilding it.
        QObject::connect(meniu, &QMenu::aboutToShow, a, [&s, a, d = i.drept] { a->setEnabled(s.hasRight(d)); });
    }
}

} // namespace sales
