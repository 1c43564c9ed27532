/*
 * Turns a template into an accounting note: the user imports the template, completes amounts and
 * partners, and saves. The grid holds the working lines. A calculation over all of them reads the
 * rows out with liniile(), changes the copy and rebuilds the grid with seteazaLiniile(), while a
 * choice from a picker writes its cells directly. idNota_, idSablon_ and cota_ hold the note type,
 * the loaded template and the VAT rate; showing the window resets all three, so a template has to
 * be imported after that. When a save has been carried out or has failed, the lines stay for the
 * next note with their amounts at zero.
 */
#include "ledger/ui/note_template_note_window.h"

#include "ledger/ui/box_edit.h"
#include "ledger/ui/month_end_parts.h"
#include "ledger/ui/note_template_register_window.h"
#include "ledger/ui/note_template_windows.h"
#include "ledger/ui/posting_edit_sheet.h"
#include "shell/core/read_scope.h"
#include "shell/text/month_dates.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Nota contabila pe baza de sablon");

// Beside the ids, hidden columns hold flags: lavISPARTD and lavISPARTC tell partenerAles which
// rows take a partner. Partners and journal are not editable in place; they are chosen, so that
// name and id arrive together.
QVector<GridColumn> coloane()
{
    return {GridColumn("lavRand", "Rindul", ValueKind::Text, 60).editableInPlace(),
            GridColumn("lavDENCONTD", "Cont debitor", ValueKind::Text, 100).editableInPlace(),
            GridColumn("lavIDCONTD", "lavIDCONTD", ValueKind::Integer).hidden(false),
            GridColumn("lavPARTD", "Partener debitor", ValueKind::Text, 150),
            GridColumn("lavIDPARTD", "lavIDPARTD", ValueKind::Integer).hidden(false),
            GridColumn("lavDENCONTC", "Cont creditor", ValueKind::Text, 100).editableInPlace(),
            GridColumn("lavIDCONTC", "lavIDCONTC", ValueKind::Integer).hidden(false),
            GridColumn("lavPARTC", "Partener creditor", ValueKind::Text, 150),
            GridColumn("lavIDPARTC", "lavIDPARTC", ValueKind::Integer).hidden(false),
            GridColumn("lavJURNAL", "Jurnal", ValueKind::Text, 150),
            GridColumn("lavIDJURNAL", "lavIDJURNAL", ValueKind::Integer).hidden(false),
            GridColumn("lavFORMULA", "Formula", ValueKind::Text, 130).editableInPlace(),
            GridColumn("lavVALOARE", "Valoare", ValueKind::Number, 110).formatted(",0.00").editableInPlace(),
            GridColumn("lavOBS", "Observatii", ValueKind::Text, 200).editableInPlace(),
            GridColumn("lavISPARTD", "lavISPARTD", ValueKind::Integer).hidden(false),
            GridColumn("lavISPARTC", "lavISPARTC", ValueKind::Integer).hidden(false),
            GridColumn("lavISFORMULA", "lavISFORMULA", ValueKind::Integer).hidden(false),
            GridColumn("lavISCALC", "lavISCALC", ValueKind::Integer).hidden(false)};
}


} // namespace

