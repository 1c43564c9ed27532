/*
 * Shows the opening balances and previous turnovers of the working month per account and partner,
 * and edits them in a separate entry window. Adding opens an empty entry window, changing opens
 * one filled from the selected rows, and deleting works directly on the selected pairs. In the
 * entry window the grid itself holds the data: pickers and menu actions write into its cells, and
 * saving turns the cells back into records, checks them and stores them. A picker finds its entry
 * window through the shared PartnerOpeningCaller, set just before the picker opens.
 */
#include "setup/ui/partner_opening_windows.h"
#include "setup/month_charts.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/button_edit.h"
#include "setup/ui/filter_bar.h"
#include "setup/ui/grid_rows.h"
#include "setup/ui/modal_window.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"
#include "setup/ui/opening_columns.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitlu306 = QStringLiteral("Adauga solduri initiale si rulaje precedente parteneri");
const QString kTitlu307 = QStringLiteral("Solduri initiale si rulaje precedente parteneri");
const QString kInitializare = QStringLiteral("Initializare solduri parteneri");
const QString kDosar = QStringLiteral("Dosar solduri parteneri");
// The position in this list decides which amount is meant: 0 and 1 are the opening debit and
// credit, 2 and 3 the previous turnover debit and credit. The labels below and the kSume.at(i)
// calls in both windows rely on that order.
const QStringList kSume{QStringLiteral("SOLDID"), QStringLiteral("SOLDIC"), QStringLiteral("RULAJPD"), QStringLiteral("RULAJPC")};
const QStringList kEtichete{QStringLiteral("Sold initial debitor"), QStringLiteral("Sold initial creditor"),
                            QStringLiteral("Rulaj precedent debitor"), QStringLiteral("Rulaj precedent creditor")};

QVector<platform::ui::GridColumn> entryColumns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> c{
        GridColumn(QStringLiteral("POZ"), QStringLiteral("Pozitia"), ValueKind::Integer, 50).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("IDPARTENER"), QStringLiteral("Id partener"), ValueKind::Integer, 40).hidden(false),
        GridColumn(QStringLiteral("IDCONT"), QStringLiteral("Id cont"), ValueKind::Integer, 40).hidden(false),
        GridColumn(QStringLiteral("CONT"), QStringLiteral("Simbol cont"), ValueKind::Text, 90),
        GridColumn(QStringLiteral("PARTENER"), QStringLiteral("Partener"), ValueKind::Text, 220),
    };
    return c << openingAmountColumns(kSume, kEtichete);
}

QVector<platform::ui::GridColumn> listColumns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> c{
        GridColumn(QStringLiteral("SIMBOL"), QStringLiteral("Simbol cont"), ValueKind::Text, 90).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("PARTENER"), QStringLiteral("Partener"), ValueKind::Text, 240),
    };
    for (int i = 0; i < kSume.size(); ++i)
        c << GridColumn(kSume.at(i), kEtichete.at(i), ValueKind::Number, 120).formatted(QStringLiteral(",0.00")).sum(QStringLiteral(",0.00"));
    c << GridColumn(QStringLiteral("IDCONT"), QStringLiteral("Id cont"), ValueKind::Integer, 40).hidden(false)
      << GridColumn(QStringLiteral("IDPART"), QStringLiteral("Id partener"), ValueKind::Integer, 40).hidden(false)
      << GridColumn(QStringLiteral("POZITIA"), QStringLiteral("Pozitia"), ValueKind::Integer, 40).hidden(false);
    return c;
}

} // namespace

