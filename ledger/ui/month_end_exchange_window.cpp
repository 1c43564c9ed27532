/*
 * Revalues foreign-currency balances at a chosen date and proposes the differences as journal
 * lines. Showing the window loads the accounts and one rate row per currency; the rates are then
 * filled from the stored ones or typed by hand. The calculation combines those rates with the
 * accounts in conturi_ and leaves its lines in rezultat_, which the lower grid merely mirrors.
 * Deleting rows there edits rezultat_, and saving writes what remains of it. Changing a rate has
 * no effect on the proposed lines until the calculation is run again.
 */
#include "ledger/ui/month_end_exchange_window.h"

#include "platform/db/query.h"
#include "ledger/ui/month_end_parts.h"
#include "ledger/ui/posting_edit_sheet.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Diferente de curs valutar");

} // namespace

TForm34::TForm34(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm34"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    cxDateEdit2 = new QDateEdit(this);
    cxDateEdit2->setObjectName(QStringLiteral("cxDateEdit2"));
    cxDateEdit2->setCalendarPopup(true);
    cxButton9 = buton(this, "cxButton9", QStringLiteral("C&urs BNR"));
    cxCheckBox1 = new QCheckBox(QStringLiteral("Curs &BNR"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    cxCheckBox1->setToolTip(QStringLiteral("Curs BNR publicat pentru ziua selectata"));
    cxCheckBox1->setChecked(true);
    cxCurrencyEdit3 = new QSpinBox(this);
    cxCurrencyEdit3->setObjectName(QStringLiteral("cxCurrencyEdit3"));
    // 0 stands for no note chosen; cxCurrencyEdit3Exit treats it so.
    cxCurrencyEdit3->setRange(0, 999999);
    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Start calcul"));
    cxButton2 = buton(this, "cxButton2", QStringLiteral("&Actualizare curs BNR"));
    cxButton2->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    cxButton7 = buton(this, "cxButton7", QStringLiteral("Sa&lveaza"));
    cxButton8 = buton(this, "cxButton8", QStringLiteral("&Iesire"));
    // Just the rate is editable in place; the symbols come from the accounts, and cxButton9Click
    // uses them as lookup keys.
    lav = new FoaieEditabila(this, {GridColumn("SIMBOL", "Simbol moneda", ValueKind::Text, 110),
                                    GridColumn("CURS", "Curs valutar", ValueKind::Number, 110).formatted("0.0000").editableInPlace()});
    lav->setObjectName(QStringLiteral("lav"));
    diferente = grilaNumita(
        this, "diferente",
        {GridColumn("contdebit", "Cont debitor", ValueKind::Text, 95).count("#"),
         GridColumn("contcredit", "Cont creditor", ValueKind::Text, 95).count("#"),
         GridColumn("DenPart", "Partener", ValueKind::Text, 150),
         GridColumn("sumainvaluta", "Diferente de curs calculate", ValueKind::Number, 150).formatted(",0.00").sum(",0.00"),
         GridColumn("SoldInValuta", "Sold in valuta", ValueKind::Number, 100).formatted(",0.00"),
         GridColumn("SoldInRon", "Sold actualizat in RON", ValueKind::Number, 130).formatted(",0.00"),
         GridColumn("soldfRonVechi", "Sold anterior in RON", ValueKind::Number, 130).formatted(",0.00"),
         GridColumn("cursValDif", "Curs valutar", ValueKind::Number, 90).formatted("0.0000"),
         GridColumn("monedaDif", "Moneda", ValueKind::Text, 60),
         GridColumn("Explicatii", "Explicatii", ValueKind::Text, 250)});
    // Key presses go to the inner view, not to the grid around it, so the filter for the Delete
    // key must sit on the view.
    diferente->view()->installEventFilter(this);

    auto* antet = new QFormLayout;
    auto* data = new QHBoxLayout;
    data->addWidget(cxDateEdit2);
    data->addWidget(cxCheckBox1);
    data->addWidget(cxButton9);
    data->addWidget(cxButton2);
    data->addStretch();
    antet->addRow(QStringLiteral("Diferente de curs la data"), data);
    antet->addRow(QStringLiteral("Nr. nota contabila"), cxCurrencyEdit3);
    antet->addRow(QStringLiteral("Nr. document"), dxEdit1);
    auto* sus = new QHBoxLayout;
    sus->addLayout(antet, 2);
    sus->addWidget(lav, 1);
    auto* jos = new QHBoxLayout;
    jos->addWidget(cxButton1);
    jos->addWidget(cxButton7);
    jos->addStretch();
    jos->addWidget(cxButton8);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(diferente, 1);
    lay->addLayout(jos);
    lav->setMaximumHeight(160);
    resize(1150, 620);

    connect(cxButton9, &QPushButton::clicked, this, &TForm34::cxButton9Click);
    connect(cxButton2, &QPushButton::clicked, this, &TForm34::cxButton2Click);
    connect(cxCurrencyEdit3, &QSpinBox::editingFinished, this, &TForm34::cxCurrencyEdit3Exit);
    connect(cxButton1, &QPushButton::clicked, this, &TForm34::cxButton1Click);
    connect(cxButton7, &QPushButton::clicked, this, &TForm34::cxButton7Click);
    connect(cxButton8, &QPushButton::clicked, this, &QWidget::close);
}

void TForm34::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    const MediuInchidere m = mediuFereastra(s_, wTrans_, rTrans_, nullptr);
    // The proposed date is the last day of the month being closed.
    cxDateEdit2->setDate(m.ultimaZi());
    // A closed month accepts neither a calculation nor a save, while the rates can still be viewed
    // and downloaded.
    cxButton7->setEnabled(!s_.context().LunaInchisa);
    cxButton1->setEnabled(!s_.context().LunaInchisa);
    QStringList monede;
    // Accounts and currencies are read in one scope. conturi_ is kept for cxButton1Click, which
    // does not read the accounts again.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        conturi_ = CitesteConturiDiferente(rTrans_);
        monede = MonedeleConturilor(rTrans_);
    });
    // Emptied first, so showing the window again does not duplicate the currencies. Each starts at
    // rate 1.0 until a stored or typed rate replaces it.
    lav->setRowCount(0);
    for (const QString& m : monede) {
        const int r = lav->appendRow();
        lav->setValue(r, QStringLiteral("SIMBOL"), m);
        lav->setValue(r, QStringLiteral("CURS"), 1.0);
    }
}

