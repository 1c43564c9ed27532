/*
 * Builds the sales invoice window and keeps its invoice in f_, behind the fields and grids.
 * Construction ends in pornire, which prepares a new invoice; IncarcaFactura replaces f_ with a
 * saved one and redraws. Changes to goods lines go into f_.linii, then the grid is redrawn and
 * CalculValori refreshes the totals. Header fields move in bulk: arataAntet writes them out, and
 * citesteAntet must read them back before a save or a disposition takeover. Database work rows
 * hang on f_.idDocTmp and are dropped in closeEvent.
 */
#include "sales/ui/invoice_window.h"
#include "sales/ui/invoice_barcode_entry.h"
#include "sales/ui/invoice_reversal_window.h"
#include "sales/ui/invoice_register_window.h"
#include "shell/commands/command_registry.h"
#include "sales/ui/invoice_services_panel.h"
#include "sales/ui/invoice_dispositions_panel.h"
#include "sales/ui/invoice_fields.h"
#include "sales/ui/invoice_guarantees_panel.h"

#include "platform/db/query.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "platform/ui/named_control.h"
#include "platform/ui/typed_number.h"
#include "platform/ui/window_keys.h"
#include "sales/invoice_dispositions_takeover.h"
#include "sales/invoice_guarantees.h"
#include "sales/invoice_read.h"
#include "sales/invoice_save.h"
#include "sales/invoice_series.h"
#include "sales/lot_lines.h"
#include "sales/vat_codes.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_prices_menu.h"
#include "shell/commands/document_posting.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/commands/stock_choice.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales {

namespace {

// Weak, so it does not keep the window alive and reads as null once the window is destroyed.
QPointer<TForm41> g_instance;

// Short names for the shared field helpers, to keep the long layout code below readable.
constexpr auto edit = &campText;
constexpr auto dataEdit = &campData;
constexpr auto rand = &randCamp;

QCheckBox* tick(QWidget* parent, const char* caption, const char* name)
{
    return platform::ui::named<QCheckBox>(parent, name, caption);
}

QPushButton* buton(QWidget* parent, const char* caption, const char* name)
{
    auto* b = platform::ui::named<QPushButton>(parent, name, caption);
    // Enter in the window's fields is theirs, never a button's
    b->setAutoDefault(false);
    return b;
}

// Text that is empty or not a number counts as 0. Callers use that 0 as "nothing given": a
// quantity of 0 is searched as 1, and a rate of 0 is replaced with 1.
double numar(const QLineEdit* e)
{
    std::optional<double> v;
    return platform::ui::typedNumber(e->text(), v) && v ? *v : 0;
}

// For display, with two decimals and the separators of the user's locale.
QString text2(double v) { return QLocale().toString(v, 'f', 2); }

} // namespace

TForm41* TForm41::instance() { return g_instance; }

