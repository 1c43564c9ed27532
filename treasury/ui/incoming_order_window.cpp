#include "treasury/ui/incoming_order_window.h"

#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/document_journal.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/text/cifre_to_litere.h"
#include "shell/ui/alert_window.h"
#include "treasury/bank_accounts.h"
#include "treasury/incoming_order_checks.h"
#include "treasury/incoming_order_save.h"
#include "treasury/open_items.h"
#include "treasury/order_amounts.h"
#include "treasury/treasury_categories.h"
#include "treasury/ui/incoming_orders_window.h"
#include "treasury/ui/open_items_picker.h"
#include "treasury/ui/window_parts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace treasury {

namespace {

const QString kTitlu = QStringLiteral("Ordin de plata- incasari");
const QString kOrdine = QStringLiteral("Ordine de plata");
const QString kRon = QStringLiteral("RON");

using platform::ui::ValueKind;

QVector<platform::ui::GridColumn> coloaneFacturi()
{
    return {column("factCont", "Cont contabil"),
            column("nrdoc", "Nr. document"),
            column("datadoc", "Data", ValueKind::Date),
            column("partener", "Client").count(QStringLiteral("#")),
            amountColumn("totdoc", "Total document (RON)").sum(),
            amountColumn("plinc", "Suma rezolvata (RON)").sum().hidden(),
            amountColumn("rest", "Ramas de rezolvat (RON)").sum().hidden(),
            amountColumn("totdocval", "Total document (valuta)"),
            amountColumn("plincval", "Suma rezolvata (valuta)").hidden(),
            amountColumn("restval", "Ramas de rezolvat(valuta)").hidden(),
            amountColumn("curent", "Operatiunea curenta (RON)").sum().editableInPlace(),
            amountColumn("curentval", "Operatiunea curenta(valuta)").sum().editableInPlace(),
            column("id", "id", ValueKind::Integer).hidden(false),
            column("iddocfact", "iddocfact", ValueKind::Integer).hidden(false),
            column("idpart", "idpartener", ValueKind::Integer).hidden(false)};
}

QVector<platform::ui::GridColumn> coloaneCategorii()
{
    return {column("repCodCategorie", "Cod categorie").count(QStringLiteral("#")).editableInPlace(),
            column("repDenumire", "Denumire"),
            amountColumn("repSuma", "Suma repartizata in RON").sum().editableInPlace(),
            amountColumn("repSumaVal", "Suma repartizata in valuta").sum().editableInPlace(),
            column("repIDCategorie", "IdCategorie", ValueKind::Integer).hidden(false)};
}

QVector<platform::ui::GridColumn> coloanePlanuri()
{
    return {column("dpDatorie", "Denumire planificare").count(QStringLiteral("#")),
            column("dpGrupare", "Grupare"),
            column("dpMoneda", "Moneda de referinta"),
            column("dpDataScad", "Data scadentei", ValueKind::Date),
            amountColumn("dpTotal", "Suma in Ron").sum(),
            amountColumn("dpRezolvata", "Suma rezolvata").sum(),
            amountColumn("dpRamas", "Ramas de rezolvat").sum(),
            amountColumn("dpcurent", "Operatia curenta").sum().editableInPlace(),
            column("dpDescriere", "Descriere operatie").editableInPlace(),
            column("idBuget", "idBuget", ValueKind::Integer).hidden(false),
            column("dpIdindexbuget", "dpIdindexbuget", ValueKind::Integer).hidden(false)};
}

double numar(const QString& text)
{
    return QLocale().toDouble(text.trimmed());
}

} // namespace

TForm106::TForm106(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm106"));
    setWindowTitle(kTitlu);
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);

    auto* antet = new QWidget(this);
    construiesteAntet(antet);
    QWidget* grile = construiesteGrilele();

    LMDButton1 = named<QPushButton>(this, "LMDButton1", "&Salveaza");
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "&Iesire");
    cxCurrencyEdit7 = amountEdit(this, "cxCurrencyEdit7");
    cxCurrencyEdit1 = amountEdit(this, "cxCurrencyEdit1");
    for (QDoubleSpinBox* e : {cxCurrencyEdit7, cxCurrencyEdit1})
        e->setReadOnly(true);
    auto* jos = new QHBoxLayout;
    jos->addWidget(LMDButton1);
    jos->addWidget(LMDButton2);
    jos->addStretch();
    jos->addWidget(new QLabel(QStringLiteral("Ramas de justificat (valuta)"), this));
    jos->addWidget(cxCurrencyEdit7);
    jos->addWidget(new QLabel(QStringLiteral("Ramas de justificat (RON)"), this));
    jos->addWidget(cxCurrencyEdit1);

    auto* l = new QVBoxLayout(this);
    l->addWidget(antet);
    l->addWidget(grile, 1);
    l->addLayout(jos);
    resize(1300, 720);

    legaAntetul();
    connect(LMDButton1, &QPushButton::clicked, this, &TForm106::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
    afiseazaSumele();
}

