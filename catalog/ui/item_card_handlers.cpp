// TForm2: opening, settings, the save and close, the grids' buttons and the
// price and size handlers.

#include "catalog/item_card_load.h"
#include "catalog/item_card_prices.h"
#include "catalog/item_card_save.h"
#include "catalog/length_units.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/card_widgets.h"
#include "catalog/ui/item_card_window.h"
#include "catalog/ui/item_register_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "platform/db/query.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>

namespace catalog {

namespace {

// The grids' columns that name a record of another register, and its picker.
struct ColoanaPicker {
    // grila and coloana hold the grid's object name and a column name. mod goes unchanged to the
    // picker when it opens, so one picker can serve several grids: TForm68 opens with 36 for
    // pretpart, 52 for lav and 61 for lav1.
    const char* grila;
    const char* coloana;
    const char* picker;
    int mod;
};
// Order matters: a grid's first entry is the default when the current column matches none of its
// entries. Only pc has several entries, one per column.
constexpr ColoanaPicker kPickeriGrila[] = {
    {"crgrup", "grupa", "TForm742", 1},           {"paramart", "param", "TForm165", 1},
    {"pretpart", "denpart", "TForm68", 36},       {"lav", "lavfurn", "TForm68", 52},
    {"lav1", "lavfurn1", "TForm68", 61},          {"pc", "dengest", "TForm174", 21},
    {"pc", "dencontreceptie", "TForm33", 106},    {"pc", "dencontconsum", "TForm33", 107},
    {"pc", "denconttrans", "TForm33", 108},       {"pc", "dencontproductie", "TForm33", 109},
    {"pc", "dencontvenit", "TForm33", 110},       {"pc", "dencontprodgest", "TForm408", 24},
    {"pc", "denclasif", "TForm407", 22},          {"pc", "dencentrucost", "TForm406", 26},
};

const QString kTitluStergere = QStringLiteral("Articole");
const QString kIntrebareStergere = QStringLiteral("Sigur sterg pozitiile selectate  ?");

} // namespace

// Builds the panel of a grid, buttons above and grid below, and registers the grid in grile_. The
// object name must be set beforehand, since it is the key, forms the button names and selects the
// picker entries. A non-empty laAdauga replaces the default append. The returned widget has no
// parent, so the caller must place it.
QWidget* TForm2::butoaneGrila(GrilaFisa* g, const char* adauga, const char* sterge, const std::function<void()>& laAdauga,
                              const std::function<void()>&)
{
    grile_.insert(g->objectName(), g);
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto* h = new QHBoxLayout;
    QPushButton* a = butonNumit(this, qPrintable(g->objectName() + QStringLiteral("Adauga")), adauga);
    QPushButton* s = butonNumit(this, qPrintable(g->objectName() + QStringLiteral("Sterge")), sterge);
    h->addWidget(a);
    h->addWidget(s);
    QPushButton* alege = nullptr;
    // The test on alege gives pc one button despite its nine entries; the entry to use is chosen
    // at the click.
    for (const ColoanaPicker& p : kPickeriGrila)
        if (g->objectName() == QLatin1String(p.grila) && !alege) {
            alege = butonNumit(this, qPrintable(g->objectName() + QStringLiteral("Alege")), "Alege din &lista ...");
            h->addWidget(alege);
        }
    h->addStretch();
    v->addLayout(h);
    v->addWidget(g, 1);

    const QString nume = g->objectName();
    connect(a, &QPushButton::clicked, this, [this, g, nume, laAdauga] {
        if (laAdauga) {
            laAdauga();
            return;
        }
        // After the append rowCount() includes the new row, so it is the position counted from 1:
        // with 2 rows present, the new one gets 3.
        const int r = g->adaugaRand();
        g->faraSemnal([&] {
            if (nume == u"crgrup")
                g->seteaza(r, "pozgrp", g->rowCount());
            else if (nume == u"paramart")
                g->seteaza(r, "pozparam", g->rowCount());
            else if (nume == u"pretpart")
                g->seteaza(r, "nrcrt", g->rowCount());
            else if (nume == u"lav" || nume == u"lav1")
                g->seteaza(r, "lavPozitia", g->rowCount());
        });
        g->setCurrentCell(r, 0);
        g->setFocus();
    });
    connect(s, &QPushButton::clicked, this, [this, g, nume] {
        if (g->rowCount() == 0)
            return;
        // The two code grids delete the selection without asking. The others go through
        // confirmaStergerea, where caraccpv asks even with no row selected.
        if (nume == u"lav" || nume == u"lav1") {
            g->stergeRanduri(g->randuriSelectate());
            return;
        }
        if (confirmaStergerea(g, nume == u"caraccpv"))
            g->stergeRanduri(g->randuriSelectate());
    });
    if (alege) {
        // on the column of a register not built yet the button is disabled
        connect(g, &QTableWidget::currentCellChanged, alege, [this, g, nume, alege](int, int coloana) {
            bool poate = false;
            // Outside pc it is enough that the grid's picker can open, whatever the column. In pc
            // the current column must match as well: on dencontconsum the button depends on
            // TForm33, on an id column it is off.
            for (const ColoanaPicker& p : kPickeriGrila)
                if (nume == QLatin1String(p.grila) && (g->coloana(QLatin1String(p.coloana)) == coloana || nume != u"pc"))
                    poate = poate || s_.pickers().canOpen(QLatin1String(p.picker));
            alege->setEnabled(poate);
        });
        connect(alege, &QPushButton::clicked, this, [this, g, nume] {
            if (g->currentRow() < 0)
                return;
            const ColoanaPicker* ales = nullptr;
            // The grid's first entry is taken as default and a later one replaces it if its column
            // is current. In pc on denconttrans, ales moves from dengest to denconttrans, so
            // TForm33 opens with 108.
            for (const ColoanaPicker& p : kPickeriGrila)
                if (nume == QLatin1String(p.grila) && (!ales || g->coloana(QLatin1String(p.coloana)) == g->currentColumn()))
                    ales = &p;
            if (ales)
                deschidePicker(QLatin1String(ales->picker), ales->mod);
        });
    }
    return w;
}

// Only asks; the caller deletes. With nothing selected it returns false without a question, unless
// faraSelectie is set.
bool TForm2::confirmaStergerea(GrilaFisa* g, bool faraSelectie)
{
    if (!faraSelectie && g->randuriSelectate().isEmpty())
        return false;
    return s_.messages().confirma(kTitluStergere, kIntrebareStergere, 1);
}

// A picker that cannot be opened makes the call do nothing, without a message.
void TForm2::deschidePicker(const QString& picker, int mod)
{
    if (!s_.pickers().canOpen(picker))
        return;
    s_.pickers().open(picker, mod);
}

// Must run after the grids have passed through butoaneGrila, because conecteazaGrile looks
// pretpart up by name and connects the grids then present in grile_. A second call would connect
// the handlers twice.
void TForm2::conecteaza()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
    connect(LMDButton2, &QPushButton::clicked, this, [this] { LMDButton2Click(); });
    connect(cxCheckBox2, &QCheckBox::toggled, this, [this](bool b) { Edit1->setReadOnly(b); });
    // textChanged also fires for setText, so this handler runs while arataFisa loads a name. The
    // checks tied to editingFinished do not: they wait for Enter or for the field to lose focus.
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2PropertiesChange(); });
    connect(LMDRadioButton2, &QRadioButton::toggled, this, [this](bool b) { dxEdit6->setEnabled(b); });
    connect(dxEdit4, &QLineEdit::editingFinished, this, [this] { valideazaUm(dxEdit4, 1); });
    connect(cxButtonEdit3, &QLineEdit::editingFinished, this, [this] { valideazaUm(cxButtonEdit3, 7); });
    connect(dxEdit2, &QLineEdit::editingFinished, this, [this] { valideazaUm(dxEdit2, 4); });
    connect(cxButtonEdit9, &QLineEdit::editingFinished, this, [this] { valideazaFurnizor(); });
    connect(cxButtonEdit11, &QLineEdit::editingFinished, this, [this] { valideazaCorespondent(); });
    connect(cxButtonEdit10, &QLineEdit::editingFinished, this, [this] { valideazaIntrastat(); });
    connect(cxButtonEdit8, &QLineEdit::editingFinished, this, [this] { valideazaCpv(); });
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, [this] { cxButtonEdit1Exit(); });
    connect(cxButton9, &QPushButton::clicked, this, [this] { cxButton9Click(); });
    conecteazaPreturi();
    conecteazaGrile();
}

