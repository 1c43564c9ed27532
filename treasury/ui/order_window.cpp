/*
 * Builds the entry window of a payment order and carries its data between the widgets, the order
 * in ord_ and the save. The constructor creates the fields and grids and then connects them;
 * aseazaFereastra, called separately, lays them out. An edit in the header is read into ord_,
 * recalculated there and shown again, while the grids edit the lines of ord_ directly and are
 * refilled from it. The flag afisare_ is up while code writes the amounts or the header, so that
 * the handlers testing it ignore those changes. The first showing fills in the defaults of a new
 * order, and saving validates, asks, writes in one transaction and closes the window.
 */
#include "treasury/ui/order_window.h"

#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/document_journal.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/text/cifre_to_litere.h"
#include "treasury/incoming_order_save.h"
#include "treasury/open_items.h"
#include "treasury/order_amounts.h"
#include "treasury/treasury_categories.h"
#include "treasury/ui/open_items_picker.h"
#include "treasury/ui/window_parts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace treasury {

namespace {

// Also a marker: salveaza compares the title of a validation error with this text to decide
// whether the date field gets the focus, so a change here must be matched where those errors are
// made.
const QString kOrdine = QStringLiteral("Ordine de plata");
// Compared with the data of the currency list's items, which is the currency's symbol and not its
// displayed name.
const QString kRon = QStringLiteral("RON");

using platform::ui::ValueKind;

// Text that cannot be parsed gives 0, not an error. The decimal separator is that of the default
// locale: under a Romanian one "12,5" reads as 12.5.
double numar(const QString& text)
{
    return QLocale().toDouble(text.trimmed());
}

// The wording is set to RON whatever the order's currency, so callers must pass the RON amount.
QString inLitere(double suma)
{
    shell::TCifreToLitere litere;
    litere.SetCharCase(shell::TCifreToLitere::ecLowerCase);
    litere.SeteazaMoneda(shell::TCifreToLitere::moRON);
    litere.SetZecimale(shell::TCifreToLitere::noCuZecimaleLitere);
    litere.SetPuneAcronimul(false);
    QString text;
    litere.Convert(text, suma);
    return text;
}

// Removes the selected rows of `g` from `lista`, last first.
template <typename L>
void stergeRandurile(const platform::ui::Grid& g, L& lista)
{
    // Descending order keeps the remaining indexes valid: with rows 1 and 3 selected, removing 3
    // leaves row 1 in place, while removing 1 first would make index 3 point at the former row 4.
    QList<int> randuri = g.selectedRows();
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    // The grid's row numbers are used as indexes in the list, so a row without an entry there is
    // skipped.
    for (int r : randuri)
        if (r >= 0 && r < lista.size())
            lista.removeAt(r);
}

} // namespace

// The fields must exist before legaAntetul runs, because it dereferences them to connect their
// signals. The layout is not made here: aseazaFereastra needs the two buttons, the two remainder
// fields and pagini_ created by this constructor.
OrderWindow::OrderWindow(shell::Services& services, const OrderWindowKind& kind, IncomingOrder& ord, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), kind_(kind), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest),
      ord_(ord)
{
    setObjectName(QLatin1String(kind.objectName));
    setWindowTitle(kind.titlu);
    // Closing destroys the window, so a pointer to it must not be kept past close().
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    construiesteAntetul();
    construiesteGrilele();
    LMDButton1 = named<QPushButton>(this, "LMDButton1", "&Salveaza");
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "&Iesire");
    cxCurrencyEdit7 = amountEdit(this, "cxCurrencyEdit7");
    cxCurrencyEdit1 = amountEdit(this, "cxCurrencyEdit1");
    legaAntetul();
    connect(LMDButton1, &QPushButton::clicked, this, &OrderWindow::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
}

// The returned function keeps the pointer `nume`, not a copy of the text, so the name must outlive
// the window; the callers pass string literals. The mode is fixed when the field is built.
std::function<void()> OrderWindow::picker(const char* nume, int mod)
{
    return [this, nume, mod] { s_.pickers().open(QString::fromLatin1(nume), mod); };
}