void TForm106::construiesteAntet(QWidget* antet)
{
    const auto picker = [this](const char* nume, int mod) {
        return [this, nume, mod] { s_.pickers().open(QString::fromLatin1(nume), mod); };
    };
    dxEdit1 = textEdit(antet, "dxEdit1", 30);
    LMDCheckBox1 = named<QCheckBox>(antet, "LMDCheckBox1", "Nr. generat manual");
    LMDCheckBox1->setChecked(true);
    dxDateEdit1 = new QDateEdit(QDate::currentDate(), antet);
    dxDateEdit1->setObjectName(QStringLiteral("dxDateEdit1"));
    dxDateEdit1->setCalendarPopup(true);
    cxButtonEdit1 = buttonEdit(antet, "cxButtonEdit1", picker("TForm508", 4));
    dxEdit9 = buttonEdit(antet, "dxEdit9", picker("TForm508", 4));
    dxEdit9->edit->setReadOnly(true);
    dxEdit10 = textEdit(antet, "dxEdit10");
    cxLookupComboBox2 = new QComboBox(antet);
    cxLookupComboBox2->setObjectName(QStringLiteral("cxLookupComboBox2"));
    cxButton4 = named<QPushButton>(antet, "cxButton4", "&Curs BNR");
    cxButton4->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    cxCurrencyEdit5 = amountEdit(antet, "cxCurrencyEdit5", 4);
    cxCurrencyEdit5->setValue(1);
    dxEdit2 = buttonEdit(antet, "dxEdit2", picker("TForm68", 13));
    dxEdit11 = textEdit(antet, "dxEdit11", 20);
    dxEdit7 = textEdit(antet, "dxEdit7");
    dxEdit8 = textEdit(antet, "dxEdit8", 50);
    cxTextEdit1 = textEdit(antet, "cxTextEdit1", 50);
    dxEdit4 = buttonEdit(antet, "dxEdit4", picker("TForm33", 304));
    dxEdit5 = buttonEdit(antet, "dxEdit5", picker("TForm33", 305));
    cxButtonEdit4 = buttonEdit(antet, "cxButtonEdit4", picker("TForm33", 306));
    dxCurrencyEdit1 = amountEdit(antet, "dxCurrencyEdit1");
    cxCurrencyEdit4 = amountEdit(antet, "cxCurrencyEdit4");
    dxEdit3 = textEdit(antet, "dxEdit3", 200);
    cxButtonEdit9 = buttonEdit(antet, "cxButtonEdit9", picker("TForm68", 163));
    cxCurrencyEdit3 = amountEdit(antet, "cxCurrencyEdit3", 0);
    cxButtonEdit2 = buttonEdit(antet, "cxButtonEdit2", picker("TForm33", 307));
    cxCurrencyEdit2 = amountEdit(antet, "cxCurrencyEdit2");
    cxCurrencyEdit6 = amountEdit(antet, "cxCurrencyEdit6");
    cxButtonEdit7 = buttonEdit(antet, "cxButtonEdit7", picker("TForm408", 44), true);
    cxButtonEdit8 = buttonEdit(antet, "cxButtonEdit8", picker("TForm407", 45), true);
    cxButtonEdit6 = buttonEdit(antet, "cxButtonEdit6", picker("TForm406", 52), true);
    cxButtonEdit10 = buttonEdit(antet, "cxButtonEdit10", picker("TForm941", 12), true);
    cxTextEdit2 = textEdit(antet, "cxTextEdit2", 50);
    cxTextEdit2->setReadOnly(true);
    dxEdit6 = textEdit(antet, "dxEdit6", 200);
    cxButtonEdit3 = buttonEdit(antet, "cxButtonEdit3", picker("TForm295", 55));
    cxTextEdit3 = textEdit(antet, "cxTextEdit3", 50);
    cxButtonEdit5 = buttonEdit(antet, "cxButtonEdit5", picker("TForm456", 14));
    cxCheckBox2 = named<QCheckBox>(antet, "cxCheckBox2", "Surse proprii");
    cxCheckBox3 = named<QCheckBox>(antet, "cxCheckBox3", "Genereaza nota contabila");

    auto* g = new QGridLayout(antet);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(3);
    const auto pune = [g, antet](int rand, int col, const char* eticheta, QWidget* w, int latime = 1) {
        g->addWidget(new QLabel(QString::fromUtf8(eticheta), antet), rand, col * 2);
        g->addWidget(w, rand, col * 2 + 1, 1, latime);
    };
    auto* nr = new QWidget(antet);
    auto* nrl = new QHBoxLayout(nr);
    nrl->setContentsMargins(0, 0, 0, 0);
    dxEdit1->setMinimumWidth(90);
    nrl->addWidget(dxEdit1, 1);
    nrl->addWidget(LMDCheckBox1);
    pune(0, 0, "Nr. doc.", nr);
    pune(0, 1, "Data", dxDateEdit1);
    pune(0, 2, "Cod cont bancar", cxButtonEdit1);
    pune(1, 0, "Contul bancar in care se face incasarea", dxEdit9);
    pune(1, 1, "Banca", dxEdit10);
    pune(1, 2, "Moneda", cxLookupComboBox2);
    auto* curs = new QWidget(antet);
    auto* cursl = new QHBoxLayout(curs);
    cursl->setContentsMargins(0, 0, 0, 0);
    cursl->addWidget(cxCurrencyEdit5, 1);
    cursl->addWidget(cxButton4);
    pune(2, 0, "Platitor (client)", dxEdit2);
    pune(2, 1, "Cod fiscal", dxEdit11);
    pune(2, 2, "Curs valutar", curs);
    pune(3, 0, "Din contul", dxEdit7);
    pune(3, 1, "De la  banca", dxEdit8);
    pune(3, 2, "Cod SWIFT", cxTextEdit1);
    pune(4, 0, "Cont debitor", dxEdit4);
    pune(4, 1, "Cont creditor", dxEdit5);
    pune(4, 2, "Cont viramente interne", cxButtonEdit4);
    pune(5, 0, "Suma in RON", dxCurrencyEdit1);
    pune(5, 1, "Suma in valuta", cxCurrencyEdit4);
    pune(5, 2, "Partener corespondent", cxButtonEdit9);
    pune(6, 0, "Suma in litere", dxEdit3, 5);
    pune(7, 0, "Nr. nota contabila", cxCurrencyEdit3);
    pune(7, 1, "Cont comision bancar", cxButtonEdit2);
    auto* comision = new QWidget(antet);
    auto* coml = new QHBoxLayout(comision);
    coml->setContentsMargins(0, 0, 0, 0);
    coml->addWidget(cxCurrencyEdit2);
    coml->addWidget(new QLabel(QStringLiteral("Comision bancar in valuta"), comision));
    coml->addWidget(cxCurrencyEdit6);
    pune(7, 2, "Comision bancar (RON)", comision);
    pune(8, 0, "Contul de gestiune", cxButtonEdit7);
    pune(8, 1, "Clasificarea", cxButtonEdit8);
    pune(8, 2, "Centrul de cost", cxButtonEdit6);
    auto* categ = new QWidget(antet);
    auto* cl = new QHBoxLayout(categ);
    cl->setContentsMargins(0, 0, 0, 0);
    cxTextEdit2->setMinimumWidth(120);
    cl->addWidget(cxButtonEdit10);
    cl->addWidget(cxTextEdit2, 1);
    pune(9, 0, "Cod categorie comision", categ);
    pune(9, 1, "Reprezentind", dxEdit6, 3);
    pune(10, 0, "Obiectiv/Lucrare", cxButtonEdit3);
    pune(10, 1, "Ordonator incasare", cxTextEdit3);
    pune(10, 2, "Nr. contract comercial", cxButtonEdit5);
    auto* bife = new QHBoxLayout;
    bife->addWidget(cxCheckBox2);
    bife->addWidget(cxCheckBox3);
    bife->addStretch();
    g->addLayout(bife, 11, 0, 1, 6);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);

    // Enter's jumps through the header
    platform::ui::enterMovesToNextControl(cxLookupComboBox2);
    QWidget::setTabOrder(cxButtonEdit1->edit, cxLookupComboBox2);
    QWidget::setTabOrder(cxLookupComboBox2, dxEdit2->edit);
    QWidget::setTabOrder(dxEdit2->edit, dxEdit4->edit);
    QWidget::setTabOrder(cxCurrencyEdit4, cxButtonEdit2->edit);
    QWidget::setTabOrder(cxButtonEdit10->edit, dxEdit6);
}

