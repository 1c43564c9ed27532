/*
 * Shows provision documents in two windows: one pairs the provisions with the cancellations of the
 * current row, the other lists cancellations by themselves. Queries run inside readScoped on
 * rTrans_ and fill a grid, and the buttons then work from the grid's current row, which
 * documentDinRand turns back into a DocumentProvizion. Adding and modifying hand over to a shared
 * entry window, while deleting goes through StergeProvizion with wTrans_. In TForm738 the upper
 * list has to be filled and positioned before the lower one is read, because the lower query takes
 * its key from the upper list's current row.
 */
#include "ledger/ui/provision_registers_window.h"

#include "ledger/ui/box_edit.h"
#include "ledger/ui/month_end_parts.h"
#include "ledger/ui/posting_note_viewer.h"
#include "ledger/ui/provision_entry_window.h"
#include "platform/db/query.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/text/month_dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// Both windows build their grids from this one column set; suma is only the title of the SUMA
// column. NRDOCPROVIZION is added on request, since it is a field of kAnulari and not of the
// provisions query.
QVector<GridColumn> coloaneDocument(const char* suma, bool cuProvizion)
{
    QVector<GridColumn> c = {GridColumn("NRDOC", "Nr. doc", ValueKind::Text, 90).count("#"),
                             GridColumn("DATA", "Data", ValueKind::Date, 80),
                             GridColumn("SUMA", QString::fromUtf8(suma), ValueKind::Number, 150).formatted(",0.00").sum(",0.00")};
    if (cuProvizion)
        c << GridColumn("NRDOCPROVIZION", "Nr. document provizion", ValueKind::Text, 140);
    c << GridColumn("EXPLICATII", "Explicatii", ValueKind::Text, 200)
      << GridColumn("ISOPERAT", "Note contabile generate", ValueKind::Boolean, 140)
      << GridColumn("OPERATOR", "Operator", ValueKind::Text, 100) << GridColumn("DATAOP", "Data operarii", ValueKind::Date, 90)
      << GridColumn("ORAOP", "Ora operarii", ValueKind::Time, 80) << GridColumn("DEBIT", "Cont debitor", ValueKind::Text, 90)
      << GridColumn("CREDIT", "Cont creditor", ValueKind::Text, 90) << GridColumn("NRNOTA", "Nr. nota", ValueKind::Integer, 70);
    // The keys travel in the grid as columns titled with their raw field names, because
    // documentDinRand and the commands read them back from the row by field name. Dropping one
    // here would leave that id without a source.
    for (const char* ascuns : {"ID", "IDPROVIZ", "IDNOTA", "IDCONTDEBITOR", "IDCONTCREDITOR", "IDJURNCONT"})
        c << GridColumn(QLatin1String(ascuns), QLatin1String(ascuns), ValueKind::Integer).hidden(false);
    return c;
}

// The condition names alias a and the parameter :filtru, so a query that appends it must use that
// alias and bind filtru. Index 1 searches the explanations; any other index, including -1 for no
// selection, searches the document number.
QString conditieFiltru(const QComboBox* optiune)
{
    return optiune->currentIndex() == 1 ? QStringLiteral(" and a.EXPLICATII like :filtru") : QStringLiteral(" and a.NRDOC like :filtru");
}

// The closing "where 1 = 1" lets callers append conditions that begin with " and". The joins are
// inner, so a cancellation shows up only if both its accounts, its note and its provision exist.
const QString kAnulari = QStringLiteral(
    "select a.*, d.DENCONT as DEBIT, c.DENCONT as CREDIT, n.NRNOTA, p.NRDOC as NRDOCPROVIZION from PROVIZINCHISE a "
    "join NCONT d on d.IDCONT = a.IDCONTDEBITOR join NCONT c on c.IDCONT = a.IDCONTCREDITOR "
    "join NOMNOTE n on n.IDNOTA = a.IDNOTA join PROVIZIOANE p on p.ID = a.IDPROVIZ where 1 = 1");

// Rebuilds the document from the grid alone, without another query, so it is as fresh as the last
// fill. Modify and delete both start from it.
DocumentProvizion documentDinRand(const platform::ui::Grid& g, int r)
{
    DocumentProvizion d;
    d.id = g.value(r, "ID").toInt();
    d.idProviz = g.value(r, "IDPROVIZ").toInt();
    d.nrDoc = g.value(r, "NRDOC").toString().trimmed();
    d.data = g.value(r, "DATA").toDate();
    d.suma = g.value(r, "SUMA").toDouble();
    d.idNota = g.value(r, "IDNOTA").toInt();
    d.idContDebitor = g.value(r, "IDCONTDEBITOR").toInt();
    d.idContCreditor = g.value(r, "IDCONTCREDITOR").toInt();
    d.explicatii = g.value(r, "EXPLICATII").toString().trimmed();
    d.avusese = g.value(r, "ISOPERAT").toInt() == 1;
    // The journal id is kept only for a row with ISOPERAT equal to 1; otherwise it becomes 0,
    // whatever the column holds. The same flag gives genereazaNota its starting value, so a
    // document with a journal line opens with generation requested.
    d.idJurnCont = d.avusese ? g.value(r, "IDJURNCONT").toInt() : 0;
    d.genereazaNota = d.avusese;
    return d;
}

