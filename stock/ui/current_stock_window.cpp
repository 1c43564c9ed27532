/*
 * Shows the lots in stock in a detailed grid, in three grouped summaries and in two pivots, and
 * carries the actions on the selected lots. InterogareStocuri fills the detailed grid from the
 * filter boxes; the actions read lot ids back from its rows, write through wTr_ inside
 * ScrieInBaza, and most then reload the grid. Reads go through rTr_. Choices made in another
 * window come back through the handlers of registerCurrentStockPickers, which write the member ids
 * and the box in cxButtonEdit3; that pointer is set only while the choice panel is open.
 */
#include "stock/ui/current_stock_window.h"

#include "shell/commands/barcode_labels.h"
#include "platform/db/query.h"
#include "platform/net/net_error.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/pivot_view.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/settings_lookup.h"
#include "shell/commands/stock_choice.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"
#include "stock/current_stock.h"
#include "stock/lot_item_file.h"
#include "stock/lot_maintenance.h"
#include "stock/lot_notices.h"
#include "stock/lot_row_style.h"
#include "stock/stock_ops_handover.h"
#include "stock/ui/chosen_lots_window.h"
#include "stock/lot_files.h"
#include "stock/ui/lot_edit_dialog.h"
#include "stock/ui/lot_files_popup.h"
#include "stock/ui/lot_issues_popup.h"
#include "stock/ui/lot_row_delegate.h"
#include "stock/ui/stock_card_window.h"
#include "stock/ui/stock_report_handover.h"
#include "stock/ui/warehouse_stock_mail_dialog.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

// The field names are the keys by which the rest of the window reads rows, hides columns and
// recognises a clicked cell, so a renamed field must be changed there too. Two captions follow the
// attribute names of the working context and fall back to fixed texts when those are empty.
QVector<GridColumn> detailColumns(const shell::WorkingContext& ctx)
{
    auto text = [](const char* f, const char* c, int w = 100) {
        return GridColumn(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Text, w);
    };
    // A total adds a footer sum with two decimals; the unit price asks for none, since adding
    // prices of different lots means nothing.
    auto num = [](const char* f, const char* c, const char* fmt, bool total) {
        GridColumn g(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Number);
        g.formatted(QString::fromLatin1(fmt));
        if (total)
            g.sum(QStringLiteral(",0.00"));
        return g;
    };
    return {
        text("ISFISIER", "Fisiere Atentionari", 60),
        GridColumn(QStringLiteral("BLOCAT"), QStringLiteral("Stoc blocat"), ValueKind::Boolean, 60),
        text("STATUSSTOC", "Status stoc"),
        text("GRUPA", "Grupa"),
        text("CODBARE", "Cod bare/Lot").count(QStringLiteral("#")),
        text("GESTIONAR", "Gestiune", 130),
        text("IDPROD", "Cod articol"),
        text("REVIZIE", "Revizie", 60),
        text("DENUMIRE", "Denumire", 220),
        GridColumn(QStringLiteral("CALITATEMATERIAL"),
                   ctx.AtributArticol2.isEmpty() ? QStringLiteral("Calitate material") : ctx.AtributArticol2),
        GridColumn(QStringLiteral("CODINTERN"),
                   ctx.AtributArticol1.isEmpty() ? QStringLiteral("Stas/Cod intern") : ctx.AtributArticol1),
        text("UM", "U.M.", 50),
        num("CANTITATE", "Intrari", ",0.####", true),
        num("CANTIES", "Iesiri", ",0.####", true),
        num("RAMASA", "Stoc", ",0.####", true),
        num("REZERVAT", "Rezervat", ",0.####", true),
        num("STOCDISPONIBIL", "Stoc disponibil", ",0.####", true),
        text("DENLUCRARE", "Lucrare obiectiv"),
        num("PRETUNITAR", "Pret unitar", ",0.####", false),
        num("VALOARE", "Valoare intrari", ",0.00", true),
        num("IESITA", "Valoare iesita", ",0.00", true),
        num("VALRAMASA", "Valoare ramasa", ",0.00", true),
        text("DENCONT", "Gest. cont.", 70),
        text("LOCATIA", "Locatia"),
        text("FURNIZOR", "Partener", 150),
        text("OBS", "Obs."),
        text("ATRIBUT3", "Serie").hidden(),
        text("NRDOC", "Nr. doc", 80),
        GridColumn(QStringLiteral("DATA"), QStringLiteral("Data intrarii"), ValueKind::Date, 80),
        GridColumn(QStringLiteral("DATARECEPTIEI"), QStringLiteral("Data receptiei"), ValueKind::Date, 80),
        GridColumn(QStringLiteral("DATAEXPIRARII"), QStringLiteral("Data expirarii"), ValueKind::Date, 80).hidden(),
        text("OPERATOR", "Operator"),
        GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Pozitie arhivata"), ValueKind::Boolean, 60),
        GridColumn(QStringLiteral("ID"), QStringLiteral("Cod unic"), ValueKind::Integer, 70),
        GridColumn(QStringLiteral("IDGESTIONAR"), QStringLiteral("IDGESTIONAR"), ValueKind::Integer).hidden(false),
    };
}

QLineEdit* filterEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// The three summaries share one layout: the barcode column leads when rows are grouped by it, and
// the unit price sits before the quantities when it is part of the grouping. The column names
// match those of the detailed grid, which lets the label printing read either one.
QVector<GridColumn> summaryColumns(bool price, bool barcode)
{
    auto text = [](const char* f, const char* c, int w = 100) {
        return GridColumn(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Text, w);
    };
    auto num = [](const char* f, const char* c) {
        GridColumn g(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Number);
        g.formatted(QStringLiteral(",0.####")).sum(QStringLiteral(",0.00"));
        return g;
    };
    QVector<GridColumn> c;
    if (barcode)
        c << text("CODBARE", "Cod bare/Lot");
    c << text("IDPROD", "Cod articol").count(QStringLiteral("#")) << text("CODINTERN", "Atribut 1")
      << text("CALITATEMATERIAL", "Atribut 2") << text("DENUMIRE", "Denumire", 240) << text("UM", "U.M.", 50)
      << text("DENCONT", "Gest. cont.", 70);
    if (price) {
        GridColumn g(QStringLiteral("PRETUNITAR"), QStringLiteral("Pret unitar"), ValueKind::Number);
        c << g.formatted(QStringLiteral(",0.####"));
    }
    c << num("CANTITATE", "Intrari") << num("CANTIES", "Iesiri") << num("RAMASA", "Stoc");
    return c;
}

// Reads a number as typed by the user, Romanian form first and plain C form second. "1.234,5"
// gives 1234.5 and "1.500" gives 1500, because the dot is a thousands separator; "12.5" fails that
// grouping and is then read as 12.5. Text that fits neither gives no value, which the callers turn
// into 0.
std::optional<double> parsedNumber(const QString& text)
{
    bool ok = false;
    const double v = QLocale(QLocale::Romanian).toDouble(text.trimmed(), &ok);
    if (ok)
        return v;
    const double c = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(c) : std::nullopt;
}

} // namespace

// The order of the addTab calls fixes the tab numbers that the currentChanged handler tests, so a
// tab inserted before the price summary or the pivot page needs those numbers changed.
TForm319::TForm319(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm319"));
    setWindowTitle(QStringLiteral("Stocuri la zi"));
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxPageControl1->addTab(detailTab(), QStringLiteral("Stoc detaliat"));
    cxPageControl1->addTab(summaryTab(gridSumar, [this] { InterogareStocSumar(); }),
                           QStringLiteral("Stoc grupat dupa cod de articol"));
    cxPageControl1->addTab(summaryTab(gridSumarPret, [this] { InterogareStocSumarPretUnitar(); }),
                           QStringLiteral("Stoc grupat dupa cod articol si pret unitar"));
    cxPageControl1->addTab(summaryTab(gridSumarCodBare, [this] { InterogareStocSumarCodBare(); }, &cStocPozitivCodBare),
                           QStringLiteral("Stoc grupat dupa cod bare si cod articol"));
    cxPageControl1->addTab(pivotTab(), QStringLiteral("Analiza stoc pivot"));
    // The price summary has no run button and is queried each time its tab is opened. The pivots
    // run no query: they are built again from the detailed grid's model, so they show what the
    // last detailed query loaded.
    connect(cxPageControl1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 2)
            InterogareStocSumarPretUnitar();
        if (tab == 4) {
            const int lucrare = grid->data().columnIndex(QStringLiteral("DENLUCRARE"));
            // Both pivots group by DENLUCRARE; this one takes the remaining quantity, the next the
            // remaining value.
            pivotCantitate->show(grid->model(), {{lucrare}, -1, grid->data().columnIndex(QStringLiteral("RAMASA"))},
                                 QStringLiteral(",0.####"));
            pivotValoare->show(grid->model(), {{lucrare}, -1, grid->data().columnIndex(QStringLiteral("VALRAMASA"))});
        }
    });
    auto* l = new QVBoxLayout(this);
    l->addWidget(cxPageControl1);
    resize(1300, 690);
    setAcceptDrops(true);   // files dropped from the desktop are attached to the selected lots
    platform::ui::closeOnEscape(this);
}