void TForm2::conecteazaPreturi()
{
    // The numbers are positions in cxComboBox1 and are passed on to DerivaPret as the base. The
    // combo's order, this table and the values in FormePret must agree.
    const std::pair<QDoubleSpinBox*, int> referinte[] = {
        {cxCurrencyEdit4, 0}, {cxCurrencyEdit6, 1}, {cxCurrencyEdit8, 2}, {cxCurrencyEdit9, 3}};
    for (const auto& [camp, baza] : referinte)
        connect(camp, &QDoubleSpinBox::editingFinished, this, [this, baza = baza] {
            // Only the base price drives the others. With position 1 chosen, leaving
            // cxCurrencyEdit6 recomputes the prices, while a number typed in cxCurrencyEdit4
            // starts no calculation.
            if (cxComboBox1->currentIndex() == baza)
                derivaReferinta(baza);
        });
    connect(dxCurrencyEdit3, &QDoubleSpinBox::editingFinished, this, [this] {
        if (dxCurrencyEdit3->value() < 0)
            dxCurrencyEdit3->setValue(0);
        // The price calculation reads the weight from cxCurrencyEdit10, so this has to come before
        // recalculeazaPreturi.
        cxCurrencyEdit10->setValue(dxCurrencyEdit3->value());
        aplicaDimensiuni([](Dimensiuni& d) {
            CalculeazaMasaPeLungime(d);
            CalculeazaMasaBruta(d);
        });
        recalculeazaPreturi();
    });
    connect(cxCurrencyEdit11, &QDoubleSpinBox::editingFinished, this, [this] {
        // A blank or negative rate becomes 1 before prices are derived from it.
        if (cxCurrencyEdit11->value() < 0 || cxCurrencyEdit11->text().trimmed().isEmpty())
            cxCurrencyEdit11->setValue(1);
        recalculeazaPreturi();
    });
    // The handlers below capture this by value, because it is a local and they outlive the method.
    const auto factor = [this](const QString& din, const QString& in) {
        return s_.state<ConversiiLungime>().FactorConversieUM(din, in);
    };
    // Each field starts only the calculations listed for it: length runs three, width two, height
    // one. Results are written with setValue, which does not emit editingFinished, so net mass and
    // mass per length can feed each other without a loop.
    connect(cxCurrencyEdit12, &QDoubleSpinBox::editingFinished, this, [this] { aplicaDimensiuni(CalculeazaMasaBruta); });
    connect(cxCurrencyEdit24, &QDoubleSpinBox::editingFinished, this, [this, factor] {
        aplicaDimensiuni([&](Dimensiuni& d) {
            CalculeazaSuprafata(d, factor);
            CalculeazaVolum(d, factor);
            CalculeazaMasaPeLungime(d);
        });
    });
    connect(cxCurrencyEdit25, &QDoubleSpinBox::editingFinished, this, [this, factor] {
        aplicaDimensiuni([&](Dimensiuni& d) {
            CalculeazaSuprafata(d, factor);
            CalculeazaVolum(d, factor);
        });
    });
    connect(cxCurrencyEdit28, &QDoubleSpinBox::editingFinished, this,
            [this, factor] { aplicaDimensiuni([&](Dimensiuni& d) { CalculeazaVolum(d, factor); }); });
    connect(cxCurrencyEdit30, &QDoubleSpinBox::editingFinished, this, [this] { aplicaDimensiuni(CalculeazaMasaNeta); });
    connect(cxComboBox13, &QComboBox::currentTextChanged, this,
            [this, factor] { aplicaDimensiuni([&](Dimensiuni& d) { CalculeazaVolum(d, factor); }); });
    connect(cxComboBox14, &QComboBox::currentTextChanged, this,
            [this, factor] { aplicaDimensiuni([&](Dimensiuni& d) { CalculeazaSuprafata(d, factor); }); });
}

