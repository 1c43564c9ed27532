/*
 * Shows supplier prices in three views: items with their standard price and its history, the
 * supplier price catalogue, and a table of items by suppliers. Lists are read inside read scopes
 * on rTr_, and the grids then serve as the working data: menu actions gather the selected rows
 * from them and write through wTr_. A supplier gets in either as typed text that ValideazaPartener
 * looks up or as a pick from TForm68, and both ways store an id and a name that the saving methods
 * rely on. A spreadsheet import loads the workbook first and then reads it by the columns chosen
 * in the import panel.
 */
#include "catalog/ui/supplier_price_window.h"

#include "catalog/item_card_load.h"
#include "catalog/item_card_prices.h"
#include "catalog/standard_price_entry.h"
#include "catalog/supplier_price_catalogue.h"
#include "catalog/supplier_price_import.h"
#include "catalog/ui/card_widgets.h"
#include "catalog/ui/commercial_controls.h"
#include "catalog/ui/sheet_view.h"
#include "catalog/ui/store_controls.h"
#include "platform/files/workbook.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Nomenclator articole preturi furnizori");

GridColumn text(const char* f, const QString& c, int latime = 100)
{
    return GridColumn(QLatin1String(f), c, ValueKind::Text, latime);
}

// Shared by the price, rate, weight and quantity columns, so a change to the mask here alters them
// all. The heading is decoded as UTF-8, while the field name is taken as Latin-1.
GridColumn pret(const char* f, const char* c)
{
    return GridColumn(QLatin1String(f), QString::fromUtf8(c), ValueKind::Number, 100).formatted(QStringLiteral(",0.####"));
}

// Headings the user can rename come from the working context; an empty setting falls back to the
// built-in text. With AtributArticol1 empty, CODINTERN is headed "Cod intern /STAS" in the item
// list.
QString atribut(const QString& a, const char* implicit)
{
    return a.isEmpty() ? QString::fromUtf8(implicit) : a;
}

// The first argument of a column is the key its value is later fetched by. IDPROD must stay in
// this list, because the price history and the selection for the save actions are both read from
// it.
QVector<GridColumn> coloaneArticole(const shell::WorkingContext& c)
{
    return {text("IDPROD", QStringLiteral("Cod articol")).count(QStringLiteral("#")),
            text("DENUMIRE", QStringLiteral("Denumire articol"), 220),
            text("CODINTERN", atribut(c.AtributArticol1, "Cod intern /STAS")),
            text("CALITATEMATERIAL", atribut(c.AtributArticol2, "Calitate material")),
            text("UM", QStringLiteral("U.M."), 50),
            text("GRUPA", QStringLiteral("Grupa principala")).hidden(),
            text("GRUPAMATPRIME", QStringLiteral("Grupa de materii prime semifabricate")).hidden(),
            text("PRETIMPLICIT", QStringLiteral("Baza pret prestabilit")),
            pret("COSTPRESTABILIT", "Pret prestabilit de achizitie (RON)"),
            pret("COSTPRESTABILITEURO", "Pret prestabilit de achizitie (EURO)"),
            pret("PRETPERKG", "Pret prestabilit  RON/Kg. achizitie "),
            pret("PRETPERKGEURO", "Pret prestabilit  EURO/Kg  achizitie"),
            pret("GREUTATE", "Greutate bruta"),
            GridColumn(QStringLiteral("IDPRETIMPLICIT"), QStringLiteral("IDPRETIMPLICIT"), ValueKind::Integer, 40).hidden(false),
            pret("CURSVALUTAR", "Curs valutar"),
            GridColumn(QStringLiteral("BLOCATPRET"), QStringLiteral("Pret blocat"), ValueKind::Boolean, 70),
            text("FURNIZOR", QStringLiteral("Furnizor"), 150),
            GridColumn(QStringLiteral("DATAPRET"), QStringLiteral("Data pretului"), ValueKind::Date, 80),
            text("OPERATORPRET", QStringLiteral("Operator pret"), 120),
            text("OBSERVATII", QStringLiteral("Producator/ Alte observatii ..."), 150)};
}

// The keys differ from the item list even under the same heading: the RON purchase price is
// PRETACHIZITIERON here and COSTPRESTABILIT there. Copying a column from one list to the other
// therefore needs its key changed too.
QVector<GridColumn> coloaneIstoric()
{
    return {GridColumn(QStringLiteral("DATAPRET"), QStringLiteral("Data pretului"), ValueKind::Date, 80).count(QStringLiteral("#")),
            text("FURNIZOR", QStringLiteral("Furnizor"), 150),
            text("PRETPRESTABILIT", QStringLiteral("Baza pret prestabilit")),
            pret("PRETACHIZITIERON", "Pret prestabilit de achizitie (RON)"),
            pret("PRETACHIZITIEEURO", "Pret prestabilit de achizitie (EURO)"),
            pret("PRETPREKG", "Pret prestabilit  RON/Kg. achizitie "),
            pret("PRETPERKGEURO", "Pret prestabilit  EURO/Kg  achizitie"),
            pret("CURSVALUTAR", "Curs valutar"),
            text("OPERATORPRET", QStringLiteral("Operator pret"), 120)};
}