// The order of construction matters: the header fields come first, the tabs and panels that
// receive *this follow, and pornire runs last because it writes into fields from all of them. The
// newest window becomes the one instance() returns.
TForm41::TForm41(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm41"));
    setWindowTitle(QStringLiteral("Vanzari "));
    g_instance = this;

    cxButtonEdit1 = edit(this, "cxButtonEdit1");
    cxButtonEdit4 = edit(this, "cxButtonEdit4");
    cxButtonEdit3 = edit(this, "cxButtonEdit3");
    LabeledEdit1 = edit(this, "LabeledEdit1");
    LabeledEdit2 = edit(this, "LabeledEdit2");
    cxDateEdit1 = dataEdit(this, "cxDateEdit1");
    cxDateEdit2 = dataEdit(this, "cxDateEdit2");
    cxCurrencyEdit1 = edit(this, "cxCurrencyEdit1");
    cxDateEdit3 = dataEdit(this, "cxDateEdit3");
    cxLookupComboBox1 = new QComboBox(this);
    cxLookupComboBox1->setObjectName(QStringLiteral("cxLookupComboBox1"));
    cxCurrencyEdit2 = edit(this, "cxCurrencyEdit2");
    cxButtonEdit5 = edit(this, "cxButtonEdit5");
    cxCurrencyEdit3 = edit(this, "cxCurrencyEdit3");
    cxCurrencyEdit3->setReadOnly(true);
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QString(), QStringLiteral("Numerar"), QStringLiteral("Transfer bancar"), QStringLiteral("Card bancar"),
                           QStringLiteral("Cec bancar"), QStringLiteral("Plata online"), QStringLiteral("Compensare"),
                           QStringLiteral("Bilet la ordin")});
    cxCheckBox4 = tick(this, "Livrari UE/\nExport", "cxCheckBox4");
    cxCheckBox1 = tick(this, "TVA la incasare", "cxCheckBox1");
    cxCheckBox2 = tick(this, "E-factura", "cxCheckBox2");
    cxCheckBox3 = tick(this, "Da", "cxCheckBox3");
    cxCheckBox3->setToolTip(QStringLiteral("Genereaza nota contabila"));

    auto* antet = new QGridLayout;
    rand(antet, 0, 0, QStringLiteral("Client"), cxButtonEdit1);
    rand(antet, 0, 2, QStringLiteral("Cont client"), cxButtonEdit4);
    rand(antet, 0, 4, QStringLiteral("Nr. document"), LabeledEdit1);
    rand(antet, 0, 6, QStringLiteral("Seria"), LabeledEdit2);
    rand(antet, 1, 0, QStringLiteral("Data inregistrarii"), cxDateEdit1);
    rand(antet, 1, 2, QStringLiteral("Data document"), cxDateEdit2);
    rand(antet, 1, 4, QStringLiteral("Termen de incasare"), cxCurrencyEdit1);
    rand(antet, 1, 6, QStringLiteral("Scadenta"), cxDateEdit3);
    rand(antet, 2, 0, QStringLiteral("Moneda"), cxLookupComboBox1);
    rand(antet, 2, 2, QStringLiteral("Curs valutar"), cxCurrencyEdit2);
    rand(antet, 2, 4, QStringLiteral("Cod lista TVA implicita"), cxButtonEdit5);
    rand(antet, 2, 6, QStringLiteral("Cota TVA"), cxCurrencyEdit3);
    rand(antet, 3, 0, QStringLiteral("Modul de incasare"), cxComboBox1);
    antet->addWidget(cxCheckBox4, 3, 2, 1, 2);
    antet->addWidget(cxCheckBox1, 3, 4);
    antet->addWidget(cxCheckBox2, 3, 5);
    auto* nota = new QLabel(QStringLiteral("Nota contabila"));
    nota->setBuddy(cxCheckBox3);
    antet->addWidget(nota, 3, 6);
    antet->addWidget(cxCheckBox3, 3, 7);
    listaPreturi = campListaPreturi(*this, s_);
    rand(antet, 4, 0, QStringLiteral("Lista de preturi"), listaPreturi);
    monedaCom = new QComboBox(this);
    monedaCom->setObjectName(QStringLiteral("cxLookupComboBox3"));
    monedaCom->setToolTip(QStringLiteral("Moneda pentru inchiderea pozitiilor din comercial"));
    rand(antet, 4, 2, QStringLiteral("Moneda op.  in comercial"), monedaCom);

    // goods tab
    auto* marfa = new QWidget;
    dxCurrencyEdit1 = edit(marfa, "dxCurrencyEdit1");
    cxTextEdit16 = edit(marfa, "cxTextEdit16");
    BitBtn2 = buton(marfa, "&Adauga", "BitBtn2");
    BitBtn3 = buton(marfa, "Ster&ge", "BitBtn3");
    lc = grilaMarfa(marfa);
    auto* bara = new QHBoxLayout;
    auto* gest = new QLabel(QStringLiteral("Gestiune/Depozit"));
    gest->setBuddy(cxButtonEdit3);
    bara->addWidget(gest);
    // This field was created on the dialog, but it moves to the goods tab when the bar joins that
    // tab's layout.
    bara->addWidget(cxButtonEdit3, 2);
    auto* cant = new QLabel(QStringLiteral("Cantitate"));
    cant->setBuddy(dxCurrencyEdit1);
    bara->addWidget(cant);
    bara->addWidget(dxCurrencyEdit1, 1);
    auto* cod = new QLabel(QStringLiteral("Cod articol"));
    cod->setBuddy(cxTextEdit16);
    bara->addWidget(cod);
    bara->addWidget(cxTextEdit16, 2);
    adaugaCodBare(*this, s_, bara);
    bara->addWidget(BitBtn2);
    bara->addWidget(BitBtn3);
    bara->addWidget(butonPozitiiStorno(*this, s_));
    butoaneDispozitii(*this, s_, bara);
    auto* vm = new QVBoxLayout(marfa);
    vm->addLayout(bara);
    vm->addWidget(lc, 1);
    meniuPreturi(*this);

    // services tab
    panouServicii = new PanouServicii(s_, *this);
    auto* servicii = panouServicii;
    sv = panouServicii->sv;

    // destination tab
    auto* destinatie = new QWidget;
    cumparator = edit(destinatie, "cxTextEdit1");
    codFiscal = edit(destinatie, "cxTextEdit2");
    sediu = edit(destinatie, "cxTextEdit3");
    judetul = edit(destinatie, "cxTextEdit4");
    codJudet = edit(destinatie, "cxTextEdit5");
    localitate = edit(destinatie, "cxTextEdit6");
    auto* gd = new QGridLayout(destinatie);
    rand(gd, 0, 0, QStringLiteral("Cumparator"), cumparator);
    rand(gd, 0, 2, QStringLiteral("Cod fiscal"), codFiscal);
    rand(gd, 1, 0, QStringLiteral("Sediul"), sediu);
    rand(gd, 1, 2, QStringLiteral("Judetul"), judetul);
    rand(gd, 2, 0, QStringLiteral("Cod judet"), codJudet);
    rand(gd, 2, 2, QStringLiteral("Localitate "), localitate);
    livrareLaSediu = tick(destinatie, "Adresa de livrare la sediu", "cxCheckBox5");
    judetLivrare = edit(destinatie, "cxTextEdit22");
    codJudetLivrare = edit(destinatie, "cxTextEdit23");
    gd->addWidget(livrareLaSediu, 3, 0, 1, 2);
    rand(gd, 4, 0, QStringLiteral("Judetul livrare"), judetLivrare);
    rand(gd, 4, 2, QStringLiteral("Cod judet livrare"), codJudetLivrare);
    // the client's place becomes the delivery place; unchecking changes nothing
    connect(livrareLaSediu, &QCheckBox::clicked, this, [this](bool bifat) {
        if (!bifat)
            return;
        judetLivrare->setText(judetul->text());
        codJudetLivrare->setText(codJudet->text());
    });
    gd->setRowStretch(5, 1);

    // receipt tab
    auto* incasare = new QWidget;
    observatii = new QPlainTextEdit(incasare);
    observatii->setObjectName(QStringLiteral("cxMemo1"));
    cxCheckBox10 = tick(incasare, "Incasare factura", "cxCheckBox10");
    contIncasare = edit(incasare, "cxButtonEdit20");
    nrIncasare = edit(incasare, "cxTextEdit30");
    seriaIncasare = edit(incasare, "cxTextEdit31");
    dataIncasare = dataEdit(incasare, "cxDateEdit10");
    sumaRon = edit(incasare, "cxCurrencyEdit30");
    sumaValuta = edit(incasare, "cxCurrencyEdit31");
    explicatiiIncasare = edit(incasare, "cxTextEdit32");
    nrNotaIncasare = edit(incasare, "cxCurrencyEdit32");
    codCategorie = edit(incasare, "cxButtonEdit21");
    denCategorie = edit(incasare, "cxTextEdit33");
    denCategorie->setReadOnly(true);
    denCategorie->setMaxLength(50);
    LMDButton21 = buton(incasare, "Dosar se&rii", "LMDButton21");
    auto* gi = new QGridLayout(incasare);
    auto* obs = new QLabel(QStringLiteral("Observatii"));
    obs->setBuddy(observatii);
    gi->addWidget(obs, 0, 0);
    gi->addWidget(observatii, 1, 0, 6, 1);
    gi->addWidget(cxCheckBox10, 0, 1, 1, 2);
    rand(gi, 1, 1, QStringLiteral("Cont casa /banca"), contIncasare);
    rand(gi, 2, 1, QStringLiteral("Nr. document"), nrIncasare);
    rand(gi, 3, 1, QStringLiteral("Seria"), seriaIncasare);
    rand(gi, 4, 1, QStringLiteral("din data"), dataIncasare);
    rand(gi, 5, 1, QStringLiteral("Suma in RON"), sumaRon);
    rand(gi, 6, 1, QStringLiteral("Suma in valuta"), sumaValuta);
    rand(gi, 7, 1, QStringLiteral("Explicatii incasare"), explicatiiIncasare);
    rand(gi, 8, 1, QStringLiteral("Nr. nota contabila"), nrNotaIncasare);
    rand(gi, 9, 1, QStringLiteral("Cod categorie"), codCategorie);
    gi->addWidget(denCategorie, 10, 2);
    gi->addWidget(LMDButton21, 10, 0);
    panouGarantii = new PanouGarantii(s_, *this);
    gi->addWidget(panouGarantii, 0, 3, 8, 1);

    // receipts before invoicing: their registers add rows once they exist
    auto* anterioare = new QWidget;
    // Rows appear here from IncarcaFactura, which lists the receipts held in f_.plati in the order
    // of these three columns.
    plati = new platform::ui::Grid(anterioare, {{QStringLiteral("tipdocument"), QStringLiteral("Tip plata")},
                                                {QStringLiteral("nrdocPlati"), QStringLiteral("Nr. doc")},
                                                {QStringLiteral("opercurenta"), QStringLiteral("Operatiunea curenta in RON"),
                                                 platform::ui::ValueKind::Number}});
    plati->setObjectName(QStringLiteral("plati"));
    plati->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    auto* va = new QVBoxLayout(anterioare);
    auto* butoanePlati = new QHBoxLayout;
    // the bank receipts, instruments and cash registers add their rows once they exist
    for (QPushButton* b : {buton(anterioare, "Adauga &ordin de plata", "cxButton3"), buton(anterioare, "Adauga e&fect", "cxButton1"),
                           buton(anterioare, "Adauga plati din &casa", "cxButton5"), buton(anterioare, "S&terge", "cxButton2")}) {
        b->setEnabled(false);
        butoanePlati->addWidget(b);
    }
    butoanePlati->addStretch(1);
    va->addLayout(butoanePlati);
    va->addWidget(plati);

    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxPageControl1->addTab(marfa, QStringLiteral("Vinzare produse din stoc"));
    cxPageControl1->addTab(servicii, QStringLiteral("Servicii facturate /Produse facturate in avans"));
    cxPageControl1->addTab(destinatie, QStringLiteral("Date privind expediatia si destinatia"));
    cxPageControl1->addTab(incasare, QStringLiteral("Incasare factura / Observatii /Garantii de buna exec."));
    cxPageControl1->addTab(anterioare, QStringLiteral("Incasari efectuate anterior facturarii"));

    // totals
    dxcurrencyedit4 = edit(this, "dxcurrencyedit4");
    dxcurrencyedit8 = edit(this, "dxcurrencyedit8");
    dxcurrencyedit6 = edit(this, "dxcurrencyedit6");
    cxCurrencyEdit4 = edit(this, "cxCurrencyEdit4");
    cxCurrencyEdit20 = edit(this, "cxCurrencyEdit20");
    // These five are results written by CalculValori, so typing is blocked. The two correction
    // fields created next stay editable because they are inputs to the same calculation.
    for (QLineEdit* e : {dxcurrencyedit4, dxcurrencyedit8, dxcurrencyedit6, cxCurrencyEdit4, cxCurrencyEdit20})
        e->setReadOnly(true);
    cxCurrencyEdit15 = edit(this, "cxCurrencyEdit15");
    cxCurrencyEdit14 = edit(this, "cxCurrencyEdit14");
    BitBtn5 = buton(this, "&Salveaza", "BitBtn5");
    BitBtn4 = buton(this, "&Iesire", "BitBtn4");
    auto* totaluri = new QGridLayout;
    rand(totaluri, 0, 0, QStringLiteral("Total fara TVA (RON)"), dxcurrencyedit4);
    rand(totaluri, 0, 2, QStringLiteral("Total TVA (RON)"), dxcurrencyedit8);
    rand(totaluri, 0, 4, QStringLiteral("Total cu TVA (RON)"), dxcurrencyedit6);
    rand(totaluri, 1, 0, QStringLiteral("Total in valuta"), cxCurrencyEdit4);
    rand(totaluri, 1, 2, QStringLiteral("TVA valuta"), cxCurrencyEdit20);
    rand(totaluri, 1, 4, QStringLiteral("Corectie in RON"), cxCurrencyEdit15);
    rand(totaluri, 0, 6, QStringLiteral("Corectie in valuta"), cxCurrencyEdit14);
    totaluri->addWidget(BitBtn5, 0, 8);
    totaluri->addWidget(BitBtn4, 1, 8);

    auto* v = new QVBoxLayout(this);
    v->addLayout(antet);
    v->addWidget(cxPageControl1, 1);
    v->addLayout(totaluri);
    resize(1300, 700);

    platform::ui::closeOnEscape(this);
    // The client, warehouse and article code fields are left out on purpose of this list: Enter
    // has its own meaning there, opening a picker or searching for the article.
    platform::ui::enterMovesFocus(this, {cxButtonEdit4, LabeledEdit1, LabeledEdit2, cxCurrencyEdit1,
                                         cxCurrencyEdit2, cxButtonEdit5, dxCurrencyEdit1});

    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    // The work rows are deleted in closeEvent, so any new way out of the window should end in
    // close() as well.
    connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // BitBtn2Click does nothing but checks and opening this picker, so the button is off when the
    // picker cannot be opened.
    BitBtn2->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm180")));
    connect(lc, &GrilaLinii::golire, this, [this] { golesteLinii(); });
    // Enter in the article code field adds goods. It needs a warehouse first, since the search is
    // made in f_.idGestiune.
    connect(cxTextEdit16, &QLineEdit::returnPressed, this, [this] {
        if (f_.idGestiune == 0) {
            s_.messages().eroare(QStringLiteral("Facturari"), QStringLiteral("Selectati gestiunea/Depozit sursa"));
            cxButtonEdit3->setFocus();
            return;
        }
        if (cxTextEdit16->text().trimmed().isEmpty())
            return;
        const double q = numar(dxCurrencyEdit1);
        // A quantity left at 0 searches for one piece; typing 5 first searches for five.
        // CautaDupaCodArticol resets the field to 0, so the next code counts as one piece again
        // unless a quantity is typed.
        CautaDupaCodArticol(cxTextEdit16->text(), q != 0 ? q : 1);
    });
    connect(cxButtonEdit5, &QLineEdit::editingFinished, this, [this] { aplicaCodImplicit(); });
    connect(cxLookupComboBox1, &QComboBox::currentTextChanged, this, [this] { schimbaMoneda(); });
    connect(cxCurrencyEdit2, &QLineEdit::editingFinished, this, [this] {
        // a rate left at 0 becomes 1
        if (numar(cxCurrencyEdit2) == 0)
            cxCurrencyEdit2->setText(QStringLiteral("1"));
    });
    for (QLineEdit* e : {cxCurrencyEdit15, cxCurrencyEdit14})
        connect(e, &QLineEdit::editingFinished, this, [this] { CalculValori(); });
    // The account's id and its symbol are stored together. An unknown symbol is kept as typed with
    // id 0.
    connect(cxButtonEdit4, &QLineEdit::editingFinished, this, [this] {
        f_.idContClient = contDupaSimbol(cxButtonEdit4->text());
        f_.contClient = cxButtonEdit4->text().trimmed();
    });
    // the client and the warehouse: their registers as pickers (a typed name is searched there)
    const auto alege = [this](QLineEdit* e, const QString& picker, int mode) {
        // The inner lambda copies the field pointer, picker name and mode, because it runs long
        // after the constructor's locals are gone.
        const auto deschide = [this, e, picker, mode] {
            if (!s_.pickers().canOpen(picker))
                return;
            s_.pickers().setSearch(picker, {-1, e->text().trimmed()});
            s_.pickers().open(picker, mode);
        };
        connect(e, &QLineEdit::returnPressed, this, deschide);
        QAction* a = e->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
        connect(a, &QAction::triggered, this, deschide);
    };
    // The number is the picker mode, which selects the handler that receives the chosen row; it
    // has to agree with the mode used where that handler is registered.
    alege(cxButtonEdit1, QStringLiteral("TForm68"), 5);
    alege(cxButtonEdit3, QStringLiteral("TForm174"), 13);
    construiesteSerii();
    panouDispozitii = new PanouDispozitii(*this);

    auto* modelLc = &lc->model();
    for (int c = 0; c < coloaneMarfa().size(); ++c) {
        // Each column's editor carries its field name and not its number, so editeazaCelula does
        // not depend on the order of the columns.
        const QString field = QString::fromLatin1(coloaneMarfa()[c].field);
        modelLc->setCellEdit(c, [this, field](int row, const QString& text) { return editeazaCelula(row, field, text); });
    }
    pornire();
}