// The values set here raise no handler, since legaAntetul connects the signals later. The fields
// start as children of the window and move into the header panel when aseazaFereastra places them.
void OrderWindow::construiesteAntetul()
{
    auto* antet = this;
    dxEdit1 = textEdit(antet, "dxEdit1", 30);
    dxEdit1->setMinimumWidth(90);
    LMDCheckBox1 = named<QCheckBox>(antet, "LMDCheckBox1", "Nr. generat manual");
    LMDCheckBox1->setChecked(true);
    dxDateEdit1 = new QDateEdit(QDate::currentDate(), antet);
    dxDateEdit1->setObjectName(QStringLiteral("dxDateEdit1"));
    dxDateEdit1->setCalendarPopup(true);
    cxButtonEdit1 = buttonEdit(antet, "cxButtonEdit1", picker("TForm508", kind_.modContBancar));
    dxEdit9 = buttonEdit(antet, "dxEdit9", picker("TForm508", kind_.modContBancar));
    dxEdit9->edit->setReadOnly(true);
    dxEdit10 = textEdit(antet, "dxEdit10");
    cxLookupComboBox2 = new QComboBox(antet);
    cxLookupComboBox2->setObjectName(QStringLiteral("cxLookupComboBox2"));
    cxButton4 = named<QPushButton>(antet, "cxButton4", "&Curs BNR");
    cxButton4->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    cxCurrencyEdit5 = amountEdit(antet, "cxCurrencyEdit5", 4);
    // The rate is a divisor when RON amounts are turned into currency, so it starts at the neutral
    // 1 and not at 0.
    cxCurrencyEdit5->setValue(1);
    // Approval is tested at the click, not when the field is built, so the button follows the
    // order currently held in ord_.
    dxEdit2 = buttonEdit(antet, "dxEdit2", [this] {
        if (!ord_.aprobat)
            s_.pickers().open(QStringLiteral("TForm68"), kind_.modPartener);
    });
    dxEdit11 = textEdit(antet, "dxEdit11", 20);
    dxEdit7 = textEdit(antet, "dxEdit7");
    dxEdit8 = textEdit(antet, "dxEdit8", 50);
    cxTextEdit1 = textEdit(antet, "cxTextEdit1", 50);
    dxEdit4 = buttonEdit(antet, "dxEdit4", picker("TForm33", kind_.moduriConturi[ContDebit]));
    dxEdit5 = buttonEdit(antet, "dxEdit5", picker("TForm33", kind_.moduriConturi[ContCredit]));
    cxButtonEdit4 = buttonEdit(antet, "cxButtonEdit4", picker("TForm33", kind_.moduriConturi[ContViramente]));
    dxCurrencyEdit1 = amountEdit(antet, "dxCurrencyEdit1");
    cxCurrencyEdit4 = amountEdit(antet, "cxCurrencyEdit4");
    dxEdit3 = textEdit(antet, "dxEdit3", 200);
    cxButtonEdit9 = buttonEdit(antet, "cxButtonEdit9", picker("TForm68", kind_.modCorespondent));
    cxCurrencyEdit3 = amountEdit(antet, "cxCurrencyEdit3", 0);
    cxButtonEdit2 = buttonEdit(antet, "cxButtonEdit2", picker("TForm33", kind_.moduriConturi[ContComision]));
    cxCurrencyEdit2 = amountEdit(antet, "cxCurrencyEdit2");
    cxCurrencyEdit6 = amountEdit(antet, "cxCurrencyEdit6");
    cxButtonEdit7 = buttonEdit(antet, "cxButtonEdit7", picker("TForm408", kind_.modContGest), true);
    cxButtonEdit8 = buttonEdit(antet, "cxButtonEdit8", picker("TForm407", kind_.modClasificare), true);
    cxButtonEdit6 = buttonEdit(antet, "cxButtonEdit6", picker("TForm406", kind_.modCentruCost), true);
    cxButtonEdit10 = buttonEdit(antet, "cxButtonEdit10", picker("TForm941", kind_.modCategComision), true);
    cxTextEdit2 = textEdit(antet, "cxTextEdit2", 50);
    cxTextEdit2->setReadOnly(true);
    cxTextEdit2->setMinimumWidth(120);
    dxEdit6 = textEdit(antet, "dxEdit6", 200);
    cxTextEdit3 = textEdit(antet, "cxTextEdit3", 50);
    cxButtonEdit3 = buttonEdit(antet, "cxButtonEdit3", picker("TForm295", kind_.modLucrare));
    cxCheckBox2 = named<QCheckBox>(antet, "cxCheckBox2", "Surse proprii");
    cxCheckBox3 = named<QCheckBox>(antet, "cxCheckBox3", "Genereaza nota contabila");
    platform::ui::enterMovesToNextControl(cxLookupComboBox2);
}

// Puts up to three widgets in one cell of the header. The first takes the spare width; `b` and `c`
// may be null and are then left out.
QWidget* OrderWindow::impreuna(QWidget* a, QWidget* b, QWidget* c)
{
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(a, 1);
    for (QWidget* x : {b, c})
        if (x)
            l->addWidget(x);
    return w;
}

// The header grid has six columns, label and field alternating, and `i` counts label-field places,
// three to a row. The caller must order the fields so that a wide one starts where its span still
// fits: one of width 5 has to open a row.
void OrderWindow::aseazaFereastra(const QList<CampAntet>& campuri, const QList<QWidget*>& bife)
{
    auto* antet = new QWidget(this);
    auto* g = new QGridLayout(antet);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(3);
    // three label-field pairs a row; a wide field takes the places it spans
    int i = 0;
    for (const CampAntet& c : campuri) {
        g->addWidget(new QLabel(QString::fromUtf8(c.eticheta), antet), i / 3, (i % 3) * 2);
        c.camp->setParent(antet);
        g->addWidget(c.camp, i / 3, (i % 3) * 2 + 1, 1, c.latime);
        // The width counts grid columns of the field alone, without its label. Width 1 moves on by
        // 1 place, width 3 by 3 / 2 + 1 = 2 and width 5 by 3, which is a whole row.
        i += c.latime / 2 + 1;
    }
    auto* randBife = new QHBoxLayout;
    for (QWidget* w : bife) {
        w->setParent(antet);
        randBife->addWidget(w);
    }
    randBife->addStretch();
    // Rounds up to the first free row: after 6 places the check boxes go on row 2, after 7 on row
    // 3, because the seventh has opened row 2.
    g->addLayout(randBife, (i + 2) / 3, 0, 1, 6);
    // The odd columns hold the fields; they share the spare width while the labels keep their own.
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);

    auto* jos = new QHBoxLayout;
    jos->addWidget(LMDButton1);
    jos->addWidget(LMDButton2);
    jos->addStretch();
    for (const auto& [eticheta, camp] : {std::pair{"Ramas de justificat (valuta)", cxCurrencyEdit7},
                                         {"Ramas de justificat (RON)", cxCurrencyEdit1}}) {
        // Both remainders are results written by recalculeazaRamas, so typing in them is barred.
        camp->setReadOnly(true);
        jos->addWidget(new QLabel(QString::fromLatin1(eticheta), this));
        jos->addWidget(camp);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(antet);
    l->addWidget(pagini_, 1);
    l->addLayout(jos);
    resize(1300, 720);
    afiseazaSumele();
}

