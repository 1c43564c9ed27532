/*
 * Shows one account's entries for the working month with opening and closing balance, an optional
 * partner filter and a turnover by corresponding account, and starts the adding, changing,
 * deleting, cloning and reversing of notes. Choosing an account or a partner sets idCont_,
 * idPartener_ and the balances; reincarca or dupaFiltru then reloads the grids. The closing
 * balance is worked out from the opening one and the grid's totals, so it has to come after both.
 * Actions on existing notes take their ids and details from the grid's rows, and the buttons for
 * changes are switched off in a closed month.
 */
#include "ledger/ui/account_sheet_window.h"
#include "ledger/ui/window_parts.h"

#include "ledger/note_delete.h"
#include "ledger/ui/box_edit.h"
#include "ledger/ui/note_actions.h"
#include "ledger/ui/note_window.h"
#include "ledger/ui/simple_note_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "platform/db/query.h"
#include "shell/commands/note_deletions.h"
#include "shell/core/company_choice.h"
#include "shell/core/read_scope.h"
#include "shell/core/rights.h"
#include "shell/core/settings_lookup.h"
#include "shell/text/month_dates.h"
#include "shell/text/small_routines.h"
#include "shell/ui/grid_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Fisa contului");

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// The names here are keys: InterogareFisaCont looks its columns up by them, and printing, editing
// and deleting read cells through them, so a rename must be made in all those places. TIPDOC,
// ISDELL and VALOARE are there for the delete and edit actions, not for the reader. SoldFinal asks
// for the totals of VALD and VALC.
QVector<GridColumn> coloaneFisa()
{
    return {
        GridColumn("DATA", "Data", ValueKind::Date, 80).count("#"),
        GridColumn("NRDOC", "Nr. document", ValueKind::Text, 95),
        GridColumn("OBSERVATII", "Explicatii", ValueKind::Text, 220),
        GridColumn("VALD", "Suma debitoare", ValueKind::Number, 105).formatted(",0.00").sum(",0.00"),
        GridColumn("VALC", "Suma creditoare", ValueKind::Number, 110).formatted(",0.00").sum(",0.00"),
        GridColumn("DENCONT", "Contul coresp.", ValueKind::Text, 95),
        GridColumn("NRNOTA", "Nr. nota", ValueKind::Integer, 65),
        GridColumn("DENUMIRE", "Partenerul corespondent", ValueKind::Text, 170),
        GridColumn("NRJURNAL", "Nr. jurnal TVA", ValueKind::Integer, 100).formatted("#"),
        GridColumn("OPERATOR", "Operator", ValueKind::Text, 100).hidden(),
        GridColumn("DATAOP", "Data operarii", ValueKind::Date, 95).hidden(),
        GridColumn("ORAOP", "Ora op.", ValueKind::Time, 70).hidden(),
        GridColumn("OPERATORM", "Operator modificare", ValueKind::Text, 140).hidden(),
        GridColumn("DATAOPM", "Data op mod.", ValueKind::Date, 95).hidden(),
        GridColumn("ORAOPM", "Ora op mod.", ValueKind::Time, 85).hidden(),
        GridColumn("SIMBOLMONEDA", "Moneda", ValueKind::Text, 65).hidden(),
        GridColumn("REFERINTA", "Referinta", ValueKind::Text, 100),
        GridColumn("TIPDOCSIR", "Tip document", ValueKind::Text, 130),
        GridColumn("IDJURNCONT", "Id Jurnal", ValueKind::Integer).hidden(false),
        GridColumn("TAXTYPE", "TaxType", ValueKind::Text, 70),
        GridColumn("TAXCODE", "Cod taxa", ValueKind::Text, 70),
        GridColumn("COTATVA", "Cota taxa", ValueKind::Number, 75).formatted(",#.##"),
        GridColumn("TAXAMOUNT", "Tax Amont", ValueKind::Number, 85).formatted(",#.##").sum(",0.00"),
        GridColumn("DEBITCREDITINDICATOR", "Debit/Credit Indicator", ValueKind::Text, 145),
        GridColumn("TIPDOC", "TIPDOC").hidden(false),
        GridColumn("ISDELL", "ISDELL").hidden(false),
        GridColumn("VALOARE", "VALOARE", ValueKind::Number).hidden(false),
        GridColumn("IDNOTA", "IDNOTA", ValueKind::Integer).hidden(false),
    };
}

