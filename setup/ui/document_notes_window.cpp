/*
 * Shows the accounting notes of one document in a dialog that is filled on demand. A caller
 * obtains the shared window from noteContabile, calls one of the two InterogareOperatii methods to
 * fill the grid, and then shows it. Both methods end in interogare and differ in the partner flag
 * alone. Since the one window is reused, each load must set again whatever an earlier load may
 * have changed.
 */
#include "setup/ui/document_notes_window.h"
#include "setup/document_notes.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"

#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Note contabile");

QVector<platform::ui::GridColumn> columns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    return {
        GridColumn(QStringLiteral("DEBIT"), QStringLiteral("Cont debitor"), ValueKind::Text, 90).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("CREDIT"), QStringLiteral("Cont creditor"), ValueKind::Text, 90),
        GridColumn(QStringLiteral("VALOARE"), QStringLiteral("Operatiunea in RON"), ValueKind::Number, 110)
            .formatted(QStringLiteral(",0.00"))
            .sum(QStringLiteral(",0.00")),
        GridColumn(QStringLiteral("VALINVALUTA"), QStringLiteral("Operatiunea in valuta"), ValueKind::Number, 110)
            .formatted(QStringLiteral(",0.00"))
            .sum(QStringLiteral(",0.00")),
        GridColumn(QStringLiteral("CURSVALUTAR"), QStringLiteral("Curs valutar"), ValueKind::Number, 80).formatted(QStringLiteral(",0.####")),
        GridColumn(QStringLiteral("NRJURNAL"), QStringLiteral("Nr. jurnal TVA"), ValueKind::Integer, 70).formatted(QStringLiteral("#")),
        GridColumn(QStringLiteral("DENJURNAL"), QStringLiteral("Denumire jurnal TVA"), ValueKind::Text, 160),
        GridColumn(QStringLiteral("NRNOTA"), QStringLiteral("Nr. nota"), ValueKind::Integer, 60),
        GridColumn(QStringLiteral("DISTINCTA"), QStringLiteral("Nota distincta"), ValueKind::Boolean, 60),
        GridColumn(QStringLiteral("PARTENERD"), QStringLiteral("Partener debit"), ValueKind::Text, 140),
        GridColumn(QStringLiteral("PARTENERC"), QStringLiteral("Partener credit"), ValueKind::Text, 140),
        GridColumn(QStringLiteral("TAXTYPE"), QStringLiteral("Tax type"), ValueKind::Text, 60),
        GridColumn(QStringLiteral("TAXCODE"), QStringLiteral("Tax Code"), ValueKind::Text, 70),
        GridColumn(QStringLiteral("COTATVA"), QStringLiteral("Cota TVA"), ValueKind::Number, 60).formatted(QStringLiteral(",0.## %")),
        GridColumn(QStringLiteral("TAXAMOUNT"), QStringLiteral("TaxAmout"), ValueKind::Number, 90)
            .formatted(QStringLiteral(",0.##"))
            .sum(QStringLiteral(",0.00")),
        GridColumn(QStringLiteral("TAXDEBITCREDIT"), QStringLiteral("Tax report"), ValueKind::Text, 70),
    };
}

// Per-Services holder that owns the window; the pointer starts empty and is filled on the first
// request.
struct Instance {
    std::unique_ptr<TForm85> window;
};

} // namespace

TForm85::TForm85(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), s_(services),
      rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm85"));
    setWindowTitle(kTitlu);
    cxGrid1DBTableView1 = registerGrid(this, "cxGrid1DBTableView1", columns());
    cxGrid1DBTableView1->setFilterPrompt(QStringLiteral("Apasati aici pentru a crea un filtru"));
    cxGrid1DBTableView1->setEmptyText(QStringLiteral("<Nu sunt date de afisat>"));
    cxGrid1DBTableView1->setGroupPanelVisible(false);
    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    // Push buttons in a QDialog are auto-default, so Enter pressed elsewhere in the dialog could
    // click this one and close it; switching that off prevents it.
    iesire->setAutoDefault(false);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(1200, 500);
    connect(iesire, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm85::interogare(const QString& idDoc, bool parteneri)
{
    platform::ui::Grid& g = *cxGrid1DBTableView1;
    // Set on each load, in both directions: after a load with partners, a load without them has to
    // hide the two columns again in the same window.
    for (const char* f : {"PARTENERD", "PARTENERC"})
        g.setColumnVisible(g.data().columnIndex(QLatin1String(f)), parteneri);
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // The same flag goes to the query, so the partner columns are shown exactly when the query
        // was asked for partners.
        openDocumentNotes(q, idDoc, parteneri);
        g.fill(q);
    });
}

void TForm85::InterogareOperatii(const QString& idDoc)
{
    interogare(idDoc, false);
}

void TForm85::InterogareOperatiiPart(const QString& idDoc)
{
    interogare(idDoc, true);
}

// Creates the window on the first call and returns the same object afterwards. It is built without
// a parent, so the unique_ptr in Instance is its sole owner.
TForm85& noteContabile(shell::Services& services)
{
    Instance& i = services.state<Instance>();
    if (!i.window)
        i.window = std::make_unique<TForm85>(services);
    return *i.window;
}

} // namespace setup
