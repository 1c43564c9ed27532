/*
 * Enters and changes provision documents through one base form, which TForm459 uses for setting
 * provisions up and TForm744 for cancelling them. The record d_ carries the ids, which are filled
 * in as the user leaves the account and note fields or picks an account, while the plain fields
 * are copied from the widgets only on saving. Salveaza stores the document and closes the window,
 * and closeEvent then calls the subclass's dupaSalvare to show the document in its register.
 * inregistreazaModurileProvizioanelor must have run for a picked account to come back to these
 * windows.
 */
#include "ledger/ui/provision_entry_window.h"

#include "ledger/ui/box_edit.h"
#include "ledger/ui/month_end_parts.h"
#include "ledger/ui/provision_registers_window.h"
#include "platform/db/query.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Provizioane");

// Registers the answer to an account choice for one window class and one side. The text and the id
// are set together, because the box shows only the account while saving uses the id held in the
// record. The choice is refused when no window of type W is found.
template <typename W>
void contulAles(shell::Services& s, int cod, bool debit)
{
    s.pickers().add(QStringLiteral("TForm33"), cod, [&s, debit](const shell::PickedRow& r) {
        W* w = s.commands().window<W>();
        if (!w)
            return false;
        (debit ? w->cxButtonEdit1 : w->cxButtonEdit2)->setText(r.text("DENCONT"));
        if (debit)
            w->SeteazaIdContDebitor(r.integer("IDCONT"));
        else
            w->SeteazaIdContCreditor(r.integer("IDCONT"));
        return true;
    });
}

} // namespace