TForm157::TForm157(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm157"));
    setWindowTitle(kTitlu);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxDateEdit1 = new QLineEdit(this);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit1->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    cxButtonEdit1 = new BoxEdit(QStringLiteral("cxButtonEdit1"), this);
    cxCurrencyEdit1 = casetaSuma(this, "cxCurrencyEdit1");
    cxCurrencyEdit2 = casetaSuma(this, "cxCurrencyEdit2");
    cxCurrencyEdit3 = casetaSuma(this, "cxCurrencyEdit3");
    sablon = new QLabel(QStringLiteral("..."), this);
    sablon->setObjectName(QStringLiteral("sablon"));
    lav = new FoaieEditabila(this, coloane());
    lav->setObjectName(QStringLiteral("lav"));
    lav->setChecked(QStringLiteral("lavDENCONTD"));
    lav->setChecked(QStringLiteral("lavDENCONTC"));
    for (const char* f : {"lavDENCONTD", "lavDENCONTC", "lavPARTD", "lavPARTC", "lavJURNAL"})
        lav->setPicker(QLatin1String(f));
    lav->setChoices(QStringLiteral("lavFORMULA"), FormuleSablonNota());
    lav->setContextMenuPolicy(Qt::CustomContextMenu);
    subsol = new QLabel(this);
    subsol->setObjectName(QStringLiteral("subsol"));
    cxButton4 = buton(this, "cxButton4", QStringLiteral("I&mport sablon"));
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Adauga"));
    cxButton2 = buton(this, "cxButton2", QStringLiteral("S&terge"));
    cxButton3 = buton(this, "cxButton3", QStringLiteral("&Salveaza"));
    cxButton5 = buton(this, "cxButton5", QStringLiteral("&Iesire"));

    auto* stinga = new QFormLayout;
    stinga->addRow(QStringLiteral("Nr document"), cxTextEdit1);
    stinga->addRow(QStringLiteral("Data"), cxDateEdit1);
    stinga->addRow(QStringLiteral("Nr. nota contabila"), cxButtonEdit1);
    auto* dreapta = new QFormLayout;
    dreapta->addRow(QStringLiteral("Valoare fara TVA"), cxCurrencyEdit1);
    dreapta->addRow(QStringLiteral("Valoare cu TVA"), cxCurrencyEdit2);
    dreapta->addRow(QStringLiteral("Cota TVA"), cxCurrencyEdit3);
    auto* antet = new QHBoxLayout;
    antet->addLayout(stinga);
    antet->addLayout(dreapta);
    antet->addWidget(sablon, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(antet);
    lay->addWidget(lav, 1);
    lay->addWidget(subsol);
    lay->addLayout(bara({cxButton4, cxButton1, cxButton2, cxButton3}, {cxButton5}));
    resize(1250, 560);

    EnterLaUrmatorul({cxTextEdit1, cxDateEdit1, cxButtonEdit1, cxCurrencyEdit1, cxCurrencyEdit2, cxCurrencyEdit3});
    ActiveazaNotaDinSablon(s_, this);
    connect(cxButton4, &QPushButton::clicked, this, &TForm157::ImportSablon);
    connect(cxButton1, &QPushButton::clicked, this, &TForm157::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TForm157::cxButton2Click);
    connect(cxButton3, &QPushButton::clicked, this, &TForm157::cxButton3Click);
    connect(cxButton5, &QPushButton::clicked, this, &QDialog::reject);
    connect(cxButtonEdit1, &BoxEdit::pickerRequested, this, [this] { s_.pickers().open(QStringLiteral("TForm59"), 4); });
    connect(cxButtonEdit1, &BoxEdit::left, this, &TForm157::nrNotaParasit);
    connect(cxCurrencyEdit1, &QDoubleSpinBox::editingFinished, this, &TForm157::valoareFaraTva);
    connect(cxCurrencyEdit2, &QDoubleSpinBox::editingFinished, this, &TForm157::valoareCuTva);
    // The box shows a percentage and cota_ keeps a fraction: 19 typed here becomes 0.19. The lines
    // are not recalculated at this point; the new rate counts the next time one of the two value
    // boxes is finished.
    connect(cxCurrencyEdit3, &QDoubleSpinBox::editingFinished, this, [this] { SeteazaCotaTva(cxCurrencyEdit3->value() / 100); });
    connect(lav, &FoaieEditabila::cellTyped, this, &TForm157::contTastat);
    connect(lav, &FoaieEditabila::pickerRequested, this, &TForm157::alegeInGrila);
    // Keeps the total in step with cells typed in the grid. Removing rows does not raise
    // dataChanged, so the handlers that change the number of rows call actualizeazaSubsolul
    // themselves.
    connect(&lav->sheet(), &QAbstractItemModel::dataChanged, this, &TForm157::actualizeazaSubsolul);
    connect(lav, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        const bool parteneri = s_.pickers().canOpen(QStringLiteral("TForm68"));
        // The menu's modes 21 and 22 differ from the 19 and 20 that alegeInGrila uses for the
        // partner cells, so the two ways of choosing a partner can be answered differently.
        m.addAction(QStringLiteral("Partenerul pe debit ..."), this, [this] { s_.pickers().open(QStringLiteral("TForm68"), 21); })
            ->setEnabled(parteneri);
        m.addAction(QStringLiteral("Partenerul pe credit ..."), this, [this] { s_.pickers().open(QStringLiteral("TForm68"), 22); })
            ->setEnabled(parteneri);
        // A scroll area reports the point in viewport coordinates, so the viewport has to map it
        // to the screen; mapping from lav itself would shift the menu by the headers.
        m.exec(lav->viewport()->mapToGlobal(p));
    });
}

