/*
 * Runs the card of one commercial article, with its controls held in campuri under their column
 * names. Completeaza spreads an article over the controls and citeste gathers it back, so load,
 * clone and save share one path, while incarcat_ keeps the identity of the article as loaded. The
 * caller sets the mode before showing the card, since showEvent uses it to choose defaults. Saving
 * goes through a check, a question and one write, and closing tells the catalogue window which
 * article to return to.
 */
#include "catalog/ui/commercial_card_window.h"

#include "catalog/item_card_load.h"
#include "catalog/commercial_catalogue.h"
#include "catalog/ui/card_widgets.h"
#include "catalog/ui/commercial_catalogue_window.h"
#include "catalog/ui/commercial_controls.h"
#include "platform/db/query.h"
#include "platform/ui/enter_moves_focus.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Dosar articole");
const QString kTitluIntrebare = QStringLiteral("Dosar articole/serivcii comercial");

// Each list must contain the default that Completeaza passes for it ("m", "mm" or "kg"); otherwise
// the fallback finds nothing and the combo is left with no selection.
const QStringList kUmLungime{QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm")};
const QStringList kUmDiametru{QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm"), QStringLiteral("inch")};
const QStringList kUmMasa{QStringLiteral("kg"), QStringLiteral("g"), QStringLiteral("mg"), QStringLiteral("tona")};

QStringList tipuriArticolComercial()
{
    // "Fara tip" is repeated in Completeaza as the text for an article without a type, so the two
    // must stay the same.
    return {QStringLiteral("Fara tip"),          QStringLiteral("Materii prime"),     QStringLiteral("Semifabricate"),
            QStringLiteral("Produse finite"),    QStringLiteral("Marfuri de vanzare"), QStringLiteral("Consumabile"),
            QStringLiteral("Servicii"),          QStringLiteral("Lucrari"),            QStringLiteral("Articole nestocabile"),
            QStringLiteral("Obiecte de inventar"), QStringLiteral("Mijloace fixe"),    QStringLiteral("Altele")};
}

QString eticheta(const QString& atribut, const char* implicit)
{
    return atribut.isEmpty() ? QString::fromUtf8(implicit) : atribut;
}

// The unit lists are fixed; an unknown stored value falls back to the default.
void alegeUm(QComboBox* c, const QString& v, const QString& implicit)
{
    // The match is exact and case-sensitive after trimming. With the list m, cm, mm and default m,
    // " cm " selects index 1, while "km" or "CM" gives -1 and falls back to index 0.
    const int i = c->findText(v.trimmed());
    c->setCurrentIndex(i >= 0 ? i : c->findText(implicit));
}

} // namespace

TForm766::TForm766(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint), s_(services),
      rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    pregatesteFereastra(this, "TForm766", QStringLiteral("Articol comercial"));
    const shell::WorkingContext& c = s_.context();

    // These helpers create a control and register it under its column in one step. Registering is
    // what makes a field part of the article: Completeaza and citeste walk campuri, so a new
    // column of a handled control type needs no code there unless it is a combo with a fixed list.
    const auto edit = [this](const char* col, int lungime) {
        QLineEdit* e = editNumit(this, col, lungime);
        retine(QString::fromLatin1(col), e);
        return e;
    };
    const auto suma = [this](const char* col) {
        QDoubleSpinBox* n = numarNumit(this, col, 4);
        retine(QString::fromLatin1(col), n);
        return n;
    };
    const auto um = [this](const char* col, const QStringList& valori) {
        QComboBox* u = comboNumit(this, col, valori);
        retine(QString::fromLatin1(col), u);
        return u;
    };
    // Puts a value and its one or two units into a single grid cell. The holder has no parent here
    // and gets one from the layout it is added to; zero margins keep it in line with the plain
    // fields.
    const auto cuUm = [](QWidget* n, QWidget* u, QWidget* u2 = nullptr) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(n, 1);
        l->addWidget(u);
        if (u2)
            l->addWidget(u2);
        return w;
    };

    auto* g = new QGridLayout;
    int r = 0;
    adaugaCamp(g, r, 0, "Cod articol /serviciu comercial", edit("CODARTICOL", 50));
    adaugaCamp(g, r, 2, "Denumire articol / serviciu", edit("DENUMIRE", 100), 3);
    ++r;
    adaugaCamp(g, r, 0, "Revizie actuala", edit("REVIZIE", 50));
    // The names cross: column UM holds the delivery unit and column UMLIV the stock unit. The
    // local variables, umLiv_ and umStoc_ follow the meaning, not the column, and ValideazaUm
    // depends on the same pairing.
    QLineEdit* umLiv = editCuButon(this, "UM", [this] {
        if (s_.pickers().canOpen(QStringLiteral("TForm3")))
            s_.pickers().open(QStringLiteral("TForm3"), 3);
    }, 25);
    retine(QStringLiteral("UM"), umLiv);
    QLineEdit* umStoc = editCuButon(this, "UMLIV", [this] {
        if (s_.pickers().canOpen(QStringLiteral("TForm3")))
            s_.pickers().open(QStringLiteral("TForm3"), 8);
    }, 25);
    retine(QStringLiteral("UMLIV"), umStoc);
    adaugaCamp(g, r, 2, "U.M. livrare", umLiv);
    adaugaCamp(g, r, 4, "U.M. stoc", umStoc);
    ++r;
    // Editable, so a type outside the list can be typed and a stored one is still shown;
    // Completeaza writes free text only into editable combos.
    auto* tip = comboNumit(this, "TIPARTICOL", tipuriArticolComercial());
    tip->setEditable(true);
    retine(QStringLiteral("TIPARTICOL"), tip);
    cxButtonEdit10 = editCuButon(this, "cxButtonEdit10", [this] {
        if (s_.pickers().canOpen(QStringLiteral("TForm787")))
            s_.pickers().open(QStringLiteral("TForm787"), 8);
    }, 20);
    // The button is switched off at construction when the list cannot be opened, and the click
    // handler asks again, as the answer may differ by then.
    retine(QStringLiteral("CODINTRASTAT"), cxButtonEdit10);
    // the Intrastat list comes with the sales area
    for (QAction* a : cxButtonEdit10->actions())
        a->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm787")));
    adaugaCamp(g, r, 0, "Tip articol", tip);
    adaugaCamp(g, r, 2, "Cod INTRASTAT / TARIC3", cxButtonEdit10);
    adaugaCamp(g, r, 4, "Masa neta", cuUm(suma("MASANETA"), um("UMMSNETA", kUmMasa)));
    ++r;
    adaugaCamp(g, r, 0, "Cod import (alte aplicatii)", edit("CODIMPORT", 50));
    // The label comes from the working context when one is set there, otherwise from the text
    // given here. The column behind it does not change, so renaming an attribute moves no data.
    adaugaEticheta(g, r, 2, eticheta(c.AtributArticol3, "Categorie"), edit("CATEGORIE", 50), QStringLiteral("etAtribut3"));
    adaugaEticheta(g, r, 4, eticheta(c.AtributArticol4, "Pachet"), edit("PACHET", 50), QStringLiteral("etAtribut4"));
    ++r;
    adaugaEticheta(g, r, 0, eticheta(c.AtributArticol1, "Cod intern"), edit("CODINTERN", 100), QStringLiteral("etAtribut1"));
    adaugaEticheta(g, r, 2, eticheta(c.AtributArticol2, "Calitate material"), edit("CALITATEMATERIAL", 100),
                   QStringLiteral("etAtribut2"));
    // Not registered in campuri: it is a choice for this save, passed on as inDosarPrincipal, not
    // a value of the article.
    adaugaInDosar = bifaNumita(this, "adaugaInDosar", "Adauga in dosar articole principal");
    g->addWidget(adaugaInDosar, r, 5);
    ++r;
    adaugaCamp(g, r, 0, "Lungime", cuUm(suma("LUNGIME"), um("UMLUNGIME", kUmLungime)));
    adaugaCamp(g, r, 2, "Latime", cuUm(suma("LATIME"), um("UMLATIME", kUmLungime)));
    adaugaCamp(g, r, 4, "Inaltime", cuUm(suma("INALTIME"), um("UMINALTIME", kUmLungime)));
    ++r;
    adaugaCamp(g, r, 0, "Diametru", cuUm(suma("DIAMETRU"), um("UMDIAMETRU", kUmDiametru)));
    adaugaCamp(g, r, 2, "Diametru interior", cuUm(suma("DIAMETRU_INT"), um("UMDIAMETRU_I", kUmDiametru)));
    adaugaCamp(g, r, 4, "Grosime", cuUm(suma("GROSIME"), um("UMGROSIME", kUmLungime)));
    ++r;
    adaugaCamp(g, r, 0, "Masa neta / lungime",
               cuUm(suma("MASANETA_LUNG"), um("UMMSNETAKG", kUmMasa), um("UMMSNETALG", kUmLungime)));
    adaugaCamp(g, r, 2, "Volum",
               cuUm(suma("VOLUM"), um("UMVOLUM", {QStringLiteral("m3"), QStringLiteral("cm3"), QStringLiteral("mm3")})));
    adaugaCamp(g, r, 4, "Suprafata",
               cuUm(suma("SUPRAFATA"), um("UMSUPRAFATA", {QStringLiteral("m2"), QStringLiteral("cm2"), QStringLiteral("mm2")})));
    ++r;
    // Starts empty; showEvent fills it from the database each time the card is shown.
    auto* grupa = comboNumit(this, "GRUPA", {});
    grupa->setEditable(true);
    retine(QStringLiteral("GRUPA"), grupa);
    adaugaCamp(g, r, 0, "Grupa articole comercial", grupa);
    adaugaCamp(g, r, 2, "Cod articol furnizor/producator", edit("CODARTFURN", 100));
    adaugaCamp(g, r, 4, "Producator / Alte observatii  ...", edit("OBSERVATII", 500));
    ++r;
    QDoubleSpinBox* pretVal = suma("PRETVAL");
    QDoubleSpinBox* pretLei = suma("PRETUNITAR");
    adaugaCamp(g, r, 0, "Pret informativ(valuta)", pretVal);
    adaugaCamp(g, r, 2, "Pret informativ (RON)", pretLei);
    // The rate is also left out of campuri: it serves the price conversion and is not saved with
    // the article.
    cursValutar = numarNumit(this, "cursValutar", 4);
    adaugaCamp(g, r, 4, "Curs valutar", cursValutar);
    ++r;
    calculeazaPret = bifaNumita(this, "calculeazaPret", "Calculeaza pretul in functie de cursul valutar introdus");
    g->addWidget(calculeazaPret, r, 0, 1, 3);
    auto* moneda = comboNumit(this, "MONEDA", {});
    retine(QStringLiteral("MONEDA"), moneda);
    adaugaCamp(g, r, 4, "Baza pret lista", moneda);
    ++r;
    auto* revObl = bifaNumita(this, "ISREVIZIE", "Revizie obligatorie");
    retine(QStringLiteral("ISREVIZIE"), revObl);
    auto* optim = bifaNumita(this, "OPTIMIZARE", "Pentru optimizare oferte tehnice");
    retine(QStringLiteral("OPTIMIZARE"), optim);
    auto* compus = bifaNumita(this, "ARTCOMPUS", "Articol compus");
    // The box is hidden but still registered, so the stored ARTCOMPUS flag is loaded and written
    // back. Removing it would drop the column from what citeste returns.
    compus->setVisible(false);
    retine(QStringLiteral("ARTCOMPUS"), compus);
    g->addWidget(revObl, r, 1);
    g->addWidget(optim, r, 3);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("CARACTERISTICI"));
    memo->setMaximumHeight(110);
    retine(QStringLiteral("CARACTERISTICI"), memo);

    LMDButton7 = butonNumit(this, "LMDButton7", "&Salveaza");
    LMDButton8 = butonNumit(this, "LMDButton8", "&Renunta");
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(LMDButton7);
    butoane->addWidget(LMDButton8);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    lay->addWidget(new QLabel(QStringLiteral("Caracteristici tehnice/specificatii :"), this));
    lay->addWidget(memo);
    lay->addLayout(butoane);
    resize(1250, 560);

    // Enter moves on in the fields, except where the card keeps it
    const QStringList kPastreazaEnter{"CARACTERISTICI", "TIPARTICOL", "CODINTRASTAT", "CODIMPORT", "CATEGORIE", "PACHET", "MONEDA"};
    // Must run after the last retine call, as it covers just the controls registered so far. The
    // rate box is not among them and is handled separately below.
    for (auto it = campuri.cbegin(); it != campuri.cend(); ++it)
        if (!kPastreazaEnter.contains(it.key()) && !qobject_cast<QCheckBox*>(it.value()))
            platform::ui::enterMovesToNextControl(it.value());
    platform::ui::enterMovesToNextControl(cursValutar);

    connect(LMDButton7, &QPushButton::clicked, this, &TForm766::LMDButton7Click);
    connect(LMDButton8, &QPushButton::clicked, this, &QWidget::close);
    connect(umLiv, &QLineEdit::editingFinished, this, [this] { ValideazaUm(true); });
    connect(umStoc, &QLineEdit::editingFinished, this, [this] { ValideazaUm(false); });
    // editingFinished comes from the user leaving the field or pressing Enter, not from setValue,
    // so writing one price does not convert the other back in a loop.
    connect(pretVal, &QDoubleSpinBox::editingFinished, this, [this] { ConvertestePret(true); });
    connect(pretLei, &QDoubleSpinBox::editingFinished, this, [this] { ConvertestePret(false); });
    // Has to come last: Completeaza uses the unit, type and currency combos without a null check,
    // so they must already be registered.
    Goleste();
}