// Builds the detailed tab in an order that matters: the filter boxes are set and the grid is
// created before the signals are connected, because the connected query reads the boxes and fills
// the grid.
QWidget* TForm319::detailTab()
{
    auto* pagina = new QWidget(this);
    eCodArticol = filterEdit(pagina, "eCodArticol");
    eCodBare = filterEdit(pagina, "eCodBare");
    eDenumire = filterEdit(pagina, "eDenumire");
    eGestiune = filterEdit(pagina, "eGestiune");
    cStocPozitiv = new QCheckBox(QStringLiteral("Stoc &pozitiv"), pagina);
    cStocPozitiv->setObjectName(QStringLiteral("cStocPozitiv"));
    // Set before the toggled signal is connected at the end of the method, so this first state
    // does not start a query.
    cStocPozitiv->setChecked(true);
    cArhivate = new QCheckBox(QStringLiteral("Pozitii a&rhivate"), pagina);
    cArhivate->setObjectName(QStringLiteral("cArhivate"));
    cStocNegativ = new QCheckBox(QStringLiteral("Stoc &negativ"), pagina);
    cStocNegativ->setObjectName(QStringLiteral("cStocNegativ"));
    bActualizare = button(pagina, QStringLiteral("&Actualizare"), "bActualizare");
    bFisaMagazie = button(pagina, QStringLiteral("&Fisa de magazie"), "bFisaMagazie");
    bStergeIntrarea = button(pagina, QStringLiteral("&Sterge intrarea"), "bStergeIntrarea");
    bTiparesteStocul = button(pagina, QStringLiteral("&Tipareste stocul"), "bTiparesteStocul");
    bExport = button(pagina, QStringLiteral("E&xport in Excel"), "bExport");
    bLegenda = button(pagina, QStringLiteral("&Legenda"), "bLegenda");
    bIesire = button(pagina, QStringLiteral("&Iesire"), "bIesire");
    bSchimbaCodArticol = button(pagina, QStringLiteral("Schimba &cod articol"), "bSchimbaCodArticol");
    bSchimbaUM = button(pagina, QStringLiteral("Schimba &U.M."), "bSchimbaUM");
    bStocGestiuneEmail = button(pagina, QStringLiteral("Stoc &gestiune e-mail"), "bStocGestiuneEmail");
    connect(bStocGestiuneEmail, &QPushButton::clicked, this, [this] {
        WarehouseStockMailDialog d(s_, this);
        d.exec();
    });
    bTiparesteCodBare = button(pagina, QStringLiteral("Tipareste co&d bare"), "bTiparesteCodBare");
    // Enabled only if a label printing function is already registered when the window is built; a
    // later registration does not switch the button on.
    bTiparesteCodBare->setEnabled(bool(s_.state<shell::EticheteCodBare>().arata));
    connect(bTiparesteCodBare, &QPushButton::clicked, this, [this] { tiparesteCodBare(grid, true); });
    bSchimbaLocatia = button(pagina, QStringLiteral("Schimba l&ocatia"), "bSchimbaLocatia");
    // The rights are asked once, while the tab is built, so a right changed later shows in a newly
    // built window.
    bSchimbaLocatia->setEnabled(s_.hasRight(974));
    // The argument is a kind of choiceOf: 5 opens the location panel and, below, 4 opens the item
    // code panel.
    connect(bSchimbaLocatia, &QPushButton::clicked, this, [this] { editChoice(5); });
    bSchimbaCodArticol->setEnabled(s_.hasRight(973));
    bSchimbaUM->setEnabled(s_.hasRight(972));
    connect(bSchimbaCodArticol, &QPushButton::clicked, this, [this] { editChoice(4); });
    connect(bSchimbaUM, &QPushButton::clicked, this, &TForm319::SchimbaUM);

    auto* filtre = new QHBoxLayout;
    auto cutie = [&](const char* eticheta, QLineEdit* e) {
        filtre->addWidget(new QLabel(QString::fromLatin1(eticheta), pagina));
        filtre->addWidget(e, 1);
    };
    cutie("Cod articol", eCodArticol);
    cutie("Cod bare/Lot", eCodBare);
    cutie("Denumire articol", eDenumire);
    cutie("Gestiunea /Depozit", eGestiune);
    auto* optiuni = new QHBoxLayout;
    optiuni->addWidget(cStocPozitiv);
    optiuni->addWidget(cArhivate);
    optiuni->addWidget(cStocNegativ);
    optiuni->addStretch(1);
    optiuni->addWidget(bActualizare);

    grid = new platform::ui::Grid(pagina, detailColumns(s_.context()));
    grid->setObjectName(QStringLiteral("grid"));
    grid->setMultiSelect(true);
    grid->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The delegate paints the rows for the whole view; it is kept as a member because showEvent
    // gives it the date against which expiry is judged.
    culori_ = new LotRowDelegate(grid, this);
    grid->view()->setItemDelegate(culori_);
    // right 977 hides the values and the partner
    if (!s_.hasRight(977))
        for (const char* f : {"PRETUNITAR", "VALOARE", "IESITA", "VALRAMASA", "FURNIZOR"})
            grid->setColumnVisible(grid->data().columnIndex(QString::fromLatin1(f)), false);
    Blocheazastocurile1 = menuAction(grid, QStringLiteral("Blocheaza stocurile ..."), "Blocheazastocurile1");
    Deblocheazastocurile1 = menuAction(grid, QStringLiteral("Deblocheza stocurile ..."), "Deblocheazastocurile1");
    Blocheazastocurile1->setEnabled(s_.hasRight(1082));
    Deblocheazastocurile1->setEnabled(s_.hasRight(1083));
    connect(Blocheazastocurile1, &QAction::triggered, this, [this] { BlocheazaStocurile(true); });
    connect(Deblocheazastocurile1, &QAction::triggered, this, [this] { BlocheazaStocurile(false); });
    Rezervarestoc1 = menuAction(grid, QStringLiteral("Rezervare stoc ..."), "Rezervarestoc1");
    Genereazaconsumdemateriale1 =
        menuAction(grid, QStringLiteral("Genereaza consum de materiale ..."), "Genereazaconsumdemateriale1");
    Dezmembrareprodus1 = menuAction(grid, QStringLiteral("Dezmembrare produs"), "Dezmembrareprodus1");
    Storneazastoculnegativ1 = menuAction(grid, QStringLiteral("Storneaza stocul negativ ..."), "Storneazastoculnegativ1");
    Reglarestocnegativcustocpozitiv1 =
        menuAction(grid, QStringLiteral("Reglare stoc negativ cu stoc pozitiv"), "Reglarestocnegativcustocpozitiv1");
    // Each action is paired with the mode number under which the receiving document registers its
    // line writer in StockChoice; the same number travels through handOver.
    const QList<std::pair<QAction*, int>> predari = {{Rezervarestoc1, 13},
                                                     {Genereazaconsumdemateriale1, 18},
                                                     {Dezmembrareprodus1, 16},
                                                     {Storneazastoculnegativ1, 15},
                                                     {Reglarestocnegativcustocpozitiv1, 22}};
    for (const auto& [action, mode] : predari) {
        // off until the receiving document's area registers the mode
        action->setEnabled(s_.state<shell::StockChoice>().lineMode(mode) != nullptr);
        // The mode is copied into the handler, since the loop's binding is gone by the time the
        // user picks the action.
        connect(action, &QAction::triggered, this, [this, m = mode] { handOver(m); });
    }
    addEditActions();
    Salveazaconfiguratia1 = menuAction(grid, QStringLiteral("Salveaza configuratia ..."), "Salveazaconfiguratia1");
    connect(Salveazaconfiguratia1, &QAction::triggered, this, [this] { grid->saveLayout(); });

    auto* jos = new QHBoxLayout;
    jos->addWidget(bTiparesteStocul);
    jos->addWidget(bExport);
    jos->addWidget(bLegenda);
    jos->addWidget(bStocGestiuneEmail);
    jos->addWidget(bTiparesteCodBare);
    jos->addStretch(1);
    jos->addWidget(bSchimbaLocatia);
    jos->addWidget(bSchimbaCodArticol);
    jos->addWidget(bSchimbaUM);
    jos->addWidget(bStergeIntrarea);
    jos->addWidget(bFisaMagazie);
    jos->addWidget(bIesire);
    auto* l = new QVBoxLayout(pagina);
    l->addLayout(filtre);
    l->addLayout(optiuni);
    l->addWidget(grid, 1);
    l->addLayout(jos);

    bStergeIntrarea->setEnabled(s_.hasRight(969));
    // Enter in a filter box, a toggled option and the button all lead to the same query, so a
    // filter text that was typed but not confirmed is picked up by the next of them.
    for (QLineEdit* e : {eCodArticol, eCodBare, eDenumire, eGestiune})
        connect(e, &QLineEdit::returnPressed, this, &TForm319::InterogareStocuri);
    for (QCheckBox* c : {cStocPozitiv, cArhivate, cStocNegativ})
        connect(c, &QCheckBox::toggled, this, &TForm319::InterogareStocuri);
    connect(bActualizare, &QPushButton::clicked, this, &TForm319::InterogareStocuri);
    connect(bFisaMagazie, &QPushButton::clicked, this, &TForm319::AlegArticolul);
    connect(bStergeIntrarea, &QPushButton::clicked, this, &TForm319::StergeIntrarea);
    connect(bTiparesteStocul, &QPushButton::clicked, this,
            [this] { printGrid(grid, QStringLiteral("Situatia stocurilor")); });
    connect(bExport, &QPushButton::clicked, this, [this] { exportGrid(grid); });
    connect(bLegenda, &QPushButton::clicked, this, &TForm319::showLegend);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::close);
    // the issues and the reservations of a lot drop down from their cells
    connect(grid->view(), &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // The clicked column is recognised by its field and not by its number, so the column list
        // can be reordered. The popups take the lot from the grid's current row, not from the
        // clicked index.
        const QString field = grid->data().column(i.column()).field;
        if (field == QStringLiteral("CANTIES") || field == QStringLiteral("REZERVAT"))
            InterogareIesiri(field == QStringLiteral("REZERVAT"));
        if (field == QStringLiteral("ISFISIER"))
            InterogFisiere();
    });
    return pagina;
}

