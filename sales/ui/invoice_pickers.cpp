/*
 * Turns rows chosen in shared pickers into changes of the open invoice window: a client, a
 * gestiune, or stock lots that become goods lines. The handlers keep no window of their own but
 * look it up through TForm41::instance() each time, so a choice made with no invoice open is
 * declined with false or nullopt. Lots are appended one by one as they come in, and the grid and
 * totals are brought up to date when the choosing ends.
 */
#include "sales/ui/invoice_window.h"

#include "sales/ui/invoice_grid.h"
#include "shell/commands/stock_choice.h"
#include "shell/text/rounding.h"

#include <QLineEdit>

namespace sales {

namespace {

// The invoice line of a lot chosen in the stock picker (mode 3).
LinieMarfa linieDinLot(const LinieMarfa& vida, const shell::PickedRow& lot)
{
    // Starting from the live line keeps what the lot row does not supply, such as the VAT rate
    // used below.
    LinieMarfa l = vida;
    l.cantitate = lot.number(QStringLiteral("CANT"));
    l.codArticol = lot.text(QStringLiteral("IDPROD"));
    l.codBare = lot.text(QStringLiteral("CODBARE"));
    l.denumire = lot.text(QStringLiteral("DENUMIRE"));
    l.pretUnitar = lot.number(QStringLiteral("PRETUNITAR"));
    l.idGestiune = lot.integer(QStringLiteral("IDGESTIONAR"));
    l.idLocatie = lot.integer(QStringLiteral("IDLOCATIE"));
    l.idStocIn = lot.integer(QStringLiteral("ID"));
    l.idContGest = lot.integer(QStringLiteral("IDGESTCONT"));
    l.contGest = lot.text(QStringLiteral("DENCONT"));
    l.seria = lot.text(QStringLiteral("ATRIBUT3"));
    l.atribut2 = lot.text(QStringLiteral("ATRIBUT2"));
    // Net stays as multiplied and only the VAT is rounded. Price 10.25, quantity 3 and rate 19
    // give net 30.75, VAT 5.8425 rounded to 5.84, and gross 36.59.
    l.valoareFtva = l.pretUnitar * l.cantitate;
    l.valoareTva = shell::RotunjireZecimale(2, l.valoareFtva * l.tva.cota / 100);
    l.valoareCtva = l.valoareFtva + l.valoareTva;
    l.um = lot.text(QStringLiteral("UM"));
    l.idUm = lot.integer(QStringLiteral("IDUM"));
    l.locatia = lot.text(QStringLiteral("AMPRENTA"));
    l.observatii = lot.text(QStringLiteral("OBS"));
    l.idArtCom = lot.integer(QStringLiteral("IDPRODSERIE"));
    l.idIndexComClient = lot.integer(QStringLiteral("IDCOMCLIENT"));
    // Starts as the whole net value with its sign turned: -30.75 in the example above.
    l.adaos = -l.valoareFtva;
    return l;
}

} // namespace

void inregistreazaAlegerileFacturii(shell::Services& services)
{
    shell::Pickers& p = services.pickers();
    p.add(QStringLiteral("TForm68"), 5, [](const shell::PickedRow& r) {
        TForm41* w = TForm41::instance();
        if (!w)
            return false;
        w->alegeClient(r.integer(QStringLiteral("IDPARTENER")), r.text(QStringLiteral("DENUMIRE")),
                       r.text(QStringLiteral("CODFISC")), r.text(QStringLiteral("ADRESA")), r.text(QStringLiteral("JUDET")),
                       r.text(QStringLiteral("LOCALITATEA")));
        // A row without CONTCLIENT leaves the invoice's client account as it was.
        if (r.has(QStringLiteral("CONTCLIENT"))) {
            w->cxButtonEdit4->setText(r.text(QStringLiteral("CONTCLIENT")));
            w->SeteazaIdContClient(r.integer(QStringLiteral("IDCONTCLIENT")));
            w->SeteazaContClient(r.text(QStringLiteral("CONTCLIENT")));
        }
        return true;
    });
    p.add(QStringLiteral("TForm174"), 13, [](const shell::PickedRow& r) {
        TForm41* w = TForm41::instance();
        if (!w)
            return false;
        w->alegeGestiune(r.integer(QStringLiteral("IDGESTIONAR")), r.text(QStringLiteral("DENUMIRE")));
        return true;
    });
    shell::IssueLineMode mod;
    mod.appendLine = [](const shell::PickedRow& lot) -> std::optional<shell::IssueLineTarget> {
        TForm41* w = TForm41::instance();
        if (!w)
            return std::nullopt;
        const int rand = w->adaugaLinie(linieDinLot(w->PozitieVida(), lot));
        const Factura& f = w->factura();
        // The callback captures the row number, not a reference to the line: the list may grow or
        // the window go before the id arrives. A number past the end is ignored.
        return shell::IssueLineTarget{f.idDocTmp, rand, f.idGestiune, [rand](int idunic) {
                                          if (TForm41* x = TForm41::instance(); x && rand < x->linii().size())
                                              x->linii()[rand].idIesTmp = idunic;
                                      }};
    };
    // Redraws and totals once for the whole choice, as appendLine does neither.
    mod.end = [] {
        if (TForm41* w = TForm41::instance()) {
            arataLinii(*w->lc, w->linii());
            w->CalculValori();
        }
    };
    services.state<shell::StockChoice>().addLineMode(3, std::move(mod));
}

} // namespace sales