// The order matters: RulajulContului writes cells by position 0 to 3 and shows or hides column 3,
// the partner.
QVector<GridColumn> coloaneRulaj()
{
    return {GridColumn("DENCONT", "Cont corespondent", ValueKind::Text, 130),
            GridColumn("DEBIT", "Suma debitoare", ValueKind::Number, 120).formatted(",0.00").sum(",0.00"),
            GridColumn("CREDIT", "Suma creditoare", ValueKind::Number, 120).formatted(",0.00").sum(",0.00"),
            GridColumn("DENUMIRE", "Partener", ValueKind::Text, 220)};
}

// A read-only, right-aligned box for a balance; the amounts arrive as text that is already
// formatted.
QLineEdit* suma(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(130);
    return e;
}

} // namespace

// Only builds and connects the widgets; settings, rights and the saved layout wait for showEvent.
// rTrans_ and wTrans_ work on the same database, the first for the window's reads, the second
// handed to the delete routines for their writes.
TForm88::TForm88(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm88"));
    setWindowTitle(QStringLiteral("Fisa contului din luna curenta "));
    cxButtonEdit1 = new BoxEdit(QStringLiteral("cxButtonEdit1"), this);
    cxButtonEdit1->setMaximumWidth(130);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setReadOnly(true);
    cxButtonEdit2 = new BoxEdit(QStringLiteral("cxButtonEdit2"), this);
    cxCurrencyEdit1 = suma(this, "cxCurrencyEdit1");
    cxCurrencyEdit2 = suma(this, "cxCurrencyEdit2");
    LMDButton6 = buton(this, "LMDButton6", QStringLiteral("&Tipareste nota contabila"));
    LMDButton7 = buton(this, "LMDButton7", QStringLiteral("Act&ualizare fisa cont"));
    LMDButton8 = buton(this, "LMDButton8", QStringLiteral("&Vizualizare document"));

    tabs = new QTabWidget(this);
    cxGrid1DBTableView1 = new platform::ui::Grid(tabs, coloaneFisa());
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setMultiSelect(true);
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    tabs->addTab(cxGrid1DBTableView1, QStringLiteral("Fisa contului"));
    auto* rulaj = new QWidget(tabs);
    LMDButton9 = buton(rulaj, "LMDButton9", QStringLiteral("Ti&pareste"));
    cxCheckBox3 = new QCheckBox(QStringLiteral("Detaliat pe parteneri"), rulaj);
    cxCheckBox3->setObjectName(QStringLiteral("cxCheckBox3"));
    cxGrid2DBTableView1 = new platform::ui::Grid(rulaj, coloaneRulaj());
    cxGrid2DBTableView1->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    cxGrid2DBTableView1->setMultiSelect(true);
    auto* lr = new QVBoxLayout(rulaj);
    auto* baraRulaj = bara({LMDButton9, cxCheckBox3});
    lr->addLayout(baraRulaj);
    lr->addWidget(cxGrid2DBTableView1, 1);
    tabs->addTab(rulaj, QStringLiteral("Rulajul contului"));

    LMDButton3 = buton(this, "LMDButton3", QStringLiteral("&Adauga Nota contabila "));
    LMDButton4 = buton(this, "LMDButton4", QStringLiteral("&Modifica"));
    LMDButton5 = buton(this, "LMDButton5", QStringLiteral("&Sterge"));
    LMDButton2 = buton(this, "LMDButton2", QStringLiteral("&Iesire"));
    cxCheckBox1 = new QCheckBox(QStringLiteral("Format simplificat"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    cxCheckBox2 = new QCheckBox(QStringLiteral("Direct la imprimanta"), this);
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    LMDButton1 = buton(this, "LMDButton1", QStringLiteral("&Fisa contului"));

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Contul contabil"), this));
    sus->addWidget(cxButtonEdit1);
    sus->addWidget(cxTextEdit1, 1);
    sus->addWidget(new QLabel(QStringLiteral("Partenerul"), this));
    sus->addWidget(cxButtonEdit2, 1);
    auto* sus2 = new QHBoxLayout;
    sus2->addWidget(new QLabel(QStringLiteral("Sold initial"), this));
    sus2->addWidget(cxCurrencyEdit1);
    sus2->addWidget(new QLabel(QStringLiteral("Sold final"), this));
    sus2->addWidget(cxCurrencyEdit2);
    sus2->addStretch();
    sus2->addWidget(LMDButton6);
    sus2->addWidget(LMDButton7);
    sus2->addWidget(LMDButton8);
    auto* jos = new QHBoxLayout;
    jos->addWidget(LMDButton3);
    jos->addWidget(LMDButton4);
    jos->addWidget(LMDButton5);
    jos->addWidget(LMDButton2);
    jos->addSpacing(20);
    jos->addWidget(cxCheckBox1);
    jos->addWidget(cxCheckBox2);
    jos->addStretch();
    jos->addWidget(LMDButton1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addLayout(sus2);
    lay->addWidget(tabs, 1);
    lay->addLayout(jos);
    resize(1200, 640);

    platform::ui::closeOnEscape(this);
    connect(cxButtonEdit1, &BoxEdit::left, this, &TForm88::contulTastat);
    // Return only moves the focus to the other box; the typed text is looked up when the box is
    // left. The partner box does the same in the other direction.
    connect(cxButtonEdit1, &QLineEdit::returnPressed, this, [this] { cxButtonEdit2->setFocus(); });
    connect(cxButtonEdit1, &BoxEdit::pickerRequested, this, &TForm88::alegeContulDinPlan);
    connect(cxButtonEdit2, &BoxEdit::left, this, &TForm88::partenerulTastat);
    connect(cxButtonEdit2, &QLineEdit::returnPressed, this, [this] { cxButtonEdit1->setFocus(); });
    connect(cxButtonEdit2, &BoxEdit::pickerRequested, this, &TForm88::alegePartenerul);
    connect(LMDButton7, &QPushButton::clicked, this, &TForm88::ActualizareFisa);
    connect(LMDButton8, &QPushButton::clicked, this, &TForm88::Vizualizaredocument1Click);
    connect(LMDButton6, &QPushButton::clicked, this, &TForm88::TiparesteNota);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm88::TiparesteFisa);
    connect(LMDButton9, &QPushButton::clicked, this, &TForm88::TiparesteRulajul);
    connect(cxCheckBox3, &QCheckBox::toggled, this, &TForm88::RulajulContului);
    // Tab 1 is the turnover. It is read again each time it is opened, because reincarca(false)
    // refreshes the sheet and leaves the turnover as it was. Connecting after both tabs are added
    // keeps construction from setting off a read.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            RulajulContului();
    });
    connect(LMDButton3, &QPushButton::clicked, this, &TForm88::LMDButton3Click);
    connect(LMDButton4, &QPushButton::clicked, this, &TForm88::LMDButton4Click);
    connect(LMDButton5, &QPushButton::clicked, this, &TForm88::LMDButton5Click);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm88::LMDButton4Click);
    connect(cxGrid2DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm88::LMDButton4Click);
    connect(cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this, &TForm88::meniu);
}