// "Modifica" of a register: the entry window filled from the current row.
template <typename W>
void modificaDinGrila(shell::Services& s, const platform::ui::Grid& g, const QString& titlu)
{
    const int r = g.currentRow();
    // The row is tested first, so no question appears when nothing is selected. The row number is
    // taken before the question and used for every value read afterwards.
    if (r < 0 || !s.messages().confirma(titlu, QStringLiteral("Sigur modific documentul  selectat ?"), 3))
        return;
    W* w = s.commands().sharedWindow<W>();
    if (!w)
        return;
    w->incarca(documentDinRand(g, r), g.value(r, "DEBIT").toString().trimmed(), g.value(r, "CREDIT").toString().trimmed(),
               g.value(r, "NRNOTA").toString());
    // Only the cancellation window has a box for the cancelled provision, and only the grid of
    // TForm741 carries NRDOCPROVIZION. The compile-time test is needed because TForm459 has no
    // cxButtonEdit3 and would not compile.
    if constexpr (std::is_same_v<W, TForm744>)
        w->cxButtonEdit3->setText(g.value(r, "NRDOCPROVIZION").toString().trimmed());
    w->SeteazaModificare(1);
    w->show();
    w->raise();
}

void operatiiContabile(shell::Services& s, const platform::ui::Grid& g)
{
    const int r = g.currentRow();
    // A document without a journal line has a null IDJURNCONT, and then there is no posting to
    // show. The date and number passed on come from the same row.
    if (r < 0 || g.value(r, "IDJURNCONT").isNull())
        return;
    ArataContarea(s, g.value(r, "IDJURNCONT").toInt(), g.value(r, "DATA").toDate(),
                  QStringLiteral("Document ") + g.value(r, "NRDOC").toString().trimmed());
}

template <typename W>
void documentNou(shell::Services& s)
{
    if (!s.hasRight(400))
        return;
    W* w = s.commands().sharedWindow<W>();
    if (!w)
        return;
    // A shared window may still hold mod_ = 1 from an earlier modification, so the mode goes back
    // to 0 before InitValori and before the window is shown.
    w->SeteazaModificare(0);
    w->InitValori();
    w->show();
    w->raise();
}

QLineEdit* filtruNou(QWidget* p)
{
    auto* e = new QLineEdit(p);
    e->setObjectName(QStringLiteral("filtru"));
    e->setPlaceholderText(QStringLiteral("Filtru ..."));
    return e;
}

QComboBox* optiuneNoua(QWidget* p)
{
    auto* c = new QComboBox(p);
    c->setObjectName(QStringLiteral("optiune"));
    // The order of these entries is tied to conditieFiltru, which tests the index and not the
    // text: "Explicatii" must stay at index 1.
    c->addItems({QStringLiteral("Nr. doc"), QStringLiteral("Explicatii")});
    c->setToolTip(QStringLiteral("Optiune filtru"));
    return c;
}

} // namespace

// ---- TForm738 ----