Tform306::Tform306(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("Tform306"));
    setWindowTitle(kTitlu306);
    // Closing deletes the window, so its creator must hold it by QPointer or leave it alone after
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    adauga = named<QPushButton>(this, nullptr, "&Adauga");
    sterge = named<QPushButton>(this, nullptr, "S&terge");
    auto* sus = new ButtonEdit(this, QStringLiteral("cxButtonEdit1"), [this] {
        // An entry window for adding and one for changing can exist at once, so each names itself
        // before its picker opens; otherwise the choice would go to the window that asked last.
        s_.state<PartnerOpeningCaller>().window = this;
        // The class has an alegeCont of its own, which hides the free function of that name, so
        // the namespace has to be written out.
        setup::alegeCont(s_, 74);
    });
    cxButtonEdit1 = sus->edit;
    cxButtonEdit1->setReadOnly(true);
    auto* bara = new QHBoxLayout;
    bara->addWidget(adauga);
    bara->addWidget(sterge);
    bara->addWidget(new QLabel(QStringLiteral("Selectati contul"), this));
    bara->addWidget(sus, 1);

    lav = registerGrid(this, "lav", entryColumns());
    lav->setContextMenuPolicy(Qt::ActionsContextMenu);
    aplicaContul = new QAction(QStringLiteral("Aplicati contul pentru pozitiile selectate"), this);
    creditPeDebit = new QAction(QStringLiteral("Muta soldul initial creditor pe debit"), this);
    debitPeCredit = new QAction(QStringLiteral("Muta soldul initial debitor pe credit"), this);
    lav->addActions({aplicaContul, creditPeDebit, debitPeCredit});

    cxGroupBox8 = new QWidget(this);
    cxGroupBox8->setObjectName(QStringLiteral("cxGroupBox8"));
    auto* panou = new ButtonEdit(cxGroupBox8, QStringLiteral("cxButtonEdit8"), [this] {
        s_.state<PartnerOpeningCaller>().window = this;
        setup::alegeCont(s_, 75);
    });
    cxButtonEdit8 = panou->edit;
    cxButtonEdit8->setReadOnly(true);
    auto* ps = named<QPushButton>(cxGroupBox8, nullptr, "&Salveaza");
    auto* pi = named<QPushButton>(cxGroupBox8, nullptr, "&Iesire");
    auto* pl = new QHBoxLayout(cxGroupBox8);
    pl->addWidget(new QLabel(QStringLiteral("Contul"), cxGroupBox8));
    pl->addWidget(panou, 1);
    pl->addWidget(ps);
    pl->addWidget(pi);
    cxGroupBox8->hide();

    salveaza = named<QPushButton>(this, nullptr, "&Salveaza");
    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(salveaza);
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(bara);
    lay->addWidget(lav, 1);
    lay->addWidget(cxGroupBox8);
    lay->addLayout(jos);
    resize(1000, 560);

    connect(adauga, &QPushButton::clicked, this, &Tform306::AdaugaClick);
    connect(sterge, &QPushButton::clicked, this, &Tform306::StergeClick);
    connect(aplicaContul, &QAction::triggered, cxGroupBox8, &QWidget::show);
    // The flag names the side that receives the balance: false moves credit to debit, true moves
    // debit to credit.
    connect(creditPeDebit, &QAction::triggered, this, [this] { mutaSoldul(false); });
    connect(debitPeCredit, &QAction::triggered, this, [this] { mutaSoldul(true); });
    connect(ps, &QPushButton::clicked, this, &Tform306::SalveazaPanou);
    connect(pi, &QPushButton::clicked, cxGroupBox8, &QWidget::hide);
    connect(salveaza, &QPushButton::clicked, this, &Tform306::SalveazaClick);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

void Tform306::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The button depends on whether TForm68, the window AdaugaClick asks for, can be opened; this
    // is looked up again at each showing.
    adauga->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm68")));
}

// Appends one grid row and fills it cell by cell. The position is the row count after the append,
// so a row added to a grid of three gets POZ 4.
void Tform306::adaugaRand(const PartnerOpeningRow& r)
{
    platform::ui::GridData& d = lav->data();
    const int row = d.appendRow();
    const auto set = [&](const QString& f, const QVariant& v) { d.setValue(row, d.columnIndex(f), v); };
    set(QStringLiteral("POZ"), d.rowCount());
    set(QStringLiteral("IDPARTENER"), r.idPartener);
    set(QStringLiteral("IDCONT"), r.idCont);
    set(QStringLiteral("CONT"), r.cont);
    set(QStringLiteral("PARTENER"), r.partener);
    set(kSume.at(0), r.soldId);
    set(kSume.at(1), r.soldIc);
    set(kSume.at(2), r.rulajPd);
    set(kSume.at(3), r.rulajPc);
    lav->refresh();
}

// Only the partner is known at this point. The account comes afterwards, from AdaugaClick once the
// register call returns or from alegeCont when the top box is filled.
void Tform306::adaugaPartener(int idPartener, const QString& nume)
{
    PartnerOpeningRow r;
    r.idPartener = idPartener;
    r.partener = nume.trimmed();
    adaugaRand(r);
}