TForm157::~TForm157() = default;

void TForm157::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    cxTextEdit1->setFocus();
    cxButton3->setEnabled(!s_.context().LunaInchisa);
    // With idSablon_ back at 0 no template counts as loaded, so ImportSablon accepts any choice
    // after a new show, even the one imported before.
    SeteazaIdNota(0);
    SeteazaIdSablon(0);
    cxCurrencyEdit3->setValue(s_.context().CotaTVALuna);
    // setValue does not raise editingFinished, so the handler that fills cota_ does not run and
    // the fraction is set here. A month's rate of 19 gives 19 in the box and 0.19 in cota_.
    SeteazaCotaTva(s_.context().CotaTVALuna / 100);
    cxButtonEdit1->setPickerAvailable(s_.pickers().canOpen(QStringLiteral("TForm59")));
    ActiveazaNotaDinSablon(s_, this);
    actualizeazaSubsolul();
}


// The one place where a line becomes a row, used by the import, by "&Adauga" and by each rebuild
// of the grid. A field added to the line must be written here and read in liniile(), or its value
// is lost at the next recalculation, which goes out through one and back through the other.
void TForm157::adaugaRand(const LinieNotaSablon& l)
{
    const int r = lav->appendRow();
    lav->setValue(r, QStringLiteral("lavRand"), l.rand);
    lav->setValue(r, QStringLiteral("lavIDCONTD"), l.idContD);
    lav->setValue(r, QStringLiteral("lavDENCONTD"), l.contD);
    lav->setValue(r, QStringLiteral("lavIDCONTC"), l.idContC);
    lav->setValue(r, QStringLiteral("lavDENCONTC"), l.contC);
    lav->setValue(r, QStringLiteral("lavIDPARTD"), l.idPartD);
    lav->setValue(r, QStringLiteral("lavPARTD"), l.partD);
    lav->setValue(r, QStringLiteral("lavIDPARTC"), l.idPartC);
    lav->setValue(r, QStringLiteral("lavPARTC"), l.partC);
    lav->setValue(r, QStringLiteral("lavIDJURNAL"), l.idJurnal);
    lav->setValue(r, QStringLiteral("lavJURNAL"), l.jurnal);
    lav->setValue(r, QStringLiteral("lavFORMULA"), l.formula);
    lav->setValue(r, QStringLiteral("lavVALOARE"), l.valoare);
    lav->setValue(r, QStringLiteral("lavOBS"), l.observatii);
    lav->setValue(r, QStringLiteral("lavISPARTD"), l.isPartD);
    lav->setValue(r, QStringLiteral("lavISPARTC"), l.isPartC);
    // Derived, not copied: an empty formula gives 0 and any text gives 1, "-" included. liniile()
    // does not read lavISFORMULA or lavISCALC, so both are set afresh whenever the grid is
    // rebuilt.
    lav->setValue(r, QStringLiteral("lavISFORMULA"), l.formula.isEmpty() ? 0 : 1);
    lav->setValue(r, QStringLiteral("lavISCALC"), 0);
}