// With the box ticked the lookup uses the following day: for 31 January it asks for the rate
// stored under 1 February; unticked, it asks for 31 January itself.
QDate TForm34::dataCursului() const
{
    return cxCheckBox1->isChecked() ? cxDateEdit2->date().addDays(1) : cxDateEdit2->date();
}

void TForm34::cxButton9Click()
{
    const shell::CursuriValutare& cursuri = s_.state<shell::CursuriValutare>();
    for (int r = 0; r < lav->rowCount(); ++r) {
        // Both a missing reader and a currency with no stored rate end up as an empty optional,
        // which becomes 1.0 below. The loop overwrites every row, so rates typed by hand are lost.
        std::optional<double> c = cursuri.citeste ? cursuri.citeste(lav->text(r, QStringLiteral("SIMBOL")), dataCursului())
                                                  : std::nullopt;
        lav->setValue(r, QStringLiteral("CURS"), c.value_or(1.0));
    }
}

// Downloads without touching the grid; cxButton9Click has to run afterwards to bring the new rates
// in.
void TForm34::cxButton2Click()
{
    const shell::CursuriValutare& cursuri = s_.state<shell::CursuriValutare>();
    if (!cursuri.descarca)
        return;
    try {
        // Both days are fetched because dataCursului may ask for either, depending on the check
        // box. An exception on the first skips the second and is reported once.
        cursuri.descarca(cxDateEdit2->date());
        cursuri.descarca(cxDateEdit2->date().addDays(1));
    } catch (const std::exception& e) {
        s_.messages().eroare(kTitlu, shell::MesajEroareBD(e));
    }
}