QVector<PartnerOpeningRow> Tform306::randuri() const
{
    QVector<PartnerOpeningRow> out;
    for (int r = 0; r < lav->data().rowCount(); ++r) {
        const auto v = [&](const QString& f) { return lav->value(r, f); };
        out << PartnerOpeningRow{v(QStringLiteral("IDCONT")).toInt(), v(QStringLiteral("CONT")).toString(),
                                 v(QStringLiteral("IDPARTENER")).toInt(), v(QStringLiteral("PARTENER")).toString(),
                                 v(kSume.at(0)).toDouble(), v(kSume.at(1)).toDouble(), v(kSume.at(2)).toDouble(),
                                 v(kSume.at(3)).toDouble()};
    }
    return out;
}

// Writes id and symbol together into each given row, so that the two cells keep naming the same
// account; what stood there before is overwritten.
void Tform306::contPeRanduri(const QList<int>& rows)
{
    platform::ui::GridData& d = lav->data();
    for (int r : rows) {
        d.setValue(r, d.columnIndex(QStringLiteral("IDCONT")), IdCont);
        d.setValue(r, d.columnIndex(QStringLiteral("CONT")), Cont);
    }
    lav->refresh();
}

void Tform306::AdaugaClick()
{
    s_.state<PartnerOpeningCaller>().window = this;
    s_.pickers().open(QStringLiteral("TForm68"), 77);
    // This part runs when the register call returns. With an account already in the top box all
    // rows get it, the old ones as well as the new; with the box empty the new partners wait for a
    // later choice.
    if (lav->data().rowCount() > 0 && !cxButtonEdit1->text().isEmpty()) {
        QList<int> all;
        for (int r = 0; r < lav->data().rowCount(); ++r)
            all << r;
        contPeRanduri(all);
    }
}

// Both boxes share IdCont and Cont, so the latest choice is what contPeRanduri writes. A choice in
// the top box reaches the rows at once, one in the panel waits for SalveazaPanou.
void Tform306::alegeCont(bool panou, int id, const QString& simbol)
{
    IdCont = id;
    Cont = simbol;
    (panou ? cxButtonEdit8 : cxButtonEdit1)->setText(simbol);
    if (!panou && lav->data().rowCount() > 0) {
        QList<int> all;
        for (int r = 0; r < lav->data().rowCount(); ++r)
            all << r;
        contPeRanduri(all);
    }
}

void Tform306::SalveazaPanou()
{
    // Without a current row or a chosen account the rows stay as they are; the panel closes either
    // way.
    if (lav->currentRow() >= 0 && !cxButtonEdit8->text().isEmpty())
        contPeRanduri(lav->selectedRows());
    cxGroupBox8->hide();
}

void Tform306::mutaSoldul(bool peCredit)
{
    if (lav->currentRow() < 0)
        return;
    platform::ui::GridData& d = lav->data();
    for (int r : lav->selectedRows()) {
        // The row is read from the grid as a record, changed by moveOpeningBalance, and only its
        // two opening amounts go back, so turnovers and account cells are left alone. The index r
        // fits both the grid and the list because randuri returns every row in order.
        PartnerOpeningRow row = randuri().at(r);
        moveOpeningBalance(row, peCredit);
        d.setValue(r, d.columnIndex(kSume.at(0)), row.soldId);
        d.setValue(r, d.columnIndex(kSume.at(1)), row.soldIc);
    }
    lav->refresh();
}

void Tform306::StergeClick()
{
    if (lav->currentRow() < 0 || !s_.messages().confirma(kInitializare, QStringLiteral("Sigur sterg pozitiile selectate  ?"), 1))
        return;
    removeSelectedRows(lav);
}

void Tform306::SalveazaClick()
{
    // The same snapshot is checked and then saved. An empty refusal means the rows may be stored;
    // otherwise its text is shown and the window stays open with its rows. The month's suffix is
    // read at the moment of saving, not when the window opens.
    const QVector<PartnerOpeningRow> rows = randuri();
    const QString refusal = checkPartnerOpening(rows);
    if (!refusal.isEmpty()) {
        s_.messages().eroare(kInitializare, refusal);
        return;
    }
    savePartnerOpening(wTrans_, s_.messages(), s_.context().sufixLuna(), rows);
    close();
}

