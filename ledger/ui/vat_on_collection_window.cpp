/*
 * Shows the rows and the accounting note of VAT on collection for one side, suppliers or
 * customers, and lets the user run, undo or correct the month-end processing. The base window
 * takes its table, type column and title from a Latura, and a flag in the same record picks the
 * supplier or the customer routines. Handlers that write pass mediu() to such a routine and then
 * call Reincarca, which fills the three grids again from the database. The derived windows add
 * their right-click actions in their constructors, once the base has built the cumulative grid
 * they belong to.
 */
#include "ledger/ui/vat_on_collection_window.h"

#include "ledger/ui/month_end_parts.h"
#include "platform/db/query.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// Both row grids are built from this list. The type column takes its database name from the side,
// because the two tables name it differently (TIPPLATA for payments, TIPINCASARE for collections).
QVector<GridColumn> coloaneRanduri(const tvaincasare::Latura& l, bool cuOrigine)
{
    const bool plati = l.tipDoc == tvaincasare::Plati;
    QVector<GridColumn> c{
        GridColumn("NRDOC", "Nr. doc", ValueKind::Text, 90).count("#"),
        GridColumn("DATADOC", "Data doc", ValueKind::Date, 80),
        GridColumn(l.coloanaTip.toLatin1().constData(), plati ? "Tip plata" : "Tip incasare", ValueKind::Text, 140),
        GridColumn("DENUMIRE", plati ? "Furnizor" : "Client", ValueKind::Text, 180),
        GridColumn("CODFISC", "Cod fiscal", ValueKind::Text, 90),
        GridColumn("NRFACTURA", "Nr. factura", ValueKind::Text, 90),
        GridColumn("DATAFACTURII", "Data factura", ValueKind::Date, 80),
        GridColumn("TOTALDOCUMENT", "Total factura", ValueKind::Number, 100).formatted(",0.00"),
        GridColumn("VALDOC", "Valoare document", ValueKind::Number, 110).formatted(",0.00"),
        GridColumn("COTATVA", "Cota TVA", ValueKind::Number, 60).formatted("0.##"),
        GridColumn("BAZATVA", "Baza exigibila cu tva", ValueKind::Number, 120).formatted(",0.00").sum(",0.00"),
        GridColumn("BAZAEXIGIBILA", "Baza exigibila fara tva", ValueKind::Number, 120).formatted(",0.00").sum(",0.00"),
        GridColumn("TVACALC", "TVA exigibil", ValueKind::Number, 100).formatted(",0.00").sum(",0.00"),
        GridColumn("LUNA", "Luna", ValueKind::Integer, 45),
        GridColumn("ANUL", "Anul", ValueKind::Integer, 50),
    };
    // Pairs with the ORIGINE expression in incarca, which is selected only for a side with
    // pastreazaIndependente; the other side's query yields no such field.
    if (cuOrigine)
        c << GridColumn("ORIGINE", "Adaugat independent", ValueKind::Text, 130);
    // idsAlese reads the row key through this column, so the delete and reversal actions depend on
    // it.
    c << GridColumn("ID", "ID", ValueKind::Integer).hidden(false);
    return c;
}

QVector<GridColumn> coloaneNote()
{
    return {GridColumn("NRDOC", "Nr. doc", ValueKind::Text, 90).count("#"), GridColumn("DATA", "Data", ValueKind::Date, 80),
            GridColumn("DEBIT", "Cont debitor", ValueKind::Text, 100), GridColumn("CREDIT", "Cont creditor", ValueKind::Text, 100),
            GridColumn("VALOARE", "Valoare", ValueKind::Number, 110).formatted(",0.00").sum(",0.00"),
            GridColumn("DENUMIRE", "Partener corespondent", ValueKind::Text, 200)};
}

} // namespace

