// TForm367's reports, its stocktaking panels, the reversal of negative stock
// and the re-pricing of the month's lots.
#include "stock/ui/stock_report_period_window.h"

#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/button_edit.h"
#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/working_context.h"
#include "shell/core/write_pattern.h"
#include "shell/reports/query_rows.h"
#include "shell/reports/report_fonts.h"
#include "shell/reports/report_module_set.h"
#include "shell/reports/report_modules.h"
#include "shell/ui/print_preview_window.h"
#include "shell/ui/grid_lists.h"
#include "stock/ui/stock_report_handover.h"
#include "stock/ui/stock_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace stock {

namespace {

// One key serves three places: enabling the choose button, opening the picker and registering the
// handler for its result. The number 1 beside it in open() and add() must stay equal too, or the
// chosen stocktaking does not come back here.
const QString kStocktakingPicker = QStringLiteral("TForm801");

// The report `name` of the module `module`, or null after telling the user.
platform::report::Report* moduleReport(shell::Services& s, const QString& module, const QString& name)
{
    // A missing report set and an unknown module both end as a null m, so they give the same
    // message as a missing layout. The pointer returned on success refers to an object the module
    // hands out by reference; callers must not delete it.
    shell::ModulRapoarte* m = s.reports() ? shell::ModulDupaInstanta(*s.reports(), module) : nullptr;
    if (!m || !m->AreMacheta(name)) {
        s.messages().eroare(QStringLiteral("Stocuri"), QStringLiteral("Macheta %1 nu exista.").arg(name));
        return nullptr;
    }
    return &m->Raport(name);
}

} // namespace

void TForm367::buildCommission()
{
    comisie = new QGroupBox(QStringLiteral("Comisia de inventariere"), this);
    comisie->setObjectName(QStringLiteral("comisie"));
    auto* l = new QGridLayout(comisie);
    const char* const rows[3] = {"Comisie", "Gestionari", "Contabilitate"};
    for (int r = 0; r < 3; ++r) {
        l->addWidget(new QLabel(QString::fromLatin1(rows[r]), comisie), r, 0);
        for (int c = 0; c < 3; ++c) {
            auto* e = new QLineEdit(comisie);
            e->setObjectName(QStringLiteral("cxTextEdit%1").arg(21 + r * 3 + c));
            // Stored row by row, three names to a row: row 1, column 2 becomes index 5 and gets
            // the name cxTextEdit26 (21 + 3 + 2). LMDButton5Click pairs these indexes with its
            // label names, so the order here and there must change together.
            cxTextEditComisie[static_cast<size_t>(r * 3 + c)] = e;
            l->addWidget(e, r, c + 1);
        }
    }
    cxTextEdit1 = dateField("cxTextEdit1");
    // Made a child of the group box so that the date field appears and disappears with the
    // commission panel.
    cxTextEdit1->setParent(comisie);
    cxCheckBoxEgale = new QCheckBox(QStringLiteral("Cant. si valori egale"), comisie);
    cxCheckBoxEgale->setObjectName(QStringLiteral("cxCheckBoxEgale"));
    cxButton11 = button(comisie, QStringLiteral("Inc&hide"), "cxButton11");
    l->addWidget(new QLabel(QStringLiteral("Data inventar"), comisie), 0, 4);
    l->addWidget(cxTextEdit1, 0, 5);
    l->addWidget(cxCheckBoxEgale, 1, 4, 1, 2);
    l->addWidget(cxButton11, 2, 5);
    // Hiding only takes the panel off the screen. The names, the date and the check box keep their
    // values, and LMDButton5Click reads them whether the panel is open or not.
    comisie->hide();
    connect(cxButton11, &QPushButton::clicked, this, &TForm367::cxButton11Click);
}

void TForm367::buildStocktakingPanel()
{
    inventar = new QGroupBox(QStringLiteral("Inventar"), this);
    inventar->setObjectName(QStringLiteral("inventar"));
    auto* l = new QHBoxLayout(inventar);
    auto* alege = new platform::ui::ButtonEdit(inventar, QStringLiteral("cxButtonEdit1"),
                                               [this] { cxButtonEdit1PropertiesButtonClick(); });
    cxButtonEdit1 = alege->edit;
    // Read-only because the text is just the name of the stocktaking held in idInventar_. Typing
    // here would change the name without changing the id that BitBtn5Click writes to.
    cxButtonEdit1->setReadOnly(true);
    // the stocktakings' register opens the choice; without it nothing can be chosen
    alege->button->setEnabled(s_.pickers().canOpen(kStocktakingPicker));
    BitBtn5 = button(inventar, QStringLiteral("&Salveaza"), "BitBtn5");
    BitBtn4 = button(inventar, QStringLiteral("I&esire"), "BitBtn4");
    // Stays disabled until SeteazaIdInventar receives a positive id.
    BitBtn5->setEnabled(false);
    l->addWidget(new QLabel(QStringLiteral("Inventarul"), inventar));
    l->addWidget(alege, 1);
    l->addWidget(BitBtn5);
    l->addWidget(BitBtn4);
    inventar->hide();
    connect(BitBtn5, &QPushButton::clicked, this, &TForm367::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm367::BitBtn4Click);
}

