/*
 * Runs the register window of one ledger account. The first show gives the window its key in
 * cheie_ and reads the account settings. From then on a new account, a new bank account, the
 * refresh button or the return to the whole period ends in RegistruCasa(), which has the register
 * calculated under that key and fills the grid and the balance from the result. Lookups go through
 * rTrans_, and closing deletes the work rows through wTrans_. While open, the window also filters
 * the application's events, so that closing an order window rebuilds the register.
 */
#include "treasury/ui/cash_register_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"
#include "shell/ui/grid_lists.h"
#include "treasury/bank_accounts.h"
#include "treasury/cash_register_lookups.h"
#include "treasury/ui/cash_register_grid.h"
#include "treasury/ui/cash_register_parts.h"
#include "treasury/ui/incoming_order_window.h"
#include "treasury/ui/payment_order_window.h"
#include "treasury/ui/quick_entry_panel.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace treasury {

namespace {

const QString kTitlu = QStringLiteral(" ");
const QString kLayout = QStringLiteral("RegistruCasaNew.ini");

} // namespace

TForm107::TForm107(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm107"));
    setWindowTitle(QStringLiteral("Registru de casa / banca"));
    platform::ui::closeOnEscape(this);

    // RegistruCasa() runs as soon as open() returns, whether or not a new account was picked.
    cxButtonEdit1 = buttonEdit(this, "cxButtonEdit1", [this] {
        s_.pickers().open(QStringLiteral("TForm33"), 89);
        RegistruCasa();
    }, true);
    cxTextEdit1 = textEdit(this, "cxTextEdit1");
    cxTextEdit1->setReadOnly(true);
    cxComboBox1 = titluRegistru(this);
    cxButton1 = named<QPushButton>(this, "cxButton1", "&Reactualizare");
    // The four pointers below name widgets inside perioada_; the struct is kept because
    // aplicaPerioada() takes it whole.
    perioada_ = optiuniPerioada(this, "cxDateEdit6", "cxDateEdit7");
    cxRadioButton1 = perioada_.toata;
    cxRadioButton2 = perioada_.numai;
    cxDateEdit6 = perioada_.deLa;
    cxDateEdit7 = perioada_.pinaLa;

    cxButtonEdit2 = buttonEdit(this, "cxButtonEdit2", [this] {
        s_.pickers().open(QStringLiteral("TForm508"), 16);
        RegistruCasa();
    });
    cxTextEdit3 = textEdit(this, "cxTextEdit3");
    cxTextEdit4 = textEdit(this, "cxTextEdit4");
    for (QLineEdit* e : {cxTextEdit3, cxTextEdit4})
        e->setReadOnly(true);

    cxButton4 = named<QPushButton>(this, "cxButton4", "&Plata furnizori");
    cxButton5 = named<QPushButton>(this, "cxButton5", "Incasari &clienti");
    cxButton6 = named<QPushButton>(this, "cxButton6", "Trans&fer bancar/casa");
    cxButton7 = named<QPushButton>(this, "cxButton7", "&Avans trezorerie");
    cxButton3 = named<QPushButton>(this, "cxButton3", "Co&mision bancar");
    cxButton18 = named<QPushButton>(this, "cxButton18", "&Op plata");
    cxButton19 = named<QPushButton>(this, "cxButton19", "Op i&ncasare");
    cxButton20 = named<QPushButton>(this, "cxButton20", "Efecte de p&lata");
    cxButton2 = named<QPushButton>(this, "cxButton2", "Efecte &de incasat");
    // the payment instruments' register is not part of the program yet
    cxButton20->setEnabled(false);
    cxButton2->setEnabled(false);

    rg = registruGrid(this, false);

    BitBtn1 = named<QPushButton>(this, "BitBtn1", "&Iesire");
    BitBtn2 = named<QPushButton>(this, "BitBtn2", "Tipareste re&gistru");
    BitBtn3 = named<QPushButton>(this, "BitBtn3", "&Tipareste");
    BitBtn4 = named<QPushButton>(this, "BitBtn4", "&Export in Excel");

    // two rows of the account and its bank account, the period options beside them
    auto* cont = new QHBoxLayout;
    cont->addWidget(new QLabel(QStringLiteral("Contul contabil"), this));
    cont->addWidget(cxButtonEdit1);
    cont->addWidget(cxTextEdit1, 1);
    cont->addWidget(new QLabel(QStringLiteral("Titlu registru"), this));
    cont->addWidget(cxComboBox1);
    cont->addWidget(cxButton1);
    auto* banca = new QHBoxLayout;
    banca->addWidget(new QLabel(QStringLiteral("Cod cont bancar"), this));
    banca->addWidget(cxButtonEdit2);
    banca->addWidget(new QLabel(QStringLiteral("Specificatii cont bancar"), this));
    banca->addWidget(cxTextEdit3, 1);
    banca->addWidget(new QLabel(QStringLiteral("Banca"), this));
    banca->addWidget(cxTextEdit4, 1);
    auto* randuri = new QVBoxLayout;
    randuri->addLayout(cont);
    randuri->addLayout(banca);
    auto* antet = new QHBoxLayout;
    antet->addLayout(randuri, 1);
    antet->addWidget(perioada_.grup);
    auto* butoane = new QHBoxLayout;
    for (QPushButton* b : {cxButton4, cxButton5, cxButton6, cxButton7, cxButton3, cxButton18, cxButton19, cxButton20, cxButton2})
        butoane->addWidget(b);
    butoane->addStretch();
    auto* jos = baraButoane({BitBtn1}, {BitBtn2, BitBtn3, BitBtn4});
    auto* l = new QVBoxLayout(this);
    l->addLayout(antet);
    l->addLayout(butoane);
    l->addWidget(rg, 1);
    l->addLayout(jos);
    resize(1300, 680);

    // With ActionsContextMenu Qt builds the right-click menu from the grid's own actions, in the
    // order they are added.
    rg->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* salveazaConfiguratia = new QAction(QStringLiteral("Salveaza configuratia ..."), this);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* modifica = new QAction(QStringLiteral("Modifica inregistrarea ..."), this);
    modifica->setObjectName(QStringLiteral("Modificainregistrarea1"));
    rg->addActions({salveazaConfiguratia, separator, modifica});
    connect(salveazaConfiguratia, &QAction::triggered, this, [this] { rg->saveLayout(); });
    connect(modifica, &QAction::triggered, this, &TForm107::Modificainregistrarea1Click);

    construiestePanourile();
    legaPanourile();

    connect(cxButton1, &QPushButton::clicked, this, &TForm107::RegistruCasa);
    // clicked is not emitted by setChecked(), so checking a radio button from code does not start
    // perioada().
    connect(cxRadioButton1, &QRadioButton::clicked, this, &TForm107::perioada);
    connect(cxRadioButton2, &QRadioButton::clicked, this, &TForm107::perioada);
    connect(cxButtonEdit1->edit, &QLineEdit::editingFinished, this, &TForm107::cautaContRegistru);
    connect(cxButtonEdit2->edit, &QLineEdit::editingFinished, this, &TForm107::cautaContBancar);
    connect(cxButton18, &QPushButton::clicked, this, &TForm107::deschideOrdinPlata);
    connect(cxButton19, &QPushButton::clicked, this, &TForm107::deschideOrdinIncasare);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm107::TiparesteRegistrul);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm107::tiparesteGrila);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm107::exporta);
}

