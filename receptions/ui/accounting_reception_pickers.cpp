// What the pickers of other areas write into the accounting reception window.

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "receptions/accounting_reception_storno.h"
#include "receptions/accounting_reception_values.h"
#include "shell/commands/stock_choice.h"
#include "receptions/ui/accounting_reception_window.h"

#include <QLineEdit>
#include <QPointer>

namespace receptions {

namespace {

// Runs `write` on the focused line of a grid of the open window.
template <typename T>
bool peLinie(platform::ui::Grid* TForm30::*grila, QList<T>& (*linii)(ReceptieContabila&), const std::function<void(T&)>& write)
{
    // The window is looked up at the moment of the choice. With no open window, or no focused line
    // within the list, nothing is written and the picker gets false.
    TForm30* w = TForm30::instance();
    if (!w)
        return false;
    const int row = (w->*grila)->currentRow();
    // The accessor returns a reference into the reception, so write changes the stored line itself
    // and not a copy.
    QList<T>& l = linii(w->receptia());
    if (row < 0 || row >= l.size())
        return false;
    write(l[row]);
    // The grids are shown again from the model after the write, and the focus is then put back on
    // the same row, so the user can go on with that line.
    w->arataGrilele();
    (w->*grila)->positionOnRow(row);
    return true;
}

// These accessors let peLinie reach a list through a function pointer; each must be paired with
// the grid that shows the same list, because the grid's row number is used as the list index.
QList<LinieMarfa>& marfuri(ReceptieContabila& r) { return r.marfuri; }
QList<LinieServiciu>& servicii(ReceptieContabila& r) { return r.servicii; }
QList<LinieDescarcare>& descarcari(ReceptieContabila& r) { return r.descarcari; }

} // namespace

// Registers the handlers that carry a picked row into the reception, keyed by picker name and mode
// number, so one picker can serve several fields. The handlers look the window up on each call
// instead of keeping it, so registration does not depend on a window being open. Those that need
// the services keep a pointer to them, so the services must outlive the registered handlers.
void registerAccountingReceptionPickers(shell::Services& services)
{
    shell::Pickers& p = services.pickers();
    shell::Services* s = &services;
    // the supplier, with its account and partner type
    p.add(QStringLiteral("TForm68"), 4, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        w->aplicaFurnizor(row.integer(QStringLiteral("IDPARTENER")));
        return w->receptia().idFurnizor != 0;
    });
    // the partner of the customs VAT and the payment's corresponding partner
    p.add(QStringLiteral("TForm68"), 83, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        w->SeteazaIdPartenerDvi(row.integer(QStringLiteral("IDPARTENER")));
        w->cxButtonEdit18->setText(row.text(QStringLiteral("DENUMIRE")));
        return true;
    });
    p.add(QStringLiteral("TForm68"), 91, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        w->aplicaPartenerPlata(row.integer(QStringLiteral("IDPARTENER")));
        return true;
    });
    // the template, the customs VAT journals and the payment's treasury category
    p.add(QStringLiteral("TForm66"), 1, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        w->receptia().codSablon = row.text(QStringLiteral("CODSABLON"));
        w->cxButtonEdit13->setText(w->receptia().codSablon);
        return true;
    });
    // Mode 31 writes the journal of the tax base and mode 32 that of the tax, each with its own
    // editor. mod is captured by value since the handler runs long after the loop has ended.
    for (int mod : {31, 32})
        p.add(QStringLiteral("TForm65"), mod, [mod](const shell::PickedRow& row) {
            TForm30* w = TForm30::instance();
            if (!w)
                return false;
            TvaVama& v = w->receptia().vama;
            (mod == 31 ? v.idJurnalBaza : v.idJurnalTva) = row.integer(QStringLiteral("IDJURNAL"));
            (mod == 31 ? w->cxButtonEdit16 : w->cxButtonEdit17)->setText(row.text(QStringLiteral("NRJURNAL")));
            return true;
        });
    // the header's default purchase VAT code: looked up again under the chosen regime
    p.add(QStringLiteral("TForm1031"), 4, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        // setText does not emit editingFinished, so the lookup that normally follows typing has to
        // be called by hand after the code is filled in.
        w->cxButtonEdit19->setText(row.text(QStringLiteral("CODTAXA")).trimmed());
        w->LookupCodTva();
        return true;
    });
    p.add(QStringLiteral("TForm941"), 5, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        // Both the model and the two editors are filled here, because setting the text from code
        // does not trigger the editingFinished lookup connected in legaPlata.
        PlataImediata& pl = w->receptia().plata;
        pl.idCategorie = row.integer(QStringLiteral("ID"));
        pl.codCategorie = row.text(QStringLiteral("CODCATEG"));
        pl.denCategorie = row.text(QStringLiteral("DENCATEG"));
        w->cxButtonEdit15->setText(pl.codCategorie);
        w->cxTextEdit3->setText(pl.denCategorie);
        return true;
    });
    // location and state of the focused goods line
    p.add(QStringLiteral("TForm179"), 10, [](const shell::PickedRow& row) {
        return peLinie<LinieMarfa>(&TForm30::receptii, marfuri, [&](LinieMarfa& l) {
            l.idlocatie = row.integer(QStringLiteral("IDLOCATIE"));
            l.locatia = row.value(QStringLiteral("AMPRENTA")).toString();
        });
    });
    p.add(QStringLiteral("TForm388"), 2, [](const shell::PickedRow& row) {
        return peLinie<LinieMarfa>(&TForm30::receptii, marfuri, [&](LinieMarfa& l) {
            l.stare = row.text(QStringLiteral("DENUMIRE")).trimmed();
        });
    });
    // the warehouse
    p.add(QStringLiteral("TForm174"), 17, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        // This id is what the item picker below and the lots sent back to the supplier use as
        // their warehouse. Only the header is changed here; lines already entered keep the
        // accounts they have.
        w->receptia().idGestionar = row.integer(QStringLiteral("IDGESTIONAR"));
        w->receptia().gestiune = row.text(QStringLiteral("DENUMIRE"));
        w->cxButtonEdit2->setText(w->receptia().gestiune);
        return true;
    });
    // the item of the focused goods line, with its reception account in the warehouse
    p.add(QStringLiteral("TForm67"), 40, [s](const shell::PickedRow& row) {
        return peLinie<LinieMarfa>(&TForm30::receptii, marfuri, [&](LinieMarfa& l) {
            // The transaction lives only for this lambda. Calling instance() again without a check
            // is sound here because peLinie has already found the window before running the
            // lambda.
            platform::db::Transaction tr(s->tg().dgest);
            aplicaArticol(tr, l, row.text(QStringLiteral("IDPROD")), TForm30::instance()->receptia().idGestionar);
        });
    });
    // accounts: the supplier's, the focused goods line's, the focused services line's, the treasury's
    p.add(QStringLiteral("TForm33"), 52, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        // The account's id and name go into the window together with the visible text, and Solduri
        // runs last so that it works with the new account.
        w->SeteazaIdContFurnizor(row.integer(QStringLiteral("IDCONT")));
        w->SeteazaContFurnizor(row.text(QStringLiteral("DENCONT")));
        w->cxButtonEdit3->setText(row.text(QStringLiteral("DENCONT")));
        w->Solduri(false);
        return true;
    });
    // Mode 82 puts the account on all the goods lines at once, whatever the focus, while mode 83
    // below changes only the focused line. With no goods lines it changes nothing and still
    // reports success.
    p.add(QStringLiteral("TForm33"), 82, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        for (LinieMarfa& l : w->receptia().marfuri) {
            l.idcontd = row.integer(QStringLiteral("IDCONT"));
            l.gestcont = row.text(QStringLiteral("DENCONT"));
        }
        w->arataGrilele();
        return true;
    });
    p.add(QStringLiteral("TForm33"), 83, [](const shell::PickedRow& row) {
        return peLinie<LinieMarfa>(&TForm30::receptii, marfuri, [&](LinieMarfa& l) {
            l.idcontd = row.integer(QStringLiteral("IDCONT"));
            l.gestcont = row.text(QStringLiteral("DENCONT"));
        });
    });
    p.add(QStringLiteral("TForm33"), 160, [](const shell::PickedRow& row) {
        return peLinie<LinieServiciu>(&TForm30::lav, servicii, [&](LinieServiciu& l) {
            l.idcontconsum = row.integer(QStringLiteral("IDCONT"));
            l.contconsum = row.text(QStringLiteral("DENCONT"));
        });
    });
    // quantitative receptions chosen in their register
    p.add(QStringLiteral("TForm120"), 1, shell::PickerMode{[](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        // A register row whose IDDOCTMP is 0 has no temporary document to load from, so it is
        // refused before the window is touched.
        if (!w || row.integer(QStringLiteral("IDDOCTMP")) == 0)
            return false;
        w->incarcaReceptieCantitativa(row.integer(QStringLiteral("IDDOCTMP")));
        return true;
    }, true});
    // payment orders that paid the invoice, each with what it has left
    p.add(QStringLiteral("TForm278"), 1, shell::PickerMode{[](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        RandPlata p;
        p.tipdocument = QStringLiteral("Ordin de plata emis");
        p.nrdoc = row.text(QStringLiteral("NROP"));
        p.data = row.value(QStringLiteral("DATA")).toDate();
        p.totaldoc = row.number(QStringLiteral("VALOARE"));
        // The amount proposed for this reception is whatever the order still has unresolved, not
        // its full value. An order of 1000 with 400 resolved and 600 remaining gives opercurenta
        // 600, justificat 400 and ramasdejustificat 600.
        p.opercurenta = row.number(QStringLiteral("RAMASDEREZOLVAT"));
        p.beneficiar = row.text(QStringLiteral("BENEFICIAR"));
        p.justificat = row.number(QStringLiteral("REZOLVAT"));
        p.ramasdejustificat = p.opercurenta;
        p.iddocPlata = row.integer(QStringLiteral("IDDOC"));
        p.idPartener = row.integer(QStringLiteral("IDPART"));
        p.idjurncont = row.integer(QStringLiteral("IDJURNCONT"));
        // A rate of 0 is replaced by 1, which keeps the division on the next line valid and leaves
        // the amount unchanged. With 500 remaining, a rate of 5 gives 100 in currency, and a
        // missing rate gives 500.
        p.curs = row.number(QStringLiteral("CURSVALUTAR")) != 0 ? row.number(QStringLiteral("CURSVALUTAR")) : 1;
        p.valinvaluta = R2(p.opercurenta / p.curs);
        // An order with no currency symbol is taken to be in RON.
        p.simbolMoneda = row.text(QStringLiteral("SIMBOLMONEDA")).isEmpty() ? QStringLiteral("RON") : row.text(QStringLiteral("SIMBOLMONEDA"));
        p.debit = row.text(QStringLiteral("DEBIT"));
        p.credit = row.text(QStringLiteral("CREDIT"));
        w->receptia().plati << p;
        w->arataGrilele();
        return true;
    }, true});
    // lots sent back to the supplier: negative goods lines, their work rows positive
    shell::IssueLineMode storno;
    // Called for a picked lot: it appends the negative line first, then returns where the work row
    // belongs, namely the temporary document, the line's index and the warehouse. With no open
    // window it returns nullopt and no line is added.
    storno.appendLine = [](const shell::PickedRow& lot) -> std::optional<shell::IssueLineTarget> {
        TForm30* w = TForm30::instance();
        if (!w)
            return std::nullopt;
        ReceptieContabila& r = w->receptia();
        r.marfuri << linieStorno(lot, r.tvaImplicit);
        // The index is taken after the append, so it points at the new line: with three goods
        // lines already present, the new one is row 3.
        const int row = r.marfuri.size() - 1;
        // The callback may run after the window has been closed. QPointer turns null when the
        // window is destroyed, and the size check covers a list that has become shorter in the
        // meantime.
        QPointer<TForm30> target(w);
        return shell::IssueLineTarget{r.idDocTmp, row, r.idGestionar, [target, row](int idunic) {
                                          if (target && row < target->receptia().marfuri.size())
                                              target->receptia().marfuri[row].idUnic = idunic;
                                      }};
    };
    // The grids are refreshed once at the end of the choice, not after each lot, since appendLine
    // changes only the model.
    storno.end = [] {
        if (TForm30* w = TForm30::instance())
            w->arataGrilele();
    };
    storno.takesNegative = true;
    services.state<shell::StockChoice>().addLineMode(8, storno);
    // the payment's treasury, bank-card and internal-transfer accounts
    for (int mod : {165, 264, 265})
        p.add(QStringLiteral("TForm33"), mod, [mod](const shell::PickedRow& row) {
            TForm30* w = TForm30::instance();
            if (!w)
                return false;
            // The mode selects the editor: 165 the treasury account, 264 the bank card account,
            // 265 the internal transfers account. These are the numbers construiestePlata gives to
            // the same three fields, so both places must change together.
            QLineEdit* e = mod == 165 ? w->cxButtonEdit5 : mod == 264 ? w->cxButtonEdit14 : w->cxButtonEdit11;
            w->alegeContPlata(e, row.integer(QStringLiteral("IDCONT")), row.text(QStringLiteral("DENCONT")));
            return true;
        });
    // the destination of the focused discharge line, or of every one
    p.add(QStringLiteral("TForm33"), 84, [](const shell::PickedRow& row) {
        return peLinie<LinieDescarcare>(&TForm30::descarca, descarcari, [&](LinieDescarcare& l) {
            l.idcontdest = row.integer(QStringLiteral("IDCONT"));
            l.dest = row.text(QStringLiteral("DENCONT"));
        });
    });
    // Mode 85 gives the same destination to every discharge line, while mode 84 above touches only
    // the focused one.
    p.add(QStringLiteral("TForm33"), 85, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        for (LinieDescarcare& l : w->receptia().descarcari) {
            l.idcontdest = row.integer(QStringLiteral("IDCONT"));
            l.dest = row.text(QStringLiteral("DENCONT"));
        }
        w->arataGrilele();
        return true;
    });
    // the service of the focused services line, its finished product and its VAT journals
    p.add(QStringLiteral("TForm24"), 3, [s](const shell::PickedRow& row) {
        return peLinie<LinieServiciu>(&TForm30::lav, servicii, [&](LinieServiciu& l) {
            l.serviciu = row.text(QStringLiteral("DENUMIRE"));
            l.idprod = row.text(QStringLiteral("ID"));
            // The context holds the VAT rate as a percentage and the line holds it as a fraction,
            // so 19 becomes 0.19. Dividing by 100.0 keeps the result fractional even if the rate
            // is an integer.
            l.tvaRand = s->context().CotaTVALuna / 100.0;
            l.um = row.text(QStringLiteral("UM"));
            l.pretunitar = row.number(QStringLiteral("COST"));
        });
    });
    p.add(QStringLiteral("TForm67"), 65, [](const shell::PickedRow& row) {
        return peLinie<LinieServiciu>(&TForm30::lav, servicii, [&](LinieServiciu& l) { l.articolprod = row.text(QStringLiteral("IDPROD")); });
    });
    // Mode 11 fills the journal of the tax base and mode 12 that of the tax; the id and the number
    // are chosen by the same test so that they land on the same side of the line.
    for (int mod : {11, 12})
        p.add(QStringLiteral("TForm65"), mod, [mod](const shell::PickedRow& row) {
            return peLinie<LinieServiciu>(&TForm30::lav, servicii, [&](LinieServiciu& l) {
                (mod == 11 ? l.tva.idJurnalBaza : l.tva.idJurnalTva) = row.integer(QStringLiteral("IDJURNAL"));
                (mod == 11 ? l.tva.nrJurnalBaza : l.tva.nrJurnalTva) = row.text(QStringLiteral("NRJURNAL"));
            });
        });
}

} // namespace receptions