// Settings common to the window's grids. Multiple selection is what lets stergeRandurile remove
// several rows at once.
platform::ui::Grid* OrderWindow::grila(const char* nume, QVector<platform::ui::GridColumn> coloane)
{
    auto* g = new platform::ui::Grid(this, std::move(coloane));
    g->setObjectName(QLatin1String(nume));
    g->setMultiSelect(true);
    g->setFilterRowVisible(true);
    g->setFooterVisible(true);
    g->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
    g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    return g;
}

// The buttons and the grid, created as children of the window, are handed to the new page and are
// destroyed with it.
void OrderWindow::adaugaPagina(const QString& titlu, platform::ui::Grid* g, const QList<QPushButton*>& butoane)
{
    auto* p = new QWidget(pagini_);
    auto* bara = new QHBoxLayout;
    for (QPushButton* b : butoane) {
        b->setParent(p);
        bara->addWidget(b);
    }
    bara->addStretch();
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(2, 2, 2, 2);
    l->addLayout(bara);
    g->setParent(p);
    l->addWidget(g, 1);
    pagini_->addTab(p, titlu);
}

void OrderWindow::construiesteGrilele()
{
    pagini_ = new QTabWidget(this);
    pagini_->setMinimumHeight(200);
    // The columns stand in the order in which afiseazaGrilele lists the values of a row, hidden
    // ones included. A column added, removed or moved here needs the same change there, or values
    // land under the wrong heading.
    factTableView1 = grila("factTableView1",
                           {column("factCont", "Cont contabil"), column("nrdoc", "Nr. document"),
                            column("datadoc", "Data", ValueKind::Date),
                            column("partener", kind_.coloanaPartener).count(QStringLiteral("#")),
                            amountColumn("totdoc", "Total document (RON)").sum(),
                            amountColumn("plinc", "Suma rezolvata (RON)").sum().hidden(),
                            amountColumn("rest", "Ramas de rezolvat (RON)").sum().hidden(),
                            amountColumn("totdocval", "Total document (valuta)"),
                            amountColumn("plincval", "Suma rezolvata (valuta)").hidden(),
                            amountColumn("restval", "Ramas de rezolvat(valuta)").hidden(),
                            amountColumn("curent", "Operatiunea curenta (RON)").sum().editableInPlace(),
                            amountColumn("curentval", "Operatiunea curenta(valuta)").sum().editableInPlace(),
                            column("id", "id", ValueKind::Integer).hidden(false),
                            column("iddocfact", "iddocfact", ValueKind::Integer).hidden(false),
                            column("idpart", "idpart", ValueKind::Integer).hidden(false)});
    // The same pairing with afiseazaGrilele holds here: code, name, RON amount, currency amount,
    // category id.
    repCateg = grila("repCateg",
                     {column("repCodCategorie", "Cod categorie").count(QStringLiteral("#")).editableInPlace(),
                      column("repDenumire", "Denumire"),
                      amountColumn("repSuma", "Suma repartizata in RON").sum().editableInPlace(),
                      amountColumn("repSumaVal", "Suma repartizata in valuta").sum().editableInPlace(),
                      column("repIDCategorie", "IdCategorie", ValueKind::Integer).hidden(false)});
    alegeFactura = named<QPushButton>(this, nullptr, "&Alegeti factura ...");
    stergeFactura = named<QPushButton>(this, nullptr, "S&terge");
    valideazaAutomatFacturile = named<QPushButton>(this, nullptr, "&Valideaza automat facturile");
    adaugaCategorie = named<QPushButton>(this, nullptr, "Adau&ga");
    stergeCategorie = named<QPushButton>(this, nullptr, "Ste&rge");
    connect(alegeFactura, &QPushButton::clicked, this, &OrderWindow::alegeFacturi);
    connect(stergeFactura, &QPushButton::clicked, this, &OrderWindow::stergeFacturi);
    connect(valideazaAutomatFacturile, &QPushButton::clicked, this, &OrderWindow::valideazaAutomat);

    // a typed amount brings its other side at the order's rate
    const auto editareSuma = [this](auto lista, auto lei, auto valuta, bool inLei, auto rotunjire) {
        // Makes the edit callback for one amount column. The member pointers choose the list and
        // the two amounts, so invoices and categories share the code and differ in the rounding
        // function. The typed side is stored as typed and the other is derived and rounded: at a
        // rate of 5, 100 typed in RON gives 20 in currency, and 20 typed in currency gives 100
        // RON.
        return [=, this](int r, const QString& text) {
            auto& linii = ord_.*lista;
            if (r < 0 || r >= linii.size())
                return false;
            auto& l = linii[r];
            // Taken from the field and not from ord_.curs, which is brought up to date only when
            // the header is read.
            const double curs = cxCurrencyEdit5->value();
            // Clearing the cell clears both sides, without going through the rate.
            if (text.trimmed().isEmpty())
                l.*lei = l.*valuta = 0;
            else if (inLei)
                l.*valuta = rotunjire((l.*lei = numar(text)) / curs);
            else
                l.*lei = rotunjire((l.*valuta = numar(text)) * curs);
            // Refills both grids, so the derived side appears at once and the remainders follow
            // the new amount.
            afiseazaGrilele();
            return true;
        };
    };
    platform::ui::GridModel& facturi = factTableView1->model();
    for (const bool lei : {true, false})
        facturi.setCellEdit(facturi.data().columnIndex(lei ? QStringLiteral("curent") : QStringLiteral("curentval")),
                            editareSuma(&IncomingOrder::facturi, &AllocationLine::curent, &AllocationLine::curentval, lei,
                                        rotunjirePar));
    platform::ui::GridModel& categorii = repCateg->model();
    for (const bool lei : {true, false})
        categorii.setCellEdit(categorii.data().columnIndex(lei ? QStringLiteral("repSuma") : QStringLiteral("repSumaVal")),
                              editareSuma(&IncomingOrder::categorii, &CategoryLine::suma, &CategoryLine::sumaVal, lei,
                                          rotunjireSutimi));
    // A typed code is looked up among the categories allowed by kind_.aplicabil. When nothing is
    // found or the read fails, `c` stays empty and alegeCategorieRandul gets it that way; the
    // callback returns true in either case.
    categorii.setCellEdit(categorii.data().columnIndex(QStringLiteral("repCodCategorie")), [this](int r, const QString& text) {
        if (r < 0 || r >= ord_.categorii.size())
            return false;
        std::optional<CategorieTrezorerie> c;
        shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] { c = categorieDupaCod(rTrans_, text, kind_.aplicabil); });
        alegeCategorieRandul(r, c);
        return true;
    });
    connect(repCateg, &platform::ui::Grid::rowChosen, this,
            [this] { s_.pickers().open(QStringLiteral("TForm941"), kind_.modCategRand); });
    connect(adaugaCategorie, &QPushButton::clicked, this, [this] {
        CategoryLine l;
        // The first category takes the whole order, RON and currency, as the usual case of a
        // single category: an order of 1000 RON at a rate of 5 opens with 1000 and 200. Later
        // lines are left for the user to fill in.
        if (ord_.categorii.isEmpty()) {
            l.suma = dxCurrencyEdit1->value();
            l.sumaVal = cxCurrencyEdit4->value();
        }
        ord_.categorii.append(l);
        afiseazaGrilele();
        // Has to follow the refill, which puts the selection back on the row that was current
        // before.
        repCateg->positionOnRow(int(ord_.categorii.size()) - 1);
    });
    connect(stergeCategorie, &QPushButton::clicked, this, [this] {
        // The empty list is tested first, so no question is asked when there is nothing to delete.
        if (ord_.categorii.isEmpty()
            || !s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg pozitiile selectate  ?"), 1))
            return;
        stergeRandurile(*repCateg, ord_.categorii);
        afiseazaGrilele();
    });
}

