/*
 * Two dialogs: TForm345 lists the top partners, and TForm346 edits the accounts the ranking is
 * configured with. The list is computed on demand: a write stores the result under a run number, a
 * read fills the grid from that run, and a last write deletes it. The configuration window swaps a
 * bar of buttons for an edit bar while an account is added or changed. The account's id comes from
 * the chart of accounts picker or from the row being changed, and the save uses that id, not the
 * text in the box.
 */
#include "catalog/ui/top_partners_windows.h"
#include "catalog/top_partners.h"

#include "platform/db/query.h"
#include "catalog/ui/card_widgets.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kConfigurare = QStringLiteral("Configurare top parteneri");


} // namespace

TForm345::TForm345(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm345"));
    setWindowTitle(QStringLiteral("Top parteneri"));
    cxButton1 = butonNumit(this, "cxButton1", "&Configurare top parteneri");
    cxButton2 = butonNumit(this, "cxButton2", "&Export in Excel");
    cxButton3 = butonNumit(this, "cxButton3", "&Iesire");
    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Partener"), ValueKind::Text, 260),
               GridColumn(QStringLiteral("VALOARE"), QStringLiteral("Valoare"), ValueKind::Number, 120)
                   .formatted(QStringLiteral(",0.00")),
               GridColumn(QStringLiteral("DENUMIREFELTOP"), QStringLiteral("Tip clasificare"), ValueKind::Text, 110),
               GridColumn(QStringLiteral("ADRESA"), QStringLiteral("Adresa"), ValueKind::Text, 220),
               GridColumn(QStringLiteral("LOCALITATEA"), QStringLiteral("Localitatea"), ValueKind::Text, 120),
               GridColumn(QStringLiteral("IDPART"), QStringLiteral("IDPART"), ValueKind::Integer, 60).hidden()});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setMultiSelect(true);
    auto* sus = new QHBoxLayout;
    sus->addWidget(cxButton1);
    sus->addWidget(cxButton2);
    sus->addStretch();
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(cxButton3);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(900, 560);
    platform::ui::closeOnEscape(this);
    // exec blocks until the configuration is closed, so the dialog can live on the stack.
    connect(cxButton1, &QPushButton::clicked, this, [this] {
        TForm346 c(s_, this);
        c.exec();
    });
    connect(cxButton2, &QPushButton::clicked, this, &TForm345::ExportClick);
    connect(cxButton3, &QPushButton::clicked, this, &QDialog::close);
}

void TForm345::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // With no database open the window still shows, only without running its query.
    if (s_.tg().dgest.isOpen())
        InterogareParteneri();
}

// Computes, reads and clears one run, in that order: the rows must be written before the read and
// may go only once the grid has been filled.
void TForm345::InterogareParteneri()
{
    // Declared outside the lambdas because all three steps share it. It stays 0 if the calculation
    // fails before returning a run number.
    int rulare = 0;
    shell::ScrieInBaza(wTrans_, s_.messages(), QStringLiteral("Korvane"),
                       [&] { rulare = CalculeazaTopParteneri(wTrans_, s_.context().sufixLuna()); });
    // The read uses its own transaction, after the write call has returned.
    shell::readScoped(rTrans_, s_.messages(), QStringLiteral("Korvane"), [&] {
        platform::db::Query q(rTrans_);
        prepareTopPartners(q, rulare);
        q.open();
        cxGrid1DBTableView1->fill(q);
    });
    // A run of 0 means there is nothing to remove. The result of this cleanup is ignored, and as
    // the call is given no message service, a failure leaves the filled list as it is.
    if (rulare > 0)
        shell::ScrieInBazaTacut(wTrans_, [&] { StergeRulareTop(wTrans_, rulare); });
}

void TForm345::ExportClick()
{
    shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid1DBTableView1), QStringLiteral("Top Parteneri"),
                          QStringLiteral("top parteneri"));
}