// Builds one summary page and stores the new grid in the member passed by reference. What differs
// between the pages is decided from which member that is, so a caller must pass the member itself
// and not a local copy of the pointer. The optional last argument asks for a positive stock box
// and receives it.
QWidget* TForm319::summaryTab(platform::ui::Grid*& g, const std::function<void()>& run, QCheckBox** positive)
{
    auto* pagina = new QWidget(this);
    // The address of the reference is the address of the member it stands for; comparing the
    // pointers' values would not work, as the grid does not exist yet.
    const bool pret = &g == &gridSumarPret, codBare = &g == &gridSumarCodBare;
    g = new platform::ui::Grid(pagina, summaryColumns(pret, codBare));
    g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    auto* sus = new QHBoxLayout;
    if (positive) {
        *positive = new QCheckBox(QStringLiteral("Stoc &pozitiv"), pagina);
        (*positive)->setChecked(true);
        // as the detailed view's own box: the summary takes it at its next run
        connect(*positive, &QCheckBox::toggled, this, &TForm319::InterogareStocuri);
        sus->addWidget(*positive);
    }
    sus->addStretch(1);
    if (codBare) {
        auto* b = button(pagina, QStringLiteral("Tipareste cod &bare"), "bTiparesteCodBareSumar");
        b->setEnabled(bool(s_.state<shell::EticheteCodBare>().arata));
        connect(b, &QPushButton::clicked, this, [this] { tiparesteCodBare(gridSumarCodBare, false); });
        sus->addWidget(b);
    }
    // The price page gets no button here because opening its tab runs the query.
    if (!pret) {
        auto* b = button(pagina, codBare ? QStringLiteral("&Actualizare") : QStringLiteral("&Vizualizare stoc sumar"),
                         "bActualizareSumar");
        connect(b, &QPushButton::clicked, this, run);
        sus->addWidget(b);
    }
    auto* l = new QVBoxLayout(pagina);
    l->addLayout(sus);
    l->addWidget(g, 1);
    // Print and export are offered on the summary by item; the other two pages end with the grid.
    if (&g == &gridSumar) {
        auto* jos = new QHBoxLayout;
        auto* tipareste = button(pagina, QStringLiteral("&Tipareste"), "bTiparesteSumar");
        auto* exporta = button(pagina, QStringLiteral("E&xport in Excel"), "bExportSumar");
        connect(tipareste, &QPushButton::clicked, this, [this] { printGrid(gridSumar, QStringLiteral("Situatia stocurilor")); });
        connect(exporta, &QPushButton::clicked, this, [this] { exportGrid(gridSumar); });
        jos->addWidget(tipareste);
        jos->addWidget(exporta);
        jos->addStretch(1);
        l->addLayout(jos);
    }
    return pagina;
}

// Labels for the selected rows: a lot's received quantity with its partner and
// warehouse, or a barcode group's stock.
void TForm319::tiparesteCodBare(const platform::ui::Grid* g, bool detaliat)
{
    // The printing function is an optional service, so it is checked again here before it is
    // called, together with the case of an empty grid.
    const auto& etichete = s_.state<shell::EticheteCodBare>();
    if (!etichete.arata || g->data().rowCount() == 0)
        return;
    QList<shell::RandEticheta> randuri;
    for (const int r : g->selectedRows()) {
        const auto text = [&](const char* f) { return g->value(r, QLatin1String(f)).toString().trimmed(); };
        // The flag picks the quantity column: CANTITATE for a single lot, RAMASA for a barcode
        // group. A lot with 10 received and 4 left gives 10 in the detailed list.
        shell::RandEticheta e{text("IDPROD"), text("DENUMIRE"), text("CODBARE"), {}, {},
                              g->value(r, QLatin1String(detaliat ? "CANTITATE" : "RAMASA")).toDouble()};
        // The summary grid has no FURNIZOR or GESTIONAR column, so these two are read from the
        // detailed grid alone.
        if (detaliat) {
            e.furnizor = text("FURNIZOR");
            e.depozit = text("GESTIONAR");
        }
        randuri.push_back(e);
    }
    etichete.arata(this, randuri);
}

// The views stay empty until the pivot tab is first opened, when the tab handler gives them the
// grid's model.
QWidget* TForm319::pivotTab()
{
    auto* pagina = new QSplitter(Qt::Horizontal, this);
    pivotCantitate = new platform::ui::PivotView(pagina);
    pivotCantitate->setToolTip(QStringLiteral("Cant. ramasa"));
    pivotValoare = new platform::ui::PivotView(pagina);
    pivotValoare->setToolTip(QStringLiteral("Val. ramasa"));
    return pagina;
}

// Prepares what needs an open database and leaves early without one. No stock is queried here; the
// rows come with the first InterogareStocuri.
void TForm319::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!s_.tg().dgest.isOpen())
        return;
    // With no documents folder the grid gets no layout file, and the rest of the window works the
    // same.
    const QString documente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documente.isEmpty())
        grid->setLayoutFile(platform::ui::gridLayoutPath(documente, QStringLiteral("stocuri.ini")), QStringLiteral("Stocuri"));
    // the expiry colours go by the server's date
    shell::readScoped(rTr_, s_.messages(), QStringLiteral("Stocuri"), [&] {
        // The one-row system table is the usual way to ask the server for a value that belongs to
        // no table.
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select current_date from RDB$DATABASE"));
        q.execute();
        culori_->setToday(q.field(0).asDate());
    });
    // The cursor starts in the barcode box, so a code can be entered and confirmed with Enter
    // straight away.
    eCodBare->setFocus();
}

// Collects the filter, starts a fresh read transaction and refills the detailed grid. It is also
// the common last step of the edits in this window, so it must work from the boxes alone and take
// nothing from the selection.
void TForm319::InterogareStocuri()
{
    CurrentStockFilter f;
    f.positiveOnly = cStocPozitiv->isChecked();
    f.archived = cArhivate->isChecked();
    f.negativeOnly = cStocNegativ->isChecked();
    f.idprod = eCodArticol->text();
    f.codbare = eCodBare->text();
    f.denumire = eDenumire->text();
    f.gestiune = eGestiune->text();
    // The query also receives the user and two rights, so that what a user may see is settled in
    // the query and not by hiding rows afterwards.
    f.userId = s_.context().IdUtilizator;
    f.allGroups = s_.hasRight(1189);
    f.allWarehouses = s_.hasRight(1215);
    // The transaction of the previous fill may still be open. It is ended first, because an old
    // snapshot would not show lots written since then.
    if (rTr_.inTransaction())
        rTr_.commit();
    rTr_.start(platform::db::Transaction::Access::ReadOnly);
    // The setting refines the limit by groups, so it is looked up only for users who do not see
    // all groups. It is on when the stored value is "Da".
    if (!f.allGroups)
        f.groupsByMainGroup = shell::CautaValoare(s_.tg().dgest, rTr_, QStringLiteral("CONSTANTE"),
                                                  QStringLiteral("VALOARE"), QStringLiteral("DENUMIRE"),
                                                  QStringLiteral("Visibilitate stocuri dupa grupa principala")) ==
                              QStringLiteral("Da");
    platform::db::Query q(rTr_);
    prepareCurrentStock(q, f);
    // Lets waiting events such as repaints run before the query occupies the thread.
    QApplication::processEvents();
    q.execute();
    // The transaction is not ended after the fill; the next call commits it at its start.
    grid->fill(q);
}

// Opens the stock card for the focused row's item and warehouse, over the period from 1 January of
// the current working year to the last day of the working month.
void TForm319::AlegArticolul()
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    // The card window is shared, so an open one is reused; when the registry returns none, nothing
    // happens.
    auto* card = s_.commands().sharedWindow<TForm329>();
    if (!card)
        return;
    const shell::WorkingContext& c = s_.context();
    const int an = c.AnulCurent.toInt();
    // The last day comes from stepping to the first of the next month and back one day: 2026 and
    // month 2 give 1 March less one day, 28 February 2026. This needs no table of month lengths
    // and covers leap years and December.
    const QDate last = QDate(an, c.LunaCurenta.toInt(), 1).addMonths(1).addDays(-1);
    card->openForItem(grid->value(r, QStringLiteral("IDPROD")).toString(),
                      grid->value(r, QStringLiteral("DENUMIRE")).toString(),
                      grid->value(r, QStringLiteral("UM")).toString(),
                      grid->value(r, QStringLiteral("GESTIONAR")).toString().trimmed(), QDate(an, 1, 1), last);
    card->show();
    card->raise();
}

