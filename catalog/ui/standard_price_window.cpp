/*
 * Lists the rows of PRETURIARTICOLE in a grid and runs bulk price changes on the selected ones.
 * The context menu actions and the manual price panel all go through lot(), which asks for
 * confirmation, reads the selected items again, writes them and refreshes the grid. Reads use
 * rTrans_ and writes use wTrans_. The panel depends on modPret_, which arataPanou sets and
 * SalveazaPanou reads later to choose the set of prices to write.
 */
#include "catalog/ui/standard_price_window.h"

#include "catalog/item_card_load.h"
#include "catalog/standard_price_actions.h"
#include "catalog/ui/store_controls.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Nomenclator preturi prestabilite/preturi implicite furnizori articole");

// "Optiune filtru" entries and the columns they filter.
const QStringList kFiltre{QStringLiteral("Cod articol"), QStringLiteral("Denumire"), QStringLiteral("Grupa principala"),
                          QStringLiteral("Grupa secundara"), QStringLiteral("Furnizor prestabilit"), QStringLiteral("Furnizor achizitii")};
// Parallel to kFiltre: the index chosen in sort picks the column here, so index 1, "Denumire",
// filters on DENUMIRE. Keep both lists in the same order and of the same length, and adjust the 0
// to 5 clamp in InterogareArticole when an entry is added.
const char* const kColoaneFiltru[] = {"IDPROD", "DENUMIRE", "GRUPA", "GRUPAMATPRIME", "FURNIZOR", "FURNPRET"};

// The first argument of each column is the field name the grid is filled from. IDPROD must stay
// among them, because selectate() and SalveazaPanou() look rows up by that name.
QVector<GridColumn> coloane()
{
    // Shortens the price and weight columns, which share one width and a format with four
    // decimals.
    const auto num = [](const char* f, const char* c) {
        return GridColumn(QLatin1String(f), QLatin1String(c), ValueKind::Number, 100).formatted(QStringLiteral(",0.0000"));
    };
    return {GridColumn(QStringLiteral("IDPROD"), QStringLiteral("Cod aticol"), ValueKind::Text, 100).count(QStringLiteral("#")),
            GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire articol"), ValueKind::Text, 220),
            GridColumn(QStringLiteral("UM"), QStringLiteral("U.M."), ValueKind::Text, 50),
            GridColumn(QStringLiteral("CODINTERN"), QStringLiteral("Cod intern"), ValueKind::Text, 90),
            GridColumn(QStringLiteral("CALITATEMATERIAL"), QStringLiteral("Calitate material"), ValueKind::Text, 90),
            GridColumn(QStringLiteral("GRUPA"), QStringLiteral("Grupa principala"), ValueKind::Text, 100),
            GridColumn(QStringLiteral("GRUPAMATPRIME"), QStringLiteral("Grupa secundara"), ValueKind::Text, 100),
            GridColumn(QStringLiteral("PRETIMPLICIT"), QStringLiteral("Baza pret"), ValueKind::Text, 100),
            num("COSTPRESTABILIT", "Pret in RON"),
            num("COSTPRESTABILITEURO", "Pret in EUR"),
            num("PRETPERKG", "Pret RON/Kg."),
            num("PRETPERKGEURO", "Pret EUR/Kg."),
            GridColumn(QStringLiteral("FURNIZOR"), QStringLiteral("Furnizor antecalcul/ prestabilit"), ValueKind::Text, 150),
            GridColumn(QStringLiteral("ISPRET"), QStringLiteral("Pret implicit furnizor"), ValueKind::Boolean, 80),
            GridColumn(QStringLiteral("BAZAPRETFURN"), QStringLiteral("Baza pret achizitii"), ValueKind::Text, 100),
            num("PRONFURN", "Pret RON achizitii"),
            num("PEURFURN", "Pret EUR achizitii"),
            num("PRONKGFURN", "Pret RON/Kg. achizitii"),
            num("PEURKGFURN", "Pret EUR/Kg. achizitii"),
            GridColumn(QStringLiteral("FURNPRET"), QStringLiteral("Furnizor achititii"), ValueKind::Text, 150),
            GridColumn(QStringLiteral("PRODUCATOR"), QStringLiteral("Producator"), ValueKind::Text, 100),
            num("GREUTATE", "Greutate unitara"),
            GridColumn(QStringLiteral("IDPRETCATALOG"), QStringLiteral("IDPRETCATALOG"), ValueKind::Integer, 50).hidden(false)};
}

