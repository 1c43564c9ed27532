/*
 * Edits one posting template: a header with its type, note number and two accounts, and a grid of
 * debit and credit lines with formulas. A template enters through incarca, or the window starts
 * empty in mode 1, and sablonulDinFereastra gathers the fields again for saving. Accounts are
 * checked when a box is left or a cell is typed, while pickers hand their answers to contPeLinie,
 * contInCaseta and formulaAleasa. The chosen type matters throughout, as it sets the account
 * captions and the formulas that TForm62 offers. On closing, the register window is told the
 * template's id.
 */
#include "ledger/ui/posting_template_editor_window.h"

#include "ledger/ui/box_edit.h"
#include "ledger/ui/month_end_parts.h"
#include "ledger/ui/posting_edit_sheet.h"
#include "ledger/ui/posting_template_register_window.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Sabloane aplicate");
const QString kDebit = QStringLiteral("DEBIT"), kCredit = QStringLiteral("CREDIT");

// POZITIA and FORMULA cannot be typed into; a formula comes from the picker. IDFORMULA is hidden
// and holds the id that belongs to the FORMULA text, so the two must be written together.
QVector<GridColumn> coloane()
{
    return {GridColumn("POZITIA", "Pozitia", ValueKind::Integer, 55),
            GridColumn("DEBIT", "Cont debitor", ValueKind::Text, 100).editableInPlace(),
            GridColumn("CREDIT", "Cont creditor", ValueKind::Text, 100).editableInPlace(),
            GridColumn("FORMULA", "Formula", ValueKind::Text, 170),
            GridColumn("IDFORMULA", "IDFORMULA", ValueKind::Integer).hidden(false),
            GridColumn("ISDISTINCT", "Inregistrare distincta", ValueKind::Boolean, 130).editableInPlace(),
            GridColumn("NEGATIV", "Negativ (suma inversa)", ValueKind::Boolean, 140).editableInPlace(),
            GridColumn("FARAJURNAL", "Fara jurnal TVA", ValueKind::Boolean, 100).editableInPlace(),
            GridColumn("OBSERVATII", "Observatii", ValueKind::Text, 180).editableInPlace(),
            GridColumn("TAXDEBITCREDIT", "Raportare taxe (SAF-T)", ValueKind::Text, 140).editableInPlace()};
}

} // namespace