// The amounts and codes are taken over when editing finishes, not at each keystroke, so a lookup
// or a conversion does not run on a half-typed value.
void OrderWindow::legaAntetul()
{
    // Switching to manual numbering empties and unlocks the number; switching back proposes one
    // through numarPropus, which locks the field again. While scrieAntetul fills the window the
    // switch is ignored, so the number of a loaded order is not overwritten.
    connect(LMDCheckBox1, &QCheckBox::toggled, this, [this](bool manual) {
        if (afisare_)
            return;
        dxEdit1->setReadOnly(!manual);
        if (manual)
            dxEdit1->clear();
        else
            numarPropus();
    });
    connect(cxButtonEdit1->edit, &QLineEdit::editingFinished, this,
            [this] { cautaContBancar(cxButtonEdit1->edit->text(), false); });
    // This signal comes from a choice made by the user, not from setCurrentIndex, so reloading the
    // list or showing an order does not replace the bank account. A foreign currency has its own
    // settings section, for example TREZORERIE_EUR, where scrieIni stored the account last used;
    // with no code there the present account stays.
    connect(cxLookupComboBox2, &QComboBox::activated, this, [this] {
        const QString simbol = simbolMoneda();
        ord_.simbolMoneda = simbol;
        if (simbol == kRon || s_.context().CaleIni.isEmpty())
            return;
        const QString cod = platform::ini::IniFile(s_.context().CaleIni)
                                .readString(QStringLiteral("TREZORERIE_") + simbol, kind_.iniCodBancarValuta);
        if (!cod.trimmed().isEmpty())
            cautaContBancar(cod, true);
    });
    connect(cxButton4, &QPushButton::clicked, this, &OrderWindow::cursBnr);
    connect(cxCurrencyEdit5, &QDoubleSpinBox::editingFinished, this, &OrderWindow::cursModificat);
    connect(dxEdit2->edit, &QLineEdit::editingFinished, this, [this] { cautaPartener(false); });
    // Ties each account field to its index, the same one that selects the picker's mode from
    // kind_.moduriConturi.
    const std::pair<ButtonEdit*, int> conturi[] = {{dxEdit4, ContDebit}, {dxEdit5, ContCredit}, {cxButtonEdit4, ContViramente},
                                                   {cxButtonEdit2, ContComision}};
    for (const auto& [edit, camp] : conturi)
        connect(edit->edit, &QLineEdit::editingFinished, this, [this, camp = camp] { cautaContContabil(camp); });
    connect(dxCurrencyEdit1, &QDoubleSpinBox::editingFinished, this, [this] { sumaModificata(true); });
    connect(cxCurrencyEdit4, &QDoubleSpinBox::editingFinished, this, [this] { sumaModificata(false); });
    // The two commission amounts convert into each other directly between the fields: 10 RON at a
    // rate of 5 shows 2 in currency. They reach ord_ at the next citesteAntetul.
    connect(cxCurrencyEdit2, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!afisare_)
            cxCurrencyEdit6->setValue(rotunjirePar(cxCurrencyEdit2->value() / cxCurrencyEdit5->value()));
    });
    connect(cxCurrencyEdit6, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!afisare_)
            cxCurrencyEdit2->setValue(rotunjirePar(cxCurrencyEdit6->value() * cxCurrencyEdit5->value()));
    });
    connect(cxCurrencyEdit3, &QDoubleSpinBox::editingFinished, this, &OrderWindow::cautaNota);
    // The three analytic codes share one lookup and differ in the query, the id column and the
    // member of the order that receives the id.
    const struct {
        ButtonEdit* edit;
        const char* sql;
        const char* coloana;
        int IncomingOrder::*id;
    } analitice[] = {{cxButtonEdit7, "select * from CONTGEST  where SIMBOL=:param ", "IDCONT", &IncomingOrder::idContGest},
                     {cxButtonEdit8, "select * from CONTCLASIFICARE  where SIMBOLC=:param ", "IDCLASIF",
                      &IncomingOrder::idClasificare},
                     {cxButtonEdit6, "select * from CONTGESTIUNI  where SIMBOL=:param ", "IDGESTIUNE",
                      &IncomingOrder::idCentruCost}};
    // The entry is captured by value because the array is gone by the time the signal fires.
    for (const auto& a : analitice)
        connect(a.edit->edit, &QLineEdit::editingFinished, this,
                [this, a] { cautaCodAnalitic(a.edit, QString::fromLatin1(a.sql), a.coloana, ord_.*a.id); });
    connect(cxButtonEdit10->edit, &QLineEdit::editingFinished, this, &OrderWindow::cautaCategorieComision);
}