// Copies the size and mass fields into a Dimensiuni, lets calcul change it and writes the results
// back. Only masaNeta, masaBruta with its unit, masaNetaLung, volum and suprafata return to the
// form, so a change to an input such as lungime would be lost. Steps combined in one calcul see
// each other's results before the spin boxes round them.
void TForm2::aplicaDimensiuni(const std::function<void(Dimensiuni&)>& calcul)
{
    if (umplere_)
        return;
    Dimensiuni d;
    d.masaNeta = dxCurrencyEdit3->value();
    d.greutateAmbalaj = cxCurrencyEdit12->value();
    d.masaBruta = cxCurrencyEdit23->value();
    d.masaNetaLung = cxCurrencyEdit30->value();
    d.lungime = cxCurrencyEdit24->value();
    d.latime = cxCurrencyEdit25->value();
    d.inaltime = cxCurrencyEdit28->value();
    d.volum = cxCurrencyEdit2->value();
    d.suprafata = cxCurrencyEdit7->value();
    d.umMsBruta = umMasaBruta->currentText();
    d.umLungime = umLungime->currentText();
    d.umLatime = umLatime->currentText();
    d.umInaltime = umInaltime->currentText();
    d.umVolum = cxComboBox13->currentText();
    d.umSuprafata = cxComboBox14->currentText();
    calcul(d);
    dxCurrencyEdit3->setValue(d.masaNeta);
    cxCurrencyEdit23->setValue(d.masaBruta);
    umMasaBruta->setCurrentText(d.umMsBruta);
    cxCurrencyEdit30->setValue(d.masaNetaLung);
    cxCurrencyEdit2->setValue(d.volum);
    cxCurrencyEdit7->setValue(d.suprafata);
}