void TForm367::cxButton12Click()
{
    comisie->show();
    cxTextEditComisie[0]->setFocus();
}

void TForm367::cxButton11Click()
{
    comisie->hide();
}

// Prints the value summary per warehouse. The rows are read first, then the layout is looked up,
// and a failure in either step ends the handler before any preview opens.
void TForm367::LMDButton4Click()
{
    PeriodStockFilter f = filter();
    // The dates typed in the window are replaced by the working month, because the report title
    // names that month; the other filters still apply.
    f.from = monthStart();
    f.to = monthEnd();
    std::unique_ptr<platform::report::RowBuffer> rows;
    // The query lives only inside the lambda, so its rows are copied into a buffer that can be
    // used after the read scope ends.
    if (!shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] {
            platform::db::Query q(rTr_);
            prepareValuationSummary(q, f);
            rows = shell::bufferQueryRows(q);
        }))
        return;
    platform::report::Report* r = moduleReport(s_, QStringLiteral("j"), QStringLiteral("rcentstoc"));
    if (!r)
        return;
    // Months count from 1 and LuniNume from 0, so month 3 takes element 2. Text that is not a
    // number converts to 0, and a value outside 1 to 12 leaves the title without a month name
    // instead of reading past the array.
    const int luna = s_.context().LunaCurenta.toInt();
    r->setText(QStringLiteral("lblTitlu"), QStringLiteral("Centralizator stocuri valorice pe gestiuni in luna ") +
                                               (luna >= 1 && luna <= 12 ? shell::LuniNume[static_cast<size_t>(luna - 1)].toLower()
                                                                        : QString()));
    // The report receives a raw pointer, so rows must stay alive until previewReport returns.
    r->bind(QStringLiteral("pcentstoc"), rows.get());
    previewReport(*r);
}

// Prints the inventory list for the dates in the window, unlike LMDButton4Click, which uses the
// working month. The commission names and the inventory date come from the commission panel.
void TForm367::LMDButton5Click()
{
    const PeriodStockFilter f = filter();
    // Read once so that the query and the visibility of the "faptic" field below follow the same
    // choice.
    const bool egale = cxCheckBoxEgale->isChecked();
    std::unique_ptr<platform::report::RowBuffer> rows;
    if (!shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] {
            platform::db::Query q(rTr_);
            prepareInventoryList(q, f, egale);
            rows = shell::bufferQueryRows(q);
        }))
        return;
    platform::report::Report* r = moduleReport(s_, QStringLiteral("rp1"), QStringLiteral("rlistainv"));
    if (!r)
        return;
    r->setField(QStringLiteral("stoc"), QStringLiteral("STOC"));
    r->setField(QStringLiteral("valoare"), QStringLiteral("VALOARE"));
    r->setVisible(QStringLiteral("faptic"), egale);
    // Same order as cxTextEditComisie: three names each for Comisie, Gestionari and Contabilitate.
    // Index 5, for example, is the third Gestionari box and fills lblGestionar3.
    const char* const names[9] = {"lblComisie1",      "lblComisie2",      "lblComisie3",
                                  "lblGestionar1",    "lblGestionar2",    "lblGestionar3",
                                  "lblContabilitate1", "lblContabilitate2", "lblContabilitate3"};
    for (size_t i = 0; i < 9; ++i)
        r->setText(QString::fromLatin1(names[i]), cxTextEditComisie[i]->text().trimmed());
    // Printed as typed, without being parsed as a date; an empty box also drops the "Data
    // inventar: " caption.
    const QString data = cxTextEdit1->text().trimmed();
    r->setText(QStringLiteral("lblDataInventar"), data.isEmpty() ? QString() : QStringLiteral("Data inventar: ") + data);
    r->bind(QStringLiteral("plistainv"), rows.get());
    previewReport(*r);
}

// Shared last step of the reports: completes the heading from the working context, then shows the
// preview if the window accepts the report.
void TForm367::previewReport(platform::report::Report& r)
{
    QImage sigla;
    // The result is not tested because the logo is optional here: if the read fails, sigla stays a
    // null image and the preview goes on.
    shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] { sigla = shell::SiglaAntet(rTr_.database(), rTr_); });
    shell::CompleteazaAntet(r, s_.context().DataFirma, sigla, shell::FontAntet(s_.context().FontAntet));
    shell::TForm56 previzualizare(s_.messages(), this);
    if (previzualizare.AtribuieRaport(r))
        shell::ArataPrevizualizarea()(previzualizare);
}

