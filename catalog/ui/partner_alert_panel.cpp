// The register's alerts and restrictions: the panel that adds them to every
// selected partner and the tab that lists and deletes the focused partner's.

#include "catalog/partner_alerts.h"
#include "platform/ui/floating_panel.h"
#include "catalog/ui/partner_register_columns.h"
#include "catalog/ui/partner_register_window.h"

#include "platform/db/query.h"
#include "catalog/ui/card_widgets.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Parteneri");

QDoubleSpinBox* amountBox(QWidget* parent, const char* name)
{
    auto* b = new QDoubleSpinBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setRange(0, 1e12);
    b->setDecimals(2);
    b->setGroupSeparatorShown(true);
    return b;
}


} // namespace

void TForm68::addAlertPanel()
{
    panouAtentionari = new FloatingPanel(this, QStringLiteral("panouAtentionari"));
    auto* tabs = new QTabWidget(panouAtentionari);
    panouAtentionari->body()->addWidget(tabs);

    auto* atn = new QWidget(tabs);
    locAtentionare = new QComboBox(atn);
    locAtentionare->setObjectName(QStringLiteral("locAtentionare"));
    locAtentionare->addItems(alertPlaces());
    textAtentionare = new QPlainTextEdit(atn);
    textAtentionare->setObjectName(QStringLiteral("textAtentionare"));
    textAtentionare->setMinimumSize(420, 140);
    // at most 500 characters, as the column holds
    connect(textAtentionare, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = textAtentionare->toPlainText();
        if (t.size() > 500)
            textAtentionare->setPlainText(t.left(500));
    });
    auto* salveaza1 = butonNumit(atn, "salveazaAtentionari", "&Salveaza");
    auto* iesire1 = butonNumit(atn, "iesireAtentionari", "&Iesire");
    auto* l1 = new QVBoxLayout(atn);
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Se aplica la ..."), atn));
    sus->addWidget(locAtentionare, 1);
    l1->addLayout(sus);
    l1->addWidget(textAtentionare, 1);
    auto* jos1 = new QHBoxLayout;
    jos1->addStretch();
    jos1->addWidget(salveaza1);
    jos1->addWidget(iesire1);
    l1->addLayout(jos1);
    tabs->addTab(atn, QStringLiteral("Atentionari"));

    auto* res = new QWidget(tabs);
    restrictie1 = new QCheckBox(
        QStringLiteral("Obligatoriu la receptia cantitativa articolele sa fie legate de matrite/sdv-uri privind amortizarea lor"), res);
    restrictie2 = new QCheckBox(
        QStringLiteral("Obligatoriu la receptia contabila articolele sa fie legate de matrite/sdv-uri privind amortizarea lor"), res);
    restrictie3 = new QCheckBox(QStringLiteral("Plafon limitat la ramas de incasat in suma de  ..."), res);
    restrictie4 = new QCheckBox(QStringLiteral("Plafon limitat la receptii privind ramas de plata in suma de ..."), res);
    plafonVanzari = amountBox(res, "plafonVanzari");
    plafonAchizitii = amountBox(res, "plafonAchizitii");
    auto* salveaza2 = butonNumit(res, "salveazaRestrictii", "&Salveaza");
    auto* iesire2 = butonNumit(res, "iesireRestrictii", "&Iesire");
    auto* g = new QGridLayout(res);
    g->addWidget(restrictie1, 0, 0, 1, 2);
    g->addWidget(restrictie2, 1, 0, 1, 2);
    g->addWidget(restrictie3, 2, 0);
    g->addWidget(plafonVanzari, 2, 1);
    g->addWidget(restrictie4, 3, 0);
    g->addWidget(plafonAchizitii, 3, 1);
    auto* jos2 = new QHBoxLayout;
    jos2->addStretch();
    jos2->addWidget(salveaza2);
    jos2->addWidget(iesire2);
    g->addLayout(jos2, 4, 0, 1, 2);
    tabs->addTab(res, QStringLiteral("Restrictii"));

    connect(salveaza1, &QPushButton::clicked, this, &TForm68::SalveazaAtentionari);
    connect(salveaza2, &QPushButton::clicked, this, &TForm68::SalveazaRestrictii);
    connect(iesire1, &QPushButton::clicked, panouAtentionari, &QWidget::hide);
    connect(iesire2, &QPushButton::clicked, panouAtentionari, &QWidget::hide);

    adaugaAtentionare_ = new QAction(QStringLiteral("Adauga atentionare partener ..."), this);
    adaugaAtentionare_->setObjectName(QStringLiteral("Adaugaatentionare1"));
    connect(adaugaAtentionare_, &QAction::triggered, this, &TForm68::Adaugaatentionare1Click);

    // the focused partner's alerts and restrictions
    gridAtentionari = new platform::ui::Grid(this, alertColumns());
    gridAtentionari->setObjectName(QStringLiteral("gridAtentionari"));
    gridAtentionari->setMultiSelect(true);
    cxPageControl1->addTab(gridAtentionari, QStringLiteral("Atentionari / restrictii"));
    auto* sterge = new QAction(QStringLiteral("Sterge atentionarea / restrictia  ..."), this);
    gridAtentionari->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    gridAtentionari->view()->addAction(sterge);
    connect(sterge, &QAction::triggered, this, &TForm68::StergeAtentionare);
}

void TForm68::Adaugaatentionare1Click()
{
    panouAtentionari->showCentred();
}

void TForm68::SalveazaAtentionari()
{
    const int rand = rememberRow();
    const QList<int> ids = selectedPartners();
    const int loc = std::max(0, locAtentionare->currentIndex());
    const QString text = textAtentionare->toPlainText();
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] {
            catalog::SalveazaAtentionari(wTrans_, ids, loc, text, s_.context().NumePrenumeUtilizator);
        }))
        return;
    panouAtentionari->hide();
    InterogarePartener();
    positionOnRowNumber(rand);
}

void TForm68::SalveazaRestrictii()
{
    PartnerRestrictions r;
    r.receptieCantitativa = restrictie1->isChecked();
    r.receptieContabila = restrictie2->isChecked();
    r.plafonVanzari = restrictie3->isChecked();
    r.plafonAchizitii = restrictie4->isChecked();
    r.sumaVanzari = plafonVanzari->value();
    r.sumaAchizitii = plafonAchizitii->value();
    if (const QString refuz = restrictionRefusal(r); !refuz.isEmpty()) {
        s_.messages().eroare(kTitlu, refuz);
        return;
    }
    const QList<int> ids = selectedPartners();
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), QString(), [&] {
            catalog::SalveazaRestrictii(wTrans_, ids, r, s_.context().NumePrenumeUtilizator);
        }))
        return;
    panouAtentionari->hide();
    InterogarePartener();
}

void TForm68::InterogareAtentioanare()
{
    const int id = focusedPartner();
    gridAtentionari->data().clearRows();
    gridAtentionari->refresh();
    if (id < 0)
        return;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from ATENTIONAREPARTENERI where IDPARTENER = :P order by ID"));
        q.set("P", id);
        q.open();
        gridAtentionari->fill(q);
    });
}

void TForm68::StergeAtentionare()
{
    const int r = gridAtentionari->currentRow();
    if (r < 0)
        return;
    const int id = gridAtentionari->value(r, QStringLiteral("ID")).toInt();
    shell::ScrieInBaza(wTrans_, s_.messages(), QString(), [&] {
        platform::db::Query q(wTrans_);
        q.setSql(QStringLiteral("delete from ATENTIONAREPARTENERI where ID = :ID"));
        q.set("ID", id);
        q.execute();
    });
    InterogareAtentioanare();
}

} // namespace catalog