QWidget* TForm106::construiesteGrilele()
{
    auto* tabs = new QTabWidget(this);
    const auto pagina = [this, tabs](const char* titlu, platform::ui::Grid* grila, QList<QPushButton*> butoane) {
        auto* p = new QWidget(tabs);
        auto* bara = new QHBoxLayout;
        for (QPushButton* b : butoane) {
            b->setParent(p);
            bara->addWidget(b);
        }
        bara->addStretch();
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(2, 2, 2, 2);
        l->addLayout(bara);
        grila->setParent(p);
        l->addWidget(grila, 1);
        tabs->addTab(p, QString::fromUtf8(titlu));
    };
    const auto grila = [this](const char* nume, QVector<platform::ui::GridColumn> coloane) {
        auto* g = new platform::ui::Grid(this, std::move(coloane));
        g->setObjectName(QLatin1String(nume));
        g->setMultiSelect(true);
        g->setFilterRowVisible(true);
        g->setFooterVisible(true);
        g->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
        g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
        return g;
    };
    factTableView1 = grila("factTableView1", coloaneFacturi());
    repCateg = grila("repCateg", coloaneCategorii());
    datplan = grila("datplan", coloanePlanuri());
    alegeFactura = named<QPushButton>(this, nullptr, "&Alegeti factura ...");
    stergeFactura = named<QPushButton>(this, nullptr, "S&terge");
    valideazaAutomatFacturile = named<QPushButton>(this, nullptr, "&Valideaza automat facturile");
    facturiProforme = named<QPushButton>(this, nullptr, "&Facturi proforme");
    adaugaCategorie = named<QPushButton>(this, nullptr, "Adau&ga");
    stergeCategorie = named<QPushButton>(this, nullptr, "Ste&rge");
    adaugaPlan = named<QPushButton>(this, nullptr, "A&dauga");
    stergePlan = named<QPushButton>(this, nullptr, "Sterg&e");
    pagina("Operatiuni trezorerie facturi", factTableView1,
           {alegeFactura, stergeFactura, valideazaAutomatFacturile, facturiProforme});
    pagina("Repartizarea pe categorii definite", repCateg, {adaugaCategorie, stergeCategorie});
    pagina("Inchide planificari in cash flow", datplan, {adaugaPlan, stergePlan});

    connect(alegeFactura, &QPushButton::clicked, this, &TForm106::alegeFacturi);
    connect(stergeFactura, &QPushButton::clicked, this, &TForm106::stergeFacturi);
    connect(valideazaAutomatFacturile, &QPushButton::clicked, this, &TForm106::valideazaAutomat);
    // the proforma register and the cash-flow plan summary come with their own areas
    facturiProforme->setEnabled(false);
    adaugaPlan->setEnabled(false);

    // cell edits: the row's other amount follows at the order's rate
    platform::ui::GridModel& facturi = factTableView1->model();
    const auto editeazaFactura = [this](bool lei) {
        return [this, lei](int rand, const QString& text) {
            if (rand < 0 || rand >= o_.facturi.size())
                return false;
            AllocationLine& l = o_.facturi[rand];
            const double curs = cxCurrencyEdit5->value();
            if (text.trimmed().isEmpty()) {
                l.curent = l.curentval = 0;
            } else if (lei) {
                l.curent = numar(text);
                l.curentval = rotunjirePar(l.curent / curs);
            } else {
                l.curentval = numar(text);
                l.curent = rotunjirePar(l.curentval * curs);
            }
            afiseazaFacturile();
            return true;
        };
    };
    facturi.setCellEdit(facturi.data().columnIndex(QStringLiteral("curent")), editeazaFactura(true));
    facturi.setCellEdit(facturi.data().columnIndex(QStringLiteral("curentval")), editeazaFactura(false));

    platform::ui::GridModel& categorii = repCateg->model();
    categorii.setCellEdit(categorii.data().columnIndex(QStringLiteral("repCodCategorie")), [this](int rand, const QString& text) {
        if (rand < 0 || rand >= o_.categorii.size())
            return false;
        std::optional<CategorieTrezorerie> c;
        shell::readScoped(rTrans_, s_.messages(), kTitlu,
                          [&] { c = categorieDupaCod(rTrans_, text, QStringLiteral("Incasari")); });
        CategoryLine& l = o_.categorii[rand];
        l.idCategorie = c ? c->id : 0;
        l.cod = c ? c->cod : QString();
        l.denumire = c ? c->denumire : QString();
        afiseazaCategoriile();
        return true;
    });
    const auto editeazaCategorie = [this](bool lei) {
        return [this, lei](int rand, const QString& text) {
            if (rand < 0 || rand >= o_.categorii.size())
                return false;
            CategoryLine& l = o_.categorii[rand];
            const double curs = cxCurrencyEdit5->value();
            if (text.trimmed().isEmpty()) {
                l.suma = l.sumaVal = 0;
            } else if (lei) {
                l.suma = numar(text);
                l.sumaVal = rotunjireSutimi(l.suma / curs);
            } else {
                l.sumaVal = numar(text);
                l.suma = rotunjireSutimi(l.sumaVal * curs);
            }
            afiseazaCategoriile();
            return true;
        };
    };
    categorii.setCellEdit(categorii.data().columnIndex(QStringLiteral("repSuma")), editeazaCategorie(true));
    categorii.setCellEdit(categorii.data().columnIndex(QStringLiteral("repSumaVal")), editeazaCategorie(false));
    connect(repCateg, &platform::ui::Grid::rowChosen, this, [this] { s_.pickers().open(QStringLiteral("TForm941"), 11); });

    platform::ui::GridModel& planuri = datplan->model();
    planuri.setCellEdit(planuri.data().columnIndex(QStringLiteral("dpcurent")), [this](int rand, const QString& text) {
        if (rand < 0 || rand >= o_.planuri.size())
            return false;
        o_.planuri[rand].curent = numar(text);
        afiseazaPlanurile();
        return true;
    });
    planuri.setCellEdit(planuri.data().columnIndex(QStringLiteral("dpDescriere")), [this](int rand, const QString& text) {
        if (rand < 0 || rand >= o_.planuri.size())
            return false;
        o_.planuri[rand].descriere = text;
        return true;
    });

    connect(adaugaCategorie, &QPushButton::clicked, this, [this] {
        CategoryLine l;
        if (o_.categorii.isEmpty()) {
            l.suma = dxCurrencyEdit1->value();
            l.sumaVal = cxCurrencyEdit4->value();
        }
        o_.categorii.append(l);
        afiseazaCategoriile();
        repCateg->positionOnRow(o_.categorii.size() - 1);
    });
    const auto stergeSelectate = [this](platform::ui::Grid* grila, auto& lista, const char* intrebare) {
        if (lista.isEmpty() || !s_.messages().confirma(kOrdine, QString::fromUtf8(intrebare), 1))
            return;
        QList<int> randuri = grila->selectedRows();
        std::sort(randuri.begin(), randuri.end(), std::greater<int>());
        for (int r : randuri)
            if (r >= 0 && r < lista.size())
                lista.removeAt(r);
    };
    connect(stergeCategorie, &QPushButton::clicked, this, [this, stergeSelectate] {
        stergeSelectate(repCateg, o_.categorii, "Sigur sterg pozitiile selectate  ?");
        afiseazaCategoriile();
    });
    connect(stergePlan, &QPushButton::clicked, this, [this, stergeSelectate] {
        stergeSelectate(datplan, o_.planuri, "Sigur sterg pozitiile selectate  ?");
        afiseazaPlanurile();
    });
    tabs->setMinimumHeight(200);
    return tabs;
}

