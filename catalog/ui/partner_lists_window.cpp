/*
 * Shows partners in three tabbed grids, filled together through the read transaction, and changes
 * their groupings through a separate write transaction. The grids load when the window is shown
 * and again after a grouping is added or removed, so they follow the database and not local edits.
 * Adding takes two steps, since the context menu only opens a panel and its save button writes.
 * Expanding, collapsing and printing act on the grid of the current tab.
 */
#include "catalog/ui/partner_lists_window.h"
#include "catalog/partner_grouping_lists.h"

#include "platform/db/query.h"
#include "catalog/ui/card_widgets.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kParteneri = QStringLiteral("Parteneri");

GridColumn text(const char* field, const char* caption, int width = 130)
{
    return GridColumn(QLatin1String(field), QString::fromUtf8(caption), ValueKind::Text, width);
}

// Columns shared by the contact and bank account grids. It returns a fresh vector, so each caller
// can append its own columns after the hidden IDPARTENER.
QVector<GridColumn> partnerColumns()
{
    return {text("DENUMIRE", "Denumire partener", 220), text("ATRIBUT", "Atribut", 50), text("CODFISC", "Cod fiscal", 100).count(),
            text("ADRESA", "Adresa", 180),       text("LOCALITATEA", "Localitate"),     text("JUDET", "Judet"),
            text("TARA", "Tara", 90),            text("EMAILCOMPANIE", "Email companie"), text("ADRESAWEB", "Adresa WEB"),
            GridColumn(QStringLiteral("IDPARTENER"), QStringLiteral("IDPARTENER"), ValueKind::Integer, 40).hidden()};
}

// Multiple selection matters for the grouping grid, whose add and delete commands go through
// selectedRows().
platform::ui::Grid* grid(QWidget* parent, const char* name, QVector<GridColumn> columns)
{
    auto* g = new platform::ui::Grid(parent, std::move(columns));
    g->setObjectName(QLatin1String(name));
    g->setMultiSelect(true);
    return g;
}


} // namespace