TForm107::~TForm107()
{
    // Repeats the removal done in closeEvent() for a window destroyed without being closed; Qt
    // ignores the removal of a filter that is not installed.
    qApp->removeEventFilter(this);
}

// Sets the window up on its first show only: spontaneous shows come from the window system, as
// when a minimized window is restored, and a non-empty cheie_ means the setup was done. If the
// read fails before the key is set, the next show tries again.
void TForm107::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous() || !cheie_.isEmpty())
        return;
    BitBtn2->setEnabled(s_.hasRight(739));
    const QString salvare = s_.context().CaleSaveConfig;
    if (!salvare.isEmpty()) {
        // an old layout in the documents folder moves into the layout folder
        const QString vechi = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(kLayout);
        const QString nou = QDir(salvare).filePath(kLayout);
        // QFile::copy does not overwrite, so the target is removed first. The old file goes only
        // after a successful copy; otherwise it stays for the next attempt.
        if (QFile::exists(vechi)) {
            QFile::remove(nou);
            if (QFile::copy(vechi, nou))
                QFile::remove(vechi);
        }
        rg->setLayoutFile(nou, QStringLiteral("RegistruCasa"));
    }
    // One read scope covers the key and the settings, because citesteSetarile() uses rTrans_
    // directly and opens no scope itself.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        SeteazaIdDocGen(shell::IdTemporar(s_.tg()));
        citesteSetarile();
    });
    SeteazaIdCont(0);
    SeteazaCont(QString());
    cxButtonEdit1->edit->setFocus();
    // the order windows' closing rebuilds this register
    qApp->installEventFilter(this);
}

