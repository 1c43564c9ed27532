/*
 * Edits one sales price list: a header with name, price basis and default mark, over a grid of
 * items and services. The grid holds the working lines; incarca and the picker handlers fill it
 * through adaugaLinie, and lista() turns it back into a ListaPret for saving. Pickers find this
 * window through waitingCaller, so each one is opened with openFor. Edits stay in the window until
 * BitBtn5Click checks, confirms and writes them. Modificare tells a new list (0) from a changed
 * one (1) and must be set before the window is shown.
 */
#include "catalog/ui/price_list_editor_window.h"

#include "catalog/ui/card_grid.h"
#include "catalog/ui/picker_choice.h"
#include "catalog/ui/price_list_import_window.h"
#include "catalog/ui/price_list_register_window.h"
#include "catalog/ui/store_controls.h"
#include "shell/commands/command_registry.h"
#include "shell/core/write_pattern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Liste preturi de vanzare");

// The one open editor; a closed one is forgotten at once, before it is freed.
struct EditorDeschis {
    QPointer<TForm576> fereastra;
};

// The basis cell: one of the fixed texts.
class BazaPretDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        c->addItems(salesPriceBases());
        return c;
    }
    // The combo is not editable, so a text that is not among the bases selects nothing and the
    // combo stays on its first entry.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
};

} // namespace

// Builds the window empty and reads nothing from the database; a list's content arrives through
// incarca.
TForm576::TForm576(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm576"));
    setWindowTitle(kTitlu);

    LabeledEdit1 = new QLineEdit(this);
    LabeledEdit1->setObjectName(QStringLiteral("LabeledEdit1"));
    LabeledEdit1->setMaxLength(30);
    cxComboBox2 = new QComboBox(this);
    cxComboBox2->setObjectName(QStringLiteral("cxComboBox2"));
    // The empty first entry lets a new list start without a basis, which areBazaPret then makes
    // the user choose before adding lines.
    cxComboBox2->addItem(QString());
    cxComboBox2->addItems(salesPriceBases());
    cxCheckBox2 = new QCheckBox(QStringLiteral("Lista imp&licita"), this);
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    auto* antet = new QFormLayout;
    antet->addRow(QStringLiteral("Denumire lista"), LabeledEdit1);
    antet->addRow(QStringLiteral("Baza pret"), cxComboBox2);
    antet->addRow(QString(), cxCheckBox2);

    // The first text of each column is its key. lista(), adaugaLinie and the replace methods
    // address cells by these keys, so a renamed key must be changed there too.
    lc = new GrilaFisa(QStringLiteral("lc"),
                       {{QStringLiteral("pozitia"), QStringLiteral("Pozitia"), false, true},
                        {QStringLiteral("idprod"), QStringLiteral("Cod articol"), false, true},
                        {QStringLiteral("denumire"), QStringLiteral("Denumire articol /serviciu"), false, true},
                        {QStringLiteral("um"), QStringLiteral("U.M."), false, true},
                        {QStringLiteral("pret"), QStringLiteral("Pret de vanzare"), false, false},
                        {QStringLiteral("serviciu"), QStringLiteral("Serviciu"), false, true},
                        {QStringLiteral("bazapret"), QStringLiteral("Baza pret"), false, false},
                        {QStringLiteral("idserviciu"), QStringLiteral("idserviciu"), true, true},
                        {QStringLiteral("obs"), QStringLiteral("Observati"), false, false}},
                       this);
    // A Qt view does not own its delegate, so the grid is made its parent to have it freed along
    // with the grid.
    lc->setItemDelegateForColumn(lc->coloana(QStringLiteral("bazapret")), new BazaPretDelegate(lc));

    cxButton1 = commandButton(this, "&Adauga din articole");
    cxButton2 = commandButton(this, "Adauga din  se&rvicii");
    cxButton3 = commandButton(this, "Import din fisier &XLS ...");
    BitBtn3 = commandButton(this, "S&terge");
    BitBtn5 = commandButton(this, "&Salveaza");
    BitBtn4 = commandButton(this, "&Iesire");
    auto* sus = new QHBoxLayout;
    sus->addWidget(cxButton1);
    sus->addWidget(cxButton2);
    sus->addWidget(cxButton3);
    sus->addStretch();
    sus->addWidget(BitBtn3);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn5);
    jos->addWidget(BitBtn4);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(antet);
    lay->addLayout(sus);
    lay->addWidget(lc, 1);
    lay->addLayout(jos);
    resize(1000, 600);

    connect(cxButton1, &QPushButton::clicked, this, [this] {
        if (!areBazaPret())
            return;
        // Overwrites the search that inlocuiesteLinia may have set for this same picker, so that
        // adding starts with no search text.
        s_.pickers().setSearch(QStringLiteral("TForm67"), {0, QString()});
        openFor(s_, this, QStringLiteral("TForm67"), 67);
    });
    connect(cxButton2, &QPushButton::clicked, this, [this] {
        if (areBazaPret())
            openFor(s_, this, QStringLiteral("TForm24"), 5);
    });
    connect(cxButton3, &QPushButton::clicked, this, [this] {
        if (!areBazaPret())
            return;
        // The import window works on this editor by reference; exec() holds this handler until it
        // closes.
        TForm768 w(s_, *this);
        w.exec();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &TForm576::stergeLinii);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm576::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::close);
    // Only the code and name cells start a replacement; a double click elsewhere, such as on the
    // price, does nothing here. The flag says whether the name was the cell clicked.
    connect(lc, &QTableWidget::cellDoubleClicked, this, [this](int, int c) {
        if (c == lc->coloana(QStringLiteral("idprod")) || c == lc->coloana(QStringLiteral("denumire")))
            inlocuiesteLinia(c == lc->coloana(QStringLiteral("denumire")));
    });
}