FereastraProvizion::FereastraProvizion(shell::Services& services, FelProvizion fel, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest), fel_(fel)
{
    platform::ui::closeOnEscape(this);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxDateEdit1 = new QDateEdit(QDate::currentDate(), this);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit1->setCalendarPopup(true);
    cxCurrencyEdit1 = new QDoubleSpinBox(this);
    cxCurrencyEdit1->setObjectName(QStringLiteral("cxCurrencyEdit1"));
    // Negative amounts are accepted, and values are kept to two decimals.
    cxCurrencyEdit1->setRange(-1e12, 1e12);
    cxCurrencyEdit1->setDecimals(2);
    cxCurrencyEdit1->setGroupSeparatorShown(true);
    cxCurrencyEdit2 = new QSpinBox(this);
    cxCurrencyEdit2->setObjectName(QStringLiteral("cxCurrencyEdit2"));
    // The lower limit 0 doubles as "no note", which verificaNota relies on.
    cxCurrencyEdit2->setRange(0, 999999);
    cxButtonEdit1 = new BoxEdit(QStringLiteral("cxButtonEdit1"), this);
    cxButtonEdit2 = new BoxEdit(QStringLiteral("cxButtonEdit2"), this);
    cxTextEdit2 = new QLineEdit(this);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxCheckBox1 = new QCheckBox(QStringLiteral("&Genereaza note contabile"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    cxCheckBox1->setChecked(true);
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Salveaza"));
    cxButton2 = buton(this, "cxButton2", QStringLiteral("&Iesire"));

    campuri = new QWidget(this);
    auto* f = new QFormLayout(campuri);
    f->addRow(QStringLiteral("Nr. document"), cxTextEdit1);
    f->addRow(QStringLiteral("Data"), cxDateEdit1);
    f->addRow(QStringLiteral("Valoare"), cxCurrencyEdit1);
    f->addRow(QStringLiteral("Nr. nota contabila"), cxCurrencyEdit2);
    f->addRow(QStringLiteral("Contul debitor"), cxButtonEdit1);
    f->addRow(QStringLiteral("Contul creditor"), cxButtonEdit2);
    f->addRow(QStringLiteral("Explicatii"), cxTextEdit2);
    auto* jos = new QHBoxLayout;
    jos->addWidget(cxCheckBox1);
    jos->addStretch();
    jos->addWidget(cxButton1);
    jos->addWidget(cxButton2);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(campuri);
    lay->addLayout(jos);
    resize(520, 330);

    EnterLaUrmatorul({cxTextEdit1, cxDateEdit1, cxCurrencyEdit1, cxCurrencyEdit2, cxButtonEdit1, cxButtonEdit2, cxTextEdit2});
    // The picker codes depend on the kind: 227 and 228 for debit and credit when setting up, 230
    // and 254 when cancelling. They must match those registered at the end of the file, or the
    // chosen account finds no handler for this window.
    const bool constituire = fel == FelProvizion::Constituire;
    connect(cxButtonEdit1, &BoxEdit::pickerRequested, this,
            [this, constituire] { s_.pickers().open(QStringLiteral("TForm33"), constituire ? 227 : 230); });
    connect(cxButtonEdit2, &BoxEdit::pickerRequested, this,
            [this, constituire] { s_.pickers().open(QStringLiteral("TForm33"), constituire ? 228 : 254); });
    connect(cxButtonEdit1, &BoxEdit::left, this, [this] { verificaCont(true); });
    connect(cxButtonEdit2, &BoxEdit::left, this, [this] { verificaCont(false); });
    connect(cxCurrencyEdit2, &QSpinBox::editingFinished, this, &FereastraProvizion::verificaNota);
    connect(cxButton1, &QPushButton::clicked, this, &FereastraProvizion::Salveaza);
    connect(cxButton2, &QPushButton::clicked, this, &QWidget::close);
}

// Resets only the record, ids included; the widgets keep what they show.
void FereastraProvizion::InitValori()
{
    d_ = DocumentProvizion{};
}

// Copying the whole record first brings in the ids, so accounts and a note that are not touched
// need no new lookup. The account texts and the note number come separately because the record is
// not their source here. An empty or non-numeric nrNota turns into 0.
void FereastraProvizion::incarca(const DocumentProvizion& d, const QString& debit, const QString& credit,
                                 const QString& nrNota)
{
    d_ = d;
    cxTextEdit1->setText(d.nrDoc);
    cxDateEdit1->setDate(d.data);
    cxTextEdit2->setText(d.explicatii);
    cxButtonEdit1->setText(debit);
    cxButtonEdit2->setText(credit);
    cxCurrencyEdit1->setValue(d.suma);
    cxCurrencyEdit2->setValue(nrNota.toInt());
    cxCheckBox1->setChecked(d.avusese);
}

void FereastraProvizion::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    for (BoxEdit* b : {cxButtonEdit1, cxButtonEdit2})
        b->setPickerAvailable(s_.pickers().canOpen(QStringLiteral("TForm33")));
    cxTextEdit1->setFocus();
}

// The register is told only after a successful save; closing the window without one leaves it
// alone.
void FereastraProvizion::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (salvat_ == 1)
        dupaSalvare();
}


// Turns the typed note number into IDNOTA. Zero clears the id without a query. An unknown number
// gives an error and resets both the id and the box, so the two never disagree. The reset does not
// call this method again, because setValue does not emit editingFinished.
void FereastraProvizion::verificaNota()
{
    const int nr = cxCurrencyEdit2->value();
    if (nr == 0) {
        d_.idNota = 0;
        return;
    }
    std::optional<int> id;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select IDNOTA from NOMNOTE where NRNOTA=:nr"));
        q.set("nr", nr);
        q.open();
        if (!q.eof())
            id = q.field("IDNOTA").asInt();
    });
    if (id) {
        d_.idNota = *id;
        return;
    }
    s_.messages().eroare(QStringLiteral("Provizionare"), QStringLiteral("Nu gasesc nota introdusa"));
    d_.idNota = 0;
    cxCurrencyEdit2->setValue(0);
}

