/*
 * Shows one company's balance sheet as read-only header fields above a grid of indicators. The
 * constructor only builds the empty window; Afiseaza then copies the header from the sheet and
 * lets balanceRows turn the rest into grid rows at the given euro rate. Nothing is read from a
 * database here, and nothing flows back from the window.
 */
#include "catalog/ui/company_lookup_balance_sheet_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

QLineEdit* readOnly(QWidget* p)
{
    auto* e = new QLineEdit(p);
    e->setReadOnly(true);
    return e;
}

} // namespace

TForm1019::TForm1019(shell::Services&, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TForm1019"));
    setWindowTitle(QStringLiteral("Bilant AnaF"));
    // Closing by the button or by Escape deletes the window, so it must be created with new, and a
    // pointer kept elsewhere is invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    an = readOnly(this);
    caen = readOnly(this);
    denCaen = readOnly(this);
    codFiscal = readOnly(this);
    denumire = readOnly(this);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    indicatori = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("NR"), QStringLiteral("Nr."), ValueKind::Integer, 50).formatted(QStringLiteral("#")).count(),
               GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire indicator"), ValueKind::Text, 520),
               GridColumn(QStringLiteral("LEI"), QStringLiteral("Valoare (RON)"), ValueKind::Integer, 150)
                   .formatted(QStringLiteral(",0.")),
               GridColumn(QStringLiteral("EURO"), QStringLiteral("Valoare (EUR)"), ValueKind::Integer, 150)
                   .formatted(QStringLiteral(",0."))});
    indicatori->setObjectName(QStringLiteral("indicatori"));
    indicatori->setFilterPrompt(QStringLiteral("Apasati aici pentru a defini un filtru"));
    indicatori->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    indicatori->setMultiSelect(true);
    iesire = new QPushButton(QStringLiteral("&Iesire"), this);
    iesire->setObjectName(QStringLiteral("iesire"));
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);

    auto* antet = new QFormLayout;
    antet->addRow(QStringLiteral("An bilant"), an);
    antet->addRow(QStringLiteral("Caen"), caen);
    antet->addRow(QStringLiteral("Denumire caen"), denCaen);
    antet->addRow(QStringLiteral("Cod fiscal"), codFiscal);
    antet->addRow(QStringLiteral("Denumire"), denumire);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(antet);
    // The grid alone has a stretch factor, so it takes the extra height when the window grows.
    lay->addWidget(indicatori, 1);
    lay->addLayout(jos);
    resize(960, 640);
    platform::ui::closeOnEscape(this);
}

// Can be called again on an open window: every header field is overwritten and the rows are
// rebuilt from the new sheet.
void TForm1019::Afiseaza(const TBilant& b, double cursEuro)
{
    an->setText(QString::number(b.an));
    caen->setText(QString::number(b.caen));
    denCaen->setText(b.denCaen);
    codFiscal->setText(QString::number(b.cui));
    denumire->setText(b.deni);
    const QList<BalanceRow> rows = balanceRows(b, cursEuro);
    // The grid asks for each row by index. The callback holds the local list by reference, so it
    // is valid only until this method returns.
    indicatori->fillRows(static_cast<int>(rows.size()), [&rows](int i) {
        const BalanceRow& r = rows[i];
        // Values follow the column order set in the constructor: NR, DENUMIRE, LEI, EURO. A row
        // without a euro amount passes an empty QVariant, which keeps "no value" distinct from 0.
        return QVariantList{r.nr, r.denumire, r.lei, r.euro ? QVariant(*r.euro) : QVariant()};
    });
}

} // namespace catalog
