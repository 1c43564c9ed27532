/*
 * Runs two pairs of windows, a register and an editor for parameters and the same for classes. A
 * register shows the details of its current row in a second grid, copies both grids into a plain
 * struct and hands that to the shared editor with a mode. The editor saves from its own copy and,
 * on closing, asks the register to requery. Choices made in a register opened as a picker travel
 * back through the handlers registered at the end. The detail grid must belong to the current row,
 * because the editor is filled from it and not from the database.
 */
#include "catalog/ui/classification_windows.h"

#include "catalog/ui/card_grid.h"
#include "catalog/ui/card_widgets.h"
#include "catalog/ui/item_card_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace catalog {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {



QVariant valoareCelula(const GrilaFisa* g, int r, const char* c)
{
    return g->valoare(r, QLatin1String(c));
}

} // namespace

// ---- parameters ----

TForm360::TForm360(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    pregatesteFereastra(this, "TForm360", QStringLiteral("Definire parametri"));
    cxTextEdit1 = editNumit(this, "cxTextEdit1", 150);
    discret = new QRadioButton(QStringLiteral("Discret"), this);
    continuu = new QRadioButton(QStringLiteral("Continuu"), this);
    continuu->setChecked(true);
    auto* tip = new QButtonGroup(this);
    tip->addButton(discret);
    tip->addButton(continuu);
    // The chosen text itself is stored as tipStas, not its index, so renaming an entry here breaks
    // the match with saved records. The combo is not editable: setCurrentText with a text outside
    // this list leaves the selection as it was.
    incadrare = comboNumit(this, "incadrare", {QString(), QStringLiteral("-"), QStringLiteral("Atribut 1"), QStringLiteral("Atribut 2")});
    lav = new GrilaFisa(QStringLiteral("lav"), {{"pozitia", "Pozitia", false, true}, {"cod", "Cod"}, {"valoare", "Valoare"},
                                                {"valoare1", "Valoare alternativa"}});
    bAdauga = butonNumit(this, "bAdauga", "&Adauga");
    bSterge = butonNumit(this, "bSterge", "S&terge");
    bSalveaza = butonNumit(this, "bSalveaza", "&Salveaza");
    bIesire = butonNumit(this, "bIesire", "&Iesire");
    auto* g = new QGridLayout;
    adaugaCamp(g, 0, 0, "Denumire parametru", cxTextEdit1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tip parametru")), 1, 0, Qt::AlignRight);
    g->addWidget(discret, 1, 1);
    g->addWidget(continuu, 1, 2);
    adaugaCamp(g, 2, 0, "Incadrare", incadrare);
    auto* bare = new QHBoxLayout;
    bare->addWidget(bAdauga);
    bare->addWidget(bSterge);
    bare->addStretch();
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(bSalveaza);
    jos->addWidget(bIesire);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(bare);
    v->addWidget(lav, 1);
    v->addLayout(jos);
    resize(640, 480);
    // A value list belongs to a discrete parameter, so the button does nothing while continuu is
    // checked.
    connect(bAdauga, &QPushButton::clicked, this, [this] {
        if (continuu->isChecked())
            return;
        const int r = lav->adaugaRand();
        // The count is taken after the row was added, which makes positions start at 1: adding to
        // a grid of two rows writes 3.
        lav->faraSemnal([&] { lav->seteaza(r, "pozitia", lav->rowCount()); });
    });
    connect(bSterge, &QPushButton::clicked, this, [this] {
        if (lav->currentRow() >= 0)
            lav->stergeRanduri({lav->currentRow()});
    });
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    // Rebuilds p_ from the widgets and then saves it. The rows are read from top to bottom and
    // pozitia is not read back, so the order of the list is carried by the order of the rows. A
    // failed save leaves the window open with what was typed, and moves the focus to the name if
    // that is blank.
    connect(bSalveaza, &QPushButton::clicked, this, [this] {
        p_.denumire = cxTextEdit1->text();
        p_.tip = discret->isChecked() ? QStringLiteral("D") : QStringLiteral("C");
        p_.tipStas = incadrare->currentText();
        p_.valori.clear();
        for (int r = 0; r < lav->rowCount(); ++r)
            p_.valori.push_back({valoareCelula(lav, r, "cod"), valoareCelula(lav, r, "valoare"), valoareCelula(lav, r, "valoare1")});
        // Mode 0 means a new record, so an ID left from an earlier call must not reach the save.
        if (mod_ == 0)
            p_.id = 0;
        if (SalveazaParametruClasificare(p_, s_.tg().dgest, rTrans_, wTrans_, s_.messages())) {
            // Has to come before close(), which runs closeEvent before it returns; whoever looks
            // at the property during the close already finds it set. The window object itself
            // survives until control is back in the event loop.
            setProperty("salvat", true);
            close();
        } else if (p_.denumire.trimmed().isEmpty()) {
            cxTextEdit1->setFocus();
        }
    });
    // Enter in the name moves on to the next control in tab order.
    connect(cxTextEdit1, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

// Loads a record into the window and remembers it with its mode: 0 for a new one or a clone, 1 for
// a change. The copy in p_ keeps the ID, which has no widget of its own.
void TForm360::arataParametru(const ParametruClasificare& p, int mod)
{
    p_ = p;
    mod_ = mod;
    cxTextEdit1->setText(p.denumire);
    (p.tip == u"D" ? discret : continuu)->setChecked(true);
    // A parameter that arrives as discrete is locked to that type, since both buttons go grey. One
    // that arrives as "C", or an empty one, can still be switched to discrete.
    discret->setEnabled(p.tip != u"D");
    continuu->setEnabled(p.tip != u"D");
    incadrare->setCurrentText(p.tipStas);
    // The same window can be filled more than once, and without this the rows of the previous
    // parameter would stay above the new ones.
    lav->goleste();
    for (const ValoareParametru& v : p.valori) {
        const int r = lav->adaugaRand();
        lav->faraSemnal([&] {
            lav->seteaza(r, "pozitia", r + 1);
            lav->seteaza(r, "cod", v.cod);
            lav->seteaza(r, "valoare", v.valoare);
            lav->seteaza(r, "valoare1", v.valoare1);
        });
    }
}

// Runs on every accepted way of closing, Esc and the exit button included, not just after a save.
// The register may not be open, hence the null test. The ID passed is that of the record last held
// in p_.
void TForm360::closeEvent(QCloseEvent* e)
{
    if (auto* r = s_.commands().window<TForm358>())
        r->reinterogheazaPe(QStringLiteral("ID"), p_.id);
    QWidget::closeEvent(e);
}

TForm358::TForm358(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm358"), QStringLiteral("Dosar parametrii"),
                         {coloanaText("DENUMIRE", "Denumire parametru", 240).count(QStringLiteral("#")), coloanaText("TIP", "Tip", 60),
                          coloanaText("TIPSTAS", "Incadrare", 120), coloanaAscunsa("ID")},
                         parent)
{
    valori = new platform::ui::Grid(this, {coloanaText("COD", "Cod", 100), coloanaText("VALOARE", "Valoare", 200),
                                           coloanaText("VALOARE1", "Valoare alternativa", 200)});
    valori->setObjectName(QStringLiteral("valori"));
    valori->setMaximumHeight(190);
    // The cast is unchecked and relies on the base class having installed a QVBoxLayout. Index 2
    // puts the values after the first two items of that layout, so a change to the base layout
    // moves this grid.
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, valori);
    bValideaza = buton("bValideaza", "&Valideaza", [this] { alege(); });
    bNou = buton("bNou", "&Parametru nou", [this] {
        // The editor is filled before it is shown. An empty record with mode 0 gives a blank name,
        // the continuous type and no values.
        if (auto* e = s_.commands().sharedWindow<TForm360>()) {
            e->arataParametru({}, 0);
            e->show();
            e->raise();
        }
    });
    bModifica = buton("bModifica", "&Modifica", [this] { deschideEditorul(false); });
    bSterge = buton("bSterge", "&Sterge", [this] {
        if (areRanduri()
            && StergeParametruClasificare(valoareCurenta(QStringLiteral("ID")).toInt(),
                                          valoareCurenta(QStringLiteral("DENUMIRE")).toString(), rTrans_, wTrans_, s_.messages())) {
            // The list is read again first, because the values query takes its ID from the row
            // that is current afterwards.
            Interogare();
            InterogDescParam();
        }
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    auto* clona = new QAction(QStringLiteral("Cloneaza parametru ..."), this);
    // With this policy Qt builds the context menu from the actions added to the grid, so adding
    // the action is enough.
    grila->setContextMenuPolicy(Qt::ActionsContextMenu);
    grila->addAction(clona);
    connect(clona, &QAction::triggered, this, [this] { deschideEditorul(true); });
    connect(grila, &platform::ui::Grid::currentRowChanged, this, [this] { InterogDescParam(); });
    // Filtering can put another parameter, or none, on the current row, so the values are read
    // again here as well as on a row change.
    connect(filtru, &QLineEdit::textChanged, this, [this] { InterogDescParam(); });
}

// Matches the beginning of the name. Only the column is folded to lower case, so the text bound to
// :filtru must be lower case already: "lun" finds "Lungime" but not "Alungire", and "Lun" finds
// nothing.
QString TForm358::sqlLista() const
{
    return QStringLiteral("select ID, DENUMIRE, TIP, TIPSTAS from PARAMETRIICL where lower(DENUMIRE) starting with :filtru");
}

void TForm358::laAfisare()
{
    bNou->setEnabled(s_.hasRight(58));
    bModifica->setEnabled(s_.hasRight(59));
    bSterge->setEnabled(s_.hasRight(60));
}

// Fills the lower grid with the values of the current parameter. deschideEditorul later copies
// from that grid, so this must have run for the row being edited.
void TForm358::InterogDescParam()
{
    const QVariant id = grila->currentRow() >= 0 ? grila->currentValue(QStringLiteral("ID")) : QVariant();
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select COD, VALOARE, VALOARE1 from DESCPARAM where ID_PARAM = :p"));
        // With no current row the query still runs, with an ID of -1 that matches no stored
        // parameter as long as IDs are not negative. Filling from the empty result then clears the
        // old values.
        q.set("p", id.isValid() ? id.toInt() : -1);
        q.open();
        valori->fill(q);
    });
}

// Opens the editor on the current row, or on a copy of it. For the row with ID 17, a change passes
// ID 17 and mode 1; a clone passes ID 0 and mode 0, with the same name, type and values, so that
// saving creates a new record.
void TForm358::deschideEditorul(bool clona)
{
    if (!areRanduri()
        || !s_.messages().confirma(QStringLiteral("Dosar parametrii"), QStringLiteral("Sigur modific inregistrarea din baza de date?"), 3))
        return;
    ParametruClasificare p;
    p.id = clona ? 0 : valoareCurenta(QStringLiteral("ID")).toInt();
    p.denumire = valoareCurenta(QStringLiteral("DENUMIRE")).toString().trimmed();
    // The trim matters: the editor compares the type with exactly "D", and a padded value would be
    // shown as continuous.
    p.tip = valoareCurenta(QStringLiteral("TIP")).toString().trimmed();
    p.tipStas = valoareCurenta(QStringLiteral("TIPSTAS")).toString().trimmed();
    // Taken from the grid on screen without a new query, so the column names here must stay those
    // given to the grid in the constructor.
    for (int r = 0; r < valori->data().rowCount(); ++r)
        p.valori.push_back({valori->value(r, QStringLiteral("COD")), valori->value(r, QStringLiteral("VALOARE")),
                            valori->value(r, QStringLiteral("VALOARE1"))});
    if (auto* e = s_.commands().sharedWindow<TForm360>()) {
        e->arataParametru(p, clona ? 0 : 1);
        e->show();
        e->raise();
    }
}

// ---- classes ----

TForm365::TForm365(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    pregatesteFereastra(this, "TForm365", QStringLiteral("Clasa de incadrare (grupa)"));
    cxTextEdit1 = editNumit(this, "cxTextEdit1", 150);
    cxTextEdit2 = editNumit(this, "cxTextEdit2", 150);
    cxTextEdit3 = editNumit(this, "cxTextEdit3", 30);
    cxCurrencyEdit1 = numarNumit(this, "cxCurrencyEdit1", 0);
    dxCurrencyEdit3 = numarNumit(this, "dxCurrencyEdit3", 0);
    compune = bifaNumita(this, "compune", "Compune denumirea articolului");
    // id_param and tip have no caption: they carry the identity and type of the chosen parameter
    // along with its name, so that saving can read them from the row. A new row starts with ID 0,
    // type "C" and both component flags "T".
    lav = new GrilaFisa(QStringLiteral("lav"),
                        {{"pozitia", "Pozitia", false, true}, {"parametru", "Parametru", false, false, QVariant()},
                         {"prefix", "Prefix", false, false, QVariant()}, {"sufix", "Sufix", false, false, QVariant()},
                         {"lungime", "Lungime", false, false, 0}, {"comp", "Componenta cod articol", false, false, QStringLiteral("T")},
                         {"id_param", "", true, false, 0}, {"tip", "", true, false, QStringLiteral("C")},
                         {"compden", "Componenta denumire", false, false, QStringLiteral("T")}});
    bAdauga = butonNumit(this, "bAdauga", "&Adauga");
    bSterge = butonNumit(this, "bSterge", "S&terge");
    bAlegeParametru = butonNumit(this, "bAlegeParametru", "Alege &parametrul ...");
    bSalveaza = butonNumit(this, "bSalveaza", "&Salveaza");
    bIesire = butonNumit(this, "bIesire", "&Iesire");
    auto* g = new QGridLayout;
    adaugaCamp(g, 0, 0, "Denumire clasa", cxTextEdit1);
    adaugaCamp(g, 0, 2, "Denumire alternativa", cxTextEdit2);
    adaugaCamp(g, 1, 0, "Cod clasa", cxTextEdit3);
    adaugaCamp(g, 1, 2, "Lungime cod articol", cxCurrencyEdit1);
    adaugaCamp(g, 2, 0, "Contor", dxCurrencyEdit3);
    g->addWidget(compune, 2, 2, 1, 2);
    auto* bare = new QHBoxLayout;
    bare->addWidget(bAdauga);
    bare->addWidget(bSterge);
    bare->addWidget(bAlegeParametru);
    bare->addStretch();
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(bSalveaza);
    jos->addWidget(bIesire);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(bare);
    v->addWidget(lav, 1);
    v->addLayout(jos);
    resize(900, 520);
    connect(bAdauga, &QPushButton::clicked, this, [this] {
        const int r = lav->adaugaRand();
        lav->faraSemnal([&] { lav->seteaza(r, "pozitia", lav->rowCount()); });
    });
    connect(bSterge, &QPushButton::clicked, this, [this] {
        if (lav->currentRow() >= 0)
            lav->stergeRanduri({lav->currentRow()});
    });
    // Needs a focused row, because the choice is written into it. The answer does not come back
    // here: the handler registered for this picker with the same number 1 calls alegeParametru.
    connect(bAlegeParametru, &QPushButton::clicked, this, [this] {
        if (lav->currentRow() >= 0 && s_.pickers().canOpen(QStringLiteral("TForm358")))
            s_.pickers().open(QStringLiteral("TForm358"), 1);
    });
    // A typed name is checked against the stored parameters; edits to the other columns need no
    // lookup.
    connect(lav, &GrilaFisa::celulaAcceptata, this, [this](int r, const QString& c, const QVariant&) {
        if (c == u"parametru")
            valideazaParametru(r);
    });
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    connect(bSalveaza, &QPushButton::clicked, this, [this] {
        c_.denumire = cxTextEdit1->text();
        c_.denumire1 = cxTextEdit2->text();
        c_.cod = cxTextEdit3->text();
        c_.compuneDenumirea = compune->isChecked();
        c_.lungime = cxCurrencyEdit1->value();
        c_.contor = dxCurrencyEdit3->value();
        // In mode 0 the ID is forced to 0, as in the parameter editor, so a new class or a clone
        // cannot overwrite an existing one.
        if (mod_ == 0)
            c_.id = 0;
        // c_ still holds the rows given to arataClasa or read by an earlier failed save; without
        // clearing, they would be saved a second time.
        c_.parametri.clear();
        for (int r = 0; r < lav->rowCount(); ++r) {
            ParametruInClasa p;
            p.parametru = valoareCelula(lav, r, "parametru");
            p.idParam = valoareCelula(lav, r, "id_param").toInt();
            p.tip = valoareCelula(lav, r, "tip").toString();
            p.prefix = valoareCelula(lav, r, "prefix");
            p.sufix = valoareCelula(lav, r, "sufix");
            p.lungime = valoareCelula(lav, r, "lungime").toInt();
            // The cell can be typed into, so it is reduced to two values: "T" stays "T", while
            // anything else, such as "t", "da" or an empty cell, becomes "F". compden follows the
            // same rule.
            p.comp = valoareCelula(lav, r, "comp").toString() == u"T" ? QStringLiteral("T") : QStringLiteral("F");
            p.compDen = valoareCelula(lav, r, "compden").toString() == u"T" ? QStringLiteral("T") : QStringLiteral("F");
            c_.parametri.push_back(p);
        }
        if (SalveazaClasa(c_, s_.tg().dgest, rTrans_, wTrans_, s_.messages()))
            close();
    });
}

// Resolves a typed name to a stored parameter by comparing whole names without regard to case.
// Typing "GROSIME" where "Grosime" is stored puts the stored spelling and its ID into the row. If
// several names differ only in case, one of them is taken.
void TForm365::valideazaParametru(int r)
{
    const QString text = lav->text(r, "parametru").trimmed();
    if (text.isEmpty())
        return;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select first 1 ID, DENUMIRE from PARAMETRIICL where lower(DENUMIRE) = :d"));
        q.set("d", text.toLower());
        q.open();
        if (q.eof())
            return;
        // This handler rewrites the very cell whose acceptance called it. The write goes through
        // faraSemnal because a celulaAcceptata raised from here would start the lookup again.
        lav->faraSemnal([&] {
            lav->seteaza(r, "parametru", q.field(1).asString().trimmed());
            lav->seteaza(r, "id_param", q.field(0).asInt());
        });
    });
}