// Copies the selected rows into plain SelectedLot values and passes them to handOverLots with the
// mode of the chosen document. Without a selection or a focused row it does nothing.
void TForm319::handOver(int mode)
{
    const QList<int> rows = grid->selectedRows();
    if (rows.isEmpty() || grid->currentRow() < 0)
        return;
    auto text = [this](int r, const char* f) { return grid->value(r, QString::fromLatin1(f)).toString(); };
    QList<SelectedLot> lots;
    for (int r : rows) {
        SelectedLot s;
        s.id = grid->value(r, QStringLiteral("ID")).toInt();
        s.idprod = text(r, "IDPROD");
        s.denumire = text(r, "DENUMIRE");
        s.um = text(r, "UM");
        s.codintern = text(r, "CODINTERN");
        s.codbare = text(r, "CODBARE");
        s.warehouseId = grid->value(r, QStringLiteral("IDGESTIONAR")).toInt();
        s.warehouseName = text(r, "GESTIONAR");
        // Both figures travel along, since the stock includes reserved units while the available
        // stock is a separate column; which one applies is left to the receiving side.
        s.stock = grid->value(r, QStringLiteral("RAMASA")).toDouble();
        s.available = grid->value(r, QStringLiteral("STOCDISPONIBIL")).toDouble();
        lots << s;
    }
    handOverLots(s_, this, mode, lots);
}

// Blocks or unblocks the selected lots in one write, then reloads the grid. Unblocking also sends
// a notice, and only after the write has succeeded, so no mail announces a change that was not
// saved.
void TForm319::BlocheazaStocurile(bool blocat)
{
    const QList<int> rows = grid->selectedRows();
    if (rows.isEmpty() || grid->currentRow() < 0)
        return;
    const QString cine = s_.context().NumePrenumeUtilizator;
    // The ids are taken from the grid before the write starts, so the database work depends on no
    // widget.
    QList<int> loturi;
    for (int r : rows)
        loturi << grid->value(r, QStringLiteral("ID")).toInt();
    QList<NoticeLot> deblocate;
    const bool scris = shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral("Korvane"), [&] {
        // the notice shows when each lot was written before this change
        if (!blocat)
            deblocate = noticeLots(wTr_, loturi);
        for (int id : loturi)
            setLotBlocked(wTr_, id, blocat, cine);
    });
    if (!scris)
        return;
    // The notice body is built from the lot data gathered inside the write, together with the
    // user's name and the time of sending.
    if (!blocat)
        sendNotice(kUnblockNoticeTemplate, QStringLiteral("Deblocare stocuri  "),
                   unblockNoticeBody(deblocate, cine, QDateTime::currentDateTime()));
    InterogareStocuri();
}

// Sends a mail about lots that are already written. The template and mail settings are used inside
// a read on rTr_, separate from the write, and a network error is shown as a message and goes no
// further, so the caller can still reload the grid.
void TForm319::sendNotice(int templateId, const QString& subject, const QString& html)
{
    // the lots stay changed whatever happens to the mail
    try {
        shell::readScoped(rTr_, s_.messages(), QStringLiteral("Korvane"), [&] {
            sendLotNotice(rTr_, s_.context().ConstanteMail, templateId, subject, html);
        });
    } catch (const platform::net::NetError& e) {
        s_.messages().eroare(QStringLiteral("Korvane"), QString::fromUtf8(e.what()));
    }
}


void TForm319::InterogareStocSumar() { runSummary(gridSumar, int(StockSummary::Item)); }
void TForm319::InterogareStocSumarPretUnitar() { runSummary(gridSumarPret, int(StockSummary::ItemPrice)); }
void TForm319::InterogareStocSumarCodBare() { runSummary(gridSumarCodBare, int(StockSummary::Barcode)); }

// Runs one of the three groupings into its grid. The kind arrives as an int and is turned back
// into StockSummary here. The text filters of the detailed tab are not applied; the user's
// visibility rights are.
void TForm319::runSummary(platform::ui::Grid* g, int kind)
{
    CurrentStockFilter f;
    // The box belongs to the barcode page but is read for each of the three kinds. It exists by
    // then, as the constructor builds every page before a summary can be run.
    f.positiveOnly = cStocPozitivCodBare->isChecked();
    f.userId = s_.context().IdUtilizator;
    f.allGroups = s_.hasRight(1189);
    f.allWarehouses = s_.hasRight(1215);
    shell::readScoped(rTr_, s_.messages(), QStringLiteral("Stocuri"), [&] {
        platform::db::Query q(rTr_);
        prepareStockSummary(q, StockSummary(kind), f);
        q.execute();
        g->fill(q);
    });
}

// Opens the issues of the focused lot, or its reservations when the flag is true, in a modal
// popup.
void TForm319::InterogareIesiri(bool rezervari)
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    LotIssuesPopup w(s_, grid->value(r, QStringLiteral("ID")).toInt(), rezervari, this);
    w.exec();
}

void TForm319::exportGrid(platform::ui::Grid* g)
{
    shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*g), QStringLiteral("Stocuri"),
                          QStringLiteral("Stocuri"));
}

// Prints a grid with the company header and the given title. Landscape and shrinking to the page
// width are both needed because the detailed grid has far more columns than a page holds at normal
// size.
void TForm319::printGrid(platform::ui::Grid* g, const QString& title)
{
    platform::report::GridReportSetup antet;
    antet.headerLeft = shell::AntetFirma(s_.context());
    antet.headerCentre = title;
    antet.landscape = true;
    antet.shrinkToPageWidth = true;
    const auto lista = platform::ui::gridReport(*g, antet);
    shell::TiparesteLista(s_.messages(), this, *lista);
}

// The legend takes its colours from the named constants instead of repeating their values, so a
// changed colour constant shows here too.
void TForm319::showLegend()
{
    QDialog legenda(this);
    legenda.setWindowTitle(QStringLiteral("Legenda"));
    auto* l = new QVBoxLayout(&legenda);
    const QList<std::pair<const char*, unsigned>> randuri = {{"Produs cu data expirata", kExpired},
                                                             {"Produs care expira azi", kExpiresToday},
                                                             {"Produs care expira in 3 zile", kExpiresIn3Days},
                                                             {"Produc care expira 7 zile", kExpiresIn7Days}};
    for (const auto& [text, rgb] : randuri) {
        auto* e = new QLabel(QString::fromLatin1(text), &legenda);
        e->setAutoFillBackground(true);
        QPalette p = e->palette();
        // QColor built from a QRgb ignores the alpha part and is opaque, so a plain red-green-blue
        // number is enough.
        p.setColor(QPalette::Window, QColor(QRgb(rgb)));
        e->setPalette(p);
        l->addWidget(e);
    }
    auto* inchide = button(&legenda, QStringLiteral("I&nchide"), "bInchideLegenda");
    connect(inchide, &QPushButton::clicked, &legenda, &QDialog::accept);
    l->addWidget(inchide);
    platform::ui::closeOnEscape(&legenda);
    legenda.exec();
}

// Turns the selected grid rows into the values the edits work with. An empty result means there is
// nothing to act on, and the callers stop on it; it is also returned when rows are selected but
// none has the focus.
QList<ShownLot> TForm319::selectedLots() const
{
    QList<ShownLot> out;
    if (grid->currentRow() < 0)
        return out;
    for (int r : grid->selectedRows()) {
        ShownLot lot;
        lot.id = grid->value(r, QStringLiteral("ID")).toInt();
        // These are the figures shown at the last query, not fresh ones, so an edit that depends
        // on them judges the lot as the user saw it.
        lot.intrari = grid->value(r, QStringLiteral("CANTITATE")).toDouble();
        lot.iesiri = grid->value(r, QStringLiteral("CANTIES")).toDouble();
        lot.stoc = grid->value(r, QStringLiteral("RAMASA")).toDouble();
        // An empty archive cell is not the same as 0: the field is then left at its initial value,
        // so later steps can tell the two apart.
        const QVariant a = grid->value(r, QStringLiteral("ARHIVAT"));
        if (!a.isNull() && a.isValid())
            lot.arhivat = a.toInt();
        out << lot;
    }
    return out;
}

// Runs one edit for each selected lot inside a single write, so the lots are saved or refused
// together. It returns false for an empty selection and for a failed write.
bool TForm319::applyToSelected(const QString& title, const std::function<void(int lotId)>& edit)
{
    const QList<ShownLot> lots = selectedLots();
    if (lots.isEmpty())
        return false;
    const bool scris = shell::ScrieInBaza(wTr_, s_.messages(), title, [&] {
        for (const ShownLot& lot : lots)
            edit(lot.id);
    });
    // Reloaded after a failure as well, so the grid shows what the database really holds.
    InterogareStocuri();
    return scris;
}

