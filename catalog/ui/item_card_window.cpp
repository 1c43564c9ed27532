// TForm2: the card's layout, its header, tabs and bottom bar.

#include "catalog/ui/item_card_window.h"

#include "catalog/item_card_prices.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/card_widgets.h"
#include "platform/ui/window_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

// The value cell of the class generator: a drop-down of the parameter's values
// on a discrete row, plain text on the others.
class EditorValoareParametru : public QStyledItemDelegate {
public:
    // The grid is passed as QObject parent, so it deletes the delegate and grila_ cannot outlive
    // it. valori_ is called each time a drop-down opens, with the parameter's id.
    EditorValoareParametru(GrilaFisa* grila, std::function<QStringList(int)> valori)
        : QStyledItemDelegate(grila), grila_(grila), valori_(std::move(valori))
    {
    }

    // The kind of editor is decided per row from gtipvar, not per column. A row with gtipvar "D"
    // and gidparam 7 gets a combo box filled from valori_(7); a row with another type falls back
    // to the standard editor.
    QWidget* createEditor(QWidget* parinte, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        if (grila_->text(i.row(), QStringLiteral("gtipvar")) != u"D")
            return QStyledItemDelegate::createEditor(parinte, o, i);
        auto* c = new QComboBox(parinte);
        // Must stay editable: setEditText in setEditorData has no effect on a combo box that is
        // not, and the cell's present value may be missing from the list.
        c->setEditable(true);
        c->addItems(valori_(grila_->valoare(i.row(), QStringLiteral("gidparam")).toInt()));
        return c;
    }

    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        // The cast checks which editor createEditor really made, so this step does not depend on
        // the row's type being unchanged since then.
        if (auto* c = qobject_cast<QComboBox*>(editor))
            c->setEditText(i.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, i);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        // Stores the visible text rather than the index, so the cell holds the same kind of value
        // whichever editor was used.
        if (auto* c = qobject_cast<QComboBox*>(editor))
            m->setData(i, c->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, m, i);
    }

private:
    GrilaFisa* grila_;
    std::function<QStringList(int)> valori_;
};

QStringList unitati(std::initializer_list<const char*> u)
{
    QStringList l;
    for (const char* x : u)
        l << QString::fromLatin1(x);
    return l;
}

} // namespace

// Builds the whole card in one pass: header, tabs, bottom bar, then the signal connections.
// Qt::Window keeps it a separate top-level window even when it has a parent. rTrans_ and wTrans_
// are both made from the same dgest of the services.
TForm2::TForm2(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    pregatesteFereastra(this, "TForm2", QStringLiteral("Articol nou"));

    // This layout has no widget yet; addLayout below attaches it to the card, and Qt then gives
    // whatever it holds the right parent.
    auto* antet = new QGridLayout;
    construiesteAntet(antet);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(paginaDetalii(), QStringLiteral("Detalii principale"));
    tabs->addTab(paginaContare(), QStringLiteral("Parametrizare contabila"));
    tabs->addTab(paginaPreturi(), QStringLiteral("Preturi  furnizori antecalcul/aprovizionare"));
    tabs->addTab(paginaGenerator(), QStringLiteral("Generator cod articol matricial"));
    // Suppliers and customers share one page builder. The grid name and the flag have to agree,
    // "lav" with false and "lav1" with true, because the flag decides the suffix of the column
    // names that the pickers write to.
    tabs->addTab(paginaCoduri(QStringLiteral("lav"), false), QStringLiteral("Coduri externe furnizori"));
    tabs->addTab(paginaCoduri(QStringLiteral("lav1"), true), QStringLiteral("Coduri externe clienti"));
    descriere = new QPlainTextEdit(this);
    descriere->setObjectName(QStringLiteral("descriere"));
    tabs->addTab(descriere, QStringLiteral("Descriere articol"));

    Button1 = butonNumit(this, "Button1", "&Salveaza");
    Button3 = butonNumit(this, "Button3", "&Iesire");
    cxCheckBox2 = bifaNumita(this, "cxCheckBox2", "Cod generat automat");
    LMDButton2 = butonNumit(this, "LMDButton2", "&Genereaza alt cod");
    auto* jos = new QHBoxLayout;
    jos->addWidget(cxCheckBox2);
    jos->addWidget(LMDButton2);
    // The stretch separates the code-generation controls on the left from save and exit on the
    // right.
    jos->addStretch();
    jos->addWidget(Button1);
    jos->addWidget(Button3);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(antet);
    // The factor 1 gives the tabs all spare height, so the header and the bottom bar keep their
    // own size when the window grows.
    lay->addWidget(tabs, 1);
    lay->addLayout(jos);
    resize(1280, 700);
    // Has to come last: only here do all the controls created by the page builders exist to be
    // connected.
    conecteaza();
}

