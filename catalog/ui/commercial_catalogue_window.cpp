/*
 * Shows the commercial catalogue in a dialog with a main grid, plus two lower grids (corresponding
 * stock items and revision history) that follow the main grid's current row. Filter text, filter
 * option and the archived box feed InterogareArticole, which refills the main grid and then calls
 * InterogareArticoleNom for the lower two. Reads go through rTr_ and writes through wTr_; a
 * successful write is followed by a fresh read, so the grids show database state instead of
 * locally edited rows. Nothing is queried until the first showEvent sets aratat_, which lets a
 * caller preset mode, option and text before exec(). The registration function at the end connects
 * the window with other pickers, whose handlers write their choice back into it or into the
 * article card.
 */
#include "catalog/ui/commercial_catalogue_window.h"

#include "catalog/commercial_card.h"
#include "catalog/commercial_catalogue.h"
#include "catalog/item_card_load.h"
#include "catalog/ui/card_widgets.h"
#include "catalog/ui/commercial_card_window.h"
#include "catalog/ui/commercial_controls.h"
#include "catalog/ui/item_register_window.h"
#include "catalog/ui/store_controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/picked_rows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// Window title and message title of the reads. The group, currency, price, characteristics, flag
// and delete writes, and the removal of correspondences, report under kTitluEroare instead.
const QString kTitlu = QStringLiteral("Dosar articole/servicii comercial");
const QString kTitluEroare = QStringLiteral("Dosar articole comercial ");

// Field names are plain Latin-1 identifiers, while captions are decoded as UTF-8, so a caption may
// contain diacritics but a field name may not.
GridColumn text(const char* f, const char* c, int latime = 100)
{
    return GridColumn(QLatin1String(f), QString::fromUtf8(c), ValueKind::Text, latime);
}

// One width and one number mask for the numeric columns built here, so prices, masses and
// dimensions are displayed alike.
GridColumn numar(const char* f, const char* c)
{
    return GridColumn(QLatin1String(f), QString::fromUtf8(c), ValueKind::Number, 90).formatted(QStringLiteral(",0.####"));
}

// Caption of an attribute column whose name is configurable in the working context. An empty
// setting falls back to the built-in caption: with AtributArticol3 empty the column reads
// "Categorie", otherwise it shows the configured text.
QString atribut(const QString& a, const char* implicit)
{
    return a.isEmpty() ? QString::fromUtf8(implicit) : a;
}

// Columns of the main grid, keyed by the field names of the catalogue query. IDART is hidden but
// must stay: idArtCurent, selectate and revinoLaArticol read or search it by name, and without it
// value() could not give them the article's id. Hidden columns remain part of the grid, so their
// values still belong to the row.
QVector<GridColumn> coloaneCatalog(const shell::WorkingContext& c)
{
    return {text("CODARTICOL", "Cod articol comercial", 110),
            text("DENUMIRE", "Denumire articol /serviciu ", 240).count(QStringLiteral("#")),
            text("GRUPA", "Grupa", 110),
            numar("PRETVAL", "Pret de lista (EUR)"),
            numar("PRETUNITAR", "Pret de lista  (RON)"),
            text("UM", "U.M.", 50),
            text("UMLIV", "Um livrare", 60),
            text("MONEDA", "Baza pret lista", 70),
            text("CARACTERISTICI", "Caracteristici tehnice", 200),
            numar("MASANETA", "Masa neta"),
            text("TIPARTICOL", "Tip articol", 110),
            text("CODINTRASTAT", "Cod INTRASTAT", 90),
            text("CODIMPORT", "Cod import (alte aplicatii)", 110),
            GridColumn(QStringLiteral("CATEGORIE"), atribut(c.AtributArticol3, "Categorie")),
            GridColumn(QStringLiteral("PACHET"), atribut(c.AtributArticol4, "Pachet")),
            GridColumn(QStringLiteral("CODINTERN"), atribut(c.AtributArticol1, "Cod intern")).hidden(),
            GridColumn(QStringLiteral("CALITATEMATERIAL"), atribut(c.AtributArticol2, "Calitate material")).hidden(),
            GridColumn(QStringLiteral("ISREVIZIE"), QStringLiteral("Revizie obligatorie"), ValueKind::Boolean, 70).hidden(),
            text("REVIZIE", "Revizie", 60).hidden(),
            GridColumn(QStringLiteral("DATAREVIZIE"), QStringLiteral("Data revizie"), ValueKind::Date, 80).hidden(),
            text("CODARTFURN", "Cod articol furnizor/producator").hidden(),
            text("OBSERVATII", "Producator / Alte observatii  ...").hidden(),
            numar("LUNGIME", "Lungime").hidden(), text("UMLUNGIME", "Um lungime").hidden(),
            numar("LATIME", "Latime").hidden(), text("UMLATIME", "Um latime").hidden(),
            numar("INALTIME", "Inaltime").hidden(), text("UMINALTIME", "Um inaltime").hidden(),
            numar("DIAMETRU", "Diametru").hidden(), text("UMDIAMETRU", "Um diametru").hidden(),
            numar("DIAMETRU_INT", "Diametru interior").hidden(), text("UMDIAMETRU_I", "Um diametru interior").hidden(),
            numar("GROSIME", "Grosime").hidden(), text("UMGROSIME", "Um grosime").hidden(),
            text("UMMSNETA", "Um masa neta").hidden(),
            numar("MASANETA_LUNG", "Masa neta / lungime").hidden(), text("UMMSLKG", "Um ms neta / lungime").hidden(),
            numar("VOLUM", "Volum").hidden(), text("UMVOLUM", "Um volum").hidden(),
            numar("SUPRAFATA", "Suprafata").hidden(), text("UMSUPRAFATA", "Um suprafata").hidden(),
            GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Arhivat"), ValueKind::Boolean, 60).hidden(),
            GridColumn(QStringLiteral("OPTIMIZARE"), QStringLiteral("Pentru optimizare oferte tehnice"), ValueKind::Boolean, 60).hidden(),
            GridColumn(QStringLiteral("IDART"), QStringLiteral("IDART"), ValueKind::Integer, 50).hidden(false),
            GridColumn(QStringLiteral("IDEMAG"), QStringLiteral("IDEMAG"), ValueKind::Integer, 50).hidden(false),
            GridColumn(QStringLiteral("IDPRODSITE"), QStringLiteral("IDPRODSITE"), ValueKind::Integer, 50).hidden(false),
            text("UMMSNETAKG", "UMMSNETAKG").hidden(false), text("UMMSNETALG", "UMMSNETALG").hidden(false),
            GridColumn(QStringLiteral("ARTCOMPUS"), QStringLiteral("Articol compus"), ValueKind::Boolean, 50).hidden(false)};
}