TForm41::~TForm41()
{
    // If a newer window has taken over g_instance, closing an older one must not clear it.
    if (g_instance == this)
        g_instance = nullptr;
}

// The mode is kept twice, as a number for the window and as an enum in the invoice, and both must
// change together. The cast does not check its value, so Mod has to be a valid ModDeschidere.
void TForm41::SeteazaModificare(int Mod)
{
    mod_ = Mod;
    f_.mod = static_cast<ModDeschidere>(Mod);
}

// Start of a new invoice: a work key, the VAT default, the currency list and
// the user's first free pre-generated invoice number.
void TForm41::pornire()
{
    const shell::WorkingContext& ctx = s_.context();
    shell::Tg& tg = s_.tg();
    // A failure in this block skips whatever defaults were still to come and lets the window open.
    // The dates, the rate and the totals are set after it, so they do not depend on the database.
    try {
        // This key identifies the work rows of this window until closeEvent deletes them. It is
        // made first because the article search, the stock choice and the dispositions all pass it
        // on.
        f_.idDocTmp = shell::IdTemporar(tg);
        shell::ScrieInBazaTacut(wTr_, [&] {
            platform::db::Query q(wTr_);
            q.setSql(QStringLiteral("execute procedure INREGISTREAZA_IESTMP(:k, 0)"));
            q.set("k", f_.idDocTmp);
            q.execute();
        });
        shell::ReadScope rs(rTr_);
        f_.tvaImplicit = codTvaImplicit(tg.dgest, rTr_);
        cxButtonEdit5->setText(f_.tvaImplicit.codLista);
        cxCurrencyEdit3->setText(QString::number(f_.tvaImplicit.cota));
        platform::db::Query m(rTr_);
        m.setSql(QStringLiteral("select SIMBOL from MONEDE order by IDMONEDA"));
        // RON heads the list whatever the table's order, and the check in the loop keeps a RON row
        // in the table from adding it twice. A table with EUR, RON, USD gives RON, EUR, USD.
        QStringList monede{QStringLiteral("RON")};
        for (m.open(); !m.eof(); m.next())
            if (!monede.contains(m.field("SIMBOL").asString().trimmed()))
                monede << m.field("SIMBOL").asString().trimmed();
        m.close();
        // Filling the empty combo box selects RON and so fires schimbaMoneda, which only puts the
        // rate at 1.
        cxLookupComboBox1->addItems(monede);
        monedaCom->addItems(monede);
        // the user's own pre-generated number; none leaves the number to be typed or chosen
        if (const std::optional<NumarLiber> n = primulNumarGenerat(rTr_, DocSerie::Factura, ctx.IdUtilizator)) {
            // The id of the proposed number is kept beside its text, so the invoice knows which
            // generated number it was given.
            f_.idNrGenerat = n->id;
            f_.nrDinSerie = false;
            LabeledEdit1->setText(n->nr);
            LabeledEdit2->setText(n->seria);
        }
    } catch (const std::exception&) {
        // an empty default: the user chooses them
    }
    const QDate azi = QDate::currentDate();
    QDate luna(ctx.AnulCurent.toInt(), ctx.LunaCurenta.toInt(), 1);
    // Today is proposed when it lies in the working month, otherwise the first day of that month.
    // With working month 3 of 2024, 15 March gives 15 March, while 15 May gives 1 March. A month
    // or year that makes no valid date also gives today.
    const QDate data = luna.isValid() && (azi.year() != luna.year() || azi.month() != luna.month()) ? luna : azi;
    cxDateEdit1->setDate(data);
    cxDateEdit2->setDate(data);
    cxDateEdit3->setDate(data);
    dataIncasare->setDate(data);
    cxCurrencyEdit2->setText(QStringLiteral("1"));
    cxCheckBox3->setChecked(true);
    CalculValori();
}