// The inverse of adaugaRand: a snapshot in row order. Changes to the returned lines do not reach
// the grid until seteazaLiniile is called with them.
QVector<LinieNotaSablon> TForm157::liniile() const
{
    QVector<LinieNotaSablon> r;
    for (int i = 0; i < lav->rowCount(); ++i) {
        LinieNotaSablon l;
        l.rand = lav->text(i, QStringLiteral("lavRand"));
        l.idContD = lav->integer(i, QStringLiteral("lavIDCONTD"));
        l.contD = lav->text(i, QStringLiteral("lavDENCONTD"));
        l.idContC = lav->integer(i, QStringLiteral("lavIDCONTC"));
        l.contC = lav->text(i, QStringLiteral("lavDENCONTC"));
        l.idPartD = lav->integer(i, QStringLiteral("lavIDPARTD"));
        l.partD = lav->text(i, QStringLiteral("lavPARTD"));
        l.idPartC = lav->integer(i, QStringLiteral("lavIDPARTC"));
        l.partC = lav->text(i, QStringLiteral("lavPARTC"));
        l.isPartD = lav->integer(i, QStringLiteral("lavISPARTD"));
        l.isPartC = lav->integer(i, QStringLiteral("lavISPARTC"));
        l.idJurnal = lav->integer(i, QStringLiteral("lavIDJURNAL"));
        l.jurnal = lav->text(i, QStringLiteral("lavJURNAL"));
        l.formula = lav->text(i, QStringLiteral("lavFORMULA"));
        // An empty cell, or one that holds no number, reads as 0.
        l.valoare = lav->value(i, QStringLiteral("lavVALOARE")).toDouble();
        l.observatii = lav->text(i, QStringLiteral("lavOBS"));
        r << l;
    }
    return r;
}

void TForm157::seteazaLiniile(const QVector<LinieNotaSablon>& linii)
{
    lav->setRowCount(0);
    for (const LinieNotaSablon& l : linii)
        adaugaRand(l);
    // Needed for an empty list too, when no cell is written that could refresh the footer.
    actualizeazaSubsolul();
}

// Sums from the cells instead of keeping a running total, so it may be called at any moment and
// any number of times. Amounts of 100 and 19 show 2 rows and a total of 119 with two decimals, in
// the program's number format.
void TForm157::actualizeazaSubsolul()
{
    double total = 0;
    for (int i = 0; i < lav->rowCount(); ++i)
        total += lav->value(i, QStringLiteral("lavVALOARE")).toDouble();
    subsol->setText(QStringLiteral("Randuri: %1    Total valoare: %2")
                        .arg(lav->rowCount())
                        .arg(shell::LocalaProgramului().toString(total, 'f', 2)));
}

// The lines are read before anything in the window changes; then the ids, the header and the grid
// are replaced together. Lines already in the grid are dropped, including those typed by hand.
void TForm157::importaSablonul(const SablonNota& s)
{
    QVector<LinieNotaSablon> linii;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { linii = LiniiDinSablon(rTrans_, s.idSabNote); });
    SeteazaIdSablon(s.idSabNote);
    SeteazaIdNota(s.idNota);
    cxButtonEdit1->setText(s.nrNota);
    sablon->setText(s.denumire.trimmed());
    seteazaLiniile(linii);
}

void TForm157::ImportSablon()
{
    // The mode is a static setting of the register's class, shared by its windows. It is set
    // before this one is built and put back to 0 after exec, or a register opened later would
    // still find it at 1.
    TForm156::setModAlegere(1);
    TForm156 r(s_);
    // The callback may use this: r is a local modal window and is gone before ImportSablon
    // returns.
    r.setAlegere([this](const SablonNota& s) {
        // the template already loaded: the register only closes
        if (s.idSabNote != idSablon_)
            importaSablonul(s);
    });
    r.exec();
    TForm156::setModAlegere(0);
}

