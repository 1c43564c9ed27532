/*
 * Two windows over a shared dictionary base, plus the handlers that let them and the item card
 * pick from one another. Each window supplies its grid columns, its buttons and the list query,
 * and uses the base's edit panel, which its buttons open and close. The unit list takes its code
 * from the standard-code list, and that list in turn maps its selected codes to one company unit.
 * A picked row comes back through a handler keyed by window name and mode number, so an open call
 * here needs a handler with the same pair.
 */
#include "catalog/ui/units_window.h"

#include "catalog/ui/card_widgets.h"
#include "catalog/ui/item_card_window.h"
#include "catalog/units.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QShortcut>
#include <QVBoxLayout>

namespace catalog {

using platform::ui::GridColumn;

TForm3::TForm3(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm3"), QStringLiteral("Nomenclatoare U.M."),
                         {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire UM"), platform::ui::ValueKind::Text, 220)
                              .count(QStringLiteral("#")),
                          GridColumn(QStringLiteral("CODEFACTURA"), QStringLiteral("Cod UM e-factura"), platform::ui::ValueKind::Text, 140),
                          GridColumn(QStringLiteral("IDUM"), QStringLiteral("IDUM"), platform::ui::ValueKind::Integer).hidden()},
                         parent)
{
    bValidare = buton("bValidare", "&Validare", [this] { alege(); });
    bNou = buton("bNou", "&U.M noua", [this] {
        // An empty idUm_ is what marks the panel as holding a new unit when salveaza passes it on,
        // so an id left from an earlier edit has to go before the panel opens.
        idUm_.reset();
        arataPanou(true);
        denumire->setFocus();
    });
    bModifica = buton("bModifica", "&Modifica", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Dosar UM "), QStringLiteral("Sigur modificati inregistrarea din baza de date?"), 3))
            return;
        idUm_ = valoareCurenta(QStringLiteral("IDUM")).toInt();
        denumire->setText(valoareCurenta(QStringLiteral("DENUMIRE")).toString().trimmed());
        codEfactura->setText(valoareCurenta(QStringLiteral("CODEFACTURA")).toString().trimmed());
        arataPanou(true);
    });
    bSterge = buton("bSterge", "&Sterge", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Dosar UM "), QStringLiteral("Sigur stergeti inregistrarea din baza de date?"), 1))
            return;
        StergeUm(wTrans_, s_.messages(), valoareCurenta(QStringLiteral("IDUM")).toInt());
        Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    denumire = editNumit(this, "denumire", 25);
    codEfactura = editCuButon(this, "codEfactura", [this] {
        // The picker's mode 1 handler has no other link to this window: it writes the code into
        // the window stored here last, so the assignment has to come before the picker opens.
        s_.state<UnitateCuCod>().fereastra = this;
        if (s_.pickers().canOpen(QStringLiteral("TForm1020")))
            s_.pickers().open(QStringLiteral("TForm1020"), 1);
    }, 10);
    adaugaCamp(campuri, 0, 0, "Denumire", denumire);
    adaugaCamp(campuri, 0, 2, "Cod  UM e-factura", codEfactura);
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] { salveaza(); });
    bRenunta = butonPanou("bRenunta", "&Renunta", [this] { arataPanou(false); });
    connect(denumire, &QLineEdit::returnPressed, bSalveaza, [this] { bSalveaza->setFocus(); });
}

// The name is lower-cased for the comparison, so :filtru has to arrive in lower case too: "kg"
// finds "KG" and "Kg brut", while "KG" would find nothing. IDUM 0 is kept out of the list; the
// standard-code window uses 0 for no unit.
QString TForm3::sqlLista() const
{
    return QStringLiteral("select IDUM, DENUMIRE, CODEFACTURA from UM where lower(DENUMIRE) starting with :filtru and IDUM <> 0 "
                          "order by DENUMIRE");
}

void TForm3::laAfisare()
{
    bNou->setEnabled(s_.hasRight(69));
    bModifica->setEnabled(s_.hasRight(70));
    bSterge->setEnabled(s_.hasRight(71));
}

void TForm3::salveaza()
{
    if (denumire->text().trimmed().isEmpty()) {
        SalveazaUm(wTrans_, s_.messages(), idUm_, denumire->text(), codEfactura->text());
        denumire->setFocus();
        return;
    }
    SalveazaUm(wTrans_, s_.messages(), idUm_, denumire->text(), codEfactura->text());
    denumire->clear();
    arataPanou(false);
    Interogare();
}