// The names must agree with those given to picker() in construiesteAntetul, otherwise the button
// is enabled by the right of one picker and opens another. The account fields and the commission
// category are not listed, so their buttons are not switched by canOpen.
QList<std::pair<ButtonEdit*, const char*>> OrderWindow::editeCuPicker() const
{
    return {{cxButtonEdit7, "TForm408"}, {cxButtonEdit8, "TForm407"}, {cxButtonEdit6, "TForm406"}, {cxButtonEdit3, "TForm295"},
            {dxEdit2, "TForm68"},        {cxButtonEdit9, "TForm68"},  {cxButtonEdit1, "TForm508"}, {dxEdit9, "TForm508"}};
}

void OrderWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Evaluated at each showing, before the early return below, so a change in what may be opened
    // reaches a window that is shown again.
    for (const auto& [edit, nume] : editeCuPicker())
        edit->button->setEnabled(s_.pickers().canOpen(QString::fromLatin1(nume)));
    // Spontaneous events come from the window system, as when a minimized window is restored.
    // Together with the property they keep the defaults from being applied a second time over what
    // the user has typed.
    if (e->spontaneous() || property("pornit").toBool())
        return;
    setProperty("pornit", true);
    // Zero marks a new order. For any other value the defaults are skipped, as they would replace
    // the loaded values.
    if (ord_.modificare == 0)
        valoriImplicite();
    laPrimaAfisare();
}

// Reloads the currencies without losing the choice: the symbol is remembered before the list is
// cleared and is looked up again afterwards.
void OrderWindow::incarcaListele()
{
    const QString inainte = simbolMoneda();
    cxLookupComboBox2->clear();
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from monede order by IDMONEDA"));
        for (q.open(); !q.eof(); q.next())
            cxLookupComboBox2->addItem(q.field("DENUMIRE").asString().trimmed(), q.field("SIMBOL").asString().trimmed());
    });
    // Keeps the list from being empty when the table has no RON row or the read fails; the rest of
    // the window relies on RON being selectable.
    if (cxLookupComboBox2->findData(kRon) < 0)
        cxLookupComboBox2->insertItem(0, kRon, kRon);
    // The earlier choice wins over the order's currency. A symbol that is not found gives -1,
    // which becomes 0, the first item.
    cxLookupComboBox2->setCurrentIndex(std::max(0, cxLookupComboBox2->findData(inainte.isEmpty() ? ord_.simbolMoneda : inainte)));
}

// Empty as long as the list has no items. citesteAntetul and scrieIni treat the empty symbol as
// RON.
QString OrderWindow::simbolMoneda() const
{
    return cxLookupComboBox2->currentData().toString();
}

// The settings file is consulted only when modApelare_ is 0. In another mode the bank code stays
// empty, so no account is looked up, and the numbering choice is left as it was.
void OrderWindow::valoriImplicite()
{
    const shell::WorkingContext& ctx = s_.context();
    cxTextEdit3->setText(ctx.NumePrenumeUtilizator);
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        cxCheckBox3->setChecked(shell::CautaValoare(s_.tg().dgest, rTrans_, QStringLiteral("constante"), QStringLiteral("valoare"),
                                                    QStringLiteral("denumire"), kind_.constantaNota)
                                == QStringLiteral("Da"));
    });
    dxDateEdit1->setDate(QDate::currentDate());
    incarcaListele();
    QString cod;
    if (modApelare_ == 0 && !ctx.CaleIni.isEmpty()) {
        platform::ini::IniFile ini(ctx.CaleIni);
        cod = ini.readString(QStringLiteral("TREZORERIE"), kind_.iniCodBancarLei);
        // Manual numbering applies unless the setting is exactly "true", so a missing key also
        // means manual.
        LMDCheckBox1->setChecked(ini.readString(QStringLiteral("TREZORERIE"), kind_.iniNumarAutomat) != u"true");
    }
    if (!LMDCheckBox1->isChecked())
        numarPropus();
    if (!cod.trimmed().isEmpty())
        cautaContBancar(cod, true);
}