// Other methods read this grid by key. umpleAnaliza takes DENUMIRE, PARTENER, EURO and PRETINLEI,
// and randuriCatalog takes IDPRETCATALOG and IDPROD, so removing or renaming one of these columns
// breaks more than the display.
QVector<GridColumn> coloaneCatalog(const shell::WorkingContext& c)
{
    return {text("IDPROD", QStringLiteral("Cod articol")).count(QStringLiteral("#")),
            text("DENUMIRE", QStringLiteral("Denumire"), 220),
            text("CODINTERN", atribut(c.AtributArticol1, "Cod intern/STAS")),
            text("CALITATEMATERIAL", atribut(c.AtributArticol2, "Calitate material")),
            text("UM", QStringLiteral("U.M."), 50),
            text("PARTENER", QStringLiteral("Partener"), 160),
            pret("PRETINLEI", "Pret in RON"),
            pret("EURO", "Pret in EURO"),
            pret("PRETPERKGEURO", "Pret EURO/Kg."),
            pret("PRETPERKGRON", "Pret RON/Kg."),
            text("BAZAPRET", QStringLiteral("Baza pret prestabilit")),
            GridColumn(QStringLiteral("NRZILELIV"), QStringLiteral("Nr. zile de livrare"), ValueKind::Integer, 70),
            pret("CANTMIN", "Cantitate minima"),
            pret("CANTMAX", "Cantitate maxima"),
            GridColumn(QStringLiteral("IMPLICIT"), QStringLiteral("Pret implicit in aproviz."), ValueKind::Boolean, 80),
            text("OPERATOR", QStringLiteral("Operator"), 120),
            GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data operarii"), ValueKind::Date, 80),
            GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora operarii"), ValueKind::Time, 70),
            text("OBSERVATII", QStringLiteral("Producator / Alte observatii ..."), 150),
            GridColumn(QStringLiteral("IDPRETCATALOG"), QStringLiteral("IDPRETCATALOG"), ValueKind::Integer, 40).hidden(false),
            GridColumn(QStringLiteral("IDPARTENER"), QStringLiteral("IDPARTENER"), ValueKind::Integer, 40).hidden(false)};
}

// Offers the first seven sheet columns. The list index is the zero-based column number that
// Procesare passes on, so entries can't be reordered or given a leading blank without changing the
// import; index 3, the default for the price, is the fourth column.
QComboBox* coloanaFoaie(QWidget* parinte, const char* nume, int implicita)
{
    auto* c = new QComboBox(parinte);
    c->setObjectName(QLatin1String(nume));
    for (int i = 0; i < 7; ++i)
        c->addItem(platform::files::columnLetters(i));
    c->setCurrentIndex(implicita);
    return c;
}

// A rate left at 0 counts as 1.
void unuLaZero(QDoubleSpinBox* curs)
{
    // editingFinished comes from the user's editing, not from setValue, so a zero set by code
    // isn't caught here. That is why the exchange rate button makes the same check itself.
    QObject::connect(curs, &QDoubleSpinBox::editingFinished, curs, [curs] {
        if (curs->value() == 0)
            curs->setValue(1);
    });
}

} // namespace