// Derives the card's price forms from the one at position baza, with the rate in cxCurrencyEdit11
// and the weight in cxCurrencyEdit10. All four are written back, rounded to the decimals of their
// spin boxes.
void TForm2::derivaReferinta(int baza)
{
    FormePret p{cxCurrencyEdit4->value(), cxCurrencyEdit6->value(), cxCurrencyEdit8->value(), cxCurrencyEdit9->value()};
    DerivaPret(p, baza, cxCurrencyEdit11->value(), cxCurrencyEdit10->value(), false);
    cxCurrencyEdit4->setValue(p.lei);
    cxCurrencyEdit6->setValue(p.euro);
    cxCurrencyEdit8->setValue(p.leiPeKg);
    cxCurrencyEdit9->setValue(p.euroPeKg);
}

// The same calculation for one row of pretpart, still with the card's rate and weight. Empty price
// cells count as 0. The row is not stamped, so a recalculation leaves its operator and date as
// they were.
void TForm2::derivaRand(int r, int baza)
{
    GrilaFisa* g = grila(QStringLiteral("pretpart"));
    FormePret p{g->valoare(r, "pretlei").toDouble(), g->valoare(r, "preteuro").toDouble(), g->valoare(r, "pretperkgron").toDouble(),
                g->valoare(r, "pretperkgeuro").toDouble()};
    DerivaPret(p, baza, cxCurrencyEdit11->value(), cxCurrencyEdit10->value(), true);
    g->faraSemnal([&] {
        g->seteaza(r, "pretlei", p.lei);
        g->seteaza(r, "preteuro", p.euro);
        g->seteaza(r, "pretperkgron", p.leiPeKg);
        g->seteaza(r, "pretperkgeuro", p.euroPeKg);
    });
}

// Run after the rate or the weight changes. The card's prices follow the base in cxComboBox1 and
// each row follows its own, so one row may hold its euro price fixed while the next holds its lei
// price. A row with no recognised base reaches DerivaPret with a negative position.
void TForm2::recalculeazaPreturi()
{
    derivaReferinta(cxComboBox1->currentIndex());
    GrilaFisa* g = grila(QStringLiteral("pretpart"));
    for (int r = 0; r < g->rowCount(); ++r)
        derivaRand(r, PozitieBazaPret(g->text(r, "bazapret")));
}

// Marks row r of pretpart with the current user and the workstation's local date and time, in
// separate cells.
void TForm2::stampileaza(int r)
{
    GrilaFisa* g = grila(QStringLiteral("pretpart"));
    g->faraSemnal([&] {
        g->seteaza(r, "pretpartOperator", s_.context().NumePrenumeUtilizator);
        g->seteaza(r, "pretpartDataop", QDate::currentDate());
        g->seteaza(r, "pretparOraOp", QTime::currentTime());
    });
}

