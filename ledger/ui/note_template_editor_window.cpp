/*
 * Lets the user write or change one note template in a dialog whose grid keeps a hidden id beside
 * each visible account and journal. Typed accounts are checked through the database, picked ones
 * arrive with their id, and saving collects the ids from the hidden cells. The caller sets the
 * mode and loads any stored template before showing the dialog, because showing it in mode 0
 * clears the note type's id. Reads go through rTrans_ and the save through wTrans_.
 */
#include "ledger/ui/note_template_editor_window.h"

#include "ledger/ui/box_edit.h"
#include "ledger/ui/month_end_parts.h"
#include "ledger/ui/note_template_windows.h"
#include "ledger/ui/posting_edit_sheet.h"
#include "shell/core/read_scope.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Sablon note contabile");

// lavJURNAL is not editable in place: typed text would come without an id, so the journal is
// filled by a choice or by a loaded template.
QVector<GridColumn> coloane()
{
    return {GridColumn("lavPozitia", "Pozitia", ValueKind::Integer, 55),
            GridColumn("lavDENCONTD", "Cont debitor", ValueKind::Text, 110).editableInPlace(),
            GridColumn("lavIDCONTD", "lavIDCONTD", ValueKind::Integer).hidden(false),
            GridColumn("lavDENCONTC", "Cont creditor", ValueKind::Text, 110).editableInPlace(),
            GridColumn("lavIDCONTC", "lavIDCONTC", ValueKind::Integer).hidden(false),
            GridColumn("lavJURNAL", "Jurnal", ValueKind::Text, 180),
            GridColumn("lavIDJURNAL", "lavIDJURNAL", ValueKind::Integer).hidden(false),
            GridColumn("lavFORMULA", "Formula", ValueKind::Text, 140).editableInPlace(),
            GridColumn("lavOBS", "Observatii", ValueKind::Text, 220).editableInPlace(),
            GridColumn("lavISRAND", "lavISRAND", ValueKind::Text).hidden(false),
            GridColumn("lavRANDURI", "lavRANDURI", ValueKind::Text).hidden(false)};
}

} // namespace

TForm155::TForm155(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm155"));
    setWindowTitle(kTitlu);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxButtonEdit1 = new BoxEdit(QStringLiteral("cxButtonEdit1"), this);
    lav = new FoaieEditabila(this, coloane());
    lav->setObjectName(QStringLiteral("lav"));
    // Text typed in the two account columns goes to contTastat, which decides what the cell and
    // its hidden id finally hold.
    lav->setChecked(QStringLiteral("lavDENCONTD"));
    lav->setChecked(QStringLiteral("lavDENCONTC"));
    for (const char* f : {"lavDENCONTD", "lavDENCONTC", "lavJURNAL"})
        lav->setPicker(QLatin1String(f));
    lav->setChoices(QStringLiteral("lavFORMULA"), FormuleSablonNota());
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Adauga"));
    cxButton2 = buton(this, "cxButton2", QStringLiteral("S&terge"));
    cxButton3 = buton(this, "cxButton3", QStringLiteral("&Salveaza"));
    cxButton4 = buton(this, "cxButton4", QStringLiteral("&Iesire"));
    auto* antet = new QFormLayout;
    antet->addRow(QStringLiteral("Denumire sablon"), cxTextEdit1);
    antet->addRow(QStringLiteral("Nr. nota contabila"), cxButtonEdit1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(antet);
    lay->addWidget(lav, 1);
    lay->addLayout(bara({cxButton1, cxButton2, cxButton3}, {cxButton4}));
    resize(900, 480);
    // The filter sits on these two boxes alone, so eventFilter can take whatever is not
    // cxTextEdit1 for the number box.
    cxTextEdit1->installEventFilter(this);
    cxButtonEdit1->installEventFilter(this);
    ActiveazaEditorulDeSablon(s_, this);

    connect(cxButton1, &QPushButton::clicked, this, &TForm155::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TForm155::cxButton2Click);
    connect(cxButton3, &QPushButton::clicked, this, &TForm155::cxButton3Click);
    connect(cxButton4, &QPushButton::clicked, this, &QDialog::reject);
    connect(cxButtonEdit1, &BoxEdit::pickerRequested, this, [this] { s_.pickers().open(QStringLiteral("TForm59"), 3); });
    connect(cxButtonEdit1, &BoxEdit::left, this, &TForm155::nrNotaParasit);
    connect(lav, &FoaieEditabila::cellTyped, this, &TForm155::contTastat);
    connect(lav, &FoaieEditabila::pickerRequested, this, &TForm155::alegeInGrila);
}

TForm155::~TForm155() = default;

void TForm155::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Mode 0 is a new template and starts with no note type. In mode 1 the id set by incarca has
    // to survive: with idNota 12 loaded and the mode left at 0, the 12 would be replaced by 0
    // here.
    if (mod_ == 0)
        SeteazaIdNota(0);
    cxButtonEdit1->setPickerAvailable(s_.pickers().canOpen(QStringLiteral("TForm59")));
    ActiveazaEditorulDeSablon(s_, this);
}