// Builds the widgets page by page and connects them at the end, when every widget the handlers
// capture exists. Reads and writes get separate transactions on the same database. Widgets are
// owned by their Qt parents; the names set with setObjectName identify them to code that searches
// by name.
TForm116::TForm116(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm116"));
    setWindowTitle(kTitlu);
    const shell::WorkingContext& c = s_.context();

    caut = filterBox(this);
    sort = new QComboBox(this);
    sort->setObjectName(QStringLiteral("sort"));
    sort->addItems(OptiuniFiltruPreturi());
    // The second option is preselected. Its index, not its text, is what goes into the query
    // filter.
    sort->setCurrentIndex(1);
    actualizare = commandButton(this, "&Actualizare");
    QHBoxLayout* sus = filterBar(this, caut, QStringLiteral("Optiune filtru"), sort, actualizare);

    // the items and their standard price
    auto* paginaArticole = new QWidget(this);
    // The grid is filled later, by InterogareProduse; here it only gets its columns. Multiple
    // selection matters because the save actions below work on all selected rows, not just the
    // current one.
    articole = new platform::ui::Grid(paginaArticole, coloaneArticole(c));
    articole->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    articole->setMultiSelect(true);
    istoric = new platform::ui::Grid(paginaArticole, coloaneIstoric());
    istoric->setObjectName(QStringLiteral("istoric"));
    // With this policy the view builds its context menu from the actions attached to it, so the
    // order of the calls below is the order of the menu entries.
    articole->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    aplicaPret = gridMenuAction(this, articole, "Aplica pret prestabilit ...");
    aplicaBaza = gridMenuAction(this, articole, "Aplica baza pret prestabilit ...");
    aplicaImplicit = gridMenuAction(this, articole, "Aplica pret implicit in  nomenclator articole pentru necesar aprovizionare  ...");
    gridMenuSeparator(this, articole);
    blocheaza = gridMenuAction(this, articole, "Blocheaza pretul ...");
    deblocheaza = gridMenuAction(this, articole, "Deblocheaza pretul ...");

    panouPret = hiddenPanel(paginaArticole, "panouPret", QStringLiteral("Aplica pret prestabilit"));
    pretPrestabilit = numarNumit(panouPret, "pretPrestabilit", 4);
    cxButtonEdit1 = new QLineEdit(panouPret);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    bFurnizor = commandButton(panouPret, "&...");
    bFurnizor->setFixedWidth(36);
    cursValutar = numarNumit(panouPret, "cursValutar", 4);
    unuLaZero(cursValutar);
    cxButton1 = commandButton(panouPret, "Sa&lveaza");
    auto* inchidePret = commandButton(panouPret, "I&esire");
    auto* lp = new QHBoxLayout(panouPret);
    lp->addWidget(new QLabel(QStringLiteral("Pret prestabilit"), panouPret));
    lp->addWidget(pretPrestabilit);
    lp->addWidget(new QLabel(QStringLiteral("Furnizor"), panouPret));
    lp->addWidget(cxButtonEdit1, 1);
    lp->addWidget(bFurnizor);
    lp->addWidget(new QLabel(QStringLiteral("Curs valutar"), panouPret));
    lp->addWidget(cursValutar);
    lp->addWidget(cxButton1);
    lp->addWidget(inchidePret);
    // The supplier comes before the save button in this order, so leaving its edit fires
    // editingFinished and the name is looked up before the price is saved.
    platform::ui::enterMovesFocus(this, {pretPrestabilit, cxButtonEdit1, cursValutar, cxButton1});

    panouBaza = hiddenPanel(paginaArticole, "panouBaza", QStringLiteral("Aplica baza pret prestabilit"));
    bazaPret = new QComboBox(panouBaza);
    bazaPret->setObjectName(QStringLiteral("bazaPret"));
    // SalveazaBaza passes on the index chosen here and the import does the same with bazaImport,
    // so both lists must be filled from BazePret() in the same order.
    bazaPret->addItems(BazePret());
    salveazaBaza = commandButton(panouBaza, "Sa&lveaza");
    auto* inchideBaza = commandButton(panouBaza, "I&esire");
    auto* lb = new QHBoxLayout(panouBaza);
    lb->addWidget(new QLabel(QStringLiteral("Baza pret prestabilit"), panouBaza));
    lb->addWidget(bazaPret);
    lb->addWidget(salveazaBaza);
    lb->addWidget(inchideBaza);
    lb->addStretch();

    // The two panels of this page are left out of the layout on purpose: they float over the grid
    // when shown, and adding them here would make them take space from the lists.
    auto* la = new QVBoxLayout(paginaArticole);
    la->addWidget(articole, 3);
    la->addWidget(new QLabel(QStringLiteral("Istoric preturi prestabilite"), paginaArticole));
    la->addWidget(istoric, 1);

    // the catalogue
    auto* paginaCatalog = new QWidget(this);
    importXls = commandButton(paginaCatalog, "Import din fisier &XLS ...");
    catalog = new platform::ui::Grid(paginaCatalog, coloaneCatalog(c));
    catalog->setObjectName(QStringLiteral("catalog"));
    catalog->setMultiSelect(true);
    // The file has to be set before the window is first shown, since showEvent calls
    // restoreLayout. Without a configured path the grid gets no layout file.
    if (!c.CaleSaveConfig.isEmpty())
        catalog->setLayoutFile(platform::ui::gridLayoutPath(c.CaleSaveConfig, QStringLiteral("PretCatalogFurn.ini"),
                                                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
                               QStringLiteral("Preturi furnizori"));
    catalog->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    salveazaConfig = gridMenuAction(this, catalog, "Salveaza configuratia ...");
    aplicaPrestabil = gridMenuAction(this, catalog, "Aplica pret implicit in  nomenclator articole pentru antecalcul  ...");
    aplicaAchizitii = gridMenuAction(this, catalog, "Aplica pret implicit in achizitii ...");
    aplicaFurnizor = gridMenuAction(this, catalog, "Aplica furnizor ...");
    stergePreturi = gridMenuAction(this, catalog, "Sterge preturile ...");

    panouFurnizor = hiddenPanel(paginaCatalog, "panouFurnizor", QStringLiteral("Aplica furnizor"));
    cxButtonEdit3 = new QLineEdit(panouFurnizor);
    cxButtonEdit3->setObjectName(QStringLiteral("cxButtonEdit3"));
    bPartener = commandButton(panouFurnizor, "&...");
    bPartener->setFixedWidth(36);
    salveazaFurnizor = commandButton(panouFurnizor, "Sa&lveaza");
    auto* inchideFurnizor = commandButton(panouFurnizor, "I&esire");
    auto* lf = new QHBoxLayout(panouFurnizor);
    lf->addWidget(new QLabel(QStringLiteral("Furnizor"), panouFurnizor));
    lf->addWidget(cxButtonEdit3, 1);
    lf->addWidget(bPartener);
    lf->addWidget(salveazaFurnizor);
    lf->addWidget(inchideFurnizor);

    panouImport = hiddenPanel(paginaCatalog, "panouImport", QStringLiteral("Import preturi furnizori"));
    fisier = new QLineEdit(panouImport);
    fisier->setObjectName(QStringLiteral("fisier"));
    bFisier = commandButton(panouImport, ".&..");
    bFisier->setFixedWidth(36);
    bazaImport = new QComboBox(panouImport);
    bazaImport->setObjectName(QStringLiteral("bazaImport"));
    bazaImport->addItems(BazePret());
    cursImport = numarNumit(panouImport, "cursImport", 4);
    unuLaZero(cursImport);
    platform::ui::enterMovesToNextControl(cursImport);
    cursBnr = commandButton(panouImport, "Curs &BNR");
    cursBnr->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    preturiImplicite = new QCheckBox(QStringLiteral("Preturi impli&cite"), panouImport);
    preturiImplicite->setObjectName(QStringLiteral("preturiImplicite"));
    // The defaults expect a sheet with code, name, supplier, price and external supplier code in
    // its first five columns. The user can pick others before processing.
    colCod = coloanaFoaie(panouImport, "colCod", 0);
    colDenumire = coloanaFoaie(panouImport, "colDenumire", 1);
    colFurnizor = coloanaFoaie(panouImport, "colFurnizor", 2);
    colPret = coloanaFoaie(panouImport, "colPret", 3);
    colExtern = coloanaFoaie(panouImport, "colExtern", 4);
    procesare = commandButton(panouImport, "&Procesare");
    auto* inchideImport = commandButton(panouImport, "I&esire");
    bNeimportate = commandButton(panouImport, "Articole &neimportate");
    foaie = new QTableWidget(panouImport);
    foaie->setObjectName(QStringLiteral("foaie"));
    // The sheet is a preview. The import reads the workbook itself, so an edit in this table would
    // have no effect on the result.
    foaie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(new QLabel(QStringLiteral("Incarca fisierul"), panouImport));
    r1->addWidget(fisier, 1);
    r1->addWidget(bFisier);
    r1->addWidget(new QLabel(QStringLiteral("Baza pret prestabilit"), panouImport));
    r1->addWidget(bazaImport);
    r1->addWidget(new QLabel(QStringLiteral("Curs valutar"), panouImport));
    r1->addWidget(cursImport);
    r1->addWidget(cursBnr);
    r1->addWidget(preturiImplicite);
    auto* r2 = new QHBoxLayout;
    // Adds a label and its combo box to the second row. It captures by reference, which is fine
    // because it is used up before the constructor ends.
    const auto coloana = [&](const char* eticheta, QComboBox* cb) {
        r2->addWidget(new QLabel(QString::fromUtf8(eticheta), panouImport));
        r2->addWidget(cb);
    };
    coloana("Cod articol", colCod);
    coloana("Denumire", colDenumire);
    coloana("Furnizor", colFurnizor);
    coloana("Pret unitar fara tva", colPret);
    coloana("Cod furnizor extern", colExtern);
    r2->addStretch();
    r2->addWidget(procesare);
    r2->addWidget(bNeimportate);
    r2->addWidget(inchideImport);
    auto* li = new QVBoxLayout(panouImport);
    li->addLayout(r1);
    li->addLayout(r2);
    li->addWidget(foaie, 1);

    panouNeimportate = hiddenPanel(paginaCatalog, "panouNeimportate", QStringLiteral("Articole neimportate"));
    neimportate = new QPlainTextEdit(panouNeimportate);
    neimportate->setObjectName(QStringLiteral("neimportate"));
    neimportate->setReadOnly(true);
    auto* inchideNeimportate = commandButton(panouNeimportate, "Iesi&re");
    auto* ln = new QHBoxLayout(panouNeimportate);
    ln->addWidget(neimportate, 1);
    ln->addWidget(inchideNeimportate);

    auto* lc = new QVBoxLayout(paginaCatalog);
    auto* rImport = new QHBoxLayout;
    rImport->addWidget(importXls);
    rImport->addStretch();
    lc->addLayout(rImport);
    lc->addWidget(catalog, 2);

    // Done after the panels have their contents and before any action can show them. From here on
    // they are opened with showFloating over a grid and closed with a plain hide.
    for (QWidget* p : std::initializer_list<QWidget*>{panouPret, panouBaza, panouFurnizor, panouImport, panouNeimportate})
        makeFloating(p);

    analiza = new QTableWidget(this);
    analiza->setObjectName(QStringLiteral("analiza"));
    analiza->setEditTriggers(QAbstractItemView::NoEditTriggers);

    pagini = new QTabWidget(this);
    pagini->addTab(paginaArticole, QStringLiteral("Nomenclator articole preturi implicite antecalcul"));
    pagini->addTab(paginaCatalog, QStringLiteral("Centralizator preturi furnizori necesare de aprovizionare"));
    pagini->addTab(analiza, QStringLiteral("Analiza preturi furnizori"));

    iesire = commandButton(this, "&Iesire");
    toateArticolele = new QCheckBox(QStringLiteral("&Toate articolele"), this);
    toateArticolele->setObjectName(QStringLiteral("toateArticolele"));
    auto* jos = new QHBoxLayout;
    jos->addWidget(toateArticolele);
    jos->addStretch();
    jos->addWidget(iesire);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(pagini, 1);
    lay->addLayout(jos);
    resize(1300, 690);

    // Both lists share the filter, so they are read together. Since it is tied to textChanged,
    // each character typed runs both queries and rebuilds the analysis table.
    const auto ambele = [this] {
        InterogareProduse();
        InterogarePreturiCatalog();
    };
    connect(caut, &QLineEdit::textChanged, this, ambele);
    connect(actualizare, &QPushButton::clicked, this, ambele);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(articole, &platform::ui::Grid::currentRowChanged, this, &TForm116::InterogareIstoricPreturi);
    // Hiding the other panel first keeps the two item panels from lying over each other on the
    // same grid. The same is done for the supplier and import panels of the catalogue.
    connect(aplicaPret, &QAction::triggered, this, [this] {
        panouBaza->hide();
        showFloating(panouPret, articole);
        pretPrestabilit->setFocus();
    });
    connect(aplicaBaza, &QAction::triggered, this, [this] {
        panouPret->hide();
        showFloating(panouBaza, articole);
    });
    connect(inchidePret, &QPushButton::clicked, panouPret, &QWidget::hide);
    connect(inchideBaza, &QPushButton::clicked, panouBaza, &QWidget::hide);
    connect(cxButton1, &QPushButton::clicked, this, &TForm116::cxButton1Click);
    connect(salveazaBaza, &QPushButton::clicked, this, &TForm116::SalveazaBaza);
    connect(aplicaImplicit, &QAction::triggered, this, &TForm116::AplicaImplicitDinPrestabilit);
    connect(blocheaza, &QAction::triggered, this, [this] { Blocheaza(true); });
    connect(deblocheaza, &QAction::triggered, this, [this] { Blocheaza(false); });
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, [this] { ValideazaPartener(true); });
    connect(cxButtonEdit3, &QLineEdit::editingFinished, this, [this] { ValideazaPartener(false); });
    // The mode tells the two supplier edits apart: 116 returns the pick to cxButtonEdit1 and 125
    // to cxButtonEdit3. The numbers must match the handlers registered in
    // InregistreazaPreturiFurnizori.
    const auto picker = [this](int mod) {
        if (s_.pickers().canOpen(QStringLiteral("TForm68")))
            s_.pickers().open(QStringLiteral("TForm68"), mod);
    };
    // The lambda is captured by value because picker is local to the constructor, while the click
    // comes long after it has ended.
    connect(bFurnizor, &QPushButton::clicked, this, [picker] { picker(116); });
    connect(bPartener, &QPushButton::clicked, this, [picker] { picker(125); });

    connect(salveazaConfig, &QAction::triggered, this, [this] { catalog->saveLayout(); });
    connect(aplicaPrestabil, &QAction::triggered, this, [this] {
        const auto r = randuriCatalog();
        shell::ScrieInBazaTacut(wTr_, [&] { AplicaPretCatalogCaPrestabilit(wTr_, r); });
    });
    connect(aplicaAchizitii, &QAction::triggered, this, [this] {
        // The rows are collected before the write starts. The list is read again only if the write
        // succeeded, so after a failure the user keeps the rows as they were.
        const auto r = randuriCatalog();
        if (shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] { FaPretImplicitAchizitii(wTr_, r); }))
            InterogarePreturiCatalog();
    });
    connect(aplicaFurnizor, &QAction::triggered, this, [this] {
        panouImport->hide();
        showFloating(panouFurnizor, catalog);
        cxButtonEdit3->setFocus();
    });
    connect(inchideFurnizor, &QPushButton::clicked, panouFurnizor, &QWidget::hide);
    connect(salveazaFurnizor, &QPushButton::clicked, this, &TForm116::SalveazaFurnizor);
    connect(stergePreturi, &QAction::triggered, this, [this] {
        // The ids must be taken from the grid before the reload below, which replaces its rows and
        // with them the selection.
        const auto r = randuriCatalog();
        shell::ScrieInBazaTacut(wTr_, [&] { StergePreturiCatalog(wTr_, r); });
        InterogarePreturiCatalog();
    });
    connect(importXls, &QPushButton::clicked, this, [this] {
        panouFurnizor->hide();
        showFloating(panouImport, catalog, 360);
    });
    connect(inchideImport, &QPushButton::clicked, panouImport, &QWidget::hide);
    connect(bNeimportate, &QPushButton::clicked, this, [this] { showFloating(panouNeimportate, catalog, 140); });
    connect(inchideNeimportate, &QPushButton::clicked, panouNeimportate, &QWidget::hide);
    connect(bFisier, &QPushButton::clicked, this, [this] {
        // A cancelled dialog returns an empty path, and then the workbook loaded earlier and its
        // path stay in place.
        const QString cale = QFileDialog::getOpenFileName(this, kTitlu, QString(), QStringLiteral("Excel (*.xlsx *.xls)"));
        if (!cale.isEmpty())
            incarcaFisier(cale);
    });
    connect(procesare, &QPushButton::clicked, this, &TForm116::Procesare);
    connect(cursBnr, &QPushButton::clicked, this, [this] {
        // Getting the rate can end in three ways: a value, no value, or an exception that is shown
        // to the user. Only a value replaces the one in the box, so with 4.9 entered a failed
        // download leaves 4.9.
        std::optional<double> curs;
        try {
            curs = s_.state<shell::CursuriValutare>().cursCuDescarcare(QStringLiteral("EUR"), QDate::currentDate());
        } catch (const std::exception& e) {
            s_.messages().eroare(kTitlu, QString::fromUtf8(e.what()));
        }
        if (curs)
            cursImport->setValue(*curs);
        // Covers both a zero rate received and a box still at 0 after a failed download; either
        // way the import gets 1.
        if (cursImport->value() == 0)
            cursImport->setValue(1);
    });
}