// The decimals are set before the range because QDoubleSpinBox rounds its limits to the current
// precision. Negative values cannot be entered, and a new box starts at 0.
QDoubleSpinBox* numarPanou(QWidget* parent, const char* nume)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(QLatin1String(nume));
    e->setDecimals(4);
    e->setRange(0, 1e12);
    return e;
}

} // namespace

// Builds both transactions on the same database, then the controls and their connections. No
// articles are read here, so the grid starts empty.
TForm612::TForm612(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm612"));
    setWindowTitle(kTitlu);

    caut = filterBox(this);
    sort = new QComboBox(this);
    sort->setObjectName(QStringLiteral("sort"));
    sort->addItems(kFiltre);
    // Starts on "Denumire", so a text typed straight away is matched against the article name.
    sort->setCurrentIndex(1);
    actualizare = commandButton(this, "&Actualizare");
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(caut, 1);
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    sus->addWidget(sort);
    sus->addWidget(actualizare);

    grila = new platform::ui::Grid(this, coloane());
    grila->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    // The bulk actions work on grila->selectedRows(), so several rows must be selectable at once.
    grila->setMultiSelect(true);

    // The window owns the action, while adding it to the view is what makes it appear in the
    // context menu. The order of the calls below is the order of the menu.
    const auto actiune = [this](const char* text) {
        auto* a = new QAction(QLatin1String(text), this);
        grila->view()->addAction(a);
        return a;
    };
    // With this policy Qt builds the menu from the view's own actions, so no menu object or
    // handler is needed.
    grila->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    stergeImplicite = actiune("Sterge preturile implicite la achizitii ...");
    stergePrestabilite = actiune("Sterge preturile prestabilite / antecalcul ...");
    aplicaAchizitii = actiune("Aplica preturi achizitii ca preturi prestabilite /antecalcul ...");
    schimba = actiune("Aplica preturi prestabilite ca preturi achizitii furnizori ...");
    manualPrestabilit = actiune("Aplica manual pretul prestabilit unitar  ...");
    manualAchizitie = actiune("Aplica manual pretul implicit unitar achizitii ...");

    panou = new QWidget(this);
    panou->setObjectName(QStringLiteral("panouPret"));
    bazaPanou = new QComboBox(panou);
    bazaPanou->setObjectName(QStringLiteral("bazaPanou"));
    // SalveazaPanou passes on the index of the entry, not its text, so the order given by
    // BazePret() carries meaning.
    bazaPanou->addItems(BazePret());
    cursPanou = numarPanou(panou, "cursPanou");
    pretPanou = numarPanou(panou, "pretPanou");
    eticheta = new QLabel(panou);
    salveazaPanou = commandButton(panou, "&Salveaza");
    inchidePanou = commandButton(panou, "I&nchide");
    auto* campuri = new QFormLayout;
    campuri->addRow(QStringLiteral("Baza pret"), bazaPanou);
    campuri->addRow(QStringLiteral("Curs valutar"), cursPanou);
    campuri->addRow(QStringLiteral("Pret unitar"), pretPanou);
    campuri->addRow(QString(), eticheta);
    auto* lp = new QHBoxLayout(panou);
    lp->addLayout(campuri);
    lp->addWidget(salveazaPanou);
    lp->addWidget(inchidePanou);
    lp->addStretch();
    // Stays hidden until one of the two manual actions calls arataPanou.
    panou->hide();

    iesire = commandButton(this, "&Iesire");
    exportExcel = commandButton(this, "E&xport in Excel");
    tipareste = commandButton(this, "&Tipareste");
    auto* jos = new QHBoxLayout;
    jos->addWidget(exportExcel);
    jos->addWidget(tipareste);
    jos->addStretch();
    jos->addWidget(iesire);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(grila, 1);
    lay->addWidget(panou);
    lay->addLayout(jos);
    resize(1300, 680);

    connect(actualizare, &QPushButton::clicked, this, &TForm612::InterogareArticole);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
    connect(exportExcel, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*grila), QStringLiteral("Nomeclator preturi"),
                              QStringLiteral("Nomeclator preturi"));
    });
    connect(tipareste, &QPushButton::clicked, this, [this] {
        platform::report::GridReportSetup antet;
        antet.headerLeft = shell::AntetFirma(s_.context());
        antet.headerCentre = QStringLiteral("Nomeclator preturi articole");
        antet.landscape = true;
        antet.shrinkToPageWidth = true;
        const auto lista = platform::ui::gridReport(*grila, antet);
        shell::TiparesteLista(s_.messages(), this, *lista);
    });
    // The second argument of lot() is the icon handed to the confirmation: 1 for the two
    // deletions, 0 for the actions that copy or set prices.
    connect(stergeImplicite, &QAction::triggered, this, [this] {
        lot(QStringLiteral("Sigur sterg preturile implicite la achizitii ? "), 1, StergePreturiImplicite);
    });
    connect(stergePrestabilite, &QAction::triggered, this, [this] {
        lot(QStringLiteral("Sigur sterg preturile prestabilite / antecalcul ? "), 1, StergePreturiPrestabilite);
    });
    connect(aplicaAchizitii, &QAction::triggered, this, [this] {
        lot(QStringLiteral("Sigur actualizez preturile prestabilite/antecalcul cu preturi implicite furnizori ?"), 0,
            AplicaAchizitiiCaPrestabilite);
    });
    connect(schimba, &QAction::triggered, this, [this] {
        lot(QStringLiteral("Sigur actualizez preturile prestabilite/ antecalcul cu preturi implicite furnizori ?"), 0,
            [this](platform::db::Transaction& w, const QVector<RandPreturiArticol>& r) {
                // SchimbaPreturile needs a user, date and time besides the rows, hence the lambda
                // around it. They are read when the batch runs, not when the window is built.
                SchimbaPreturile(w, r, {s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()});
            });
    });
    connect(manualPrestabilit, &QAction::triggered, this, [this] { arataPanou(1); });
    connect(manualAchizitie, &QAction::triggered, this, [this] { arataPanou(2); });
    connect(salveazaPanou, &QPushButton::clicked, this, &TForm612::SalveazaPanou);
    connect(inchidePanou, &QPushButton::clicked, panou, &QWidget::hide);
}

