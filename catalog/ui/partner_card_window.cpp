#include "catalog/ui/partner_card_window.h"
#include "catalog/partner_lists.h"
#include "catalog/partner_load.h"
#include "catalog/partner_save.h"
#include "catalog/ui/partner_card_lists.h"
#include "catalog/ui/partner_register_window.h"

#include "platform/ui/editable_sheet.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Parteneri");
const QString kNeinregistrat = QStringLiteral("Neinregistrate in scopuri de TVA in Romania");

template <typename W>
W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLineEdit* edit(QWidget* parent, const char* name, int limit)
{
    auto* e = named<QLineEdit>(parent, name);
    if (limit > 0)
        e->setMaxLength(limit);
    return e;
}

QComboBox* box(QWidget* parent, const char* name, const QStringList& items, int current)
{
    auto* c = named<QComboBox>(parent, name);
    c->addItems(items);
    c->setCurrentIndex(current);
    return c;
}

QSpinBox* days(QWidget* parent, const char* name, const QString& suffix)
{
    auto* s = named<QSpinBox>(parent, name);
    s->setRange(0, 100000);
    s->setSuffix(suffix);
    return s;
}

QDoubleSpinBox* number(QWidget* parent, const char* name, int decimals, const QString& suffix = {})
{
    auto* s = named<QDoubleSpinBox>(parent, name);
    s->setDecimals(decimals);
    s->setRange(0, 1e12);
    s->setSuffix(suffix);
    return s;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// An edit with a button at its end, as the card's lookup edits have.
QAction* withButton(QLineEdit* e)
{
    return e->addAction(e->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
}

QFormLayout* form()
{
    auto* f = new QFormLayout;
    f->setVerticalSpacing(3);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return f;
}

const char* const kAccountEdits[kPartnerAccounts] = {"cxButtonEdit10", "cxButtonEdit1", "cxButtonEdit2",
                                                     "cxButtonEdit3",  "cxButtonEdit4", "cxButtonEdit5"};
const char* const kAccountCaptions[kPartnerAccounts] = {"Cont furnizor",        "Cont client",
                                                        "Cont efect de plata",  "Cont efect de incasat",
                                                        "Cont incasare prin casa", "Cont plata prin casa"};

platform::ui::GridData& dataOf(platform::ui::EditableSheet* s) { return s->sheet().data(); }

} // namespace

TForm13::TForm13(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm13"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);

    pagini = named<QTabWidget>(this, "cxPageControl1");
    pagini->addTab(generalPage(), QStringLiteral("Date generale"));

    const CardList solduri = makeCardList(this, QStringLiteral("cxGridTableView3"), balanceColumns(), "LMDButton5",
                                          QStringLiteral("&Adauga"), "LMDButton6", QStringLiteral("S&terge"),
                                          [this] { cxGridTableView3Column1PropertiesButtonClick(); });
    cxGridTableView3 = solduri.sheet;
    LMDButton5 = solduri.adauga;
    LMDButton6 = solduri.sterge;
    pagini->addTab(listPage(solduri), QStringLiteral("Solduri contabile"));
    const CardList banci = makeCardList(this, QStringLiteral("cxGridTableView2"), bankColumns(), "LMDButton7",
                                        QStringLiteral("&Adauga"), "LMDButton8", QStringLiteral("S&terge"));
    cxGridTableView2 = banci.sheet;
    pagini->addTab(listPage(banci), QStringLiteral("Conturi la banci"));
    const CardList adrese = makeCardList(this, QStringLiteral("cxGridTableView4"), addressColumns(), "LMDButton9",
                                         QStringLiteral("&Adauga"), "LMDButton10", QStringLiteral("S&terge"));
    cxGridTableView4 = adrese.sheet;
    pagini->addTab(listPage(adrese), QStringLiteral("Adrese de livrare / Alte sedii parteneri"));
    pagini->addTab(penaltiesPage(), QStringLiteral("Penalitati / Alte observatii / Cont bancar / Conditii livrari client"));

    BitBtn3 = new QPushButton(QStringLiteral("&Salveaza"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn5 = new QPushButton(QStringLiteral("&Iesire"), this);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    for (QPushButton* b : {BitBtn3, BitBtn5})
        b->setAutoDefault(false);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn3);
    jos->addWidget(BitBtn5);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini, 1);
    lay->addLayout(jos);
    resize(1300, 690);

    connect(BitBtn3, &QPushButton::clicked, this, &TForm13::BitBtn3Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm13::BitBtn5Click);
    connect(Edit2, &QLineEdit::textChanged, cxTextEdit1, &QLineEdit::setText);
    connect(neplatitor, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            neplatitorClick();
    });
    connect(cxCheckBox6, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            cxCheckBox6Click();
    });
    connect(cxComboBox6, &QComboBox::activated, this, &TForm13::cxComboBox6PropertiesValidate);
    for (const CardList* l : {&solduri, &banci, &adrese})
        wireList(*l);
    wireKeys();
    edits_ = std::make_unique<platform::ui::UnsavedEdits>(this, [this] {
        QString rows;
        for (auto* s : {grpTableView1, cxGridTableView1, cxGridTableView3, cxGridTableView2, cxGridTableView4})
            rows += QString::number(dataOf(s).revision()) + u',';
        return rows;
    });
}

