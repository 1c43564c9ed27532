/*
 * Registers the callbacks that copy a row chosen in a picker window into a window that is already
 * open: the reception window in most cases, the barcode generator or the centraliser in the
 * others. A callback looks up its target at the moment of the call and returns false when that
 * window is not there. Changes to a line go through onFocusedLine, which edits a copy and writes
 * it back by row number. Lots chosen for return take another path: appendLine adds a negative line
 * and hands back a target whose callback later stores the idunic in that same line.
 */
#include "receptions/ui/reception_pickers.h"

#include "receptions/reception_lookups.h"
#include "receptions/ui/barcode_generator_window.h"
#include "receptions/ui/reception_centraliser_window.h"
#include "receptions/ui/reception_window.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"
#include "shell/commands/stock_choice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace receptions {

namespace {

// Runs `write` on the focused line of the open reception window.
bool onFocusedLine(const std::function<void(ReceptionLine&)>& write)
{
    TForm121* w = TForm121::instance();
    if (!w)
        return false;
    // A negative index means that no line is focused; the caller then gets false and nothing is
    // written.
    const int row = w->linieCurenta();
    if (row < 0)
        return false;
    // The line is copied by value, so what `write` changes reaches the window only through
    // scrieLinie below.
    ReceptionLine l = w->linii().at(row);
    write(l);
    w->scrieLinie(row, l);
    return true;
}

// The return line of a chosen lot: its item, units, prices and texts, with the
// quantity taken out as a negative quantity; values unrounded.
ReceptionLine returnLine(const shell::PickedRow& lot, double vatRate)
{
    ReceptionLine l;
    const double q = lot.number(QStringLiteral("CANT"));
    l.idprod = lot.text(QStringLiteral("IDPROD"));
    l.denumire = lot.text(QStringLiteral("DENUMIRE"));
    l.um = l.umrecept = lot.text(QStringLiteral("UM"));
    l.idum = l.idumrecept = lot.integer(QStringLiteral("IDUM"));
    // The rate comes in as a percentage and is kept as a fraction: 19 becomes 0.19.
    l.tvap = vatRate / 100;
    // The receipt unit was set equal to the lot's unit above, so the three quantities are the same
    // number and need no conversion.
    l.cantitate = l.cantumrecept = l.cantdoc = -q;
    l.pretunit = l.pretachizitie = lot.number(QStringLiteral("PRETUNITAR"));
    l.pretinvaluta = lot.number(QStringLiteral("PRETINVALUTA"));
    l.valinvaluta = l.pretinvaluta * l.cantitate;
    l.pretpekg = lot.number(QStringLiteral("PRETPEKG"));
    l.pretpekgeuro = lot.number(QStringLiteral("PRETPEKGEUR"));
    l.cursvalutar = lot.number(QStringLiteral("CURSVALUTAR"));
    l.greutate = lot.number(QStringLiteral("KGPRODUS"));
    l.bazapret = lot.value(QStringLiteral("PRETIMPLICIT")).toString();
    // The values inherit the minus sign of the quantity. For CANT 5, PRETUNITAR 10 and a rate of
    // 19: cantitate is -5, valftva -50, tvaunit -9.5 and valctva -59.5. So tvaunit holds the VAT
    // of the whole line here, not of one unit.
    l.valftva = l.pretunit * l.cantitate;
    l.tvaunit = l.valftva * l.tvap;
    l.valctva = l.valftva + l.tvaunit;
    l.idlocatie = lot.integer(QStringLiteral("IDLOCATIE"));
    l.locatia = lot.text(QStringLiteral("LOCATIA"));
    l.codbarec = lot.text(QStringLiteral("CODBARE"));
    // The ID of the source lot stays on the line; when a saved reception is reopened,
    // LMDButton2Click passes it with codbarec to INSERT_IESTMP to hold the quantity again.
    l.idindextmp = lot.integer(QStringLiteral("ID"));
    l.certcalitate = lot.text(QStringLiteral("CERTCALITATE"));
    l.obs = lot.text(QStringLiteral("OBS"));
    l.atribut1 = lot.text(QStringLiteral("ATRIBUT1"));
    l.atribut2 = lot.text(QStringLiteral("ATRIBUT2"));
    l.atribut3 = lot.text(QStringLiteral("ATRIBUT3"));
    l.stare = lot.text(QStringLiteral("STARE"));
    l.nrfisacent = lot.text(QStringLiteral("NRFISA"));
    l.nrcomcent = lot.text(QStringLiteral("NRCOMANDA"));
    l.respcent = lot.text(QStringLiteral("SOLICITANT"));
    l.isRevizie = lot.integer(QStringLiteral("ISREVIZIE")) == 1;
    l.revizie = lot.value(QStringLiteral("REVIZIE")).toString();
    return l;
}

} // namespace