// Lets the user type only in the price column that is the base of the current row. With base
// position 2, pretperkgron is editable and the other three are locked. The flags go on all rows
// but follow the current row's base, and are set again when the current cell changes.
void TForm2::pretpartSelectionChanged()
{
    GrilaFisa* g = grila(QStringLiteral("pretpart"));
    const int r = g->currentRow();
    if (r < 0)
        return;
    const int baza = PozitieBazaPret(g->text(r, "bazapret"));
    if (baza < 0)
        return;
    const char* coloane[] = {"pretlei", "preteuro", "pretperkgron", "pretperkgeuro"};
    for (int rand = 0; rand < g->rowCount(); ++rand)
        for (int i = 0; i < 4; ++i)
            if (QTableWidgetItem* it = g->item(rand, g->coloana(QLatin1String(coloane[i]))))
                it->setFlags(i == baza ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
}

// An unrecognised base changes nothing, the stamp included. Otherwise the editable column is
// switched, by the base of the current row, and row r is stamped.
void TForm2::bazapretPropertiesValidate(int r)
{
    GrilaFisa* g = grila(QStringLiteral("pretpart"));
    if (PozitieBazaPret(g->text(r, "bazapret")) < 0)
        return;
    pretpartSelectionChanged();
    stampileaza(r);
}

void TForm2::conecteazaGrile()
{
    GrilaFisa* preturi = grila(QStringLiteral("pretpart"));
    connect(preturi, &QTableWidget::currentCellChanged, this, [this] { pretpartSelectionChanged(); });
    for (GrilaFisa* g : grile_)
        connect(g, &GrilaFisa::celulaAcceptata, this,
                [this, g](int r, const QString& c, const QVariant& inainte) { valideazaCelula(g, r, c, inainte); });
}

// Button states are refreshed on every show, while the set-up in FormShow runs on the first one
// only.
void TForm2::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // a picker whose register is not built yet keeps its button disabled
    static const std::pair<const char*, const char*> butoane[] = {
        {"dxEdit4", "TForm3"},          {"cxButtonEdit3", "TForm3"},   {"dxEdit2", "TForm3"},       {"dxEdit1", "TForm505"},
        {"cxTextEdit2", "TForm505"},    {"cxButtonEdit4", "TForm742"}, {"cxButtonEdit7", "TForm95"}, {"cxButtonEdit10", "TForm787"},
        {"cxButtonEdit8", "TForm470"},  {"cxButtonEdit9", "TForm68"},  {"cxButtonEdit11", "TForm67"}, {"cxButtonEdit12", "TForm67"},
        {"cxButtonEdit13", "TForm578"}, {"cxButtonEdit1", "TForm359"}, {"cxButtonEdit2", "TForm359"}};
    for (const auto& [edit, picker] : butoane)
        if (auto* a = findChild<QAction*>(QLatin1String(edit) + QStringLiteral("Buton")))
            a->setEnabled(s_.pickers().canOpen(QLatin1String(picker)));
    // Emitted by hand with the current cell unchanged, so that the Alege buttons ask canOpen
    // again. It also runs pretpartSelectionChanged.
    for (GrilaFisa* g : grile_)
        emit g->currentCellChanged(g->currentRow(), g->currentColumn(), -1, -1);
    // The dynamic property remembers the first show. Running FormShow again on a new card would
    // put the defaults back over what the user has entered.
    if (!property("aratat").toBool()) {
        setProperty("aratat", true);
        FormShow();
    }
}

// A card opened for change gets only the settings, and a clone keeps its loaded values. An empty
// new card has its ids cleared and receives parity 1, the account template and the latest euro
// rate.
void TForm2::FormShow()
{
    aplicaSetari();
    if (f_.mod == 1) {
        f_.codDinClasa = false;
        if (!f_.isClonare) {
            f_.idUm = f_.idUmSec = 0;
            f_.idProdusComercial = 0;
            dxCurrencyEdit1->setValue(0);
            dxCurrencyEdit2->setValue(1);
            std::vector<RandContare> sablon;
            double curs = 1;
            shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
                sablon = ContareSablon(rTrans_);
                curs = UltimulCursEuro(rTrans_);
            });
            // Read after the ids are zeroed and the defaults set, so that it includes both.
            // Passing it through arataFisa puts the template and the rate into the form and into
            // f_ together.
            FisaArticol f = citesteFisa();
            f.contare = sablon;
            f.cursValutar = curs;
            f.mod = 1;
            arataFisa(f);
        }
        Edit1->setFocus();
    }
}