// Looks an account up by its exact symbol, after trimming. The result 0 stands for both an empty
// symbol and one that is not found, so callers cannot tell the two apart.
int TForm41::contDupaSimbol(const QString& simbol)
{
    if (simbol.trimmed().isEmpty())
        return 0;
    shell::ReadScope rs(rTr_);
    platform::db::Query q(rTr_);
    q.setSql(QStringLiteral("select IDCONT from NCONT where DENCONT = :d"));
    q.set("d", simbol.trimmed());
    q.open();
    return q.eof() ? 0 : q.field("IDCONT").asInt();
}

void TForm41::aplicaCodImplicit()
{
    shell::ReadScope rs(rTr_);
    // A code that is not found gives a default-made CodTva, and the two lines below show it, so
    // the typed text is replaced by what is really stored in f_. Lines already on the invoice keep
    // their code; new ones start from this default through PozitieVida.
    f_.tvaImplicit = codTvaLivrare(rTr_, cxButtonEdit5->text()).value_or(CodTva{});
    cxButtonEdit5->setText(f_.tvaImplicit.codLista);
    cxCurrencyEdit3->setText(QString::number(f_.tvaImplicit.cota));
}

// Puts the rate for the chosen currency and the registration date in the rate field. It runs on
// each change of the selected currency, also when code makes the change, which arataAntet has to
// allow for.
void TForm41::schimbaMoneda()
{
    const QString simbol = cxLookupComboBox1->currentText().trimmed();
    if (simbol.isEmpty() || simbol == QLatin1String("RON")) {
        cxCurrencyEdit2->setText(QStringLiteral("1"));
        return;
    }
    const shell::CursuriValutare& cursuri = s_.state<shell::CursuriValutare>();
    // The reader is a function that may not be set. Without it, the euro fallback is skipped as
    // well and the rate becomes 1, which BitBtn2Click and LMDButton1Click then refuse for a
    // foreign currency.
    std::optional<double> c = cursuri.citeste ? cursuri.citeste(simbol, cxDateEdit1->date()) : std::nullopt;
    // a currency without a rate that day takes the euro's, else 1
    if (!c && cursuri.citeste)
        c = cursuri.citeste(QStringLiteral("EUR"), cxDateEdit1->date());
    cxCurrencyEdit2->setText(QString::number(c.value_or(1)));
}

