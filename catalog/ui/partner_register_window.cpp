/*
 * Builds the partner register and runs its main work: listing partners by the chosen filters,
 * showing the focused partner's details, and opening, deleting, checking or choosing partners. The
 * filter controls feed InterogarePartener, which fills the main grid and then has
 * InterogarePozitiiPart read the details for the tab in view. Changes follow one path: remember
 * the position, do the work, read the list again and go back to that position. The same class
 * serves as the register and as a picker; the mode number decides what a choice does. Reads and
 * writes go through separate transactions, which all methods share.
 */
#include "catalog/ui/partner_register_window.h"
#include "catalog/partner_delete.h"
#include "catalog/partner_fiscal_code_check.h"
#include "catalog/partner_listing.h"
#include "catalog/partner_lists.h"
#include "catalog/partner_load.h"
#include "catalog/partner_picked_row.h"
#include "catalog/ui/partner_card_window.h"
#include "catalog/ui/partner_register_columns.h"
#include "catalog/ui/top_partners_windows.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/ui/picker_keys.h"
#include "shell/ui/grid_lists.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Dosar parteneri (clienti/furnizori/salariati/gestiuni/etc)");
const QString kTitluParteneri = QStringLiteral("Parteneri");

// the detail tabs, by position
enum Tab { TabBanci, TabContacte, TabSedii, TabObservatii, TabSolduri };

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // In a QDialog push buttons are auto-default, so without this Enter in the search field could
    // also press a button.
    b->setAutoDefault(false);
    return b;
}

platform::ui::Grid* grid(QWidget* parent, const char* name, QVector<platform::ui::GridColumn> columns)
{
    auto* g = new platform::ui::Grid(parent, std::move(columns));
    g->setObjectName(QLatin1String(name));
    g->setFilterPrompt(QStringLiteral("Apasati aici pentru a defini un filtru"));
    // Several rows can be selected, which the picker modes that take all selected rows and the
    // online refresh rely on.
    g->setMultiSelect(true);
    return g;
}

} // namespace