// Adds a menu action that applies an edit to each selected lot. A right of 0 means none is needed.
// With oneTransaction a failure undoes the whole group: of three lots with a bad second one, none
// is changed. Without it the first and third are still written.
void TForm319::addLotAction(const QString& caption, const char* name, int right,
                            const std::function<void(platform::db::Transaction&, const ShownLot&)>& edit,
                            bool oneTransaction)
{
    QAction* a = menuAction(grid, caption, name);
    a->setEnabled(right == 0 || s_.hasRight(right));
    // The edit is captured by value because the action outlives this call and the caller's
    // function object.
    connect(a, &QAction::triggered, this, [this, edit, oneTransaction] {
        // The selection is read when the action is chosen, not when the menu is built.
        const QList<ShownLot> lots = selectedLots();
        if (lots.isEmpty())
            return;
        if (oneTransaction) {
            shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral("Stocuri"), [&] {
                for (const ShownLot& lot : lots)
                    edit(wTr_, lot);
            });
        } else {
            // each lot on its own: an error is shown and the next lot goes on
            for (const ShownLot& lot : lots)
                shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral(" "), [&] { edit(wTr_, lot); });
        }
        InterogareStocuri();
    });
}

// Fills the context menu from small tables, so a new action of a known sort is one more row. The
// first number in each row is the mode or kind that the called editor switches on and must keep
// its meaning there.
void TForm319::addEditActions()
{
    // The mode is passed on to setLotText and also sets the length limit in editText.
    const QList<std::tuple<int, const char*, const char*, const char*>> texte = {
        {1, "Modifica observatiile ...", "Modificaobservatiile1", "Observatii stoc"},
        {2, "Modifica atribut 1 ...", "Modificaatribut11", "Atribut 1"},
        {3, "Modifica atribut 2 ...", "Modificaatribut21", "Atribut 2"},
        {4, "Modifica serie ...", "Modificaserie1", "Serie"},
        {5, "Aplica revizie ...", "Aplicarevizie1", "Revizie"}};
    for (const auto& [mode, caption, name, titlu] : texte) {
        QAction* a = menuAction(grid, QString::fromLatin1(caption), name);
        // A revision can be applied without the right; the other four texts need it.
        a->setEnabled(mode == 5 || s_.hasRight(975));
        // The binding's parts are copied into the handler, the title as a QString, because the
        // loop variables do not live until the click.
        connect(a, &QAction::triggered, this, [this, m = mode, t = QString::fromLatin1(titlu)] { editText(m, t); });
    }
    // Modes 1 and 2 are written with setLotNumber and may not be zero; 3 to 5 are sale price
    // entries and go to setLotSalePrices. The last value is the right needed, 0 for none.
    const QList<std::tuple<int, const char*, const char*, const char*, int>> numere = {
        {1, "Aplica kg. ...", "Aplicakg1", "Kg. produs", 0},
        {2, "Modifica pretul unitar", "Modificapretulunitar1", "Pret unitar", 969},
        {3, "Pret de vanzare fara TVA", "Pretdevanzarefaratva1", "Pret de vanz. fara TVA", 0},
        {4, "Pret de vanzare cu TVA", "Pretdevanzarecutva1", "Pret de vanz. cu TVA", 0},
        {5, "Adaos %", "Adaos1", "Adaos %", 0}};
    for (const auto& [mode, caption, name, eticheta, right] : numere) {
        QAction* a = menuAction(grid, QString::fromLatin1(caption), name);
        a->setEnabled(right == 0 || s_.hasRight(right));
        connect(a, &QAction::triggered, this, [this, m = mode, e = QString::fromLatin1(eticheta)] { editNumber(m, e); });
    }
    // These are kinds 1 to 3 of choiceOf; kinds 4 and 5 are opened by buttons on the detailed tab.
    const QList<std::tuple<int, const char*, const char*>> alegeri = {
        {1, "Modifica gestiunea", "Modificagestiunea1"},
        {2, "Aplica furnizorul ...", "Aplicafurnizorul1"},
        {3, "Aplica gestiunea contabila ...", "Aplicagestiuneacontabila1"}};
    for (const auto& [kind, caption, name] : alegeri) {
        QAction* a = menuAction(grid, QString::fromLatin1(caption), name);
        a->setEnabled(s_.hasRight(969));
        connect(a, &QAction::triggered, this, [this, k = kind] { editChoice(k); });
    }
    QAction* cantitate = menuAction(grid, QStringLiteral("Modifica cantitatea initiala..."), "Modificacantitatea1");
    // Changing the received quantity asks for both rights, as it touches a figure from which stock
    // and value follow.
    cantitate->setEnabled(s_.hasRight(969) && s_.hasRight(970));
    connect(cantitate, &QAction::triggered, this, &TForm319::ModificaCantitatea);
    connect(menuAction(grid, QStringLiteral("Aplica status ..."), "Aplicastatus1"), &QAction::triggered, this,
            &TForm319::editStatus);
    connect(menuAction(grid, QStringLiteral("Aplica data expirarii ..."), "Aplicadataexpirarii1"), &QAction::triggered,
            this, &TForm319::editExpiry);
    connect(menuAction(grid, QStringLiteral("Aplica atentionare CTC / Nr. RNC"), "Aplicaatentionarectc1"),
            &QAction::triggered, this, &TForm319::editQualityWarning);
    connect(menuAction(grid, QStringLiteral("Dezactiveaza  atentionare CTC"), "Dezactiveazaatentionarectc1"),
            &QAction::triggered, this, [this] {
                // Number 0 switches the warning off, which is why editQualityWarning does not
                // accept 0 as a number to set.
                applyToSelected(QStringLiteral(" "), [this](int id) { setLotQualityWarning(wTr_, id, 0); });
            });
    connect(menuAction(grid, QStringLiteral("Adauga fisiere ..."), "Adaugafisiere1"), &QAction::triggered, this,
            &TForm319::AdaugaFisiere);
    connect(menuAction(grid, QStringLiteral("Adauga motivatie/atentionare/eveniment ..."), "Adaugamotivatie1"),
            &QAction::triggered, this, &TForm319::AdaugaMotivatie);
    // The name is read once and copied into the two handlers, so they do not depend on this
    // method's locals.
    const QString cine = s_.context().NumePrenumeUtilizator;
    for (const bool arhiveaza : {true, false})
        addLotAction(arhiveaza ? QStringLiteral("Arhiveaza pozitiile din stoc ...")
                               : QStringLiteral("Dezarhiveaza pozitiile din stoc ..."),
                     arhiveaza ? "Arhiveazapozitiile1" : "Dezarhiveazapozitiile1", 0,
                     [arhiveaza, cine](platform::db::Transaction& tr, const ShownLot& lot) {
                         // A lot that does not qualify is skipped without a message and the others
                         // go on; the test uses the figures shown in the grid.
                         if (archivable(lot, arhiveaza))
                             setLotArchived(tr, lot, arhiveaza, cine);
                     },
                     false);
    for (const bool marcheaza : {true, false})
        addLotAction(marcheaza ? QStringLiteral("Marcaj") : QStringLiteral("Demarcaj"),
                     marcheaza ? "Marcaj1" : "Demarcaj1", 0,
                     [marcheaza](platform::db::Transaction& tr, const ShownLot& lot) { setLotMarked(tr, lot, marcheaza); },
                     false);
    connect(menuAction(grid, QStringLiteral("Aplica cod lot prestabilit in dosar articole ..."), "Aplicacodlot1"),
            &QAction::triggered, this, &TForm319::AplicaCodLotPrestabilit);
    QAction* preturi = menuAction(grid, QStringLiteral("Aplica preturi implicite pentru antecalcul ..."), "Aplicapreturi1");
    preturi->setEnabled(s_.hasRight(970));
    connect(preturi, &QAction::triggered, this, &TForm319::AplicaPreturiImplicite);
    // Barcodes for a selection are generated in one write, so a failure leaves none of the
    // selected lots with a new code.
    addLotAction(QStringLiteral("Genereaza cod de bare ..."), "Genereazacoddebare1", 976,
                 [](platform::db::Transaction& tr, const ShownLot& lot) { generateLotBarcode(tr, lot.id); }, true);
}

// Applies the lot code set for each lot's item, one write per lot, and gathers the lines returned
// by applyFixedLotCode. Lots that return no line are left out of the list shown at the end.
void TForm319::AplicaCodLotPrestabilit()
{
    const QList<ShownLot> lots = selectedLots();
    if (lots.isEmpty())
        return;
    QStringList rezultat;
    for (const ShownLot& lot : lots)
        shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral("Stocuri"), [&] {
            const QString linie = applyFixedLotCode(wTr_, lot.id);
            if (!linie.isEmpty())
                rezultat << linie;
        });
    // The dialog for edits is reused to show the result: it gets a read-only text and a save
    // function that does nothing.
    auto* memo = new QPlainTextEdit(rezultat.join(u'\n'));
    memo->setReadOnly(true);
    LotEditDialog d(QStringLiteral("Cod lot prestabilit"), QString(), memo, [] { return true; }, this);
    d.bSalveaza->hide();   // a result to read only
    d.exec();
}