// The starting point for a new goods line, carrying the invoice's default VAT code. The article
// search and the disposition takeover receive it as a callback, so their lines start with the same
// default.
LinieMarfa TForm41::PozitieVida() const
{
    LinieMarfa l;
    l.tva = f_.tvaImplicit;
    return l;
}

int TForm41::adaugaLinie(const LinieMarfa& l)
{
    f_.linii << l;
    // A line without a position takes its place in the list, counted from 1: added after three
    // others it gets 4, while the returned index is 3. A position already set is kept.
    if (f_.linii.last().pozitia == 0)
        f_.linii.last().pozitia = int(f_.linii.size());
    arataLinii(*lc, f_.linii);
    CalculValori();
    return int(f_.linii.size()) - 1;
}

// Clears the lines in memory and on screen; no database work rows are touched here.
void TForm41::golesteLinii()
{
    f_.linii.clear();
    arataLinii(*lc, f_.linii);
    CalculValori();
}

// Recomputes the totals from the lines and shows them. It must follow each change to goods or
// services. The corrections are taken from their fields and overwrite those in f_, so the fields
// have to be filled before the call when an invoice is loaded.
Totaluri TForm41::CalculValori()
{
    f_.corectieRon = numar(cxCurrencyEdit15);
    f_.corectieValuta = numar(cxCurrencyEdit14);
    Totaluri t = calculValori(f_.linii, f_.corectieRon, f_.corectieValuta);
    // Services are added on top of the goods totals, and this has to come before the guarantee,
    // which is worked out from the net total of both.
    adaugaServicii(t, f_.servicii);
    if (f_.garantie.activa && panouGarantii) {
        recalculeazaGarantie(f_.garantie, t.faraTva);
        panouGarantii->arata();
    }
    dxcurrencyedit4->setText(text2(t.faraTva));
    dxcurrencyedit8->setText(text2(t.tva));
    dxcurrencyedit6->setText(text2(t.cuTva));
    cxCurrencyEdit4->setText(text2(t.valuta));
    cxCurrencyEdit20->setText(text2(t.tvaValuta));
    // The warning about lines with zero or negative markup is shown as the grid's tooltip. Setting
    // an empty text removes the warning of an earlier calculation.
    lc->setToolTip(t.alertaAdaos.trimmed().isEmpty() ? QString() : QStringLiteral("Adaos negativ sau egal cu zero\n") + t.alertaAdaos);
    return t;
}