void TForm157::cxButton1Click()
{
    LinieNotaSablon l;
    l.formula = QStringLiteral("-");
    adaugaRand(l);
    actualizeazaSubsolul();
}

void TForm157::cxButton2Click()
{
    if (lav->rowCount() == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Nu sunt introduse linii in nota contabile "));
        return;
    }
    if (s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg pozitiile selectate"), 1))
        lav->removeRowsAt(lav->selectedRows());
    // Removing rows leaves the total stale until this call; when the user declines, it just
    // repeats the same figures.
    actualizeazaSubsolul();
}

// Passes the amount without VAT to CompleteazaValorile with false, and with the rate as a
// fraction. The calculation works on a copy of the lines, which then replaces the grid's contents.
void TForm157::valoareFaraTva()
{
    QVector<LinieNotaSablon> l = liniile();
    CompleteazaValorile(l, cxCurrencyEdit1->value(), false, cota_);
    seteazaLiniile(l);
}

// The same path with true, for an amount that already includes VAT. Both boxes feed the same
// lines, and neither handler updates the other box.
void TForm157::valoareCuTva()
{
    QVector<LinieNotaSablon> l = liniile();
    CompleteazaValorile(l, cxCurrencyEdit2->value(), true, cota_);
    seteazaLiniile(l);
}

void TForm157::nrNotaParasit()
{
    if (const auto id = TipNotaTastat(s_, rTrans_, cxButtonEdit1, kTitlu))
        SeteazaIdNota(*id);
}

void TForm157::contTastat(int row, const QString& field, const QString& text)
{
    if (text.isEmpty()) {
        lav->setValue(row, field, QString());
        return;
    }
    const bool debit = field == QLatin1String("lavDENCONTD");
    RezultatTestCont t;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { t = TestCont(rTrans_, s_.context().sufixLuna(), text.trimmed()); });
    SeteazaContCuPartener(t.contCuPartener);
    // Three outcomes: 0 is an account that does not exist, 2 is one that can be used, and anything
    // else is an account with subaccounts (analitice), which is refused. Only 2 keeps the typed
    // text in the cell.
    if (t.rezultat != 2)
        s_.messages().eroare(QStringLiteral("Sablon note contabile"), t.rezultat == 0 ? QStringLiteral("Contul introdus nu exista ")
                                                                                      : QStringLiteral("Contul introdus are analitice "));
    lav->setValue(row, field, t.rezultat == 2 ? text : QString());
    lav->setValue(row, debit ? QStringLiteral("lavIDCONTD") : QStringLiteral("lavIDCONTC"), t.idCont);
    // The partner flag is taken over from an accepted account; partenerAles later reads it to
    // select rows.
    if (t.rezultat == 2)
        lav->setValue(row, debit ? QStringLiteral("lavISPARTD") : QStringLiteral("lavISPARTC"), t.contCuPartener);
}

void TForm157::alegeInGrila(int row, const QString& field)
{
    if (row < 0)
        return;
    // Each cell with a picker has its own mode: 5 for the journal, 19 and 20 for the debit and
    // credit partner, 16 and 17 for the accounts. The last branch needs no test, since the
    // accounts are what remains of the five picker columns.
    if (field == QLatin1String("lavJURNAL"))
        s_.pickers().open(QStringLiteral("TForm65"), 5);
    else if (field == QLatin1String("lavPARTD") || field == QLatin1String("lavPARTC"))
        s_.pickers().open(QStringLiteral("TForm68"), field == QLatin1String("lavPARTD") ? 19 : 20);
    else
        s_.pickers().open(QStringLiteral("TForm33"), field == QLatin1String("lavDENCONTD") ? 16 : 17);
}