TForm13::~TForm13() = default;

QWidget* TForm13::generalPage()
{
    auto* p = new QWidget(this);
    Edit1 = edit(p, "Edit1", 30);
    dxEdit1 = edit(p, "dxEdit1", 10);
    Edit2 = edit(p, "Edit2", 70);
    cxTextEdit1 = edit(p, "cxTextEdit1", 70);
    dxEdit6 = edit(p, "dxEdit6", 15);
    dxEdit2 = edit(p, "dxEdit2", 200);
    dxEdit3 = edit(p, "dxEdit3", 50);
    dxEdit4 = edit(p, "dxEdit4", 50);
    connect(withButton(dxEdit4), &QAction::triggered, this, &TForm13::dxEdit4PropertiesButtonClick);
    cxTextEdit8 = edit(p, "cxTextEdit8", 20);
    cxTextEdit10 = edit(p, "cxTextEdit10", 20);
    dxEdit5 = edit(p, "dxEdit5", 20);
    cxComboBox3 = box(p, "cxComboBox3", countries(), static_cast<int>(countries().indexOf(QStringLiteral("Romania"))));
    cxComboBox3->setEditable(true);
    cxTextEdit9 = edit(p, "cxTextEdit9", 20);
    cxTextEdit9->setText(QStringLiteral("RO"));
    auto* f1 = form();
    cxButton1 = new QPushButton(QStringLiteral("A&naf"), p);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setToolTip(QStringLiteral("Cauta la Anaf codul unic de inregistrare si datele entitatii comernciale"));
    cxButton2 = new QPushButton(QStringLiteral("Check &VAT UE"), p);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    cxButton2->setToolTip(QStringLiteral("Cauta  in Vies codul unic de inregistrare si verifica daca este platitor de TVA"));
    for (QPushButton* b : {cxButton1, cxButton2}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(cxButton1, &QPushButton::clicked, this, &TForm13::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TForm13::cxButton2Click);
    // the two online checks sit beside the short attribute box
    auto* atribut = new QHBoxLayout;
    atribut->addWidget(dxEdit1, 1);
    atribut->addWidget(cxButton1);
    atribut->addWidget(cxButton2);
    f1->addRow(QStringLiteral("CUI/CNP/NIF/Telefon"), Edit1);
    f1->addRow(QStringLiteral("Atribut"), atribut);
    f1->addRow(QStringLiteral("Denumire partener"), Edit2);
    f1->addRow(QStringLiteral("Denumire partener Declaratia 394"), cxTextEdit1);
    f1->addRow(QStringLiteral("Nr. reg. comertului"), dxEdit6);
    f1->addRow(QStringLiteral("Adresa"), dxEdit2);
    f1->addRow(QStringLiteral("Localitate"), dxEdit3);
    f1->addRow(QStringLiteral("Judet"), dxEdit4);
    f1->addRow(QStringLiteral("Cod judet"), cxTextEdit8);
    f1->addRow(QStringLiteral("Initiala Judet"), cxTextEdit10);
    f1->addRow(QStringLiteral("Cod postal"), dxEdit5);
    f1->addRow(QStringLiteral("Tara"), cxComboBox3);
    f1->addRow(QStringLiteral("Cod Tara"), cxTextEdit9);

    dxEdit7 = edit(p, "dxEdit7", 100);
    dxEdit8 = edit(p, "dxEdit8", 50);
    dxEdit9 = edit(p, "dxEdit9", 25);
    dxEdit10 = edit(p, "dxEdit10", 25);
    dxEdit11 = edit(p, "dxEdit11", 25);
    cxTextEdit6 = edit(p, "cxTextEdit6", 25);
    LabeledEdit10 = days(p, "LabeledEdit10", QStringLiteral(" Zile"));
    cxCurrencyEdit1 = days(p, "cxCurrencyEdit1", QStringLiteral(" Zile"));
    cxComboBox1 = box(p, "cxComboBox1", paymentInstruments(), 2);
    cxCurrencyEdit2 = number(p, "cxCurrencyEdit2", 4, QStringLiteral(" %"));
    cxComboBox2 = box(p, "cxComboBox2", partnerD394Types(), -1);
    cxComboBox6 = box(p, "cxComboBox6", partnerSaftTypes(), -1);
    cxTextEdit11 = edit(p, "cxTextEdit11", 30);
    cxTextEdit11->setReadOnly(true);
    auto* f2 = form();
    f2->addRow(QStringLiteral("Adresa web"), dxEdit7);
    f2->addRow(QStringLiteral("Adresa email"), dxEdit8);
    f2->addRow(QStringLiteral("Telefon fix"), dxEdit9);
    f2->addRow(QStringLiteral("Fax"), dxEdit10);
    f2->addRow(QStringLiteral("Telefon mobil"), dxEdit11);
    f2->addRow(QStringLiteral("Notificare SMS"), cxTextEdit6);
    f2->addRow(QStringLiteral("Termen de plata"), LabeledEdit10);
    f2->addRow(QStringLiteral("Termen de incasare"), cxCurrencyEdit1);
    f2->addRow(QStringLiteral("Instrument de plata /incasare"), cxComboBox1);
    f2->addRow(QStringLiteral("Discount acordat"), cxCurrencyEdit2);
    f2->addRow(QStringLiteral("Tip partener Declaratia 394"), cxComboBox2);
    f2->addRow(QStringLiteral("Tip partener SAF-T"), cxComboBox6);
    f2->addRow(QStringLiteral("Cod partener SAF-T"), cxTextEdit11);

    platitor = new QRadioButton(QStringLiteral("Platitor de TVA"), p);
    platitor->setObjectName(QStringLiteral("platitor"));
    neplatitor = new QRadioButton(QStringLiteral("Neplatitor de TVA"), p);
    neplatitor->setObjectName(QStringLiteral("neplatitor"));
    auto* tva = new QButtonGroup(p);
    tva->addButton(platitor);
    tva->addButton(neplatitor);
    cxCheckBox2 = check(p, "cxCheckBox2", QStringLiteral("Partener extern"));
    cxCheckBox3 = check(p, "cxCheckBox3", QStringLiteral("TVA la incasare"));
    cxCheckBox5 = check(p, "cxCheckBox5", QStringLiteral("Split TVA"));
    cxCheckBox5->hide();
    cxCheckBox6 = check(p, "cxCheckBox6", QStringLiteral("Persoana fizica"));
    cxCheckBox4 = check(p, "cxCheckBox4", QStringLiteral("Societate radiata"));
    cxCheckBox1 = check(p, "cxCheckBox1", QStringLiteral("Exclus din cash flow"));
    cxTextEdit2 = edit(p, "cxTextEdit2", 100);
    cxTextEdit3 = edit(p, "cxTextEdit3", 100);
    cxTextEdit4 = edit(p, "cxTextEdit4", 100);
    cxTextEdit5 = edit(p, "cxTextEdit5", 100);
    cxComboBox4 = box(p, "cxComboBox4", partnerCategories(), -1);
    cxTextEdit7 = edit(p, "cxTextEdit7", 30);
    auto* bife = new QGridLayout;
    bife->addWidget(platitor, 0, 0);
    bife->addWidget(neplatitor, 0, 1);
    bife->addWidget(cxCheckBox2, 1, 0);
    bife->addWidget(cxCheckBox6, 1, 1);
    bife->addWidget(cxCheckBox3, 2, 0);
    bife->addWidget(cxCheckBox4, 2, 1);
    bife->addWidget(cxCheckBox1, 3, 0);
    bife->addWidget(cxCheckBox5, 3, 1);
    auto* f3 = form();
    f3->addRow(bife);
    f3->addRow(QStringLiteral("Impozit pe profit"), cxTextEdit2);
    f3->addRow(QStringLiteral("Impozit micro"), cxTextEdit3);
    f3->addRow(QStringLiteral("Data platitor TVA"), cxTextEdit4);
    f3->addRow(QStringLiteral("Stare societate"), cxTextEdit5);
    f3->addRow(QStringLiteral("Incadrare partener"), cxComboBox4);
    f3->addRow(QStringLiteral("Cod unic partener"), cxTextEdit7);

    auto* conturiBox = new QGroupBox(QStringLiteral("Conturi contabile"), p);
    auto* cg = new QGridLayout(conturiBox);
    cg->setVerticalSpacing(3);
    for (int a = 0; a < kPartnerAccounts; ++a) {
        QLineEdit* e = edit(conturiBox, kAccountEdits[a], 50);
        conturi[static_cast<std::size_t>(a)] = e;
        connect(withButton(e), &QAction::triggered, this, [this, a] { ContButonClick(a); });
        cg->addWidget(new QLabel(QString::fromUtf8(kAccountCaptions[a]), conturiBox), a / 3, (a % 3) * 2);
        cg->addWidget(e, a / 3, (a % 3) * 2 + 1);
    }

    const CardList grupe = makeCardList(p, QStringLiteral("grpTableView1"), groupColumns(), "LMDButton1",
                                        QStringLiteral("&Adauga"), "LMDButton2", QStringLiteral("S&terge"),
                                        [this] { grpTableView1Column2PropertiesButtonClick(); });
    grpTableView1 = grupe.sheet;
    const CardList contacte = makeCardList(p, QStringLiteral("cxGridTableView1"), contactColumns(), "LMDButton3",
                                           QStringLiteral("A&dauga"), "LMDButton4", QStringLiteral("St&erge"));
    cxGridTableView1 = contacte.sheet;
    wireList(grupe);
    wireList(contacte);

    auto* coloane = new QHBoxLayout;
    coloane->addLayout(f1, 5);
    coloane->addLayout(f2, 4);
    coloane->addLayout(f3, 4);
    auto* liste = new QHBoxLayout;
    liste->addWidget(grupe.box, 2);
    liste->addWidget(contacte.box, 5);
    auto* lay = new QVBoxLayout(p);
    lay->addLayout(coloane);
    lay->addWidget(conturiBox);
    lay->addLayout(liste, 1);
    return p;
}

QWidget* TForm13::penaltiesPage()
{
    auto* p = new QWidget(this);
    cxCurrencyEdit3 = days(p, "cxCurrencyEdit3", QStringLiteral(" zile"));
    cxCurrencyEdit4 = number(p, "cxCurrencyEdit4", 4, QStringLiteral(" %"));
    cxCurrencyEdit5 = number(p, "cxCurrencyEdit5", 4, QStringLiteral(" %"));
    cxCurrencyEdit6 = days(p, "cxCurrencyEdit6", QStringLiteral(" Zile"));
    dxEdit12 = edit(p, "dxEdit12", 30);
    dxEdit15 = edit(p, "dxEdit15", 50);
    cxComboBox5 = box(p, "cxComboBox5", deliveryConditions(), 0);
    cxCurrencyEdit7 = number(p, "cxCurrencyEdit7", 2);
    cxMemo1 = named<QPlainTextEdit>(p, "cxMemo1");
    auto* f = form();
    f->addRow(QStringLiteral("Nr. zile penalitati  contractuale"), cxCurrencyEdit3);
    f->addRow(QStringLiteral("Procent penalitati contractuale"), cxCurrencyEdit4);
    f->addRow(QStringLiteral("Procent penalitati necontractuale"), cxCurrencyEdit5);
    f->addRow(QStringLiteral("Termen de incasare"), cxCurrencyEdit6);
    f->addRow(QStringLiteral("Contul bancar pentru incasare pe facturi emise"), dxEdit12);
    f->addRow(QStringLiteral("Banca"), dxEdit15);
    f->addRow(QStringLiteral("Conditii livrare"), cxComboBox5);
    f->addRow(QStringLiteral("Limita creditare"), cxCurrencyEdit7);
    auto* lay = new QHBoxLayout(p);
    lay->addLayout(f, 1);
    auto* observatii = new QVBoxLayout;
    observatii->addWidget(new QLabel(QStringLiteral("Alte observatii"), p));
    observatii->addWidget(cxMemo1, 1);
    lay->addLayout(observatii, 1);
    // the two collection terms show one value
    const auto mirror = [](QSpinBox* from, QSpinBox* to) {
        connect(from, &QSpinBox::editingFinished, to, [from, to] { to->setValue(from->value()); });
    };
    mirror(cxCurrencyEdit1, cxCurrencyEdit6);
    mirror(cxCurrencyEdit6, cxCurrencyEdit1);
    return p;
}

QWidget* TForm13::listPage(const CardList& l)
{
    auto* p = new QWidget(this);
    auto* lay = new QVBoxLayout(p);
    lay->addWidget(l.box, 1);
    l.box->setParent(p);
    return p;
}

void TForm13::wireList(const CardList& l)
{
    platform::ui::EditableSheet* sheet = l.sheet;
    connect(l.adauga, &QPushButton::clicked, sheet, [sheet] {
        dataOf(sheet).appendRow();
        sheet->sheet().reset();
        sheet->setCurrentIndex(sheet->model()->index(sheet->sheet().rowCount() - 1, 0));
    });
    connect(l.sterge, &QPushButton::clicked, this, [this, sheet] {
        if (sheet->sheet().rowCount() > 0
            && s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg pozitiile selectate  ?"), 1))
            sheet->removeSelectedRows();
    });
}

// Enter moves to the next control; in the SAF-T controls it moves to "Nr. reg. comertului".
void TForm13::wireKeys()
{
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            if (!qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<QComboBox*>(w->parentWidget()))
                w->installEventFilter(this);
}

bool TForm13::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return false;
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const auto account = std::find(conturi.begin(), conturi.end(), w);
        if (key == Qt::Key_F1 && account != conturi.end()) {
            ContButonClick(static_cast<int>(account - conturi.begin()));
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (w == cxComboBox6 || w == cxTextEdit11)
            dxEdit6->setFocus();
        else
            focusNextChild();
        return true;
    }
    if (e->type() == QEvent::FocusOut) {
        // leaving the control, not the window (a message or a picker on top)
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
            return false;
        const auto account = std::find(conturi.begin(), conturi.end(), w);
        if (account != conturi.end())
            ContExit(static_cast<int>(account - conturi.begin()));
        else if (w == cxComboBox3)
            cxComboBox3Exit();
    }
    return false;
}

void TForm13::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (mod_ == 0) {
        dateAduse_ = false;
        readTemplateAccounts();
    }
    const bool primaLuna = s_.context().EstePrimaLuna;
    LMDButton5->setEnabled(primaLuna);
    LMDButton6->setEnabled(primaLuna);
    cxGridTableView3->setEnabled(primaLuna);
    Edit1->setFocus();
    edits_->markSaved();
}