TForm799::TForm799(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm799"));
    setWindowTitle(QStringLiteral("Dosar parteneri in functie de grupare/persoane de contact"));
    // The two hidden id columns are read back by field name when groupings are added or deleted,
    // so they must stay in the column list although the user does not see them.
    grupare = grid(this, "grupare",
                   {text("GRUPA", "Grupare", 150), text("DENUMIRE", "Denumire partener", 220),
                    text("CODFISC", "Cod fiscal", 100).count(), text("ADRESA", "Adresa", 180), text("LOCALITATEA", "Localitate"),
                    text("JUDET", "Judet"), text("ADRESAEMAIL", "Adresa e-mail"), text("TEL1", "Telefon", 100),
                    text("TELFIX", "Telefon fix", 100),
                    GridColumn(QStringLiteral("IDPARTENER"), QStringLiteral("IDPARTENER"), ValueKind::Integer, 40).hidden(),
                    GridColumn(QStringLiteral("IDGRUPAP"), QStringLiteral("IDGRUPAP"), ValueKind::Integer, 40).hidden()});
    QVector<GridColumn> cp = partnerColumns();
    cp << text("PERSCONTACT", "Persoana de contact", 160) << text("FUNCTIA", "Functia") << text("TELEFON", "Telefon", 100)
       << text("ADRESAEMAIL", "Adresa e-mail");
    persoane = grid(this, "persoane", cp);
    QVector<GridColumn> cb = partnerColumns();
    cb << text("NRCONT", "Cont bancar", 200) << text("BANCA", "Banca") << text("LOCBANCA", "Localitate banca")
       << text("JUDBANCA", "Judet banca");
    conturi = grid(this, "conturi", cb);

    // The panel sits above the grid in the first tab and does not block it. The selected rows are
    // read only on save, so the selection can still be changed while the panel is open.
    panouGrupa = new QWidget(this);
    grupa = new QComboBox(panouGrupa);
    grupa->setObjectName(QStringLiteral("grupa"));
    grupa->setMinimumContentsLength(24);
    auto* salveaza = butonNumit(panouGrupa, "salveazaGrupa", "S&alveaza");
    auto* iesireGrupa = butonNumit(panouGrupa, "iesireGrupa", "Iesi&re");
    auto* pg = new QHBoxLayout(panouGrupa);
    pg->addWidget(new QLabel(QStringLiteral("Grupa"), panouGrupa));
    pg->addWidget(grupa);
    pg->addWidget(salveaza);
    pg->addWidget(iesireGrupa);
    pg->addStretch();
    panouGrupa->hide();
    auto* primul = new QWidget(this);
    auto* pl = new QVBoxLayout(primul);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(panouGrupa);
    pl->addWidget(grupare, 1);

    // The order of the tabs is fixed by other code: activeGrid() and the titles in ListeazaClick()
    // both work from positions 0, 1 and 2. Moving a tab means changing those two as well.
    pagini = new QTabWidget(this);
    pagini->addTab(primul, QStringLiteral("Dosar parteneri in functie de grupare"));
    pagini->addTab(persoane, QStringLiteral("Dosar parteneri in functie persoanele de contact"));
    pagini->addTab(conturi, QStringLiteral("Dosar parteneri grupat dupa conturi bancare"));

    auto* sterge = new QAction(QStringLiteral("Sterge gruparea partenerului ..."), this);
    auto* adauga = new QAction(QStringLiteral("Adauga partenerul la gruparea ..."), this);
    // With this policy Qt builds the context menu from the view's own actions, so adding them to
    // the view is all that is needed.
    grupare->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    grupare->view()->addActions({sterge, adauga});

    auto* iesire = butonNumit(this, "iesire", "&Iesire");
    auto* listeaza = butonNumit(this, "listeaza", "&Listeaza");
    auto* expandare = butonNumit(this, "expandare", "&Expandare");
    auto* compactare = butonNumit(this, "compactare", "&Compactare");
    auto* grupe = butonNumit(this, "reactualizareGrupe", "Reactualizare &grupe");
    auto* parteneri = butonNumit(this, "reactualizareParteneri", "Reactualizare &parteneri");
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {listeaza, expandare, compactare, grupe, parteneri})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini, 1);
    lay->addLayout(jos);
    resize(1200, 620);
    platform::ui::closeOnEscape(this);

    connect(sterge, &QAction::triggered, this, &TForm799::StergeGrupareaClick);
    connect(adauga, &QAction::triggered, panouGrupa, &QWidget::show);
    connect(salveaza, &QPushButton::clicked, this, &TForm799::AdaugaLaGrupareClick);
    connect(iesireGrupa, &QPushButton::clicked, panouGrupa, &QWidget::hide);
    connect(listeaza, &QPushButton::clicked, this, &TForm799::ListeazaClick);
    connect(expandare, &QPushButton::clicked, this, [this] { activeGrid()->view()->expandAll(); });
    connect(compactare, &QPushButton::clicked, this, [this] { activeGrid()->view()->collapseAll(); });
    connect(grupe, &QPushButton::clicked, this, &TForm799::InterogareGrupe);
    connect(parteneri, &QPushButton::clicked, this, &TForm799::InterogareGrupareParteneri);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
}

// Runs on each show event, so opening the window again reads fresh data. With the database closed
// it returns early and the grids and the group list stay as they were.
void TForm799::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!s_.tg().dgest.isOpen())
        return;
    InterogareGrupareParteneri();
    InterogareGrupe();
}

// Position 1 gives the contacts and 2 the bank accounts; any other index, including the -1 of a
// tab widget without a current page, falls back to the grouping grid.
platform::ui::Grid* TForm799::activeGrid() const
{
    return pagini->currentIndex() == 1 ? persoane : pagini->currentIndex() == 2 ? conturi : grupare;
}