// Each handler is keyed by picker name and mode number, so one picker can serve several windows:
// TForm67 writes into a reception line in mode 9 and into the barcode generator in mode 107. The
// lambdas keep a pointer to `services`, which must therefore outlive the registrations.
void registerReceptionPickerModes(shell::Services& services)
{
    shell::Pickers& p = services.pickers();
    shell::Services* s = &services;
    // supplier
    p.add(QStringLiteral("TForm68"), 7, [s](const shell::PickedRow& row) {
        TForm121* w = TForm121::instance();
        if (!w)
            return false;
        const QString name = row.text(QStringLiteral("DENUMIRE"));
        w->cxButtonEdit1->setText(name);
        w->SeteazaIdFurnizor(row.integer(QStringLiteral("IDPARTENER")));
        w->SeteazaDenumireFurnizor(name);
        platform::db::Transaction tr(s->tg().dgest);
        // The search goes by name and may return several partners, so the loop below also compares
        // the id. With ids 10 and 11 under one name and 11 picked, only the flag of 11 counts.
        const QList<NamedId> found = findSuppliers(tr, name);
        bool vat = false;
        for (const NamedId& n : found)
            vat = vat || (n.id == row.integer(QStringLiteral("IDPARTENER")) && n.vatOnCollection);
        // Called with false as well, so the label left by an earlier supplier disappears.
        w->cxLabel1->setVisible(vat);
        return true;
    });
    // warehouse
    p.add(QStringLiteral("TForm174"), 3, [](const shell::PickedRow& row) {
        TForm121* w = TForm121::instance();
        if (!w)
            return false;
        const QString name = row.text(QStringLiteral("DENUMIRE"));
        w->SeteazaIdGestionar(row.integer(QStringLiteral("IDGESTIONAR")));
        w->cxButtonEdit2->setText(name);
        w->SeteazaDenGestionar(name);
        return true;
    });
    // item of the focused line
    p.add(QStringLiteral("TForm67"), 9, [s](const shell::PickedRow& row) {
        // The picked row supplies only the item code; the data written into the line is read again
        // from the database.
        platform::db::Transaction tr(s->tg().dgest);
        const QList<shell::PickedRow> items = findItems(tr, ItemKey::Code, row.text(QStringLiteral("IDPROD")));
        if (items.isEmpty())
            return false;
        return onFocusedLine([&](ReceptionLine& l) { applyItem(l, items.first(), s->context().CotaTVALuna); });
    });
    // stock account of the focused line
    p.add(QStringLiteral("TForm33"), 246, [](const shell::PickedRow& row) {
        // Capturing `row` by reference is fine here because onFocusedLine runs the lambda before
        // it returns.
        return onFocusedLine([&](ReceptionLine& l) {
            l.idgestcont = row.integer(QStringLiteral("IDCONT"));
            l.dengestcont = row.text(QStringLiteral("DENCONT"));
        });
    });
    // location and state of the focused line
    p.add(QStringLiteral("TForm179"), 1, [](const shell::PickedRow& row) {
        return onFocusedLine([&](ReceptionLine& l) {
            l.locatia = row.value(QStringLiteral("AMPRENTA")).toString();
            l.idlocatie = row.integer(QStringLiteral("IDLOCATIE"));
        });
    });
    // the item of the barcode generator
    p.add(QStringLiteral("TForm67"), 107, [s](const shell::PickedRow& row) {
        auto* w = s->commands().window<TForm1025>();
        if (!w)
            return false;
        w->cxButtonEdit1->setText(row.text(QStringLiteral("DENUMIRE")).trimmed());
        w->cxButtonEdit6->setText(row.text(QStringLiteral("IDPROD")).trimmed());
        w->SeteazaIdProd(w->cxButtonEdit6->text());
        return true;
    });
    // the centraliser's location panel
    p.add(QStringLiteral("TForm179"), 12, [s](const shell::PickedRow& row) {
        auto* w = s->commands().window<TForm335>();
        if (!w)
            return false;
        w->SeteazaIdLocatie(row.integer(QStringLiteral("IDLOCATIE")));
        w->locatia->setText(row.value(QStringLiteral("AMPRENTA")).toString().trimmed());
        return true;
    });
    p.add(QStringLiteral("TForm388"), 1, [](const shell::PickedRow& row) {
        return onFocusedLine([&](ReceptionLine& l) { l.stare = row.text(QStringLiteral("DENUMIRE")); });
    });
    // return lines from the chosen lots
    shell::IssueLineMode returns;
    // Unlike the other handlers this one needs no focused line: it appends a new one and returns
    // its row, with the document's temporary key and warehouse.
    returns.appendLine = [s](const shell::PickedRow& lot) -> std::optional<shell::IssueLineTarget> {
        TForm121* w = TForm121::instance();
        if (!w)
            return std::nullopt;
        const int row = w->adaugaLinie(returnLine(lot, s->context().CotaTVALuna));
        // The callback below can run after the window is gone; a QPointer turns null when its
        // object is destroyed, where a plain pointer would dangle.
        QPointer<TForm121> target(w);
        return shell::IssueLineTarget{w->antet().idTemporar, row, w->antet().idGestionar, [target, row](int idunic) {
                                          // The line may have been removed in the meantime, so the
                                          // remembered row is checked against the present number
                                          // of lines.
                                          if (!target || row >= target->linii().size())
                                              return;
                                          // The line is read again instead of being captured,
                                          // which keeps the edits made since it was appended.
                                          ReceptionLine l = target->linii().at(row);
                                          l.idunic = idunic;
                                          target->scrieLinie(row, l);
                                      }};
    };
    services.state<shell::StockChoice>().addLineMode(9, returns);
}

} // namespace receptions