// Enter in the name goes to the number, in the number to "&Adauga".
bool TForm155::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            (watched == cxTextEdit1 ? static_cast<QWidget*>(cxButtonEdit1) : cxButton1)->setFocus();
            // Taking the key here keeps it from reaching the dialog, where Enter could press a
            // default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TForm155::incarca(const SablonNota& s, const QVector<LinieSablonNota>& linii)
{
    cxTextEdit1->setText(s.denumire.trimmed());
    cxButtonEdit1->setText(s.nrNota.trimmed());
    SeteazaIdNota(s.idNota);
    SeteazaIdSablon(s.idSabNote);
    lav->setRowCount(0);
    for (const LinieSablonNota& l : linii) {
        const int r = lav->appendRow();
        // The new row is already counted, so rowCount gives a position starting from 1: the first
        // line gets 1, the second 2.
        lav->setValue(r, QStringLiteral("lavPozitia"), lav->rowCount());
        lav->setValue(r, QStringLiteral("lavIDCONTD"), l.idContD);
        lav->setValue(r, QStringLiteral("lavIDCONTC"), l.idContC);
        lav->setValue(r, QStringLiteral("lavDENCONTD"), l.contD);
        lav->setValue(r, QStringLiteral("lavDENCONTC"), l.contC);
        lav->setValue(r, QStringLiteral("lavIDJURNAL"), l.idJurnal);
        lav->setValue(r, QStringLiteral("lavJURNAL"), l.jurnal);
        lav->setValue(r, QStringLiteral("lavFORMULA"), l.formula);
        // lavISRAND and lavRANDURI have no editor; they ride along in hidden cells so that
        // cxButton3Click can write them back.
        lav->setValue(r, QStringLiteral("lavISRAND"), l.isRind);
        lav->setValue(r, QStringLiteral("lavRANDURI"), l.randuri);
        lav->setValue(r, QStringLiteral("lavOBS"), l.observatii);
    }
}

// Writes to the row that is current when the choice comes back, and drops the choice when there is
// none. Id and symbol go in as a pair, since saving reads the id while the user sees the symbol.
void TForm155::contAles(bool debit, int id, const QString& simbol)
{
    const int r = lav->currentRow();
    if (r < 0)
        return;
    lav->setValue(r, debit ? QStringLiteral("lavIDCONTD") : QStringLiteral("lavIDCONTC"), id);
    lav->setValue(r, debit ? QStringLiteral("lavDENCONTD") : QStringLiteral("lavDENCONTC"), simbol);
}

void TForm155::jurnalAles(int id, const QString& text)
{
    const int r = lav->currentRow();
    if (r < 0)
        return;
    lav->setValue(r, QStringLiteral("lavIDJURNAL"), id);
    lav->setValue(r, QStringLiteral("lavJURNAL"), text);
}

void TForm155::tipNotaAles(int id, const QString& numar)
{
    cxButtonEdit1->setText(numar);
    SeteazaIdNota(id);
}