// Writes into the row that is current when the choice arrives, which need not be the one focused
// when the picker was opened. Name, ID and type are set together so that they describe the same
// parameter. With no current row the choice is dropped.
void TForm365::alegeParametru(int id, const QString& nume, const QString& tip)
{
    const int r = lav->currentRow();
    if (r < 0)
        return;
    lav->faraSemnal([&] {
        lav->seteaza(r, "parametru", nume);
        lav->seteaza(r, "id_param", id);
        lav->seteaza(r, "tip", tip);
    });
}

// Loads a class and its parameter rows, with the same modes as arataParametru. The ID stays in c_,
// and the hidden row data is filled too, because saving rebuilds the parameters from the grid
// alone.
void TForm365::arataClasa(const Clasa& c, int mod)
{
    c_ = c;
    mod_ = mod;
    cxTextEdit1->setText(c.denumire);
    cxTextEdit2->setText(c.denumire1);
    cxTextEdit3->setText(c.cod);
    cxCurrencyEdit1->setValue(c.lungime);
    dxCurrencyEdit3->setValue(c.contor);
    compune->setChecked(c.compuneDenumirea);
    lav->goleste();
    for (const ParametruInClasa& p : c.parametri) {
        const int r = lav->adaugaRand();
        lav->faraSemnal([&] {
            lav->seteaza(r, "pozitia", r + 1);
            lav->seteaza(r, "parametru", p.parametru);
            lav->seteaza(r, "prefix", p.prefix);
            lav->seteaza(r, "sufix", p.sufix);
            lav->seteaza(r, "lungime", p.lungime);
            lav->seteaza(r, "comp", p.comp);
            lav->seteaza(r, "id_param", p.idParam);
            lav->seteaza(r, "tip", p.tip);
            lav->seteaza(r, "compden", p.compDen);
        });
    }
}