void TForm106::legaAntetul()
{
    connect(LMDCheckBox1, &QCheckBox::toggled, this, [this](bool manual) {
        if (afisare_)
            return;
        dxEdit1->setReadOnly(!manual);
        if (manual)
            dxEdit1->clear();
        else
            numarPropus();
    });
    connect(cxButtonEdit1->edit, &QLineEdit::editingFinished, this, [this] { cautaContBancar(cxButtonEdit1->edit->text(), false); });
    connect(cxLookupComboBox2, &QComboBox::activated, this, [this] {
        const QString simbol = simbolMoneda();
        o_.simbolMoneda = simbol;
        if (simbol == kRon || s_.context().CaleIni.isEmpty())
            return;
        const QString cod = platform::ini::IniFile(s_.context().CaleIni)
                                .readString(QStringLiteral("TREZORERIE_") + simbol, QStringLiteral("NrCodBancarIncasari"));
        if (!cod.trimmed().isEmpty())
            cautaContBancar(cod, true);
    });
    connect(cxButton4, &QPushButton::clicked, this, &TForm106::cursBnr);
    connect(cxCurrencyEdit5, &QDoubleSpinBox::editingFinished, this, &TForm106::cursModificat);
    connect(dxEdit2->edit, &QLineEdit::editingFinished, this, [this] { cautaPartener(false); });
    connect(cxButtonEdit9->edit, &QLineEdit::editingFinished, this, [this] { cautaPartener(true); });
    const std::pair<ButtonEdit*, int> conturi[] = {{dxEdit4, ContDebit}, {dxEdit5, ContCredit}, {cxButtonEdit4, ContViramente},
                                                   {cxButtonEdit2, ContComision}};
    for (const auto& [edit, camp] : conturi)
        connect(edit->edit, &QLineEdit::editingFinished, this, [this, camp = camp] { cautaContContabil(camp); });
    connect(dxCurrencyEdit1, &QDoubleSpinBox::editingFinished, this, &TForm106::sumaRonModificata);
    connect(cxCurrencyEdit4, &QDoubleSpinBox::editingFinished, this, &TForm106::sumaValutaModificata);
    connect(cxCurrencyEdit2, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!afisare_)
            cxCurrencyEdit6->setValue(rotunjirePar(cxCurrencyEdit2->value() / cxCurrencyEdit5->value()));
    });
    connect(cxCurrencyEdit6, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!afisare_)
            cxCurrencyEdit2->setValue(rotunjirePar(cxCurrencyEdit6->value() * cxCurrencyEdit5->value()));
    });
    connect(cxCurrencyEdit3, &QDoubleSpinBox::editingFinished, this, &TForm106::cautaNota);
    connect(cxButtonEdit7->edit, &QLineEdit::editingFinished, this, [this] {
        cautaCodAnalitic(cxButtonEdit7, QStringLiteral("select * from CONTGEST  where SIMBOL=:param "), "IDCONT", o_.idContGest);
    });
    connect(cxButtonEdit8->edit, &QLineEdit::editingFinished, this, [this] {
        cautaCodAnalitic(cxButtonEdit8, QStringLiteral("select * from CONTCLASIFICARE  where SIMBOLC=:param "), "IDCLASIF",
                         o_.idClasificare);
    });
    connect(cxButtonEdit6->edit, &QLineEdit::editingFinished, this, [this] {
        cautaCodAnalitic(cxButtonEdit6, QStringLiteral("select * from CONTGESTIUNI  where SIMBOL=:param "), "IDGESTIUNE",
                         o_.idCentruCost);
    });
    connect(cxButtonEdit10->edit, &QLineEdit::editingFinished, this, &TForm106::cautaCategorieComision);
}

void TForm106::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    for (const auto& [edit, picker] : {std::pair{cxButtonEdit7, "TForm408"}, {cxButtonEdit8, "TForm407"}, {cxButtonEdit6, "TForm406"},
                                       {cxButtonEdit3, "TForm295"}, {cxButtonEdit5, "TForm456"}, {dxEdit2, "TForm68"},
                                       {cxButtonEdit9, "TForm68"}})
        edit->button->setEnabled(s_.pickers().canOpen(QString::fromLatin1(picker)));
    if (e->spontaneous() || property("pornit").toBool())
        return;
    setProperty("pornit", true);
    if (o_.modificare == 0)
        valoriImplicite();
}

void TForm106::incarcaMonedele()
{
    const QString inainte = simbolMoneda();
    cxLookupComboBox2->clear();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from monede order by IDMONEDA"));
        for (q.open(); !q.eof(); q.next())
            cxLookupComboBox2->addItem(q.field("DENUMIRE").asString().trimmed(), q.field("SIMBOL").asString().trimmed());
    });
    if (cxLookupComboBox2->findData(kRon) < 0)
        cxLookupComboBox2->insertItem(0, kRon, kRon);
    const int i = cxLookupComboBox2->findData(inainte.isEmpty() ? o_.simbolMoneda : inainte);
    cxLookupComboBox2->setCurrentIndex(std::max(0, i));
}

QString TForm106::simbolMoneda() const
{
    return cxLookupComboBox2->currentData().toString();
}