// Reads run on rTrans_; wTrans_ is used only when the template is saved.
TForm61::TForm61(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm61"));
    setWindowTitle(QStringLiteral("Sabloane contabile"));
    platform::ui::closeOnEscape(this);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setMaxLength(10);
    cxTextEdit2 = new QLineEdit(this);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxTextEdit2->setMaxLength(100);
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxButtonEdit3 = new BoxEdit(QStringLiteral("cxButtonEdit3"), this);
    // Only digits, or nothing, can be typed, which lets nrNotaParasit convert the text to an
    // integer directly.
    cxButtonEdit3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), cxButtonEdit3));
    eticheta1 = new QLabel(QStringLiteral("Contul"), this);
    eticheta2 = new QLabel(QStringLiteral("Contul"), this);
    cxButtonEdit1 = new BoxEdit(QStringLiteral("cxButtonEdit1"), this);
    cxButtonEdit2 = new BoxEdit(QStringLiteral("cxButtonEdit2"), this);
    cxCheckBox1 = bifa(this, "cxCheckBox1", QStringLiteral("TVA la inca&sare"));
    cxCheckBox2 = bifa(this, "cxCheckBox2", QStringLiteral("Ta&xare inversa receptii"));
    lav = new FoaieEditabila(this, coloane());
    lav->setObjectName(QStringLiteral("lav"));
    // Typed accounts go to celulaTastata instead of the cell, so a text that fails the check is
    // never stored.
    lav->setChecked(kDebit);
    lav->setChecked(kCredit);
    for (const QString& f : {kDebit, kCredit, QStringLiteral("FORMULA")})
        lav->setPicker(f);
    lav->setChoices(QStringLiteral("TAXDEBITCREDIT"), {QStringLiteral("-"), QStringLiteral("Debit"), QStringLiteral("Credit")});
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Adauga"));
    cxButton2 = buton(this, "cxButton2", QStringLiteral("S&terge"));
    cxButton3 = buton(this, "cxButton3", QStringLiteral("Sa&lveaza"));
    cxButton4 = buton(this, "cxButton4", QStringLiteral("&Planul de conturi"));
    cxButton5 = buton(this, "cxButton5", QStringLiteral("&Iesire"));

    auto* antet = new QGridLayout;
    antet->addWidget(new QLabel(QStringLiteral("Cod sablon"), this), 0, 0);
    antet->addWidget(cxTextEdit1, 0, 1);
    antet->addWidget(new QLabel(QStringLiteral("Denumire sablon"), this), 0, 2);
    antet->addWidget(cxTextEdit2, 0, 3);
    antet->addWidget(new QLabel(QStringLiteral("Se aplica la"), this), 1, 0);
    antet->addWidget(cxComboBox1, 1, 1);
    antet->addWidget(new QLabel(QStringLiteral("Nr. nota contabila"), this), 1, 2);
    antet->addWidget(cxButtonEdit3, 1, 3);
    antet->addWidget(eticheta1, 2, 0);
    antet->addWidget(cxButtonEdit1, 2, 1);
    antet->addWidget(eticheta2, 2, 2);
    antet->addWidget(cxButtonEdit2, 2, 3);
    antet->addWidget(cxCheckBox1, 3, 1);
    antet->addWidget(cxCheckBox2, 3, 3);
    antet->setColumnStretch(3, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(antet);
    lay->addWidget(lav, 1);
    lay->addLayout(bara({cxButton1, cxButton2, cxButton3, cxButton4}, {cxButton5}));
    resize(1150, 560);

    EnterLaUrmatorul({cxTextEdit1, cxTextEdit2, cxComboBox1, cxButtonEdit3, cxButtonEdit1, cxButtonEdit2});
    connect(cxButton1, &QPushButton::clicked, this, &TForm61::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TForm61::cxButton2Click);
    connect(cxButton3, &QPushButton::clicked, this, &TForm61::cxButton3Click);
    connect(cxButton4, &QPushButton::clicked, this, [this] {
        // Mode 3 is the request the grid's account cells also make, so without a line the button
        // does nothing.
        if (lav->rowCount() > 0)
            s_.pickers().open(QStringLiteral("TForm33"), 3);
    });
    connect(cxButton5, &QPushButton::clicked, this, &QWidget::close);
    // This fires on changes made by code too, which is why the loading methods block the combo's
    // signals.
    connect(cxComboBox1, &QComboBox::currentTextChanged, this, &TForm61::tipParasit);
    connect(cxButtonEdit3, &BoxEdit::left, this, &TForm61::nrNotaParasit);
    connect(cxButtonEdit3, &BoxEdit::pickerRequested, this, [this] { s_.pickers().open(QStringLiteral("TForm59"), 5); });
    connect(cxButtonEdit1, &BoxEdit::left, this, [this] { contParasit(true); });
    connect(cxButtonEdit2, &BoxEdit::left, this, [this] { contParasit(false); });
    connect(cxButtonEdit1, &BoxEdit::pickerRequested, this, [this] { s_.pickers().open(QStringLiteral("TForm33"), 4); });
    connect(cxButtonEdit2, &BoxEdit::pickerRequested, this, [this] { s_.pickers().open(QStringLiteral("TForm33"), 5); });
    // The two ticks exclude each other, though both may be off. Each handler acts only on being
    // ticked, so clearing the other box does not start a loop.
    connect(cxCheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            cxCheckBox2->setChecked(false);
    });
    connect(cxCheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            cxCheckBox1->setChecked(false);
    });
    connect(lav, &FoaieEditabila::cellTyped, this, &TForm61::celulaTastata);
    connect(lav, &FoaieEditabila::pickerRequested, this, &TForm61::alegeInGrila);
}

void TForm61::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Mode 1 starts without a template: ids at 0, both accounts unconfirmed and the type open to
    // choice. In other modes the values set by incarca are left alone.
    if (mod_ == 1) {
        IncarcaTipArticolContabil();
        SeteazaIdArticolContabil(0);
        SeteazaIdSablon(0);
        SeteazaIdNota(0);
        SeteazaContSursaValid(false);
        SeteazaContDestValid(false);
        cxComboBox1->setEnabled(true);
    }
    const bool conturi = s_.pickers().canOpen(QStringLiteral("TForm33"));
    for (BoxEdit* b : {cxButtonEdit1, cxButtonEdit2})
        b->setPickerAvailable(conturi);
    cxButton4->setEnabled(conturi);
    cxButtonEdit3->setPickerAvailable(s_.pickers().canOpen(QStringLiteral("TForm59")));
    cxTextEdit1->setFocus();
}

