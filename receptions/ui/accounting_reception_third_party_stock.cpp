/*
 * Lets the user pick stock held by the supplier as a third party and turns the selected rows into
 * discharge lines of the reception. The constructor builds the window and fills the grid through a
 * read transaction; validating then goes through the selected rows, using a separate transaction
 * to look up the destination account and reserve the quantity. The resulting lines are appended to
 * the reception's discharge list, and the reservations are tied to its temporary document id. That
 * id, the supplier and the warehouse must therefore be set before the dialog opens.
 */
#include "receptions/ui/accounting_reception_third_party_stock.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "receptions/accounting_reception_values.h"
#include "receptions/ui/reception_controls.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace receptions {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// The column keys are the field names that ValideazaAlegerea reads back from the grid. The
// settings after the list address columns by position, so inserting or moving a column means
// adjusting those indexes; 5 is CANTDESC, the only column made editable here.
QVector<GridColumn> coloane()
{
    QVector<GridColumn> c{
        {QStringLiteral("DENUMIRE"), QStringLiteral("Denumire"), ValueKind::Text, 200},
        {QStringLiteral("IDPROD"), QStringLiteral("Cod articol"), ValueKind::Text, 100},
        {QStringLiteral("CODBARE"), QStringLiteral("Cod bare"), ValueKind::Text, 100},
        {QStringLiteral("UM"), QStringLiteral("U.M."), ValueKind::Text, 60},
        {QStringLiteral("STOC"), QStringLiteral("Stoc"), ValueKind::Number, 80},
        {QStringLiteral("CANTDESC"), QStringLiteral("Cantitate pentru descarcare"), ValueKind::Number, 150},
        {QStringLiteral("PRETUNITAR"), QStringLiteral("Pret unitar"), ValueKind::Number, 90},
        {QStringLiteral("STARE"), QStringLiteral("Stare"), ValueKind::Text, 80},
        {QStringLiteral("DENCONT"), QStringLiteral("Gestiunea"), ValueKind::Text, 90},
        {QStringLiteral("NRDOC"), QStringLiteral("Nr. doc"), ValueKind::Text, 90},
        {QStringLiteral("DATA"), QStringLiteral("Data"), ValueKind::Date, 90},
        {QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 60},
        {QStringLiteral("IDGESTCONT"), QStringLiteral("IDGESTCONT"), ValueKind::Integer, 60},
    };
    c[5].editable = true;
    c[11].hidden(false);
    c[12].hidden(false);
    return c;
}

} // namespace

TForm115::TForm115(shell::Services& services, ReceptieContabila& receptie, QWidget* parent)
    : QDialog(parent), s_(services), r_(receptie), rTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm115"));
    setWindowTitle(QStringLiteral("Stocuri din gestiunea tertilor"));
    lista = new platform::ui::Grid(this, coloane());
    lista->setMultiSelect(true);
    valideaza = button(this, QStringLiteral("&Valideaza alegerea"), "valideaza");
    iesire = button(this, QStringLiteral("&Iesire"), "iesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(valideaza);
    jos->addWidget(iesire);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lista, 1);
    l->addLayout(jos);
    resize(1000, 520);
    connect(valideaza, &QPushButton::clicked, this, &TForm115::ValideazaAlegerea);
    // Choosing a row in the grid does the same as the button, and it too handles the whole
    // selection, not just the row that was chosen.
    connect(lista, &platform::ui::Grid::rowChosen, this, &TForm115::ValideazaAlegerea);
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::closeOnEscape(this);
    // The query comes last because it fills the grid created above.
    InterogareStocuri();
}

void TForm115::InterogareStocuri()
{
    platform::db::Query q(rTr_);
    // CANTDESC does not come from the procedure; the query adds it as 0 so that the grid has a
    // column in which the user can type a quantity.
    q.setSql(QStringLiteral("select a.*, 0 as CANTDESC from INTEROGARESTOCURIGESTIONARI(:g, :t, :d) a order by a.DENUMIRE"));
    q.set("g", r_.idFurnizor);
    q.set("t", r_.idDocTmp);
    q.set("d", r_.idDoc);
    lista->fill(q);
    // Committing after the fill ends the read transaction, so it is not held open while the user
    // browses the list.
    if (rTr_.inTransaction())
        rTr_.commit();
}

void TForm115::ValideazaAlegerea()
{
    platform::db::Transaction w(s_.tg().dgest);
    for (int row : lista->selectedRows()) {
        const auto v = [&](const char* f) { return lista->value(row, QLatin1String(f)); };
        LinieDescarcare d;
        d.tva = r_.tvaImplicit;
        d.idprod = v("IDPROD").toString().trimmed();
        d.denart = v("DENUMIRE").toString().trimmed();
        d.um = v("UM").toString().trimmed();
        d.codbare = v("CODBARE").toString();
        // A quantity left at 0 means the whole stock. With a stock of 12, an untouched row
        // discharges 12, and a row where 5 was typed discharges 5.
        d.cantitate = v("CANTDESC").toDouble() != 0 ? v("CANTDESC").toDouble() : v("STOC").toDouble();
        d.pretunitar = v("PRETUNITAR").toDouble();
        // The calculation comes after the default VAT, the quantity and the unit price have been
        // set on the line, since these are its inputs.
        calculDescarcare(d);
        d.idstocSursa = v("ID").toInt();
        d.idcontsursa = v("IDGESTCONT").toInt();
        d.gestsursa = v("DENCONT").toString().trimmed();
        d.nrdoctrans = v("NRDOC").toString();
        try {
            // The transaction is begun and committed once per row, so an error rolls back only the
            // current row's work and leaves the reservations of earlier rows in place.
            shell::IncepeTranzactie(w, true);
            platform::db::Query q(w);
            // the item's reception account in the reception's warehouse is the destination
            q.setSql(QStringLiteral("select c.CONTRECEPTIE, n.DENCONT from CONTARIPRODUSE c join NCONT n on n.IDCONT=c.CONTRECEPTIE "
                                    "where c.IDPROD=:p and c.IDGESTIUNE=:g"));
            q.set("p", d.idprod);
            q.set("g", r_.idGestionar);
            q.open();
            // If the item has no reception account in this warehouse, the destination keeps its
            // default; it can still be chosen later with the account pickers for discharge lines.
            if (!q.eof()) {
                d.idcontdest = q.field("CONTRECEPTIE").asInt();
                d.dest = q.field("DENCONT").asString().trimmed();
            }
            q.setSql(QStringLiteral("select IDUNIC from INSERT_IESTMP(:t, :p, :c, :b, :poz, :id)"));
            q.set("t", r_.idDocTmp);
            q.set("p", d.idprod);
            q.set("c", d.cantitate);
            q.set("b", d.codbare);
            // The position counts from 1 and is taken before the line is appended: with three
            // discharge lines already present, this one gets position 4.
            q.set("poz", static_cast<int>(r_.descarcari.size() + 1));
            q.set("id", d.idstocSursa);
            q.open();
            // The id returned by the procedure is kept on the line, which links it to its
            // reservation row.
            if (!q.eof())
                d.idunicRezervare = q.field("IDUNIC").asInt();
            q.close();
            shell::CommitTranzactie(w, false);
        } catch (const std::exception& e) {
            const QString text = shell::MesajEroareServer(e);
            shell::RollbackTranzactie(w, false);
            s_.messages().eroare(QStringLiteral("Descarcarea gestiunii de terti "), text);
        }
        r_.descarcari << d;
    }
    // The dialog closes as accepted even when no row was selected; in that case the discharge list
    // is unchanged.
    accept();
}

} // namespace receptions