void TForm88::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the user's current column layout and focus.
    if (e->spontaneous())
        return;
    const shell::WorkingContext& ctx = s_.context();
    // The file has to be set before restoreLayout, which reads from it.
    cxGrid1DBTableView1->setLayoutFile(platform::ui::gridLayoutPath(ctx.CaleSaveConfig, QStringLiteral("fisacontluna.ini"),
                                                                    shell::CaleFolderSpecial(shell::FolderSpecial::Documente)),
                                       QStringLiteral("fisacontluna"));
    cxGrid1DBTableView1->restoreLayout();
    // Set on each ordinary show, so the buttons come back when the window is shown again in an
    // open month.
    for (QPushButton* b : {LMDButton5, LMDButton4, LMDButton3})
        b->setEnabled(!ctx.LunaInchisa);
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        // Decides whether the two clone entries of the context menu are enabled; if the read
        // fails, clonare_ keeps its former value.
        clonare_ = shell::ConstantaDa(s_.tg().dgest, rTrans_, QStringLiteral("Cloneaza notele contabile"));
    });
    // The boxes offer their picker button only when the matching window can be opened.
    cxButtonEdit1->setPickerAvailable(s_.pickers().canOpen(QStringLiteral("TForm33")));
    cxButtonEdit2->setPickerAvailable(s_.pickers().canOpen(QStringLiteral("TForm68")));
    cxButtonEdit1->setFocus();
}

QString TForm88::text(int row, const char* field) const
{
    return cxGrid1DBTableView1->value(row, QString::fromLatin1(field)).toString();
}

void TForm88::seteazaContul(const ContFisa& c)
{
    cxButtonEdit1->setText(c.simbol);
    cxTextEdit1->setText(c.denumire);
    SeteazaIdCont(c.id);
    // Two copies on purpose: solduri_ may be replaced by a partner's balances, while solduriCont_
    // keeps the account's own for when the filter is removed.
    solduri_ = solduriCont_ = c.solduri;
    SeteazaTipCont(c.tip);
    SeteazaCont(c.simbol);
    SeteazaAltTip(c.altTip);
}

void TForm88::alegeContul(const ContFisa& c)
{
    seteazaContul(c);
    reincarca(true);
}