// Reads the latest euro rate whenever the window is shown and puts it in the panel, replacing a
// rate typed earlier. The rate stays 1 if the read does not deliver one, so the panel never starts
// from an undefined value.
void TForm612::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    double curs = 1;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { curs = UltimulCursEuro(rTrans_); });
    cursPanou->setValue(curs);
}

// Refills the grid from the filter. It runs on the refresh button and again after each successful
// batch, so a batch also picks up a filter text changed since the last query.
void TForm612::InterogareArticole()
{
    // An empty combo selection gives -1, which becomes 0 and filters on IDPROD; the clamp keeps
    // the array index valid.
    const int i = std::clamp(sort->currentIndex(), 0, 5);
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // the column comes from the fixed list above, never from typed text
        q.setSql(QStringLiteral("select r.*, cast(null as varchar(100)) as PRODUCATOR from PRETURIARTICOLE r "
                                "where lower(r.%1) like :f").arg(QLatin1String(kColoaneFiltru[i])));
        // Matches the start of the column without regard to case: " Sur " becomes "sur%". An empty
        // box gives "%", which accepts every value except null, so rows with a null in the chosen
        // column are left out even then. A % or _ typed in the box works as a wildcard.
        q.set("f", caut->text().trimmed().toLower() + QLatin1Char('%'));
        q.open();
        grila->fill(q);
    });
}