void TForm365::closeEvent(QCloseEvent* e)
{
    // The register is looked up again on closing, since it may have been closed while the editor
    // was open.
    if (auto* r = s_.commands().window<TForm359>())
        r->reinterogheazaPe(QStringLiteral("ID"), c_.id);
    QWidget::closeEvent(e);
}

TForm359::TForm359(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm359"), QStringLiteral("Dosar clase de incadrare"),
                         {coloanaText("COD", "Cod", 90).count(QStringLiteral("#")), coloanaText("DENUMIRE", "Denumire clasa", 200),
                          coloanaText("DENUMIRE1", "Denumire alternativa", 180), coloanaText("ISPRODUS", "Comp.den. produs", 120),
                          GridColumn(QStringLiteral("LUNGIME"), QStringLiteral("Lungime"), ValueKind::Integer, 70),
                          GridColumn(QStringLiteral("CONTOR"), QStringLiteral("Contor"), ValueKind::Integer, 70), coloanaAscunsa("ID")},
                         parent)
{
    // Besides what the user reads, this grid is the source for deschideEditorul. ID_PARAM and TIP
    // must therefore stay among the columns: without them a changed class would lose the link to
    // its parameters.
    parametri = new platform::ui::Grid(
        this, {coloanaText("DENUMIRE", "Parametru", 200), coloanaText("PREFIX", "Prefix", 90), coloanaText("SUFIX", "Sufix", 90),
               GridColumn(QStringLiteral("LUNGIME"), QStringLiteral("Lungime"), ValueKind::Integer, 70),
               coloanaText("COMP", "Componenta cod articol", 160), coloanaText("COMPDEN", "Componenta denumire", 150), coloanaAscunsa("ID_PARAM"),
               coloanaText("TIP", "Tip", 40), coloanaText("TIPSTAS", "Incadrare", 90)});
    parametri->setObjectName(QStringLiteral("parametri"));
    parametri->setMaximumHeight(200);
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, parametri);
    bValideaza = buton("bValideaza", "&Valideaza", [this] { alege(); });
    bNoua = buton("bNoua", "&Clasa noua", [this] {
        if (auto* e = s_.commands().sharedWindow<TForm365>()) {
            e->arataClasa({}, 0);
            e->show();
            e->raise();
        }
    });
    bModifica = buton("bModifica", "&Modifica", [this] { deschideEditorul(false); });
    bSterge = buton("bSterge", "&Sterge", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Clase de incadrare"), QStringLiteral("Sigur sterg inregistrarea din baza de date?"), 1))
            return;
        if (StergeClasa(valoareCurenta(QStringLiteral("ID")).toInt(), wTrans_, s_.messages()))
            Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    auto* clona = new QAction(QStringLiteral("Cloneaza clasa ..."), this);
    grila->setContextMenuPolicy(Qt::ActionsContextMenu);
    grila->addAction(clona);
    connect(clona, &QAction::triggered, this, [this] { deschideEditorul(true); });
    connect(grila, &platform::ui::Grid::currentRowChanged, this, [this] { InterogDescClase(); });
    resize(900, 600);
}

