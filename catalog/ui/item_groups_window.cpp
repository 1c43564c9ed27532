/*
 * One window class serves both kinds of item group, main and secondary, with fel_ choosing the
 * tables, columns, texts and rights. Below the groups it lists the operators allowed on the
 * current group, and that list follows the grid's current row. Context menu actions grant the
 * selected groups to an operator or revoke selected permissions, and the affected list is then
 * read again. The registration function at the end sends a chosen group either to the item card or
 * to the item register, depending on the picker mode.
 */
#include "catalog/ui/item_groups_window.h"

#include "catalog/ui/card_grid.h"
#include "catalog/ui/card_widgets.h"
#include "catalog/ui/item_card_window.h"
#include "catalog/ui/item_register_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

// The columns have to match what sqlLista() selects for the same kind: VINZARE is read only for
// main groups, so only they get its column.
QVector<GridColumn> coloane(FelGrupa fel)
{
    QVector<GridColumn> c{GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Grupa"), ValueKind::Text, 280).count(QStringLiteral("#")),
                          GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden()};
    // Position 1 gives the order DENUMIRE, VINZARE, ID, with the hidden ID still last.
    if (fel == FelGrupa::Principala)
        c.insert(1, GridColumn(QStringLiteral("VINZARE"), QStringLiteral("Grupare pentru vanzare"), ValueKind::Text, 160));
    return c;
}

} // namespace

