/*
 * Builds the register's serials button and the floating panel it opens. From the panel, the
 * selected invoices' ids go to AlocaSeriiDispuse in one transaction, or the manual allocation
 * window is opened through the pickers.
 */
#include "sales/ui/invoice_serials_panel.h"

#include "platform/db/transaction.h"
#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/named_control.h"
#include "sales/invoice_serials.h"
#include "sales/ui/invoice_notes_menu.h"
#include "sales/ui/invoice_register_window.h"
#include "shell/commands/pickers.h"
#include "shell/core/data_module.h"

#include <QPushButton>

namespace sales {

QPushButton* butonSeriiProduse(TForm51& w, shell::Services& s)
{
    auto* buton = platform::ui::named<QPushButton>(&w, "cxButton30", "Serii prod&use");
    auto* panou = new platform::ui::FloatingPanel(&w, QStringLiteral("cxTabControl15"), QStringLiteral("Serii produse"));
    QPushButton* dispuse = panou->addButton("cxButton2", QStringLiteral("&Aloca serii dispuse"));
    QPushButton* manual = panou->addButton("LMDButton8", QStringLiteral("Aloca serii &manual"));
    QPushButton* tipareste = panou->addButton("cxButton32", QStringLiteral("&Tipareste serii"));
    panou->addExitButton("cxButton31");
    panou->hide();
    // the serial allocation window and the serial annex belong to other areas
    tipareste->setEnabled(false);
    // Whether TForm472 can be opened is asked at each showing, so the button follows the current
    // state.
    QObject::connect(buton, &QPushButton::clicked, panou, [panou, manual, &s] {
        manual->setEnabled(s.pickers().canOpen(QStringLiteral("TForm472")));
        panou->showCentred();
    });
    QObject::connect(dispuse, &QPushButton::clicked, &w, [&w, &s] {
        const QList<int> ids = facturiSelectate(w);
        if (ids.isEmpty())
            return;
        platform::db::Transaction tr(s.tg().dgest);
        {
            // The inner block destroys the progress display before the positions are queried again
            // for the focused invoice.
            ProgresFacturi progres(w, int(ids.size()));
            AlocaSeriiDispuse(tr, s.messages(), ids, [&progres](int i) { progres(i); });
        }
        w.InterogarePozSelectiv();
    });
    QObject::connect(manual, &QPushButton::clicked, &w, [&w, &s] {
        // Manual allocation needs a focused invoice with at least one goods line; otherwise the
        // click does nothing.
        if (w.facturi->currentRow() >= 0 && w.pozitii->data().rowCount() > 0)
            s.pickers().open(QStringLiteral("TForm472"), 3);
    });
    return buton;
}

} // namespace sales