// Creates the header fields as children of the card, then places them in rows of up to four
// caption and field pairs, with captions in columns 0, 2, 4 and 6.
void TForm2::construiesteAntet(QGridLayout* g)
{
    Edit1 = editNumit(this, "Edit1", 30);
    Edit2 = editNumit(this, "Edit2", 500);
    cxTextEdit8 = editNumit(this, "cxTextEdit8", 50);
    // Three fields of the card open the picker TForm3 and differ only in mode: 1 for the stock
    // unit here, 7 for the delivery unit below and 4 for the secondary unit on the details page.
    // Reusing a number would send the choice to the wrong field.
    dxEdit4 = editCuButon(this, "dxEdit4", [this] { deschidePicker(QStringLiteral("TForm3"), 1); });
    cxButtonEdit3 = editCuButon(this, "cxButtonEdit3", [this] { deschidePicker(QStringLiteral("TForm3"), 7); });
    dxEdit1 = editCuButon(this, "dxEdit1", [this] { deschidePicker(QStringLiteral("TForm505"), 1); }, 100);
    cxTextEdit2 = editCuButon(this, "cxTextEdit2", [this] { deschidePicker(QStringLiteral("TForm505"), 2); }, 100);
    cxButtonEdit4 = editCuButon(this, "cxButtonEdit4", [this] { deschidePicker(QStringLiteral("TForm742"), 3); });
    cxButtonEdit4->setReadOnly(true);
    cxButtonEdit7 = editCuButon(this, "cxButtonEdit7", [this] { deschidePicker(QStringLiteral("TForm95"), 2); });
    cxButtonEdit7->setReadOnly(true);
    cxComboBox3 = comboNumit(this, "cxComboBox3", TipuriArticol());
    cxComboBox3->setEditable(true);
    cxButtonEdit10 = editCuButon(this, "cxButtonEdit10", [this] { deschidePicker(QStringLiteral("TForm787"), 1); });
    cxTextEdit9 = editNumit(this, "cxTextEdit9", 50);
    cxTextEdit10 = editNumit(this, "cxTextEdit10", 50);
    cxTextEdit11 = editNumit(this, "cxTextEdit11", 50);
    cxCheckBox5 = bifaNumita(this, "cxCheckBox5", "Adauga articolul in dosar articole comercial");
    cxCheckBox7 = bifaNumita(this, "cxCheckBox7", "Articol compus");
    // This box gets no cell in the grid below, so it must stay hidden; made visible, it would lie
    // over the header's top left corner.
    cxCheckBox7->setVisible(false);

    const shell::WorkingContext& c = s_.context();
    // Captions of the four item attributes come from the working context, with a built-in text as
    // fallback. If AtributArticol2 is empty the caption reads "Calitate material"; if it holds
    // "Aliaj", it reads "Aliaj".
    const auto eticheta = [](const QString& t, const QString& implicit) { return t.isEmpty() ? implicit : t; };
    int r = 0;
    adaugaCamp(g, r, 0, "Cod articol", Edit1);
    // The width of 3 makes the name field cover columns 3 to 5, which is why the next caption on
    // this row starts at column 6.
    adaugaCamp(g, r, 2, "Denumire articol / produs", Edit2, 3);
    adaugaCamp(g, r, 6, "Rev. curenta", cxTextEdit8);
    ++r;
    adaugaCamp(g, r, 0, "UM stoc", dxEdit4);
    adaugaCamp(g, r, 2, "UM livrari", cxButtonEdit3);
    adaugaEticheta(g, r, 4, eticheta(c.AtributArticol1, QStringLiteral("Cod intern (desen)/STAS")), dxEdit1, QStringLiteral("eticheta1"));
    adaugaEticheta(g, r, 6, eticheta(c.AtributArticol2, QStringLiteral("Calitate material")), cxTextEdit2, QStringLiteral("eticheta2"));
    ++r;
    adaugaCamp(g, r, 0, "Grupa principala", cxButtonEdit4);
    adaugaCamp(g, r, 2, "Grupa secundara", cxButtonEdit7);
    adaugaCamp(g, r, 4, "Tip articol", cxComboBox3);
    adaugaCamp(g, r, 6, "Cod INTRASTAT / TARIC3", cxButtonEdit10);
    ++r;
    adaugaCamp(g, r, 0, "Cod import (alte aplicatii)", cxTextEdit9);
    adaugaEticheta(g, r, 2, eticheta(c.AtributArticol3, QStringLiteral("Categorie")), cxTextEdit10, QStringLiteral("eticheta3"));
    adaugaEticheta(g, r, 4, eticheta(c.AtributArticol4, QStringLiteral("Pachet")), cxTextEdit11, QStringLiteral("eticheta4"));
    // The box carries its own text, so it spans columns 6 and 7, where other rows have a caption
    // and a field.
    g->addWidget(cxCheckBox5, r, 6, 1, 2);
}