void OrderWindow::numarPropus()
{
    // a preview: the save draws the number
    int nr = 0;
    // Shows the generator's present value plus one: 41 proposes 42. If the read fails before the
    // assignment, nr stays 0 and 0 is shown.
    shell::readScoped(wTrans_, s_.messages(), kind_.titlu, [&] {
        nr = shell::UrmatoareaValoareGenerator(kind_.generatorNumar, s_.tg().dgest, wTrans_, 0) + 1;
    });
    ord_.nrOrdin = nr;
    dxEdit1->setText(QString::number(nr));
    dxEdit1->setReadOnly(true);
}

// Fetches the rate for the date of the order, not for today. Without an answer the present rate
// stays, and an answer of 0 or -1 becomes 1, since the rate is later used as a divisor. The
// amounts are recalculated only if the rate has changed.
void OrderWindow::cursBnr()
{
    const QString simbol = simbolMoneda();
    if (simbol == kRon)
        return;
    const double inainte = cxCurrencyEdit5->value();
    double curs = s_.state<shell::CursuriValutare>().cursCuDescarcare(simbol, dxDateEdit1->date()).value_or(inainte);
    if (curs == 0 || curs == -1)
        curs = 1;
    cxCurrencyEdit5->setValue(curs);
    if (curs != inainte)
        CalculCurs();
}

void OrderWindow::cursModificat()
{
    if (afisare_)
        return;
    // A zero rate would make the conversions from RON divide by zero.
    if (cxCurrencyEdit5->value() == 0)
        cxCurrencyEdit5->setValue(1);
    CalculCurs();
}

// The header is read first because afiseazaSumele writes ord_ back into the fields; without that
// step the rate just typed would be replaced by the old one. The qualified name is needed to reach
// the function of the namespace, as the plain name would call this method again.
void OrderWindow::CalculCurs()
{
    citesteAntetul(ord_);
    treasury::CalculCurs(ord_);
    afiseazaSumele();
    afiseazaGrilele();
}

// The amount just typed stays and the other is derived: 500 RON at a rate of 5 gives 100 in
// currency, and 100 in currency gives 500 RON. The division is sound because citesteAntetul turns
// a zero rate into 1. Invoice and category lines are not touched; the remainders show the new
// difference.
void OrderWindow::sumaModificata(bool lei)
{
    if (afisare_)
        return;
    citesteAntetul(ord_);
    if (lei)
        ord_.sumaValuta = rotunjirePar(ord_.sumaRon / ord_.curs);
    else
        ord_.sumaRon = rotunjirePar(ord_.sumaValuta * ord_.curs);
    afiseazaSumele();
}

// Shows the amounts of ord_, so whatever was typed must have been read into it beforehand. The
// flag is a plain switch and not a counter: it is down when this method returns, so code that
// relies on it must not call this halfway through.
void OrderWindow::afiseazaSumele()
{
    afisare_ = true;
    cxCurrencyEdit5->setValue(ord_.curs);
    dxCurrencyEdit1->setValue(ord_.sumaRon);
    cxCurrencyEdit4->setValue(ord_.sumaValuta);
    cxCurrencyEdit2->setValue(ord_.comision);
    cxCurrencyEdit6->setValue(ord_.comisionVal);
    // Rewrites the amount in words from the figure, replacing any text typed there.
    dxEdit3->setText(inLitere(ord_.sumaRon));
    afisare_ = false;
    recalculeazaRamas();
}

// Works from ord_ and not from the fields, so a typed amount counts once it has been read into the
// order.
void OrderWindow::recalculeazaRamas()
{
    cxCurrencyEdit1->setValue(ramasDeJustificatRon(ord_));
    cxCurrencyEdit7->setValue(ramasDeJustificatValuta(ord_));
}

// Rebuilds both grids from ord_ and puts each selection back on its former row number, since
// refilling replaces the rows.
void OrderWindow::afiseazaGrilele()
{
    const int curent = factTableView1->currentRow();
    factTableView1->fillRows(int(ord_.facturi.size()), [this](int i) {
        const AllocationLine& l = ord_.facturi[i];
        return QVariantList{l.factCont, l.nrdoc, l.datadoc, l.partener, l.totdoc, l.plinc, l.rest, l.totdocval, l.plincval,
                            l.restval, l.curent, l.curentval, l.id, l.iddocfact, l.idpart};
    });
    factTableView1->positionOnRow(curent);
    const int categorie = repCateg->currentRow();
    repCateg->fillRows(int(ord_.categorii.size()), [this](int i) {
        const CategoryLine& l = ord_.categorii[i];
        return QVariantList{l.cod, l.denumire, l.suma, l.sumaVal, l.idCategorie};
    });
    repCateg->positionOnRow(categorie);
    recalculeazaRamas();
}

