/*
 * Ties each picker, by name and mode number, to a function that copies the picked register row
 * into a window of the journal. Nothing is written at registration: when a row is picked, the
 * handler looks up the window and fills it, or returns false when there is none. The note window
 * has two targets, its line editor and the focused row of its grid, and pentruRand reaches the
 * second by wrapping pentruNota. The handlers keep a reference to the services, which must
 * therefore outlive the registered modes.
 */
#include "ledger/ui/note_picker_modes.h"

#include "ledger/account_kind.h"
#include "ledger/ui/account_sheet_window.h"
#include "ledger/ui/box_edit.h"
#include "ledger/ui/note_lines_grid.h"
#include "ledger/ui/note_window.h"
#include "shell/commands/command_registry.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableView>

namespace ledger {

namespace {

using shell::PickedRow;

// The note window's handlers: its line editor, or its grid's focused row.
void pentruNota(shell::Services& s, const char* picker, int mod, std::function<void(TForm90&, const PickedRow&)> scrie)
{
    // scrie is held by copy, since the handler runs after pentruNota has returned and its
    // parameters are gone.
    s.pickers().add(QString::fromLatin1(picker), mod, [&s, scrie](const PickedRow& r) {
        TForm90* w = s.commands().window<TForm90>();
        // The note window may not exist at the moment of a pick, so the pointer is fetched for
        // each pick and not kept.
        if (!w)
            return false;
        scrie(*w, r);
        return true;
    });
}

// Narrows pentruNota to the grid. The row is asked for at the moment of the pick, so the values go
// to the row focused then. With no focused row (a negative index) nothing is written, yet the
// handler still reports true, because the note window was found.
void pentruRand(shell::Services& s, const char* picker, int mod, std::function<void(NoteLinesGrid&, int, const PickedRow&)> scrie)
{
    pentruNota(s, picker, mod, [scrie](TForm90& w, const PickedRow& r) {
        const int rand = w.ncgrid->currentRow();
        if (rand >= 0)
            scrie(*w.ncgrid, rand, r);
    });
}

void conturile(shell::Services& s)
{
    // The first pass registers debit, with editor mode 9 and grid mode 76; the second registers
    // credit, with 10 and 77. The lambdas capture the flag by value, because the loop variable is
    // gone when a row is picked.
    for (const bool debit : {true, false}) {
        pentruNota(s, "TForm33", debit ? 9 : 10, [debit](TForm90& w, const PickedRow& r) {
            TNotaContabila& n = w.notaContabila();
            const TipCont tip = TipContDupaAltTip(r.value("ALTTIP"));
            const QString simbol = r.text("DENCONT");
            (debit ? w.cxButtonEdit2 : w.cxButtonEdit3)->setText(simbol);
            // Id, symbol and both flags are set together, so a pick leaves no mix of the old and
            // the new account in the note.
            if (debit) {
                n.SeteazaIdContDebitor(r.integer("IDCONT"));
                n.SeteazaContDebitor(simbol);
                n.SeteazaIsContPartenerDebitor(tip.partener);
                n.SeteazaIsContEfectDebitor(tip.efect);
            } else {
                n.SeteazaIdContCreditor(r.integer("IDCONT"));
                n.SeteazaContCreditor(simbol);
                n.SeteazaIsContPartenerCreditor(tip.partener);
                n.SeteazaIsContEfectCreditor(tip.efect);
            }
        });
        // The same four facts as for the line editor, written into cells: the id and the flags
        // have fields of their own beside the symbol.
        pentruRand(s, "TForm33", debit ? 76 : 77, [debit](NoteLinesGrid& g, int rand, const PickedRow& r) {
            const TipCont tip = TipContDupaAltTip(r.value("ALTTIP"));
            g.seteaza(rand, debit ? QStringLiteral("contdebitor") : QStringLiteral("contcreditor"), r.text("DENCONT"));
            g.seteaza(rand, debit ? QStringLiteral("idcontd") : QStringLiteral("idcontc"), r.integer("IDCONT"));
            g.seteaza(rand, debit ? QStringLiteral("iscontPartd") : QStringLiteral("iscontpartc"), tip.partener);
            g.seteaza(rand, debit ? QStringLiteral("iscontefectd") : QStringLiteral("iscontefectc"), tip.efect);
        });
    }
    // the account sheet's account
    s.pickers().add(QStringLiteral("TForm33"), 7, [&s](const PickedRow& r) {
        // The target here is the account sheet, so this handler cannot go through pentruNota and
        // makes the window check itself.
        TForm88* w = s.commands().window<TForm88>();
        if (!w)
            return false;
        ContFisa c;
        c.id = r.integer("IDCONT");
        c.simbol = r.text("DENCONT");
        c.denumire = r.text("DENUMIRE");
        c.tip = r.text("TIPCONT");
        c.felCont = r.text("FELCONT");
        c.altTip = r.text("ALTTIP");
        // The braces fill solduri by position: swapping two of these columns would still compile
        // and put the amounts in the wrong places.
        c.solduri = {r.number("SOLDID"), r.number("SOLDIC"), r.number("RULAJPD"), r.number("RULAJPC")};
        w->seteazaContul(c);
        return true;
    });
}

void partenerii(shell::Services& s)
{
    for (const bool debit : {true, false}) {
        pentruNota(s, "TForm68", debit ? 27 : 28, [debit](TForm90& w, const PickedRow& r) {
            const QString nume = r.text("DENUMIRE");
            (debit ? w.cxButtonEdit4 : w.cxButtonEdit5)->setText(nume);
            if (debit) {
                // The note takes the partner's id, while the name goes to the window and to the
                // box; the three must change together.
                w.notaContabila().SeteazaIdPartenerDebitor(r.integer("IDPARTENER"));
                w.SeteazaDenumirePartenerDebitor(nume);
            } else {
                w.notaContabila().SeteazaIdPartenerCreditor(r.integer("IDPARTENER"));
                w.SeteazaDenumirePartenerCreditor(nume);
            }
        });
        pentruRand(s, "TForm68", debit ? 30 : 35, [debit](NoteLinesGrid& g, int rand, const PickedRow& r) {
            g.seteaza(rand, debit ? QStringLiteral("denpartd") : QStringLiteral("denpartc"), r.text("DENUMIRE"));
            g.seteaza(rand, debit ? QStringLiteral("idpartd") : QStringLiteral("idpartc"), r.integer("IDPARTENER"));
        });
    }
    s.pickers().add(QStringLiteral("TForm68"), 6, [&s](const PickedRow& r) {
        TForm88* w = s.commands().window<TForm88>();
        if (!w)
            return false;
        w->cxButtonEdit2->setText(r.text("DENUMIRE"));
        w->SeteazaIdPartener(r.integer("IDPARTENER"));
        w->SeteazaDenumirePartener(r.text("DENUMIRE"));
        return true;
    });
}

// Codes with an id and a name: VAT journals, note types, management accounts,
// classifications, cost centres.
void codurile(shell::Services& s)
{
    // NRJURNAL is read twice, as a number for the note and as text for the box. IDJURNAL is stored
    // but not displayed.
    pentruNota(s, "TForm65", 3, [](TForm90& w, const PickedRow& r) {
        w.notaContabila().SeteazaIdJurnal(r.integer("IDJURNAL"));
        w.notaContabila().SeteazaNrJurnal(r.integer("NRJURNAL"));
        w.cxButtonEdit6->setText(r.text("NRJURNAL"));
        w.cxTextEdit3->setText(r.text("DENUMIRE"));
    });
    pentruRand(s, "TForm65", 8, [](NoteLinesGrid& g, int rand, const PickedRow& r) {
        g.seteaza(rand, QStringLiteral("nrjurnal"), r.integer("NRJURNAL"));
        g.seteaza(rand, QStringLiteral("denjurnal"), r.text("DENUMIRE"));
        g.seteaza(rand, QStringLiteral("idjurnal"), r.integer("IDJURNAL"));
    });
    // Unlike the journal's id, the note type's id is set on the window itself and not on its
    // notaContabila().
    pentruNota(s, "TForm59", 1, [](TForm90& w, const PickedRow& r) {
        w.cxCurrencyEdit1->setText(r.text("NRNOTA"));
        w.SeteazaIdNota(r.integer("IDNOTA"));
    });

    // Describes as data a register that yields an id, a symbol and a name: the columns to read,
    // the cells to fill, and member pointers to the box and the note's three setters. Another
    // register of this shape needs one more table row and no new handler.
    struct Gestiune {
        const char* picker;
        int mod, modGrila;
        const char *id, *simbol, *denumire;                 // the register's columns
        const char *cId, *cSimbol, *cDenumire;             // the grid's cells
        BoxEdit* TForm90::*box;
        void (TNotaContabila::*seteazaId)(int);
        void (TNotaContabila::*seteazaSimbol)(const QString&);
        void (TNotaContabila::*seteazaDenumire)(const QString&);
    };
    // The table must stay static: the handlers below capture references to its rows and run after
    // codurile has returned. Example, the first row: a pick in TForm408 with mode 1 shows SIMBOL
    // in cxButtonEdit10 and sets id, symbol and name on the note; with mode 21 the same three
    // columns land in simbolcont, idcont and dencont of the focused row.
    static const Gestiune gestiuni[] = {
        {"TForm408", 1, 21, "IDCONT", "SIMBOL", "DENUMIRE", "idcont", "simbolcont", "dencont", &TForm90::cxButtonEdit10,
         &TNotaContabila::SeteazaIdContGestiune, &TNotaContabila::SeteazaSimbolContGestiune,
         &TNotaContabila::SeteazaDenumireContGestiune},
        {"TForm407", 1, 19, "IDCLASIF", "SIMBOLC", "CLASIFICARE", "idclasif", "simbolclasif", "denclasif",
         &TForm90::cxButtonEdit8, &TNotaContabila::SeteazaIdClasificare, &TNotaContabila::SeteazaSimbolClasificare,
         &TNotaContabila::SeteazaDenumireClasificare},
        {"TForm406", 1, 23, "IDGESTIUNE", "SIMBOL", "DEN_GEST", "idgest", "simbolgest", "dengest", &TForm90::cxButtonEdit11,
         &TNotaContabila::SeteazaIdCentruCost, &TNotaContabila::SeteazaSimbolCentruCost,
         &TNotaContabila::SeteazaDenumireCentruCost},
    };
    for (const Gestiune& g : gestiuni) {
        pentruNota(s, g.picker, g.mod, [&g](TForm90& w, const PickedRow& r) {
            (w.*g.box)->setText(r.text(g.simbol));
            (w.notaContabila().*g.seteazaId)(r.integer(g.id));
            (w.notaContabila().*g.seteazaSimbol)(r.text(g.simbol));
            (w.notaContabila().*g.seteazaDenumire)(r.text(g.denumire));
        });
        // modGrila has to differ from mod, since both are registered under the same picker name.
        pentruRand(s, g.picker, g.modGrila, [&g](NoteLinesGrid& grila, int rand, const PickedRow& r) {
            grila.seteaza(rand, QString::fromLatin1(g.cSimbol), r.text(g.simbol));
            grila.seteaza(rand, QString::fromLatin1(g.cId), r.integer(g.id));
            grila.seteaza(rand, QString::fromLatin1(g.cDenumire), r.text(g.denumire));
        });
    }
}

void comenzileSiTaxele(shell::Services& s)
{
    // IDPROD is read as text although it is an id, while IDCOMANDA is read as a whole number; the
    // grid handler below uses the same types.
    pentruNota(s, "TForm83", 14, [](TForm90& w, const PickedRow& r) {
        w.cxButtonEdit9->setText(r.text("CODBARE"));
        TNotaContabila& n = w.notaContabila();
        n.SeteazaIdProd(r.text("IDPROD"));
        n.SeteazaDenumireArticol(r.text("DENUMIRE"));
        n.SeteazaIdComanda(r.integer("IDCOMANDA"));
        n.SeteazaCodBare(r.text("CODBARE"));
    });
    pentruRand(s, "TForm83", 22, [](NoteLinesGrid& g, int rand, const PickedRow& r) {
        g.seteaza(rand, QStringLiteral("idcomanda"), r.integer("IDCOMANDA"));
        g.seteaza(rand, QStringLiteral("codbare"), r.text("CODBARE"));
        g.seteaza(rand, QStringLiteral("idprod"), r.text("IDPROD"));
        g.seteaza(rand, QStringLiteral("denprod"), r.text("DENUMIRE"));
    });
    pentruNota(s, "TForm1034", 1, [](TForm90& w, const PickedRow& r) {
        w.cxButtonEdit12->setText(r.text("CODTAXA"));
        w.cxButtonEdit1->setText(r.text("CODBUGETAR"));
        w.cxCurrencyEdit3->setValue(r.number("COTA"));
    });
    pentruRand(s, "TForm1034", 2, [](NoteLinesGrid& g, int rand, const PickedRow& r) {
        g.seteaza(rand, QStringLiteral("taxcode"), r.text("CODTAXA"));
        g.seteaza(rand, QStringLiteral("taxtype"), r.text("CODBUGETAR"));
        g.seteaza(rand, QStringLiteral("cotataxa"), r.number("COTA"));
    });
    // A CODBUGETAR picked by itself comes without a CODTAXA, so the code left by an earlier
    // TForm1034 pick is cleared; kept, it would stand beside a value it was not picked with.
    pentruNota(s, "TForm1033", 1, [](TForm90& w, const PickedRow& r) {
        w.cxButtonEdit1->setText(r.text("CODBUGETAR"));
        w.cxButtonEdit12->clear();
    });
    pentruRand(s, "TForm1033", 2, [](NoteLinesGrid& g, int rand, const PickedRow& r) {
        g.seteaza(rand, QStringLiteral("taxtype"), r.text("CODBUGETAR"));
        g.seteaza(rand, QStringLiteral("taxcode"), QString());
    });
    // payment instruments: the line editor's box, or the focused row
    for (const int mod : {5, 6})
        pentruNota(s, "TForm269", mod, [](TForm90& w, const PickedRow& r) {
            w.cxButtonEdit7->setText(r.text("NRDOC"));
            w.notaContabila().SeteazaIdEfect(r.integer("IDDOC"));
        });
    // Modes 7 and 8 act alike, as do 5 and 6 for the line editor: the document's number is shown
    // and its id is stored beside it.
    for (const int mod : {7, 8})
        pentruRand(s, "TForm269", mod, [](NoteLinesGrid& g, int rand, const PickedRow& r) {
            g.seteaza(rand, QStringLiteral("nrefect"), r.text("NRDOC"));
            g.seteaza(rand, QStringLiteral("idefect"), r.integer("IDDOC"));
        });
    // the planned positions closed by the note: one row each
    s.pickers().add(QStringLiteral("TForm515"), 1,
                    shell::PickerMode{[&s](const PickedRow& r) {
                                          TForm90* w = s.commands().window<TForm90>();
                                          if (!w)
                                              return false;
                                          DatoriePlanificata d;
                                          d.dpDatorie = r.text("dpDatorie");
                                          d.dpGrupare = r.text("dpGrupare");
                                          d.dpDescriere = r.text("dpDescriere");
                                          d.dpMoneda = r.text("dpMoneda");
                                          // toDate gives an invalid date when the column is empty
                                          // or holds no date; it does not throw.
                                          d.dpDataScad = r.value("dpDataScad").toDate();
                                          d.dpTotal = r.number("dpTotal");
                                          d.dpRezolvata = r.number("dpRezolvata");
                                          d.dpRamas = r.number("dpRamas");
                                          d.idBuget = r.integer("idBuget");
                                          d.dpIdindexbuget = r.integer("dpIdindexbuget");
                                          d.dpcurent = r.number("dpcurent");
                                          w->adaugaDatorie(d);
                                          return true;
                                      },
                                      true});
}

} // namespace

// No pair of picker and mode is registered twice across these four functions, so their order does
// not matter. A new mode must keep its pair unique in the same way.
void inregistreazaModurileJurnalului(shell::Services& services)
{
    conturile(services);
    partenerii(services);
    codurile(services);
    comenzileSiTaxele(services);
}

} // namespace ledger