TForm766* FisaComerciala(shell::Services& services, bool creeaza)
{
    struct Fisa {
        QPointer<TForm766> w;
    };
    // A reference into the state kept by the services, so the assignment below stores the new card
    // there. QPointer turns null when the card is destroyed, and the next call with creeaza then
    // makes a fresh one.
    QPointer<TForm766>& w = services.state<Fisa>().w;
    if (!w && creeaza)
        w = new TForm766(services);
    return w;
}

void TForm766::retine(const QString& coloana, QWidget* w)
{
    // Inserting a key again replaces the earlier control, so each column may be registered once.
    // The key must match the one used in ArticolComercial::v.
    campuri.insert(coloana, w);
}

QLineEdit* TForm766::text(const QString& coloana) const
{
    // Gives null when the column is unknown or its control is of another kind; callers use the
    // result unchecked, so they must name a line edit column. numar has the same rule for number
    // boxes.
    return qobject_cast<QLineEdit*>(campuri.value(coloana));
}

QDoubleSpinBox* TForm766::numar(const QString& coloana) const
{
    return qobject_cast<QDoubleSpinBox*>(campuri.value(coloana));
}

void TForm766::Goleste()
{
    ArticolComercial gol;
    // Filling from an empty article also sets the defaults: the standard units, "Fara tip" and
    // RON. incarcat_ is then reset as a whole, so nothing of an earlier article is left for the
    // check or the save. The mode is not changed.
    Completeaza(gol, 0);
    incarcat_ = {};
    umLiv_.clear();
    umStoc_.clear();
}