void TForm799::InterogareGrupareParteneri()
{
    // Pairs each grid with the query that fills it. All three are refilled whichever tab is in
    // front, within a single read scope, so switching tabs needs no query.
    const std::pair<platform::ui::Grid*, PartnerList> liste[] = {
        {grupare, PartnerList::Grupare}, {persoane, PartnerList::PersoaneContact}, {conturi, PartnerList::ConturiBancare}};
    shell::readScoped(rTrans_, s_.messages(), kParteneri, [&] {
        for (const auto& [g, l] : liste) {
            platform::db::Query q(rTrans_);
            preparePartnerList(q, l);
            q.open();
            g->fill(q);
        }
    });
}

void TForm799::InterogareGrupe()
{
    // Cleared before the read, so a read that fails early leaves an empty list instead of old
    // groups.
    grupa->clear();
    shell::readScoped(rTrans_, s_.messages(), kParteneri, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select IDGRUPAP, DENUMIRE from GRUPAREPART order by DENUMIRE"));
        // The name is what the user sees and the id travels as item data, which is where
        // AdaugaLaGrupareClick() picks it up.
        for (q.open(); !q.eof(); q.next())
            grupa->addItem(q.field(1).asString(), q.field(0).asInt());
    });
    // Qt selects the first item added to an empty combo box. Without this reset, saving at once
    // would use the first group by name without anyone having chosen it. It also means that
    // refreshing the groups drops an earlier choice.
    grupa->setCurrentIndex(-1);
}

void TForm799::AdaugaLaGrupareClick()
{
    // Nothing chosen means index -1; the panel stays open so that the user can pick a group and
    // save again.
    if (grupa->currentIndex() < 0) {
        s_.messages().eroare(kParteneri, QStringLiteral("Selectati grupa !!!"));
        return;
    }
    const int idGrupa = grupa->currentData().toInt();
    // each partner on its own: one refused leaves the others added
    for (int r : grupare->selectedRows()) {
        const int id = grupare->value(r, QStringLiteral("IDPARTENER")).toInt();
        shell::ScrieInBaza(wTrans_, s_.messages(), kParteneri, [&] { AdaugaLaGrupare(wTrans_, idGrupa, id); });
    }
    // Runs whatever the outcome of the single writes. The reload has to wait for the end of the
    // loop, because it refills the grid that the row numbers refer to.
    panouGrupa->hide();
    InterogareGrupareParteneri();
}

void TForm799::StergeGrupareaClick()
{
    // Each pair is group first, then partner. The partner id alone would not say which link to
    // remove: for a partner 7 listed under groups 2 and 5, selecting the second row gives (5, 7)
    // and leaves (2, 7) out. Unlike adding, all pairs go through one write call.
    QList<QPair<int, int>> legaturi;
    for (int r : grupare->selectedRows())
        legaturi << qMakePair(grupare->value(r, QStringLiteral("IDGRUPAP")).toInt(),
                              grupare->value(r, QStringLiteral("IDPARTENER")).toInt());
    shell::ScrieInBaza(wTrans_, s_.messages(), kParteneri, [&] { StergeDinGrupare(wTrans_, legaturi); });
    InterogareGrupareParteneri();
}

void TForm799::ListeazaClick()
{
    // One title per tab, in tab order.
    static const QString titluri[] = {QStringLiteral("Lista parteneri in functie de grupare"),
                                      QStringLiteral("Lista parteneri in functie de persoanele de contact"),
                                      QStringLiteral("Lista parteneri in functie de persoanele de conturile bancare")};
    platform::report::GridReportSetup antet;
    antet.headerLeft = shell::AntetFirma(s_.context());
    // The clamp keeps the index inside the array. An index of -1 becomes 0, the grouping title,
    // which agrees with the grid activeGrid() returns in that case.
    antet.headerCentre = titluri[std::clamp(pagini->currentIndex(), 0, 2)];
    antet.landscape = true;
    antet.shrinkToPageWidth = true;
    const auto lista = platform::ui::gridReport(*activeGrid(), antet);
    shell::TiparesteLista(s_.messages(), this, *lista);
}

} // namespace catalog