// Columns of the corresponding stock items. IDPROD is more than display: StergeCorespondenta reads
// it from the selected rows to know which links to remove. The four attribute captions come from
// the same context settings as in the main grid, so both grids name them alike.
QVector<GridColumn> coloaneStoc(const shell::WorkingContext& c)
{
    return {text("IDPROD", "Cod articol", 110).count(QStringLiteral("#")),
            text("DENUMIRE", "Denumire articol", 240),
            GridColumn(QStringLiteral("CODINTERN"), atribut(c.AtributArticol1, "Cod intern")),
            GridColumn(QStringLiteral("CALITATEMATERIAL"), atribut(c.AtributArticol2, "Calitate material")),
            text("UM", "U.M.", 50),
            text("DENTIPARIBIL", "Den. art. tiparibil pe doc.", 180),
            text("DENUMIREENGLEZA", "Denumire in engleza", 160),
            GridColumn(QStringLiteral("CATEGORIE"), atribut(c.AtributArticol3, "Categorie")),
            GridColumn(QStringLiteral("PACHET"), atribut(c.AtributArticol4, "Pachet"))};
}

// Columns of the revision history; the date and time of the entry are separate fields, so each has
// its own value kind.
QVector<GridColumn> coloaneRevizii()
{
    return {text("REVIZIEACT", "Revizie actuala").count(QStringLiteral("#")),
            text("REVIZIEANT", "Revizie anterioara"),
            GridColumn(QStringLiteral("DELADATA"), QStringLiteral("De la data"), ValueKind::Date, 90),
            GridColumn(QStringLiteral("PINALADATA"), QStringLiteral("Pina la data"), ValueKind::Date, 90),
            text("OPERATOR", "Operator", 140),
            GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data operarii"), ValueKind::Date, 90),
            GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora operarii"), ValueKind::Time, 80)};
}

// Hands the article row to the caller's handler of this mode.
bool alege(shell::Services& s, platform::ui::Grid& g, int mod)
{
    // The handler is looked up by picker name and mode. An unregistered mode gives null and the
    // function returns false, which makes ValideazaAlegerea leave the window open.
    const shell::PickerMode* m = s.pickers().find(QStringLiteral("TForm262"), mod);
    if (!m || g.currentRow() < 0)
        return false;
    // A mode that asks for all selected rows has its handler run once per row, and the individual
    // results are not consulted. A single-row mode returns the handler's own answer, so that
    // handler can refuse the choice.
    if (m->allSelectedRows) {
        for (const shell::PickedRow& r : shell::pickedRows(g, true))
            m->write(r);
        return true;
    }
    return m->write(shell::pickedRow(g, g.currentRow()));
}

} // namespace