// A new partner starts from the accounts of partner 0.
void TForm13::readTemplateAccounts()
{
    std::optional<PartnerAccounts> a;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { a = partnerAccounts(rTrans_, 0); });
    if (!a)
        return;
    for (int i = 0; i < kPartnerAccounts; ++i) {
        const auto k = static_cast<std::size_t>(i);
        idConturi_[k] = a->ids[k];
        conturi[k]->setText(a->simboluri[k]);
    }
}

void TForm13::closeEvent(QCloseEvent* e)
{
    if (edits_->changed() && !shell::confirmaRenuntarea(s_.messages(), kTitlu)) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
    if (auto* registru = s_.commands().window<TForm68>())
        registru->PozitioneazaPartener(idPartener_);
}

void TForm13::IncarcaPartener(const PartnerCard& p)
{
    Edit1->setText(p.codFisc);
    Edit2->setText(p.denumire);
    cxCheckBox2->setChecked(p.extern_);
    (p.platitorTva.value_or(false) ? platitor : neplatitor)->setChecked(true);
    dxEdit1->setText(p.atribut);
    dxEdit3->setText(p.localitatea);
    dxEdit4->setText(p.judet);
    cxTextEdit10->setText(p.codJudetRom);
    cxTextEdit8->setText(p.codJudet);
    cxMemo1->setPlainText(p.observatii);
    cxTextEdit7->setText(p.codBare);
    dxEdit6->setText(p.regCom);
    dxEdit2->setText(p.adresa);
    dxEdit7->setText(p.adresaWeb);
    dxEdit8->setText(p.email);
    dxEdit9->setText(p.telFix);
    dxEdit10->setText(p.fax);
    dxEdit11->setText(p.mobil);
    dxEdit5->setText(p.codPostal);
    LabeledEdit10->setValue(qRound(p.nrZilePlata));
    cxCurrencyEdit1->setValue(qRound(p.nrZileIncasare));
    cxCurrencyEdit6->setValue(qRound(p.nrZileIncasare));
    cxTextEdit6->setText(p.smsPhone);
    cxTextEdit2->setText(p.impozitProfit);
    cxTextEdit3->setText(p.impozitMicro);
    cxTextEdit4->setText(p.dataPlatitorTva);
    cxTextEdit5->setText(p.stareSocietate);
    cxTextEdit9->setText(p.codTara);
    cxComboBox3->setCurrentText(p.tara);
    cxCurrencyEdit7->setValue(p.limitaCredit);
    cxComboBox5->setCurrentIndex(p.condPlata);
    cxComboBox6->setCurrentIndex(p.tipPartSaft);
    cxTextEdit11->setText(p.codSaft);
    cxCheckBox6->setChecked(p.persFizica);
    cxComboBox4->setCurrentIndex(static_cast<int>(partnerCategories().indexOf(p.incadrare)));
    cxCheckBox4->setChecked(p.radiata);
    cxTextEdit1->setText(p.den394);
    cxCurrencyEdit3->setValue(qRound(p.nrZilePenalitati));
    cxCurrencyEdit4->setValue(p.procentPenContract);
    cxCurrencyEdit5->setValue(p.procentPenDefault);
    dxEdit12->setText(p.contBancar);
    dxEdit15->setText(p.banca);
    cxCheckBox3->setChecked(p.tvaLaIncasare);
    cxCheckBox5->setChecked(p.tvaSplit);
    cxCurrencyEdit2->setValue(p.discount);
    cxComboBox1->setCurrentText(p.instrumentPlata);
    cxCheckBox1->setChecked(p.exclusCashFlow);
    // after the VAT and natural-person ticks, which set it on their own
    cxComboBox2->setCurrentIndex(static_cast<int>(partnerD394Types().indexOf(p.tipD394)));
    for (int a = 0; a < kPartnerAccounts; ++a) {
        const auto k = static_cast<std::size_t>(a);
        idConturi_[k] = p.idConturi[k];
        conturi[k]->setText(p.simboluriConturi[k]);
    }
    const auto fill = [](platform::ui::EditableSheet* s, const auto& rows) {
        showRows(dataOf(s), rows);
        s->sheet().reset();
    };
    fill(cxGridTableView2, p.banci);
    fill(cxGridTableView1, p.contacte);
    fill(cxGridTableView4, p.adrese);
    fill(grpTableView1, p.grupe);
    fill(cxGridTableView3, p.solduri);
    edits_->markSaved();
}