// Copies the fields into `o`, for the most part as plain text. The ids found by lookups are not
// set here, nor are the project, the analytic codes, the commission category, the correspondent
// and the bank code, although scrieAntetul shows them; a new field of that kind needs its own path
// into the order.
void OrderWindow::citesteAntetul(IncomingOrder& o) const
{
    o.nrDoc = dxEdit1->text();
    o.nrGeneratManual = LMDCheckBox1->isChecked();
    o.data = dxDateEdit1->date();
    o.simbolMoneda = simbolMoneda().isEmpty() ? kRon : simbolMoneda();
    o.numeMoneda = cxLookupComboBox2->currentText();
    // Guarantees a nonzero rate to everything that divides by `curs` after this call.
    o.curs = cxCurrencyEdit5->value() == 0 ? 1 : cxCurrencyEdit5->value();
    o.sumaRon = dxCurrencyEdit1->value();
    o.sumaValuta = cxCurrencyEdit4->value();
    o.comision = cxCurrencyEdit2->value();
    o.comisionVal = cxCurrencyEdit6->value();
    o.sumaInLitere = dxEdit3->text();
    o.contBancar = dxEdit9->edit->text();
    o.banca = dxEdit10->text();
    o.platitor = dxEdit2->edit->text();
    o.codFiscal = dxEdit11->text();
    o.dinContul = dxEdit7->text();
    o.deLaBanca = dxEdit8->text();
    o.swift = cxTextEdit1->text();
    o.contDebit = dxEdit4->edit->text();
    o.contCredit = dxEdit5->edit->text();
    o.contViramente = cxButtonEdit4->edit->text();
    o.contComision = cxButtonEdit2->edit->text();
    o.reprezentand = dxEdit6->text();
    o.ordonator = cxTextEdit3->text();
    o.nrNota = qRound(cxCurrencyEdit3->value());
    o.genereazaNota = cxCheckBox3->isChecked();
    o.surseProprii = cxCheckBox2->isChecked();
}

// Shows the header of `o`, but not its grids. The amounts come from ord_ through afiseazaSumele,
// so ord_ must already hold the same order.
void OrderWindow::scrieAntetul(const IncomingOrder& o)
{
    afisare_ = true;
    incarcaListele();
    // Needed although incarcaListele has just made a selection, because that one prefers the
    // currency chosen earlier in the window to the one of this order.
    cxLookupComboBox2->setCurrentIndex(std::max(0, cxLookupComboBox2->findData(o.simbolMoneda)));
    const std::pair<QLineEdit*, QString> texte[] = {
        {dxEdit1, o.nrDoc}, {dxEdit6, o.reprezentand}, {dxEdit7, o.dinContul}, {dxEdit8, o.deLaBanca},
        {dxEdit9->edit, o.contBancar}, {dxEdit10, o.banca}, {dxEdit11, o.codFiscal}, {dxEdit4->edit, o.contDebit},
        {dxEdit5->edit, o.contCredit}, {dxEdit2->edit, o.platitor}, {cxButtonEdit3->edit, o.lucrare},
        {cxTextEdit1, o.swift}, {cxButtonEdit4->edit, o.contViramente}, {cxTextEdit3, o.ordonator},
        {cxButtonEdit10->edit, o.codCategComision}, {cxTextEdit2, o.denCategComision}, {cxButtonEdit7->edit, o.contGest},
        {cxButtonEdit8->edit, o.clasificare}, {cxButtonEdit6->edit, o.centruCost},
        {cxButtonEdit9->edit, o.partenerCorespondent}, {cxButtonEdit2->edit, o.contComision}, {cxButtonEdit1->edit, o.codBanca}};
    // Setting the text by code does not raise editingFinished, so the stored names and codes are
    // shown without new lookups.
    for (const auto& [edit, text] : texte)
        edit->setText(text);
    denumirePartener_ = o.platitor;
    denumireCorespondent_ = o.partenerCorespondent;
    if (o.data.isValid())
        dxDateEdit1->setDate(o.data);
    cxCheckBox3->setChecked(o.areNotaContabila);
    // An order that already has its accounting note keeps the box checked and locked, so the user
    // cannot switch it off here.
    cxCheckBox3->setEnabled(!o.areNotaContabila);
    cxCheckBox2->setChecked(o.surseProprii);
    cxCurrencyEdit3->setValue(o.nrNota);
    // Lowered before afiseazaSumele, which raises and lowers the flag itself.
    afisare_ = false;
    afiseazaSumele();
    // Must come last: afiseazaSumele has just generated the words from the figure, and the text
    // stored with the order has to replace them.
    dxEdit3->setText(o.sumaInLitere);
}

// The picker is narrowed to the partner, the partner's account and the currency, so the header is
// read first to pass on the currency now selected. The account is the debit or the credit one,
// depending on kind_.contPartenerDebit.
void OrderWindow::alegeFacturi()
{
    if (ord_.idPartener == 0) {
        s_.messages().eroare(kOrdine, QStringLiteral("Selectati partenerul !!!"));
        return;
    }
    citesteAntetul(ord_);
    auto* picker = new TForm331(s_);
    picker->SeteazaModAlegere(kind_.modFacturi);
    picker->SeteazaFel(kind_.felFacturi);
    const auto& t = kind_.titluriFacturi;
    picker->seteazaTitluriColoane(t[0], t[1], t[2], t[3]);
    picker->SeteazaContPartener((kind_.contPartenerDebit ? dxEdit4 : dxEdit5)->edit->text().trimmed());
    picker->SeteazaIdPartener(ord_.idPartener);
    picker->SeteazaSimbolMoneda(ord_.simbolMoneda);
    showModally(picker);
    // The chosen lines belong to the partner the picker was opened for; changing the partner
    // afterwards would leave invoices of another one on the order.
    if (!ord_.facturi.isEmpty())
        dxEdit2->setEnabled(false);
    afiseazaGrilele();
}