// The base needs the columns before any member of this class exists, so coloane() is given the
// parameter fel and not fel_, which is set only afterwards.
FereastraGrupe::FereastraGrupe(shell::Services& services, FelGrupa fel, const QString& nume, const QString& titlu, QWidget* parent)
    : FereastraDictionar(services, nume, titlu, coloane(fel), parent), fel_(fel)
{
    const bool principala = fel == FelGrupa::Principala;
    const QString titluDialog = principala ? QStringLiteral("Grupe") : QStringLiteral("Dosar grupe materii prime/semifabricate");
    utilizatori = new platform::ui::Grid(this, {GridColumn(QStringLiteral("NUMEOPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 260),
                                                GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden()});
    utilizatori->setObjectName(QStringLiteral("utilizatori"));
    // Several operators can be marked, so one revoke action can cover them all.
    utilizatori->setMultiSelect(true);
    utilizatori->setMaximumHeight(170);
    // Positions 2 and 3 count the items already in the base layout. Inserting this grid first and
    // the operator panel at 3 afterwards puts the panel directly below it; a change in the base
    // layout shifts both.
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, utilizatori);

    panouOperator = new QWidget(this);
    panouOperator->setObjectName(QStringLiteral("panouOperator"));
    auto* hOp = new QHBoxLayout(panouOperator);
    cxButtonEdit1 = editCuButon(this, "cxButtonEdit1", [this, principala] {
        // The picker is opened only if it is registered, in mode 1 for main groups and mode 3 for
        // secondary ones.
        if (s_.pickers().canOpen(QStringLiteral("TForm172")))
            s_.pickers().open(QStringLiteral("TForm172"), principala ? 1 : 3);
    });
    // Typing is blocked because the operator's id is kept apart in idOperator_; a typed name would
    // no longer agree with it.
    cxButtonEdit1->setReadOnly(true);
    hOp->addWidget(new QLabel(QStringLiteral("Operator acces contracte dupa grupa")));
    hOp->addWidget(cxButtonEdit1, 1);
    QPushButton* salveazaOp = butonNumit(this, "bSalveazaOperator", "Salveaza &drepturile");
    QPushButton* iesireOp = butonNumit(this, "bIesireOperator", "Ies&ire");
    hOp->addWidget(salveazaOp);
    hOp->addWidget(iesireOp);
    panouOperator->hide();
    static_cast<QVBoxLayout*>(layout())->insertWidget(3, panouOperator);

    bValideaza = buton("bValideaza", "&Valideaza alegerea", [this] { alege(); });
    bNoua = buton("bNoua", principala ? "&Grupa. noua" : "&Grupa noua", [this] {
        // An empty id marks the group as new for salveaza().
        id_.reset();
        denumire->clear();
        arataPanou(true);
        denumire->setFocus();
    });
    bModifica = buton("bModifica", "&Modifica", [this, principala, titluDialog] {
        if (!areRanduri()
            || !s_.messages().confirma(titluDialog,
                                       principala ? QStringLiteral("Sigur modific inregistrarea din baza de date ? ")
                                                  : QStringLiteral("Sigur modific inregistrarea din baza de date?"),
                                       3))
            return;
        id_ = valoareCurenta(QStringLiteral("ID")).toInt();
        // The trimmed name is kept for the save helper. The edit field shows it trimmed for a main
        // group but exactly as stored for a secondary one.
        denumireIncarcata_ = valoareCurenta(QStringLiteral("DENUMIRE")).toString().trimmed();
        denumire->setText(principala ? denumireIncarcata_ : valoareCurenta(QStringLiteral("DENUMIRE")).toString());
        // The checkbox is created only for main groups, hence the pointer test. "T" checks it; any
        // other value, including null, leaves it unchecked.
        if (vanzare)
            vanzare->setChecked(valoareCurenta(QStringLiteral("VINZARE")).toString().trimmed() == u"T");
        arataPanou(true);
        denumire->setFocus();
    });
    bSterge = buton("bSterge", "&Sterge", [this, principala, titluDialog] {
        if (!areRanduri()
            || !s_.messages().confirma(titluDialog,
                                       principala ? QStringLiteral("Sigur sterg inregistrarea din baza de date ? ")
                                                  : QStringLiteral("Sigur sterg inregistrarea din baza de date?"),
                                       1))
            return;
        // The groups are read again only when the helper reports success.
        if (StergeGrupa(fel_, valoareCurenta(QStringLiteral("ID")).toInt(), wTrans_, s_.messages()))
            Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    denumire = editNumit(this, "denumire", principala ? 100 : 200);
    adaugaCamp(campuri, 0, 0, principala ? "Denumire grupa" : "Grupa materii prime/semifabricate", denumire);
    if (principala) {
        vanzare = bifaNumita(this, "vanzare", "Grupare pentru vanzari");
        campuri->addWidget(vanzare, 0, 2);
    }
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] { salveaza(); });
    bRenunta = butonPanou("bRenunta", principala ? "&Renunta" : "I&esire", [this] { arataPanou(false); });

    aAdaugaDrepturi = new QAction(QStringLiteral("Adauga drepturi pe grupe pentru operatorul  ..."), this);
    // With this policy Qt builds the context menu from the actions added to the view, so no menu
    // handler is needed.
    grila->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    grila->view()->addAction(aAdaugaDrepturi);
    connect(aAdaugaDrepturi, &QAction::triggered, this, [this] { panouOperator->show(); });
    aStergeDrepturi = new QAction(QStringLiteral("Sterge drepturi grupe pentru operatorul  ..."), this);
    utilizatori->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    utilizatori->view()->addAction(aStergeDrepturi);
    connect(aStergeDrepturi, &QAction::triggered, this, [this] {
        // The ids are collected before the write, because reading the list again afterwards
        // replaces the rows the selection refers to. These are ids of permission rows, not of
        // groups or operators.
        QList<int> iduri;
        for (int r : utilizatori->selectedRows())
            iduri << utilizatori->value(r, QStringLiteral("ID")).toInt();
        RevocaGrupe(fel_, iduri, wTrans_, s_.messages());
        InterogareUtilizatori();
    });
    connect(salveazaOp, &QPushButton::clicked, this, [this] {
        // Each selected group goes along with its id and name, and the operator comes from
        // idOperator_ and the text box. With nothing selected the helper receives an empty list.
        // The panel is hidden and the operators are read again whatever the outcome.
        QList<GrupaAcordata> grupe;
        for (int r : grila->selectedRows())
            grupe << GrupaAcordata{grila->value(r, QStringLiteral("ID")).toInt(), grila->value(r, QStringLiteral("DENUMIRE")).toString()};
        AcordaGrupe(fel_, grupe, idOperator_, cxButtonEdit1->text(), wTrans_, s_.messages());
        InterogareUtilizatori();
        panouOperator->hide();
    });
    connect(iesireOp, &QPushButton::clicked, panouOperator, &QWidget::hide);
    // Keeps the operator list in step with the group under the cursor.
    connect(grila, &platform::ui::Grid::currentRowChanged, this, [this] { InterogareUtilizatori(); });
    resize(640, 620);
}

// IDGRUPA is returned under the alias ID, so the rest of the class can read the column "ID" for
// both kinds of group.
QString FereastraGrupe::sqlLista() const
{
    return fel_ == FelGrupa::Principala
               ? QStringLiteral("select IDGRUPA as ID, DENUMIRE, VINZARE from GRUPA where lower(DENUMIRE) starting with :filtru "
                                "order by DENUMIRE")
               : QStringLiteral("select ID, DENUMIRE from GRUPEMATPRIME where lower(DENUMIRE) starting with :filtru order by DENUMIRE");
}

// Right 1190 governs granting and revoking for both kinds. The edit buttons are tied to rights
// 1094 to 1096 only for secondary groups; for main groups this method leaves them untouched.
void FereastraGrupe::laAfisare()
{
    const bool drepturi = s_.hasRight(1190);
    aAdaugaDrepturi->setEnabled(drepturi);
    aStergeDrepturi->setEnabled(drepturi);
    if (fel_ == FelGrupa::Secundara) {
        bNoua->setEnabled(s_.hasRight(1094));
        bModifica->setEnabled(s_.hasRight(1095));
        bSterge->setEnabled(s_.hasRight(1096));
    }
}

// Without a current row the query still runs, with -1 as the group id, so operators of the
// previously current group do not stay on screen.
void FereastraGrupe::InterogareUtilizatori()
{
    const QVariant id = grila->currentRow() >= 0 ? grila->currentValue(QStringLiteral("ID")) : QVariant();
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        // Only the table name differs between the kinds, and it is one of two fixed names; the
        // group id stays a bound parameter.
        q.setSql(QStringLiteral("select ID, NUMEOPERATOR from %1 where IDGRUPA = :g order by NUMEOPERATOR")
                     .arg(fel_ == FelGrupa::Principala ? QStringLiteral("PERMISIUNIGRUPE") : QStringLiteral("PERMISIUNIGRUPEMATPRIME")));
        q.set("g", id.isValid() ? id.toInt() : -1);
        q.open();
        utilizatori->fill(q);
    });
}