PartnerCard TForm13::partenerCard() const
{
    PartnerCard c;
    c.mode = mod_;
    c.idPartener = idPartener_;
    c.codFiscalIncarcat = codFiscalIncarcat_;
    c.dateAduse = dateAduse_;
    c.idConturi = idConturi_;
    c.codFisc = Edit1->text();
    c.atribut = dxEdit1->text();
    c.denumire = Edit2->text();
    c.den394 = cxTextEdit1->text();
    c.regCom = dxEdit6->text();
    c.adresa = dxEdit2->text();
    c.localitatea = dxEdit3->text();
    c.judet = dxEdit4->text();
    c.codJudet = cxTextEdit8->text();
    c.codJudetRom = cxTextEdit10->text();
    c.codPostal = dxEdit5->text();
    c.tara = cxComboBox3->currentText();
    c.codTara = cxTextEdit9->text();
    c.adresaWeb = dxEdit7->text();
    c.email = dxEdit8->text();
    c.telFix = dxEdit9->text();
    c.fax = dxEdit10->text();
    c.mobil = dxEdit11->text();
    c.smsPhone = cxTextEdit6->text();
    c.nrZilePlata = LabeledEdit10->value();
    c.nrZileIncasare = cxCurrencyEdit1->value();
    c.instrumentPlata = cxComboBox1->currentText();
    c.exclusCashFlow = cxCheckBox1->isChecked();
    c.discount = cxCurrencyEdit2->value();
    c.extern_ = cxCheckBox2->isChecked();
    if (platitor->isChecked() || neplatitor->isChecked())
        c.platitorTva = platitor->isChecked();
    c.tvaLaIncasare = cxCheckBox3->isChecked();
    c.tvaSplit = cxCheckBox5->isChecked();
    c.nrZilePenalitati = cxCurrencyEdit3->value();
    c.procentPenContract = cxCurrencyEdit4->value();
    c.procentPenDefault = cxCurrencyEdit5->value();
    c.contBancar = dxEdit12->text();
    c.banca = dxEdit15->text();
    c.tipD394 = cxComboBox2->currentText();
    c.impozitProfit = cxTextEdit2->text();
    c.impozitMicro = cxTextEdit3->text();
    c.dataPlatitorTva = cxTextEdit4->text();
    c.stareSocietate = cxTextEdit5->text();
    c.radiata = cxCheckBox4->isChecked();
    c.incadrare = cxComboBox4->currentText();
    c.codBare = cxTextEdit7->text();
    c.persFizica = cxCheckBox6->isChecked();
    c.condPlata = cxComboBox5->currentIndex();
    c.limitaCredit = cxCurrencyEdit7->value();
    c.tipPartSaft = cxComboBox6->currentIndex();
    c.codSaft = cxTextEdit11->text();
    c.observatii = cxMemo1->toPlainText();
    c.grupe = groupRows(dataOf(grpTableView1));
    c.contacte = contactRows(dataOf(cxGridTableView1));
    c.solduri = balanceRows(dataOf(cxGridTableView3));
    c.banci = bankRows(dataOf(cxGridTableView2));
    c.adrese = addressRows(dataOf(cxGridTableView4));
    return c;
}

