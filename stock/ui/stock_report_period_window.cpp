/*
 * Builds the period stock window and runs its grid query. filter() gathers the text boxes, detail
 * boxes, stock option and user rights into one value, which InterogareStocNew uses both to choose
 * the visible columns and to prepare the query. showEvent must load the rights and fill in the
 * dates before the first query, because the filter depends on them. The report and stocktaking
 * handlers read the same filter and grid, so the field names and detail positions fixed here are
 * shared with them.
 */
#include "stock/ui/stock_report_period_window.h"

#include "platform/db/query.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "stock/stock_report_period.h"
#include "stock/ui/stock_card_window.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;

namespace {

// The field names are also the keys by which the handlers read cells, so renaming one here means
// changing those reads and detailColumns as well. The last three columns are hidden and carry ids:
// id and IDGESTIONAR go into the lots handed over for reversal, IDGESTIONAR and idcont into the
// stocktaking lines.
QVector<GridColumn> columns()
{
    return {textColumn("GRUPA", "Grupa"),
            textColumn("GRUPAMATPRIME", "Grupa materii prime"),
            textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")),
            textColumn("DENUMIRE", "Denumire articol", 200),
            textColumn("UM", "U.M.", 50),
            textColumn("CODBARE", "Cod bare"),
            numberColumn("STOCINITIAL", "Stoc initial"),
            numberColumn("INTRARI", "Intrari"),
            numberColumn("IESIRI", "Iesiri"),
            numberColumn("STOC", "Stoc"),
            numberColumn("PRETUNITAR", "Pret unitar", ",0.00##", false),
            numberColumn("PREVINZFTVA", "Pret de vanzare", ",0.00##", false),
            numberColumn("VALSTOCINITIAL", "Valoare stoc initial"),
            numberColumn("VALINTRARI", "Valoare intrari"),
            numberColumn("VALIESIRI", "Valoare iesiri"),
            numberColumn("VALSTOC", "Valoare stoc"),
            textColumn("DENCONT", "Gest. contabila", 80),
            textColumn("GESTIUNE", "Gestionar", 120),
            textColumn("PARTENER", "Partener", 150),
            textColumn("DENLUCRARE", "Lucrare/Obiectiv", 150),
            textColumn("NRCONTRACT", "Nr. contract vanzari"),
            dateColumn("DATA", "Data intrarii"),
            textColumn("idcont", "idcont").hidden(false),
            textColumn("IDGESTIONAR", "IDGESTIONAR").hidden(false),
            textColumn("id", "id").hidden(false)};
}

// the grid columns each detail shows
const QStringList detailColumns[8] = {{QStringLiteral("DENCONT")},
                                      {QStringLiteral("GESTIUNE")},
                                      {QStringLiteral("CODBARE"), QStringLiteral("DATA")},
                                      {QStringLiteral("PRETUNITAR")},
                                      {QStringLiteral("PREVINZFTVA")},
                                      {QStringLiteral("PARTENER")},
                                      {},
                                      {QStringLiteral("DENLUCRARE"), QStringLiteral("NRCONTRACT")}};

QLineEdit* edit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

// Creates the controls first, then places them in the layout, then connects them. No data is read
// here; that waits for showEvent. wTr_ is kept apart from the reading transaction rTr_ and is the
// one passed to ScrieInBaza by the handlers that change data.
TForm367::TForm367(shell::Services& services)
    : StockReportWindow(services, "TForm367", QStringLiteral("Stocuri raportate la o perioada")),
      wTr_(services.tg().dgest)
{
    dxEdit1 = edit(this, "dxEdit1");
    dxEdit3 = edit(this, "dxEdit3");
    dxEdit5 = edit(this, "dxEdit5");
    dxEdit2 = edit(this, "dxEdit2");
    dxEdit4 = edit(this, "dxEdit4");
    cxTextEdit2 = edit(this, "cxTextEdit2");
    cxTextEdit3 = edit(this, "cxTextEdit3");
    // The numbering runs against the meaning: cxDateEdit2 is the start of the period and
    // cxDateEdit1 its end. filter() and showEvent rely on this.
    cxDateEdit2 = dateField("cxDateEdit2");
    cxDateEdit1 = dateField("cxDateEdit1");
    cxCheckBox2 = new QCheckBox(QStringLiteral("Raportat la data receptiei"), this);
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));

    auto* filters = new QGridLayout;
    const struct {
        const char* caption;
        QLineEdit* field;
    } boxes[] = {{"Cod articol", dxEdit1},        {"Denumire articol", dxEdit3}, {"Cod bare", dxEdit5},
                 {"Filtru gest. cont.", dxEdit2}, {"Furnizor", dxEdit4},         {"Gestionar", cxTextEdit2},
                 {"Obiectiv", cxTextEdit3},       {"De la data", cxDateEdit2},   {"Pina la data", cxDateEdit1}};
    int i = 0;
    for (const auto& b : boxes) {
        // Five boxes to a row, each with its caption in the grid row above it. Box 7, "De la
        // data", gets column 2 (7 % 5), its caption in row 2 (7 / 5 * 2) and its field in row 3.
        filters->addWidget(new QLabel(QString::fromLatin1(b.caption), this), i / 5 * 2, i % 5);
        filters->addWidget(b.field, i / 5 * 2 + 1, i % 5);
        ++i;
    }
    // Nine boxes leave the fifth column of the second band empty, so the check box fits at row 3,
    // column 4. A tenth box would land on the same cell.
    filters->addWidget(cxCheckBox2, 3, 4);
    for (QLineEdit* e : {dxEdit1, dxEdit3, dxEdit5, dxEdit2})
        platform::ui::enterMovesToNextControl(e);

    auto* detalii = new QGroupBox(QStringLiteral("Detaliere stoc dupa..."), this);
    detalii->setObjectName(QStringLiteral("detal"));
    auto* ld = new QGridLayout(detalii);
    const char* const detailCaptions[8] = {"Gest, contabila", "Gestionar", "Cod bare / Data ", "Preturi de intrare",
                                           "Preturi de vanzare", "Furnizor", "Detalii articol", "Lucrare / Obiectiv"};
    // The position d identifies a detail everywhere: in detailCaptions, detailColumns, detal and
    // the filter's detail array. Inserting or moving one means changing all of them, and the code
    // that prepares the queries, together.
    for (int d = 0; d < 8; ++d) {
        detal[static_cast<size_t>(d)] = new QCheckBox(QString::fromLatin1(detailCaptions[d]), detalii);
        detal[static_cast<size_t>(d)]->setObjectName(QStringLiteral("detal%1").arg(d));
        // Details 4, 5 and 7 start unchecked, so the first query hides the sale price, partner,
        // job and contract columns.
        detal[static_cast<size_t>(d)]->setChecked(d == 0 || d == 1 || d == 2 || d == 3 || d == 6);
        ld->addWidget(detal[static_cast<size_t>(d)], d / 4, d % 4);
    }
    auto* optiuni = new QGroupBox(QStringLiteral("Optiuni stoc ..."), this);
    optiuni->setObjectName(QStringLiteral("LMDRadioGroup1"));
    auto* lo = new QGridLayout(optiuni);
    LMDRadioGroup1 = new QButtonGroup(this);
    const char* const optionCaptions[4] = {"Fara conditie", "Stoc pozitiv", "Stoc negativ", "Stoc zero"};
    for (int o = 0; o < 4; ++o) {
        auto* r = new QRadioButton(QString::fromLatin1(optionCaptions[o]), optiuni);
        r->setObjectName(QStringLiteral("optiune%1").arg(o));
        r->setChecked(o == 0);
        // The button's id is its position, and filter() casts that id to StockOption, so the
        // captions must keep the order of the enum values. Option 0 starts checked, which keeps
        // checkedId() from returning -1.
        LMDRadioGroup1->addButton(r, o);
        lo->addWidget(r, o / 2, o % 2);
    }
    auto* options = new QHBoxLayout;
    options->addWidget(detalii, 3);
    options->addWidget(optiuni, 1);

    grid = makeGrid(this, columns());
    grid->setObjectName(QStringLiteral("cxGridDBTableView2"));
    // The layout is written only when the user picks "Salveaza configuratia ..." from the grid's
    // menu, and is read back in showEvent.
    grid->setLayoutFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                            QStringLiteral("/stocurilazi.ini"),
                        QStringLiteral("TForm367"));
    // With this policy Qt builds the right-click menu from the grid's own actions, so no separate
    // menu object is needed.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    Storneazastoculnegativ1 = menuAction(grid, QStringLiteral("Storneaza stocul negativ ..."), "Storneazastoculnegativ1");
    Exportininventar1 = menuAction(grid, QStringLiteral("Export in inventar ..."), "Exportininventar1");
    connect(menuAction(grid, QStringLiteral("Salveaza configuratia ..."), "Salveazaconfiguratia1"), &QAction::triggered,
            grid, &platform::ui::Grid::saveLayout);

    bActualizare = addButton(QStringLiteral("&Actualizare stocuri"), "bActualizare");
    LMDButton3 = addButton(QStringLiteral("&Tipareste"), "LMDButton3");
    LMDButton4 = addButton(QStringLiteral("&Centralizator val."), "LMDButton4");
    LMDButton5 = addButton(QStringLiteral("&Lista inventar"), "LMDButton5");
    cxButton1 = addButton(QStringLiteral("Actualizeaza pret din lu&na"), "cxButton1");
    LMDButton15 = addButton(QStringLiteral("&Fisa de magazie"), "LMDButton15");
    AdvGlowButton1 = addButton(QStringLiteral("E&xport in Excel"), "AdvGlowButton1");
    cxButton12 = addButton(QStringLiteral("Co&misie inventar"), "cxButton12");
    // Both panels have to exist before they are added to layout_ below. They start hidden and take
    // no room until their buttons or menu entry show them.
    buildCommission();
    buildStocktakingPanel();

    layout_->addLayout(filters);
    layout_->addLayout(options);
    layout_->addWidget(comisie);
    layout_->addWidget(inventar);
    layout_->addWidget(grid, 1);
    layout_->addLayout(bottom_);

    connect(bActualizare, &QPushButton::clicked, this, &TForm367::InterogareStocNew);
    connect(LMDButton15, &QPushButton::clicked, this, &TForm367::LMDButton15Click);
    // Choosing a row in the grid does the same as the stock card button.
    connect(grid, &platform::ui::Grid::rowChosen, this, &TForm367::LMDButton15Click);
    // The heading takes its dates from filter(), so an empty date box prints as the month limit
    // the query would use, not as a blank.
    connect(LMDButton3, &QPushButton::clicked, this, [this] {
        const PeriodStockFilter f = filter();
        platform::report::GridReportSetup header =
            drawnHeader(QStringLiteral("Situatia stocurilor de la data %1 pina la data %2")
                            .arg(f.from.toString(QStringLiteral("dd.MM.yyyy")), f.to.toString(QStringLiteral("dd.MM.yyyy"))),
                        {2, 12, 20});
        header.footerLeft = QStringLiteral("Pagina {page}");
        header.headerRight = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        preview(*platform::ui::gridReport(*grid, header));
    });
    connect(LMDButton4, &QPushButton::clicked, this, &TForm367::LMDButton4Click);
    connect(LMDButton5, &QPushButton::clicked, this, &TForm367::LMDButton5Click);
    connect(cxButton1, &QPushButton::clicked, this, &TForm367::cxButton1Click);
    connect(cxButton12, &QPushButton::clicked, this, &TForm367::cxButton12Click);
    connect(Storneazastoculnegativ1, &QAction::triggered, this, &TForm367::Storneazastoculnegativ1Click);
    connect(Exportininventar1, &QAction::triggered, this, &TForm367::Exportininventar1Click);
    connect(AdvGlowButton1, &QPushButton::clicked, this, [this] {
        exportGrid(*grid, {QStringLiteral("Stocuri"), QStringLiteral("Stocuri"), QStringLiteral("Stocuri")});
    });
}