void TForm155::alegeInGrila(int row, const QString& field)
{
    if (row < 0)
        return;
    // Three columns have a picker, so a field that is neither the journal nor lavDENCONTD is the
    // creditor account: mode 2 of TForm33, against mode 1 for the debtor.
    if (field == QLatin1String("lavJURNAL"))
        s_.pickers().open(QStringLiteral("TForm65"), 4);
    else
        s_.pickers().open(QStringLiteral("TForm33"), field == QLatin1String("lavDENCONTD") ? 1 : 2);
}

void TForm155::nrNotaParasit()
{
    // Without a result idNota_ keeps its former value.
    if (const auto id = TipNotaTastat(s_, rTrans_, cxButtonEdit1, kTitlu))
        SeteazaIdNota(*id);
}

void TForm155::contTastat(int row, const QString& field, const QString& text)
{
    const bool debit = field == QLatin1String("lavDENCONTD");
    if (text.isEmpty()) {
        lav->setValue(row, field, QString());
        return;
    }
    ContValidat c;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = ValideazaContSablonNota(rTrans_, text, s_.messages()); });
    SeteazaIdCont(c.idCont);
    lav->setValue(row, debit ? QStringLiteral("lavIDCONTD") : QStringLiteral("lavIDCONTC"), c.idCont);
    // The typed text stays only when the check returns Bun; in any other state the cell is
    // emptied, so a refused account does not remain on screen.
    lav->setValue(row, field, c.stare == ContTastat::Bun ? text : QString());
}

void TForm155::cxButton1Click()
{
    const int r = lav->appendRow();
    lav->setValue(r, QStringLiteral("lavPozitia"), lav->rowCount());
    // A new row gets a value in each column, ids as 0 and texts empty, so a line left untouched
    // still reads back as defined values.
    for (const char* f : {"lavIDCONTD", "lavIDCONTC", "lavIDJURNAL"})
        lav->setValue(r, QLatin1String(f), 0);
    for (const char* f : {"lavDENCONTD", "lavDENCONTC", "lavJURNAL", "lavOBS", "lavISRAND", "lavRANDURI"})
        lav->setValue(r, QLatin1String(f), QString());
    lav->setValue(r, QStringLiteral("lavFORMULA"), QStringLiteral("-"));
}

void TForm155::cxButton2Click()
{
    if (lav->rowCount() == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Nu sunt introduse linii in sablon "));
        return;
    }
    if (s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg liniile selectate ???"), 1))
        lav->removeRowsAt(lav->selectedRows());
}

void TForm155::cxButton3Click()
{
    SablonNota s;
    s.idSabNote = idSablon_;
    s.denumire = cxTextEdit1->text();
    s.idNota = idNota_;
    // Account and journal names are not copied into s, because their ids stand for them. The
    // position is not passed either; the order of s.linii follows the rows.
    for (int r = 0; r < lav->rowCount(); ++r) {
        LinieSablonNota l;
        l.idContD = lav->integer(r, QStringLiteral("lavIDCONTD"));
        l.idContC = lav->integer(r, QStringLiteral("lavIDCONTC"));
        l.idJurnal = lav->integer(r, QStringLiteral("lavIDJURNAL"));
        l.formula = lav->text(r, QStringLiteral("lavFORMULA"));
        l.observatii = lav->text(r, QStringLiteral("lavOBS"));
        l.randuri = lav->text(r, QStringLiteral("lavRANDURI"));
        l.isRind = lav->text(r, QStringLiteral("lavISRAND"));
        s.linii << l;
    }
    // Any mode other than 1 saves as a new template. A failed save returns with the dialog open
    // and its lines in place, so the user can correct them and try again.
    if (!SalveazaSablonNota(s, mod_ == 1 ? ModSablonNota::Modificare : ModSablonNota::Nou, wTrans_, s_.messages()))
        return;
    // Set before accept, so the caller can read idSablon() once the dialog has closed.
    SeteazaIdSablon(s.idSabNote);
    accept();
}

} // namespace ledger