// R2 to R5 (the working columns of R1 are computed by the sheet's query), R6 on request.
void TForm88::reincarca(bool cuRulaj)
{
    // The rows are loaded first because the closing balance uses the grid's totals;
    // AltCalculSoldInitial then picks account or partner balances, and arataSolduri shows both
    // figures. In another order the closing balance would mix new and old data.
    InterogareFisaCont();
    AltCalculSoldInitial();
    arataSolduri();
    // The turnover takes a query of its own, so callers that only need the sheet refreshed pass
    // false.
    if (cuRulaj)
        RulajulContului();
}

void TForm88::arataSolduri()
{
    const Sold s = Soldinitial();
    cxCurrencyEdit1->setText(platform::ui::formatGridNumber(s.valoare, QStringLiteral(",0.00")));
    // Must be stored before the next line: SoldFinal starts from soldInitial_, and would otherwise
    // use the previous account's balance. Printing the sheet uses the same field.
    soldInitial_ = s;
    cxCurrencyEdit2->setText(platform::ui::formatGridNumber(SoldFinal().valoare, QStringLiteral(",0.00")));
}

void TForm88::InterogareFisaCont()
{
    platform::ui::GridData& d = cxGrid1DBTableView1->data();
    // Cleared before the account is checked, so with no account chosen the grid ends up empty
    // instead of showing old rows.
    d.clearRows();
    if (idCont_ != 0) {
        // Column positions are looked up once, ahead of the loop, to spare about thirty searches
        // by name for each row.
        const auto col = [&d](const char* f) { return d.columnIndex(QString::fromLatin1(f)); };
        const int cData = col("DATA"), cNrDoc = col("NRDOC"), cObs = col("OBSERVATII"), cVald = col("VALD"), cValc = col("VALC"),
                  cDenCont = col("DENCONT"), cNrNota = col("NRNOTA"), cDen = col("DENUMIRE"), cJurnal = col("NRJURNAL"),
                  cOp = col("OPERATOR"), cDataOp = col("DATAOP"), cOraOp = col("ORAOP"), cOpM = col("OPERATORM"),
                  cDataOpM = col("DATAOPM"), cOraOpM = col("ORAOPM"), cMoneda = col("SIMBOLMONEDA"), cRef = col("REFERINTA"),
                  cTipSir = col("TIPDOCSIR"), cId = col("IDJURNCONT"), cTaxType = col("TAXTYPE"), cTaxCode = col("TAXCODE"),
                  cCota = col("COTATVA"), cTax = col("TAXAMOUNT"), cDc = col("DEBITCREDITINDICATOR"), cTip = col("TIPDOC"),
                  cIsDell = col("ISDELL"), cValoare = col("VALOARE"), cIdNota = col("IDNOTA");
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            // The callback runs once per entry and appends straight to the grid's data; an
            // idPartener_ of 0 stands for no partner filter.
            CitesteFisa(rTrans_, s_.context().sufixLuna(), idCont_, idPartener_, [&](const RandFisa& f) {
                const int r = d.appendRow();
                d.setValue(r, cData, f.data);
                d.setValue(r, cNrDoc, f.nrDoc);
                d.setValue(r, cObs, f.observatii);
                d.setValue(r, cVald, f.vald);
                d.setValue(r, cValc, f.valc);
                d.setValue(r, cDenCont, f.denCont);
                d.setValue(r, cNrNota, f.nrNota);
                d.setValue(r, cDen, f.denumire);
                // An entry without a VAT journal leaves the cell unset.
                if (!f.nrJurnal.isNull())
                    d.setValue(r, cJurnal, f.nrJurnal);
                d.setValue(r, cOp, f.operatorNume);
                d.setValue(r, cDataOp, f.dataOp);
                d.setValue(r, cOraOp, f.oraOp);
                d.setValue(r, cOpM, f.operatorM);
                d.setValue(r, cDataOpM, f.dataOpM);
                d.setValue(r, cOraOpM, f.oraOpM);
                d.setValue(r, cMoneda, f.simbolMoneda);
                d.setValue(r, cRef, f.referinta);
                d.setValue(r, cTipSir, f.tipDocSir);
                d.setValue(r, cId, f.idJurnCont);
                d.setValue(r, cTaxType, f.taxType);
                d.setValue(r, cTaxCode, f.taxCode);
                d.setValue(r, cCota, f.cotaTva);
                d.setValue(r, cTax, f.taxAmount);
                d.setValue(r, cDc, f.debitCreditIndicator);
                d.setValue(r, cTip, f.tipDoc);
                d.setValue(r, cIsDell, f.isDell);
                d.setValue(r, cValoare, f.valoare);
                d.setValue(r, cIdNota, f.idNota);
            });
        });
    }
    // Needed even when nothing was read, as the view still has to drop its former rows.
    cxGrid1DBTableView1->refresh();
}