TForm738::TForm738(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    // Both transactions are on the dgest database: rTrans_ serves the lists, wTrans_ is handed
    // only to the delete.
    setObjectName(QStringLiteral("TForm738"));
    setWindowTitle(QStringLiteral("Dosar provizioane"));
    filtru = filtruNou(this);
    optiune = optiuneNoua(this);
    dataInchidere = new QLineEdit(this);
    dataInchidere->setObjectName(QStringLiteral("dataInchidere"));
    dataInchidere->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    operatii = buton(this, "operatii", QStringLiteral("&Operatii contabile"));
    valideaza = buton(this, "valideaza", QStringLiteral("&Valideaza alegerea"));
    provizioane = grilaNumita(this, "provizioane", coloaneDocument("Valoare provizion constituit", false));
    {
        // The shared set begins NRDOC 0, DATA 1, SUMA 2, so inserting at 3 and then 4 puts the
        // closed and remaining amounts right after the provision's own amount and moves EXPLICATII
        // to 5. A new column placed before SUMA in coloaneDocument would shift these positions.
        QVector<GridColumn> c = provizioane->data().columns();
        c.insert(3, GridColumn("VALINCHIS", "Valoare provizion inchis", ValueKind::Number, 150).formatted(",0.00").sum(",0.00"));
        c.insert(4, GridColumn("RAMAS", "Valoare provizion ramas", ValueKind::Number, 150).formatted(",0.00").sum(",0.00"));
        provizioane->setColumns(c);
    }
    anulari = grilaNumita(this, "anulari", coloaneDocument("Provizion inchis", false));
    nou = buton(this, "nou", QStringLiteral("&Provizion nou"));
    modifica = buton(this, "modifica", QStringLiteral("&Modifica"));
    sterge = buton(this, "sterge", QStringLiteral("&Sterge"));
    iesire = buton(this, "iesire", QStringLiteral("&Iesire"));
    ramase = new QCheckBox(QStringLiteral("Provizioane &ramase"), this);
    ramase->setObjectName(QStringLiteral("ramase"));
    // Checked before the toggled signal is connected, so construction runs no query; the first
    // read waits for showEvent.
    ramase->setChecked(true);

    auto* sus = new QHBoxLayout;
    sus->addWidget(filtru, 1);
    sus->addWidget(optiune);
    sus->addWidget(new QLabel(QStringLiteral("Provizioane inchise pina la data"), this));
    sus->addWidget(dataInchidere);
    sus->addWidget(operatii);
    sus->addWidget(valideaza);
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {nou, modifica, sterge})
        jos->addWidget(b);
    jos->addWidget(ramase);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(provizioane, 3);
    lay->addWidget(anulari, 2);
    lay->addLayout(jos);
    resize(1200, 650);

    connect(filtru, &QLineEdit::textChanged, this, [this] {
        InterogareProvizion();
        InterogareProvizionInchis();
    });
    // editingFinished comes on Enter or on leaving the box. Reacting to each keystroke would hand
    // half-typed dates to InterogareProvizion, which clears the box when the text is no date.
    connect(dataInchidere, &QLineEdit::editingFinished, this, [this] {
        InterogareProvizion();
        InterogareProvizionInchis();
    });
    connect(ramase, &QCheckBox::toggled, this, [this] {
        InterogareProvizion();
        InterogareProvizionInchis();
    });
    // Moving through the upper list re-reads the lower one. Choosing a row does the same as the
    // validate button, and outside mode 1 VaLideazaAlegerea ignores both.
    connect(provizioane, &platform::ui::Grid::currentRowChanged, this, &TForm738::InterogareProvizionInchis);
    connect(provizioane, &platform::ui::Grid::rowChosen, this, &TForm738::VaLideazaAlegerea);
    connect(valideaza, &QPushButton::clicked, this, &TForm738::VaLideazaAlegerea);
    connect(operatii, &QPushButton::clicked, this, [this] { operatiiContabile(s_, *provizioane); });
    connect(nou, &QPushButton::clicked, this, [this] { documentNou<TForm459>(s_); });
    connect(modifica, &QPushButton::clicked, this, [this] { modificaDinGrila<TForm459>(s_, *provizioane, QStringLiteral("Provizioane")); });
    connect(sterge, &QPushButton::clicked, this, [this] {
        const int r = provizioane->currentRow();
        if (r < 0)
            return;
        // The lists are read again only when StergeProvizion returns true; otherwise the rows and
        // the current position stay as they were.
        if (StergeProvizion(documentDinRand(*provizioane, r), FelProvizion::Constituire, wTrans_, rTrans_, s_.context(),
                            s_.messages())) {
            InterogareProvizion();
            InterogareProvizionInchis();
        }
    });
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

// Reads at each show, so a window that was hidden and opened again does not keep its old rows.
void TForm738::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    InterogareProvizion();
    InterogareProvizionInchis();
}

// Lists the provisions with the amounts PROVIZ_REZ1 gives for the bound date. RAMAS is the
// difference of its two amounts: 1000 with 400 closed leaves 600. With the box ticked, rows whose
// difference is 0 are left out.
void TForm738::InterogareProvizion()
{
    QDate data = QDate::currentDate();
    if (!dataInchidere->text().trimmed().isEmpty()) {
        try {
            data = shell::DataDinText(dataInchidere->text().trimmed());
        } catch (const std::exception&) {
            // The assignment did not take place, so data still holds today. Clearing the box makes
            // it agree with the bound used, and clear() does not emit editingFinished, so this
            // does not start a second read.
            dataInchidere->clear();   // not a date: the bound is today
        }
    }
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select a.*, r.VALINCHIS, r.VALPROVIZ, r.VALPROVIZ - r.VALINCHIS as RAMAS, d.DENCONT as DEBIT, "
                                "c.DENCONT as CREDIT, n.NRNOTA from PROVIZIOANE a join PROVIZ_REZ1(:data) r on r.ID = a.ID "
                                "join NCONT d on d.IDCONT = a.IDCONTDEBITOR join NCONT c on c.IDCONT = a.IDCONTCREDITOR "
                                "join NOMNOTE n on n.IDNOTA = a.IDNOTA where 1 = 1")
                 + conditieFiltru(optiune)
                 + (ramase->isChecked() ? QStringLiteral(" and r.VALPROVIZ - r.VALINCHIS <> 0") : QString()));
        q.set("data", data);
        // The wildcard is only at the end, so the filter matches beginnings: "12" is bound as
        // "12%" and finds 125 but not 312. An empty box gives "%", which matches any text that is
        // not null.
        q.set("filtru", filtru->text().trimmed() + QLatin1Char('%'));
        q.open();
        provizioane->fill(q);
    });
}