// The filter applies to the class name and not to its code, again with a lower-case text expected
// in :filtru.
QString TForm359::sqlLista() const
{
    return QStringLiteral("select ID, COD, DENUMIRE, DENUMIRE1, ISPRODUS, LUNGIME, CONTOR from CLASE where lower(DENUMIRE) starting with "
                          ":filtru");
}

void TForm359::laAfisare()
{
    bNoua->setEnabled(s_.hasRight(55));
    bModifica->setEnabled(s_.hasRight(56));
    bSterge->setEnabled(s_.hasRight(57));
}

// Reads the parameters of the current class. The inner join leaves out a row whose parameter is
// missing from PARAMETRIICL. Ordering by d.ID gives a stable sequence, which the editor then
// numbers 1, 2, 3. As with the parameter values, an ID of -1 empties the grid when no class is
// current.
void TForm359::InterogDescClase()
{
    const QVariant id = grila->currentRow() >= 0 ? grila->currentValue(QStringLiteral("ID")) : QVariant();
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select p.DENUMIRE, d.PREFIX, d.SUFIX, d.LUNGIME, d.COMP, d.COMPDEN, d.ID_PARAM, p.TIP, p.TIPSTAS "
                                "from DESCCLASE d join PARAMETRIICL p on p.ID = d.ID_PARAM where d.ID_CLASA = :c order by d.ID"));
        q.set("c", id.isValid() ? id.toInt() : -1);
        q.open();
        parametri->fill(q);
    });
}