// Builds the widgets and wires the signals but reads no data. Signals fired while the window is
// being prepared end in InterogareArticole, which returns at once as long as aratat_ is false.
// Reading and writing get separate transactions on the same database, so a write is committed or
// rolled back without involving the read side.
TForm262::TForm262(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm262"));
    setWindowTitle(kTitlu);
    const shell::WorkingContext& c = s_.context();

    caut = filterBox(this);
    caut->setObjectName(QStringLiteral("caut"));
    sort = new QComboBox(this);
    sort->setObjectName(QStringLiteral("sort"));
    // The position in this list is the option number: InterogareArticole passes currentIndex() to
    // the query as f.optiune, and the picker's search column is applied as an index too.
    // Reordering the options changes the meaning of both.
    sort->addItems(OptiuniFiltruCatalog());
    bValideaza = commandButton(this, "&Valideaza alegerea");
    QHBoxLayout* sus = filterBar(this, caut, QStringLiteral("Optiuni filtru"), sort, bValideaza);

    dxDBGrid1 = new platform::ui::Grid(this, coloaneCatalog(c));
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    // The bulk changes act on selectedRows(), so multiple selection is what lets them reach more
    // than one article.
    dxDBGrid1->setMultiSelect(true);
    dxDBGrid1->setFilterPrompt(QStringLiteral("Apasati aici pentru a defini un filtru"));
    // The column layout is kept in the user's Documents folder. Where the platform reports no such
    // folder, no layout file is set.
    const QString documente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documente.isEmpty())
        dxDBGrid1->setLayoutFile(documente + QStringLiteral("/dosararticolecom.ini"), QStringLiteral("Dosar articole comercial"));

    // Takes the object name before the menu text, the reverse of gridMenuAction's order, so that
    // name and member match visibly in the calls below.
    const auto actiune = [this](platform::ui::Grid* g, const char* nume, const char* textMeniu) {
        return gridMenuAction(this, g, textMeniu, nume);
    };
    const auto separator = [this](platform::ui::Grid* g) { gridMenuSeparator(this, g); };
    // With this policy Qt builds the context menu from the actions attached to the view, so no
    // handler for the menu request is needed.
    dxDBGrid1->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    Salveazaconfiguratia1 = actiune(dxDBGrid1, "Salveazaconfiguratia1", "Salveaza configuratia ...");
    Cloneaza1 = actiune(dxDBGrid1, "Cloneaza1", "Cloneaza articolul/serviciu ...");
    ExportExcel1 = actiune(dxDBGrid1, "ExportExcel1", "Export in Excel ...");
    separator(dxDBGrid1);
    Adaugaarticoldindosaarticoleprincipale1 = actiune(dxDBGrid1, "Adaugaarticoldindosaarticoleprincipale1",
                                                      "Adauga corespondenta articol din dosar articole principale");
    Aplicacaracteristicitehnice1 = actiune(dxDBGrid1, "Aplicacaracteristicitehnice1", "Aplica caracteristici tehnice");
    Aplicabazapretlista1 = actiune(dxDBGrid1, "Aplicabazapretlista1", "Aplica baza pret lista");
    Aplicapretdelistavaluta1 = actiune(dxDBGrid1, "Aplicapretdelistavaluta1", "Aplica pret de lista (valuta)");
    AplicapretdelistaRON1 = actiune(dxDBGrid1, "AplicapretdelistaRON1", "Aplica pret de lista (RON)");
    Aplicagrupa1 = actiune(dxDBGrid1, "Aplicagrupa1", "Aplica grupa ...");
    separator(dxDBGrid1);
    Arhiveazaarticoleleserviciile1 = actiune(dxDBGrid1, "Arhiveazaarticoleleserviciile1", "Arhiveaza articole/serviciile ...");
    Dezarhiveazaarticoleleserviciile1 =
        actiune(dxDBGrid1, "Dezarhiveazaarticoleleserviciile1", "Dezarhiveaza articole/serviciile ...");
    separator(dxDBGrid1);
    AdaugaPentruoptimizareofertetehnice1 =
        actiune(dxDBGrid1, "AdaugaPentruoptimizareofertetehnice1", "Adauga pentru optimizare oferte tehnice");
    Stergepentruoptimizareofertetehnice1 =
        actiune(dxDBGrid1, "Stergepentruoptimizareofertetehnice1", "Sterge pentru optimizare oferte tehnice");

    cxGridDBTableView1 = new platform::ui::Grid(this, coloaneStoc(c));
    cxGridDBTableView1->setObjectName(QStringLiteral("cxGridDBTableView1"));
    cxGridDBTableView1->setMultiSelect(true);
    cxGridDBTableView1->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    Stergecorespondenta1 = actiune(cxGridDBTableView1, "Stergecorespondenta1", "Sterge corespondenta ...");
    istoricRevizii = new platform::ui::Grid(this, coloaneRevizii());
    istoricRevizii->setObjectName(QStringLiteral("istoricRevizii"));
    jos = new QTabWidget(this);
    jos->addTab(cxGridDBTableView1, QStringLiteral("Articole corespondente din dosar articole"));
    jos->addTab(istoricRevizii, QStringLiteral("Istoric revizii"));

    // the panels of the bulk changes
    const auto butoane = [](QGroupBox* p, QPushButton*& salveaza, const char* iesire) {
        // The button comes back through the reference parameter because each panel's save button
        // is a member that is connected to its own slot further down. The closing button needs no
        // member: it just hides the panel and saves nothing.
        salveaza = commandButton(p, "Sa&lveaza");
        QPushButton* inchide = commandButton(p, iesire);
        QObject::connect(inchide, &QPushButton::clicked, p, &QWidget::hide);
        // The panel must have its box layout before butoane is called, since the buttons are
        // appended to it and the cast gives null without one. That is why each block below creates
        // the layout first and calls butoane last.
        auto* l = qobject_cast<QBoxLayout*>(p->layout());
        l->addWidget(salveaza);
        l->addWidget(inchide);
    };
    cxTabControl8 = hiddenPanel(this, "cxTabControl8", QStringLiteral("Grupa articole comercial"));
    grupa = new QComboBox(cxTabControl8);
    grupa->setObjectName(QStringLiteral("grupa"));
    // Editable, so a group that no article has yet can be typed; SalveazaGrupa reads the text, not
    // an item of the list.
    grupa->setEditable(true);
    (new QHBoxLayout(cxTabControl8))->addWidget(grupa, 1);
    butoane(cxTabControl8, salveazaGrupa, "I&esire");

    cxTabControl6 = hiddenPanel(this, "cxTabControl6", QStringLiteral("Baza pret lista"));
    // Filled with currencies in showEvent, not here, because that needs a database read.
    moneda = new QComboBox(cxTabControl6);
    moneda->setObjectName(QStringLiteral("moneda"));
    (new QHBoxLayout(cxTabControl6))->addWidget(moneda, 1);
    butoane(cxTabControl6, salveazaMoneda, "I&esire");

    cxTabControl11 = hiddenPanel(this, "cxTabControl11", QString());
    etichetaPret = new QLabel(cxTabControl11);
    pretLista = numarNumit(cxTabControl11, "pretLista", 2);
    cursLista = numarNumit(cxTabControl11, "cursLista", 4);
    modificaCelalalt = new QCheckBox(cxTabControl11);
    modificaCelalalt->setObjectName(QStringLiteral("modificaCelalalt"));
    auto* lp = new QHBoxLayout(cxTabControl11);
    lp->addWidget(etichetaPret);
    lp->addWidget(pretLista);
    lp->addWidget(new QLabel(QStringLiteral("Curs valutar"), cxTabControl11));
    lp->addWidget(cursLista);
    lp->addWidget(modificaCelalalt);
    butoane(cxTabControl11, salveazaPret, "I&esire");

    cxTabControl4 = hiddenPanel(this, "cxTabControl4", QStringLiteral("Caracteristici tehnice:"));
    caracteristici = new QPlainTextEdit(cxTabControl4);
    caracteristici->setObjectName(QStringLiteral("caracteristici"));
    (new QHBoxLayout(cxTabControl4))->addWidget(caracteristici, 1);
    butoane(cxTabControl4, salveazaCaracteristici, "Renun&ta");

    cxTabControl3 = hiddenPanel(this, "cxTabControl3", QStringLiteral("Adauga corespondenta articol din dosar articole principale"));
    cxButtonEdit1 = new QLineEdit(cxTabControl3);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxButtonEdit2 = new QLineEdit(cxTabControl3);
    cxButtonEdit2->setObjectName(QStringLiteral("cxButtonEdit2"));
    bCautaCod = commandButton(cxTabControl3, "&...");
    bCautaDenumire = commandButton(cxTabControl3, ".&..");
    for (QPushButton* b : {bCautaCod, bCautaDenumire})
        b->setFixedWidth(36);
    auto* lc = new QHBoxLayout(cxTabControl3);
    lc->addWidget(new QLabel(QStringLiteral("Cod articol"), cxTabControl3));
    lc->addWidget(cxButtonEdit1);
    lc->addWidget(bCautaCod);
    lc->addWidget(new QLabel(QStringLiteral("Denumire articol"), cxTabControl3));
    lc->addWidget(cxButtonEdit2, 1);
    lc->addWidget(bCautaDenumire);
    butoane(cxTabControl3, salveazaCorespondenta, "I&esire");

    LMDButton1 = commandButton(this, "&Articol nou");
    LMDButton2 = commandButton(this, "&Modifica");
    bSterge = commandButton(this, "&Sterge");
    bIesire = commandButton(this, "&Iesire");
    arhivate = new QCheckBox(QStringLiteral("Articole a&rhivate"), this);
    arhivate->setObjectName(QStringLiteral("arhivate"));
    auto* bara = new QHBoxLayout;
    bara->addWidget(LMDButton1);
    bara->addWidget(LMDButton2);
    bara->addWidget(bSterge);
    bara->addWidget(arhivate);
    bara->addStretch();
    bara->addWidget(bIesire);

    // The two grid areas share the spare height 3 to 2 in favour of the catalogue; the filter bar
    // and the button bar keep their natural height.
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(dxDBGrid1, 3);
    // the price-base panel alone stays where it shows
    for (QWidget* p : std::initializer_list<QWidget*>{cxTabControl8, cxTabControl11, cxTabControl4, cxTabControl3})
        makeFloating(p);
    lay->addWidget(jos, 2);
    lay->addLayout(bara);
    resize(1300, 690);

    // Both grids choose the catalogue's current article: ValideazaAlegerea looks at dxDBGrid1 even
    // when the double-click or Enter came from the stock grid below.
    platform::ui::chooseOnEnterOrDoubleClick(dxDBGrid1->view(), [this] { ValideazaAlegerea(); });
    platform::ui::chooseOnEnterOrDoubleClick(cxGridDBTableView1->view(), [this] { ValideazaAlegerea(); });
    // The filter is installed on the grids' inner views, not on the Grid widgets, because the
    // views receive the key presses and eventFilter compares against view().
    for (QObject* o : {static_cast<QObject*>(caut), static_cast<QObject*>(dxDBGrid1->view()),
                       static_cast<QObject*>(cxGridDBTableView1->view())})
        o->installEventFilter(this);
    connect(caut, &QLineEdit::returnPressed, this, &TForm262::ValideazaAlegerea);
    // Each change of the text runs the query again, so the list narrows while the user types.
    connect(caut, &QLineEdit::textChanged, this, [this] {
        InterogareArticole();
    });
    connect(sort, &QComboBox::currentIndexChanged, this, [this] { InterogareArticole(); });
    connect(arhivate, &QCheckBox::toggled, this, [this] { InterogareArticole(); });
    // Moving to another article reloads its stock items and revision history.
    connect(dxDBGrid1, &platform::ui::Grid::currentRowChanged, this, [this] { InterogareArticoleNom(); });
    connect(bValideaza, &QPushButton::clicked, this, &TForm262::ValideazaAlegerea);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    connect(bSterge, &QPushButton::clicked, this, &TForm262::StergeArticol);
    connect(LMDButton1, &QPushButton::clicked, this, [this] {
        // FisaComerciala may give no card, in which case nothing happens. The card is emptied
        // before it is shown so that no values of an earlier article remain, and it gets mode 0,
        // the same as for a clone.
        if (TForm766* card = FisaComerciala(s_, true)) {
            card->Goleste();
            card->SeteazaModificare(0);
            card->show();
            card->raise();
        }
    });
    connect(LMDButton2, &QPushButton::clicked, this, [this] { deschideFisa(true); });
    connect(Cloneaza1, &QAction::triggered, this, [this] { deschideFisa(false); });
    connect(Salveazaconfiguratia1, &QAction::triggered, this, [this] { dxDBGrid1->saveLayout(); });
    connect(ExportExcel1, &QAction::triggered, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*dxDBGrid1), QStringLiteral("Dosar Articole comercial"),
                              QStringLiteral("Dosar Articole comercial"));
    });
    connect(Aplicagrupa1, &QAction::triggered, this, [this] {
        // The groups are read again at each opening, so ones saved a moment ago are offered. The
        // list is cleared first because addItems appends and would otherwise repeat the entries.
        shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            grupa->clear();
            grupa->addItems(GrupeComerciale(rTr_));
        });
        arataPanou(cxTabControl8);
    });
    connect(Aplicabazapretlista1, &QAction::triggered, this, [this] { arataPanou(cxTabControl6); });
    // One panel serves both list prices. tip selects the captions and is stored in tipPretLista_,
    // which SalveazaPretLista later uses to tell which price was entered; the check box always
    // names the other price. The rate restarts from cursEuro_ at each opening, so a rate typed
    // earlier for one change does not carry over to the next.
    const auto pretPanou = [this](int tip) {
        cursLista->setValue(cursEuro_);
        etichetaPret->setText(tip == PretListaValuta ? QStringLiteral("Pret de lista (valuta)") : QStringLiteral("Pret de lista (RON)"));
        modificaCelalalt->setText(tip == PretListaValuta ? QStringLiteral("Modifica pretul de lista (RON)")
                                                         : QStringLiteral("Modifica pretul de lista (valuta)"));
        SeteazaTipPretLista(tip);
        arataPanou(cxTabControl11);
    };
    connect(Aplicapretdelistavaluta1, &QAction::triggered, this, [pretPanou] { pretPanou(PretListaValuta); });
    connect(AplicapretdelistaRON1, &QAction::triggered, this, [pretPanou] { pretPanou(PretListaLei); });
    connect(Aplicacaracteristicitehnice1, &QAction::triggered, this, [this] { arataPanou(cxTabControl4); });
    connect(Adaugaarticoldindosaarticoleprincipale1, &QAction::triggered, this, [this] { arataPanou(cxTabControl3); });
    // The flag changes have no panel to hide, so lot gets a null one. The lambda is copied into
    // the four connections below, and the selection is read when the action runs.
    const auto indicator = [this](IndicatorComercial camp, bool v) {
        lot(nullptr, [&](platform::db::Transaction& w) { SeteazaIndicatorComercial(w, selectate(), camp, v); });
    };
    connect(Arhiveazaarticoleleserviciile1, &QAction::triggered, this, [indicator] { indicator(IndicatorComercial::Arhivat, true); });
    connect(Dezarhiveazaarticoleleserviciile1, &QAction::triggered, this,
            [indicator] { indicator(IndicatorComercial::Arhivat, false); });
    connect(AdaugaPentruoptimizareofertetehnice1, &QAction::triggered, this,
            [indicator] { indicator(IndicatorComercial::Optimizare, true); });
    connect(Stergepentruoptimizareofertetehnice1, &QAction::triggered, this,
            [indicator] { indicator(IndicatorComercial::Optimizare, false); });
    connect(salveazaGrupa, &QPushButton::clicked, this, &TForm262::SalveazaGrupa);
    connect(salveazaMoneda, &QPushButton::clicked, this, &TForm262::SalveazaMoneda);
    connect(salveazaPret, &QPushButton::clicked, this, &TForm262::SalveazaPretLista);
    connect(salveazaCaracteristici, &QPushButton::clicked, this, &TForm262::SalveazaCaracteristici);
    connect(salveazaCorespondenta, &QPushButton::clicked, this, &TForm262::SalveazaCorespondenta);
    connect(Stergecorespondenta1, &QAction::triggered, this, &TForm262::StergeCorespondenta);
    connect(bCautaCod, &QPushButton::clicked, this, [this] { alegeArticolStoc(0, QString()); });
    connect(bCautaDenumire, &QPushButton::clicked, this, [this] { alegeArticolStoc(1, QString()); });
    // editingFinished comes on Enter and when the field loses focus, so leaving either field
    // resolves what was typed into a stock item.
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, [this] { ValideazaArticolStoc(true); });
    connect(cxButtonEdit2, &QLineEdit::editingFinished, this, [this] { ValideazaArticolStoc(false); });
    // Checked once, when the window is built. alegeArticolStoc repeats the check because it is
    // also reached from the typed fields, without these buttons.
    bCautaCod->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm67")));
    bCautaDenumire->setEnabled(bCautaCod->isEnabled());
}

