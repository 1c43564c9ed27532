/*
 * Lists NIR numbers in a searchable grid and lets a caller's picker mode take the chosen row.
 * Showing the window, typing in the search box or changing the search field runs the query again
 * and refills the grid. Return in the search box, a row chosen in the grid and the button all lead
 * to the same validation, which closes the window once the choice is taken. ModAlegere has to be
 * set before the window is shown, since the button's visibility is decided then.
 */
#include "catalog/ui/nir_picker_window.h"
#include "catalog/ui/store_controls.h"
#include "catalog/ui/picker_choice.h"
#include "catalog/nir_numbers.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {
const QString kTitlu = QStringLiteral("Dosar NIR-uri");
const QString kPicker = QStringLiteral("TForm271");
} // namespace

TForm271::TForm271(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm271"));
    setWindowTitle(kTitlu);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;

    dxEdit1 = filterBox(this);
    dxPickEdit1 = new QComboBox(this);
    dxPickEdit1->setObjectName(QStringLiteral("dxPickEdit1"));
    // The index is cast to NirSearch in Interogare(), so the order of these entries must match
    // that enum.
    dxPickEdit1->addItems({QStringLiteral("Nr. document"), QStringLiteral("Nr. NIR")});
    valideaza = commandButton(this, "&Valideaza alegerea");
    iesire = commandButton(this, "&Iesire");
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Cauta dupa"), this));
    sus->addWidget(dxPickEdit1);
    sus->addWidget(dxEdit1, 1);
    sus->addWidget(valideaza);

    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("NRNIR"), QStringLiteral("Nr. NIR"), ValueKind::Text, 90).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("ANUL"), QStringLiteral("Anul"), ValueKind::Integer, 60),
               GridColumn(QStringLiteral("NRDOC"), QStringLiteral("Nr. document"), ValueKind::Text, 120),
               GridColumn(QStringLiteral("PARTENER"), QStringLiteral("Furnizor"), ValueKind::Text, 250),
               GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 150),
               GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 90),
               GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 80),
               GridColumn(QStringLiteral("IDDOC"), QStringLiteral("IDDOC"), ValueKind::Integer, 60).hidden(false),
               GridColumn(QStringLiteral("IDPARTENER"), QStringLiteral("IDPARTENER"), ValueKind::Integer, 60).hidden(false)});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));

    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(900, 520);

    // Connected after the combo is filled: its first entry becomes current on adding, which would
    // otherwise already run a query here, before the window is shown.
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm271::Interogare);
    connect(dxPickEdit1, &QComboBox::currentIndexChanged, this, &TForm271::Interogare);
    connect(dxEdit1, &QLineEdit::returnPressed, this, &TForm271::ValideazaAlegerea);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm271::ValideazaAlegerea);
    connect(valideaza, &QPushButton::clicked, this, &TForm271::ValideazaAlegerea);
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm271::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Mode 0 has no caller waiting for a row, so the button is hidden.
    valideaza->setVisible(ModAlegere != 0);
    dxEdit1->setFocus();
    Interogare();
}

void TForm271::Interogare()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // The query lives only inside this callback, so the grid is filled before it ends.
        openNirList(q, static_cast<NirSearch>(dxPickEdit1->currentIndex()), dxEdit1->text());
        cxGrid1DBTableView1->fill(q);
    });
}

void TForm271::ValideazaAlegerea()
{
    // When chooseRows() returns false the window stays open and another row can be chosen.
    if (chooseRows(s_, kPicker, ModAlegere, *cxGrid1DBTableView1))
        accept();
}

} // namespace catalog
