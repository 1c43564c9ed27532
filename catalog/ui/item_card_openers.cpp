/*
 * Wires the register's three controls to the shared item card. Each handler fetches the card
 * through fisa when it fires, asks it to load itself in one mode, and then lets arata bring it to
 * the front. Clone and modify first read the register's current code and do nothing when it is
 * empty.
 */
#include "catalog/ui/item_card_openers.h"

#include "catalog/ui/item_card_window.h"
#include "catalog/ui/item_register_window.h"
#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"

#include <QAction>
#include <QPushButton>

namespace catalog {

namespace {

TForm2* fisa(shell::Services& s)
{
    return s.commands().sharedWindow<TForm2>();
}

void arata(TForm2* c)
{
    c->show();
    c->raise();
    c->activateWindow();
}

} // namespace

void ConecteazaFisaArticol(TForm67& registru, shell::Services& s)
{
    TForm67* r = &registru;
    // Going through the property lets one loop serve buttons and an action, whose common base
    // QObject has no setEnabled.
    for (QObject* o : {static_cast<QObject*>(r->LMDButton1), static_cast<QObject*>(r->LMDButton2),
                       static_cast<QObject*>(r->Cloneazaarticolul1)})
        o->setProperty("enabled", true);
    // With r as context the connection ends with the register; s is held by reference and must
    // outlive it.
    QObject::connect(r->LMDButton1, &QPushButton::clicked, r, [&s] {
        if (TForm2* c = fisa(s)) {
            c->DeschideArticolNou();
            arata(c);
        }
    });
    QObject::connect(r->Cloneazaarticolul1, &QAction::triggered, r, [&s, r] {
        const QString cod = r->codCurent();
        if (cod.isEmpty())
            return;
        if (TForm2* c = fisa(s); c && c->DeschideClona(cod))
            arata(c);
    });
    QObject::connect(r->LMDButton2, &QPushButton::clicked, r, [&s, r] {
        const QString cod = r->codCurent();
        if (cod.isEmpty())
            return;
        const QString nume = r->sqlart->currentValue(QStringLiteral("DENUMIRE")).toString().trimmed();
        // The two-argument arg fills both places in one pass, so a "%2" inside an item name stays
        // as it is.
        if (!s.messages().confirma(r->windowTitle(),
                                   QStringLiteral("Sigur doriti modificarea  articolului  %1 cu codul %2").arg(nume, cod), 3))
            return;
        if (TForm2* c = fisa(s); c && c->DeschideModificare(cod, s.hasRight(8)))
            arata(c);
    });
}

} // namespace catalog