// Lets the keyboard move between filter and grids as if they were one list. Returning true
// consumes the key, so the widget that had the focus does not act on it as well.
bool TForm262::eventFilter(QObject* o, QEvent* e)
{
    // Down or Page Down in the filter moves to the catalogue
    if (o == caut && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Down || k == Qt::Key_PageDown) {
            dxDBGrid1->view()->setFocus();
            return true;
        }
    }
    // Up on the catalogue's first row goes back to the filter
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Up &&
        (o == dxDBGrid1->view() || o == cxGridDBTableView1->view()) && dxDBGrid1->view()->currentIndex().row() <= 0) {
        // The test row() <= 0 covers both the first row, which is 0, and a catalogue without a
        // current row, where the index is invalid and its row is -1. Without the second case the
        // user could not go back up from an empty result.
        caut->setFocus();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Does the first load once; hiding the window and showing it again keeps the rows already there.
void TForm262::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (aratat_)
        return;
    // Must be set before InterogareArticole is called below, which otherwise returns without
    // reading.
    aratat_ = true;
    dxDBGrid1->restoreLayout();
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        fillCurrencies(moneda, rTr_, QStringLiteral("RON"));
        // Until this line has run, cursEuro_ keeps its initial value 1. The rate is later offered
        // in the price panel and passed to the article card.
        SeteazaCursEuro(UltimulCursEuro(rTr_));
    });
    // First real query. When a picker presets option 1 and the text "abc", the change signals of
    // both controls stop at the aratat_ test, and this single call then reads with both values in
    // place.
    InterogareArticole();
    caut->setFocus();
}