// Builds a Clasa from the two grids and opens the editor on it. A clone gets ID 0 and mode 0 like
// a cloned parameter, and its code is left blank so that the user enters a new one; names, length,
// counter and parameters are carried over.
void TForm359::deschideEditorul(bool clona)
{
    if (!areRanduri()
        || !s_.messages().confirma(QStringLiteral("Clase de incadrare"),
                                   clona ? QStringLiteral("Sigur clonez clasa ?") : QStringLiteral("Sigur modific inregistrarea din baza de date?"),
                                   3))
        return;
    Clasa c;
    c.id = clona ? 0 : valoareCurenta(QStringLiteral("ID")).toInt();
    c.denumire = valoareCurenta(QStringLiteral("DENUMIRE")).toString().trimmed();
    c.denumire1 = valoareCurenta(QStringLiteral("DENUMIRE1")).toString().trimmed();
    c.cod = clona ? QString() : valoareCurenta(QStringLiteral("COD")).toString().trimmed();
    // ISPRODUS holds "T" when the item name is composed; any other content, null included, leaves
    // the box unchecked.
    c.compuneDenumirea = valoareCurenta(QStringLiteral("ISPRODUS")).toString().trimmed() == u"T";
    c.lungime = valoareCurenta(QStringLiteral("LUNGIME")).toDouble();
    c.contor = valoareCurenta(QStringLiteral("CONTOR")).toDouble();
    for (int r = 0; r < parametri->data().rowCount(); ++r) {
        ParametruInClasa p;
        p.parametru = parametri->value(r, QStringLiteral("DENUMIRE")).toString().trimmed();
        p.prefix = parametri->value(r, QStringLiteral("PREFIX")).toString().trimmed();
        p.sufix = parametri->value(r, QStringLiteral("SUFIX")).toString().trimmed();
        p.lungime = parametri->value(r, QStringLiteral("LUNGIME")).toInt();
        p.comp = parametri->value(r, QStringLiteral("COMP")).toString();
        p.compDen = parametri->value(r, QStringLiteral("COMPDEN")).toString() == u"T" ? QStringLiteral("T") : QStringLiteral("F");
        p.idParam = parametri->value(r, QStringLiteral("ID_PARAM")).toInt();
        p.tip = parametri->value(r, QStringLiteral("TIP")).toString();
        c.parametri.push_back(p);
    }
    if (auto* e = s_.commands().sharedWindow<TForm365>()) {
        e->arataClasa(c, clona ? 0 : 1);
        e->show();
        e->raise();
    }
}

// Registers both registers as pickers, then says what happens to a row chosen under number 1. The
// handlers keep a reference to the services, which must outlive them. They look up the target
// window at the time of the choice and return false if it is not open.
void InregistreazaClasificari(shell::Services& s)
{
    InregistreazaPicker<TForm358>(s);
    InregistreazaPicker<TForm359>(s);
    s.pickers().add(QStringLiteral("TForm358"), 1, [&s](const shell::PickedRow& r) {
        TForm365* e = s.commands().window<TForm365>();
        if (!e)
            return false;
        // These column names must exist in the list of TForm358, which is why its query and its
        // hidden ID column have to keep them.
        e->alegeParametru(r.integer("ID"), r.text("DENUMIRE"), r.value("TIP").toString());
        return true;
    });
    // For a class just the ID is handed over; the receiving window gets nothing else from the row.
    s.pickers().add(QStringLiteral("TForm359"), 1, [&s](const shell::PickedRow& r) {
        TForm2* c = s.commands().window<TForm2>();
        if (!c)
            return false;
        c->alegeClasa(r.integer("ID"));
        return true;
    });
}

} // namespace catalog