// Applies the standard cost to the selected lots. The rate is read once before the loop, so all
// lots of one run are calculated with the same rate.
void TForm319::AplicaPreturiImplicite()
{
    const QList<ShownLot> lots = selectedLots();
    if (lots.isEmpty())
        return;
    // The starting value is never used for a write: a successful read replaces it and a failed one
    // ends the method.
    double euro = 1;
    if (!shell::readScoped(rTr_, s_.messages(), QString(), [&] { euro = latestEuroRate(rTr_); }))
        return;
    const QString cine = s_.context().NumePrenumeUtilizator;
    // the first failure stops the lots after it
    for (const ShownLot& lot : lots)
        if (!shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] { applyStandardCost(wTr_, lot.id, euro, cine); }))
            break;
}

// Edits one text field for the whole selection. The last saved text is kept in textPanou_ and
// offered again the next time, whichever of the five fields is edited, which helps when one remark
// goes to several groups of lots.
void TForm319::editText(int mode, const QString& caption)
{
    if (selectedLots().isEmpty())
        return;
    auto* e = new QLineEdit(textPanou_);
    // 500 characters for mode 1, 50 for mode 5 and 100 for modes 2 to 4; typing stops at the
    // limit.
    e->setMaxLength(mode == 1 ? 500 : mode == 5 ? 50 : 100);
    LotEditDialog d(caption, caption, e, [&] {
        // Stored before the write, so the text is still offered if the write fails.
        textPanou_ = e->text();
        applyToSelected(QStringLiteral("Stocuri"), [&](int id) { setLotText(wTr_, id, mode, textPanou_); });
        return true;
    }, this);
    d.exec();
}

// Edits one number for the whole selection, starting from the last accepted value, which is shared
// by the five modes.
void TForm319::editNumber(int mode, const QString& label)
{
    if (selectedLots().isEmpty())
        return;
    auto* e = new QLineEdit(QLocale(QLocale::Romanian).toString(valoarePanou_));
    e->setValidator(new QDoubleValidator(e));
    LotEditDialog d(label, label, e, [&] {
        // An empty or unreadable entry becomes 0. Modes 1 and 2 then refuse it with a message,
        // while a sale price or a markup of 0 is accepted.
        const double v = parsedNumber(e->text()).value_or(0);
        if (mode <= 2 && v == 0) {
            s_.messages().eroare(QStringLiteral("Centralizator"), mode == 1 ? QStringLiteral("Introduceti kg. per produs")
                                                                            : QStringLiteral("Introduceti pretul unitar"));
            // False tells the dialog that the entry was refused; the remembered value is left
            // unchanged.
            return false;
        }
        valoarePanou_ = v;
        // The VAT rate is read once per save, so the lots of one selection get prices worked out
        // with the same rate.
        const double cota = s_.context().CotaTVALuna;
        applyToSelected(QStringLiteral("Korvane"), [&](int id) {
            if (mode <= 2)
                setLotNumber(wTr_, id, mode, v);
            else
                setLotSalePrices(wTr_, id, mode, v, cota);
        });
        return true;
    }, this);
    d.exec();
}

// Gives the selected lots one status from the fixed list. Each lot is a separate write, so a
// refused lot shows its error and does not hold back the rest; the grid is reloaded once, after
// the last.
void TForm319::editStatus()
{
    const QList<ShownLot> lots = selectedLots();
    if (lots.isEmpty())
        return;
    auto* c = new QComboBox;
    c->addItems(lotStatuses());
    LotEditDialog d(QStringLiteral("Status stoc"), QStringLiteral("Status stoc"), c, [&] {
        const QString cine = s_.context().NumePrenumeUtilizator;
        for (const ShownLot& lot : lots)
            shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral(" "),
                               [&] { setLotStatus(wTr_, lot.id, c->currentText(), cine); });
        InterogareStocuri();
        return true;
    }, this);
    d.exec();
}

// Sets or clears the expiry date of the selected lots. An empty box is a valid entry and removes
// the date, so it must be told apart from a text that is not a date.
void TForm319::editExpiry()
{
    if (selectedLots().isEmpty())
        return;
    auto* e = new QLineEdit;
    e->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    LotEditDialog d(QStringLiteral("Data expirarii"), QStringLiteral("Data expirarii"), e, [&] {
        const QString text = e->text().trimmed();
        // The format is strict, two digits for day and month and four for the year: "05.03.2026"
        // is read, "31.02.2026" gives an invalid date and is refused below.
        const QDate data = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
        if (!text.isEmpty() && !data.isValid())
            return false;
        // The choice between a date and none is made from the text, because an empty text also
        // gives an invalid date.
        applyToSelected(QStringLiteral(" "), [&](int id) {
            setLotExpiry(wTr_, id, text.isEmpty() ? std::nullopt : std::optional<QDate>(data));
        });
        return true;
    }, this);
    d.exec();
}

// Sets the quality warning with its number. The box starts at 0, which therefore means that
// nothing was entered yet.
void TForm319::editQualityWarning()
{
    if (selectedLots().isEmpty())
        return;
    auto* e = new QSpinBox;
    e->setRange(0, 999999999);
    LotEditDialog d(QStringLiteral("Atentionare CTC"), QStringLiteral("Nr. RNC"), e, [&] {
        if (e->value() == 0) {
            s_.messages().eroare(QStringLiteral("Situatia stocurilor"), QStringLiteral("Introduceti nr. RNC-ului!"));
            e->setFocus();
            return false;
        }
        applyToSelected(QStringLiteral(" "), [&](int id) { setLotQualityWarning(wTr_, id, e->value()); });
        return true;
    }, this);
    d.exec();
}

// Deletes the selected lots after two barriers: none may be in use and the user must confirm. One
// used lot stops the whole deletion, so a selection is never deleted in part on that ground.
void TForm319::StergeIntrarea()
{
    const QList<ShownLot> lots = selectedLots();
    if (lots.isEmpty())
        return;
    const QString titlu = QStringLiteral("Stocuri");
    bool folosit = false;
    if (!shell::readScoped(rTr_, s_.messages(), titlu, [&] {
            // Once a used lot is found the rest are no longer looked up, since the answer cannot
            // change. If the check itself fails, the method ends and nothing is deleted.
            for (const ShownLot& lot : lots)
                folosit = folosit || lotInUse(rTr_, lot.id);
        }))
        return;
    if (folosit) {
        s_.messages().eroare(titlu, QStringLiteral("Pozitia nu poate fi stearsa !!! Este implicata in operatiuni de stocuri !!!!"));
        return;
    }
    const int r = grid->currentRow();
    const QString intrebare =
        QStringLiteral("Sigur sterg articolul ") + grid->value(r, QStringLiteral("DENUMIRE")).toString() +
        QStringLiteral(" care are codul de bare ") + grid->value(r, QStringLiteral("CODBARE")).toString() +
        QStringLiteral("?? Atentie stergerea pozitiei din stocuri poate genera necorelari dintre stocuri si note "
                       "contabile !!!!Verificati documentele implicate privind aceasta pozitie din stoc !!!!!");
    // The confirmation comes after the check for use, so the user is not asked about lots that
    // cannot be deleted.
    if (!s_.messages().confirma(QStringLiteral("Situatie stocuri"), intrebare, 1))
        return;
    applyToSelected(titlu, [this](int id) { deleteLot(wTr_, id); });
}

void TForm319::InterogFisiere()
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    LotFilesPopup w(s_, grid->value(r, QStringLiteral("ID")).toInt(), this);
    w.exec();
}

// The selection is tested before the file dialog opens, so the user does not choose files for
// nothing; attachFiles reads it again for the actual work.
void TForm319::AdaugaFisiere()
{
    const QList<ShownLot> lots = selectedLots();
    if (lots.isEmpty())
        return;
    const QStringList cai = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Incarca raportul"), QString(),
        QStringLiteral("Fisiere pdf  (*.pdf);;Fisiere excel (*.xls);;Fisiere document (*.doc);;Fisiere jpg (*.jpg);;"
                       "Fisiere fax (*.tif);;Fisiere E-draw (*.edrw);;Fisiere bmp (*.bmp);;Fisiere text (*.txt);;"
                       "Alte fisiere (*.*)"));
    attachFiles(cai);
}

// Common end of the menu action and of dropping files. Each chosen path becomes one line, and the
// lines are stored for all selected lots together; with no lot or no path nothing is opened or
// written.
void TForm319::attachFiles(const QStringList& cai)
{
    const QList<ShownLot> lots = selectedLots();
    if (lots.isEmpty() || cai.isEmpty())
        return;
    QList<LotFileLine> linii;
    for (const QString& c : cai)
        linii << LotFileLine{c};
    QList<int> loturi;
    for (const ShownLot& lot : lots)
        loturi << lot.id;
    // The files live in another database, so they need a transaction of their own; no single
    // commit covers both.
    platform::db::Transaction docTr(s_.tg().dbDoc);
    // the documents database commits first: a lot is never marked for a file that is not stored
    shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral("Korvane"), [&] {
        attachLotFiles(docTr, wTr_, linii, loturi, s_.context().NumePrenumeUtilizator);
        // The commit is inside the write body on purpose: if it throws, the body fails and the lot
        // marks in wTr_ are not saved either.
        docTr.commit();
    });
    // Still open here means the body failed before its commit, so the stored files are undone.
    if (docTr.inTransaction())
        docTr.rollBackOrDrop();
}