TForm1020::TForm1020(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm1020"), QStringLiteral("Nomenclator UM e-factura / SAF-T"),
                         {GridColumn(QStringLiteral("COD"), QStringLiteral("Cod"), platform::ui::ValueKind::Text, 80).count(QStringLiteral("#")),
                          GridColumn(QStringLiteral("ROMANA"), QStringLiteral("Denumire romana"), platform::ui::ValueKind::Text, 260),
                          GridColumn(QStringLiteral("ENGLEZA"), QStringLiteral("Denumire engleza"), platform::ui::ValueKind::Text, 220),
                          GridColumn(QStringLiteral("DEN"), QStringLiteral("UM Korvane"), platform::ui::ValueKind::Text, 110)},
                         parent)
{
    // The order of these choices is tied to the column array in sqlLista, which is indexed by the
    // position picked here; a new choice needs its column at the same position.
    optiuniFiltru = comboNumit(this, "optiuniFiltru", {QStringLiteral("Cod"), QStringLiteral("Denumire romana"), QStringLiteral("Denumire engleza")});
    optiuniFiltru->setCurrentIndex(1);
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Optiuni filtru")));
    sus->addWidget(optiuniFiltru);
    sus->addStretch();
    // The layout comes from the base class, and this cast takes it to be a vertical box without
    // checking, so the two must change together. Index 0 puts the filter row on top.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, sus);
    bValideaza = buton("bValideaza", "&Valideaza alegerea", [this] { alege(); });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    AplicaUMKorvane1 = new QAction(QStringLiteral("Aplica UM Korvane"), this);
    AplicaUMKorvane1->setObjectName(QStringLiteral("AplicaUMKorvane1"));
    grila->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    grila->view()->addAction(AplicaUMKorvane1);
    connect(AplicaUMKorvane1, &QAction::triggered, this, [this] { arataPanou(true); });
    umKorvane = editCuButon(this, "umKorvane", [this] {
        if (s_.pickers().canOpen(QStringLiteral("TForm3")))
            s_.pickers().open(QStringLiteral("TForm3"), 9);
    }, 25);
    adaugaCamp(campuri, 0, 0, "UM Korvane", umKorvane);
    // editingFinished comes on Enter and on loss of focus, so a typed name is turned into idUm_
    // when the user moves on to the save button.
    connect(umKorvane, &QLineEdit::editingFinished, this, [this] { valideazaUmKorvane(); });
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] {
        QStringList coduri;
        for (int r : grila->selectedRows())
            coduri << grila->value(r, QStringLiteral("COD")).toString();
        if (AplicaUmKorvane(wTrans_, s_.messages(), coduri, idUm_, umKorvane->text())) {
            arataPanou(false);
            Interogare();
        }
    });
    bIesirePanou = butonPanou("bIesirePanou", "I&esire", [this] { arataPanou(false); });
    // the ribbon's instance shows every code, the kind of unit each mode asks for
    alegePeEnterInFiltru_ = true;
}

QString TForm1020::sqlLista() const
{
    // A column name cannot be bound as a parameter, so it is put into the text from this fixed
    // array; index 2 gives lower(ENGLEZA). A combo with nothing selected reports -1, which falls
    // back to COD.
    static const char* coloane[] = {"COD", "ROMANA", "ENGLEZA"};
    const int i = optiuniFiltru->currentIndex() < 0 ? 0 : optiuniFiltru->currentIndex();
    return QStringLiteral("select COD, ROMANA, ENGLEZA, DEN, IDUM from UMEFACTURA where lower(%1) starting with :filtru")
        .arg(QLatin1String(coloane[i]));
}

// Turns the typed unit into an id. Blank text means no unit and sets idUm_ to 0; a match stores
// its id and replaces the text with the name as found, so the edit shows the unit that will be
// applied.
void TForm1020::valideazaUmKorvane()
{
    const QString text = umKorvane->text().trimmed();
    if (text.isEmpty()) {
        idUm_ = 0;
        umKorvane->clear();
        return;
    }
    std::optional<UmGasita> u;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] { u = CautaUm(rTrans_, text); });
    if (u) {
        idUm_ = u->idUm;
        umKorvane->setText(u->denumire);
    }
}

void InregistreazaUnitati(shell::Services& s)
{
    InregistreazaPicker<TForm3>(s);
    InregistreazaPicker<TForm1020>(s);
    // The card is looked up when a row is picked, not at registration, since it may not exist yet;
    // without one the handlers return false. The services are held by reference and must outlive
    // the handlers.
    const auto fisa = [&s]() { return s.commands().window<TForm2>(); };
    // the item card's unit edits
    s.pickers().add(QStringLiteral("TForm3"), 1, [fisa](const shell::PickedRow& r) {
        TForm2* c = fisa();
        if (!c)
            return false;
        c->alegeUm(1, r.integer("IDUM"), r.text("DENUMIRE"));
        return true;
    });
    s.pickers().add(QStringLiteral("TForm3"), 4, [fisa](const shell::PickedRow& r) {
        TForm2* c = fisa();
        if (!c)
            return false;
        c->alegeUm(4, r.integer("IDUM"), r.text("DENUMIRE"));
        return true;
    });
    s.pickers().add(QStringLiteral("TForm3"), 7, [fisa](const shell::PickedRow& r) {
        TForm2* c = fisa();
        if (!c)
            return false;
        c->alegeUm(7, r.integer("IDUM"), r.text("DENUMIRE"));
        return true;
    });
    // the standard-code window's own apply panel
    s.pickers().add(QStringLiteral("TForm3"), 9, [&s](const shell::PickedRow& r) {
        // topLevelWidgets also lists hidden windows, hence the visibility test; the first visible
        // match takes the row.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm1020*>(w); f && f->isVisible()) {
                f->umKorvane->setText(r.text("DENUMIRE"));
                // setText does not fire editingFinished, so the lookup by name does not run for a
                // picked unit and the id has to be set here.
                f->SeteazaIdUm(r.integer("IDUM"));
                return true;
            }
        Q_UNUSED(s);
        return false;
    });
    s.pickers().add(QStringLiteral("TForm1020"), 1, [&s](const shell::PickedRow& r) {
        // Null when no code button has been pressed or when that window has since been destroyed,
        // because a QPointer clears itself. Otherwise only the edit's text changes; saving is left
        // to the user.
        TForm3* u = s.state<UnitateCuCod>().fereastra;
        if (!u)
            return false;
        u->codEfactura->setText(r.value("COD").toString());
        return true;
    });
}

} // namespace catalog