TForm346::TForm346(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm346"));
    setWindowTitle(kConfigurare);
    filtru = new QLineEdit(this);
    filtru->setObjectName(QStringLiteral("filtru"));
    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("CONT"), QStringLiteral("Denumire cont"), ValueKind::Text, 140),
               GridColumn(QStringLiteral("DENUMIRETIPCONT"), QStringLiteral("Tip rulaj"), ValueKind::Text, 100),
               GridColumn(QStringLiteral("DENUMIREFELTOP"), QStringLiteral("Fel top"), ValueKind::Text, 100),
               GridColumn(QStringLiteral("FELTOP"), QStringLiteral("FELTOP"), ValueKind::Text, 40).hidden(),
               GridColumn(QStringLiteral("IDCONT"), QStringLiteral("IDCONT"), ValueKind::Integer, 40).hidden(),
               GridColumn(QStringLiteral("TIPCONT"), QStringLiteral("TIPCONT"), ValueKind::Text, 40).hidden()});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setMultiSelect(true);

    baraButoane = new QWidget(this);
    auto* nou = butonNumit(baraButoane, "cxButton1", "Cont &nou");
    auto* modifica = butonNumit(baraButoane, "cxButton2", "&Modifica");
    auto* sterge = butonNumit(baraButoane, "cxButton3", "&Sterge");
    auto* iesire = butonNumit(baraButoane, "cxButton4", "&Iesire");
    auto* bb = new QHBoxLayout(baraButoane);
    bb->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {nou, modifica, sterge})
        bb->addWidget(b);
    bb->addStretch();
    bb->addWidget(iesire);

    baraEditare = new QWidget(this);
    denumireCont = new QLineEdit(baraEditare);
    denumireCont->setObjectName(QStringLiteral("denumireCont"));
    // Lets eventFilter see F1 before the line edit handles it.
    denumireCont->installEventFilter(this);
    // Radio buttons exclude each other within one parent, so the two group boxes keep the debit or
    // credit choice independent of the customer or supplier one. None is checked at the start,
    // which is why SalveazaClick tests both pairs.
    auto* tip = new QGroupBox(QStringLiteral("Tip rulaj"), baraEditare);
    debit = new QRadioButton(QStringLiteral("Debit"), tip);
    credit = new QRadioButton(QStringLiteral("Credit"), tip);
    auto* tl = new QHBoxLayout(tip);
    tl->addWidget(debit);
    tl->addWidget(credit);
    auto* fel = new QGroupBox(QStringLiteral("Fel top"), baraEditare);
    clienti = new QRadioButton(QStringLiteral("Clienti"), fel);
    furnizori = new QRadioButton(QStringLiteral("Furnizori"), fel);
    auto* fl = new QHBoxLayout(fel);
    fl->addWidget(clienti);
    fl->addWidget(furnizori);
    auto* salveaza = butonNumit(baraEditare, "cxButton5", "S&alveaza");
    auto* renunta = butonNumit(baraEditare, "cxButton6", "&Renunta");
    auto* be = new QHBoxLayout(baraEditare);
    be->setContentsMargins(0, 0, 0, 0);
    be->addWidget(new QLabel(QStringLiteral("Denumire cont"), baraEditare));
    be->addWidget(denumireCont);
    be->addWidget(tip);
    be->addWidget(fel);
    be->addWidget(salveaza);
    be->addWidget(renunta);
    // The window starts with the buttons showing; from here on showEditBar swaps the two bars.
    baraEditare->hide();

    auto* lay = new QVBoxLayout(this);
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru..."), this));
    sus->addWidget(filtru, 1);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addWidget(baraButoane);
    lay->addWidget(baraEditare);
    setFixedSize(720, 460);
    platform::ui::closeOnEscape(this);

    // the chart of accounts answers the window open now (it has no command of its own)
    s_.pickers().add(QStringLiteral("TForm33"), 24, [w = QPointer<TForm346>(this)](const shell::PickedRow& r) {
        // The handler stays with the pickers service and may be called after this dialog is
        // destroyed. The QPointer is null by then, and false tells the caller that the choice
        // wasn't taken.
        if (!w)
            return false;
        // Id and text are set together; typing in the box changes only the text.
        w->SeteazaIdCont(r.integer("IDCONT"));
        w->denumireCont->setText(r.text("DENCONT"));
        return true;
    });
    // Each change of the filter text runs the query again.
    connect(filtru, &QLineEdit::textChanged, this, &TForm346::InterogareTopPart);
    connect(nou, &QPushButton::clicked, this, &TForm346::ContNouClick);
    connect(modifica, &QPushButton::clicked, this, &TForm346::ModificaClick);
    connect(sterge, &QPushButton::clicked, this, &TForm346::StergeClick);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
    connect(salveaza, &QPushButton::clicked, this, &TForm346::SalveazaClick);
    connect(renunta, &QPushButton::clicked, this, &TForm346::RenuntaClick);
}

void TForm346::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (s_.tg().dgest.isOpen())
        InterogareTopPart();
}