void TForm88::AltCalculSoldInitial()
{
    // Partner balances replace the account's only when both are chosen; otherwise the copy kept by
    // seteazaContul is put back, so removing the filter needs no new read.
    if (idPartener_ != 0 && idCont_ != 0)
        shell::readScoped(rTrans_, s_.messages(), kTitlu,
                          [&] { solduri_ = SolduriPartener(rTrans_, s_.context().sufixLuna(), idCont_, idPartener_); });
    else
        solduri_ = solduriCont_;
}

Sold TForm88::Soldinitial() const
{
    // With no account both type and balances are meaningless, so a default Sold is returned.
    return idCont_ == 0 ? Sold{} : ledger::SoldInitial(tipCont_, solduri_);
}

SoldFinalCont TForm88::SoldFinal() const
{
    const platform::ui::GridModel& m = cxGrid1DBTableView1->model();
    const platform::ui::GridData& d = m.data();
    // An empty sheet passes no debit total at all, which the calculation can tell apart from
    // debits that add up to 0. The credit total is passed in both cases.
    std::optional<double> debit;
    if (!m.arrangedRows().empty())
        debit = m.total(d.columnIndex(QStringLiteral("VALD")));
    return ledger::SoldFinal(tipCont_, soldInitial_, debit, m.total(d.columnIndex(QStringLiteral("VALC"))));
}

void TForm88::RulajulContului()
{
    platform::ui::GridData& d = cxGrid2DBTableView1->data();
    d.clearRows();
    const bool peParteneri = cxCheckBox3->isChecked();
    if (idCont_ != 0)
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            // The flag decides how the rows are grouped in the read itself, so switching the check
            // box means reading again, not just showing a column.
            for (const RandRulaj& r : CitesteRulajul(rTrans_, s_.context().sufixLuna(), idCont_, idPartener_, peParteneri)) {
                const int i = d.appendRow();
                d.setValue(i, 0, r.denCont);
                d.setValue(i, 1, r.debit);
                d.setValue(i, 2, r.credit);
                d.setValue(i, 3, r.denumire);
            }
        });
    // The partner column makes sense only in the detailed form; visibility is set on each load so
    // that it follows the check box.
    cxGrid2DBTableView1->setColumnVisible(3, peParteneri);
    cxGrid2DBTableView1->refresh();
}

void TForm88::dupaNota(int idJurnCont)
{
    // Row numbers may shift after a reload, so the cursor is put back by the note's id and not by
    // its position.
    reincarca(false);
    cxGrid1DBTableView1->positionOn(QStringLiteral("IDJURNCONT"), idJurnCont);
}

void TForm88::contulTastat()
{
    const QString text = cxButtonEdit1->text().trimmed();
    // Leaving the box empty, or with the symbol already loaded, changes nothing; this spares a
    // reload each time the focus merely passes through. ActualizareFisa is the way to read the
    // same account again.
    if (text.isEmpty() || (text == cont_ && idCont_ != 0))
        return;
    // Checked before the account is read, so a forbidden symbol is cleared without its name or
    // balances being shown.
    if (restrictionat(text)) {
        cxButtonEdit1->clear();
        return;
    }
    std::optional<ContFisa> c;
    // A failed read ends here and leaves the typed text alone; a read that works but finds nothing
    // leaves c empty and is handled below.
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = ContulDupaSimbol(rTrans_, s_.context().sufixLuna(), text); }))
        return;
    // Only accounts without analytic accounts under them can have a sheet, so the two refusals
    // share the clearing and differ in the message.
    if (!c || c->areAnalitice()) {
        cxButtonEdit1->clear();
        s_.messages().eroare(kTitlu, c ? QStringLiteral("Contul introdus are analitice !!!!")
                                      : QStringLiteral("Contul introdus nu exista !!!!"));
        // The focus had already left the box, so it is brought back for another try.
        cxButtonEdit1->setFocus();
        return;
    }
    alegeContul(*c);
}

bool TForm88::restrictionat(const QString& simbol)
{
    try {
        // The restriction is looked up through the users' own transaction, so it needs a scope
        // separate from rTrans_; opening the scope inside the try lets a failure there reach the
        // handler too.
        shell::ReadScope scope(s_.tg().rUsers);
        return shell::ContRestrictionat(s_.tg().useri, s_.tg().rUsers, s_.context().IdUtilizator, simbol.trimmed());
    } catch (const std::exception&) {
        return false;   // without the users database no account is forbidden
    }
}

