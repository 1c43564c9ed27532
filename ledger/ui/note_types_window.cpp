/*
 * Maintains the list of note types and also serves as a picker for other windows. Two filter boxes
 * drive the query that fills the grid, and one strip at the bottom shows either the command
 * buttons or the entry panel. New and edit share that panel, with modificare_ telling the save
 * which of them is under way, and idNota_ and nrNota_ holding what the edited row had before.
 * Leaving the panel, by a save or a cancel, reloads the grid. In picking modes the current row is
 * offered to the handler registered for that mode.
 */
#include "ledger/ui/note_types_window.h"
#include "ledger/ui/window_parts.h"

#include "ledger/note_types.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/ui/picked_rows.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Nomenclator note contabile");

} // namespace

TForm59::TForm59(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm59"));
    setWindowTitle(kTitlu);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit2 = new QLineEdit(this);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    // The IDNOTA column carries the key that edit and delete read back from the row, so it has to
    // stay in the grid.
    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn("NRNOTA", "Nr. nota", ValueKind::Integer, 80).count("#"),
               GridColumn("DENUMIRE", "Denumire", ValueKind::Text, 360), GridColumn("IDNOTA", "IDNOTA", ValueKind::Integer).hidden(false)});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setMultiSelect(true);
    cxGrid1DBTableView1->setFilterPrompt(QStringLiteral("Apasati aici pentru a crea un filtru"));

    butoane = new QWidget(this);
    LMDButton1 = buton(butoane, "LMDButton1", QStringLiteral("&Nota noua"));
    LMDButton2 = buton(butoane, "LMDButton2", QStringLiteral("&Modifica"));
    LMDButton3 = buton(butoane, "LMDButton3", QStringLiteral("&Sterge"));
    LMDButton4 = buton(butoane, "LMDButton4", QStringLiteral("&Iesire"));
    auto* lb = new QHBoxLayout(butoane);
    lb->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {LMDButton1, LMDButton2, LMDButton3})
        lb->addWidget(b);
    lb->addStretch();
    lb->addWidget(LMDButton4);

    // Built hidden, in the layout slot below the buttons; arataPanoul shows one of the two and
    // hides the other.
    panou = new QWidget(this);
    cxSpinEdit1 = new QSpinBox(panou);
    cxSpinEdit1->setObjectName(QStringLiteral("cxSpinEdit1"));
    cxSpinEdit1->setRange(0, 999999);
    cxTextEdit3 = new QLineEdit(panou);
    cxTextEdit3->setObjectName(QStringLiteral("cxTextEdit3"));
    cxTextEdit3->setMaxLength(100);
    LMDButton5 = buton(panou, "LMDButton5", QStringLiteral("&Salveaza"));
    LMDButton6 = buton(panou, "LMDButton6", QStringLiteral("&Renunta"));
    auto* lp = new QHBoxLayout(panou);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("Nr. nota"), panou));
    lp->addWidget(cxSpinEdit1);
    lp->addWidget(new QLabel(QStringLiteral("Denumire"), panou));
    lp->addWidget(cxTextEdit3, 1);
    lp->addWidget(LMDButton5);
    lp->addWidget(LMDButton6);
    panou->hide();

    auto* filtre = new QHBoxLayout;
    filtre->addWidget(new QLabel(QStringLiteral("Nr. nota"), this));
    filtre->addWidget(cxTextEdit1);
    filtre->addWidget(new QLabel(QStringLiteral("Denumire"), this));
    filtre->addWidget(cxTextEdit2, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(filtre);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addWidget(butoane);
    lay->addWidget(panou);
    resize(560, 480);

    // textChanged fires on each keystroke and on changes made by code, so the list narrows while
    // typing. Enter in the number box then picks the current row without going to the grid.
    connect(cxTextEdit1, &QLineEdit::textChanged, this, &TForm59::InterogareNote);
    connect(cxTextEdit2, &QLineEdit::textChanged, this, &TForm59::InterogareNote);
    connect(cxTextEdit1, &QLineEdit::returnPressed, this, &TForm59::AlegeNota);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm59::AlegeNota);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm59::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm59::LMDButton2Click);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm59::LMDButton3Click);
    connect(LMDButton4, &QPushButton::clicked, this, &QDialog::reject);
    connect(LMDButton5, &QPushButton::clicked, this, &TForm59::LMDButton5Click);
    connect(LMDButton6, &QPushButton::clicked, this, &TForm59::LMDButton6Click);
    // Only the two entry fields are filtered, so Enter in the filter boxes keeps its usual
    // handling.
    cxSpinEdit1->installEventFilter(this);
    cxTextEdit3->installEventFilter(this);
}