// Runs each time the window is shown, so the rights are read afresh, the dates return to the
// working month and the grid is queried again. The other filter boxes keep what was typed.
void TForm367::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    // Comes before the query because InterogareStocNew then sets the visibility of the detail
    // columns; the check boxes thus win over whatever the saved layout says about those columns.
    grid->restoreLayout();
    allWarehouses_ = s_.hasRight(1215);
    allGroups_ = s_.hasRight(1189);
    // The setting matters only to users who may not see all groups, so the others are spared the
    // read. Only the exact value "Da" turns the restriction by main group on; if the read fails,
    // groupsByMainGroup_ keeps its earlier value.
    if (!allGroups_)
        shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] {
            groupsByMainGroup_ = shell::CautaValoare(s_.tg().dgest, rTr_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                                                     QStringLiteral("DENUMIRE"),
                                                     QStringLiteral("Visibilitate stocuri dupa grupa principala")) ==
                                 QStringLiteral("Da");
        });
    for (QPushButton* b : {LMDButton3, LMDButton4, LMDButton5})
        b->setEnabled(s_.hasRight(758));
    cxButton1->setEnabled(s_.hasRight(759));
    // Must come before InterogareStocNew, since filter() takes the period from the text of these
    // boxes.
    cxDateEdit2->setText(monthStart().toString(QStringLiteral("dd.MM.yyyy")));
    cxDateEdit1->setText(monthEnd().toString(QStringLiteral("dd.MM.yyyy")));
    InterogareStocNew();
}