// Refills the catalogue from the three filter controls. It is the common target of their signals
// and also the refresh after a write, so the user's filter stays in force after saving.
void TForm262::InterogareArticole()
{
    if (!aratat_)
        return;
    FiltruCatalog f;
    f.optiune = sort->currentIndex();
    f.text = caut->text();
    f.arhivate = arhivate->isChecked();
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        DeschideCatalogComercial(q, f);
        dxDBGrid1->fill(q);
    });
    // Called directly instead of relying on currentRowChanged, since a refill can put a different
    // article on the same row number and the lower grids must match it.
    InterogareArticoleNom();
}

// Returns 0 when there is no current row. Callers that must tell this from a real id test
// currentRow() themselves.
int TForm262::idArtCurent() const
{
    const int r = dxDBGrid1->currentRow();
    return r < 0 ? 0 : dxDBGrid1->value(r, QStringLiteral("IDART")).toInt();
}

void TForm262::InterogareArticoleNom()
{
    const int id = idArtCurent();
    // Without an article both lower grids are emptied, so they do not go on showing the items and
    // revisions of the previous one. The rows are removed from the data first, then the view is
    // refreshed.
    if (dxDBGrid1->currentRow() < 0) {
        cxGridDBTableView1->data().clearRows();
        cxGridDBTableView1->refresh();
        istoricRevizii->data().clearRows();
        istoricRevizii->refresh();
        return;
    }
    // Both lists are read in one scope with the same id, and each grid is filled while its query
    // is still alive.
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        DeschideArticoleCorespondente(q, id);
        cxGridDBTableView1->fill(q);
        platform::db::Query h(rTr_);
        DeschideIstoricRevizii(h, id);
        istoricRevizii->fill(h);
    });
}