void TForm106::valoriImplicite()
{
    const shell::WorkingContext& ctx = s_.context();
    cxTextEdit3->setText(ctx.NumePrenumeUtilizator);
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        cxCheckBox3->setChecked(shell::CautaValoare(s_.tg().dgest, rTrans_, QStringLiteral("constante"), QStringLiteral("valoare"),
                                                    QStringLiteral("denumire"),
                                                    QStringLiteral("Genereaza nota contabila la OP de incasat"))
                                == QStringLiteral("Da"));
    });
    dxDateEdit1->setDate(QDate::currentDate());
    incarcaMonedele();
    QString cod;
    if (modApelare_ == 0 && !ctx.CaleIni.isEmpty()) {
        platform::ini::IniFile ini(ctx.CaleIni);
        cod = ini.readString(QStringLiteral("TREZORERIE"), QStringLiteral("NrCodBancarIncasari"));
        LMDCheckBox1->setChecked(ini.readString(QStringLiteral("TREZORERIE"), QStringLiteral("NrOpAutomatIncasari")) != u"true");
    }
    if (!LMDCheckBox1->isChecked())
        numarPropus();
    if (modApelare_ == 0 && !cod.trimmed().isEmpty())
        cautaContBancar(cod, true);
}

void TForm106::numarPropus()
{
    // a preview: the save takes the number
    int nr = 0;
    shell::readScoped(wTrans_, s_.messages(), kTitlu, [&] {
        nr = shell::UrmatoareaValoareGenerator(QStringLiteral("NRORDINOP"), s_.tg().dgest, wTrans_, 0) + 1;
    });
    o_.nrOrdin = nr;
    dxEdit1->setText(QString::number(nr));
    dxEdit1->setReadOnly(true);
}

void TForm106::cautaContBancar(const QString& text, bool exact)
{
    const QString cod = text.trimmed();
    if (cod.isEmpty()) {
        if (o_.idContBancar != 0) {
            o_.idContBancar = 0;
            o_.codBanca.clear();
            dxEdit9->edit->clear();
            dxEdit10->clear();
        }
        return;
    }
    if (!exact && cod == o_.codBanca)
        return;
    std::optional<ContBancar> c;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = contDupaCod(rTrans_, cod); });
    if (!c) {
        o_.idContBancar = 0;
        dxEdit9->edit->clear();
        dxEdit10->clear();
        cxButtonEdit1->edit->clear();
        return;
    }
    shell::PickedRow r;
    r.set(QStringLiteral("IDCONT"), c->idCont);
    r.set(QStringLiteral("CONT"), c->cont);
    r.set(QStringLiteral("BANCA"), c->banca);
    r.set(QStringLiteral("CODBANCA"), cod);
    r.set(QStringLiteral("IDNOTA"), c->idNota);
    r.set(QStringLiteral("NRNOTA"), c->nrNota);
    r.set(QStringLiteral("IDCONTCONTABIL"), c->idContContabil);
    r.set(QStringLiteral("DENCONT"), c->contContabil);
    r.set(QStringLiteral("INCASARE"), c->incasare);
    alegeContBancar(r);
}

void TForm106::alegeContBancar(const shell::PickedRow& r)
{
    o_.idContBancar = r.integer(QStringLiteral("IDCONT"));
    dxEdit9->edit->setText(r.text(QStringLiteral("CONT")));
    dxEdit10->setText(r.text(QStringLiteral("BANCA")));
    o_.codBanca = r.text(QStringLiteral("CODBANCA"));
    cxButtonEdit1->edit->setText(o_.codBanca);
    o_.idNota = r.integer(QStringLiteral("IDNOTA"));
    cxCurrencyEdit3->setValue(r.integer(QStringLiteral("NRNOTA")));
    if (r.text(QStringLiteral("INCASARE")) == QStringLiteral("Credit")) {
        o_.idContCredit = r.integer(QStringLiteral("IDCONTCONTABIL"));
        dxEdit5->edit->setText(r.value(QStringLiteral("DENCONT")).toString());
    } else {
        o_.idContDebit = r.integer(QStringLiteral("IDCONTCONTABIL"));
        dxEdit4->edit->setText(r.value(QStringLiteral("DENCONT")).toString());
    }
}

void TForm106::cautaContContabil(int camp)
{
    ButtonEdit* edituri[] = {dxEdit4, dxEdit5, cxButtonEdit4, cxButtonEdit2};
    int* ids[] = {&o_.idContDebit, &o_.idContCredit, &o_.idContViramente, &o_.idContComision};
    QLineEdit* e = edituri[camp]->edit;
    const QString simbol = e->text().trimmed();
    if (simbol.isEmpty()) {
        *ids[camp] = 0;
        return;
    }
    int id = -1;
    QString felcont;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select idcont, felcont from ncont where dencont=:param"));
        q.set("param", simbol);
        q.open();
        if (!q.eof()) {
            id = q.field("IDCONT").asInt();
            felcont = q.field("FELCONT").asString().trimmed();
        }
    });
    const QString titlu = QStringLiteral("Planul de conturi");
    if (id < 0 || felcont == u"P") {
        s_.messages().eroare(titlu, id < 0 ? QStringLiteral("Contul introdus nu exista !!!! ") : QStringLiteral("Contul introdus are analitice !!!!"));
        e->setFocus();
        return;
    }
    *ids[camp] = id;
}

void TForm106::alegeCont(int camp, int id, const QString& simbol)
{
    ButtonEdit* edituri[] = {dxEdit4, dxEdit5, cxButtonEdit4, cxButtonEdit2};
    int* ids[] = {&o_.idContDebit, &o_.idContCredit, &o_.idContViramente, &o_.idContComision};
    edituri[camp]->edit->setText(simbol);
    *ids[camp] = id;
}