// Works in two stages: first it creates the controls and stores them in members, then it lays them
// out from top to bottom, with r carrying the current row from block to block. A new block must
// leave r on a free row for the next one.
QWidget* TForm2::paginaDetalii()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);
    // Shorthand for a numeric field of this page with four decimals; no call below asks for
    // another precision.
    const auto numar = [this](const char* nume, int zecimale = 4) { return numarNumit(this, nume, zecimale); };
    dxCurrencyEdit3 = numar("dxCurrencyEdit3");
    // The four mass boxes of this page list the same units in the same order, so an index means
    // the same unit in each of them. Keep the lists equal when adding a unit.
    umMasaNeta = comboNumit(this, "umMasaNeta", unitati({"kg", "g", "mg", "tona"}));
    cxComboBox2 = comboNumit(this, "cxComboBox2", unitati({"Nespecificat", "Palet", "Container", "Cutie carton", "Cutie lemn",
                                                           "Cutie plastic", "Bax", "Sac"}));
    cxCurrencyEdit5 = numar("cxCurrencyEdit5");
    // The suffix is only displayed; value() still gives the bare number, so calculations and
    // saving need not strip it.
    cxCurrencyEdit5->setSuffix(QStringLiteral(" buc"));
    cxCurrencyEdit12 = numar("cxCurrencyEdit12");
    umAmbalaj = comboNumit(this, "umAmbalaj", unitati({"kg", "g", "mg", "tona"}));
    cxCurrencyEdit23 = numar("cxCurrencyEdit23");
    // Read-only stops typing but not setValue, so the gross mass changes only from code.
    cxCurrencyEdit23->setReadOnly(true);
    umMasaBruta = comboNumit(this, "umMasaBruta", unitati({"kg", "g", "mg", "tona"}));
    cxCurrencyEdit30 = numar("cxCurrencyEdit30");
    umMasaLungKg = comboNumit(this, "umMasaLungKg", unitati({"kg", "g", "mg", "tona"}));
    umMasaLungLg = comboNumit(this, "umMasaLungLg", unitati({"m", "cm", "mm"}));
    cxCurrencyEdit13 = numar("cxCurrencyEdit13");
    dxCurrencyEdit1 = numar("dxCurrencyEdit1");
    cxCurrencyEdit1 = numar("cxCurrencyEdit1");
    cxCurrencyEdit3 = numar("cxCurrencyEdit3");
    cxCurrencyEdit3->setSuffix(QStringLiteral(" zile"));
    cxCurrencyEdit24 = numar("cxCurrencyEdit24");
    cxCurrencyEdit25 = numar("cxCurrencyEdit25");
    cxCurrencyEdit28 = numar("cxCurrencyEdit28");
    cxCurrencyEdit26 = numar("cxCurrencyEdit26");
    cxCurrencyEdit29 = numar("cxCurrencyEdit29");
    cxCurrencyEdit27 = numar("cxCurrencyEdit27");
    cxCurrencyEdit2 = numar("cxCurrencyEdit2");
    cxCurrencyEdit7 = numar("cxCurrencyEdit7");
    umLungime = comboNumit(this, "umLungime", unitati({"m", "cm", "mm"}));
    umLatime = comboNumit(this, "umLatime", unitati({"m", "cm", "mm"}));
    umInaltime = comboNumit(this, "umInaltime", unitati({"m", "cm", "mm"}));
    // Both diameters also offer inch, as the fourth entry. The other dimensions stop at mm, so
    // index 3 is valid here but selects nothing in umLungime, for example.
    umDiametru = comboNumit(this, "umDiametru", unitati({"m", "cm", "mm", "inch"}));
    umDiametruInt = comboNumit(this, "umDiametruInt", unitati({"m", "cm", "mm", "inch"}));
    umGrosime = comboNumit(this, "umGrosime", unitati({"m", "cm", "mm"}));
    cxComboBox13 = comboNumit(this, "cxComboBox13", unitati({"m3", "cm3", "mm3"}));
    cxComboBox14 = comboNumit(this, "cxComboBox14", unitati({"m2", "cm2", "mm2"}));
    dxEdit2 = editCuButon(this, "dxEdit2", [this] { deschidePicker(QStringLiteral("TForm3"), 4); });
    dxCurrencyEdit2 = numar("dxCurrencyEdit2");
    dxEdit5 = editNumit(this, "dxEdit5", 500);
    cxTextEdit7 = editNumit(this, "cxTextEdit7", 500);
    cxTextEdit6 = editNumit(this, "cxTextEdit6", 50);
    cxButtonEdit8 = editCuButon(this, "cxButtonEdit8", [this] { deschidePicker(QStringLiteral("TForm470"), 1); });
    cxTextEdit1 = editNumit(this, "cxTextEdit1", 100);
    dxEdit7 = editNumit(this, "dxEdit7", 500);
    LMDRadioButton2 = new QRadioButton(QStringLiteral("Cod  de bare unic"), this);
    LMDRadioButton2->setObjectName(QStringLiteral("LMDRadioButton2"));
    dxEdit6 = editNumit(this, "dxEdit6", 50);
    // Starts disabled to match the choice checked below: this field belongs to the unique barcode,
    // while the card starts with barcodes generated per lot. Changing the initial choice means
    // changing both lines.
    dxEdit6->setEnabled(false);
    LMDRadioButton1 = new QRadioButton(QStringLiteral("Cod de bare generat pe loturi la receptie"), this);
    LMDRadioButton1->setObjectName(QStringLiteral("LMDRadioButton1"));
    // The two radio buttons exclude each other because they share a parent, first the card and
    // then the page once they are placed. Another radio button put directly on this page would
    // join the same group.
    LMDRadioButton1->setChecked(true);
    // Starts without entries, unlike the unit boxes, so it offers no choice until code fills it.
    cxLookupComboBox1 = comboNumit(this, "cxLookupComboBox1", {});
    // The code and name fields of the production item open the same picker in the same mode, and
    // its callback fills both of them. They differ only in the search set beforehand, 0 here and 1
    // for the name. setSearch has to precede deschidePicker for the search to be in place when the
    // picker opens.
    cxButtonEdit11 = editCuButon(this, "cxButtonEdit11", [this] {
        s_.pickers().setSearch(QStringLiteral("TForm67"), {0, QString()});
        deschidePicker(QStringLiteral("TForm67"), 80);
    });
    cxButtonEdit12 = editCuButon(this, "cxButtonEdit12", [this] {
        s_.pickers().setSearch(QStringLiteral("TForm67"), {1, QString()});
        deschidePicker(QStringLiteral("TForm67"), 80);
    });
    // The name can only come from the picker, whose callback uses setText; read-only does not
    // block that. The code field next to it can still be typed into.
    cxButtonEdit12->setReadOnly(true);
    cxButtonEdit13 = editCuButon(this, "cxButtonEdit13", [this] { deschidePicker(QStringLiteral("TForm578"), 2); });
    cxButtonEdit13->setReadOnly(true);
    cxCurrencyEdit14 = numar("cxCurrencyEdit14");
    cxCurrencyEdit18 = numar("cxCurrencyEdit18");
    cxCurrencyEdit20 = numar("cxCurrencyEdit20");
    cxCurrencyEdit15 = numar("cxCurrencyEdit15");
    cxCurrencyEdit19 = numar("cxCurrencyEdit19");
    cxCurrencyEdit16 = numar("cxCurrencyEdit16");
    cxCurrencyEdit17 = numar("cxCurrencyEdit17");
    cxCurrencyEdit21 = numar("cxCurrencyEdit21");
    ctc = bifaNumita(this, "ctc", "Necesita aviz de calitate (CTC)");
    calMatObl = bifaNumita(this, "calMatObl", "Necesita calitate material");
    ofertare = bifaNumita(this, "ofertare", "Face parte din oferta preturi");
    mediu = bifaNumita(this, "mediu", "Necesita aviz de mediu");
    isRevizie = bifaNumita(this, "isRevizie", "Obligatoriu revizia la receptii / comenzi productie /vanzari");
    isServiciu = bifaNumita(this, "isServiciu", "Articolul este prestare de serviciu");

    // Packs a value and its unit, or two units for mass per length, into one widget so that camp
    // can treat them as a single field. The zero margins keep it level with plain fields, and the
    // stretch gives spare width to the value. The controls move under the new widget, but the
    // members still point to them.
    const auto cuUm = [](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a, 1);
        h->addWidget(b);
        if (c)
            h->addWidget(c);
        return w;
    };
    // three captioned fields a row
    int r = 0, c = 0;
    // Flows fields into rows of three slots, each slot being one caption column and one field
    // column. A field that does not fit in the rest of the row starts a new one. With c at 1 and a
    // width of 2, the caption goes to column 2 and the field spans 2 * 2 - 1 = 3 columns, 3 to 5.
    // A width above 3 would never fit.
    const auto camp = [&](const char* eticheta, QWidget* w, int latime = 1) {
        if (c + latime > 3) {
            ++r;
            c = 0;
        }
        adaugaCamp(g, r, c * 2, eticheta, w, latime * 2 - 1);
        c += latime;
    };
    camp("Masa neta", cuUm(dxCurrencyEdit3, umMasaNeta));
    camp("Ambalaj la vanz.", cxComboBox2);
    camp("Nr. minim achizitii", cxCurrencyEdit5);
    camp("Greutate ambalaj", cuUm(cxCurrencyEdit12, umAmbalaj));
    camp("Masa bruta", cuUm(cxCurrencyEdit23, umMasaBruta));
    camp("Masa neta / lungime", cuUm(cxCurrencyEdit30, umMasaLungKg, umMasaLungLg));
    camp("Stoc siguranta", cxCurrencyEdit13);
    camp("Stoc minim", dxCurrencyEdit1);
    camp("Stoc maxim", cxCurrencyEdit1);
    camp("Durata achizitii", cxCurrencyEdit3);
    camp("Lungime", cuUm(cxCurrencyEdit24, umLungime));
    camp("Latime", cuUm(cxCurrencyEdit25, umLatime));
    camp("Inaltime", cuUm(cxCurrencyEdit28, umInaltime));
    camp("Diametru", cuUm(cxCurrencyEdit26, umDiametru));
    camp("Diametru interior", cuUm(cxCurrencyEdit29, umDiametruInt));
    camp("Grosime", cuUm(cxCurrencyEdit27, umGrosime));
    camp("Volum", cuUm(cxCurrencyEdit2, cxComboBox13));
    camp("Suprafata", cuUm(cxCurrencyEdit7, cxComboBox14));
    camp("Um secundara", dxEdit2);
    camp("Paritate", dxCurrencyEdit2);
    // "Paritate" leaves c at 2, and 2 + 2 is more than 3, so this field wraps to row 7 and the
    // last slot of row 6 stays empty. Inserting or removing a field above shifts such gaps.
    camp("Denumire articol la vanzare/procese verbale", dxEdit5, 2);
    camp("Denumire articol (engleza)", cxTextEdit7, 2);
    // Takes the single slot left beside the two-slot English name, so both end up on row 8.
    camp("Cod articol EAN", cxTextEdit6);
    camp("Cod CPV", cxButtonEdit8);
    camp("Cod articol furnizor/producator", cxTextEdit1);
    camp("Producator / Alte observatii  ...", dxEdit7);
    camp("Categorie taxare inversa", cxLookupComboBox1, 2);
    camp("Calculatie pret", cxButtonEdit13);
    camp("Cost materii prime", cxCurrencyEdit14);
    camp("Prestari servicii", cxCurrencyEdit18);
    camp("Alte costuri directe", cxCurrencyEdit20);
    camp("Cost manopera", cxCurrencyEdit15);
    camp("Ore manopera", cxCurrencyEdit19);
    camp("Regii sectie", cxCurrencyEdit16);
    camp("Regii generale", cxCurrencyEdit17);
    camp("Cost productie", cxCurrencyEdit21);
    // camp leaves r on the last row it used, here row 13 with only two slots filled. The step to
    // row 14 is needed, or the radio buttons would start on top of the cost fields.
    ++r;
    g->addWidget(LMDRadioButton2, r, 0);
    g->addWidget(dxEdit6, r, 1);
    g->addWidget(LMDRadioButton1, r, 2, 1, 2);
    ++r;
    g->addWidget(new QLabel(QStringLiteral("Cod articol corespondent in productie")), r, 0, Qt::AlignRight);
    g->addWidget(cxButtonEdit11, r, 1);
    g->addWidget(cxButtonEdit12, r, 2, 1, 2);
    ++r;
    int b = 0;
    // Places the boxes three to a row, each over a caption and field pair. For isRevizie b is 4,
    // so it lands on row r + 1, column 2.
    for (QCheckBox* x : {ctc, calMatObl, ofertare, mediu, isRevizie, isServiciu}) {
        g->addWidget(x, r + b / 3, (b % 3) * 2, 1, 2);
        ++b;
    }
    // Two rows, because six boxes fill exactly two rows of three. A seventh box would need 3 here,
    // or the lists below would overlap it.
    r += 2;

    // the two sub-tabs of lists
    auto* sub = new QTabWidget;
    sub->setObjectName(QStringLiteral("subtabs"));
    auto* grupare = new QWidget;
    auto* hg = new QHBoxLayout(grupare);
    auto* serv = new GrilaFisa(QStringLiteral("serv"), {{"servID", "id", true}, {"servDEN", "Serviciu", false, true},
                                                        {"servUM", "U.M.", false, true}, {"servVALUM", "Valoare U.M.", false, false, 0.0}});
    auto* crgrup = new GrilaFisa(QStringLiteral("crgrup"), {{"pozgrp", "Nr.", false, true}, {"grupa", "Grupa", false, true},
                                                            {"idgrupa", "id", true, false, 0}});
    // The two grids stand side by side, so their buttons use different shortcut letters: A and T
    // here, D and E for the other. The second sub-tab can reuse them because shortcuts on a hidden
    // page do not fire. This grid's callback opens a picker, while crgrup passes empty ones.
    hg->addWidget(butoaneGrila(serv, "&Adauga", "S&terge", [this] { deschidePicker(QStringLiteral("TForm633"), 1); }, {}));
    hg->addWidget(butoaneGrila(crgrup, "A&dauga", "St&erge", {}, {}));
    sub->addTab(grupare, QStringLiteral("Grupare / Servicii terti"));
    auto* caracteristici = new QWidget;
    auto* hc = new QHBoxLayout(caracteristici);
    auto* paramart = new GrilaFisa(QStringLiteral("paramart"), {{"pozparam", "Nr.", false, true}, {"param", "Parametru", false, true},
                                                                {"valparam", "Valoare", false, false, QString(QLatin1String(""))},
                                                                {"idparam", "id", true, false, 0}});
    auto* caraccpv = new GrilaFisa(QStringLiteral("caraccpv"), {{"caraccpvCod", "Cod caracteristica", false, true},
                                                                {"caraccpvDen", "Denumire ", false, true}, {"caraccpvId", "id", true}});
    hc->addWidget(butoaneGrila(paramart, "&Adauga", "S&terge", {}, {}));
    hc->addWidget(butoaneGrila(caraccpv, "A&dauga", "St&erge", [this] { deschidePicker(QStringLiteral("TForm696"), 1); }, {}));
    sub->addTab(caracteristici, QStringLiteral("Caracteristici CPV /Parametrii"));
    // Guarantees the lists a usable height at the bottom of a long page; what does not fit in the
    // window is reached by scrolling.
    sub->setMinimumHeight(190);
    g->addWidget(sub, r, 0, 1, 8);

    // The scroll area takes ownership of the page, and it is the scroll area that becomes the tab.
    // The page already has its layout at this point, as setWidget expects. setWidgetResizable lets
    // the page widen with the window instead of staying at its size hint.
    auto* scroll = new QScrollArea;
    scroll->setWidget(pagina);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