// Refills first, because the article's row number may have changed, then finds it by id. The lower
// grids are loaded once more at the end, as InterogareArticole loaded them for whichever row was
// current before the repositioning.
void TForm262::revinoLaArticol(int idArt)
{
    InterogareArticole();
    dxDBGrid1->positionOn(QStringLiteral("IDART"), idArt);
    InterogareArticoleNom();
}

void TForm262::ValideazaAlegerea()
{
    // Mode 0 means the window was opened for ordinary work and not as a picker, so Enter and
    // double-click have nothing to hand over.
    if (modAlegere_ == 0 || dxDBGrid1->currentRow() < 0)
        return;
    // The dialog closes with accept() once the handler has taken the row; a false result leaves it
    // open on the same article.
    if (alege(s_, *dxDBGrid1, modAlegere_))
        accept();
}

// Ids of the selected catalogue rows, in the order selectedRows() gives them; the list is empty
// when nothing is selected.
QList<int> TForm262::selectate() const
{
    QList<int> ids;
    for (int r : dxDBGrid1->selectedRows())
        ids << dxDBGrid1->value(r, QStringLiteral("IDART")).toInt();
    return ids;
}

bool TForm262::lot(QWidget* p, const std::function<void(platform::db::Transaction&)>& lucru)
{
    // If the write does not succeed, the panel stays visible with what was typed and the list is
    // left alone, so the user can correct and save again. lucru runs before the refill, so the
    // selection it reads is still the one the user made.
    if (!shell::ScrieInBazaServer(wTr_, s_.messages(), kTitluEroare, [&] { lucru(wTr_); }))
        return false;
    if (p)
        p->hide();
    InterogareArticole();
    return true;
}

// Keeps at most one bulk panel open, since the others are hidden before p is shown. It changes no
// field itself: whatever a panel must start with is set by the menu action before this call.
void TForm262::arataPanou(QWidget* p)
{
    for (QWidget* alt : std::initializer_list<QWidget*>{cxTabControl8, cxTabControl6, cxTabControl11, cxTabControl4, cxTabControl3})
        if (alt != p)
            alt->hide();
    showFloating(p, dxDBGrid1);
}

// The selection is read on saving, not when the panel was opened. Rows selected or deselected
// while the panel is open therefore count, and the same holds for the other panels.
void TForm262::SalveazaGrupa()
{
    lot(cxTabControl8, [&](platform::db::Transaction& w) { AplicaTextComercial(w, selectate(), TextComercial::Grupa, grupa->currentText()); });
}

void TForm262::SalveazaMoneda()
{
    lot(cxTabControl6, [&](platform::db::Transaction& w) {
        // Saves the item's data, not its visible text, so the stored value does not depend on how
        // the currency is displayed in the box.
        AplicaTextComercial(w, selectate(), TextComercial::Moneda, moneda->currentData().toString());
    });
}