// The Latura is kept by reference and must outlive the window; LaturaPlati and LaturaIncasari
// return function statics, which do. Only widgets are built here, the data are read in showEvent.
FereastraTvaLaIncasare::FereastraTvaLaIncasare(shell::Services& services, const tvaincasare::Latura& latura,
                                               const QString& tabLuna, const QString& tabCumulat, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest), l_(latura)
{
    setWindowTitle(l_.titlu);
    platform::ui::closeOnEscape(this);
    const bool plati = l_.pastreazaIndependente;
    inLuna = grilaNumita(this, "cxGrid1DBTableView1", coloaneRanduri(l_, false));
    cumulat = grilaNumita(this, "cxGrid2DBTableView1", coloaneRanduri(l_, plati));
    note = grilaNumita(this, "cxGrid3DBTableView1", coloaneNote());
    // With this policy Qt builds the right-click menu from the view's own actions, which is why
    // actiuneCumulat adds them to the view and not to the window.
    cumulat->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    pagini = new QTabWidget(this);
    pagini->addTab(inLuna, tabLuna);
    pagini->addTab(cumulat, tabCumulat);
    pagini->addTab(note, QStringLiteral("Note contabile"));
    LMDButton1 = buton(this, "LMDButton1", QStringLiteral("&Start"));
    LMDButton2 = buton(this, "LMDButton2", QStringLiteral("&Anuleaza inchiderea"));
    LMDButton3 = buton(this, "LMDButton3", plati ? QStringLiteral("I&esire") : QStringLiteral("&Iesire"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini, 1);
    lay->addLayout(bara({LMDButton1, LMDButton2}, {LMDButton3}));
    resize(1100, 600);
    connect(LMDButton1, &QPushButton::clicked, this, &FereastraTvaLaIncasare::Start);
    connect(LMDButton2, &QPushButton::clicked, this, &FereastraTvaLaIncasare::AnuleazaInchiderea);
    connect(LMDButton3, &QPushButton::clicked, this, &QWidget::close);
}

// The view owns the action, and actiuni_ remembers it so that showEvent can disable it in a closed
// month. An action added to the view without this method would stay enabled then.
QAction* FereastraTvaLaIncasare::actiuneCumulat(const QString& text, const std::function<void()>& fapta)
{
    auto* a = new QAction(text, cumulat->view());
    cumulat->view()->addAction(a);
    connect(a, &QAction::triggered, this, fapta);
    actiuni_ << a;
    return a;
}

// Runs at each show, so the rows and the closed-month state are taken afresh. A month closed while
// the window stays open does not change the buttons until the next show.
void FereastraTvaLaIncasare::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    const bool deschisa = !s_.context().LunaInchisa;
    for (QWidget* b : {static_cast<QWidget*>(LMDButton1), static_cast<QWidget*>(LMDButton2)})
        b->setEnabled(deschisa);
    for (QAction* a : actiuni_)
        a->setEnabled(deschisa);
    Reincarca();
}

// The write transaction goes before the read one in this call; both have the same type, so
// swapping them would still compile.
MediuInchidere FereastraTvaLaIncasare::mediu()
{
    return mediuFereastra(s_, wTrans_, rTrans_, nullptr);
}

// Follows the selection in the cumulative grid only, whichever tab is in front; with nothing
// selected the list is empty.
QVector<int> FereastraTvaLaIncasare::idsAlese() const
{
    QVector<int> ids;
    for (const int r : cumulat->selectedRows())
        ids << cumulat->value(r, "ID").toInt();
    return ids;
}

// The flag that keeps independent rows also tells the sides apart: true for suppliers, false for
// customers. The result is not examined, because the grids are reloaded after a refused run as
// well.
void FereastraTvaLaIncasare::Start()
{
    (l_.pastreazaIndependente ? PrelucreazaPlatiTvaLaIncasare : PrelucreazaIncasariTvaLaIncasare)(mediu());
    Reincarca();
}

void FereastraTvaLaIncasare::AnuleazaInchiderea()
{
    (l_.pastreazaIndependente ? AnuleazaPlatiTvaLaIncasare : AnuleazaIncasariTvaLaIncasare)(mediu());
    Reincarca();
}

void FereastraTvaLaIncasare::incarca(platform::ui::Grid* g, bool doarLuna)
{
    platform::db::Query q(rTrans_);
    // Starts with a comma because it is spliced into the select list after CODFISC; when empty,
    // the statement is still valid.
    const QString origine = l_.pastreazaIndependente
                                ? QStringLiteral(", case when a.NOTDELETE = 1 then 'Adaugat independent' else 'Din prelucrari' end "
                                                 "as ORIGINE")
                                : QString();
    // BAZAEXIGIBILA is worked out in the query: a BAZATVA of 119 with a TVACALC of 19 gives 100.
    // The inner join leaves out rows whose IDPARTENER has no match in PARTENERI.
    q.setSql(QStringLiteral("select a.*, a.BAZATVA - a.TVACALC as BAZAEXIGIBILA, b.DENUMIRE, b.CODFISC%1 from %2 a "
                            "join PARTENERI b on a.IDPARTENER = b.IDPARTENER%3 order by a.ANUL, a.LUNA, a.DATADOC, a.ID")
                 .arg(origine, l_.tabela,
                      doarLuna ? QStringLiteral(" where a.LUNA = :luna and a.ANUL = :anul") : QString()));
    // The two placeholders are in the text only when the month filter is, so they are bound under
    // the same condition.
    if (doarLuna) {
        q.set("luna", s_.context().LunaCurenta.toInt());
        q.set("anul", s_.context().AnulCurent.toInt());
    }
    q.open();
    g->fill(q);
}

