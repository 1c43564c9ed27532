/*
 * Shows the cash or bank register of a foreign currency account, computed on request for the whole
 * time or a chosen period, and prints or exports it. The first show takes a key from a generator;
 * the computation, the printing and the cleanup on closing all use it to tell this window's rows
 * from those of others. Choosing an account sets idCont_ and the currency symbol, RegistruCasaVal
 * computes the rows and keeps the final balances, and tipareste prints with those balances, so a
 * computation has to come before a print.
 */
#include "treasury/ui/cash_register_currency_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"
#include "treasury/cash_register_lookups.h"
#include "treasury/ui/cash_register_grid.h"
#include "treasury/ui/cash_register_parts.h"
#include "treasury/ui/cash_register_print.h"
#include "treasury/ui/quick_entry_panel.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace treasury {

TForm198::TForm198(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm198"));
    setWindowTitle(QStringLiteral("Registru banca/ casa in valuta"));
    platform::ui::closeOnEscape(this);
    cxButtonEdit1 = buttonEdit(this, "cxButtonEdit1", [this] {
        s_.pickers().open(QStringLiteral("TForm33"), 208);
        RegistruCasaVal();
    }, true);
    cxTextEdit1 = textEdit(this, "cxTextEdit1");
    cxTextEdit1->setReadOnly(true);
    cxComboBox1 = titluRegistru(this);
    // optiuniPerioada creates the period widgets as one group; the four members below are second
    // pointers to the same widgets, not copies.
    perioada_ = optiuniPerioada(this, "cxDateEdit1", "cxDateEdit2");
    cxRadioButton1 = perioada_.toata;
    cxRadioButton2 = perioada_.numai;
    cxDateEdit1 = perioada_.deLa;
    cxDateEdit2 = perioada_.pinaLa;
    cxButton2 = named<QPushButton>(perioada_.grup, "cxButton2", "&Confirmare");
    // Stays disabled until perioada finds the limited period selected, as the whole register needs
    // no confirmation.
    cxButton2->setEnabled(false);
    perioada_.asezare->addWidget(cxButton2, 0, 3);

    rg = registruGrid(this, true);
    cxButton1 = named<QPushButton>(this, "cxButton1", "&Reactualizare");
    BitBtn1 = named<QPushButton>(this, "BitBtn1", "&Iesire");
    BitBtn2 = named<QPushButton>(this, "BitBtn2", "Tipareste re&gistru");
    BitBtn3 = named<QPushButton>(this, "BitBtn3", "&Tipareste");
    BitBtn4 = named<QPushButton>(this, "BitBtn4", "&Export in Excel");

    auto* antet = new QGridLayout;
    antet->addWidget(new QLabel(QStringLiteral("Contul contabil"), this), 0, 0);
    antet->addWidget(cxButtonEdit1, 0, 1);
    antet->addWidget(cxTextEdit1, 0, 2);
    antet->addWidget(new QLabel(QStringLiteral("Titlu registru"), this), 1, 0);
    antet->addWidget(cxComboBox1, 1, 1, 1, 2);
    antet->addWidget(perioada_.grup, 0, 3, 2, 1);
    antet->setColumnStretch(2, 1);
    auto* jos = baraButoane({BitBtn1}, {cxButton1, BitBtn2, BitBtn3, BitBtn4});
    auto* l = new QVBoxLayout(this);
    l->addLayout(antet);
    l->addWidget(rg, 1);
    l->addLayout(jos);
    resize(1300, 660);

    rg->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* salveazaConfiguratia = new QAction(QStringLiteral("Salveaza configuratia ..."), this);
    rg->addAction(salveazaConfiguratia);
    // The file for the layout is set in showEvent, which runs before the user can reach this menu.
    connect(salveazaConfiguratia, &QAction::triggered, this, [this] { rg->saveLayout(); });
    connect(cxButtonEdit1->edit, &QLineEdit::editingFinished, this, &TForm198::cautaCont);
    connect(cxRadioButton1, &QRadioButton::clicked, this, &TForm198::perioada);
    connect(cxRadioButton2, &QRadioButton::clicked, this, &TForm198::perioada);
    // Refresh and confirm do the same work: RegistruCasaVal reads the period from the widgets each
    // time, so it needs no argument from the button.
    for (QPushButton* b : {cxButton1, cxButton2})
        connect(b, &QPushButton::clicked, this, &TForm198::RegistruCasaVal);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm198::tipareste);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        tiparesteLista(s_, this, *rg, cxComboBox1->currentText() + QStringLiteral(" IN VALUTA PENTRU ") + cxButtonEdit1->edit->text());
    });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*rg), QStringLiteral("Registru casa"),
                              QStringLiteral("Registru casa in valuta"));
    });
}