void TForm367::cxButton1Click()
{
    // Works on the whole working month, whatever dates the filter holds. The grid is queried again
    // only after a successful write, so that it shows the new prices.
    const bool scris = shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral("Stocuri din luna curenta"),
                                          [&] { applyRecordedPriceChanges(wTr_, monthStart(), monthEnd()); });
    if (scris)
        InterogareStocNew();
}

void TForm367::Storneazastoculnegativ1Click()
{
    const QList<int> rows = grid->selectedRows();
    if (grid->data().rowCount() == 0 || rows.isEmpty() || grid->currentRow() < 0)
        return;
    // Copies the rows into plain values, so the handover does not depend on the grid. id and
    // IDGESTIONAR come from columns the user does not see.
    QList<SelectedLot> lots;
    for (int r : rows) {
        SelectedLot s;
        s.id = grid->value(r, QStringLiteral("id")).toInt();
        s.idprod = grid->value(r, QStringLiteral("IDPROD")).toString();
        s.denumire = grid->value(r, QStringLiteral("DENUMIRE")).toString();
        s.um = grid->value(r, QStringLiteral("UM")).toString();
        s.codbare = grid->value(r, QStringLiteral("CODBARE")).toString();
        s.warehouseId = grid->value(r, QStringLiteral("IDGESTIONAR")).toInt();
        s.warehouseName = grid->value(r, QStringLiteral("GESTIUNE")).toString();
        s.stock = grid->value(r, QStringLiteral("STOC")).toDouble();
        lots << s;
    }
    // the consumption voucher of the reversal is the chosen-lots window's own
    handOverLots(s_, this, 15, lots);
}

// Only opens the panel; the selected rows are read later, when BitBtn5Click saves.
void TForm367::Exportininventar1Click()
{
    inventar->show();
}

// Returns no choice itself. The picked row arrives through the handler added in
// registerPeriodStockPickers.
void TForm367::cxButtonEdit1PropertiesButtonClick()
{
    s_.pickers().open(kStocktakingPicker, 1);
}

// An id of 0 or less disables saving again, so the button follows idInventar_ as long as the id is
// changed through here.
void TForm367::SeteazaIdInventar(int id)
{
    idInventar_ = id;
    BitBtn5->setEnabled(id > 0);
}

void TForm367::BitBtn4Click()
{
    // The chosen stocktaking is kept, so reopening the panel offers the same one.
    inventar->hide();
}

// Writes the selected grid rows to the chosen stocktaking. The detail check comes first, so its
// message appears before the id is looked at.
void TForm367::BitBtn5Click()
{
    const PeriodStockFilter f = filter();
    // An empty text means the current details are acceptable; otherwise the text itself is the
    // message shown.
    if (const QString refuz = stocktakingRefusal(f.detail); !refuz.isEmpty()) {
        s_.messages().eroare(QStringLiteral("Stocuri"), refuz);
        return;
    }
    if (idInventar_ <= 0)
        return;
    QList<StocktakingLine> lines;
    for (int r : grid->selectedRows()) {
        StocktakingLine l;
        l.idprod = grid->value(r, QStringLiteral("IDPROD")).toString();
        l.stoc = grid->value(r, QStringLiteral("STOC")).toDouble();
        l.idGestiune = grid->value(r, QStringLiteral("IDGESTIONAR")).toInt();
        l.idContGest = grid->value(r, QStringLiteral("idcont")).toInt();
        l.pretUnitar = grid->value(r, QStringLiteral("PRETUNITAR")).toDouble();
        l.codBare = grid->value(r, QStringLiteral("CODBARE")).toString();
        lines << l;
    }
    // The panel closes only after a successful write. On failure it stays open with the choice
    // intact, so the user can try again.
    const bool scris = shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] {
        writeStocktaking(wTr_, idInventar_, lines, f.detail[CodBare], s_.context().NumePrenumeUtilizator);
    });
    if (scris)
        inventar->hide();
}

void registerPeriodStockPickers(shell::Services& services)
{
    // The handler keeps a reference to services, which must therefore outlive this registration.
    services.pickers().add(kStocktakingPicker, 1, [&services](const shell::PickedRow& r) {
        // The window is looked up when a row is picked, not when the handler is registered,
        // because it may have been closed meanwhile; false then reports that nobody took the row.
        TForm367* w = services.commands().window<TForm367>();
        if (!w)
            return false;
        w->SeteazaIdInventar(r.integer(QStringLiteral("ID")));
        w->cxButtonEdit1->setText(r.text(QStringLiteral("DENINVENTAR")));
        return true;
    });
}

} // namespace stock