void TForm106::cautaPartener(bool corespondent)
{
    ButtonEdit* edit = corespondent ? cxButtonEdit9 : dxEdit2;
    const QString text = edit->edit->text().trimmed();
    const auto goleste = [&] {
        edit->edit->clear();
        if (corespondent) {
            o_.idPartenerCorespondent = 0;
            denumireCorespondent_.clear();
        } else {
            o_.idPartener = 0;
            denumirePartener_.clear();
            for (QLineEdit* e : {dxEdit7, dxEdit8, cxTextEdit1, dxEdit11})
                e->clear();
        }
    };
    if (text.isEmpty()) {
        goleste();
        return;
    }
    if (text == (corespondent ? denumireCorespondent_ : denumirePartener_))
        return;
    QList<shell::PickedRow> randuri;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from parteneri where lower(denumire) like :param and idpartener<>0"));
        q.set("param", text.toLower() + u'%');
        for (q.open(); !q.eof() && randuri.size() < 2; q.next()) {
            shell::PickedRow r;
            r.set(QStringLiteral("IDPARTENER"), q.field("IDPARTENER").asInt());
            r.set(QStringLiteral("DENUMIRE"), q.field("DENUMIRE").asString());
            r.set(QStringLiteral("CODFISC"), q.field("CODFISC").asString());
            randuri << r;
        }
        if (randuri.size() == 1 && !corespondent) {
            // the payer's first bank account that is not blocked
            q.setSql(QStringLiteral("select * from pbcont where idpart=:id and coalesce(blocat,0)<>1 order by id"));
            q.set("id", randuri[0].integer(QStringLiteral("IDPARTENER")));
            q.open();
            if (!q.eof()) {
                randuri[0].set(QStringLiteral("PBCONT.NRCONT"), q.field("NRCONT").asString());
                randuri[0].set(QStringLiteral("PBCONT.BANCA"), q.field("BANCA").asString());
                randuri[0].set(QStringLiteral("PBCONT.AGENTIA"), q.field("AGENTIA").asString());
                randuri[0].set(QStringLiteral("PBCONT.LOCALITATEA"), q.field("LOCALITATEA").asString());
                randuri[0].set(QStringLiteral("PBCONT.SWIFT"), q.field("SWIFT").asString());
            }
        }
    });
    if (randuri.isEmpty()) {
        goleste();
        return;
    }
    if (randuri.size() == 1) {
        if (corespondent) {
            alegeCorespondent(randuri[0].integer(QStringLiteral("IDPARTENER")), randuri[0].text(QStringLiteral("DENUMIRE")));
        } else {
            alegePlatitor(randuri[0], false);
        }
        return;
    }
    goleste();
    if (!s_.pickers().canOpen(QStringLiteral("TForm68")))
        return;
    s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, text.toLower() + u'%'});
    s_.pickers().open(QStringLiteral("TForm68"), corespondent ? 163 : 13);
}

void TForm106::alegePlatitor(const shell::PickedRow& r, bool golesteBanca)
{
    if (golesteBanca) {
        dxEdit7->clear();
        dxEdit8->clear();
    }
    o_.idPartener = r.integer(QStringLiteral("IDPARTENER"));
    denumirePartener_ = r.text(QStringLiteral("DENUMIRE"));
    dxEdit2->edit->setText(denumirePartener_);
    dxEdit11->setText(r.text(QStringLiteral("CODFISC")));
    // the payer's alerts for incoming orders (application code 4)
    shell::readScoped(rTrans_, s_.messages(), kTitlu,
                      [&] { shell::ArataAlertelePartenerului(s_.tg().dgest, rTrans_, o_.idPartener, 4); });
    if (r.has(QStringLiteral("PBCONT.NRCONT"))) {
        dxEdit7->setText(r.text(QStringLiteral("PBCONT.NRCONT")));
        QString banca = r.text(QStringLiteral("PBCONT.BANCA"));
        for (const char* c : {"PBCONT.AGENTIA", "PBCONT.LOCALITATEA"})
            if (!r.text(QLatin1String(c)).isEmpty())
                banca += u',' + r.text(QLatin1String(c));
        dxEdit8->setText(banca);
        cxTextEdit1->setText(r.text(QStringLiteral("PBCONT.SWIFT")));
    }
}

void TForm106::alegeCorespondent(int id, const QString& denumire)
{
    o_.idPartenerCorespondent = id;
    denumireCorespondent_ = denumire;
    cxButtonEdit9->edit->setText(denumire);
}

void TForm106::cautaNota()
{
    const int nr = qRound(cxCurrencyEdit3->value());
    if (nr == 0) {
        o_.idNota = 0;
        return;
    }
    std::optional<int> id;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { id = notaDupaNumar(rTrans_, nr); });
    if (!id) {
        s_.messages().eroare(kOrdine, QStringLiteral("Nu gasesc nota introdusa"));
        o_.idNota = 0;
        cxCurrencyEdit3->setValue(0);
        return;
    }
    o_.idNota = *id;
}

void TForm106::cautaCodAnalitic(ButtonEdit* edit, const QString& sql, const char* coloanaId, int& tinta)
{
    const QString cod = edit->edit->text().trimmed();
    int id = 0;
    if (!cod.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTrans_);
            q.setSql(sql);
            q.set("param", cod);
            q.open();
            if (!q.eof())
                id = q.field(QLatin1String(coloanaId)).asInt();
        });
    tinta = id;
    if (id == 0)
        edit->edit->clear();
}

void TForm106::cautaCategorieComision()
{
    std::optional<CategorieTrezorerie> c;
    shell::readScoped(rTrans_, s_.messages(), kTitlu,
                      [&] { c = categorieDupaCod(rTrans_, cxButtonEdit10->edit->text(), QStringLiteral("Plati")); });
    alegeCategorieComision(c ? c->id : 0, c ? c->cod : QString(), c ? c->denumire : QString());
}

void TForm106::alegeCategorieComision(int id, const QString& cod, const QString& denumire)
{
    o_.idCategComision = id;
    cxButtonEdit10->edit->setText(cod);
    cxTextEdit2->setText(denumire);
}

void TForm106::alegeCategorieRand(int id, const QString& cod, const QString& denumire)
{
    const int r = repCateg->currentRow();
    if (r < 0 || r >= o_.categorii.size())
        return;
    o_.categorii[r].idCategorie = id;
    o_.categorii[r].cod = cod;
    o_.categorii[r].denumire = denumire;
    afiseazaCategoriile();
}

void TForm106::cursBnr()
{
    const QString simbol = simbolMoneda();
    if (simbol == kRon)
        return;
    if (!dxDateEdit1->date().isValid())
        dxDateEdit1->setDate(QDate::currentDate());
    const double inainte = cxCurrencyEdit5->value();
    double curs = s_.state<shell::CursuriValutare>().cursCuDescarcare(simbol, dxDateEdit1->date()).value_or(inainte);
    if (curs == 0 || curs == -1)
        curs = 1;
    cxCurrencyEdit5->setValue(curs);
    if (curs != inainte)
        CalculCurs();
}

void TForm106::cursModificat()
{
    if (afisare_)
        return;
    if (cxCurrencyEdit5->value() == 0)
        cxCurrencyEdit5->setValue(1);
    CalculCurs();
}

void TForm106::CalculCurs()
{
    citesteAntetul(o_);
    treasury::CalculCurs(o_);
    afiseazaSumele();
    afiseazaFacturile();
}