// Applies the text typed in one goods cell. Only a row outside the list returns false. Text that
// is not a number, or a value editeazaValoare turns down, is not reported: the row is drawn again
// from the record, so the stored value comes back.
bool TForm41::editeazaCelula(int row, const QString& field, const QString& text)
{
    if (row < 0 || row >= f_.linii.size())
        return false;
    LinieMarfa& l = f_.linii[row];
    // The VAT code is text looked up in the database, so it takes its own path. An unknown code is
    // applied as an empty CodTva, not ignored.
    if (field == QLatin1String("lcCodLista")) {
        shell::ReadScope rs(rTr_);
        aplicaCodTva(l, codTvaLivrare(rTr_, text).value_or(CodTva{}), numar(cxCurrencyEdit2));
    } else {
        // The column list says which value a field stands for. A column without valoare is not
        // editable as a number and leaves the line as it was.
        for (const ColoanaMarfa& c : coloaneMarfa()) {
            if (QLatin1String(c.field) != field || !c.valoare)
                continue;
            std::optional<double> v;
            if (!platform::ui::typedNumber(text, v) || !editeazaValoare(l, *c.valoare, v, numar(cxCurrencyEdit2)))
                break;
        }
    }
    arataLinie(*lc, row, l);
    CalculValori();
    return true;
}

// Adds the lines found for an article code. A refused search returns before the entry fields are
// cleared, so the user can correct the code or quantity and try again.
void TForm41::CautaDupaCodArticol(const QString& cod, double cantitate)
{
    RezultatCautare r;
    {
        // The read scope ends with this block, before the grid and the fields are refreshed.
        shell::ReadScope rs(rTr_);
        r = sales::CautaDupaCodArticol(rTr_, wTr_, cod, cantitate, {f_.idGestiune, f_.idDoc, f_.idDocTmp},
                                       int(f_.linii.size()), [this] { return PozitieVida(); }, s_.messages());
    }
    if (r.refuzat)
        return;
    // The search may return several lines for one code; they are appended in the order given.
    f_.linii << r.linii;
    arataLinii(*lc, f_.linii);
    dxCurrencyEdit1->setText(QStringLiteral("0"));
    cxTextEdit16->clear();
    dxCurrencyEdit1->setFocus();
    CalculValori();
}

void TForm41::BitBtn2Click()
{
    if (f_.idGestiune == 0) {
        s_.messages().eroare(QStringLiteral("Facturare"), QStringLiteral("Selectati gestiunea/Depozit sursa"));
        cxButtonEdit3->setFocus();
        return;
    }
    // A foreign currency with rate 1 is taken as a rate not yet given, since schimbaMoneda falls
    // back to 1 when it finds none. Goods chosen now would be valued at that rate.
    if (numar(cxCurrencyEdit2) == 1 && cxLookupComboBox1->currentText() != QLatin1String("RON")) {
        s_.messages().eroare(QStringLiteral("Facturare"), QStringLiteral("Introduceti un curs valutar"));
        cxCurrencyEdit2->setFocus();
        return;
    }
    // The picker is opened by name and mode only, so the warehouse and the invoice's keys travel
    // through this shared state and must be set before open.
    s_.state<shell::StockChoice>().setRequest({f_.idGestiune, f_.idDocTmp, f_.idDoc});
    s_.pickers().open(QStringLiteral("TForm180"), 3);
}

// Deletes the selected goods lines. Lines that came from a delivery disposition block the whole
// deletion; they leave through Stergedispozitia1Click, which drops a disposition as one unit.
void TForm41::BitBtn3Click()
{
    QList<int> randuri = lc->selectedRows();
    // The selection may hold rows with no line behind them, and these would index outside f_.linii
    // below.
    randuri.removeIf([this](int r) { return r < 0 || r >= f_.linii.size(); });
    if (randuri.isEmpty())
        return;
    for (int k = 0; k < randuri.size(); ++k)
        if (f_.linii[randuri[k]].isDisp) {
            s_.messages().eroare(QStringLiteral("Facturare"), QStringLiteral("Pozitia ") + QString::number(k + 1) +
                                                                  QStringLiteral(" nu poate fi stersa deoarece face parte din "
                                                                                 "dispozitie de livrare !!!!"));
            return;
        }
    if (!s_.messages().confirma(QStringLiteral("Facturare"), QStringLiteral("Sigur sterg liniile selectate ?????"), 1))
        return;
    QList<int> idUnice;
    for (int r : randuri)
        idUnice << f_.linii[r].idIesTmp;
    // The database work rows go first. If that fails, the lines stay in memory and the two still
    // agree.
    if (!stergeRanduriLucru(wTr_, f_.idDocTmp, idUnice))
        return;
    // From the highest index down, so that removing one line does not shift those still to be
    // removed.
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri)
        f_.linii.removeAt(r);
    arataLinii(*lc, f_.linii);
    CalculValori();
}