void TForm13::BitBtn3Click()
{
    PartnerCard c = partenerCard();
    const PartnerSaveOutcome r = SalveazaPartener(c, s_.context(), s_.tg().dgest, rTrans_, wTrans_, s_.messages());
    if (!r.saved) {
        if (auto* w = findChild<QWidget*>(r.focus); w && !r.focus.isEmpty())
            platform::ui::revealAndFocus(w);
        return;
    }
    idPartener_ = c.idPartener;
    edits_->markSaved();
    close();
}

void TForm13::BitBtn5Click()
{
    close();
}

void TForm13::ContExit(int account)
{
    const auto k = static_cast<std::size_t>(account);
    QLineEdit* e = conturi[k];
    const QString text = e->text().trimmed();
    if (text.isEmpty()) {
        simboluri_[k].clear();
        idConturi_[k] = 0;
        return;
    }
    if (text == simboluri_[k])
        return;
    std::optional<TypedAccount> cont;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu,
                           [&] { cont = accountBySymbol(rTrans_, s_.context().sufixLuna(), text); }))
        return;
    if (!cont || !cont->analitic) {
        e->setText(simboluri_[k]);
        s_.messages().eroare(QStringLiteral("Note contabile"), cont ? QStringLiteral("Contul introdus nu este analitic !!!")
                                                                   : QStringLiteral("Contul introdus nu exista in baza de date !!!"));
        e->setFocus();
        return;
    }
    idConturi_[k] = cont->idCont;
    simboluri_[k] = cont->simbol;
}