// Turns the typed note number into the id that the save needs. idNota_ is nonzero only after a
// successful lookup, so the number shown and the id stay in step.
void TForm34::cxCurrencyEdit3Exit()
{
    if (cxCurrencyEdit3->value() == 0) {
        idNota_ = 0;
        return;
    }
    // Stays empty both when no note has that number and when the read fails; the two cases are
    // handled alike below.
    std::optional<int> id;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select IDNOTA from NOMNOTE where NRNOTA=:nr"));
        q.set("nr", cxCurrencyEdit3->value());
        q.open();
        if (!q.eof())
            id = q.field("IDNOTA").asInt();
    });
    if (id) {
        idNota_ = *id;
        return;
    }
    s_.messages().eroare(QStringLiteral("Diferente curs valutar"), QStringLiteral("Nu gasesc nota introdusa"));
    idNota_ = 0;
    // Resetting from code does not emit editingFinished, so this does not call the method again.
    cxCurrencyEdit3->setValue(0);
}

void TForm34::cxButton1Click()
{
    // Taken from the grid, so rates corrected by hand are the ones used.
    QVector<CursMoneda> cursuri;
    for (int r = 0; r < lav->rowCount(); ++r)
        cursuri.push_back({lav->text(r, QStringLiteral("SIMBOL")), lav->value(r, QStringLiteral("CURS")).toDouble()});
    const auto r = CalculeazaDiferente(mediuFereastra(s_, wTrans_, rTrans_, nullptr), cursuri, conturi_);
    // Without a result the previous lines stay both in rezultat_ and on screen.
    if (!r)
        return;
    rezultat_ = *r;
    arataRezultatul();
}

// Rebuilds the grid in the order of rezultat_, so that row n shows element n. eventFilter relies
// on this match to remove the right lines.
void TForm34::arataRezultatul()
{
    platform::ui::GridData& d = diferente->data();
    d.clearRows();
    for (const DiferentaCurs& x : rezultat_) {
        const int r = d.appendRow();
        // Columns are found by name, so these strings must match those given in the constructor.
        const auto pune = [&](const char* camp, const QVariant& v) { d.setValue(r, d.columnIndex(QLatin1String(camp)), v); };
        pune("contdebit", x.contDebit);
        pune("contcredit", x.contCredit);
        pune("DenPart", x.denPart);
        pune("sumainvaluta", x.suma);
        pune("SoldInValuta", x.soldInValuta);
        pune("SoldInRon", x.soldInRon);
        pune("soldfRonVechi", x.soldRonVechi);
        pune("cursValDif", x.curs);
        pune("monedaDif", x.moneda);
        pune("Explicatii", x.explicatii);
    }
    diferente->refresh();
}

// Saves rezultat_ and not the grid's cells, and closes only on success, so a failed save leaves
// the proposed lines available for another try.
void TForm34::cxButton7Click()
{
    if (SalveazaDiferente(mediuFereastra(s_, wTrans_, rTrans_, nullptr), {cxDateEdit2->date(), dxEdit1->text(), idNota_},
                          rezultat_))
        close();
}

// Rows of the result leave it without a question.
bool TForm34::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == diferente->view() && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        QList<int> randuri = diferente->selectedRows();
        // Removal runs from the highest index down so the remaining indexes stay valid. With five
        // lines and rows 1 and 3 selected, removing 3 and then 1 is right; removing 1 first would
        // move the last line to index 3 and delete that instead.
        std::sort(randuri.begin(), randuri.end(), std::greater<int>());
        for (int r : randuri)
            if (r >= 0 && r < rezultat_.size())
                rezultat_.removeAt(r);
        arataRezultatul();
        // Reports the key as handled, so the view does not act on it too.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace ledger