// Each setting is an account code stored by name in constante. Its id is looked up from the member
// just set, so the code setter has to run before the id setter of the same account.
void TForm107::citesteSetarile()
{
    shell::Tg& tg = s_.tg();
    const auto setare = [&](const char* nume) {
        return shell::CautaValoare(tg.dgest, rTrans_, QStringLiteral("constante"), QStringLiteral("valoare"),
                                   QStringLiteral("denumire"), QString::fromUtf8(nume)).trimmed();
    };
    SeteazaContComision(setare("Cont comision bancar"));
    SeteazaIdContComision(IdContDupaCod(rTrans_, contComision_));
    SeteazaContAvans(setare("Cont avans trezorerie"));
    SeteazaIdContAvans(IdContDupaCod(rTrans_, contAvans_));
    SeteazaContViramente(setare("Cont viramente interne"));
    SeteazaIdContViramente(IdContDupaCod(rTrans_, contViramente_));
}

// Removes the event filter first, then deletes this window's rows from REGCASA. With an empty
// cheie_, before the first show, there is nothing to delete. WA_DeleteOnClose, set here, makes Qt
// destroy the window once the close is accepted.
void TForm107::closeEvent(QCloseEvent* e)
{
    qApp->removeEventFilter(this);
    if (!cheie_.isEmpty())
        shell::ScrieInBazaServer(wTrans_, s_.messages(), kTitlu,
                                 [&] { StergeRandurileRegistrului(wTrans_, QStringLiteral("REGCASA"), cheie_); });
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(e);
}

// Installed on qApp, so it sees events of other windows too, and the cheap type test comes first.
// The zero timer starts the rebuild after the order window has handled its close event; with this
// as its context, the call is dropped if the register is destroyed meanwhile. The event itself is
// passed on.
bool TForm107::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && (qobject_cast<TForm277*>(watched) || qobject_cast<TForm106*>(watched)))
        QTimer::singleShot(0, this, &TForm107::RegistruCasa);
    return QWidget::eventFilter(watched, event);
}

// Rebuilds at once only for the whole period. For "Numai perioada" the dates may still have to be
// typed, and the user starts the rebuild with cxButton1.
void TForm107::perioada()
{
    if (!aplicaPerioada(perioada_))
        RegistruCasa();
}

// Collects the account, key, period and working month into one request. When the calculation
// returns nothing, the grid, the balance and the dates stay as they were.
void TForm107::RegistruCasa()
{
    const shell::WorkingContext& ctx = s_.context();
    CerereRegistru c;
    c.idCont = idCont_;
    c.cheie = cheie_;
    c.numaiPerioada = cxRadioButton2->isChecked();
    c.deLa = dataDinText(cxDateEdit6->text());
    c.pinaLa = dataDinText(cxDateEdit7->text());
    c.lunaCurenta = ctx.LunaCurenta;
    c.anulCurent = ctx.AnulCurent;
    c.idLunaCurenta = ctx.IdLunaCurenta;
    const std::optional<RegistruCalculat> r =
        treasury::RegistruCasa({s_.tg().dgest, wTrans_, rTrans_, s_.messages()}, c);
    if (!r)
        return;
    // The result may end on another date than the one asked for; the edit then shows the date of
    // the result. An empty end date is left empty.
    if (c.numaiPerioada && !c.pinaLa.isNull() && r->pinaLa != c.pinaLa)
        cxDateEdit7->setText(shell::TextDinData(r->pinaLa));
    SeteazaSold(r->sold);
    arataRanduri(*r);
}