void TForm738::InterogareProvizionInchis()
{
    const int r = provizioane->currentRow();
    // Without a current provision the lower list is emptied; otherwise it would go on showing the
    // cancellations of the provision that was current before.
    if (r < 0) {
        anulari->data().clearRows();
        anulari->refresh();
        return;
    }
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(kAnulari + QStringLiteral(" and a.IDPROVIZ = :id"));
        q.set("id", provizioane->value(r, "ID").toInt());
        q.open();
        anulari->fill(q);
    });
}

// Hands the current provision to the cancellation window. alegere_ is a QPointer, so it turns null
// if that window is destroyed while this one is open, and the choice then does nothing.
void TForm738::VaLideazaAlegerea()
{
    const int r = provizioane->currentRow();
    if (modAlegere_ != 1 || r < 0 || !alegere_)
        return;
    // The amount passed is RAMAS as listed, so it depends on the date typed in dataInchidere.
    alegere_->SeteazaProvizionul(provizioane->value(r, "ID").toInt(), provizioane->value(r, "NRDOC").toString().trimmed(),
                                 provizioane->value(r, "RAMAS").toDouble());
    accept();
}

void TForm738::arataDocumentul(int id)
{
    InterogareProvizion();
    // Positioning has to come between the two reads: it needs the fresh rows, and the lower query
    // needs the row it selects.
    provizioane->positionOn(QStringLiteral("ID"), id);
    InterogareProvizionInchis();
}

// ---- TForm741 ----

TForm741::TForm741(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm741"));
    setWindowTitle(QStringLiteral("Dosar provizioane anulate"));
    // A plain QWidget does not react to Escape by itself, unlike TForm738, which is a QDialog.
    platform::ui::closeOnEscape(this);
    filtru = filtruNou(this);
    optiune = optiuneNoua(this);
    operatii = buton(this, "operatii", QStringLiteral("&Operatii contabile"));
    anulari = grilaNumita(this, "anulari", coloaneDocument("Provizion inchis", true));
    adauga = buton(this, "adauga", QStringLiteral("&Adauga"));
    modifica = buton(this, "modifica", QStringLiteral("&Modifica"));
    sterge = buton(this, "sterge", QStringLiteral("&Sterge"));
    iesire = buton(this, "iesire", QStringLiteral("&Iesire"));
    auto* sus = new QHBoxLayout;
    sus->addWidget(filtru, 1);
    sus->addWidget(optiune);
    sus->addWidget(operatii);
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {adauga, modifica, sterge})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(anulari, 1);
    lay->addLayout(jos);
    resize(1150, 560);

    connect(filtru, &QLineEdit::textChanged, this, &TForm741::InterogareProvizionInchis);
    connect(operatii, &QPushButton::clicked, this, [this] { operatiiContabile(s_, *anulari); });
    connect(adauga, &QPushButton::clicked, this, [this] { documentNou<TForm744>(s_); });
    connect(modifica, &QPushButton::clicked, this,
            [this] { modificaDinGrila<TForm744>(s_, *anulari, QStringLiteral("Provizioane anulate")); });
    connect(sterge, &QPushButton::clicked, this, [this] {
        const int r = anulari->currentRow();
        // Deletes as FelProvizion::Anulare, where TForm738 passes Constituire; the kind has to
        // match the register the row comes from.
        if (r >= 0
            && StergeProvizion(documentDinRand(*anulari, r), FelProvizion::Anulare, wTrans_, rTrans_, s_.context(), s_.messages()))
            InterogareProvizionInchis();
    });
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

void TForm741::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogareProvizionInchis();
}

// Takes the cancellations of all provisions, so only the text filter limits the list; TForm738
// limits the same select by IDPROVIZ.
void TForm741::InterogareProvizionInchis()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(kAnulari + conditieFiltru(optiune));
        q.set("filtru", filtru->text().trimmed() + QLatin1Char('%'));
        q.open();
        anulari->fill(q);
    });
}

void TForm741::arataDocumentul(int id)
{
    // The list is read first, because a document just saved may not be among the old rows.
    InterogareProvizionInchis();
    anulari->positionOn(QStringLiteral("ID"), id);
}

} // namespace ledger