// The grid with its buttons is the whole page. Its columns are nine ids followed by nine names,
// and each pair is filled by one picker mode: mode 106, for example, writes idcontreceptie and
// dencontreceptie. The column names are the keys those bindings use, so a rename must be made in
// both places. The names do not always match: dencontvenit goes with idcontvenitprod.
QWidget* TForm2::paginaContare()
{
    auto* pc = new GrilaFisa(
        QStringLiteral("pc"),
        {{"idgestcont", "", true, false, 0}, {"idcontreceptie", "", true, false, 0}, {"idcontconsum", "", true, false, 0},
         {"idconttransfer", "", true, false, 0}, {"idcontproductie", "", true, false, 0}, {"idcontvenitprod", "", true, false, 0},
         {"idcontprodgest", "", true, false, 0}, {"idcontclasif", "", true, false, 0}, {"idcentrucost", "", true, false, 0},
         {"dengest", "Gestiune/Depozit"}, {"dencontreceptie", "Cont receptii"}, {"dencontconsum", "Cont consumuri"},
         {"denconttrans", "Cont transferuri"}, {"dencontvenit", "Cont venit bon de predare"},
         {"dencontproductie", "Cont gestiune bon de predare"}, {"dencontprodgest", "Cont productie "},
         {"denclasif", "Clasificare chelt productie"}, {"dencentrucost", "Centru de cost"}});
    return butoaneGrila(pc, "&Adauga", "S&terge", {}, {});
}