// At this point it is enough that the drag carries addresses; which of them are usable files is
// decided at the drop.
void TForm319::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TForm319::dropEvent(QDropEvent* e)
{
    QStringList cai;
    // Folders and links that are not local files are left out. Dropping a folder together with two
    // files attaches the two files.
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile() && QFileInfo(u.toLocalFile()).isFile())
            cai << u.toLocalFile();
    e->acceptProposedAction();
    attachFiles(cai);
}

// Records an event with its reason for the selected lots and, if the box is ticked, mails a
// notice. The events are saved first and the mail follows, so a mail that cannot be sent does not
// lose them.
void TForm319::AdaugaMotivatie()
{
    const QList<ShownLot> lots = selectedLots();
    if (lots.isEmpty())
        return;
    auto* panou = new QWidget;
    auto* motivatie = new QLineEdit(panou);
    motivatie->setMaxLength(255);
    auto* responsabil = new QLineEdit(panou);
    auto* notificare = new QCheckBox(QStringLiteral("Notificare e-&mail"), panou);
    notificare->setChecked(true);
    auto* f = new QFormLayout(panou);
    f->addRow(QStringLiteral("Motivatie /Atentionare/Eveniment"), motivatie);
    f->addRow(QStringLiteral("Responsabilul"), responsabil);
    f->addRow(QString(), notificare);
    LotEditDialog d(QStringLiteral("Motivatie/Atentionare/Eveniment"), QString(), panou, [&] {
        // The panel has one line, but the check, the write and the notice work on a list, so the
        // position in the message comes from the list as well.
        const QList<LotEventLine> linii = {{motivatie->text(), responsabil->text().trimmed()}};
        if (const std::optional<int> p = lineWithoutMotivation(linii)) {
            s_.messages().eroare(QStringLiteral("Korvane"),
                                 QStringLiteral("La pozitia %1 nu ati introdus Motivatia /Atentionare/Eveniment !!!").arg(*p));
            return false;
        }
        QList<int> loturi;
        for (const ShownLot& lot : lots)
            loturi << lot.id;
        QList<NoticeLot> vizate;
        const QString cine = s_.context().NumePrenumeUtilizator;
        // The lot data for the notice is read in the same write, after the events are added, and
        // is used below only if the write succeeded.
        if (!shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] {
                addLotEvents(wTr_, loturi, linii, cine);
                vizate = noticeLots(wTr_, loturi);
            }))
            return false;
        if (notificare->isChecked()) {
            QStringList motivatii;
            // The notice body takes the reasons alone; the responsible person is stored with the
            // event but not passed to the mail.
            for (const LotEventLine& l : linii)
                motivatii << l.motivatie;
            sendNotice(kEventNoticeTemplate, QStringLiteral("Atentionare stoc  "),
                       eventNoticeBody(motivatii, vizate, cine, QDateTime::currentDateTime()));
        }
        return true;
    }, this);
    d.exec();
}

namespace {

// Describes one choice panel: which picker it opens and what it says. The picker name and the mode
// together must match a handler added in registerCurrentStockPickers, otherwise the picked row has
// no way back to the panel.
struct Choice {
    const char* picker;
    int mode;
    const char* title;
    const char* label;
    // The message shown when the user saves without having chosen a value, with its own window
    // title.
    const char* missingTitle;
    const char* missing;
};

// Maps kinds 1 to 5 to the rows of the table; the caller must stay in that range, as it is not
// checked. Kind 3 reads all[2], the picker TForm33 with mode 191. A new choice goes at the end, so
// the numbers in use keep their meaning.
const Choice& choiceOf(int kind)
{
    static const Choice all[] = {
        {"TForm174", 26, "Modifica gestiunea", "Gestiunea", "Stocuri", "Selectati  gestiunea !!!!"},
        {"TForm68", 133, "Modifica furnizorul", "Furnizor", "Stocuri", "Selectati  furnizorul !!!!"},
        {"TForm33", 191, "Gestiunea contabila", "Gestiunea contabila", "Centralizator", "Introduceti Gestiunea Contabila"},
        {"TForm67", 16, "Schimba codul articol", "Cod articol nou", "Stocuri", "Introduceti codul de articol !!!!"},
        {"TForm179", 14, "Schimba locatia ...", "Locatia", "Stocuri", "Introduceti locatia !!!!"},
    };
    return all[kind - 1];
}

} // namespace

// Connects the pickers to this window. A handler gets the picked row, stores its id in the window
// and shows its name in the panel's box; it returns false when there is no open panel to receive
// it. The window is looked up at each pick, so the handlers can be registered before it exists.
void registerCurrentStockPickers(shell::Services& services)
{
    // each mode writes the open choice panel of the current-stock window
    auto write = [&services](const std::function<void(TForm319&, const shell::PickedRow&)>& set) {
        // The setter is copied into the returned handler, which outlives this call; the services
        // object is held by reference and must outlive the handlers.
        return [&services, set](const shell::PickedRow& row) {
            TForm319* w = services.commands().window<TForm319>();
            if (!w || !w->cxButtonEdit3)
                return false;
            set(*w, row);
            return true;
        };
    };
    // Id and text are set together, because saving tests and writes the id while the user sees
    // only the text.
    services.pickers().add(QStringLiteral("TForm174"), 26, write([](TForm319& w, const shell::PickedRow& r) {
        w.SeteazaIdGestionar(r.integer(QStringLiteral("IDGESTIONAR")));
        w.cxButtonEdit3->setText(r.text(QStringLiteral("DENUMIRE")));
    }));
    services.pickers().add(QStringLiteral("TForm68"), 133, write([](TForm319& w, const shell::PickedRow& r) {
        w.SeteazaIdFurnizor(r.integer(QStringLiteral("IDPARTENER")));
        w.cxButtonEdit3->setText(r.text(QStringLiteral("DENUMIRE")));
    }));
    // Written out instead of using the helper because it can refuse a row: an account with FELCONT
    // "P" is turned down before anything in the panel changes.
    services.pickers().add(QStringLiteral("TForm33"), 191, [&services](const shell::PickedRow& r) {
        TForm319* w = services.commands().window<TForm319>();
        // a parent account cannot hold stock
        if (!w || !w->cxButtonEdit3 || r.text(QStringLiteral("FELCONT")) == QStringLiteral("P"))
            return false;
        w->SeteazaIdGestCont(r.integer(QStringLiteral("IDCONT")));
        w->cxButtonEdit3->setText(r.text(QStringLiteral("DENCONT")));
        return true;
    });
    // The same picker as for kind 1, told apart by its mode: 45 fills the warehouse of the mail
    // dialog, 26 the choice panel.
    services.pickers().add(QStringLiteral("TForm174"), 45, [](const shell::PickedRow& r) {
        WarehouseStockMailDialog* d = WarehouseStockMailDialog::shown();
        if (!d)
            return false;
        d->SeteazaIdGestionarExport(r.integer(QStringLiteral("IDGESTIONAR")), r.text(QStringLiteral("DENUMIRE")));
        return true;
    });
    // The text is more than display here: editChoice passes it to setLotLocation together with the
    // id.
    services.pickers().add(QStringLiteral("TForm179"), 14, write([](TForm319& w, const shell::PickedRow& r) {
        w.SeteazaIdLocatie(r.integer(QStringLiteral("IDLOCATIE")));
        w.cxButtonEdit3->setText(r.text(QStringLiteral("AMPRENTA")));
    }));
    // The item is identified by its text code, so this choice is kept in a string and not in one
    // of the integer ids.
    services.pickers().add(QStringLiteral("TForm67"), 16, write([](TForm319& w, const shell::PickedRow& r) {
        w.SeteazaIdProdNou(r.text(QStringLiteral("IDPROD")));
        w.cxButtonEdit3->setText(r.text(QStringLiteral("IDPROD")) + QStringLiteral(" - ") + r.text(QStringLiteral("DENUMIRE")));
    }));
}