// Takes a snapshot of the controls and the user's rights. Queries and reports all start from it,
// so a new criterion has to be added here to reach them.
PeriodStockFilter TForm367::filter() const
{
    PeriodStockFilter f;
    // Each end falls back on its own: when only the start gives no valid date, the period runs
    // from the first day of the working month to the end date that was typed.
    f.from = dateOf(cxDateEdit2).value_or(monthStart());
    f.to = dateOf(cxDateEdit1).value_or(monthEnd());
    f.byReceptionDate = cxCheckBox2->isChecked();
    f.codArticol = dxEdit1->text();
    f.denumire = dxEdit3->text();
    f.codBare = dxEdit5->text();
    f.gestCont = dxEdit2->text();
    f.furnizor = dxEdit4->text();
    f.gestionar = cxTextEdit2->text();
    f.obiectiv = cxTextEdit3->text();
    for (size_t d = 0; d < 8; ++d)
        f.detail[d] = detal[d]->isChecked();
    // Relies on the button ids given in the constructor, where 0 stands for "Fara conditie".
    f.option = static_cast<StockOption>(LMDRadioGroup1->checkedId());
    f.userId = s_.context().IdUtilizator;
    f.allWarehouses = allWarehouses_;
    f.allGroups = allGroups_;
    f.groupsByMainGroup = groupsByMainGroup_;
    return f;
}