void TForm13::ContButonClick(int account)
{
    s_.pickers().open(QStringLiteral("TForm33"), 111 + account);
}

void TForm13::SeteazaContAles(int account, int idCont, const QString& simbol)
{
    conturi[static_cast<std::size_t>(account)]->setText(simbol.trimmed());
    SeteazaIdCont(account, idCont);
    SeteazaCont(account, simbol.trimmed());
}

void TForm13::dxEdit4PropertiesButtonClick()
{
    s_.pickers().open(QStringLiteral("TForm16"), 1);
}

void TForm13::SeteazaJudet(const QString& denJudet, const QString& codD394, const QString& codJudet)
{
    dxEdit4->setText(denJudet);
    cxTextEdit8->setText(codD394);
    cxTextEdit10->setText(codJudet);
}

void TForm13::grpTableView1Column2PropertiesButtonClick()
{
    if (grpTableView1->currentIndex().isValid())
        s_.pickers().open(QStringLiteral("TForm12"), 2);
}

void TForm13::SeteazaGrupaRand(int idGrupa, const QString& denumire)
{
    const int r = grpTableView1->currentIndex().row();
    if (r < 0)
        return;
    platform::ui::GridData& d = dataOf(grpTableView1);
    d.setValue(r, d.columnIndex(QStringLiteral("IDGRUPAP")), idGrupa);
    d.setValue(r, d.columnIndex(QStringLiteral("DENUMIRE")), denumire);
    grpTableView1->sheet().reset();
}