// The transactions are bound to the databases here, so services.tg() must be ready before a window
// is created. Opening the database can wait, because showEvent checks for it.
TForm68::TForm68(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest),
      rTransDoc_(services.tg().dbDoc), wTransDoc_(services.tg().dbDoc)
{
    setObjectName(QStringLiteral("TForm68"));
    setWindowTitle(kTitlu);

    caut = new QLineEdit(this);
    caut->setObjectName(QStringLiteral("caut"));
    cxButton1 = button(this, "cxButton1", QStringLiteral("&Actualizare"));
    sort = new QComboBox(this);
    sort->setObjectName(QStringLiteral("sort"));
    sort->addItems(partnerSearchOptions());
    dxPickEdit1 = new QComboBox(this);
    dxPickEdit1->setObjectName(QStringLiteral("dxPickEdit1"));
    dxPickEdit1->setMinimumContentsLength(16);
    cxButton2 = button(this, "cxButton2", QStringLiteral("&Valideaza alegerea"));
    cxCheckBox1 = new QCheckBox(QStringLiteral("Toti partenerii"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));

    cxGridDBTableView2 = grid(this, "cxGridDBTableView2", partnerColumns());
    cxGrid1DBTableView1 = grid(this, "cxGrid1DBTableView1", bankAccountColumns());
    cxGrid2DBTableView1 = grid(this, "cxGrid2DBTableView1", contactPersonColumns());
    cxGrid3DBTableView1 = grid(this, "cxGrid3DBTableView1", branchColumns());
    cxGrid5DBTableView1 = grid(this, "cxGrid5DBTableView1", balanceRowColumns());
    cxDBMemo1 = new QPlainTextEdit(this);
    cxDBMemo1->setObjectName(QStringLiteral("cxDBMemo1"));
    cxDBMemo1->setReadOnly(true);
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    // The first five tabs must be added in the order of enum Tab, since InterogarePozitiiPart
    // switches on the index: TabBanci is 0 and TabSolduri is 4. Further tabs go after these.
    cxPageControl1->addTab(cxGrid1DBTableView1, QStringLiteral("Conturi bancare"));
    cxPageControl1->addTab(cxGrid2DBTableView1, QStringLiteral("Persoane de contact"));
    cxPageControl1->addTab(cxGrid3DBTableView1, QStringLiteral("Adrese de livrare / Alte sedii parteneri"));
    cxPageControl1->addTab(cxDBMemo1, QStringLiteral("Observatii"));
    // the balances grid hides without its right; its tab stays
    auto* solduri = new QWidget(this);
    auto* sl = new QVBoxLayout(solduri);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(cxGrid5DBTableView1);
    cxPageControl1->addTab(solduri, QStringLiteral("Solduri si rulaje"));

    LMDButton1 = button(this, "LMDButton1", QStringLiteral("&Partener nou"));
    LMDButton2 = button(this, "LMDButton2", QStringLiteral("&Modifica date"));
    LMDButton3 = button(this, "LMDButton3", QStringLiteral("&Sterge partener"));
    LMDButton4 = button(this, "LMDButton4", QStringLiteral("&Iesire"));

    // filled by pickers for the county update and the merge, which show them
    dxEdit4 = new QLineEdit(this);
    dxEdit4->setObjectName(QStringLiteral("dxEdit4"));
    dxEdit4->setReadOnly(true);
    // A child that is in no layout would otherwise appear in the top left corner of the window.
    dxEdit4->hide();
    cxButtonEdit3 = new QLineEdit(this);
    cxButtonEdit3->setObjectName(QStringLiteral("cxButtonEdit3"));
    cxButtonEdit3->setReadOnly(true);
    cxTextEdit8 = new QLineEdit(this);
    cxTextEdit8->setObjectName(QStringLiteral("cxTextEdit8"));

    auto* export_ = new QAction(QStringLiteral("Export in Excel"), this);
    salveazaConfiguratia = new QAction(QStringLiteral("Salveaza configuratia ..."), this);
    esteazacodfiscal1 = new QAction(QStringLiteral("Testeaza cod fiscal "), this);
    esteazacodfiscal1->setObjectName(QStringLiteral("esteazacodfiscal1"));
    auto* view = cxGridDBTableView2->view();
    // With this policy Qt builds the context menu from the view's own list of actions, which is
    // the list arrangeContextMenu sets.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    meniu_ << export_ << salveazaConfiguratia;
    addMergePanel();

    auto* rand1 = new QHBoxLayout;
    rand1->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    rand1->addWidget(caut, 1);
    rand1->addWidget(cxButton1);
    rand1->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    rand1->addWidget(sort);
    rand1->addWidget(new QLabel(QStringLiteral("Grupare"), this));
    rand1->addWidget(dxPickEdit1);
    rand1->addWidget(cxButton2);
    auto* rand2 = new QHBoxLayout;
    rand2->addWidget(cxCheckBox1);
    addStatementCommands(rand2);
    addFileCommands(rand2);
    rand2->addStretch();
    addOnlineCommands(rand2);
    addSmsPanel();
    addAlertPanel();
    addMassUpdateCommands();
    addDiscountCommands();
    // Has to follow the add... calls, because it collects actions such as the one
    // addOnlineCommands creates.
    arrangeContextMenu();
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(cxGridDBTableView2);
    split->addWidget(cxPageControl1);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {LMDButton1, LMDButton2, LMDButton3})
        jos->addWidget(b);
    jos->addStretch();
    TopParteneri = button(this, "TopParteneri", QStringLiteral("Top parteneri"));
    TopParteneri->hide();
    jos->addWidget(TopParteneri);
    jos->addWidget(LMDButton4);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(rand1);
    lay->addLayout(rand2);
    lay->addWidget(split, 1);
    lay->addLayout(jos);
    resize(1300, 680);

    shell::installPickerKeys(caut, cxGridDBTableView2, [this] { InterogarePartener(); }, {Qt::Key_Down, Qt::Key_PageDown},
                             {Qt::Key_Up, Qt::Key_PageUp});
    connect(cxButton1, &QPushButton::clicked, this, &TForm68::InterogarePartener);
    connect(cxCheckBox1, &QCheckBox::toggled, this, &TForm68::InterogarePartener);
    // The button, a chosen partner row and a chosen bank account all confirm in the same way;
    // ValideazaBanca works out for itself whether an account goes along.
    connect(cxButton2, &QPushButton::clicked, this, &TForm68::ValideazaBanca);
    connect(cxGridDBTableView2, &platform::ui::Grid::rowChosen, this, &TForm68::ValideazaBanca);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm68::ValideazaBanca);
    // Changing the partner and changing the tab both lead to the same method, since the details
    // depend on both.
    connect(cxGridDBTableView2, &platform::ui::Grid::currentRowChanged, this, &TForm68::InterogarePozitiiPart);
    connect(cxPageControl1, &QTabWidget::currentChanged, this, &TForm68::InterogarePozitiiPart);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm68::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm68::LMDButton2Click);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm68::LMDButton3Click);
    connect(LMDButton4, &QPushButton::clicked, this, &QDialog::close);
    connect(TopParteneri, &QPushButton::clicked, this, &TForm68::TopParteneriClick);
    connect(export_, &QAction::triggered, this, &TForm68::ExportClick);
    connect(salveazaConfiguratia, &QAction::triggered, this, [this] { cxGridDBTableView2->saveLayout(); });
    connect(esteazacodfiscal1, &QAction::triggered, this, &TForm68::esteazacodfiscal1Click);
}