// Opens a saved invoice in this window. The invoice is read into a local value first, so a failed
// load returns false with the current one unchanged.
bool TForm41::IncarcaFactura(int idDoc)
{
    std::optional<Factura> f;
    {
        shell::ReadScope rs(rTr_);
        f = incarcaFactura(rTr_, wTr_, idDoc, f_.idDocTmp, s_.messages());
    }
    if (!f)
        return false;
    // From here on the window works on the loaded invoice. The reads below need this done first:
    // they take their ids from f_ and put the guarantee into it.
    f_ = *f;
    mod_ = int(ModDeschidere::Modificare);
    QString lucrare, gestiune;
    {
        shell::ReadScope rs(rTr_);
        citesteGarantii(rTr_, f_.idDoc, f_.garantie.idDocVechi, f_.garantie, f_.idLucrare, lucrare);
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select DENUMIRE from GESTIONAR where IDGESTIONAR = :id"));
        q.set("id", f_.idGestiune);
        q.open();
        if (!q.eof()) gestiune = q.field(0).asString().trimmed();
    }
    cxButtonEdit3->setText(gestiune);
    panouGarantii->arata();
    panouGarantii->lucrare->setText(lucrare);
    // The header must be shown before CalculValori runs at the end, because that call reads the
    // corrections back from their fields and would otherwise replace the loaded ones with old
    // text.
    arataAntet();
    arataLinii(*lc, f_.linii);
    panouServicii->arata();
    plati->fillRows(int(f_.plati.size()), [this](int i) {
        const PlataAnterioara& p = f_.plati[i];
        return QVariantList{p.tipDocument, p.nrDoc, p.suma};
    });
    CalculValori();
    return true;
}

void TForm41::arataAntet()
{
    cxButtonEdit1->setText(f_.client);
    cxButtonEdit4->setText(f_.contClient);
    LabeledEdit1->setText(f_.nrDocument);
    LabeledEdit2->setText(f_.seria);
    cxDateEdit1->setDate(f_.data);
    cxDateEdit2->setDate(f_.dataDoc);
    // An invoice without a due date shows its registration date.
    cxDateEdit3->setDate(f_.scadenta.isValid() ? f_.scadenta : f_.data);
    cxCurrencyEdit1->setText(QString::number(f_.termenZile));
    cxLookupComboBox1->setCurrentText(f_.moneda);
    monedaCom->setCurrentText(f_.monedaCom);
    // Must stay after the currency is set: changing the combo box fires schimbaMoneda, which
    // writes the rate of the day, and this line puts the invoice's own rate back.
    cxCurrencyEdit2->setText(QString::number(f_.curs));
    // Setting text from code does not fire editingFinished, so the VAT code is not looked up again
    // and the stored one stays.
    cxButtonEdit5->setText(f_.tvaImplicit.codLista);
    cxCurrencyEdit3->setText(QString::number(f_.tvaImplicit.cota));
    cxComboBox1->setCurrentText(f_.modIncasare);
    cxCheckBox4->setChecked(f_.export_);
    cxCheckBox1->setChecked(f_.tvaLaIncasare);
    cxCheckBox2->setChecked(f_.efactura);
    cxCheckBox3->setChecked(f_.notaContabila);
    cumparator->setText(f_.cumparator);
    for (auto [e, v] : {std::pair{codFiscal, f_.codFiscal}, {sediu, f_.sediu}, {judetul, f_.judetul}, {codJudet, f_.codJudet},
                        {localitate, f_.localitate}, {judetLivrare, f_.judetLivrare}, {codJudetLivrare, f_.codJudetLivrare}})
        e->setText(v);
    observatii->setPlainText(f_.obs);
    cxCurrencyEdit15->setText(QString::number(f_.corectieRon));
    cxCurrencyEdit14->setText(QString::number(f_.corectieValuta));
}

// Collects the typed header into f_. The ids of the client, warehouse and account are not read
// here, since they are stored when each is chosen, and the corrections are read by CalculValori.
void TForm41::citesteAntet()
{
    f_.client = cxButtonEdit1->text().trimmed();
    f_.contClient = cxButtonEdit4->text().trimmed();
    f_.nrDocument = LabeledEdit1->text();
    f_.seria = LabeledEdit2->text();
    f_.data = cxDateEdit1->date();
    f_.dataDoc = cxDateEdit2->date();
    f_.scadenta = cxDateEdit3->date();
    f_.termenZile = int(numar(cxCurrencyEdit1));
    f_.moneda = f_.denumireMoneda = cxLookupComboBox1->currentText();
    // The list is empty if the currencies could not be loaded; the currency already in the invoice
    // is then kept.
    if (!monedaCom->currentText().isEmpty())
        f_.monedaCom = monedaCom->currentText();
    f_.curs = numar(cxCurrencyEdit2);
    f_.modIncasare = cxComboBox1->currentText();
    f_.export_ = cxCheckBox4->isChecked();
    f_.tvaLaIncasare = cxCheckBox1->isChecked();
    f_.efactura = cxCheckBox2->isChecked();
    f_.notaContabila = cxCheckBox3->isChecked();
    f_.cumparator = cumparator->text();
    f_.codFiscal = codFiscal->text();
    f_.sediu = sediu->text();
    f_.judetul = judetul->text();
    f_.codJudet = codJudet->text();
    f_.localitate = localitate->text();
    f_.livrareLaSediu = livrareLaSediu->isChecked();
    f_.judetLivrare = judetLivrare->text();
    f_.codJudetLivrare = codJudetLivrare->text();
    f_.obs = observatii->toPlainText();
    // The receipt's fields are copied whether or not the box is ticked; activa carries the user's
    // decision.
    IncasareImediata& i = f_.incasare;
    i.activa = cxCheckBox10->isChecked();
    i.contIncasare = contIncasare->text().trimmed();
    i.nrDocument = nrIncasare->text();
    i.seria = seriaIncasare->text();
    i.data = dataIncasare->date();
    i.sumaRon = numar(sumaRon);
    i.sumaValuta = numar(sumaValuta);
    i.explicatii = explicatiiIncasare->text();
}