// Puts the item's reference prices in a box on top and the list of prices per supplier below it.
QWidget* TForm2::paginaPreturi()
{
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    auto* bloc = new QGroupBox(QStringLiteral("Preturi prestabilite antecalcul / referinta"));
    auto* g = new QGridLayout(bloc);
    cxCurrencyEdit4 = numarNumit(this, "cxCurrencyEdit4", 4);
    cxCurrencyEdit4->setSuffix(QStringLiteral(" lei"));
    cxCurrencyEdit6 = numarNumit(this, "cxCurrencyEdit6", 4);
    cxCurrencyEdit6->setSuffix(QStringLiteral(" EUR"));
    cxCurrencyEdit8 = numarNumit(this, "cxCurrencyEdit8", 4);
    cxCurrencyEdit8->setSuffix(QStringLiteral(" lei"));
    cxCurrencyEdit9 = numarNumit(this, "cxCurrencyEdit9", 4);
    cxCurrencyEdit9->setSuffix(QStringLiteral(" EUR"));
    cxCurrencyEdit11 = numarNumit(this, "cxCurrencyEdit11", 4);
    cxCurrencyEdit10 = numarNumit(this, "cxCurrencyEdit10", 4);
    // A separate control from dxCurrencyEdit3, which has the same caption on the details page.
    // There the unit is chosen in umMasaNeta; here it is fixed to Kg., so copying a value across
    // needs a conversion when the other unit is not kg.
    cxCurrencyEdit10->setSuffix(QStringLiteral(" Kg."));
    cxComboBox1 = comboNumit(this, "cxComboBox1", BazePret());
    // The supplier picker TForm68 serves this field in mode 124 and the grids pretpart, lav and
    // lav1 in modes 36, 52 and 61. Mode 124 writes to the card itself and not to a grid row.
    cxButtonEdit9 = editCuButon(this, "cxButtonEdit9", [this] { deschidePicker(QStringLiteral("TForm68"), 124); });
    cxButtonEdit5 = editNumit(this, "cxButtonEdit5", 50);
    cxButtonEdit6 = editNumit(this, "cxButtonEdit6", 150);
    // These two get no place on the page but are still in use: the callback of picker TForm537
    // stores the template's code and name in them. Deleting them as unseen would break that
    // callback.
    cxButtonEdit5->setVisible(false);
    cxButtonEdit6->setVisible(false);
    adaugaCamp(g, 0, 0, "Pret (RON)", cxCurrencyEdit4);
    adaugaCamp(g, 0, 2, "Pret (EUR)", cxCurrencyEdit6);
    adaugaCamp(g, 0, 4, "Pret RON/Kg.", cxCurrencyEdit8);
    adaugaCamp(g, 0, 6, "Pret EUR/Kg.", cxCurrencyEdit9);
    adaugaCamp(g, 1, 0, "Curs valutar", cxCurrencyEdit11);
    adaugaCamp(g, 1, 2, "Masa neta", cxCurrencyEdit10);
    adaugaCamp(g, 1, 4, "Baza pret", cxComboBox1);
    adaugaCamp(g, 1, 6, "Furnizor", cxButtonEdit9);
    v->addWidget(bloc);
    // One row is one supplier price. Picker mode 36 writes denpart and idpart together into the
    // focused row, so the shown name and the id come from the same partner.
    auto* pretpart = new GrilaFisa(
        QStringLiteral("pretpart"),
        {{"nrcrt", "Nr. crt.", false, true}, {"implicit", "Pret implicit in achizitii", false, false, QStringLiteral("F")},
         {"denpart", "Furnizor", false, false, QString(QLatin1String(""))}, {"idpart", "", true, false, 0},
         {"pretlei", "Pret  de achiztie in RON", false, false, 0.0}, {"preteuro", "Pret achizitie in Euro", false, false, 0.0},
         {"pretperkgron", "Pret de achizitie RON/Kg.", false, false, 0.0},
         {"pretperkgeuro", "Pret de achizitie Euro/Kg.", false, false, 0.0},
         {"bazapret", "Baza pret", false, false, QStringLiteral("Pret in RON")}, {"nrzileliv", "Nr. zile de livrare", false, false, 0},
         {"idpretcatalog", "", true, false, 0}, {"cantmin", "Cantitate minima", false, false, 0.0},
         {"cantmax", "Cantitate maxima", false, false, 0.0}, {"pretpartOperator", "", true}, {"pretpartDataop", "", true},
         {"pretparOraOp", "", true}});
    auto* titlu = new QLabel(QStringLiteral("Preturi implicite  furnizori  la achizitii"));
    v->addWidget(titlu);
    // The stretch goes to the grid, so extra height shows more price rows while the box above
    // keeps its size.
    v->addWidget(butoaneGrila(pretpart, "&Adauga", "S&terge", {}, {}), 1);
    return pagina;
}