void TForm766::Completeaza(const ArticolComercial& a, int idArt)
{
    // A column absent from the article gives an invalid QVariant, which shows as empty text, 0 or
    // an unticked box, so nothing of the previous article remains. Fixed combos match no branch
    // here and are set further down.
    for (auto it = campuri.cbegin(); it != campuri.cend(); ++it) {
        const QVariant v = a.v.value(it.key());
        if (auto* e = qobject_cast<QLineEdit*>(it.value()))
            e->setText(v.toString().trimmed());
        else if (auto* n = qobject_cast<QDoubleSpinBox*>(it.value()))
            n->setValue(v.toDouble());
        else if (auto* b = qobject_cast<QCheckBox*>(it.value()))
            b->setChecked(v.toInt() == 1);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(it.value()))
            m->setPlainText(v.toString().trimmed());
        else if (auto* c = qobject_cast<QComboBox*>(it.value()); c && c->isEditable())
            c->setEditText(v.toString().trimmed());
    }
    // the fixed unit lists and the price base
    const auto combo = [this](const char* col) { return qobject_cast<QComboBox*>(campuri.value(QLatin1String(col))); };
    for (const char* col : {"UMLUNGIME", "UMLATIME", "UMINALTIME", "UMMSNETALG"})
        alegeUm(combo(col), a.text(QLatin1String(col)), QStringLiteral("m"));
    for (const char* col : {"UMDIAMETRU", "UMDIAMETRU_I", "UMGROSIME"})
        alegeUm(combo(col), a.text(QLatin1String(col)), QStringLiteral("mm"));
    for (const char* col : {"UMMSNETA", "UMMSNETAKG"})
        alegeUm(combo(col), a.text(QLatin1String(col)), QStringLiteral("kg"));
    alegeUm(combo("UMVOLUM"), a.text(QStringLiteral("UMVOLUM")), QStringLiteral("m3"));
    alegeUm(combo("UMSUPRAFATA"), a.text(QStringLiteral("UMSUPRAFATA")), QStringLiteral("m2"));
    if (a.text(QStringLiteral("TIPARTICOL")).isEmpty())
        combo("TIPARTICOL")->setEditText(QStringLiteral("Fara tip"));
    QComboBox* moneda = combo("MONEDA");
    const QString simbol = a.text(QStringLiteral("MONEDA")).isEmpty() ? QStringLiteral("RON") : a.text(QStringLiteral("MONEDA"));
    // A symbol not yet in the list is added, so a stored currency is not lost. On a new card the
    // list is empty: for "EUR" findData gives -1, the item is added and then selected. showEvent
    // later refills the list and passes on this selection.
    if (moneda->findData(simbol) < 0)
        moneda->addItem(simbol, simbol);
    moneda->setCurrentIndex(moneda->findData(simbol));

    // Keeps the values as loaded, untrimmed, apart from what the user types. RefuzArticolComercial
    // and SalveazaArticolComercial receive them next to the edited article.
    incarcat_.idArt = idArt;
    incarcat_.cod = a.v.value(QStringLiteral("CODARTICOL")).toString();
    incarcat_.denumire = a.v.value(QStringLiteral("DENUMIRE")).toString();
    incarcat_.revizie = a.v.value(QStringLiteral("REVIZIE")).toString();
    incarcat_.dataRevizie = a.v.value(QStringLiteral("DATAREVIZIE")).toDate();
    // These let ValideazaUm skip the lookup while the unit text is unchanged.
    umLiv_ = a.v.value(QStringLiteral("UM")).toString();
    umStoc_ = a.v.value(QStringLiteral("UMLIV")).toString();
}