void FereastraGrupe::salveaza()
{
    GrupaEditata g;
    g.id = id_;
    g.denumireIncarcata = denumireIncarcata_;
    g.denumire = denumire->text();
    // For secondary groups the pointer is null and the test stops there, giving false.
    g.vanzare = vanzare && vanzare->isChecked();
    // When the save is refused, the panel stays open with the cursor back on the name, and no list
    // is read again.
    if (!SalveazaGrupa(fel_, g, s_.tg().dgest, rTrans_, wTrans_, s_.messages())) {
        denumire->setFocus();
        return;
    }
    arataPanou(false);
    Interogare();
    // Comes after Interogare() because it asks for the operators of the grid's current row, which
    // the refill may have changed.
    InterogareUtilizatori();
}

TForm742::TForm742(shell::Services& services, QWidget* parent)
    : FereastraGrupe(services, FelGrupa::Principala, QStringLiteral("TForm742"), QStringLiteral("Grupa principala"), parent)
{
}

TForm95::TForm95(shell::Services& services, QWidget* parent)
    : FereastraGrupe(services, FelGrupa::Secundara, QStringLiteral("TForm95"), QStringLiteral("Grupa secundara"), parent)
{
}

// The same window is registered under several modes, and the mode decides which window and field
// receive the choice. The handlers capture s by reference, so it must outlive them.
void InregistreazaGrupe(shell::Services& s)
{
    InregistreazaPicker<TForm742>(s);
    InregistreazaPicker<TForm95>(s);
    // the item card: the main group, a further group of its list, the secondary group
    s.pickers().add(QStringLiteral("TForm742"), 3, [&s](const shell::PickedRow& r) {
        // Looked up at the moment of the choice; false tells the picker that no card took the row.
        TForm2* c = s.commands().window<TForm2>();
        if (!c)
            return false;
        c->cxButtonEdit4->setText(r.text("DENUMIRE"));
        // Goes together with the text set above, so that the group shown and the id kept by the
        // card agree.
        c->SeteazaIdGrupaP(r.integer("ID"));
        return true;
    });
    s.pickers().add(QStringLiteral("TForm742"), 1, [&s](const shell::PickedRow& r) {
        TForm2* c = s.commands().window<TForm2>();
        if (!c)
            return false;
        // A further group goes into the "crgrup" grid, with its name and id in one call, and
        // leaves the card's main group as it is.
        c->scrieInGrila(QStringLiteral("crgrup"), {{QStringLiteral("grupa"), r.text("DENUMIRE")}, {QStringLiteral("idgrupa"), r.integer("ID")}});
        return true;
    });
    s.pickers().add(QStringLiteral("TForm95"), 2, [&s](const shell::PickedRow& r) {
        TForm2* c = s.commands().window<TForm2>();
        if (!c)
            return false;
        // Only the name is passed on for a secondary group; no id is set on the card.
        c->cxButtonEdit7->setText(r.text("DENUMIRE"));
        return true;
    });
    // the item register's group apply panel
    s.pickers().add(QStringLiteral("TForm742"), 4, [&s](const shell::PickedRow& r) {
        TForm67* w = s.commands().window<TForm67>();
        if (!w)
            return false;
        // The target here is TForm67. Its cxButtonEdit1 is a different widget from the read-only
        // operator box of the same name in FereastraGrupe.
        w->cxButtonEdit1->setText(r.text("DENUMIRE"));
        w->SeteazaIdGrupaP(r.integer("ID"));
        return true;
    });
    s.pickers().add(QStringLiteral("TForm95"), 1, [&s](const shell::PickedRow& r) {
        TForm67* w = s.commands().window<TForm67>();
        if (!w)
            return false;
        // Fills the same box as mode 4 of the main groups but sets no id, so an id from an earlier
        // main group choice is not changed by this handler.
        w->cxButtonEdit1->setText(r.text("DENUMIRE"));
        return true;
    });
}

} // namespace catalog