// Runs at each show, so a window that is shown again gets current rights and groupings and goes
// back to the first filter option. The search text and the check box are left alone, which lets
// openPartnerPicker set a text before the window appears.
void TForm68::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // With the database closed the window still appears, but rights, choices and the list are not
    // loaded.
    if (!s_.tg().dgest.isOpen())
        return;
    const shell::WorkingContext& ctx = s_.context();
    if (!ctx.CaleSaveConfig.isEmpty()) {
        const QString documente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        cxGridDBTableView2->setLayoutFile(
            platform::ui::gridLayoutPath(ctx.CaleSaveConfig, QStringLiteral("dosarparteneri.ini"), documente),
            QStringLiteral("Dosar parteneri"));
    }
    applyRights();
    SeteazaIdSablonDobanda(0);
    sablon->clear();
    QStringList grupe;
    // If this read fails, grupe stays empty and the list below is read without a grouping.
    shell::readScoped(rTrans_, s_.messages(), kTitluParteneri, [&] { grupe = groupingChoices(rTrans_); });
    dxPickEdit1->clear();
    dxPickEdit1->addItems(grupe);
    sort->setCurrentIndex(0);
    dxPickEdit1->setCurrentIndex(0);
    caut->setFocus();
    // Comes last because it reads the controls that were just reset.
    InterogarePartener();
}

// Each right enables one command, apart from the balances grid, which is hidden instead. It uses
// controls made by the add... methods, so it can run only after the constructor has finished them.
void TForm68::applyRights()
{
    LMDButton1->setEnabled(s_.hasRight(30));
    LMDButton2->setEnabled(s_.hasRight(32));
    LMDButton3->setEnabled(s_.hasRight(33));
    esteazacodfiscal1->setEnabled(s_.hasRight(37));
    cxGrid5DBTableView1->setVisible(s_.hasRight(36));
    aplicaZilePlata->setEnabled(s_.hasRight(38));
    aplicaZileIncasare->setEnabled(s_.hasRight(39));
    aplicaTipPartener->setEnabled(s_.hasRight(40));
    Unificarepartener1->setEnabled(s_.hasRight(41));
    AdvGlowButton9->setEnabled(s_.hasRight(42));
    // The same right guards the two condition fields on the card in LMDButton2Click, so keep the
    // two in step.
    aplicaConditii->setEnabled(s_.hasRight(1319));
}

// Collects the filters into a PartnerListing, fills the grid from it and then refreshes the
// details, as the focused row may be another partner now. The picker mode is part of the filter,
// so it must be set before the first listing.
void TForm68::InterogarePartener()
{
    PartnerListing l;
    l.totiPartenerii = cxCheckBox1->isChecked();
    // The first entry stands for no grouping, so index 0, or -1 in an empty box, passes an empty
    // string; from index 1 on the text itself is passed.
    l.grupare = dxPickEdit1->currentIndex() > 0 ? dxPickEdit1->currentText() : QString();
    l.modAlegere = mod_;
    // An empty selection gives -1, which is raised to 0, the first search option.
    l.criteriu = std::max(0, sort->currentIndex());
    l.text = caut->text();
    shell::readScoped(rTrans_, s_.messages(), kTitluParteneri, [&] {
        platform::db::Query q(rTrans_);
        prepareListing(q, l);
        q.open();
        cxGridDBTableView2->fill(q);
    });
    // Called after the read scope has ended, because the detail lists open their own scopes on the
    // same transaction.
    InterogarePozitiiPart();
}