void TForm106::sumaRonModificata()
{
    if (afisare_)
        return;
    citesteAntetul(o_);
    o_.sumaValuta = rotunjirePar(o_.sumaRon / o_.curs);
    afiseazaSumele();
}

void TForm106::sumaValutaModificata()
{
    if (afisare_)
        return;
    citesteAntetul(o_);
    o_.sumaRon = rotunjirePar(o_.sumaValuta * o_.curs);
    afiseazaSumele();
}

void TForm106::afiseazaSumele()
{
    afisare_ = true;
    cxCurrencyEdit5->setValue(o_.curs);
    dxCurrencyEdit1->setValue(o_.sumaRon);
    cxCurrencyEdit4->setValue(o_.sumaValuta);
    cxCurrencyEdit2->setValue(o_.comision);
    cxCurrencyEdit6->setValue(o_.comisionVal);
    shell::TCifreToLitere litere;
    litere.SetCharCase(shell::TCifreToLitere::ecLowerCase);
    litere.SeteazaMoneda(shell::TCifreToLitere::moRON);
    litere.SetZecimale(shell::TCifreToLitere::noCuZecimaleLitere);
    litere.SetPuneAcronimul(false);
    QString text;
    litere.Convert(text, o_.sumaRon);
    dxEdit3->setText(text);
    afisare_ = false;
    recalculeazaRamas();
}

void TForm106::recalculeazaRamas()
{
    cxCurrencyEdit1->setValue(ramasDeJustificatRon(o_));
    cxCurrencyEdit7->setValue(ramasDeJustificatValuta(o_));
}

void TForm106::afiseazaFacturile()
{
    const int curent = factTableView1->currentRow();
    factTableView1->fillRows(int(o_.facturi.size()), [this](int i) {
        const AllocationLine& l = o_.facturi[i];
        return QVariantList{l.factCont, l.nrdoc, l.datadoc, l.partener, l.totdoc, l.plinc, l.rest, l.totdocval, l.plincval,
                            l.restval, l.curent, l.curentval, l.id, l.iddocfact, l.idpart};
    });
    factTableView1->positionOnRow(curent);
    recalculeazaRamas();
}

void TForm106::afiseazaCategoriile()
{
    const int curent = repCateg->currentRow();
    repCateg->fillRows(int(o_.categorii.size()), [this](int i) {
        const CategoryLine& l = o_.categorii[i];
        return QVariantList{l.cod, l.denumire, l.suma, l.sumaVal, l.idCategorie};
    });
    repCateg->positionOnRow(curent);
}

void TForm106::afiseazaPlanurile()
{
    datplan->fillRows(int(o_.planuri.size()), [this](int i) {
        const PlanLine& p = o_.planuri[i];
        return QVariantList{p.datorie, p.grupare, p.moneda, p.dataScadentei, p.total, p.rezolvata, p.ramas, p.curent,
                            p.descriere, p.idBuget, p.idIndexBuget};
    });
}

void TForm106::citesteAntetul(IncomingOrder& o) const
{
    o.nrDoc = dxEdit1->text();
    o.nrGeneratManual = LMDCheckBox1->isChecked();
    o.data = dxDateEdit1->date();
    o.simbolMoneda = simbolMoneda().isEmpty() ? kRon : simbolMoneda();
    o.numeMoneda = cxLookupComboBox2->currentText();
    o.curs = cxCurrencyEdit5->value() == 0 ? 1 : cxCurrencyEdit5->value();
    o.sumaRon = dxCurrencyEdit1->value();
    o.sumaValuta = cxCurrencyEdit4->value();
    o.comision = cxCurrencyEdit2->value();
    o.comisionVal = cxCurrencyEdit6->value();
    o.sumaInLitere = dxEdit3->text();
    o.contBancar = dxEdit9->edit->text();
    o.banca = dxEdit10->text();
    o.platitor = dxEdit2->edit->text();
    o.codFiscal = dxEdit11->text();
    o.dinContul = dxEdit7->text();
    o.deLaBanca = dxEdit8->text();
    o.swift = cxTextEdit1->text();
    o.contDebit = dxEdit4->edit->text();
    o.contCredit = dxEdit5->edit->text();
    o.contViramente = cxButtonEdit4->edit->text();
    o.contComision = cxButtonEdit2->edit->text();
    o.reprezentand = dxEdit6->text();
    o.ordonator = cxTextEdit3->text();
    o.nrNota = qRound(cxCurrencyEdit3->value());
    o.genereazaNota = cxCheckBox3->isChecked();
    o.surseProprii = cxCheckBox2->isChecked();
}

IncomingOrder TForm106::ordin() const
{
    IncomingOrder o = o_;
    citesteAntetul(o);
    return o;
}

void TForm106::incarca(const IncomingOrder& o)
{
    o_ = o;
    afisare_ = true;
    incarcaMonedele();
    cxLookupComboBox2->setCurrentIndex(std::max(0, cxLookupComboBox2->findData(o.simbolMoneda)));
    dxEdit6->setText(o.reprezentand);
    if (o.data.isValid())
        dxDateEdit1->setDate(o.data);
    dxEdit3->setText(o.sumaInLitere);
    dxEdit7->setText(o.dinContul);
    dxEdit8->setText(o.deLaBanca);
    dxEdit9->edit->setText(o.contBancar);
    dxEdit10->setText(o.banca);
    dxEdit11->setText(o.codFiscal);
    dxEdit4->edit->setText(o.contDebit);
    dxEdit5->edit->setText(o.contCredit);
    dxEdit2->edit->setText(o.platitor);
    denumirePartener_ = o.platitor;
    dxEdit1->setText(o.nrDoc);
    cxCheckBox3->setChecked(o.areNotaContabila);
    cxCheckBox3->setEnabled(!o.areNotaContabila);
    cxButtonEdit3->edit->setText(o.lucrare);
    cxTextEdit1->setText(o.swift);
    cxButtonEdit4->edit->setText(o.contViramente);
    cxButtonEdit5->edit->setText(o.nrContract);
    cxTextEdit3->setText(o.ordonator);
    cxButtonEdit10->edit->setText(o.codCategComision);
    cxTextEdit2->setText(o.denCategComision);
    cxCheckBox2->setChecked(o.surseProprii);
    cxButtonEdit7->edit->setText(o.contGest);
    cxButtonEdit8->edit->setText(o.clasificare);
    cxButtonEdit6->edit->setText(o.centruCost);
    if (o.idPartenerCorespondent != 0) {
        cxButtonEdit9->edit->setText(o.partenerCorespondent);
        denumireCorespondent_ = o.partenerCorespondent;
    }
    cxCurrencyEdit3->setValue(o.nrNota);
    cxButtonEdit2->edit->setText(o.contComision);
    if (!o.codBanca.isEmpty())
        cxButtonEdit1->edit->setText(o.codBanca);
    afisare_ = false;
    afiseazaSumele();
    afiseazaCategoriile();
    afiseazaFacturile();
    afiseazaPlanurile();
}