void TForm61::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // The register window may not exist, so the pointer is tested. After a successful save
    // idSablon_ is already the saved id, because cxButton3Click sets it before closing.
    if (auto* r = s_.commands().window<TForm66>())
        r->dupaEditare(idSablon_);
}


void TForm61::IncarcaTipArticolContabil()
{
    QVector<ArticolContabil> tipuri;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { tipuri = TipuriArticoleContabile(rTrans_); });
    // Clearing and refilling the combo would otherwise run tipParasit, with a database lookup,
    // while the list is incomplete.
    const QSignalBlocker b(cxComboBox1);
    cxComboBox1->clear();
    // The blank first entry stands for no type chosen, which cxButton1Click refuses.
    cxComboBox1->addItem(QString());
    for (const ArticolContabil& t : tipuri)
        cxComboBox1->addItem(t.denumire);
}

void TForm61::DefinireConturi()
{
    // A type without defined roles leaves the previous captions in place.
    if (const auto r = RoluriConturi(cxComboBox1->currentText().trimmed())) {
        eticheta1->setText(r->first);
        eticheta2->setText(r->second);
    }
}

void TForm61::tipParasit()
{
    // The id stays 0 unless the lookup supplies one, so the id of the previously chosen type is
    // not kept.
    int id = 0;
    shell::readScoped(rTrans_, s_.messages(), kTitlu,
                      [&] { id = IdArticolContabil(rTrans_, cxComboBox1->currentText().trimmed()); });
    SeteazaIdArticolContabil(id);
    DefinireConturi();
}

void TForm61::nrNotaParasit()
{
    // The id is dropped before the text is looked at. Replacing a known number with an empty or
    // unknown one therefore leaves 0, not the id of the earlier note.
    SeteazaIdNota(0);
    const QString t = cxButtonEdit3->text().trimmed();
    if (t.isEmpty())
        return;
    // Stays empty when no row is found, which keeps a missing note apart from any id value.
    std::optional<int> id;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from nomnote where nrnota=:param"));
        q.set("param", t.toInt());
        q.open();
        if (!q.eof())
            id = q.field("IDNOTA").asInt();
    });
    if (id) {
        SeteazaIdNota(*id);
        return;
    }
    s_.messages().eroare(QStringLiteral("Note contabile"), QStringLiteral("Nu gasesc nota introdusa"));
    cxButtonEdit3->clear();
}

bool TForm61::ValidareCont(const QString& text)
{
    bool bun = false;
    // The ledger:: prefix is needed, since the plain name would find this member first. The result
    // stays false unless the check itself returns true.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { bun = ledger::ValidareCont(rTrans_, text, s_.messages()); });
    return bun;
}

// Serves both account boxes; prima selects the first box and its flag. A rejected account is
// cleared from its box, so the text and the flag agree afterwards.
void TForm61::contParasit(bool prima)
{
    BoxEdit* b = prima ? cxButtonEdit1 : cxButtonEdit2;
    const bool bun = ValidareCont(b->text().trimmed());
    (prima ? sursaValida_ : destValida_) = bun;
    if (!bun)
        b->clear();
}

// Three cases: an empty text empties the cell, a text of blanks leaves the old value, and anything
// else is stored as typed if ValidareCont accepts it.
void TForm61::celulaTastata(int row, const QString& field, const QString& text)
{
    if (text.isEmpty()) {
        lav->setValue(row, field, QString());
        return;
    }
    if (text.trimmed().isEmpty())
        return;
    if (ValidareCont(text))
        lav->setValue(row, field, text);
}

void TForm61::alegeInGrila(int row, const QString& field)
{
    if (row < 0)
        return;
    if (field == QLatin1String("FORMULA")) {
        // The dialog is modal and lives on the stack. When a formula is chosen, formulaAleasa has
        // already written it to the line by the time exec returns.
        TForm62 f(s_, *this);
        f.SeteazaModAlegere(1);
        f.InterogareFormula(idArticol_);
        f.exec();
        return;
    }
    s_.pickers().open(QStringLiteral("TForm33"), 3);
}

// Returns false, with nothing written, when the current cell is not a debit or credit cell, so the
// caller can tell that the account found no place.
bool TForm61::contPeLinie(const QString& simbol)
{
    const int r = lav->currentRow();
    const QString f = lav->currentField();
    if (r < 0 || (f != kDebit && f != kCredit))
        return false;
    lav->setValue(r, f, simbol);
    return true;
}