ArticolComercial TForm766::citeste() const
{
    ArticolComercial a;
    // The reverse of Completeaza, but limited to columns that have a control. DATAREVIZIE has
    // none, so it is missing from the result and travels in incarcat_. A tick box gives 1 or 0.
    for (auto it = campuri.cbegin(); it != campuri.cend(); ++it) {
        QVariant v;
        if (auto* e = qobject_cast<QLineEdit*>(it.value()))
            v = e->text();
        else if (auto* n = qobject_cast<QDoubleSpinBox*>(it.value()))
            v = n->value();
        else if (auto* b = qobject_cast<QCheckBox*>(it.value()))
            v = b->isChecked() ? 1 : 0;
        else if (auto* m = qobject_cast<QPlainTextEdit*>(it.value()))
            v = m->toPlainText();
        else if (auto* c = qobject_cast<QComboBox*>(it.value()))
            v = it.key() == u"MONEDA" ? c->currentData() : QVariant(c->currentText());
        a.v.insert(it.key(), v);
    }
    return a;
}

void TForm766::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        auto* grupa = qobject_cast<QComboBox*>(campuri.value(QStringLiteral("GRUPA")));
        // clear() and addItems() overwrite the text of the combo, so the group already loaded or
        // typed is put back afterwards.
        const QString pastrata = grupa->currentText();
        grupa->clear();
        grupa->addItems(GrupeComerciale(rTr_));
        grupa->setEditText(pastrata);
        auto* moneda = qobject_cast<QComboBox*>(campuri.value(QStringLiteral("MONEDA")));
        fillCurrencies(moneda, rTr_, moneda->currentData().toString());
        // A new or cloned article takes the tick from the setting and the latest euro rate from
        // the database. In other modes the rate stays as given through SeteazaCursEuro, or 1 if
        // none was given.
        if (modificare_ == 0) {
            adaugaInDosar->setChecked(shell::ConstantaDa(s_.tg().dgest, rTr_, QStringLiteral("Adauga in nomeclator articole")));
            SeteazaCursEuro(UltimulCursEuro(rTr_));
        }
    });
    // Stands outside the read scope, so the tick is cleared for a changed article even if the read
    // failed.
    if (modificare_ != 0)
        adaugaInDosar->setChecked(false);
    // SeteazaCursEuro changes just the member, so the box is filled here, after the read that may
    // have replaced the rate.
    cursValutar->setValue(cursEuro_);
    text(QStringLiteral("CODARTICOL"))->setFocus();
}