// Refreshes the grid from one filter value, so the visible columns match the details the query was
// prepared with.
void TForm367::InterogareStocNew()
{
    const PeriodStockFilter f = filter();
    const auto& columnsList = grid->data().columns();
    // Columns are found by field name, so their order in columns() is free. Unchecking detail 2,
    // for instance, hides both CODBARE and DATA. Detail 6 has no columns of its own and acts only
    // through the filter.
    for (int d = 0; d < 8; ++d)
        for (const QString& field : detailColumns[d])
            for (int c = 0; c < columnsList.size(); ++c)
                if (columnsList[c].field == field)
                    grid->setColumnVisible(c, f.detail[static_cast<size_t>(d)]);
    fill(grid, [&](platform::db::Query& q) { preparePeriodStock(q, f); });
}

void TForm367::LMDButton15Click()
{
    // Uses the current row, not the selection, because the card shows a single item; a negative
    // row means there is none.
    const int r = grid->currentRow();
    if (r < 0)
        return;
    auto* card = s_.commands().sharedWindow<TForm329>();
    if (!card)
        return;
    // The card opens on the working month even when the grid was queried for other dates. The
    // warehouse is passed by name, trimmed of surrounding spaces.
    card->openForItem(grid->value(r, QStringLiteral("IDPROD")).toString(), grid->value(r, QStringLiteral("DENUMIRE")).toString(),
                      grid->value(r, QStringLiteral("UM")).toString(),
                      grid->value(r, QStringLiteral("GESTIUNE")).toString().trimmed(), monthStart(), monthEnd());
    card->show();
    // The card window is shared and may already be open behind this one, where show() alone would
    // not bring it to the front.
    card->raise();
}

} // namespace stock