// The counterpart of contTastat for a chosen account: the partner flag comes with the choice
// instead of from TestCont. Without a current row the choice is dropped.
void TForm157::contAles(bool debit, int id, const QString& simbol, int cuPartener)
{
    const int r = lav->currentRow();
    if (r < 0)
        return;
    lav->setValue(r, debit ? QStringLiteral("lavIDCONTD") : QStringLiteral("lavIDCONTC"), id);
    lav->setValue(r, debit ? QStringLiteral("lavDENCONTD") : QStringLiteral("lavDENCONTC"), simbol);
    lav->setValue(r, debit ? QStringLiteral("lavISPARTD") : QStringLiteral("lavISPARTC"), cuPartener);
}

void TForm157::partenerAles(bool debit, bool toateRandurile, int id, const QString& denumire)
{
    const QString idCamp = debit ? QStringLiteral("lavIDPARTD") : QStringLiteral("lavIDPARTC");
    const QString numeCamp = debit ? QStringLiteral("lavPARTD") : QStringLiteral("lavPARTC");
    const QString flag = debit ? QStringLiteral("lavISPARTD") : QStringLiteral("lavISPARTC");
    for (int r = 0; r < lav->rowCount(); ++r) {
        // For all rows the row's own flag decides, for a single one the current row does. With
        // debit flags 1, 0, 1 and toateRandurile set, rows 0 and 2 take the partner and row 1 is
        // skipped. In the single case the flag is not consulted, and without a current row nothing
        // is written.
        if (toateRandurile ? lav->integer(r, flag) != 1 : r != lav->currentRow())
            continue;
        lav->setValue(r, idCamp, id);
        lav->setValue(r, numeCamp, denumire);
    }
}

void TForm157::jurnalAles(int id, const QString& text)
{
    const int r = lav->currentRow();
    if (r < 0)
        return;
    lav->setValue(r, QStringLiteral("lavIDJURNAL"), id);
    lav->setValue(r, QStringLiteral("lavJURNAL"), text);
}

void TForm157::cxButton3Click()
{
    NotaDinSablon n;
    n.nrDoc = cxTextEdit1->text();
    // An empty date is not parsed and leaves n.data at its default. Text that DataDinText cannot
    // read throws, and the exception is caught here so that the save can answer with a refusal.
    if (!cxDateEdit1->text().trimmed().isEmpty()) {
        try {
            n.data = shell::DataDinText(cxDateEdit1->text().trimmed());
        } catch (const std::exception&) {
            n.data = QDate(1900, 1, 1);   // not a date: refused as outside the month
        }
    }
    n.idNota = idNota_;
    n.linii = liniile();
    // Tells where to put the focus after a refusal: true means the date, false the document
    // number.
    bool laData = false;
    const RezultatNotaSablon r = SalveazaNotaDinSablon(n, s_.tg().dgest, wTrans_, s_.context(), s_.messages(), &laData);
    if (r == RezultatNotaSablon::Refuzata) {
        (laData ? cxDateEdit1 : cxTextEdit1)->setFocus();
        return;
    }
    // Giving up, like a refusal, returns before the clearing below, so what the user entered stays
    // in the window.
    if (r == RezultatNotaSablon::Renuntat)
        return;
    // saved or not, the values go and the lines stay for the next note
    QVector<LinieNotaSablon> l = liniile();
    for (LinieNotaSablon& x : l)
        x.valoare = 0;
    // Goes through the full rebuild, which keeps accounts, partners and formulas and brings the
    // footer's total to 0.
    seteazaLiniile(l);
    // setValue does not raise editingFinished, so zeroing the boxes starts no recalculation. The
    // note type, the loaded template and the rate are left as they are, and the next note needs
    // just its number, date and amounts.
    cxCurrencyEdit1->setValue(0);
    cxCurrencyEdit2->setValue(0);
    cxTextEdit1->clear();
    cxDateEdit1->clear();
    cxTextEdit1->setFocus();
}

} // namespace ledger