void TForm576::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A new list must not carry an id left from earlier use, or the save would hand that id on.
    if (Modificare == 0)
        IdLista = 0;
    salvat_ = false;
}

// After a save the register, if it is open, is brought back to the saved list. IdLista and salvat_
// must therefore be set before close() is called.
void TForm576::closeEvent(QCloseEvent* e)
{
    if (salvat_) {
        if (auto* reg = s_.commands().window<TForm380>())
            reg->revinoDupaSalvare(IdLista);
    }
    // Deletion on close is deferred, so the QPointer alone would still give out the closing window
    // for a moment. The comparison keeps the entry when it belongs to another editor.
    if (s_.state<EditorDeschis>().fereastra == this)
        s_.state<EditorDeschis>().fereastra = nullptr;
    QDialog::closeEvent(e);
}

// Asked before lines are added, because a picked line copies the header's basis. A basis of blanks
// only counts as missing.
bool TForm576::areBazaPret()
{
    if (!cxComboBox2->currentText().trimmed().isEmpty())
        return true;
    s_.messages().eroare(kTitlu, QStringLiteral("Selectati baza pret"));
    return false;
}

// Reads the lines in grid order, but takes each position from its cell, not from the row index.
ListaPret TForm576::lista() const
{
    ListaPret l;
    l.id = IdLista;
    l.denumire = LabeledEdit1->text();
    l.bazaPret = cxComboBox2->currentText();
    l.implicita = cxCheckBox2->isChecked();
    for (int r = 0; r < lc->rowCount(); ++r) {
        LiniePret p;
        p.pozitia = lc->valoare(r, QStringLiteral("pozitia")).toInt();
        p.serviciu = lc->valoare(r, QStringLiteral("serviciu")).toInt() != 0;
        p.idProd = lc->text(r, QStringLiteral("idprod"));
        p.idServiciu = lc->valoare(r, QStringLiteral("idserviciu")).toInt();
        p.denumire = lc->text(r, QStringLiteral("denumire"));
        p.um = lc->text(r, QStringLiteral("um"));
        // An empty cell leaves the price unset, which is not the same as 0: a cell holding 0 gives
        // a price of 0.
        const QVariant pret = lc->valoare(r, QStringLiteral("pret"));
        if (pret.isValid() && !pret.isNull() && !pret.toString().isEmpty())
            p.pret = pret.toDouble();
        p.bazaPret = lc->text(r, QStringLiteral("bazapret"));
        l.linii.append(p);
    }
    return l;
}

void TForm576::incarca(const ListaPret& l)
{
    LabeledEdit1->setText(l.denumire);
    cxComboBox2->setCurrentText(l.bazaPret);
    cxCheckBox2->setChecked(l.implicita);
    // Emptied first, so that loading a list replaces the lines already in the grid.
    golesteLinii();
    for (const LiniePret& p : l.linii)
        adaugaLinie(p);
}

void TForm576::golesteLinii()
{
    lc->goleste();
}

// The inverse of what lista() reads. A line is either an item or a service: the id of the other
// kind is left blank, and the serviciu cell (1 or 0) is what the other methods test.
void TForm576::adaugaLinie(LiniePret l)
{
    const int r = lc->adaugaRand();
    lc->faraSemnal([&] {
        // A position of 0 or less means "put last". The row is already in the grid and is counted:
        // with four lines before it the new one gets 5, while a loaded position 12 stays 12.
        lc->seteaza(r, QStringLiteral("pozitia"), l.pozitia > 0 ? l.pozitia : lc->rowCount());
        lc->seteaza(r, QStringLiteral("idprod"), l.serviciu ? QString() : l.idProd);
        lc->seteaza(r, QStringLiteral("idserviciu"), l.serviciu ? QVariant(l.idServiciu) : QVariant());
        lc->seteaza(r, QStringLiteral("serviciu"), l.serviciu ? 1 : 0);
        lc->seteaza(r, QStringLiteral("denumire"), l.denumire);
        lc->seteaza(r, QStringLiteral("um"), l.um);
        lc->seteaza(r, QStringLiteral("pret"), l.pret ? QVariant(*l.pret) : QVariant());
        lc->seteaza(r, QStringLiteral("bazapret"), l.bazaPret);
    });
}