void TForm88::alegeContulDinPlan()
{
    s_.pickers().open(QStringLiteral("TForm33"), 7);
    // An account picked from the list goes through the same check as a typed one.
    if (restrictionat(cxButtonEdit1->text())) {
        cxButtonEdit1->clear();
        return;
    }
    // The picker's result is not returned here; the code goes by idCont_ and reloads even if the
    // same account was chosen again.
    if (idCont_ != 0)
        reincarca(true);
}

void TForm88::dupaFiltru()
{
    // Same rule as in arataSolduri: the opening balance is stored first, then the rows are loaded,
    // and only then can the closing balance be taken from their totals.
    AltCalculSoldInitial();
    const Sold s = Soldinitial();
    cxCurrencyEdit1->setText(platform::ui::formatGridNumber(s.valoare, QStringLiteral(",0.00")));
    soldInitial_ = s;
    InterogareFisaCont();
    cxCurrencyEdit2->setText(platform::ui::formatGridNumber(SoldFinal().valoare, QStringLiteral(",0.00")));
    RulajulContului();
}

void TForm88::partenerulTastat()
{
    const QString text = cxButtonEdit2->text().trimmed();
    // Emptying the box removes the filter. If there was none, nothing is reloaded.
    if (text.isEmpty()) {
        if (idPartener_ != 0) {
            SeteazaIdPartener(0);
            SeteazaDenumirePartener(QString());
            dupaFiltru();
        }
        return;
    }
    // The name already in force needs no new search.
    if (text == denPartener_ && idPartener_ != 0)
        return;
    QVector<QPair<int, QString>> gasiti;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select IDPARTENER, DENUMIRE from PARTENERI where lower(DENUMIRE) like :p"));
        // Matches the start of the name without regard to case: "alfa" finds "Alfa SRL" but not
        // "Beta Alfa".
        q.set("p", text.toLower() + QLatin1Char('%'));
        for (q.open(); !q.eof(); q.next())
            gasiti.append(qMakePair(q.field(0).asInt(), q.field(1).asString().trimmed()));
    });
    if (gasiti.isEmpty()) {
        s_.messages().eroare(QStringLiteral("Fisa contului "), QStringLiteral("Partenerul introdus nu exista"));
        cxButtonEdit2->clear();
        cxButtonEdit2->setFocus();
        return;
    }
    if (gasiti.size() == 1) {
        // A single match is taken at once, and the box gets the full stored name in place of the
        // typed beginning. denPartener_ is set to the same text, so the next time the box is left
        // the comparison above sees no change.
        SeteazaIdPartener(gasiti.front().first);
        cxButtonEdit2->setText(gasiti.front().second);
        SeteazaDenumirePartener(gasiti.front().second);
        dupaFiltru();
        return;
    }
    // With several matches the partner window opens with the typed text as its search. The id is
    // remembered first, so that closing the window without another choice costs no reload.
    const int inainte = idPartener_;
    s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, text});
    s_.pickers().open(QStringLiteral("TForm68"), 6);
    if (idPartener_ != inainte)
        dupaFiltru();
}

void TForm88::alegePartenerul()
{
    s_.pickers().open(QStringLiteral("TForm68"), 6);
    dupaFiltru();
}

void TForm88::ActualizareFisa()
{
    std::optional<ContFisa> c;
    shell::readScoped(rTrans_, s_.messages(), kTitlu,
                      [&] { c = ContulDupaSimbol(rTrans_, s_.context().sufixLuna(), cxButtonEdit1->text()); });
    // Rereading the account brings in balances changed since it was loaded. If the symbol is not
    // found, the former account stays and only its rows are refreshed.
    if (c)
        seteazaContul(*c);
    reincarca(false);
    const auto& randuri = cxGrid1DBTableView1->model().arrangedRows();
    // Goes to the last row in display order, which depends on how the grid is sorted or filtered.
    if (!randuri.empty())
        cxGrid1DBTableView1->positionOnRow(randuri.back());
}

void TForm88::LMDButton3Click()
{
    if (cxCheckBox1->isChecked()) {
        auto* w = new TForm290(s_);
        // Each simplified note window is new and frees itself on closing, so no pointer to it is
        // kept here.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return;
    }
    TForm90* w = fereastraNotei(s_);
    if (!w)
        return;
    w->SeteazaModificare(1);
    w->incarca({}, true);
    w->show();
    w->raise();
}