void FereastraTvaLaIncasare::Reincarca()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        incarca(inLuna, true);
        incarca(cumulat, false);
        const MediuInchidere m = mediu();
        platform::db::Query q(rTrans_);
        // NCONT is joined twice, for the debit and for the credit account. Joining the partner on
        // the debit side is enough, since ScrieNota gives both sides of a line the same partner.
        q.setSql(QStringLiteral("select a.ID, a.NRDOC, a.DATA, a.VALOARE, b.DENCONT as DEBIT, c.DENCONT as CREDIT, d.DENUMIRE "
                                "from %1 a join NCONT b on a.IDCONTD = b.IDCONT join NCONT c on a.IDCONTC = c.IDCONT "
                                "join PARTENERI d on a.IDPARTD = d.IDPARTENER where a.TIPDOC = :tipdoc order by a.POZITIA")
                     .arg(m.tabela(QStringLiteral("JURNCONT"))));
        q.set("tipdoc", l_.tipDoc);
        q.open();
        note->fill(q);
    });
}

TForm678::TForm678(shell::Services& services, QWidget* parent)
    : FereastraTvaLaIncasare(services, tvaincasare::LaturaPlati(), QStringLiteral("Plati in luna"),
                             QStringLiteral("Plati cumulat"), parent)
{
    setObjectName(QStringLiteral("TForm678"));
    panouStornare = new QGroupBox(QStringLiteral("Stornare"), this);
    luna = new QComboBox(panouStornare);
    luna->setObjectName(QStringLiteral("luna"));
    BitBtnSalveaza = buton(panouStornare, "BitBtnSalveaza", QStringLiteral("Salvea&za"));
    BitBtnIesirePanou = buton(panouStornare, "BitBtnIesirePanou", QStringLiteral("Ies&ire"));
    auto* lp = new QHBoxLayout(panouStornare);
    lp->addWidget(new QLabel(QStringLiteral("Luna"), panouStornare));
    lp->addWidget(luna, 1);
    lp->addWidget(BitBtnSalveaza);
    lp->addWidget(BitBtnIesirePanou);
    panouStornare->hide();
    // Index 1 puts the panel between the tabs at 0 and the button bar, which moves to 2. The cast
    // relies on the base constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, panouStornare);
    actiuneCumulat(QStringLiteral("Storneaza operatiunea ..."), [this] { StorneazaOperatiunea(); });
    // The last argument of StergePlatile is all that separates this action from the next: true
    // restricts it to independently added rows.
    actiuneCumulat(QStringLiteral("Sterge documentul ..."), [this] {
        StergePlatile(mediu(), idsAlese(), true);
        Reincarca();
    });
    actiuneCumulat(QStringLiteral("Sterge operatiunea ..."), [this] {
        StergePlatile(mediu(), idsAlese(), false);
        Reincarca();
    });
    connect(BitBtnSalveaza, &QPushButton::clicked, this, &TForm678::SalveazaStornarea);
    connect(BitBtnIesirePanou, &QPushButton::clicked, panouStornare, &QWidget::hide);
}

void TForm678::showEvent(QShowEvent* e)
{
    FereastraTvaLaIncasare::showEvent(e);
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select IDLUNA, SIMBOL, ANUL from IDLUNA order by IDLUNA"));
        // The window can be shown more than once; without clearing, each show would append the
        // months again.
        luna->clear();
        // The blank first entry carries 0, so saving without choosing a month passes 0 as the
        // month's id.
        luna->addItem(QString(), 0);
        for (q.open(); !q.eof(); q.next())
            luna->addItem(q.field("SIMBOL").asString().trimmed() + QLatin1Char('-') + q.field("ANUL").asString(),
                          q.field("IDLUNA").asInt());
    });
}

// Nothing is written yet. The rows to reverse are those selected when SalveazaStornarea runs, not
// those selected when the panel opens.
void TForm678::StorneazaOperatiunea()
{
    panouStornare->show();
    luna->setFocus();
}

void TForm678::SalveazaStornarea()
{
    // The panel's save button is not in actiuni_, so showEvent does not disable it; the closed
    // month has to be tested here.
    if (s_.context().LunaInchisa || cumulat->data().rowCount() == 0)
        return;
    // When the reversal reports false the panel stays open with its month still chosen, and the
    // grids are left as they were.
    if (StorneazaPlatile(mediu(), idsAlese(), luna->currentData().toInt())) {
        panouStornare->hide();
        Reincarca();
    }
}

TForm679::TForm679(shell::Services& services, QWidget* parent)
    : FereastraTvaLaIncasare(services, tvaincasare::LaturaIncasari(), QStringLiteral("Incasari in luna"),
                             QStringLiteral("Incasari cumulate"), parent)
{
    setObjectName(QStringLiteral("TForm679"));
    // Customer rows have no separate action for independent ones, so StergeIncasarile takes just
    // the ids.
    actiuneCumulat(QStringLiteral("Sterge operatiunea ..."), [this] {
        StergeIncasarile(mediu(), idsAlese());
        Reincarca();
    });
}

} // namespace ledger