void TForm766::ValideazaUm(bool livrare)
{
    QLineEdit* e = text(livrare ? QStringLiteral("UM") : QStringLiteral("UMLIV"));
    QString& pastrat = livrare ? umLiv_ : umStoc_;
    // Three cases: empty text forgets the remembered unit, text equal to the remembered one needs
    // no query, and anything else is looked up and replaced by the result. If the read fails,
    // gasit stays empty and the field is cleared.
    const QString t = e->text().trimmed();
    if (t.isEmpty()) {
        pastrat.clear();
        return;
    }
    if (t == pastrat)
        return;
    QString gasit;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { gasit = UnitatePrefix(rTr_, t); });
    e->setText(gasit);
    // Remembering the result, not the typed text, keeps the next exit from the field from
    // searching again.
    pastrat = gasit;
}

void TForm766::ConvertestePret(bool dinValuta)
{
    const double curs = cursValutar->value();
    // Without the tick, or with a rate of 0, both prices stay as typed. Changing the rate or the
    // tick converts nothing by itself; that happens on the next exit from a price field.
    if (!calculeazaPret->isChecked() || curs == 0)
        return;
    if (dinValuta)
        numar(QStringLiteral("PRETUNITAR"))->setValue(PretInLei(numar(QStringLiteral("PRETVAL"))->value(), curs));
    else
        numar(QStringLiteral("PRETVAL"))->setValue(PretInValuta(numar(QStringLiteral("PRETUNITAR"))->value(), curs));
}