// Marks the account as valid without calling ValidareCont, so the caller must pass an account that
// exists.
void TForm61::contInCaseta(bool prima, const QString& simbol)
{
    (prima ? cxButtonEdit1 : cxButtonEdit2)->setText(simbol);
    (prima ? sursaValida_ : destValida_) = true;
}

// Writes to the current row, not to the row that asked; the two match because the sheet makes the
// cell current before it requests a picker.
void TForm61::formulaAleasa(int id, const QString& denumire)
{
    const int r = lav->currentRow();
    if (r < 0)
        return;
    lav->setValue(r, QStringLiteral("IDFORMULA"), id);
    lav->setValue(r, QStringLiteral("FORMULA"), denumire);
}

void TForm61::incarca(const SablonContabil& s)
{
    SeteazaIdSablon(s.idSablon);
    SeteazaIdArticolContabil(s.idArticol);
    SeteazaIdNota(s.idNota);
    SeteazaContSursaValid(true);
    SeteazaContDestValid(true);
    // The list must be filled before the type is selected below, as refilling clears the
    // selection.
    IncarcaTipArticolContabil();
    {
        // Without the blocker tipParasit would look the type up again and replace the id taken
        // from the template. It also sets the captions, so DefinireConturi is called by hand
        // afterwards.
        const QSignalBlocker b(cxComboBox1);
        cxComboBox1->setCurrentText(s.tipOp);
    }
    DefinireConturi();
    cxButtonEdit3->setText(s.nrNota);
    cxButtonEdit1->setText(s.sursa);
    cxButtonEdit2->setText(s.dest);
    // The accounts as loaded are kept apart from the boxes, because saving passes both the initial
    // and the current pair.
    SeteazaSursaInitiala(s.sursa);
    SeteazaDestInitiala(s.dest);
    cxTextEdit2->setText(s.denumire);
    cxTextEdit1->setText(s.codSablon);
    // The toggled handlers run here as well, so if both flags were set, ticking the second box
    // would clear the first.
    cxCheckBox1->setChecked(s.tvaLaIncasare);
    cxCheckBox2->setChecked(s.taxareInversa);
    lav->setRowCount(0);
    for (const PozitieSablon& p : s.pozitii) {
        const int r = lav->appendRow();
        // The count already includes the new row, so row index 0 gets position 1 and index 2 gets
        // position 3.
        lav->setValue(r, QStringLiteral("POZITIA"), lav->rowCount());
        lav->setValue(r, kDebit, p.debit);
        lav->setValue(r, kCredit, p.credit);
        lav->setValue(r, QStringLiteral("FORMULA"), p.formula);
        lav->setValue(r, QStringLiteral("IDFORMULA"), p.idFormula);
        // Flags are stored as 1 or 0, and sablonulDinFereastra reads them back by comparing with
        // 1; FARAJURNAL is carried as a plain integer.
        lav->setValue(r, QStringLiteral("ISDISTINCT"), p.distinct ? 1 : 0);
        lav->setValue(r, QStringLiteral("NEGATIV"), p.negativ ? 1 : 0);
        lav->setValue(r, QStringLiteral("FARAJURNAL"), p.faraJurnal);
        lav->setValue(r, QStringLiteral("OBSERVATII"), p.observatii);
        lav->setValue(r, QStringLiteral("TAXDEBITCREDIT"), p.taxDebitCredit);
    }
    // The type stays fixed for a loaded template; showEvent in mode 1 frees it again.
    cxComboBox1->setEnabled(false);
    SeteazaModificare(2);
}

// A line is added only once both accounts and the type are filled in; the type is also what the
// formula picker needs.
void TForm61::cxButton1Click()
{
    if (cxButtonEdit1->text().trimmed().isEmpty() || cxButtonEdit2->text().trimmed().isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Selectati conturile !!! "));
        return;
    }
    if (cxComboBox1->currentText().trimmed().isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Selectati tipul la care se aplica sablonul !!!"));
        return;
    }
    const int r = lav->appendRow();
    lav->setValue(r, QStringLiteral("POZITIA"), lav->rowCount());
    for (const char* f : {"DEBIT", "CREDIT", "FORMULA", "OBSERVATII"})
        lav->setValue(r, QLatin1String(f), QString());
    for (const char* f : {"IDFORMULA", "ISDISTINCT", "NEGATIV", "FARAJURNAL"})
        lav->setValue(r, QLatin1String(f), 0);
}