void TForm106::alegeFacturi()
{
    if (o_.idPartener == 0) {
        s_.messages().eroare(kOrdine, QStringLiteral("Selectati partenerul !!!"));
        return;
    }
    citesteAntetul(o_);
    auto* picker = new TForm331(s_);
    picker->SeteazaModAlegere(16);
    picker->SeteazaFel(QStringLiteral("De incasat"));
    picker->seteazaTitluriColoane(QStringLiteral("Suma incasata(RON)"), QStringLiteral("Ramas de incasat(RON)"),
                                  QStringLiteral("Suma incasata (valuta)"), QStringLiteral("Ramas de incasat(valuta)"));
    picker->SeteazaContPartener(dxEdit5->edit->text().trimmed());
    picker->SeteazaIdPartener(o_.idPartener);
    picker->SeteazaSimbolMoneda(o_.simbolMoneda);
    showModally(picker);
    if (!o_.facturi.isEmpty())
        dxEdit2->setEnabled(false);
    recalculeazaRamas();
}

void TForm106::adaugaFactura(const AllocationLine& l, const QString& nrContract, int idContract, const QString& contBancarPlatitor)
{
    o_.facturi.append(liniePropusa(l, simbolMoneda(), cxCurrencyEdit5->value()));
    if (o_.idContract == 0) {
        o_.idContract = idContract;
        cxButtonEdit5->edit->setText(nrContract);
    }
    if (!contBancarPlatitor.trimmed().isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTrans_);
            q.setSql(QStringLiteral("select * from PBCONT where NRCONT=:NRCONT"));
            q.set("NRCONT", contBancarPlatitor);
            q.open();
            if (!q.eof()) {
                dxEdit7->setText(q.field("NRCONT").asString());
                dxEdit8->setText(q.field("BANCA").asString());
            }
        });
    afiseazaFacturile();
}

void TForm106::stergeFacturi()
{
    if (o_.facturi.isEmpty()
        || !s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg pozitiile selectate ?"), 1))
        return;
    QList<int> randuri = factTableView1->selectedRows();
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri)
        if (r >= 0 && r < o_.facturi.size())
            o_.facturi.removeAt(r);
    const double ramasValuta = cxCurrencyEdit7->value();
    afiseazaFacturile();
    // only the lei remainder follows a deletion
    cxCurrencyEdit7->setValue(ramasValuta);
}

void TForm106::valideazaAutomat()
{
    citesteAntetul(o_);
    const bool lei = o_.simbolMoneda == kRon;
    if ((lei && o_.sumaRon == 0) || (!lei && o_.sumaValuta == 0)) {
        s_.messages().eroare(QStringLiteral("Planul de conturi"),
                             lei ? QStringLiteral(" Introduceti suma in RON !!! ") : QStringLiteral(" Introduceti suma in valuta !!! "));
        dxCurrencyEdit1->setFocus();
        return;
    }
    QList<AllocationLine> candidati;
    shell::readScoped(rTrans_, s_.messages(), kTitlu,
                      [&] { candidati = candidatiDistribuire(rTrans_, o_, QDate::currentDate()); });
    o_.facturi = distribuieAutomat(o_, candidati);
    afiseazaFacturile();
}

void TForm106::LMDButton1Click()
{
    const shell::WorkingContext& ctx = s_.context();
    IncomingOrder o = ordin();
    if (const auto e = verificaOrdinIncasare(o, ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(e->titlu, e->text);
        if (e->titlu == kOrdine)
            dxDateEdit1->setFocus();
        return;
    }
    if (cursUnuInValuta(o)
        && !s_.messages().confirma(QStringLiteral("Ordin de plata"),
                                   QStringLiteral("Moneda nu este RON, dar cursul valutar este 1 !!! Continuati ???")))
        return;
    const bool nou = o.modificare == 0;
    if (!s_.messages().confirma(QStringLiteral("Ordin de plata"),
                                nou ? QStringLiteral("Sigur salvez ORDINUL DE PLATA DE INCASAT in baza de date")
                                    : QStringLiteral("Sigur modific ORDINUL DE PLATA DE INCASAT in baza de date"),
                                nou ? 0 : 3))
        return;
    LMDButton1->setEnabled(false);
    const shell::JurnalDocumente& jurnal = s_.state<shell::JurnalDocumente>();
    ContextSalvare c{s_.tg().dgest, wTrans_, rTrans_, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator,
                     ctx.NumeCalculator, ctx.DataFirma.centrudecontare, jurnal, s_.messages()};
    const bool salvat = shell::ScrieInBazaServer(wTrans_, s_.messages(), QStringLiteral("Ordine de plata/incasare"), [&] {
        if (o.genereazaNota && !jurnal.scrie)
            throw std::runtime_error("jurnalul nu este disponibil");
        scrieOrdinIncasare(o, c);
    });
    o_.idDoc = o.idDoc;
    o_.idJurnCont = o.idJurnCont;
    o_.nrOrdin = o.nrOrdin;
    LMDButton1->setEnabled(true);
    if (!salvat)
        return;
    dxEdit1->setText(o.nrDoc);
    dupaSalvareOrdinIncasare(o, c);
    close();
}

void TForm106::scrieIni()
{
    if (s_.context().CaleIni.isEmpty())
        return;
    platform::ini::IniFile ini(s_.context().CaleIni);
    const QString simbol = simbolMoneda();
    ini.writeString(simbol == kRon || simbol.isEmpty() ? QStringLiteral("TREZORERIE") : QStringLiteral("TREZORERIE_") + simbol,
                    QStringLiteral("NrCodBancarIncasari"), cxButtonEdit1->edit->text().trimmed());
    ini.writeString(QStringLiteral("TREZORERIE"), QStringLiteral("NrOpAutomatIncasari"),
                    LMDCheckBox1->isChecked() ? QStringLiteral("false") : QStringLiteral("true"));
}

void TForm106::closeEvent(QCloseEvent* e)
{
    scrieIni();
    if (auto* registru = s_.commands().window<TForm111>())
        registru->dupaOrdin(o_.idDoc);
    QWidget::closeEvent(e);
}

} // namespace treasury
