/*
 * Shows the lines of one posted note in a read-only grid, read from the journal table of the month
 * in which it was posted. Callers go through ArataContarea, which reuses the window held in the
 * services' state or makes a new one, then loads the note and sets the title. The window deletes
 * itself on close, and the guarded pointer in the state turns null with it.
 */
#include "ledger/ui/posting_note_viewer.h"

#include "ledger/ui/month_end_parts.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace ledger {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

TForm149::TForm149(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm149"));
    setWindowTitle(QStringLiteral("Note contabile"));
    // ArataContarea relies on this: once the closed window is deleted, its QPointer is null and
    // the next call builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    cxGrid1DBTableView1 = grilaNumita(
        this, "cxGrid1DBTableView1",
        {GridColumn("POZITIA", "Pozitia", ValueKind::Integer, 55), GridColumn("DEBIT", "Cont debitor", ValueKind::Text, 95),
         GridColumn("CREDIT", "Cont creditor", ValueKind::Text, 95),
         GridColumn("VALOARE", "Valoare", ValueKind::Number, 100).formatted(",0.00").sum(",0.00"),
         GridColumn("VALINVALUTA", "Valoare in valuta", ValueKind::Number, 110).formatted(",0.00"),
         GridColumn("CURSVAL", "Curs valutar", ValueKind::Number, 85).formatted("0.0000"),
         GridColumn("SIMBOLMONEDA", "Moneda", ValueKind::Text, 60),
         GridColumn("OBSERVATII", "Explicatii", ValueKind::Text, 200),
         GridColumn("PARTD", "Partener debitor", ValueKind::Text, 140),
         GridColumn("PARTC", "Partener creditor", ValueKind::Text, 140),
         GridColumn("NRJURNAL", "Nr. jurnal TVA", ValueKind::Integer, 90),
         GridColumn("TAXTYPE", "TaxType", ValueKind::Text, 70), GridColumn("TAXCODE", "Tax Code", ValueKind::Text, 70),
         GridColumn("COTATVA", "Cota taxa", ValueKind::Number, 70).formatted(",0.00"),
         GridColumn("TAXAMOUNT", "Tax Amount", ValueKind::Number, 90).formatted(",0.00")});
    iesire = buton(this, "iesire", QStringLiteral("&Iesire"));
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(1000, 360);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

// The date picks the table, so it must be valid and fall in the month of the posting; an id is
// searched in that month only.
void TForm149::VizualizareContare(int idJurnCont, const QDate& data)
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        // Month and year are zero-padded to two and four digits, so March 2024 gives
        // JURNCONT032024. A table name cannot be a bound parameter and goes into the SQL text, so
        // it passes through checkedIdentifier first.
        const QString jurnal = platform::db::checkedIdentifier(
            QStringLiteral("JURNCONT%1%2").arg(data.month(), 2, 10, QLatin1Char('0')).arg(data.year(), 4, 10, QLatin1Char('0')));
        platform::db::Query q(rTrans_);
        // The left joins keep a line that lacks a partner, an account or a VAT journal. Lines with
        // the same POZITIA are ordered by ID.
        q.setSql(QStringLiteral("select a.*, d.DENCONT as DEBIT, c.DENCONT as CREDIT, pd.DENUMIRE as PARTD, "
                                "pc.DENUMIRE as PARTC, j.NRJURNAL from %1 a left join NCONT d on d.IDCONT = a.IDCONTD "
                                "left join NCONT c on c.IDCONT = a.IDCONTC left join PARTENERI pd on pd.IDPARTENER = a.IDPARTD "
                                "left join PARTENERI pc on pc.IDPARTENER = a.IDPARTC left join NOMJURNALE j on j.IDJURNAL = a.IDJURNAL "
                                "where a.IDJURNCONT = :id order by a.POZITIA, a.ID")
                     .arg(jurnal));
        q.set("id", idJurnCont);
        q.open();
        cxGrid1DBTableView1->fill(q);
    });
}

namespace {

// The run's viewer: no command opens it, so it is kept here.
struct VizualizatorNote {
    QPointer<TForm149> fereastra;
};

} // namespace

TForm149* FereastraContarii(shell::Services& services)
{
    // This only looks the window up and does not create one, so callers must expect null.
    return services.state<VizualizatorNote>().fereastra.data();
}

void ArataContarea(shell::Services& services, int idJurnCont, const QDate& data, const QString& titlu)
{
    // A reference into the shared state, so assigning the new window below also records it for
    // later calls.
    QPointer<TForm149>& w = services.state<VizualizatorNote>().fereastra;
    if (!w)
        w = new TForm149(services);
    w->show();
    w->raise();
    w->VizualizareContare(idJurnCont, data);
    w->setWindowTitle(titlu);
}

} // namespace ledger