void TForm61::cxButton2Click()
{
    if (lav->rowCount() == 0) {
        s_.messages().eroare(QStringLiteral("Sabloane aplicate "), QStringLiteral("Nu sunt introduse linii !!! Nu am ce sterge"));
        return;
    }
    // Without a current row the first line is proposed, and the question names its POZITIA so the
    // user sees which line would go.
    const int r = lav->currentRow() >= 0 ? lav->currentRow() : 0;
    if (s_.messages().confirma(QStringLiteral("Sabloane aplicate "),
                               QStringLiteral("Sigur sterg linia ") + lav->text(r, QStringLiteral("POZITIA")), 1))
        lav->removeRowsAt({r});
}

// The reverse of incarca. POZITIA is not read back, so the order of the grid rows is the order of
// s.pozitii.
SablonContabil TForm61::sablonulDinFereastra() const
{
    SablonContabil s;
    s.idSablon = idSablon_;
    s.codSablon = cxTextEdit1->text();
    s.denumire = cxTextEdit2->text();
    s.tipOp = cxComboBox1->currentText();
    s.idArticol = idArticol_;
    s.nrNota = cxButtonEdit3->text();
    s.idNota = idNota_;
    s.sursa = cxButtonEdit1->text();
    s.dest = cxButtonEdit2->text();
    s.tvaLaIncasare = cxCheckBox1->isChecked();
    s.taxareInversa = cxCheckBox2->isChecked();
    for (int r = 0; r < lav->rowCount(); ++r) {
        PozitieSablon p;
        p.debit = lav->text(r, kDebit);
        p.credit = lav->text(r, kCredit);
        p.formula = lav->text(r, QStringLiteral("FORMULA"));
        p.idFormula = lav->integer(r, QStringLiteral("IDFORMULA"));
        p.distinct = lav->integer(r, QStringLiteral("ISDISTINCT")) == 1;
        p.negativ = lav->integer(r, QStringLiteral("NEGATIV")) == 1;
        p.faraJurnal = lav->integer(r, QStringLiteral("FARAJURNAL"));
        p.observatii = lav->text(r, QStringLiteral("OBSERVATII"));
        p.taxDebitCredit = lav->text(r, QStringLiteral("TAXDEBITCREDIT"));
        s.pozitii << p;
    }
    return s;
}

void TForm61::cxButton3Click()
{
    SablonContabil s = sablonulDinFereastra();
    // Mode 2 saves as a change and any other mode as a new template. When saving fails, the window
    // stays open with the user's input.
    if (!SalveazaSablonContabil(s, mod_ == 2 ? ModSablon::Modificare : ModSablon::Nou, sursaInitiala_, destInitiala_, rTrans_,
                                wTrans_, s_.context(), s_.messages()))
        return;
    // The id must be set before close, because closeEvent passes it on to the register.
    SeteazaIdSablon(s.idSablon);
    close();
}

// ---- TForm62 ----

TForm62::TForm62(shell::Services& services, TForm61& editor, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), editor_(editor), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm62"));
    setWindowTitle(QStringLiteral("Coloane disponibile"));
    cxGrid1DBTableView1 = grilaNumita(this, "cxGrid1DBTableView1", {GridColumn("DENUMIRE", "Denumire", ValueKind::Text, 260)});
    iesire = buton(this, "iesire", QStringLiteral("&Iesire"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(bara({}, {iesire}));
    resize(340, 360);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm62::ValideazaAlegerea);
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
}

// The grid rows are filled in the order of coloane_, so a row number is also an index into it;
// ValideazaAlegerea depends on that.
void TForm62::InterogareFormula(int idArticol)
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] { coloane_ = ColoaneFormula(rTrans_, idArticol); });
    platform::ui::GridData& d = cxGrid1DBTableView1->data();
    d.clearRows();
    for (const ArticolContabil& c : coloane_)
        d.setValue(d.appendRow(), 0, c.denumire);
    cxGrid1DBTableView1->refresh();
}

void TForm62::ValideazaAlegerea()
{
    const int r = cxGrid1DBTableView1->currentRow();
    // A choice counts only in mode 1 and on an existing row. Otherwise the dialog stays open and
    // the editor is not touched.
    if (modAlegere_ != 1 || r < 0 || r >= coloane_.size())
        return;
    editor_.formulaAleasa(coloane_[r].id, coloane_[r].denumire);
    accept();
}

} // namespace ledger