bool TForm766::LMDButton7Click()
{
    // Read once, so the article that passes the check is the one written, whatever happens in the
    // fields while the question is open.
    const ArticolComercial a = citeste();
    const bool modif = modificare_ == 1;
    QString refuz;
    // Two separate outcomes: false means the check could not be carried out, while a text in refuz
    // means it was carried out and the article was refused. Both leave the card open.
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { refuz = RefuzArticolComercial(rTr_, a, modif, incarcat_); }))
        return false;
    if (!refuz.isEmpty()) {
        s_.messages().eroare(kTitlu, refuz);
        return false;
    }
    if (!s_.messages().confirma(kTitluIntrebare, modif ? QStringLiteral("Sigur modific articolul in baza de date ?")
                                                       : QStringLiteral("Sigur salvez articolul in baza de date ?")))
        return false;
    SalvareArticolComercial s;
    s.modificare = modif;
    s.inDosarPrincipal = adaugaInDosar->isChecked();
    // The loaded identity goes along with the edited values, so the save has the old code, name
    // and revision as well as the new ones.
    s.incarcat = incarcat_;
    s.st = {s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()};
    int id = 0;
    // The id is assigned inside the write; if that fails the method leaves before using it, and
    // incarcat_ keeps its earlier id.
    if (!shell::ScrieInBazaServer(wTr_, s_.messages(), QStringLiteral("Dosar articole comercial "),
                                  [&] { id = SalveazaArticolComercial(s_.tg().dgest, wTr_, a, s); }))
        return false;
    // Must come before close(): closeEvent passes this id to the catalogue, which for a new
    // article would otherwise get 0.
    SeteazaIdArticol(id);
    close();
    return true;
}

void TForm766::closeEvent(QCloseEvent* e)
{
    // Also runs when the user gives up, and then the id is the one set on loading, or 0 for an
    // empty card. The catalogue window may not exist, hence the test.
    if (TForm262* catalog = s_.commands().window<TForm262>())
        catalog->revinoLaArticol(incarcat_.idArt);
    QDialog::closeEvent(e);
}

} // namespace catalog