// Handles F1 in the account box and passes other events on to QDialog.
bool TForm346::eventFilter(QObject* o, QEvent* e)
{
    // F1 in the account: the chart of accounts (its choice comes back in mode 24)
    if (o == denumireCont && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        s_.pickers().open(QStringLiteral("TForm33"), 24);
        // Returning true stops the key here, so the line edit doesn't get it as well.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TForm346::InterogareTopPart()
{
    shell::readScoped(rTrans_, s_.messages(), kConfigurare, [&] {
        platform::db::Query q(rTrans_);
        // The month suffix comes from the shell's context at each query, so a refresh follows the
        // month current at that moment.
        prepareTopConfiguration(q, s_.context().sufixLuna(), filtru->text());
        q.open();
        cxGrid1DBTableView1->fill(q);
    });
}

void TForm346::showEditBar(bool edit)
{
    baraEditare->setVisible(edit);
    baraButoane->setVisible(!edit);
    if (edit)
        denumireCont->setFocus();
}

// Starts an entry with no account: idCont_ stays 0 until the picker answers, and SalveazaClick
// refuses 0. The radio buttons keep their last choice.
void TForm346::ContNouClick()
{
    showEditBar(true);
    mod_ = 0;
    idCont_ = 0;
    denumireCont->clear();
}

// Loads the current row into the edit bar. With no current row nothing happens, and the buttons
// stay in view.
void TForm346::ModificaClick()
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0)
        return;
    showEditBar(true);
    // Both ids start equal, but a later pick overwrites only idCont_. If row 15 is changed to
    // account 20, the save gets 20 as the new account and 15 as the old one.
    idCont_ = idContVechi_ = cxGrid1DBTableView1->value(r, QStringLiteral("IDCONT")).toInt();
    denumireCont->setText(cxGrid1DBTableView1->value(r, QStringLiteral("CONT")).toString());
    (cxGrid1DBTableView1->value(r, QStringLiteral("TIPCONT")).toString() == QLatin1String("D") ? debit : credit)->setChecked(true);
    (cxGrid1DBTableView1->value(r, QStringLiteral("FELTOP")).toString() == QLatin1String("C") ? clienti : furnizori)
        ->setChecked(true);
    // From here the save counts as a change of the row in idContVechi_; ContNouClick sets 0 for a
    // new one.
    mod_ = 1;
}

// Checks the account, then the turnover type, then the kind of top, and stops at the first one
// missing with the edit bar still open.
void TForm346::SalveazaClick()
{
    if (idCont_ == 0) {
        s_.messages().eroare(kConfigurare, QStringLiteral("Introduceti contul pentru configurari !!!! "));
        return;
    }
    if (!debit->isChecked() && !credit->isChecked()) {
        s_.messages().eroare(kConfigurare, QStringLiteral(" Selectati tip rulaj"));
        return;
    }
    if (!clienti->isChecked() && !furnizori->isChecked()) {
        s_.messages().eroare(kConfigurare, QStringLiteral(" Selectati fel top"));
        return;
    }
    // The two flags are true for debit and for customers; false stands for credit and for
    // suppliers.
    const TopAccount cont{idCont_, debit->isChecked(), clienti->isChecked()};
    // The quiet write reports failure only through its result, so the message is given here. The
    // early return keeps the bar and its entries, and the user can pick another account and save
    // again.
    if (!shell::ScrieInBazaTacut(wTrans_, [&] { SalveazaTopCont(wTrans_, cont, mod_ == 1, idContVechi_); })) {
        s_.messages().eroare(kConfigurare, QStringLiteral(" Contul trebuie sa fie unic"));
        return;
    }
    // Reached only after a successful write; the grid is then read again to show the stored row.
    showEditBar(false);
    InterogareTopPart();
}

// Only hides the bar. The values left in it do no harm, because both ways of opening it set the
// id, the text and the mode anew.
void TForm346::RenuntaClick()
{
    showEditBar(false);
}

// Deletes the current row only, even though the grid allows several to be selected.
void TForm346::StergeClick()
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0)
        return;
    if (!s_.messages().confirma(kConfigurare, QStringLiteral("Sigur sterg inregistrarea?"), 3))
        return;
    const int id = cxGrid1DBTableView1->value(r, QStringLiteral("IDCONT")).toInt();
    shell::ScrieInBaza(wTrans_, s_.messages(), QStringLiteral("Korvane"), [&] { StergeTopCont(wTrans_, id); });
    // Runs whether or not the delete succeeded, so the grid shows what the database holds.
    InterogareTopPart();
}

} // namespace catalog
