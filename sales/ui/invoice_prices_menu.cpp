/*
 * Adds the price commands to the invoice's goods grid and fills the price-list field from a
 * picker. Each command is a function over a transaction and the invoice, and aplicaPreturi runs
 * it: header first, then the command in a read scope, then the lines and totals on screen. The
 * picker's choice is set on the window, and the list command reads the id from the invoice when it
 * is run.
 */
#include "sales/ui/invoice_prices_menu.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "sales/invoice_prices.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_window.h"
#include "shell/core/read_scope.h"
#include "shell/core/error_texts.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>

namespace sales {

void TForm41::aplicaPreturi(const std::function<void(platform::db::Transaction&, Factura&)>& comanda)
{
    // Read before the command, which works on f_ and may depend on header values such as the price
    // list.
    citesteAntet();
    try {
        // Declared inside the try, so on an error the scope has ended before the handler redraws
        // the grid and shows the message.
        shell::ReadScope rs(rTr_);
        comanda(rTr_, f_);
    } catch (const platform::db::DbError& e) {
        // the lines already changed keep their values
        arataLinii(*lc, f_.linii);
        s_.messages().eroare(QStringLiteral("Korvane"), shell::MesajEroareBD(e));
        return;
    }
    arataLinii(*lc, f_.linii);
    CalculValori();
}

QLineEdit* campListaPreturi(TForm41& w, shell::Services& s)
{
    auto* e = new QLineEdit(&w);
    e->setObjectName(QStringLiteral("cxButtonEdit19"));
    e->setReadOnly(true);
    QAction* a = e->addAction(w.style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    // The window is the connection's context, so the connection ends with it; `s` is held by
    // reference and must outlive the window.
    QObject::connect(a, &QAction::triggered, &w, [&s] {
        if (s.pickers().canOpen(QStringLiteral("TForm380")))
            s.pickers().open(QStringLiteral("TForm380"), 1);
    });
    return e;
}

void meniuPreturi(TForm41& w)
{
    using Comanda = std::function<void(platform::db::Transaction&, Factura&)>;
    const auto adauga = [&w](const char* text, Comanda c) {
        auto* a = new QAction(QString::fromLatin1(text), w.lc);
        // The command is copied into the slot, because it runs long after meniuPreturi has
        // returned. The helpers below capture their kind by value for the same reason.
        QObject::connect(a, &QAction::triggered, &w, [&w, c] { w.aplicaPreturi(c); });
        w.lc->view()->addAction(a);
    };
    adauga("Trage preturi de vanzare din lista de preturi",
           [](platform::db::Transaction& r, Factura& f) { tragePreturiDinLista(r, f, f.idListaPret); });
    const auto ultimul = [](UltimulPret fel) {
        return [fel](platform::db::Transaction& r, Factura& f) { trageUltimulPret(r, f, fel); };
    };
    adauga("Trage ultimul pret de vanzare fara tva facturat la client ...", ultimul(UltimulPret::FaraTva));
    adauga("Trage ultimul pret de vanzare cu tva facturat la client ...", ultimul(UltimulPret::CuTva));
    adauga("Trage ultimul pret de vanzare in valuta facturat la client ...", ultimul(UltimulPret::Valuta));
    const auto reconstruieste = [](Reconstruire fel) {
        // The transaction goes unused here: these prices are worked out from the invoice alone.
        return [fel](platform::db::Transaction&, Factura& f) { reconstruiestePreturi(f, fel); };
    };
    adauga("Reconstruieste pret de vanzare in RON (baza pret valuta)", reconstruieste(Reconstruire::RonDinValuta));
    adauga("Reconstruieste pret de vanzare in valuta (baza pret RON fara TVA)", reconstruieste(Reconstruire::ValutaDinRonFaraTva));
    adauga("Reconstruieste pret de vanzare in valuta (baza pret RON cu TVA)", reconstruieste(Reconstruire::ValutaDinRonCuTva));
    const auto comanda = [](PretComanda fel) {
        return [fel](platform::db::Transaction& r, Factura& f) { tragePretComanda(r, f, fel); };
    };
    adauga("Trage pretul de vanzare din dosar comenzi clienti in RON (pret fara TVA)", comanda(PretComanda::Lei));
    adauga("Trage pretul de vanzare din dosar comenzi clienti in valuta (pret fara TVA)", comanda(PretComanda::Valuta));
    // With this policy Qt builds the context menu from the view's own actions, so no menu object
    // is needed.
    w.lc->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void inregistreazaAlegereaListei(shell::Services& services)
{
    // Window name and mode 1 must match the open() call in campListaPreturi, or the choice does
    // not reach this handler.
    services.pickers().add(QStringLiteral("TForm380"), 1, [](const shell::PickedRow& r) {
        TForm41* w = TForm41::instance();
        if (!w)
            return false;
        w->SeteazaIdListaPret(r.integer(QStringLiteral("ID")));
        w->listaPreturi->setText(r.text(QStringLiteral("DENUMIRE")));
        return true;
    });
}

} // namespace sales