void TForm198::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A non-empty key shows that the setup has been done, so showing the window again keeps its
    // key, account and rows. If no key was obtained, the next show tries again.
    if (e->spontaneous() || !cheie_.isEmpty())
        return;
    rg->setLayoutFile(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                          .filePath(QStringLiteral("RegistruCasaValNew.ini")),
                      QStringLiteral("RegistruCasaVal"));
    // Right 739 governs only the register printout; the list print and the export are not tied to
    // it here.
    BitBtn2->setEnabled(s_.hasRight(739));
    shell::readScoped(rTrans_, s_.messages(), QStringLiteral(" "), [&] {
        cheie_ = QString::number(shell::ValoareGenerator(QStringLiteral("gidjurncont"), s_.tg().dgest, rTrans_, 1));
    });
    idCont_ = 0;
    cxButtonEdit1->edit->setFocus();
}

// Deletes only the REGCASAVAL rows carrying this window's key, and skips the write when no key was
// ever obtained. The write helper gets no message object, so closing is not held up by a dialog
// from it. Setting WA_DeleteOnClose this late still works, because Qt tests it after the close
// event has been handled.
void TForm198::closeEvent(QCloseEvent* e)
{
    // the window's rows go with it, as the register in lei does
    if (!cheie_.isEmpty())
        shell::ScrieInBazaTacut(wTrans_, [&] { StergeRandurileRegistrului(wTrans_, QStringLiteral("REGCASAVAL"), cheie_); });
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(e);
}

// Returning to the whole register recalculates at once. The limited period only enables the
// confirm button, so the user can set both dates before the calculation runs.
void TForm198::perioada()
{
    const bool numai = aplicaPerioada(perioada_);
    cxButton2->setEnabled(numai);
    if (!numai)
        RegistruCasaVal();
}

void TForm198::cautaCont()
{
    std::optional<ContRegistruCasa> c;
    shell::readScoped(rTrans_, s_.messages(), QStringLiteral(" "),
                      [&] { c = CautaContValuta(rTrans_, cxButtonEdit1->edit->text()); });
    // editingFinished also fires when the edit merely loses focus; stopping on an unchanged
    // account avoids a needless recalculation.
    if (c && c->idCont == idCont_)
        return;
    // No match clears the account, its name and its currency and empties the grid, so rows of the
    // previous account do not stay under an unknown code. A match is set first and computed
    // afterwards, since RegistruCasaVal reads idCont_.
    if (c)
        alegeCont(c->idCont, c->dencont, c->denumire, c->simbolMoneda);
    else
        alegeCont(0, QString(), QString(), QString());
    if (c)
        RegistruCasaVal();
    else
        umpleRegistrul(*rg, {}, true);
}

void TForm198::alegeCont(int id, const QString& cod, const QString& denumire, const QString& simbolMoneda)
{
    idCont_ = id;
    simbolMoneda_ = simbolMoneda;
    // the chart's picker hands over no currency: the printed final balance needs it
    if (id != 0 && simbolMoneda_.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), QStringLiteral(" "), [&] { simbolMoneda_ = SimbolMonedaCont(rTrans_, id); });
    cxButtonEdit1->edit->setText(cod);
    cxTextEdit1->setText(denumire);
}

// Builds the request from the widgets and the working context, then calls the free function of the
// same name; the treasury:: prefix keeps the call from resolving to this method. The currency
// turnovers come from state held by the services object, not by this window.
void TForm198::RegistruCasaVal()
{
    const shell::WorkingContext& ctx = s_.context();
    CerereRegistru c;
    c.idCont = idCont_;
    c.cheie = cheie_;
    c.numaiPerioada = cxRadioButton2->isChecked();
    c.deLa = dataDinText(cxDateEdit1->text());
    c.pinaLa = dataDinText(cxDateEdit2->text());
    c.lunaCurenta = ctx.LunaCurenta;
    c.anulCurent = ctx.AnulCurent;
    c.idLunaCurenta = ctx.IdLunaCurenta;
    const std::optional<RegistruCalculat> r = treasury::RegistruCasaVal(
        {s_.tg().dgest, wTrans_, rTrans_, s_.messages()}, c, s_.state<shell::RulajeValutare>(), ctx.NumePrenumeUtilizator);
    // Without a result the grid and the stored balances stay as they were, so they still belong
    // together.
    if (!r)
        return;
    sold_ = r->sold;
    soldVal_ = r->soldVal;
    umpleRegistrul(*rg, r->randuri, true);
}

void TForm198::tipareste()
{
    TiparireRegistru t;
    t.valuta = true;
    t.cheie = cheie_;
    t.deLa = dataDinText(cxDateEdit1->text());
    t.pinaLa = dataDinText(cxDateEdit2->text());
    // The printout counts as limited to an interval only when that option is selected and both
    // dates can be read. With a start date but no end date, interval is false even though the
    // start date is still passed on.
    t.interval = cxRadioButton2->isChecked() && !t.deLa.isNull() && !t.pinaLa.isNull();
    t.titlu = cxComboBox1->currentText();
    t.cont = cxButtonEdit1->edit->text() + u'-' + cxTextEdit1->text();
    // The balances are those of the last successful RegistruCasaVal; nothing is recalculated for
    // printing.
    t.sold = sold_;
    t.soldVal = soldVal_;
    t.simbolMoneda = simbolMoneda_;
    TiparesteRegistrul(s_, this, rTrans_, t);
}

} // namespace treasury