void TForm88::LMDButton4Click()
{
    const int r = cxGrid1DBTableView1->currentRow();
    // The month is checked here as well as on the button, because choosing a row in a grid calls
    // this method directly.
    if (idCont_ == 0 || r < 0 || s_.context().LunaInchisa)
        return;
    SeteazaPozitieGrila(r);
    DeschideNotaPentruModificare(s_, rTrans_, text(r, "IDJURNCONT").toInt(), text(r, "TIPDOC"), true);
}

void TForm88::LMDButton5Click()
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (idCont_ == 0 || r < 0 || cxGrid1DBTableView1->value(r, QStringLiteral("IDJURNCONT")).isNull())
        return;
    // Remembered before the delete, since the reload below rebuilds the rows.
    SeteazaPozitieGrila(r);
    // RandNota is filled by position, so the order here has to follow its declaration: id, type,
    // ISDELL, amount, number, date, explanation, partner.
    const RandNota rand{text(r, "IDJURNCONT").toInt(), text(r, "TIPDOC"), text(r, "ISDELL"),
                        cxGrid1DBTableView1->value(r, QStringLiteral("VALOARE")).toDouble(), text(r, "NRDOC"),
                        cxGrid1DBTableView1->value(r, QStringLiteral("DATA")).toDate(), text(r, "OBSERVATII"),
                        text(r, "DENUMIRE")};
    const MediuStergere m{s_.tg().dgest, wTrans_, rTrans_, s_.context(), s_.messages(), s_.state<shell::StergeriNote>(),
                          kTitlu};
    // If nothing was deleted, the grid and the cursor stay as they are.
    if (ledger::StergeNota(rand, m) == RezultatStergere::Nimic)
        return;
    reincarca(false);
    // The cursor goes to the row that moved into the gap, or to the last one. If row 4 of rows 0
    // to 4 is deleted, four rows remain and min(4, 3) gives 3; an emptied sheet gives -1.
    cxGrid1DBTableView1->positionOnRow(std::min(pozitieGrila_, cxGrid1DBTableView1->data().rowCount() - 1));
}

void TForm88::Stergenotelecontabilefararestrictii1Click()
{
    // The menu entry is greyed out only for a closed month, so the user's right is tested here,
    // and a user without it gets no message.
    if (s_.context().LunaInchisa || !s_.hasRight(461))
        return;
    // Asked once for the whole selection, not for each note.
    if (!s_.messages().confirma(QStringLiteral("Note contabile"), QStringLiteral("Sigur sterg nota contabila selectata ? "), 1))
        return;
    QVector<RandNota> randuri;
    // All details are collected before the first delete, so the rows need not be read while the
    // data changes. The amount is passed as 0 here, unlike in LMDButton5Click.
    for (int r : cxGrid1DBTableView1->selectedRows())
        randuri.append({text(r, "IDJURNCONT").toInt(), text(r, "TIPDOC"), text(r, "ISDELL"), 0, text(r, "NRDOC"),
                        cxGrid1DBTableView1->value(r, QStringLiteral("DATA")).toDate(), text(r, "OBSERVATII"),
                        text(r, "DENUMIRE")});
    const MediuStergere m{s_.tg().dgest, wTrans_, rTrans_, s_.context(), s_.messages(), s_.state<shell::StergeriNote>(),
                          QString()};
    // The sheet is read again only when the routine reports success.
    if (StergeNoteFaraRestrictii(randuri, m))
        reincarca(false);
}

void TForm88::Vizualizaredocument1Click()
{
    // The document is found by its type and number, not by the note id, so the view also works in
    // a closed month.
    const int r = cxGrid1DBTableView1->currentRow();
    if (r >= 0)
        VizualizeazaDocument(s_, text(r, "TIPDOCSIR"), text(r, "NRDOC"), true);
}