// Lays out the chosen class and the proposed code and name above the grid of the class's
// parameters, whose value column gets its own editor.
QWidget* TForm2::paginaGenerator()
{
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    auto* g = new QGridLayout;
    // Code and name describe the same class, so both buttons open the same picker in the same mode
    // and either can be used to choose it.
    cxButtonEdit1 = editCuButon(this, "cxButtonEdit1", [this] { deschidePicker(QStringLiteral("TForm359"), 1); });
    cxButtonEdit2 = editCuButon(this, "cxButtonEdit2", [this] { deschidePicker(QStringLiteral("TForm359"), 1); });
    cxButtonEdit2->setReadOnly(true);
    cxTextEdit5 = editNumit(this, "cxTextEdit5", 150);
    cxTextEdit5->setReadOnly(true);
    cxTextEdit3 = editNumit(this, "cxTextEdit3", 30);
    // The generated code cannot be typed over here, while the proposed name in cxTextEdit4 stays
    // open to editing.
    cxTextEdit3->setReadOnly(true);
    // Zero decimals: the revision is a whole number, unlike the amounts on the other pages.
    cxCurrencyEdit22 = numarNumit(this, "cxCurrencyEdit22", 0);
    cxTextEdit4 = editNumit(this, "cxTextEdit4", 500);
    cxCheckBox3 = bifaNumita(this, "cxCheckBox3", "Codul de articol delimitat prin punct");
    cxCheckBox6 = bifaNumita(this, "cxCheckBox6", "Cod articol generat pe baza generatorului din clasa selectata");
    // N is the shortcut letter because the bottom bar, visible on every tab, already uses Alt+G
    // for its own code button.
    cxButton9 = butonNumit(this, "cxButton9", "Ge&nerare cod articol si denumire");
    adaugaCamp(g, 0, 0, "Cod clasa", cxButtonEdit1);
    adaugaCamp(g, 0, 2, "Denumire clasa", cxButtonEdit2);
    adaugaCamp(g, 0, 4, "Denumire alternativa", cxTextEdit5);
    adaugaCamp(g, 1, 0, "Cod articol generat", cxTextEdit3);
    adaugaCamp(g, 1, 2, "Revizie", cxCurrencyEdit22);
    adaugaCamp(g, 1, 4, "Denumire articol propusa", cxTextEdit4);
    g->addWidget(cxCheckBox3, 2, 0, 1, 2);
    g->addWidget(cxCheckBox6, 2, 2, 1, 3);
    g->addWidget(cxButton9, 2, 5);
    v->addLayout(g);
    // EditorValoareParametru reads gtipvar and gidparam from this grid by name, so both columns
    // must keep their names for the drop-downs to work.
    auto* generator = new GrilaFisa(
        QStringLiteral("generator"),
        {{"gparam", "Parametru", false, true}, {"gvaloare", "Valoare"}, {"gvaloare1", "Valoare alternativa", false, true},
         {"gcodpropus", "Cod propus", false, true}, {"gprefix", "Prefix", false, true}, {"gsufix", "Sufix", false, true},
         {"glungime", "Lungime", false, true}, {"gidparam", "id", true}, {"gtipvar", "Tip", false, true},
         {"gcomponenta", "Componenta cod", false, true}, {"gcompden", "Componenta denumire", false, true}, {"gtipstas", "", true}});
    // Unlike the card's other grids, this one does not pass through butoaneGrila and has no add
    // and delete buttons, so it is entered in grile_ here, under its object name.
    grile_.insert(generator->objectName(), generator);
    // a discrete parameter's value is chosen from its list (typed text is kept too)
    generator->setItemDelegateForColumn(generator->coloana(QStringLiteral("gvaloare")),
                                        new EditorValoareParametru(generator, [this](int idParam) { return valoriParametru(idParam); }));
    v->addWidget(generator, 1);
    return pagina;
}