void OrderWindow::stergeFacturi()
{
    if (ord_.facturi.isEmpty() || !s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg pozitiile selectate ?"), 1))
        return;
    stergeRandurile(*factTableView1, ord_.facturi);
    // Read before the refill recalculates it. For kinds with ramasValutaLaStergere the currency
    // remainder goes on showing this earlier value until the next recalculation, while the RON one
    // follows the deletion at once.
    const double ramasValuta = cxCurrencyEdit7->value();
    afiseazaGrilele();
    if (kind_.ramasValutaLaStergere)
        cxCurrencyEdit7->setValue(ramasValuta);
}

// Spreads the order's amount over the partner's open documents. The amount required is the one in
// the order's own currency, and the focus goes to that field when it is zero.
void OrderWindow::valideazaAutomat()
{
    citesteAntetul(ord_);
    const bool lei = ord_.simbolMoneda == kRon;
    if ((lei && ord_.sumaRon == 0) || (!lei && ord_.sumaValuta == 0)) {
        s_.messages().eroare(QStringLiteral("Planul de conturi"),
                             lei ? QStringLiteral(" Introduceti suma in RON !!! ") : QStringLiteral(" Introduceti suma in valuta !!! "));
        (lei ? dxCurrencyEdit1 : cxCurrencyEdit4)->setFocus();
        return;
    }
    const QString cont = kind_.contPartenerDebit ? ord_.contDebit : ord_.contCredit;
    QList<AllocationLine> candidati;
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        // Candidates are taken as of today, not as of the date on the order.
        candidati = candidatiDistribuire(rTrans_, ord_.idPartener, kind_.felFacturi, cont, ord_.simbolMoneda, QDate::currentDate());
    });
    // Replaces the whole list instead of adding to it, so earlier lines remain only if the
    // distribution returns them.
    ord_.facturi = distribuieAutomat(ord_, candidati);
    afiseazaGrilele();
}

// The checks and questions come before the write, and each may end the save with nothing changed
// in the database. `verifica` gets the working month and year, `scrie` runs inside the
// transaction, and `dupa` runs after it and only if it succeeded.
void OrderWindow::salveaza(IncomingOrder& o, const Verificare& verifica, const Scriere& scrie, const Scriere& dupa)
{
    const shell::WorkingContext& ctx = s_.context();
    if (const auto e = verifica(ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(e->titlu, e->text);
        if (e->titlu == kOrdine)
            dxDateEdit1->setFocus();
        return;
    }
    // A rate of 1 on a foreign currency may be just the starting value left in place, so the user
    // has to confirm it.
    if (cursUnuInValuta(o)
        && !s_.messages().confirma(QStringLiteral("Ordin de plata"),
                                   QStringLiteral("Moneda nu este RON, dar cursul valutar este 1 !!! Continuati ???")))
        return;
    const bool nou = o.modificare == 0;
    if (!s_.messages().confirma(QStringLiteral("Ordin de plata"),
                                (nou ? QStringLiteral("Sigur salvez ") : QStringLiteral("Sigur modific ")) + kind_.ordinul
                                    + QStringLiteral(" in baza de date"),
                                nou ? 0 : 3))
        return;
    // Keeps a second click from starting another save while this one is running.
    LMDButton1->setEnabled(false);
    const ContextSalvare c = contextSalvare(s_, wTrans_, rTrans_);
    const shell::JurnalDocumente& jurnal = c.jurnal;
    const bool salvat = shell::ScrieInBazaServer(wTrans_, s_.messages(), QStringLiteral("Ordine de plata/incasare"), [&] {
        // Thrown before `scrie` is called, so an order that asks for an accounting note is not
        // written without one when the journal is unavailable.
        if (o.genereazaNota && !jurnal.scrie)
            throw std::runtime_error("jurnalul nu este disponibil");
        scrie(c);
    });
    // `o` may be a different object from ord_, so the ids and the number set during the write are
    // carried over to the order the window holds.
    ord_.idDoc = o.idDoc;
    ord_.idJurnCont = o.idJurnCont;
    ord_.nrOrdin = o.nrOrdin;
    LMDButton1->setEnabled(true);
    if (!salvat)
        return;
    // The write may have given the document its final number, in place of the proposed one.
    dxEdit1->setText(o.nrDoc);
    dupa(c);
    // Runs closeEvent, which stores the settings and notifies the register, and then destroys the
    // window, so nothing may follow it.
    close();
}

// Keeps the numbering choice and the bank code for the next new order, under the keys that
// valoriImplicite and the currency handler read.
void OrderWindow::scrieIni()
{
    if (s_.context().CaleIni.isEmpty())
        return;
    platform::ini::IniFile ini(s_.context().CaleIni);
    // The key says automatic while the box says manual, hence the inversion: checked writes
    // "false".
    ini.writeString(QStringLiteral("TREZORERIE"), kind_.iniNumarAutomat,
                    LMDCheckBox1->isChecked() ? QStringLiteral("false") : QStringLiteral("true"));
    const QString simbol = simbolMoneda();
    const bool lei = simbol == kRon || simbol.isEmpty();
    // RON, or no currency at all, goes to the common section; any other symbol gets its own, so
    // each currency remembers a separate account.
    ini.writeString(lei ? QStringLiteral("TREZORERIE") : QStringLiteral("TREZORERIE_") + simbol,
                    lei ? kind_.iniCodBancarLei : kind_.iniCodBancarValuta, cxButtonEdit1->edit->text().trimmed());
}

// Runs at every close, with or without a save, so the settings are kept even when the order is
// abandoned.
void OrderWindow::closeEvent(QCloseEvent* e)
{
    scrieIni();
    anuntaRegistrul();
    QWidget::closeEvent(e);
}

} // namespace treasury