// Returns -1 when no row has the focus; fillDetail takes a negative id as the sign to empty its
// list.
int TForm68::focusedPartner() const
{
    const int r = cxGridDBTableView2->currentRow();
    return r < 0 ? -1 : cxGridDBTableView2->value(r, QStringLiteral("IDPARTENER")).toInt();
}

// Reads only what the tab in view needs, so moving through the partners does not query every
// detail list. The other grids may therefore still hold an earlier partner's rows, which
// ValideazaBanca allows for.
void TForm68::InterogarePozitiiPart()
{
    switch (cxPageControl1->currentIndex()) {
    case TabBanci:
        InterogareBanca();
        InterogarePersoaneContact();
        break;
    case TabContacte:
        InterogarePersoaneContact();
        break;
    case TabSedii:
        InterogareSedii();
        break;
    case TabObservatii: {
        // The notes come from the row already loaded in the main grid, so this tab needs no query.
        const int r = cxGridDBTableView2->currentRow();
        cxDBMemo1->setPlainText(r < 0 ? QString() : cxGridDBTableView2->value(r, QStringLiteral("OBSERVATII")).toString());
        break;
    }
    case TabSolduri:
        InterogareSolduri();
        break;
    default:
        // Tabs added by the helper methods have no place in enum Tab and are recognised by their
        // widget, whatever their position.
        if (cxPageControl1->currentWidget() == gridDiscount)
            InterogDiscount();
        else if (cxPageControl1->currentWidget() == gridFisiere)
            InterogFisiere();
        else if (cxPageControl1->currentWidget() == gridAtentionari)
            InterogareAtentioanare();
        break;
    }
}

namespace {

// A detail list of the focused partner; emptied when there is none.
void fillDetail(platform::db::Transaction& tr, shell::Mesaje& m, platform::ui::Grid* g, int idPartener,
                const std::function<void(platform::db::Query&)>& prepare)
{
    // Without clearing, the rows of the partner focused before would stay on screen. The refresh
    // is needed because the rows are removed directly from the grid's data.
    if (idPartener < 0) {
        g->data().clearRows();
        g->refresh();
        return;
    }
    shell::readScoped(tr, m, kTitluParteneri, [&] {
        platform::db::Query q(tr);
        prepare(q);
        q.open();
        g->fill(q);
    });
}

} // namespace

void TForm68::InterogareBanca()
{
    const int id = focusedPartner();
    fillDetail(rTrans_, s_.messages(), cxGrid1DBTableView1, id, [id](platform::db::Query& q) { prepareBankAccounts(q, id); });
}

void TForm68::InterogarePersoaneContact()
{
    const int id = focusedPartner();
    fillDetail(rTrans_, s_.messages(), cxGrid2DBTableView1, id, [id](platform::db::Query& q) { prepareContacts(q, id); });
}

void TForm68::InterogareSedii()
{
    const int id = focusedPartner();
    fillDetail(rTrans_, s_.messages(), cxGrid3DBTableView1, id, [id](platform::db::Query& q) { prepareBranches(q, id); });
}

void TForm68::InterogareSolduri()
{
    const int id = focusedPartner();
    // Taken from the context on each call, so the balances follow the working context as it is
    // now.
    const QString luna = s_.context().sufixLuna();
    fillDetail(rTrans_, s_.messages(), cxGrid5DBTableView1, id,
               [id, luna](platform::db::Query& q) { prepareBalances(q, id, luna); });
}

// The list is read again with the current filters, so a partner they leave out is not found. The
// focus then stays where the listing left it, with the details already matching it.
void TForm68::PozitioneazaPartener(int idPartener)
{
    InterogarePartener();
    if (cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), idPartener))
        InterogarePozitiiPart();
}

// Gives the position in the arranged order, not the row's index in the data. With arranged rows 4,
// 7, 2 and row 7 focused the result is 1. It is 0 when no row is focused or the focused row is not
// among them.
int TForm68::rememberRow() const
{
    const auto& rows = cxGridDBTableView2->model().arrangedRows();
    const auto it = std::find(rows.begin(), rows.end(), cxGridDBTableView2->currentRow());
    return it == rows.end() ? 0 : static_cast<int>(it - rows.begin());
}