TForm307::TForm307(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm307"));
    setWindowTitle(kTitlu307);
    platform::ui::closeOnEscape(this);
    auto* filtru = new FilterBar(this, QStringLiteral("dxEdit1"), QStringLiteral("Filtru ..."), QStringLiteral("cxComboBox1"),
                                 QStringLiteral("Optiune filtru"), {QStringLiteral("Simbol cont"), QStringLiteral("Partener")});
    dxEdit1 = filtru->edit;
    cxComboBox1 = filtru->option;
    cxGrid2DBTableView1 = registerGrid(this, "cxGrid2DBTableView1", listColumns());
    adauga = named<QPushButton>(this, nullptr, "&Adauga solduri parteneri");
    modifica = named<QPushButton>(this, nullptr, "&Modifica solduri parteneri");
    sterge = named<QPushButton>(this, nullptr, "&Sterge");
    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {adauga, modifica, sterge})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(cxGrid2DBTableView1, 1);
    lay->addLayout(jos);
    resize(1000, 560);

    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm307::InterogSolduriParteneri);
    connect(adauga, &QPushButton::clicked, this, &TForm307::AdaugaClick);
    connect(modifica, &QPushButton::clicked, this, &TForm307::ModificaClick);
    connect(sterge, &QPushButton::clicked, this, &TForm307::StergeClick);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

void TForm307::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogSolduriParteneri();
}

void TForm307::InterogSolduriParteneri()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu307, [&] {
        // a month listed before its tables exist lists nothing
        if (!monthChartExists(s_.tg().dgest, rTrans_, s_.context().sufixLuna()))
            return;
        platform::db::Query q(rTrans_);
        openPartnerOpening(q, s_.context().sufixLuna(), cxComboBox1->currentIndex(), dxEdit1->text());
        cxGrid2DBTableView1->fill(q);
    });
}

void TForm307::AdaugaClick()
{
    // While the adding window is open, another click only brings it forward. Once closed it has
    // deleted itself, the QPointer reads null and a new one is made.
    if (!adaugare_)
        adaugare_ = new Tform306(s_);
    adaugare_->show();
    adaugare_->raise();
}

void TForm307::ModificaClick()
{
    if (Tform306* w = modificare()) {
        // The window deletes itself on close, so w is not touched after this call.
        showModally(w);
        InterogSolduriParteneri();
    }
}

Tform306* TForm307::modificare()
{
    const platform::ui::Grid& g = *cxGrid2DBTableView1;
    if (g.currentRow() < 0
        || !s_.messages().confirma(kDosar, QStringLiteral("Sigur modific soldurile selectate din baza de date ??? "), 3))
        return nullptr;
    // Created without a parent and not shown here: the caller shows it, and it frees itself when
    // it is closed.
    auto* w = new Tform306(s_);
    // Two columns have other names here than in the entry grid: SIMBOL and IDPART become CONT and
    // IDPARTENER there. The braces fill the record by position, so the values must stay in the
    // order of the fields of PartnerOpeningRow, as in randuri.
    for (int r : g.selectedRows())
        w->adaugaRand({g.value(r, QStringLiteral("IDCONT")).toInt(), g.value(r, QStringLiteral("SIMBOL")).toString(),
                       g.value(r, QStringLiteral("IDPART")).toInt(), g.value(r, QStringLiteral("PARTENER")).toString(),
                       g.value(r, kSume.at(0)).toDouble(), g.value(r, kSume.at(1)).toDouble(), g.value(r, kSume.at(2)).toDouble(),
                       g.value(r, kSume.at(3)).toDouble()});
    return w;
}

void TForm307::StergeClick()
{
    const platform::ui::Grid& g = *cxGrid2DBTableView1;
    if (g.currentRow() < 0
        || !s_.messages().confirma(kDosar, QStringLiteral("Sigur sterg rapoartele selectate din baza de date ??? "), 1))
        return;
    // A pair holds the account first and the partner second: a selected row with IDCONT 12 and
    // IDPART 7 goes in as (12, 7). The list is read again only when deletePartnerOpening reports
    // success.
    QList<QPair<int, int>> pairs;
    for (int r : g.selectedRows())
        pairs.append({g.value(r, QStringLiteral("IDCONT")).toInt(), g.value(r, QStringLiteral("IDPART")).toInt()});
    if (deletePartnerOpening(wTrans_, s_.messages(), s_.context().sufixLuna(), pairs))
        InterogSolduriParteneri();
}

} // namespace setup