// Defined here, where the workbook header is included, so that the owned workbook can be destroyed
// without its full type being known to users of the class.
TForm116::~TForm116() = default;

// Runs at each show, not just the first. The saved grid layout is restored again and both rate
// boxes are overwritten, so a rate typed before the window was hidden is lost when it comes back.
void TForm116::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    catalog->restoreLayout();
    SeteazaToateGrupele(s_.hasRight(1189));
    // Starts at 1 so that a read that fails before assigning still leaves a usable rate for both
    // boxes.
    double curs = 1;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { curs = UltimulCursEuro(rTr_); });
    cursValutar->setValue(curs);
    cursImport->setValue(curs);
    caut->setFocus();
}

namespace {

// Gathers the filter from the widgets at the moment of the query, so both lists follow the same
// rules. The option travels as a list index: the order of OptiuniFiltruPreturi() is part of the
// contract with the query code.
FiltruPreturi filtru(const QComboBox* sort, const QLineEdit* caut, bool toateGrupele, int user, bool toate)
{
    FiltruPreturi f;
    f.optiune = sort->currentIndex();
    f.text = caut->text();
    f.toateGrupele = toateGrupele;
    f.idUtilizator = user;
    f.toateArticolele = toate;
    return f;
}

} // namespace

// Refills the item list from the current filter. The save actions that change the standard price
// or its lock call it afterwards to show the stored values.
void TForm116::InterogareProduse()
{
    const FiltruPreturi f = filtru(sort, caut, toateGrupele_, s_.context().IdUtilizator, toateArticolele->isChecked());
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        DeschideArticolePreturi(q, f);
        articole->fill(q);
    });
    // The refill may have changed the current row, so the history is read again for it. The call
    // stands outside the scope above because it opens its own on the same rTr_.
    InterogareIstoricPreturi();
}