void TForm88::noteNoi(bool stornare, bool altaLuna)
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (idCont_ == 0 || r < 0)
        return;
    // Filled only when another month is chosen; it stays empty for a note in the current month.
    std::optional<shell::RandLuna> luna;
    if (altaLuna) {
        // the month chosen in the "Luna-anul" list
        std::vector<shell::RandLuna> luni;
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { luni = shell::LunileFirmei(s_.tg().dgest, rTrans_); });
        QDialog d(this);
        d.setWindowTitle(stornare ? QStringLiteral("Storneaza nota contabila in luna") : QStringLiteral("Cloneaza nota contabila in luna"));
        auto* lista = new QComboBox(&d);
        // An empty first entry makes index 0 mean "nothing chosen", so no month is taken by
        // default.
        lista->addItem(QString());
        for (const shell::RandLuna& l : luni)
            lista->addItem(l.luna.trimmed() + QLatin1Char('-') + l.anul.trimmed(), l.idluna);
        auto* ok = new QPushButton(stornare ? QStringLiteral("&Storneaza") : QStringLiteral("&Cloneaza"), &d);
        auto* iesire = new QPushButton(QStringLiteral("&Iesire"), &d);
        auto* l = new QFormLayout(&d);
        l->addRow(QStringLiteral("Luna-anul"), lista);
        auto* b = new QHBoxLayout;
        b->addWidget(ok);
        b->addWidget(iesire);
        l->addRow(b);
        connect(iesire, &QPushButton::clicked, &d, &QDialog::reject);
        connect(ok, &QPushButton::clicked, &d, [&] {
            // The dialog stays open after the message, so the user can choose again; accept is
            // reached only with a real month.
            if (lista->currentIndex() <= 0) {
                s_.messages().eroare(kTitlu, QStringLiteral("Nu ati selectat nici o luna !!!"));
                return;
            }
            d.accept();
        });
        if (d.exec() != QDialog::Accepted)
            return;
        // The list stores only the id, so the full record, which SchimbaLuna needs, is found again
        // from it.
        for (const shell::RandLuna& x : luni)
            if (x.idluna == lista->currentData().toInt())
                luna = x;
    } else if (s_.context().LunaInchisa) {
        // A closed working month stops only notes meant for that same month; for another month it
        // is merely the source.
        return;
    }
    SeteazaPozitieGrila(r);
    // The source note is prepared while the working month is still the one its id belongs to.
    // Switching the month first would leave the id pointing into another month's journal.
    TForm90* w = PregatesteNotaNoua(s_, rTrans_, text(r, "IDJURNCONT").toInt(),
                                    {stornare ? FelIncarcare::Stornare : FelIncarcare::Clonare, altaLuna},
                                    stornare ? QStringLiteral("Sigur stornez nota contabila ?")
                                             : QStringLiteral("Sigur clonez nota contabila ?"));
    // No window means there is no note to show, and the working month must not be switched either.
    if (!w)
        return;
    if (altaLuna) {
        if (!luna)
            return;
        s_.companyChoice().SchimbaLuna(*luna, s_.tg().tranzuseri);
        // The switch moves the whole program to the chosen month, so this window's buttons must
        // follow if that month is closed.
        if (s_.context().LunaInchisa)
            for (QPushButton* b : {LMDButton5, LMDButton4, LMDButton3})
                b->setEnabled(false);
    }
    w->show();
    w->raise();
}

void TForm88::Cloneazanotacontabila1Click()
{
    noteNoi(false, false);
}

void TForm88::Storneazanotacontabila1Click()
{
    noteNoi(true, false);
}

void TForm88::inAltaLuna(bool stornare)
{
    noteNoi(stornare, true);
}

void TForm88::meniu(const QPoint& p)
{
    QMenu m(this);
    m.addAction(QStringLiteral("Salveaza configuratia ..."), this, [this] { cxGrid1DBTableView1->saveLayout(); });
    m.addAction(QStringLiteral("Export in Excel"), this, &TForm88::exportaInExcel);
    m.addSeparator();
    // Both clone entries depend on the setting read in showEvent; the reversal entries further
    // down do not.
    m.addAction(QStringLiteral("Cloneaza nota contabila ..."), this, &TForm88::Cloneazanotacontabila1Click)->setEnabled(clonare_);
    m.addAction(QStringLiteral("Cloneaza nota contabila in luna ..."), this, [this] { inAltaLuna(false); })->setEnabled(clonare_);
    m.addAction(QStringLiteral("Sterge notele contabile fara restrictii ..."), this,
                &TForm88::Stergenotelecontabilefararestrictii1Click)
        ->setEnabled(!s_.context().LunaInchisa);
    m.addAction(QStringLiteral("Vizualizare document ..."), this, &TForm88::Vizualizaredocument1Click);
    m.addSeparator();
    m.addAction(QStringLiteral("Storneaza nota contabila ..."), this, &TForm88::Storneazanotacontabila1Click);
    m.addAction(QStringLiteral("Storneaza nota contabila in luna ..."), this, [this] { inAltaLuna(true); });
    // The signal gives the point relative to the grid, while the menu needs screen coordinates.
    // exec returns once the menu is closed, so a local QMenu is enough.
    m.exec(cxGrid1DBTableView1->mapToGlobal(p));
}

void TForm88::exportaInExcel()
{
    // The proposed name carries the account from the box, for example FisaCont_4427.
    shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid1DBTableView1),
                          QStringLiteral("FisaCont_") + cxButtonEdit1->text(), kTitlu);
}

} // namespace ledger