void TForm13::cxGridTableView3Column1PropertiesButtonClick()
{
    if (cxGridTableView3->currentIndex().isValid())
        s_.pickers().open(QStringLiteral("TForm33"), 6);
}

void TForm13::SeteazaContSold(int idCont, const QString& simbol)
{
    const int r = cxGridTableView3->currentIndex().row();
    if (r < 0)
        return;
    platform::ui::GridData& d = dataOf(cxGridTableView3);
    d.setValue(r, d.columnIndex(QStringLiteral("IDCONT")), idCont);
    d.setValue(r, d.columnIndex(QStringLiteral("DENCONT")), simbol);
    cxGridTableView3->sheet().reset();
}

void TForm13::cxComboBox6PropertiesValidate()
{
    const int tip = cxComboBox6->currentIndex();
    if (tip < 0) {
        cxTextEdit11->clear();
        return;
    }
    cxTextEdit11->setText(CodPartenerSaft(tip, dxEdit1->text(), Edit1->text()));
    if (tip == 3 || tip == 4)
        cxCheckBox6->setChecked(true);
}

void TForm13::neplatitorClick()
{
    cxComboBox2->setCurrentText(kNeinregistrat);
}

void TForm13::cxCheckBox6Click()
{
    cxComboBox2->setCurrentText(kNeinregistrat);
}

void TForm13::cxComboBox3Exit()
{
    if (cxComboBox3->currentText() == u"Romania")
        cxTextEdit9->setText(QStringLiteral("RO"));
}

} // namespace catalog