// tipPretLista_ says which price pretLista holds, so the panel has to be opened through one of the
// two price actions, which set it. The rate and the check box go along for the case where the
// other list price is to be changed too.
void TForm262::SalveazaPretLista()
{
    lot(cxTabControl11, [&](platform::db::Transaction& w) {
        AplicaPretLista(w, selectate(), tipPretLista_, pretLista->value(), cursLista->value(), modificaCelalalt->isChecked());
    });
}

void TForm262::SalveazaCaracteristici()
{
    lot(cxTabControl4, [&](platform::db::Transaction& w) {
        // Plain text, so line breaks typed by the user are kept and no formatting is stored.
        AplicaTextComercial(w, selectate(), TextComercial::Caracteristici, caracteristici->toPlainText());
    });
}

void TForm262::SalveazaCorespondenta()
{
    // idProd_ is filled by the item register picker or by ValideazaArticolStoc. Text in the two
    // fields alone is not enough: without a resolved stock code nothing is saved.
    if (idProd_.isEmpty())
        return;
    // Taken before the write because the refill afterwards replaces the rows and, with them, the
    // selection.
    const QList<int> ids = selectate();
    // User, date and time are fixed once, so the links created by one save carry the same stamp
    // whatever the number of articles.
    const Stampila st{s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()};
    if (!shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] { AdaugaCorespondenta(wTr_, ids, idProd_, st); }))
        return;
    cxTabControl3->hide();
    // Unlike the changes made through lot, this returns to an article so that the new link can be
    // seen below: with ids 12, 15 and 40 the catalogue is placed on 40, the last one. An empty
    // selection passes 0.
    revinoLaArticol(ids.isEmpty() ? 0 : ids.back());
}

void TForm262::StergeCorespondenta()
{
    // Kept from before the write, so that the deletion and the return afterwards refer to the same
    // article.
    const int id = idArtCurent();
    if (dxDBGrid1->currentRow() < 0 || cxGridDBTableView1->currentRow() < 0)
        return;
    if (!s_.messages().confirma(QStringLiteral("Articole"), QStringLiteral("Sigur sterg corespondenta cu articolele din dosar articole ? "), 1))
        return;
    QStringList coduri;
    // Several stock items can be unlinked at once, but from one catalogue article, the current
    // one. The codes are collected after the confirmation and before the write.
    for (int r : cxGridDBTableView1->selectedRows())
        coduri << cxGridDBTableView1->value(r, QStringLiteral("IDPROD")).toString();
    if (!shell::ScrieInBazaServer(wTr_, s_.messages(), kTitluEroare, [&] { StergeCorespondente(wTr_, id, coduri); }))
        return;
    revinoLaArticol(id);
}

void TForm262::StergeArticol()
{
    if (!s_.messages().confirma(QStringLiteral("Dosar articole/serivcii comercial"), QStringLiteral("Sigur sterg articolul din baza de date"), 1))
        return;
    if (dxDBGrid1->currentRow() < 0)
        return;
    // Deletes just the current article, even if several rows are selected, unlike the bulk
    // changes, which use selectate().
    const int id = idArtCurent();
    lot(nullptr, [&](platform::db::Transaction& w) { StergeArticolComercial(w, id); });
}

// Opens the card on the current article, either to change it or as the start of a new one. For
// article 57, changing passes id 57 and mode 1; cloning passes the same data with id 0 and mode 0,
// so the card does not refer to the source article.
void TForm262::deschideFisa(bool modificare)
{
    const int r = dxDBGrid1->currentRow();
    if (r < 0)
        return;
    const int id = idArtCurent();
    std::optional<ArticolComercial> a;
    // The article is loaded again by id instead of being copied from the grid row, so the card
    // starts from what the database holds now.
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { a = IncarcaArticolComercial(rTr_, id); });
    // The card is requested after the load has found the article; a missing article and a missing
    // card both end in the same null test.
    TForm766* card = a ? FisaComerciala(s_, true) : nullptr;
    if (!card)
        return;
    card->Completeaza(*a, modificare ? id : 0);
    card->SeteazaCursEuro(cursEuro_);
    card->SeteazaModificare(modificare ? 1 : 0);
    card->show();
    card->raise();
}

void TForm262::alegeArticolStoc(int coloana, const QString& text)
{
    if (!s_.pickers().canOpen(QStringLiteral("TForm67")))
        return;
    // Records which catalogue asked, because the handler of mode 10 is registered once and has to
    // find the right window. The QPointer becomes null if this window is destroyed, and the
    // handler then refuses the row.
    s_.state<QPointer<TForm262>>() = this;
    // The search must be stored before open(), so that it is there when the picker starts. Column
    // 0 stands for the code and 1 for the name, matching the two buttons and ValideazaArticolStoc.
    s_.pickers().setSearch(QStringLiteral("TForm67"), {coloana, text});
    s_.pickers().open(QStringLiteral("TForm67"), 10);
}