// Follows the current row, not the selection: with five items selected, the history shown is that
// of the one the cursor is on.
void TForm116::InterogareIstoricPreturi()
{
    const int r = articole->currentRow();
    // An empty list has no current row. The old history must then be cleared, or it would appear
    // to belong to an item no longer shown.
    if (r < 0) {
        istoric->data().clearRows();
        istoric->refresh();
        return;
    }
    const QString cod = articole->value(r, QStringLiteral("IDPROD")).toString();
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        DeschideIstoricPreturi(q, cod);
        istoric->fill(q);
    });
}

void TForm116::InterogarePreturiCatalog()
{
    // The last argument is fixed at true, so the "Toate articolele" box narrows or widens the item
    // list but has no say in the catalogue.
    const FiltruPreturi f = filtru(sort, caut, toateGrupele_, s_.context().IdUtilizator, true);
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        DeschidePreturiCatalog(q, f);
        catalog->fill(q);
    });
    // The analysis is worked out from the rows of the catalogue grid, so it has to be rebuilt
    // after each fill and covers the same filtered rows.
    umpleAnaliza();
}

// Turns the catalogue rows into a table in two passes: the first collects the cells by item and
// supplier name, the second places them once the columns are known. An item and supplier pair
// without a price leaves its cell empty.
void TForm116::umpleAnaliza()
{
    // item names down, suppliers across, "EUR / RON" in each cell
    QMap<QString, QMap<QString, QString>> celule;
    QStringList furnizori;
    for (int r = 0; r < catalog->data().rowCount(); ++r) {
        const QString art = catalog->value(r, QStringLiteral("DENUMIRE")).toString().trimmed();
        const QString furn = catalog->value(r, QStringLiteral("PARTENER")).toString().trimmed();
        if (!furnizori.contains(furn))
            furnizori << furn;
        // EURO 2.5 and PRETINLEI 12.4 give "2.5000 / 12.4000". Cells are keyed by names, so when
        // an item has several prices from one supplier, the last row in grid order is the one
        // shown.
        celule[art][furn] = QStringLiteral("%1 / %2").arg(catalog->value(r, QStringLiteral("EURO")).toDouble(), 0, 'f', 4)
                                .arg(catalog->value(r, QStringLiteral("PRETINLEI")).toDouble(), 0, 'f', 4);
    }
    // Sorting must come before the headers are set and before indexOf is used below, since the
    // position in this list is the column number.
    furnizori.sort();
    analiza->clear();
    analiza->setRowCount(celule.size());
    analiza->setColumnCount(furnizori.size());
    analiza->setHorizontalHeaderLabels(furnizori);
    // QMap keeps its keys sorted, so keys() and the loop below run in the same order and row r
    // always belongs to the r-th heading.
    analiza->setVerticalHeaderLabels(celule.keys());
    int r = 0;
    for (auto it = celule.cbegin(); it != celule.cend(); ++it, ++r)
        for (auto c = it.value().cbegin(); c != it.value().cend(); ++c)
            analiza->setItem(r, static_cast<int>(furnizori.indexOf(c.key())), new QTableWidgetItem(c.value()));
    analiza->resizeColumnsToContents();
}