// The reference id points at the record field of the chosen side, so both accounts share one path.
// An empty box is allowed and stores 0. If no account is found, the focus goes back to the box.
void FereastraProvizion::verificaCont(bool debit)
{
    BoxEdit* b = debit ? cxButtonEdit1 : cxButtonEdit2;
    int& id = debit ? d_.idContDebitor : d_.idContCreditor;
    if (b->text().trimmed().isEmpty()) {
        id = 0;
        return;
    }
    std::optional<int> gasit;
    shell::readScoped(rTrans_, s_.messages(), kTitlu,
                      [&] { gasit = CautaContProvizion(rTrans_, s_.context().sufixLuna(), b->text(), s_.messages()); });
    if (gasit)
        id = *gasit;
    else
        b->setFocus();
}

void FereastraProvizion::Salveaza()
{
    SeteazaSalvat(0);
    // Works on a copy, so a failed save leaves d_ as it was and the user can correct the fields
    // and try again. The account and note ids are already in the copy.
    DocumentProvizion d = d_;
    d.nrDoc = cxTextEdit1->text();
    d.data = cxDateEdit1->date();
    d.suma = cxCurrencyEdit1->value();
    d.explicatii = cxTextEdit2->text();
    d.genereazaNota = cxCheckBox1->isChecked();
    bool laData = false;
    // Only mod_ 1 means changing a stored document; any other value saves a new one. When laData
    // comes back true, the cursor is put on the date.
    if (!SalveazaProvizion(d, fel_, mod_ == 1 ? ModProvizion::Modificare : ModProvizion::Nou, s_.tg().dgest, wTrans_,
                           rTrans_, s_.context(), s_.messages(), &laData)) {
        if (laData)
            cxDateEdit1->setFocus();
        return;
    }
    // Both steps must come before close(), since closeEvent runs inside it and dupaSalvare reads
    // the saved id from d_.
    d_ = d;
    SeteazaSalvat(1);
    close();
}

TForm459::TForm459(shell::Services& services, QWidget* parent)
    : FereastraProvizion(services, FelProvizion::Constituire, parent)
{
    setObjectName(QStringLiteral("TForm459"));
    setWindowTitle(QStringLiteral("Constituire provizioane"));
}

void TForm459::dupaSalvare()
{
    if (auto* r = s_.commands().window<TForm738>())
        r->arataDocumentul(d_.id);
}

TForm744::TForm744(shell::Services& services, QWidget* parent)
    : FereastraProvizion(services, FelProvizion::Anulare, parent)
{
    setObjectName(QStringLiteral("TForm744"));
    setWindowTitle(QStringLiteral("Provizioane anulate"));
    // The extra row goes into the base form's campuri, whose layout the base constructor made a
    // QFormLayout, so the cast holds. The box is read-only, so its document can come only from the
    // picker, which opens TForm738 in choice mode with this window as receiver.
    cxButtonEdit3 = new BoxEdit(QStringLiteral("cxButtonEdit3"), campuri);
    cxButtonEdit3->setReadOnly(true);
    static_cast<QFormLayout*>(campuri->layout())->addRow(QStringLiteral("Provizione constituite"), cxButtonEdit3);
    connect(cxButtonEdit3, &BoxEdit::pickerRequested, this, [this] {
        TForm738 r(s_);
        r.setAlegereProvizion(this);
        r.SeteazaModAlegere(1);
        r.exec();
    });
}

void TForm744::SeteazaProvizionul(int id, const QString& nrDoc, double ramas)
{
    cxButtonEdit3->setText(nrDoc);
    SeteazaIdProviz(id);
    cxCurrencyEdit1->setValue(ramas);
}

void TForm744::dupaSalvare()
{
    if (auto* r = s_.commands().window<TForm741>())
        r->arataDocumentul(d_.id);
}

// The true and false flags mark the debit and credit side, and each code must equal the one the
// constructor opens for that box.
void inregistreazaModurileProvizioanelor(shell::Services& services)
{
    contulAles<TForm459>(services, 227, true);
    contulAles<TForm459>(services, 228, false);
    contulAles<TForm744>(services, 230, true);
    contulAles<TForm744>(services, 254, false);
}

} // namespace ledger