void TForm2::aplicaSetari()
{
    platform::db::Database& db = s_.tg().dgest;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        const auto da = [&](const char* nume) { return shell::ConstantaDa(db, rTrans_, QString::fromUtf8(nume)); };
        // Only the exact text Nu forbids a change; with any other value the user's rights decide.
        const auto nu = [&](const char* nume) {
            return shell::CautaValoare(db, rTrans_, QStringLiteral("constante"), QStringLiteral("valoare"), QStringLiteral("denumire"),
                                       QString::fromUtf8(nume))
                   == u"Nu";
        };
        // No widget shows these three. f_ carries them, and citesteFisa's copy of it hands them to
        // SalveazaArticol.
        f_.restrictiiGrupe = da("Restrictii grupe de produs");
        f_.kgObligatoriu = da("Kg. obligatoriu la comanda");
        f_.codPeNrOrdine = da("Cod articol automat pe baza unui nr. de ordine");
        dxEdit1->setReadOnly(da("Atribut 1 din nomenclator"));
        cxTextEdit2->setReadOnly(da("Atribut 2 din nomenclator"));
        cxCheckBox5->setChecked(da("Adauga in nomeclator comercial"));

        // the item types and the reverse-charge categories
        QStringList tipuri = TipuriArticol();
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select TIPARTICOL from TIPARTICOL"));
        for (q.open(); !q.eof(); q.next())
            tipuri << q.field(0).asString().trimmed();
        // Saved before clear() wipes it. Filling an empty combo selects its first item, so the
        // text must be set afterwards; a new card that is not a clone starts with no type.
        const QString tip = cxComboBox3->currentText();
        cxComboBox3->clear();
        cxComboBox3->addItems(tipuri);
        cxComboBox3->setEditText(f_.mod == 1 && !f_.isClonare ? QString() : tip);
        const QVariant taxare = cxLookupComboBox1->currentData();
        cxLookupComboBox1->clear();
        // Must stay first, since citesteFisa and arataFisa take index 0 as no category.
        cxLookupComboBox1->addItem(QString(), QVariant());
        q.setSql(QStringLiteral("select ID, DENUMIRE, COD from D394NOM_2016 where TIPPART1 = 1"));
        for (q.open(); !q.eof(); q.next())
            cxLookupComboBox1->addItem(q.field("DENUMIRE").asString().trimmed() + QStringLiteral(" (") +
                                           q.field("COD").asString().trimmed() + QLatin1Char(')'),
                                       q.field("ID").asInt());
        // The choice already on the form wins, then the id kept in the record, then blank. An id
        // that is not in the list also ends as blank.
        const int i = taxare.isValid() ? cxLookupComboBox1->findData(taxare) : (f_.idCodTaxInversa ? cxLookupComboBox1->findData(*f_.idCodTaxInversa) : 0);
        cxLookupComboBox1->setCurrentIndex(i < 0 ? 0 : i);

        if (f_.mod == 1) {
            const bool automat = da("Cod articol automat");
            cxCheckBox2->setChecked(automat);
            Edit1->setReadOnly(automat);
        } else {
            // On an existing card the setting and the user's right must both allow a change. A
            // user with right 1146 but not 1147 can change the name, yet finds the code,
            // cxCheckBox2 and LMDButton2 locked.
            const bool cod = !nu("Modifica cod articol") && s_.hasRight(1147);
            const bool denumire = !nu("Modifica denumire articol") && s_.hasRight(1146);
            const bool um = !nu("Modifica UM articol") && s_.hasRight(1146);
            Edit1->setReadOnly(!cod);
            cxCheckBox2->setEnabled(cod);
            LMDButton2->setEnabled(cod);
            Edit2->setReadOnly(!denumire);
            dxEdit5->setReadOnly(!denumire);
            dxEdit4->setEnabled(um);
        }
    });
}

// Sets only the mode and the clone flag; the default values come from FormShow on the first show.
void TForm2::DeschideArticolNou()
{
    SeteazaModificare(1);
    SeteazaIsClonare(false);
}

// Returns false with the form untouched when nothing is loaded. The code is settled in steps and
// the last one wins: the loaded code, then an automatic one, then the one from the generator.
bool TForm2::DeschideClona(const QString& idProd)
{
    std::optional<FisaArticol> f;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] { f = IncarcaArticol(idProd, true, rTrans_); });
    if (!f)
        return false;
    arataFisa(*f);
    const bool automat = shell::ConstantaDa(s_.tg().dgest, rTrans_, QStringLiteral("Cod articol automat"));
    cxCheckBox2->setChecked(automat);
    Edit1->setReadOnly(automat);
    // A name such as Surub M8 asks for a code by S. With a blank name the loaded code stays.
    if (automat && !f->denumire.trimmed().isEmpty())
        Edit1->setText(ReturneazaCod(f->denumire.trimmed().left(1)));
    // Unticking the box makes Edit1 editable again through its toggled handler, so the generated
    // code can be changed by hand.
    if (!f->generator.empty()) {
        Edit1->setText(f->codArticolGenerat);
        cxCheckBox2->setChecked(false);
    }
    if (rTrans_.inTransaction())
        rTrans_.commit();
    return true;
}