void TForm68::positionOnRowNumber(int n)
{
    const auto& rows = cxGridDBTableView2->model().arrangedRows();
    if (rows.empty())
        return;
    // The position is held to the last row: if row 5 of positions 0 to 5 was deleted, five rows
    // remain and min(5, 4) gives 4. The empty list was ruled out above, so the size minus one is
    // at least 0.
    cxGridDBTableView2->positionOnRow(rows[static_cast<std::size_t>(std::min<int>(n, static_cast<int>(rows.size()) - 1))]);
    InterogarePozitiiPart();
}

// Turns the choice into picked rows and passes them to the handler of the current mode. Closing
// the window is the last step and depends on that handler.
void TForm68::ValideazaBanca()
{
    if (cxGridDBTableView2->model().arrangedRows().empty() || cxGridDBTableView2->currentRow() < 0)
        return;
    const QString picker = QStringLiteral("TForm68");
    const shell::PickerMode* mode = s_.pickers().find(picker, mod_);
    // When no picker mode is registered for mod_, as in a register opened just for browsing,
    // choosing a row does nothing.
    if (!mode)
        return;
    QList<int> ids;
    if (mode->allSelectedRows) {
        for (int r : cxGridDBTableView2->selectedRows())
            ids << cxGridDBTableView2->value(r, QStringLiteral("IDPARTENER")).toInt();
    } else {
        ids << focusedPartner();
    }
    // the bank account in view, when the bank list shows the chosen partner's
    const int banca = cxGrid1DBTableView1->currentRow();
    // The bank grid is not refilled on every change of partner, so its rows may belong to another
    // one. Comparing IDPART with the focused partner keeps a foreign account out of the choice.
    const bool bancaPartener =
        banca >= 0 && cxGrid1DBTableView1->value(banca, QStringLiteral("IDPART")).toInt() == focusedPartner();
    // An id of 0 means that no account is passed on.
    const int idBanca = bancaPartener ? cxGrid1DBTableView1->value(banca, QStringLiteral("ID")).toInt() : 0;
    QList<shell::PickedRow> rows;
    shell::readScoped(rTrans_, s_.messages(), kTitluParteneri, [&] {
        // Each row is read by id from the database rather than copied from the grid. Only the
        // focused partner gets the account; with several selected, the others get 0.
        for (int id : ids)
            rows << partnerPickedRow(rTrans_, id, id == focusedPartner() ? idBanca : 0);
    });
    // The window closes only if the choice was taken; otherwise it stays open for another try.
    if (s_.pickers().choose(picker, mod_, rows))
        accept();
}

void TForm68::LMDButton1Click()
{
    auto* card = s_.commands().sharedWindow<TForm13>();
    if (!card)
        return;
    // The card is a shared window, so its mode must be set on each opening: 0 here for a new
    // partner, 1 in LMDButton2Click for an existing one.
    card->SeteazaModificare(0);
    card->show();
    card->raise();
    card->activateWindow();
}

// Reads the whole partner before it touches the card, so a failed read leaves an open card
// unchanged.
void TForm68::LMDButton2Click()
{
    const int id = focusedPartner();
    if (id < 0)
        return;
    randRetinut_ = rememberRow();
    // All three lists are read whatever tab is in view, so they belong to the partner about to be
    // edited.
    InterogareBanca();
    InterogarePersoaneContact();
    InterogareSedii();
    // Stays empty if the partner is not found, for example when someone else has deleted it since
    // the list was read; the card is then not opened.
    std::optional<PartnerCard> p;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitluParteneri,
                           [&] { p = CitestePartener(rTrans_, id, s_.context().sufixLuna()); })
        || !p)
        return;
    auto* card = s_.commands().sharedWindow<TForm13>();
    if (!card)
        return;
    card->SeteazaModificare(1);
    card->SeteazaIdPartener(id);
    card->SeteazaCodFiscal(p->codFisc);
    card->IncarcaPartener(*p);
    // Without this right the partner can still be edited, but these two fields are locked.
    const bool conditii = s_.hasRight(1319);
    card->cxComboBox5->setEnabled(conditii);
    card->cxCurrencyEdit7->setReadOnly(!conditii);
    card->show();
    card->raise();
    card->activateWindow();
}

