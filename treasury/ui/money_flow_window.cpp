/*
 * Shows the money flow of the working year as a grid whose columns depend on the data. The window
 * opens with the fixed columns only; Prelucrare reads the accounts and the days, rebuilds the
 * columns with four per account and then fills one row per day. CalculSolduri starts the month's
 * balance calculation and leaves the grid as it is, so Prelucrare has to be run again to show new
 * figures.
 */
#include "treasury/ui/money_flow_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/ui/grid_lists.h"
#include "treasury/money_flow.h"
#include "treasury/ui/cash_register_parts.h"
#include "treasury/ui/window_parts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Flux trezorerie");

// Prelucrare puts the values of each row in by position, so a column added or moved here needs the
// same change in the row it builds.
QVector<GridColumn> coloaneFixe()
{
    return {column("OPERATOR", "Operator"), column("DATAOP", "Data op.", ValueKind::Date),
            column("ORAOP", "Ora op.", ValueKind::Time), column("DATA", "Data", ValueKind::Date).count(QStringLiteral("#"))};
}

// The four columns of a bank account, captioned with its band's text.
void adaugaBanda(QVector<GridColumn>& c, const ContFlux& cont)
{
    const QString banda = cont.cont + u' ' + cont.moneda + u' ' + cont.dencont + QStringLiteral(" / ");
    // The account id ends each field name and keeps the names distinct between accounts: id 7
    // gives SoldI7, Incasari7, Plati7 and Soldf7.
    const QString id = QString::number(cont.idContBancar);
    const std::pair<const char*, const char*> coloane[] = {
        {"SoldI", "Sold initial"}, {"Incasari", "Incasari"}, {"Plati", "Plati"}, {"Soldf", "Sold final"}};
    for (const auto& [nume, titlu] : coloane) {
        GridColumn g(QString::fromLatin1(nume) + id, banda + QString::fromLatin1(titlu), ValueKind::Number, 130);
        g.formatted(QStringLiteral(",#.##"));
        // Only receipts and payments get a footer total. Opening and closing balances are states
        // on a given day, and adding them up over the days would mean nothing.
        if (QLatin1String(nume) == QLatin1String("Incasari") || QLatin1String(nume) == QLatin1String("Plati"))
            g.sum(QStringLiteral(",0.00"));
        c << g;
    }
}

} // namespace

TForm50::TForm50(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm50"));
    setWindowTitle(kTitlu);
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    cxGrid1BandedTableView1 = grilaLista(this, "cxGrid1BandedTableView1", coloaneFixe());
    cxButton1 = named<QPushButton>(this, "cxButton1", "&Calcul solduri luna");
    cxButton2 = named<QPushButton>(this, "cxButton2", "&Prelucrare");
    BitBtn1 = named<QPushButton>(this, "BitBtn1", "&Tipareste");
    BitBtn2 = named<QPushButton>(this, "BitBtn2", "&Export in Excel");
    BitBtn3 = named<QPushButton>(this, "BitBtn3", "&Iesire");
    auto* sus = new QHBoxLayout;
    sus->addWidget(cxButton1);
    sus->addWidget(cxButton2);
    sus->addStretch();
    auto* jos = baraButoane({BitBtn1, BitBtn2}, {BitBtn3});
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(cxGrid1BandedTableView1, 1);
    l->addLayout(jos);
    resize(1200, 620);

    connect(cxButton1, &QPushButton::clicked, this, &TForm50::CalculSolduri);
    connect(cxButton2, &QPushButton::clicked, this, &TForm50::Prelucrare);
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { tiparesteLista(s_, this, *cxGrid1BandedTableView1, QStringLiteral(" Flux trezorerie")); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid1BandedTableView1), kTitlu, kTitlu);
    });
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
}

void TForm50::CalculSolduri()
{
    const shell::WorkingContext& ctx = s_.context();
    // The calculation gets both transactions, the working month and year, the user's name and the
    // shared RulajeValutare state.
    CalculSolduriLuna({s_.tg().dgest, wTrans_, rTrans_, s_.messages(), ctx.LunaCurenta, ctx.AnulCurent,
                       ctx.NumePrenumeUtilizator, s_.state<shell::RulajeValutare>()});
}

void TForm50::Prelucrare()
{
    QList<ContFlux> conturi;
    QList<ZiFlux> zile;
    // Both lists are read in one scope. If the read fails, the grid keeps its earlier columns and
    // rows.
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            conturi = ConturiFlux(rTrans_);
            zile = ZileFlux(rTrans_, s_.context().AnulCurent.toInt());
        }))
        return;
    QVector<GridColumn> coloane = coloaneFixe();
    for (const ContFlux& c : conturi)
        adaugaBanda(coloane, c);
    // The columns must be in place before the rows, since each row now has 4 + 4 × accounts
    // values; three accounts make 16.
    cxGrid1BandedTableView1->setColumns(coloane);
    cxGrid1BandedTableView1->fillRows(int(zile.size()), [&](int i) {
        const ZiFlux& z = zile[i];
        // A null date or time goes in as an empty variant, so the cell holds no value.
        QVariantList v{z.operatorNume, z.dataOp.isNull() ? QVariant() : QVariant(z.dataOp),
                       z.oraOp.isNull() ? QVariant() : QVariant(z.oraOp), z.data};
        for (const ContFlux& c : conturi) {
            // An account without figures on that day still takes four empty values. Skipping it
            // would push the amounts of the following accounts under the wrong columns.
            const auto s = z.conturi.constFind(c.idContBancar);
            if (s == z.conturi.cend())
                v << QVariant() << QVariant() << QVariant() << QVariant();
            else
                v << s->soldInitial << s->incasari << s->plati << s->soldFinal;
        }
        return v;
    });
}

} // namespace treasury