// The mode arrives with the loaded record, which arataFisa copies into f_. dreptCalitateMaterial
// decides only whether calMatObl can be changed; its value is shown either way.
bool TForm2::DeschideModificare(const QString& idProd, bool dreptCalitateMaterial)
{
    std::optional<FisaArticol> f;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] { f = IncarcaArticol(idProd, false, rTrans_); });
    if (!f)
        return false;
    arataFisa(*f);
    calMatObl->setEnabled(dreptCalitateMaterial);
    return true;
}

// Saves the card and closes the window on success, returning true only then. With other results
// the window stays open.
bool TForm2::Button1Click()
{
    salvatOk_ = true;
    FisaArticol f = citesteFisa();
    MediuFisa m{s_.tg().dgest, rTrans_, wTrans_, s_.messages(), s_.context().NumePrenumeUtilizator, s_.context().NumeCalculator};
    // Keeps a second click from starting another save while this one runs.
    Button1->setEnabled(false);
    const RezultatSalvare r = SalveazaArticol(f, m);
    Button1->setEnabled(true);
    if (rTrans_.inTransaction())
        rTrans_.commit();
    // The code and the class counter may be settled during the save, in f. Copying them to f_ and
    // Edit1 lets a further attempt start from them, and closeEvent looks the item up by the text
    // in Edit1.
    f_.cod = f.cod;
    f_.idProdusComercial = f.idProdusComercial;
    f_.contorClasa = f.contorClasa;
    f_.lungimeClasa = f.lungimeClasa;
    if (Edit1->text() != f.cod)
        Edit1->setText(f.cod);
    if (r == RezultatSalvare::Refuzat)
        Edit1->setFocus();
    if (r != RezultatSalvare::Salvat)
        return false;
    close();
    return true;
}

// After a save attempt, an open TForm67 window is queried again and its cursor put on this item.
// The characteristics are queried last, once the cursor is in place.
void TForm2::closeEvent(QCloseEvent* e)
{
    if (salvatOk_)
        if (auto* registru = s_.commands().window<TForm67>()) {
            registru->InterogareArticol();
            registru->sqlart->positionOn(QStringLiteral("IDPROD"), Edit1->text().trimmed());
            registru->InterogareCaracteristici();
        }
    QWidget::closeEvent(e);
}

// Enter in an edit moves on to the next field (Edit1KeyPress), a few to fixed ones.
void TForm2::keyPressEvent(QKeyEvent* e)
{
    QWidget* w = focusWidget();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Only line edits, spin boxes and combos move on with Enter, from the main keys or the keypad.
    // For other widgets the key goes to the base class.
    if (!enter || !w || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w))) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (w == dxEdit7)
        cxButtonEdit4->setFocus();
    else if (w == cxButtonEdit13)
        Edit1->setFocus();
    else if (w == cxTextEdit2)
        platform::ui::revealAndFocus(cxCurrencyEdit24);
    else
        focusNextChild();
    e->accept();
}

// Appends a row and fills just the columns named by the keys of valori, without adding a position
// number. An unknown grid name is ignored. QHash has no fixed order, so no column may rely on
// another being written before it.
void TForm2::adaugaRand(const QString& nume, const QHash<QString, QVariant>& valori)
{
    GrilaFisa* g = grila(nume);
    if (!g)
        return;
    const int r = g->adaugaRand();
    g->faraSemnal([&] {
        for (auto it = valori.cbegin(); it != valori.cend(); ++it)
            g->seteaza(r, it.key(), it.value());
    });
}

// Changes only the given columns of the current row and does nothing without a current row. A
// price row is stamped as well, which adaugaRand does not do.
void TForm2::scrieInGrila(const QString& nume, const QHash<QString, QVariant>& valori)
{
    GrilaFisa* g = grila(nume);
    if (!g || g->currentRow() < 0)
        return;
    const int r = g->currentRow();
    g->faraSemnal([&] {
        for (auto it = valori.cbegin(); it != valori.cend(); ++it)
            g->seteaza(r, it.key(), it.value());
    });
    if (nume == u"pretpart")
        stampileaza(r);
}

} // namespace catalog
