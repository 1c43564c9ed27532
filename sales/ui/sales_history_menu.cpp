/*
 * Adds the sales-history rebuilds and the service profitability calculations to the register
 * window's menu. Nothing runs while the menu is built: the actions hold copies of two small
 * lambdas which, once triggered, open a transaction, gather what the routine needs and call it.
 */
#include "sales/ui/sales_history_menu.h"

#include "platform/db/transaction.h"
#include "sales/sales_history.h"
#include "sales/ui/invoice_notes_menu.h"
#include "sales/ui/invoice_register_window.h"
#include "shell/core/data_module.h"

#include <QMenu>

namespace sales {

void adaugaComenziIstoric(TForm51& w, shell::Services& s, QMenu* meniu)
{
    meniu->addSeparator();
    // Takes the rebuild as a function pointer, so both commands share one set-up; month and year
    // are read at the click, not when the menu is built.
    const auto istoric = [&s](bool (*comanda)(MediuIstoric&)) {
        platform::db::Transaction tr(s.tg().dgest);
        const shell::WorkingContext& ctx = s.context();
        MediuIstoric m{tr, s.messages(), ctx.LunaCurenta.toInt(), ctx.AnulCurent.toInt(), ctx.LunaInchisa};
        comanda(m);
    };
    meniu->addAction(QStringLiteral("Actualizeaza istoric vanzari  in luna ..."), &w,
                     [istoric] { istoric(Actualizeazaistoricvanzari); });
    meniu->addAction(QStringLiteral("Actualizeaza istoric vanzari tot anul ..."), &w,
                     [istoric] { istoric(Actualizeazaistoricvanzaritotanul); });
    QMenu* profit = meniu->addMenu(QStringLiteral("Calcul profitabilitate vanzari servicii"));
    // Uses w and s by reference at the click; w is also the actions' context object, so Qt drops
    // the connections when the window goes.
    const auto calcul = [&w, &s](PotrivireServiciu p) {
        const QList<int> ids = facturiSelectate(w);
        platform::db::Transaction tr(s.tg().dgest);
        ProgresFacturi progres(w, int(ids.size()));
        CalculProfitabilitateServicii(tr, s.messages(), ids, p, [&progres](int i) { progres(i); });
    };
    profit->addAction(QStringLiteral("Descarcare de gestiune pe dispozitii de livrare (dupa cod articol)"), &w,
                      [calcul] { calcul(PotrivireServiciu::DupaCodArticol); });
    profit->addAction(QStringLiteral("Descarcare de gestiune pe dispozitii de livrare (dupa denumire)"), &w,
                      [calcul] { calcul(PotrivireServiciu::DupaDenumire); });
}

} // namespace sales