// Opens the panel in which one value is chosen in a picker and applied to lots. The value does not
// come back as a result of opening the picker: the registered handler writes the member id and the
// box while the dialog is open, and saving reads them from there.
void TForm319::editChoice(int kind)
{
    const QList<ShownLot> lots = selectedLots();
    if (lots.isEmpty())
        return;
    const Choice& c = choiceOf(kind);
    const QString picker = QString::fromLatin1(c.picker);
    // Cleared at each opening, otherwise a value chosen for an earlier lot would pass the check
    // below without a new choice.
    idGestionar_ = idFurnizor_ = idGestCont_ = idLocatie_ = 0;
    idProdNou_.clear();
    auto* panou = new QWidget;
    auto* caseta = new QLineEdit(panou);
    // The box cannot be typed in, so its text always comes with the id that belongs to it.
    caseta->setReadOnly(true);
    auto* alege = button(panou, QStringLiteral("&Alege ..."), "bAlege");
    // The button stays off when the picker cannot be opened, for instance because no window is
    // registered for it.
    alege->setEnabled(s_.pickers().canOpen(picker));
    auto* l = new QHBoxLayout(panou);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(caseta, 1);
    l->addWidget(alege);
    // From here on the picker handlers have a target. It must be set before the dialog runs and
    // cleared after it.
    cxButtonEdit3 = caseta;
    if (kind == 5) {
        // Backspace takes the location off
        auto* sterge = new QShortcut(QKeySequence(Qt::Key_Backspace), caseta, nullptr, nullptr, Qt::WidgetShortcut);
        connect(sterge, &QShortcut::activated, caseta, [this, caseta] {
            idLocatie_ = 0;
            caseta->clear();
        });
    }
    // The mode is copied from the table row, as it selects the handler that will receive the
    // picked row.
    connect(alege, &QPushButton::clicked, this, [this, picker, mode = c.mode] { s_.pickers().open(picker, mode); });
    const QString cine = s_.context().NumePrenumeUtilizator;
    LotEditDialog d(QString::fromLatin1(c.title), QString::fromLatin1(c.label), panou, [&] {
        // Tests just the member that this kind fills; kind 4 is the last case and looks at the
        // text code.
        const bool ales = kind == 1 ? idGestionar_ != 0 : kind == 2 ? idFurnizor_ != 0 : kind == 3 ? idGestCont_ != 0
                          : kind == 5 ? idLocatie_ != 0 : !idProdNou_.isEmpty();
        if (!ales) {
            s_.messages().eroare(QString::fromLatin1(c.missingTitle), QString::fromLatin1(c.missing));
            alege->setFocus();
            return false;
        }
        // The kinds differ in how they write: account and location in one write for the selection,
        // the item code for the focused lot, warehouse and supplier in one write per lot.
        if (kind == 3) {
            applyToSelected(QStringLiteral("Korvane"), [this](int id) { setLotAccount(wTr_, id, idGestCont_); });
        } else if (kind == 5) {
            applyToSelected(QStringLiteral("Stocuri"),
                            [this, caseta](int id) { setLotLocation(wTr_, id, idLocatie_, caseta->text()); });
        } else if (kind == 4) {
            // the focused lot only
            const int lot = grid->value(grid->currentRow(), QStringLiteral("ID")).toInt();
            shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral(" "), [&] { setLotItem(wTr_, lot, idProdNou_); });
            InterogareStocuri();
        } else {
            for (const ShownLot& lot : lots)
                shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral(" "), [&] {
                    // setLotChoice has its own numbering: kind 1 is sent as 2 with the warehouse
                    // id, kind 2 as 3 with the supplier id. The shown name is passed along with
                    // the id.
                    setLotChoice(wTr_, lot.id, kind == 1 ? 2 : 3, kind == 1 ? idGestionar_ : idFurnizor_, caseta->text());
                });
            InterogareStocuri();
        }
        return true;
    }, this);
    d.exec();
    // The box belongs to the panel of a dialog that is about to go away. With the pointer cleared,
    // a later pick finds no panel and returns false.
    cxButtonEdit3 = nullptr;
}

// Changes the received quantity of the focused lot alone, whatever else is selected. The id is
// read before the dialog opens, so the write does not depend on the focus at the time of saving.
void TForm319::ModificaCantitatea()
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    const int lot = grid->value(r, QStringLiteral("ID")).toInt();
    auto* e = new QLineEdit;
    e->setValidator(new QDoubleValidator(e));
    LotEditDialog d(QStringLiteral("Cantitate noua"), QStringLiteral("Cantitate noua"), e, [&] {
        // An empty, unreadable or zero entry ends in the same message, so 0 can never be written
        // as a quantity.
        const double q = parsedNumber(e->text()).value_or(0);
        if (q == 0) {
            s_.messages().eroare(QStringLiteral("Stocuri"), QStringLiteral("Introduceti cantitatea !!!!"));
            return false;
        }
        const QString intrebare =
            QStringLiteral("Sigur modific cantitatea pentru  articolul ") + grid->value(r, QStringLiteral("DENUMIRE")).toString() +
            QStringLiteral(" care are codul de bare ") + grid->value(r, QStringLiteral("CODBARE")).toString() +
            QStringLiteral("?? Atentie stergerea pozitiei din stocuri poate genera necorelari dintre stocuri si note "
                           "contabile !!!!Verificati documentele implicate privind aceasta pozitie din stoc !!!!!");
        // Refusing the question returns false, as a wrong entry does, and nothing is written.
        if (!s_.messages().confirma(QStringLiteral("Situatie stocuri"), intrebare, 3))
            return false;
        shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral("Stocuri"), [&] { setLotQuantity(wTr_, lot, q); });
        InterogareStocuri();
        return true;
    }, this);
    d.exec();
}

// Converts the focused lot to another unit. The user gives either the ratio or the new quantity;
// the other figure and the new price follow from the received quantity and its value. One
// UnitConversion holds the current result and is what gets saved, so the boxes are never read
// again at that point.
void TForm319::SchimbaUM()
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    const int lot = grid->value(r, QStringLiteral("ID")).toInt();
    // The received quantity and value are the base, not what is left in stock.
    const double cantitate = grid->value(r, QStringLiteral("CANTITATE")).toDouble();
    const double valoare = grid->value(r, QStringLiteral("VALOARE")).toDouble();
    auto* panou = new QWidget;
    auto* um = new QComboBox(panou);
    shell::readScoped(rTr_, s_.messages(), QStringLiteral("Stocuri"), [&] {
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select DENUMIRE from UM order by DENUMIRE"));
        // The empty first entry keeps the list from starting on a real unit, so a forgotten choice
        // is caught when saving.
        um->addItem(QString());
        for (q.execute(); !q.eof(); q.next())
            um->addItem(q.field(0).asString().trimmed());
    });
    auto* paritate = new QLineEdit(panou);
    auto* nouaCantitate = new QLineEdit(panou);
    auto* pretNou = new QLabel(panou);
    // Shared by the two handlers and the save function through references; this holds because the
    // dialog runs and ends inside this method.
    UnitConversion conversie;
    auto arata = [&] {
        const QLocale ro(QLocale::Romanian);
        nouaCantitate->setText(ro.toString(conversie.newQuantity));
        pretNou->setText(ro.toString(conversie.newPrice, 'f', 4));
    };
    // The signal comes on Enter or when the box loses the focus, not at each key, and not for text
    // set by the program. The two handlers therefore fill each other's boxes without calling each
    // other in turn.
    connect(paritate, &QLineEdit::editingFinished, panou, [&] {
        conversie = conversionFromRatio(cantitate, valoare, parsedNumber(paritate->text()).value_or(0));
        arata();
    });
    // The new quantity is left as typed; the ratio and the price are worked out again from it.
    connect(nouaCantitate, &QLineEdit::editingFinished, panou, [&] {
        conversie = conversionFromQuantity(cantitate, valoare, parsedNumber(nouaCantitate->text()).value_or(0));
        paritate->setText(QLocale(QLocale::Romanian).toString(conversie.ratio));
        pretNou->setText(QLocale(QLocale::Romanian).toString(conversie.newPrice, 'f', 4));
    });
    auto* f = new QFormLayout(panou);
    f->addRow(QStringLiteral("Cod articol /Denumire"), new QLabel(grid->value(r, QStringLiteral("IDPROD")).toString() + u'-' +
                                                                      grid->value(r, QStringLiteral("DENUMIRE")).toString()));
    f->addRow(QStringLiteral("Cant stoc"), new QLabel(QLocale(QLocale::Romanian).toString(cantitate)));
    f->addRow(QStringLiteral("U.M."), new QLabel(grid->value(r, QStringLiteral("UM")).toString()));
    f->addRow(QStringLiteral("U.M nou"), um);
    f->addRow(QStringLiteral("Paritate"), paritate);
    f->addRow(QStringLiteral("Noua cantitate"), nouaCantitate);
    f->addRow(QStringLiteral("Pret unitar nou"), pretNou);
    LotEditDialog d(QStringLiteral("Schimba unitatea de masura"), QString(), panou, [&] {
        const QString titlu = QStringLiteral("Stocuri");
        // The conditions are tested in order and the first that applies gives the message. A ratio
        // of 0 is reported before the quantity, since without it the other figures have no
        // meaning.
        const char* lipsa = um->currentText().isEmpty()    ? "Nu ati introdus unitatea de masura!!!"
                            : conversie.ratio == 0         ? "Nu ati introdus paritatea !!!"
                            : conversie.newQuantity == 0   ? "Noua cantitate este zero  !!!"
                            : conversie.newPrice == 0      ? "Noul pret unitar este zero !!!"
                                                           : nullptr;
        if (lipsa) {
            s_.messages().eroare(titlu, QString::fromLatin1(lipsa));
            return false;
        }
        // A failed write returns false and skips the reload, as the lot has not changed.
        if (!shell::ScrieInBaza(wTr_, s_.messages(), titlu, [&] { convertLotUnit(wTr_, lot, conversie); }))
            return false;
        InterogareStocuri();
        return true;
    }, this);
    d.exec();
}

} // namespace stock