// Returns the codes by value, so callers can go on writing and reloading without depending on the
// grid. With no current row the list is empty and the loops in the callers do nothing.
QStringList TForm116::coduriSelectate() const
{
    QStringList out;
    if (articole->currentRow() < 0)
        return out;
    for (int r : articole->selectedRows())
        out << articole->value(r, QStringLiteral("IDPROD")).toString();
    return out;
}

// The catalogue's counterpart of coduriSelectate. It carries the price id along with the item
// code, since one item can have several catalogue prices and the code alone would not tell which
// is meant.
QVector<RandPretCatalog> TForm116::randuriCatalog() const
{
    QVector<RandPretCatalog> out;
    if (catalog->currentRow() < 0)
        return out;
    for (int r : catalog->selectedRows())
        out.push_back({catalog->value(r, QStringLiteral("IDPRETCATALOG")).toInt(), catalog->value(r, QStringLiteral("IDPROD")).toString()});
    return out;
}

// Checks the panel, then applies the same price, rate and supplier to all selected items. A price
// of 0 counts as not entered.
void TForm116::cxButton1Click()
{
    if (pretPrestabilit->value() == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti pretul prestabilit"));
        return;
    }
    // The id serves as proof that a supplier was found or picked; what is stored with the price is
    // the name from the edit.
    if (idFurnizor_ == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti furnizorul !!!"));
        return;
    }
    PretPrestabilitNou nou;
    nou.pret = pretPrestabilit->value();
    nou.curs = cursValutar->value();
    nou.furnizor = cxButtonEdit1->text();
    // Taken once before the loop, so all items of one save carry the same operator, date and time
    // even if the writes take a while.
    const Stampila st{s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()};
    // each item in its own transaction: a failing one is told and the others go on
    for (const QString& cod : coduriSelectate())
        shell::ScrieInBazaServer(wTr_, s_.messages(), kTitlu, [&] { AplicaPretPrestabilit(wTr_, cod, nou, st); });
    panouPret->hide();
    InterogareProduse();
}