// Takes only the IDPROD codes from the grid and reads the price rows from the database again, so a
// batch does not work on figures that went stale on screen. The result starts empty and is filled
// only when CitestePreturiArticole returns.
QVector<RandPreturiArticol> TForm612::selectate()
{
    QStringList coduri;
    for (int r : grila->selectedRows())
        coduri << grila->value(r, QStringLiteral("IDPROD")).toString();
    QVector<RandPreturiArticol> randuri;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { randuri = CitestePreturiArticole(rTrans_, coduri); });
    return randuri;
}

// The common path of the bulk actions. It returns true only after the write has succeeded and the
// grid has been refreshed; a missing current row, a refused question or a failed write gives false
// and leaves the grid as it was.
bool TForm612::lot(const QString& intrebare, int icoana,
                   const std::function<void(platform::db::Transaction&, const QVector<RandPreturiArticol>&)>& lucru)
{
    // Checked before the question, so nobody is asked to confirm a batch on an empty grid. The
    // current row only opens the way; the rows written are the selected ones.
    if (grila->currentRow() < 0)
        return false;
    if (!s_.messages().confirma(QStringLiteral("Korvane"), intrebare, icoana))
        return false;
    // Read after the answer, because the question may stay open for a while and the prices may
    // change meanwhile.
    const QVector<RandPreturiArticol> randuri = selectate();
    // The work receives wTrans_ and must do its writes through it, so that the rows of a batch
    // share one transaction.
    if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] { lucru(wTrans_, randuri); }))
        return false;
    InterogareArticole();
    return true;
}

// Sets the mode before showing the panel, so the label and the later save agree. The panel does
// not block the grid: the rows written are those selected when saving, not when the panel was
// opened.
void TForm612::arataPanou(int mod)
{
    SeteazaModPret(mod);
    eticheta->setText(mod == 1 ? QStringLiteral("Pret prestabilit") : QStringLiteral("Pret achizitii furnizori"));
    panou->show();
    pretPanou->setFocus();
}

// Writes one typed price to the selected rows, with modPret_ choosing the question as well as the
// set of prices. It returns false, with the panel still open and its values intact, when lot()
// does not complete.
bool TForm612::SalveazaPanou()
{
    const QString intrebare = modPret_ == 1 ? QStringLiteral("Sigur actualizez pretul prestabilit manual pentru pozitiile selectate ?")
                                            : QStringLiteral("Sigur actualizez pretul achizitii furnizor pozitiile selectate ?");
    // Remembered before lot() runs, because the refresh refills the grid and row numbers no longer
    // identify an article. With nothing selected, value(0, -1) yields row -1 instead of reading
    // past the end of the list.
    const QString primul = grila->value(grila->selectedRows().value(0, -1), QStringLiteral("IDPROD")).toString();
    const int baza = bazaPanou->currentIndex();
    const double pret = pretPanou->value();
    // a rate left at 0 counts as 1
    const double curs = cursPanou->value() == 0 ? 1 : cursPanou->value();
    // Taken once before the batch, so all its rows carry the same user, date and time.
    const Stampila st{s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()};
    // Capturing by reference is sound here because lot() calls the function before it returns and
    // does not keep it.
    const bool scris = lot(intrebare, 0, [&](platform::db::Transaction& w, const QVector<RandPreturiArticol>& r) {
        if (modPret_ == 1)
            AplicaPretPrestabilitManual(w, r, baza, pret, curs, st);
        else
            AplicaPretAchizitieManual(w, r, baza, pret, curs, st);
    });
    if (!scris)
        return false;
    // Brings the user back to the first article of the batch in the refilled grid, found by its
    // code.
    grila->positionOn(QStringLiteral("IDPROD"), primul);
    panou->hide();
    return true;
}

} // namespace catalog