void TForm68::LMDButton3Click()
{
    const int r = cxGridDBTableView2->currentRow();
    if (r < 0)
        return;
    // Taken before the deletion, since reading the list again loses the focused row.
    randRetinut_ = rememberRow();
    // The name and the fiscal code are copied from the grid along with the id, so they do not
    // depend on the row once the list is reloaded.
    const PartnerToDelete p{cxGridDBTableView2->value(r, QStringLiteral("IDPARTENER")).toInt(),
                            cxGridDBTableView2->value(r, QStringLiteral("DENUMIRE")).toString(),
                            cxGridDBTableView2->value(r, QStringLiteral("CODFISC")).toString()};
    // When nothing was deleted, the list and the focus stay as they are.
    if (!StergePartener(p, s_.context(), s_.tg().dgest, wTrans_, s_.messages()))
        return;
    InterogarePartener();
    positionOnRowNumber(randRetinut_);
}

// Checks the codes of all rows loaded in the grid, not just the selected ones, so the filters in
// force decide how much is tested.
void TForm68::esteazacodfiscal1Click()
{
    const platform::ui::GridData& d = cxGridDBTableView2->data();
    if (d.rowCount() == 0)
        return;
    randRetinut_ = rememberRow();
    std::vector<ListedFiscalCode> coduri;
    // The column positions are looked up once, before the loop, instead of by name for each row.
    const int id = d.columnIndex(QStringLiteral("IDPARTENER")), cod = d.columnIndex(QStringLiteral("CODFISC"));
    for (int r = 0; r < d.rowCount(); ++r)
        coduri.push_back({d.value(r, id).toInt(), d.value(r, cod).toString()});
    TesteazaCodFiscal(coduri, wTrans_, s_.messages());
    // The check is given the write transaction, so the rows on screen may be out of date after it.
    InterogarePartener();
    positionOnRowNumber(randRetinut_);
}

void TForm68::ExportClick()
{
    // The sheet is made from the grid itself, without a new query, so the export starts from the
    // list already loaded.
    shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGridDBTableView2), QStringLiteral("Dosar parteneri"),
                          QStringLiteral("Dosar parteneri"));
}

void TForm68::TopParteneriClick()
{
    // The window can live on the stack because exec() returns only after it is closed.
    TForm345 top(s_, this);
    top.exec();
}

// Must run just once, since it appends to meniu_ and a second call would list the actions twice.
// The export and layout actions were put there earlier and so come first.
void TForm68::arrangeContextMenu()
{
    auto separator = [this] {
        auto* a = new QAction(this);
        a->setSeparator(true);
        return a;
    };
    meniu_ << trimiteSms_ << adaugaAtentionare_ << ActualizaredenumirepartenerdupacodfiscalsiteANAF1 << masa_
           << configurareExtras_ << esteazacodfiscal1 << separator() << Unificarepartener1;
    QWidget* view = cxGridDBTableView2->view();
    // actions() returns a copy of the list, so removing entries inside the loop is fine. Emptying
    // the view first leaves meniu_ as the only source of the entries and their order.
    for (QAction* a : view->actions())
        view->removeAction(a);
    view->addActions(meniu_);
}

// Gives the ids of the selected rows, in the order the grid reports them; the list is empty when
// nothing is selected.
QList<int> TForm68::selectedPartners() const
{
    QList<int> ids;
    for (int r : cxGridDBTableView2->selectedRows())
        ids << cxGridDBTableView2->value(r, QStringLiteral("IDPARTENER")).toInt();
    return ids;
}

// Shows a separate, modal register that lives only for this call; the program-wide register is not
// used for choosing.
void openPartnerPicker(shell::Services& services, int mode)
{
    const shell::PickerSearch cautare = services.pickers().takeSearch(QStringLiteral("TForm68"));
    TForm68 w(services);
    // Has to come before exec(), because showing the window already runs the first listing, which
    // depends on the mode.
    w.SeteazaModAlegere(mode);
    // showEvent keeps the search text, so the first list is already filtered by it. An empty
    // search leaves the field untouched.
    if (!cautare.text.isEmpty())
        w.caut->setText(cautare.text);
    w.exec();
}

} // namespace catalog
