/*
 * Searches two logs, operations and logins, with one shared filter and shows each in its own tab.
 * The filter bar is only gathered into a FiltruJurnal here; the query text is built elsewhere from
 * that structure. Every search refills both grids, whichever tab is in front, inside one read on
 * the window's only transaction.
 */
#include "admin/ui/log_viewer_window.h"

#include "admin/log_viewer.h"
#include "platform/ui/grid.h"
#include "admin/ui/tool_controls.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {

namespace {
// Shortens the text columns below. The Latin-1 conversion suits the plain ASCII names and titles
// passed to it.
platform::ui::GridColumn text(const char* camp, const char* titlu, int latime)
{
    return platform::ui::GridColumn(QLatin1String(camp), QLatin1String(titlu), platform::ui::ValueKind::Text, latime);
}
} // namespace

TForm806::TForm806(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm806"));
    setWindowTitle(QStringLiteral("Jurnale operatii Korvane"));
    platform::ui::closeOnEscape(this);
    resize(1180, 660);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    // The ID column is part of the grid's data but hidden from view; the login grid below does the
    // same.
    cxGrid1 = new platform::ui::Grid(
        this, {text("UTILIZATOR", "Operator", 150).count(QStringLiteral("0")),
               GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data operarii"), ValueKind::Date, 90),
               GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora operarii"), ValueKind::Time, 80),
               text("STATIADELUCRU", "Statia de lucru", 120), text("MODUL", "Modul", 150), text("REFERIRE", "Referinta", 150),
               text("DESCRIERE", "Descriere", 250), text("OPERATIE", "Operatie", 100), text("ID", "ID", 60).hidden(false)});
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setFooterVisible(true);
    cxGrid2 = new platform::ui::Grid(
        this, {text("NUME", "Utilizator", 200).count(QStringLiteral("0")),
               GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data operarii"), ValueKind::Date, 90),
               GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora "), ValueKind::Time, 80), text("TIPLOG", "Tip log", 100),
               text("ID", "ID", 60).hidden(false)});
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setFooterVisible(true);
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxPageControl1->addTab(cxGrid1, QStringLiteral("Jurnal operatii"));
    cxPageControl1->addTab(cxGrid2, QStringLiteral("Jurnal intrari"));

    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    // The entries come from the same module as the queries, and the chosen entry's text, not its
    // position, is what the filter carries. Rewording an entry therefore changes the value the
    // queries receive.
    cxComboBox1->addItems(OptiuniFiltruJurnal());
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setPlaceholderText(QStringLiteral("Filtru..."));
    // Both date fields start on today's date and disabled, in step with their unticked check
    // boxes.
    const auto data = [this](const char* nume) {
        auto* d = new QDateEdit(QDate::currentDate(), this);
        d->setObjectName(QLatin1String(nume));
        d->setCalendarPopup(true);
        d->setEnabled(false);
        return d;
    };
    cbDeLa = new QCheckBox(QStringLiteral("De &la"), this);
    cbDeLa->setObjectName(QStringLiteral("cbDeLa"));
    cxDateEdit1 = data("cxDateEdit1");
    cbPinaLa = new QCheckBox(QStringLiteral("&Pina la"), this);
    cbPinaLa->setObjectName(QStringLiteral("cbPinaLa"));
    cxDateEdit2 = data("cxDateEdit2");
    // Ticking the box only enables the date field; the search looks at the box itself to decide
    // whether the date counts.
    connect(cbDeLa, &QCheckBox::toggled, cxDateEdit1, &QWidget::setEnabled);
    connect(cbPinaLa, &QCheckBox::toggled, cxDateEdit2, &QWidget::setEnabled);
    cxCheckBox1 = new QCheckBox(QStringLiteral("&Toate inregistrarile"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    cxButton1 = butonNumit(this, "cxButton1", QStringLiteral("&Cauta"));
    cxButton2 = butonNumit(this, "cxButton2", QStringLiteral("&Reactualizare"));
    cxButton3 = butonNumit(this, "cxButton3", QStringLiteral("&Iesire"));

    auto* filtru = new QHBoxLayout;
    auto* eticheta = new QLabel(QStringLiteral("&Optiuni filtru"), this);
    eticheta->setBuddy(cxComboBox1);
    filtru->addWidget(eticheta);
    filtru->addWidget(cxComboBox1);
    // The stretch gives the filter text all the spare width of the bar.
    filtru->addWidget(cxTextEdit1, 1);
    filtru->addWidget(cbDeLa);
    filtru->addWidget(cxDateEdit1);
    filtru->addWidget(cbPinaLa);
    filtru->addWidget(cxDateEdit2);
    filtru->addWidget(cxCheckBox1);
    filtru->addWidget(cxButton1);
    auto* jos = new QHBoxLayout;
    jos->addWidget(cxButton2);
    jos->addStretch();
    jos->addWidget(cxButton3);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(filtru);
    lay->addWidget(cxPageControl1, 1);
    lay->addLayout(jos);

    connect(cxButton1, &QPushButton::clicked, this, &TForm806::Interogarejurnal);
    // Refreshing is the same search as the other button and Enter in the text field: it takes the
    // filter bar as it stands now, including changes made since the last search.
    connect(cxButton2, &QPushButton::clicked, this, &TForm806::Interogarejurnal);
    connect(cxButton3, &QPushButton::clicked, this, &QWidget::close);
    connect(cxTextEdit1, &QLineEdit::returnPressed, this, &TForm806::Interogarejurnal);
}

// Collects the filter afresh on each call, so nothing from an earlier search carries over.
void TForm806::Interogarejurnal()
{
    FiltruJurnal f;
    f.optiune = cxComboBox1->currentText();
    f.text = cxTextEdit1->text();
    // An unticked box leaves the filter's date at its initial value, although the field still
    // displays one. With only "De la" ticked on 5 March, `deLa` is 5 March and `pinaLa` stays
    // unset by this method.
    if (cbDeLa->isChecked())
        f.deLa = cxDateEdit1->date();
    if (cbPinaLa->isChecked())
        f.pinaLa = cxDateEdit2->date();
    // The text and dates are passed on even when this box is ticked; how they combine is left to
    // the query builders.
    f.toate = cxCheckBox1->isChecked();
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        // The builder only prepares the query; opening it is a separate step here.
        InterogareOperatii(q, f);
        q.open();
        // The grid must be filled before the next builder call, because the same query object is
        // then reused for the login log.
        cxGrid1->fill(q);
        InterogareIntrari(q, f);
        q.open();
        cxGrid2->fill(q);
    });
}
} // namespace admin