void TForm59::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; skipping them avoids a needless query.
    if (!e->spontaneous())
        InterogareNote();
}

bool TForm59::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            // Enter moves to the next field and is consumed here, since otherwise it could reach
            // the dialog and press its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// The query lives only inside the scoped read, so the grid has to be filled before the lambda
// ends.
void TForm59::InterogareNote()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        DeschideTipurileDeNote(q, cxTextEdit1->text(), cxTextEdit2->text());
        cxGrid1DBTableView1->fill(q);
    });
}

// Opening the panel does not reload the grid, so a row number taken just before stays valid while
// its values are copied. Closing it does reload, which brings in a saved change.
void TForm59::arataPanoul(bool editare)
{
    butoane->setVisible(!editare);
    panou->setVisible(editare);
    if (!editare)
        InterogareNote();
}

void TForm59::LMDButton1Click()
{
    // With 0 here the save passes id 0, which marks a new type, whatever id an earlier edit left
    // in idNota_.
    SeteazaModificare(0);
    arataPanoul(true);
    cxSpinEdit1->setValue(0);
    cxTextEdit3->clear();
    // An earlier edit of a protected type may have left the name read-only.
    cxTextEdit3->setReadOnly(false);
    cxSpinEdit1->setFocus();
}

void TForm59::LMDButton2Click()
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0 || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur modific inregistrarea "), 3))
        return;
    arataPanoul(true);
    // The id and number must be stored before the lines below, which read idNota_ to decide the
    // lock on the name and nrNota_ to fill the number box. For a protected type the name is locked
    // but the number can still be changed.
    SeteazaIdNota(cxGrid1DBTableView1->value(r, QStringLiteral("IDNOTA")).toInt());
    SeteazaNrNota(cxGrid1DBTableView1->value(r, QStringLiteral("NRNOTA")).toInt());
    cxTextEdit3->setReadOnly(TipProtejat(idNota_));
    cxSpinEdit1->setValue(nrNota_);
    cxTextEdit3->setText(cxGrid1DBTableView1->value(r, QStringLiteral("DENUMIRE")).toString().trimmed());
    SeteazaModificare(1);
}

void TForm59::LMDButton5Click()
{
    // Both the old and the new number are passed. Changing type 7 from number 12 to 15 gives id 7,
    // old number 12, new number 15 and the name.
    const TipNota tip{modificare_ == 1 ? idNota_ : 0, nrNota_, cxSpinEdit1->value(), cxTextEdit3->text()};
    // Any result other than Scris leaves the panel open with what was typed, so it can be
    // corrected and saved again.
    if (SalveazaTipNota(tip, rTrans_, wTrans_, s_.messages()) == RezultatTip::Scris)
        arataPanoul(false);
}

void TForm59::LMDButton6Click()
{
    arataPanoul(false);
}

void TForm59::LMDButton3Click()
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0)
        return;
    const int id = cxGrid1DBTableView1->value(r, QStringLiteral("IDNOTA")).toInt();
    // A protected type is left alone without a question or a message, because the first test stops
    // the second from running.
    if (TipProtejat(id) || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg inregistrarea "), 1))
        return;
    StergeTipNota(id, wTrans_, s_.messages());
    InterogareNote();
}

void TForm59::AlegeNota()
{
    const int r = cxGrid1DBTableView1->currentRow();
    // Modes 0 and 2 do not pick, so Enter or a chosen row leaves the window open and unchanged.
    if (r < 0 || modAlegere_ == 0 || modAlegere_ == 2)
        return;
    // Only the current row is offered, even when several are selected. The window closes only if
    // choose reports success.
    if (s_.pickers().choose(QStringLiteral("TForm59"), modAlegere_, {shell::pickedRow(*cxGrid1DBTableView1, r)}))
        accept();
}

// Blocks until the window closes and returns nothing: a choice reaches the caller's window through
// the handler registered for this mode, so that must be in place beforehand.
void alegeTipNota(shell::Services& services, int mode)
{
    TForm59 w(services);
    w.SeteazaModAlegere(mode);
    w.exec();
}

} // namespace ledger