// Writes to the row that is current when the choice arrives, and does nothing if there is none.
// Position, price and basis stay as they were.
void TForm576::inlocuiesteArticol(const QString& idProd, const QString& denumire)
{
    const int r = lc->randCurent();
    if (r < 0)
        return;
    lc->seteaza(r, QStringLiteral("idprod"), idProd);
    lc->seteaza(r, QStringLiteral("denumire"), denumire);
}

// The serviciu cell needs no change, because inlocuiesteLinia opens this choice only for lines
// that are already services.
void TForm576::inlocuiesteServiciu(int idServiciu, const QString& denumire)
{
    const int r = lc->randCurent();
    if (r < 0)
        return;
    lc->seteaza(r, QStringLiteral("idserviciu"), idServiciu);
    lc->seteaza(r, QStringLiteral("denumire"), denumire);
}

// A line keeps its kind: a service line opens the service picker, any other line the item picker.
void TForm576::inlocuiesteLinia(bool dupaDenumire)
{
    const int r = lc->randCurent();
    if (r < 0)
        return;
    if (lc->valoare(r, QStringLiteral("serviciu")).toInt() != 0) {
        openFor(s_, this, QStringLiteral("TForm24"), 6);
        return;
    }
    // Searches by the clicked column with that cell's text: 1 and the name for a click on the
    // name, 0 and the code for a click on the code.
    s_.pickers().setSearch(QStringLiteral("TForm67"),
                           {dupaDenumire ? 1 : 0, lc->text(r, dupaDenumire ? QStringLiteral("denumire") : QStringLiteral("idprod"))});
    openFor(s_, this, QStringLiteral("TForm67"), 68);
}

// Takes the lines out of the grid only; the stored list changes at the next save.
void TForm576::stergeLinii()
{
    if (lc->rowCount() == 0)
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg pozitiile selectate?"), 1))
        return;
    lc->stergeRanduri(lc->randuriSelectate());
}

// True only when the list was written. A failed check, a refused confirmation or a failed write
// leaves the window open with all its lines.
bool TForm576::BitBtn5Click()
{
    ListaPret l = lista();
    const QString problema = VerificaListaPret(l);
    if (!problema.isEmpty()) {
        s_.messages().eroare(kTitlu, problema);
        return false;
    }
    const QString intrebare = Modificare == 1 ? QStringLiteral("Sigur modific lista in baza de date ? ")
                                              : QStringLiteral("Sigur salvez lista in baza de date ? ");
    if (!s_.messages().confirma(kTitlu, intrebare, Modificare == 1 ? 3 : 0))
        return false;
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { ScrieListaPret(wTrans_, Modificare, l); }))
        return false;
    // Taken from l after the write, since a new list has no id before it. Both members are set
    // ahead of close() because closeEvent reads them.
    IdLista = l.id;
    salvat_ = true;
    close();
    return true;
}

// Gives back the open editor, with any unsaved lines in it, or makes a new one. It does not show
// the window, so the caller can still set Modificare and the content first.
TForm576* EditorListaPret(shell::Services& s)
{
    auto& e = s.state<EditorDeschis>();
    if (!e.fereastra) {
        e.fereastra = new TForm576(s);
        e.fereastra->setAttribute(Qt::WA_DeleteOnClose);
    }
    return e.fereastra;
}

namespace {

// A chosen item or service appended as a line at price 0 in the header's basis.
shell::PickerMode adaugaLinii(shell::Services& s, bool serviciu)
{
    // The lambda keeps a reference to the services, which must outlive the registration. The
    // closing true asks for all selected rows, so several items can be added with one choice.
    return {[&s, serviciu](const shell::PickedRow& r) {
                auto* w = waitingCaller<TForm576>(s);
                // The editor may have been closed while the picker was open; false then reports
                // that nothing was written.
                if (!w)
                    return false;
                LiniePret l;
                l.serviciu = serviciu;
                if (serviciu)
                    l.idServiciu = r.integer("ID");
                else
                    l.idProd = r.text("IDPROD");
                l.denumire = r.text("DENUMIRE");
                l.um = r.text("UM");
                l.pret = 0;
                l.bazaPret = w->cxComboBox2->currentText();
                w->adaugaLinie(l);
                return true;
            },
            true};
}

} // namespace

// The mode numbers must match the openFor calls in the constructor and in inlocuiesteLinia: 67 and
// 5 append lines, 68 and 6 replace the current one.
void InregistreazaPickeriListaPret(shell::Services& s)
{
    auto& p = s.pickers();
    p.add(QStringLiteral("TForm67"), 67, adaugaLinii(s, false));
    p.add(QStringLiteral("TForm67"), 68, [&s](const shell::PickedRow& r) {
        auto* w = waitingCaller<TForm576>(s);
        if (!w)
            return false;
        w->inlocuiesteArticol(r.text("IDPROD"), r.text("DENUMIRE"));
        return true;
    });
    p.add(QStringLiteral("TForm24"), 5, adaugaLinii(s, true));
    p.add(QStringLiteral("TForm24"), 6, [&s](const shell::PickedRow& r) {
        auto* w = waitingCaller<TForm576>(s);
        if (!w)
            return false;
        w->inlocuiesteServiciu(r.integer("ID"), r.text("DENUMIRE"));
        return true;
    });
}

} // namespace catalog