// Builds the grid of external codes for either side. For customers the suffix gives lavfurn1,
// lavCodextern1 and lavidpartener1; the remaining columns have the same names in both grids. Code
// that reads or writes rows must therefore use the suffix on exactly these three. The flag also
// switches two captions between supplier and customer.
QWidget* TForm2::paginaCoduri(const QString& nume, bool clienti)
{
    const QString sufix = clienti ? QStringLiteral("1") : QString();
    auto* g = new GrilaFisa(nume, {{"lavPozitia", "Pozitia", false, true},
                                   {"lavfurn" + sufix, clienti ? "Client" : "Furnizor", false, false, QString(QLatin1String(""))},
                                   {"lavden", "Denumire articol", false, false, QString(QLatin1String(""))},
                                   {"lavCodextern" + sufix, clienti ? "Cod articol client extern" : "Cod articol furnizor extern", false,
                                    false, QString(QLatin1String(""))},
                                   {"lavUM", "U.M", true, false, QString(QLatin1String(""))},
                                   {"lavParitate", "Paritate", true, false, 1.0},
                                   {"lavIdum", "", true, false, 0},
                                   {"lavidpartener" + sufix, "", true, false, 0},
                                   {"lavCodbare", "Cod bare", false, false, QString(QLatin1String(""))},
                                   {"lavCantitate", "Cantitate", false, false, 0.0}});
    return butoaneGrila(g, "&Adauga", "S&terge", {}, {});
}

} // namespace catalog