// Writes the basis item by item, as cxButton1Click does with the price, so one failing item
// doesn't hold back the rest.
void TForm116::SalveazaBaza()
{
    const int baza = bazaPret->currentIndex();
    for (const QString& cod : coduriSelectate())
        shell::ScrieInBazaServer(wTr_, s_.messages(), kTitlu, [&] { AplicaBazaPretPrestabilit(wTr_, cod, baza); });
    panouBaza->hide();
    InterogareProduse();
}

// Unlike the other item actions this one also hands over the database itself, besides the write
// transaction. The item list is not read again afterwards.
void TForm116::AplicaImplicitDinPrestabilit()
{
    const Stampila st{s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()};
    for (const QString& cod : coduriSelectate())
        shell::ScrieInBazaServer(wTr_, s_.messages(), QString(),
                                 [&] { PretImplicitDinPrestabilit(s_.tg().dgest, wTr_, cod, st); });
}

// Locks or unlocks all the selected items in a single write, in contrast to the price and basis,
// which are saved item by item. The whole selection therefore goes through or fails together.
void TForm116::Blocheaza(bool blocat)
{
    const QStringList coduri = coduriSelectate();
    shell::ScrieInBazaServer(wTr_, s_.messages(), QStringLiteral("Dosar articole"),
                             [&] { BlocheazaPretPrestabilit(wTr_, coduri, blocat); });
    InterogareProduse();
}

// Gives the selected catalogue prices another supplier. Here the id is what gets written, so the
// check for 0 comes before anything else.
void TForm116::SalveazaFurnizor()
{
    if (idPartener_ == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti furnizorul !!!"));
        return;
    }
    const auto r = randuriCatalog();
    shell::ScrieInBazaTacut(wTr_, [&] { AplicaFurnizorPreturi(wTr_, r, idPartener_); });
    panouFurnizor->hide();
    // Both lists have supplier columns, so both are read again; the second call also rebuilds the
    // analysis with the prices under their new supplier.
    InterogareProduse();
    InterogarePreturiCatalog();
}