void TForm107::arataRanduri(const RegistruCalculat& r)
{
    umpleRegistrul(*rg, r.randuri, false);
}

void TForm107::golesteGrila()
{
    umpleRegistrul(*rg, {}, false);
}

// editingFinished also fires when focus leaves an untouched edit; the first test then skips a
// needless rebuild. An unknown code, or a failed read, leaves c empty, and account, name and grid
// are cleared.
void TForm107::cautaContRegistru()
{
    const QString text = cxButtonEdit1->edit->text().trimmed();
    if (text == cont_ && idCont_ != 0)
        return;
    std::optional<ContRegistruCasa> c;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = CautaContRegistru(rTrans_, text); });
    if (!c) {
        alegeContRegistru(0, QString(), QString());
        golesteGrila();
        return;
    }
    alegeContRegistru(c->idCont, c->dencont, c->denumire);
    RegistruCasa();
}

// Keeps id, code and both edits in step. It starts no rebuild, since setText() does not emit
// editingFinished; that is left to the caller.
void TForm107::alegeContRegistru(int id, const QString& cod, const QString& denumire)
{
    SeteazaIdCont(id);
    SeteazaCont(cod);
    cxButtonEdit1->edit->setText(cod);
    cxTextEdit1->setText(denumire);
}

// An unknown or empty code clears the bank and the ledger account alike before the rebuild. For a
// known one, a second read fetches the ledger account's name, which stays empty if that account is
// not found.
void TForm107::cautaContBancar()
{
    const QString text = cxButtonEdit2->edit->text().trimmed();
    std::optional<ContBancar> c;
    if (!text.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = contDupaCod(rTrans_, text); });
    if (c) {
        QString denumire;
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            if (const auto cont = CautaContRegistru(rTrans_, c->contContabil))
                denumire = cont->denumire;
        });
        alegeContBancar(c->idCont, c->codBanca, c->cont, c->banca, c->idNota, c->nrNota, c->idContContabil,
                        c->contContabil, denumire, true);
    } else {
        alegeContBancar(0, QString(), QString(), QString(), 0, 0, 0, QString(), QString(), true);
    }
    RegistruCasa();
}

// Applies the bank account together with the ledger account behind it. With blocheazaContul true
// an id of 7 disables cxButtonEdit1; an id of 0 enables it again, so clearing the bank code gives
// the ledger account back to the user.
void TForm107::alegeContBancar(int idContBancar, const QString& cod, const QString& cont, const QString& banca, int idNota,
                               int nrNota, int idContContabil, const QString& contContabil, const QString& denumire,
                               bool blocheazaContul)
{
    SeteazaIdContBancar(idContBancar);
    SeteazaIdNota(idNota);
    SeteazaNrNota(nrNota);
    cxButtonEdit2->edit->setText(cod);
    cxTextEdit3->setText(cont);
    cxTextEdit4->setText(banca);
    alegeContRegistru(idContContabil, contContabil, denumire);
    // typed, the bank account decides the ledger account; chosen in the register, it stays editable
    cxButtonEdit1->setEnabled(idContBancar == 0 || !blocheazaContul);
}

void TForm107::deschideOrdinPlata()
{
    if (!s_.hasRight(364))
        return;
    auto* w = s_.commands().sharedWindow<TForm277>();
    if (!w)
        return;
    // The three values are set to 0 before show(), so that nothing set in an earlier use of the
    // window carries over.
    w->SeteazaModificare(0);
    w->SeteazaModApelare(0);
    w->SeteazaAprobat(0);
    w->show();
    w->raise();
    w->activateWindow();
}

void TForm107::deschideOrdinIncasare()
{
    if (!s_.hasRight(1297))
        return;
    if (auto* w = s_.commands().sharedWindow<TForm106>()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

// The title is taken from the edits as they stand: "REGISTRU DE CASA" and account 5311 give
// "REGISTRU DE CASA PENTRU 5311".
void TForm107::tiparesteGrila()
{
    tiparesteLista(s_, this, *rg, cxComboBox1->currentText() + QStringLiteral(" PENTRU ") + cxButtonEdit1->edit->text());
}

void TForm107::exporta()
{
    shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*rg), QStringLiteral("Registru casa"),
                          QStringLiteral("Registru casa"));
}

} // namespace treasury
