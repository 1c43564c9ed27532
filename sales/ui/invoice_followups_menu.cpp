/*
 * Adds two sets of commands to the invoice register: order allocation in the invoices' menu, and
 * custody and guarantees in a menu it creates for the goods lines. Each handler takes its ids from
 * the grids at the moment of the click, runs one command with a transaction object of its own and
 * then refreshes what is on screen. Allocation works on the selected invoices and reloads the
 * whole register, while the goods-line commands reload only the lines, and only when the command
 * returns true.
 */
#include "sales/ui/invoice_followups_menu.h"

#include "platform/db/transaction.h"
#include "platform/ui/grid.h"
#include "sales/invoice_followups.h"
#include "sales/ui/invoice_notes_menu.h"
#include "sales/ui/invoice_register_window.h"
#include "shell/core/data_module.h"
#include "shell/core/main_window_setup.h"

#include <QAction>
#include <QMenu>

namespace sales {

bool repartizarePeComenzi(const shell::WorkingContext& ctx)
{
    // the production installations work from customer orders
    return shell::ProfilParticularizare(ctx.Particularizare) == 1;
}

namespace {

// Returns the ids of the selected goods lines, or an empty list when the grid has no current row,
// even if rows are still marked as selected.
QList<int> pozitiiSelectate(const TForm51& w)
{
    QList<int> ids;
    if (w.pozitii->currentRow() < 0)
        return ids;
    for (int r : w.pozitii->selectedRows())
        ids << w.pozitii->value(r, QStringLiteral("ID")).toInt();
    return ids;
}

// Returns 0 when no row is current, and callers treat 0 as no invoice.
int facturaCurenta(const TForm51& w)
{
    return w.facturi->currentRow() < 0 ? 0 : w.facturi->currentValue(QStringLiteral("IDDOC")).toInt();
}

// The register again on the invoice it stood on, with its goods lines.
void reinterogheaza(TForm51& w)
{
    // The id has to be taken before the query replaces the rows. The goods lines come last because
    // they follow the row that positionOn makes current.
    const int id = facturaCurenta(w);
    w.InterogareFacturi();
    w.facturi->positionOn(QStringLiteral("IDDOC"), id);
    w.InterogarePozSelectiv();
}

} // namespace

void adaugaComenziUrmariri(TForm51& w, shell::Services& s, QMenu* meniuFacturi)
{
    auto& db = s.tg().dgest;
    // Runs one piece of work with a new transaction object, which is destroyed before the caller
    // refreshes the grids. The handlers copy this lambda because the local one is gone once the
    // menu is built; the copies still refer to the same database, which must outlive the window.
    const auto cuTranzactie = [&db](auto&& lucru) {
        platform::db::Transaction tr(db);
        return lucru(tr);
    };
    QAction* repartizeaza = meniuFacturi->addAction(QStringLiteral("Repartizeaza livrarile automat pe comenzi de la clienti"));
    QAction* anuleaza =
        meniuFacturi->addAction(QStringLiteral("Anuleaza repartizeaza livrarile automat pe comenzi de la clienti"));
    QObject::connect(repartizeaza, &QAction::triggered, &w, [&w, &s, cuTranzactie] {
        cuTranzactie([&](platform::db::Transaction& tr) {
            RepartizeazaLivrari(tr, s.messages(), facturiSelectate(w), s.context().NumePrenumeUtilizator);
        });
        reinterogheaza(w);
    });
    QObject::connect(anuleaza, &QAction::triggered, &w, [&w, &s, cuTranzactie] {
        cuTranzactie([&](platform::db::Transaction& tr) { AnuleazaRepartizarea(tr, s.messages(), facturiSelectate(w)); });
        reinterogheaza(w);
    });
    // The customisation is checked each time the menu opens, so a change in the context shows
    // without rebuilding the menu. Both actions appear or disappear together.
    QObject::connect(meniuFacturi, &QMenu::aboutToShow, repartizeaza, [&s, repartizeaza, anuleaza] {
        const bool vizibil = repartizarePeComenzi(s.context());
        repartizeaza->setVisible(vizibil);
        anuleaza->setVisible(vizibil);
    });

    // PopupMenu2: the goods lines of the current invoice
    auto* meniuPozitii = new QMenu(&w);
    meniuPozitii->setObjectName(QStringLiteral("PopupMenu2"));
    w.pozitii->setMultiSelect(true);
    w.pozitii->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position relative to the widget, while popup() expects screen
    // coordinates.
    QObject::connect(w.pozitii, &QWidget::customContextMenuRequested, &w,
                     [&w, meniuPozitii](const QPoint& p) { meniuPozitii->popup(w.pozitii->mapToGlobal(p)); });
    meniuPozitii->addAction(QStringLiteral("Adauga in custodie ..."), &w, [&w, &s, cuTranzactie] {
        const QList<int> linii = pozitiiSelectate(w);
        // Adding to custody needs the invoice id as well as the lines, whereas removal below works
        // from the line ids alone.
        if (facturaCurenta(w) == 0 || linii.isEmpty())
            return;
        if (cuTranzactie([&](platform::db::Transaction& tr) {
                return AdaugaInCustodie(tr, s.messages(), facturaCurenta(w), linii, s.context().NumePrenumeUtilizator);
            }))
            w.InterogarePozSelectiv();
    });
    meniuPozitii->addAction(QStringLiteral("Sterge din custodie ..."), &w, [&w, &s, cuTranzactie] {
        const QList<int> linii = pozitiiSelectate(w);
        if (linii.isEmpty())
            return;
        if (cuTranzactie([&](platform::db::Transaction& tr) { return StergeDinCustodie(tr, s.messages(), linii); }))
            w.InterogarePozSelectiv();
    });
    meniuPozitii->addAction(QStringLiteral("Adauga articolul in modulul gestiune garantii produse ..."), &w,
                            [&w, &s, cuTranzactie] {
                                // Works on the current line only: with three lines selected, just
                                // the one holding the cursor is passed on.
                                if (facturaCurenta(w) == 0 || w.pozitii->currentRow() < 0)
                                    return;
                                const int linie = w.pozitii->currentValue(QStringLiteral("ID")).toInt();
                                if (cuTranzactie([&](platform::db::Transaction& tr) {
                                        return AdaugaInGarantiiProduse(tr, s.messages(), facturaCurenta(w), linie,
                                                                       s.context().NumePrenumeUtilizator);
                                    }))
                                    w.InterogarePozSelectiv();
                            });
}

} // namespace sales