void TForm262::ValideazaArticolStoc(bool peCod)
{
    QLineEdit* e = peCod ? cxButtonEdit1 : cxButtonEdit2;
    const QString v = e->text().trimmed();
    // The stored code and both texts are cleared together; a leftover idProd_ behind empty fields
    // would still be accepted by SalveazaCorespondenta.
    const auto goleste = [this] {
        SeteazaIdProd(QString());
        cxButtonEdit1->clear();
        cxButtonEdit2->clear();
    };
    if (v.isEmpty()) {
        goleste();
        return;
    }
    QVector<std::pair<QString, QString>> gasite;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        // Two rows are enough to tell none, one and several matches apart, however many items
        // share the prefix. The %1 receives one of two fixed column names, while the typed text is
        // bound as a parameter.
        q.setSql(QStringLiteral("select first 2 IDPROD, DENUMIRE from PRODUSE where lower(%1) like :t")
                     .arg(peCod ? QStringLiteral("IDPROD") : QStringLiteral("DENUMIRE")));
        // Lower case on both sides makes this a prefix search that ignores case: typing "Surub M8"
        // looks for "surub m8%".
        q.set("t", v.toLower() + QLatin1Char('%'));
        q.open();
        for (; !q.eof(); q.next())
            gasite.push_back({q.field(0).asString(), q.field(1).asString()});
    });
    if (gasite.isEmpty()) {
        goleste();
    } else if (gasite.size() == 1) {
        // A single match completes both fields, so a partial code or name becomes the full one.
        // setText does not emit editingFinished, so this does not start another validation.
        SeteazaIdProd(gasite[0].first);
        cxButtonEdit1->setText(gasite[0].first);
        cxButtonEdit2->setText(gasite[0].second);
    } else {
        // Emptied first so that it can serve as the sign of a choice: the mode 10 handler fills
        // both fields when a row is picked. If the field is still empty after the picker returns,
        // nothing was chosen and the old code is dropped as well. This relies on open() returning
        // after the picker has finished.
        e->clear();
        alegeArticolStoc(peCod ? 0 : 1, v.toLower() + QLatin1Char('%'));
        if (e->text().trimmed().isEmpty())
            goleste();
    }
}

// Registers the window and the handlers that carry choices between it, the item register and the
// article card. The handlers keep a reference to s, so the services must outlive the picker
// registry's use of them.
void InregistreazaCatalogComercial(shell::CommandRegistry& registry, shell::Services& s)
{
    registry.add<TForm262>();
    s.pickers().setOpener(QStringLiteral("TForm262"), [&s](int mod) {
        const shell::PickerSearch cautare = s.pickers().takeSearch(QStringLiteral("TForm262"));
        // Each picking gets its own modal window, destroyed when exec() returns, so its filter and
        // mode do not reach the next one. Everything is set before exec(), because the first show
        // runs the query.
        TForm262 w(s);
        w.SeteazaModAlegere(mod);
        // A column outside the option list leaves the default option in place; with 5 options, 0
        // to 4 are applied and -1 or 5 are ignored.
        if (cautare.column >= 0 && cautare.column < w.sort->count())
            w.sort->setCurrentIndex(cautare.column);
        w.caut->setText(cautare.text);
        w.exec();
    });
    // the item register's apply panel
    s.pickers().add(QStringLiteral("TForm262"), 1, [&s](const shell::PickedRow& r) {
        // The target is the register's window known to the command registry. Without one the
        // handler returns false and the catalogue stays open.
        TForm67* registru = s.commands().window<TForm67>();
        if (!registru)
            return false;
        registru->SeteazaIdProdComercial(r.integer("IDART"));
        registru->cxButtonEdit1->setText(r.text("DENUMIRE"));
        return true;
    });
    // the correspondence panel of the catalogue that opened the item register
    s.pickers().add(QStringLiteral("TForm67"), 10, [&s](const shell::PickedRow& r) {
        TForm262* c = s.state<QPointer<TForm262>>();
        if (!c)
            return false;
        // Sets the code together with both texts, the same state that a single match in
        // ValideazaArticolStoc leaves, so saving works alike after either path.
        c->SeteazaIdProd(r.text("IDPROD"));
        c->cxButtonEdit1->setText(r.text("IDPROD"));
        c->cxButtonEdit2->setText(r.text("DENUMIRE"));
        return true;
    });
    // the card's units and Intrastat code
    const auto inFisa = [&s](const char* picker, int mod, std::function<void(TForm766&, const shell::PickedRow&)> scrie) {
        // scrie is captured by value because the handler runs long after this function has
        // returned. The test for a missing card is made here, so the writers below can take the
        // card by reference.
        s.pickers().add(QLatin1String(picker), mod, [&s, scrie](const shell::PickedRow& r) {
            TForm766* c = FisaComerciala(s, false);
            if (!c)
                return false;
            scrie(*c, r);
            return true;
        });
    };
    // The picker TForm3 serves two unit fields, told apart by mode: 3 for UM and 8 for UMLIV. Each
    // writer finds its edit in campuri by field name, so the card must hold a QLineEdit under
    // exactly that key.
    inFisa("TForm3", 3, [](TForm766& c, const shell::PickedRow& r) {
        qobject_cast<QLineEdit*>(c.campuri.value(QStringLiteral("UM")))->setText(r.text("DENUMIRE"));
        c.SeteazaDenumireUmLiv(r.text("DENUMIRE"));
    });
    inFisa("TForm3", 8, [](TForm766& c, const shell::PickedRow& r) {
        qobject_cast<QLineEdit*>(c.campuri.value(QStringLiteral("UMLIV")))->setText(r.text("DENUMIRE"));
        c.SeteazaDenumireUmStoc(r.text("DENUMIRE"));
    });
    // Mode 8 does not clash with the one above, since handlers are registered per picker name and
    // mode.
    inFisa("TForm787", 8, [](TForm766& c, const shell::PickedRow& r) { c.cxButtonEdit10->setText(r.value("COD").toString()); });
}

} // namespace catalog