// Serves both supplier edits: true means the standard price panel, false the catalogue panel. The
// typed text leads to one of three outcomes: no partner gives a message, one is taken over at
// once, and several open the picker.
void TForm116::ValideazaPartener(bool standard)
{
    QLineEdit* e = standard ? cxButtonEdit1 : cxButtonEdit3;
    const QString t = e->text().trimmed();
    // editingFinished also fires when the user merely passes through the edit. Text equal to the
    // last accepted name needs no new lookup, which also covers a name just filled in by the
    // picker.
    if (t == (standard ? denFurnizor_ : denPartener_))
        return;
    QVector<PartenerGasit> gasiti;
    // A failed read says nothing about whether the partner exists, so it must end here and not
    // fall into the "not found" message below.
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { gasiti = CautaParteneri(rTr_, t); }))
        return;
    if (gasiti.isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Partenerul introdus nu exista"));
        e->setFocus();
        return;
    }
    if (gasiti.size() == 1) {
        // The typed text, perhaps just part of the name, is replaced by the full name. Id and name
        // are stored together so that the comparison at the top recognises it next time.
        e->setText(gasiti[0].denumire);
        if (standard) {
            SeteazaIdFurnizor(gasiti[0].id);
            SeteazaDenumireFurnizor(gasiti[0].denumire);
        } else {
            SeteazaIdPartener(gasiti[0].id);
            SeteazaDenumirePartener(gasiti[0].denumire);
        }
        return;
    }
    if (s_.pickers().canOpen(QStringLiteral("TForm68"))) {
        // The search text is handed over before opening, so the picker can start from what was
        // typed. The choice comes back later through the handler registered for the same mode, not
        // through this method.
        s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, t});
        s_.pickers().open(QStringLiteral("TForm68"), standard ? 116 : 125);
    }
}

// Opens the workbook and previews its first sheet. Returns false after telling the user about a
// spreadsheet error; other exceptions are not caught here.
bool TForm116::incarcaFisier(const QString& cale)
{
    try {
        auto carte = std::make_unique<platform::files::Workbook>(cale);
        arataFoaie(foaie, carte->firstSheet());
        // Taken over only after the sheet could be shown. If opening or showing it throws, carte_
        // and the path in fisier still describe the previous workbook.
        carte_ = std::move(carte);
        fisier->setText(cale);
        return true;
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(kTitlu, e.message());
        return false;
    }
}

// Makes sure the loaded workbook is the one named in the edit, collects the settings and runs the
// import. The test for a missing carte_ stands first in the condition below, so path() is never
// called on an empty pointer.
void TForm116::Procesare()
{
    if (fisier->text().trimmed().isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Selectati fisierul pentru import!"));
        return;
    }
    // a path typed by hand is read now
    if ((!carte_ || carte_->path() != fisier->text().trimmed()) && !incarcaFisier(fisier->text().trimmed()))
        return;
    // All widget values are copied before the import starts. Events are processed while it runs,
    // and this way a change in the panel can't alter the settings halfway.
    SetariImportPreturi setari;
    setari.cod = colCod->currentIndex();
    setari.denumire = colDenumire->currentIndex();
    setari.furnizor = colFurnizor->currentIndex();
    setari.pret = colPret->currentIndex();
    setari.codExtern = colExtern->currentIndex();
    setari.baza = bazaImport->currentIndex();
    setari.curs = cursImport->value();
    setari.implicite = preturiImplicite->isChecked();
    setari.operatorNume = s_.context().NumePrenumeUtilizator;
    // One date and time for the whole import, so its rows can be recognised as belonging together.
    setari.data = QDate::currentDate();
    setari.ora = QTime::currentTime();
    // Emptied first, so the list of an earlier import doesn't stay visible while the new one runs.
    neimportate->clear();
    RezultatImportPreturi rez;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        // The callback lets Qt handle waiting events, so the window keeps repainting during a long
        // import. The import gets both transactions and opens no scope of its own for rTr_ here;
        // the surrounding one provides it.
        rez = ImportaPreturiFurnizori(carte_->firstSheet(), setari, rTr_, wTr_, [](int) { QCoreApplication::processEvents(); });
    });
    // One line per entry left out. The panel isn't opened automatically; the user gets to it with
    // the "Articole neimportate" button.
    neimportate->setPlainText(rez.neimportate.join(u'\n'));
    s_.messages().eroare(QStringLiteral("Korvane"), rez.mesaj());
}

// Registers the window and the two return paths of the partner picker. The handlers keep a
// reference to the services, which must therefore outlive them.
void InregistreazaPreturiFurnizori(shell::CommandRegistry& registry, shell::Services& s)
{
    registry.add<TForm116>();
    const auto mod = [&s](int m, bool standard) {
        // standard is captured by value because it is a parameter that is gone once mod returns,
        // while the handler runs at a later pick.
        s.pickers().add(QStringLiteral("TForm68"), m, [&s, standard](const shell::PickedRow& r) {
            // The window is looked up at the time of the pick, not kept, because it may have been
            // closed in the meantime; the handler then returns false.
            TForm116* w = s.commands().window<TForm116>();
            if (!w)
                return false;
            const QString nume = r.text("DENUMIRE");
            if (standard) {
                // Edit, id and name are set together, as ValideazaPartener does. setText doesn't
                // fire editingFinished, and when the user later leaves the edit the matching name
                // spares a second lookup.
                w->cxButtonEdit1->setText(nume);
                w->SeteazaIdFurnizor(r.integer("IDPARTENER"));
                w->SeteazaDenumireFurnizor(nume);
            } else {
                w->cxButtonEdit3->setText(nume);
                w->SeteazaIdPartener(r.integer("IDPARTENER"));
                w->SeteazaDenumirePartener(nume);
            }
            return true;
        });
    };
    mod(116, true);
    mod(125, false);
}

} // namespace catalog