// Saves the invoice and returns whether it was stored. On failure the window stays open with its
// contents, so the user can correct them and press again.
bool TForm41::BitBtn5Click()
{
    citesteAntet();
    shell::WorkingContext& ctx = s_.context();
    shell::Tg& tg = s_.tg();
    // The button is off during the save, so it cannot be started a second time while messages are
    // on screen.
    BitBtn5->setEnabled(false);
    MediuSalvare m{tg.dgest, wTr_, rTr_, s_.messages(), ctx.NumePrenumeUtilizator, ctx.NumeCalculator, ctx.LunaCurenta,
                   ctx.AnulCurent, s_.state<shell::PostareDocumente>(), s_.state<shell::PartideDeschise>(),
                   s_.state<shell::JurnalDocumente>(), {ctx.DataFirma.idcontneincluse, ctx.DataFirma.centrudecontare}};
    const bool salvata = salveazaFactura(f_, m);
    BitBtn5->setEnabled(true);
    // The number and series are shown again from f_, so the fields match the invoice after the
    // save, even one that failed.
    LabeledEdit1->setText(f_.nrDocument);
    LabeledEdit2->setText(f_.seria);
    if (salvata) {
        // The register may not be open, in which case there is nothing to refresh.
        if (auto* registru = s_.commands().window<TForm51>())
            registru->dupaFactura(f_.idDoc);   // the register shows the saved invoice, ready to print
        close();
    }
    return salvata;
}

// Takes the client chosen in the picker. The id goes straight into f_, while the texts go into the
// fields, including the buyer details on the destination tab, and reach f_ through citesteAntet.
// The user can thus still change them for this invoice.
void TForm41::alegeClient(int id, const QString& nume, const QString& cf, const QString& sed, const QString& judet,
                          const QString& loc)
{
    f_.idPartener = id;
    cxButtonEdit1->setText(nume);
    cumparator->setText(nume);
    codFiscal->setText(cf);
    sediu->setText(sed);
    judetul->setText(judet);
    localitate->setText(loc);
}

// Changing the warehouse affects later searches and stock choices; lines already added are left as
// they are.
void TForm41::alegeGestiune(int id, const QString& nume)
{
    f_.idGestiune = id;
    cxButtonEdit3->setText(nume);
}

void TForm41::LMDButton1Click()
{
    // The same condition as in BitBtn2Click: goods in a foreign currency are not brought in while
    // the rate is still 1.
    if (numar(cxCurrencyEdit2) == 1 && cxLookupComboBox1->currentText() != QLatin1String("RON")) {
        s_.messages().eroare(QStringLiteral("Facturare"), QStringLiteral("Introduceti un curs valutar"));
        cxCurrencyEdit2->setFocus();
        return;
    }
    s_.pickers().open(QStringLiteral("TForm101"), 1);
}

void TForm41::preiaDispozitii(const QList<int>& dispozitii)
{
    // The takeover receives f_ and not the fields, so what the user has just typed in the header
    // must be in it first.
    citesteAntet();
    f_.linii << sales::preiaDispozitii(wTr_, rTr_, f_, dispozitii, [this] { return PozitieVida(); }, s_.messages());
    // Numbers the lines that arrived without a position by their place in the whole list: two new
    // lines after three old ones get 4 and 5. Positions already set are kept.
    for (int i = 0; i < f_.linii.size(); ++i)
        if (f_.linii[i].pozitia == 0)
            f_.linii[i].pozitia = i + 1;
    arataLinii(*lc, f_.linii);
    CalculValori();
}

QList<DispozitieIncarcata> TForm41::dispozitiiIncarcate() { return sales::dispozitiiIncarcate(rTr_, f_.idDocTmp); }

void TForm41::LMDButton15Click()
{
    // Filled before it is shown, so the panel opens with the dispositions loaded at this moment.
    panouDispozitii->VizualizareDispozitiiIncarcate();
    panouDispozitii->showCentred();
}

// Drops a disposition together with the lines it brought. The lines to keep are those typed by
// hand or belonging to another disposition; they replace the list only after the deletion
// succeeds, so a refusal leaves the grid as it was.
void TForm41::Stergedispozitia1Click(int nrDisp)
{
    QList<LinieMarfa> ramase;
    for (const LinieMarfa& l : f_.linii)
        if (!(l.isDisp && l.idDisp == nrDisp))
            ramase << l;
    if (!stergeDispozitia(wTr_, rTr_, f_, nrDisp, s_.messages()))
        return;
    f_.linii = ramase;
    arataLinii(*lc, f_.linii);
    panouDispozitii->VizualizareDispozitiiIncarcate();
    CalculValori();
}

// Closing drops the invoice's work rows, proposed note and template choices.
void TForm41::closeEvent(QCloseEvent* e)
{
    // Runs on each close, after a successful save too, since the work rows have no use once the
    // window is gone. All of them are found by the temporary key f_.idDocTmp.
    shell::ScrieInBazaTacut(wTr_, [&] {
        platform::db::Query q(wTr_);
        q.setSql(QStringLiteral("execute procedure DELETE_IESTMP(:k)"));
        q.set("k", f_.idDocTmp);
        q.execute();
        for (const char* t : {"delete from NCTEMP where IDDOC = :k", "delete from CACHESABLOANE where IDDOC = :k",
                              "delete from DISPTEMPPREL where IDDOC = :k"}) {
            // One query object serves all three statements, so the key has to be given again after
            // each new text.
            q.setSql(QString::fromLatin1(t));
            q.set("k", f_.idDocTmp);
            q.execute();
        }
    });
    // Ends whatever either transaction still has open, so that a closed window holds none in the
    // database.
    if (wTr_.inTransaction())
        wTr_.commit();
    if (rTr_.inTransaction())
        rTr_.commit();
    e->accept();
}

} // namespace sales
