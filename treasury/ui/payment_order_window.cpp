#include "treasury/ui/payment_order_window.h"

#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/document_journal.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/text/cifre_to_litere.h"
#include "treasury/bank_accounts.h"
#include "treasury/incoming_order_checks.h"
#include "treasury/open_items.h"
#include "treasury/order_amounts.h"
#include "treasury/payment_order_checks.h"
#include "treasury/payment_order_save.h"
#include "treasury/treasury_categories.h"
#include "treasury/ui/open_items_picker.h"
#include "treasury/ui/payment_orders_window.h"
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

const QString kTitlu = QStringLiteral("Ordine de plata - plati");
const QString kOrdine = QStringLiteral("Ordine de plata");
const QString kRon = QStringLiteral("RON");

using platform::ui::ValueKind;

platform::ui::Grid* grila(QWidget* parent, const char* nume, QVector<platform::ui::GridColumn> coloane)
{
    auto* g = new platform::ui::Grid(parent, std::move(coloane));
    g->setObjectName(QLatin1String(nume));
    g->setMultiSelect(true);
    g->setFooterVisible(true);
    g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    return g;
}

// A grid page: its buttons over it.
QWidget* pagina(QWidget* parent, platform::ui::Grid* g, const QList<QPushButton*>& butoane)
{
    auto* p = new QWidget(parent);
    auto* bara = new QHBoxLayout;
    for (QPushButton* b : butoane)
        bara->addWidget(b);
    bara->addStretch();
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(2, 2, 2, 2);
    l->addLayout(bara);
    l->addWidget(g, 1);
    return p;
}

double numar(const QString& text)
{
    return QLocale().toDouble(text.trimmed());
}

QString inLitere(double suma)
{
    shell::TCifreToLitere litere;
    litere.SetCharCase(shell::TCifreToLitere::ecLowerCase);
    litere.SeteazaMoneda(shell::TCifreToLitere::moRON);
    litere.SetZecimale(shell::TCifreToLitere::noCuZecimaleLitere);
    litere.SetPuneAcronimul(false);
    QString text;
    litere.Convert(text, suma);
    return text;
}

} // namespace

TForm277::TForm277(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm277"));
    setWindowTitle(kTitlu);
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);

    QWidget* antet = construiesteAntet();
    QWidget* grile = construiesteGrilele();
    LMDButton1 = named<QPushButton>(this, "LMDButton1", "&Salveaza");
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "&Iesire");
    cxCurrencyEdit7 = amountEdit(this, "cxCurrencyEdit7");
    cxCurrencyEdit1 = amountEdit(this, "cxCurrencyEdit1");
    auto* jos = new QHBoxLayout;
    jos->addWidget(LMDButton1);
    jos->addWidget(LMDButton2);
    jos->addStretch();
    for (const auto& [eticheta, camp] : {std::pair{"Ramas de justificat (valuta)", cxCurrencyEdit7},
                                         {"Ramas de justificat (RON)", cxCurrencyEdit1}}) {
        camp->setReadOnly(true);
        jos->addWidget(new QLabel(QString::fromLatin1(eticheta), this));
        jos->addWidget(camp);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(antet);
    l->addWidget(grile, 1);
    l->addLayout(jos);
    resize(1300, 720);

    legaAntetul();
    connect(LMDButton1, &QPushButton::clicked, this, &TForm277::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
    afiseazaSumele();
}

QWidget* TForm277::construiesteAntet()
{
    auto* antet = new QWidget(this);
    const auto picker = [this](const char* nume, int mod) {
        return [this, nume, mod] { s_.pickers().open(QString::fromLatin1(nume), mod); };
    };
    dxEdit1 = textEdit(antet, "dxEdit1", 30);
    LMDCheckBox1 = named<QCheckBox>(antet, "LMDCheckBox1", "Nr. generat manual");
    LMDCheckBox1->setChecked(true);
    dxDateEdit1 = new QDateEdit(antet);
    dxDateEdit1->setObjectName(QStringLiteral("dxDateEdit1"));
    dxDateEdit1->setCalendarPopup(true);
    dxDateEdit1->setDate(QDate::currentDate());
    cxButtonEdit1 = buttonEdit(antet, "cxButtonEdit1", picker("TForm508", 1));
    dxEdit9 = buttonEdit(antet, "dxEdit9", picker("TForm508", 1));
    dxEdit9->edit->setReadOnly(true);
    dxEdit10 = textEdit(antet, "dxEdit10");
    cxLookupComboBox2 = new QComboBox(antet);
    cxLookupComboBox2->setObjectName(QStringLiteral("cxLookupComboBox2"));
    cxButton4 = named<QPushButton>(antet, "cxButton4", "&Curs BNR");
    cxButton4->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    cxCurrencyEdit5 = amountEdit(antet, "cxCurrencyEdit5", 4);
    cxCurrencyEdit5->setValue(1);
    dxEdit2 = buttonEdit(antet, "dxEdit2", [this] {
        if (!o_.aprobat)
            s_.pickers().open(QStringLiteral("TForm68"), 1);
    });
    dxEdit11 = textEdit(antet, "dxEdit11", 20);
    dxEdit7 = textEdit(antet, "dxEdit7");
    dxEdit8 = textEdit(antet, "dxEdit8", 50);
    cxTextEdit1 = textEdit(antet, "cxTextEdit1", 50);
    dxEdit4 = buttonEdit(antet, "dxEdit4", picker("TForm33", 8));
    dxEdit5 = buttonEdit(antet, "dxEdit5", picker("TForm33", 11));
    cxButtonEdit4 = buttonEdit(antet, "cxButtonEdit4", picker("TForm33", 14));
    dxCurrencyEdit1 = amountEdit(antet, "dxCurrencyEdit1");
    cxCurrencyEdit4 = amountEdit(antet, "cxCurrencyEdit4");
    dxEdit3 = textEdit(antet, "dxEdit3", 200);
    cxButtonEdit9 = buttonEdit(antet, "cxButtonEdit9", picker("TForm68", 132));
    cxCurrencyEdit3 = amountEdit(antet, "cxCurrencyEdit3", 0);
    cxButtonEdit2 = buttonEdit(antet, "cxButtonEdit2", picker("TForm33", 90));
    cxCurrencyEdit2 = amountEdit(antet, "cxCurrencyEdit2");
    cxCurrencyEdit6 = amountEdit(antet, "cxCurrencyEdit6");
    cxButtonEdit7 = buttonEdit(antet, "cxButtonEdit7", picker("TForm408", 35), true);
    cxButtonEdit8 = buttonEdit(antet, "cxButtonEdit8", picker("TForm407", 31), true);
    cxButtonEdit6 = buttonEdit(antet, "cxButtonEdit6", picker("TForm406", 37), true);
    cxButtonEdit10 = buttonEdit(antet, "cxButtonEdit10", picker("TForm941", 1), true);
    cxTextEdit2 = textEdit(antet, "cxTextEdit2", 50);
    cxTextEdit2->setReadOnly(true);
    dxEdit6 = textEdit(antet, "dxEdit6", 200);
    cxTextEdit3 = textEdit(antet, "cxTextEdit3", 50);
    cxTextEdit4 = textEdit(antet, "cxTextEdit4", 50);
    cxButtonEdit3 = buttonEdit(antet, "cxButtonEdit3", picker("TForm295", 21));
    cxLookupComboBox1 = new QComboBox(antet);
    cxLookupComboBox1->setObjectName(QStringLiteral("cxLookupComboBox1"));
    cxCheckBox2 = named<QCheckBox>(antet, "cxCheckBox2", "Surse proprii");
    cxCheckBox1 = named<QCheckBox>(antet, "cxCheckBox1", "Dividende");
    cxCheckBox3 = named<QCheckBox>(antet, "cxCheckBox3", "Genereaza nota contabila");
    cxCheckBox3->setChecked(true);

    auto* g = new QGridLayout(antet);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(3);
    const auto rand = [g, antet](QWidget* a, QWidget* b = nullptr) {
        auto* w = new QWidget(antet);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a, 1);
        if (b)
            l->addWidget(b);
        return w;
    };
    auto* actionar = new QLabel(QStringLiteral("Actionar"), antet);
    const struct {
        const char* eticheta;
        QWidget* camp;
        int latime;
    } campuri[] = {
        {"Nr. doc.", rand(dxEdit1, LMDCheckBox1), 1}, {"Data", dxDateEdit1, 1}, {"Cod cont bancar", cxButtonEdit1, 1},
        {"Contul  bancar din care se face plata", dxEdit9, 1}, {"Banca", dxEdit10, 1}, {"Moneda", cxLookupComboBox2, 1},
        {"Beneficiar", dxEdit2, 1}, {"Cod fiscal", dxEdit11, 1}, {"Curs valutar", rand(cxCurrencyEdit5, cxButton4), 1},
        {"In contul", dxEdit7, 1}, {"La banca", dxEdit8, 1}, {"Cod SWIFT", cxTextEdit1, 1},
        {"Cont debitor", dxEdit4, 1}, {"Cont creditor", dxEdit5, 1}, {"Cont viramente interne", cxButtonEdit4, 1},
        {"Suma in RON", dxCurrencyEdit1, 1}, {"Suma in valuta", cxCurrencyEdit4, 1}, {"Partener corespondent", cxButtonEdit9, 1},
        {"Suma in litere", dxEdit3, 5},
        {"Nr. nota contabila", cxCurrencyEdit3, 1}, {"Cont comision bancar", cxButtonEdit2, 1},
        {"Comision bancar (RON)", rand(cxCurrencyEdit2, cxCurrencyEdit6), 1},
        {"Contul de gestiune", cxButtonEdit7, 1}, {"Clasificarea", cxButtonEdit8, 1}, {"Centrul de cost", cxButtonEdit6, 1},
        {"Cod categorie comision", rand(cxButtonEdit10, cxTextEdit2), 1}, {"Reprezentand", dxEdit6, 3},
        {"Obiectiv/Lucrare", cxButtonEdit3, 1}, {"Ordonator", cxTextEdit3, 1}, {"Planificari la plata", cxTextEdit4, 1},
    };
    // three label-field pairs a row; a wide field takes the places it spans
    int i = 0;
    for (const auto& c : campuri) {
        g->addWidget(new QLabel(QString::fromLatin1(c.eticheta), antet), i / 3, (i % 3) * 2);
        g->addWidget(c.camp, i / 3, (i % 3) * 2 + 1, 1, c.latime);
        i += c.latime / 2 + 1;
    }
    auto* bife = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cxCheckBox2, cxCheckBox1, actionar, cxLookupComboBox1, cxCheckBox3})
        bife->addWidget(w);
    bife->addStretch();
    g->addLayout(bife, i / 3 + 1, 0, 1, 6);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    cxLookupComboBox1->setVisible(false);
    actionar->setVisible(false);
    connect(cxCheckBox1, &QCheckBox::toggled, this, [this, actionar](bool dividende) {
        cxLookupComboBox1->setVisible(dividende);
        actionar->setVisible(dividende);
    });
    return antet;
}

QWidget* TForm277::construiesteGrilele()
{
    auto* tabs = new QTabWidget(this);
    factTableView1 = grila(this, "factTableView1",
                           {column("factCont", "Cont contabil"), column("nrdoc", "Nr. document"),
                            column("datadoc", "Data", ValueKind::Date), column("partener", "Partener").count(QStringLiteral("#")),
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
                            column("idpart", "idpart", ValueKind::Integer).hidden(false)});
    repCateg = grila(this, "repCateg",
                     {column("repCodCategorie", "Cod categorie").count(QStringLiteral("#")).editableInPlace(),
                      column("repDenumire", "Denumire"),
                      amountColumn("repSuma", "Suma repartizata in RON").sum().editableInPlace(),
                      amountColumn("repSumaVal", "Suma repartizata in valuta").sum().editableInPlace(),
                      column("repIDCategorie", "IdCategorie", ValueKind::Integer).hidden(false)});
    planNecesare = grila(this, "planNecesare",
                         {column("PlanDenumire", "Planificator necesare de achizitie").count(QStringLiteral("#")),
                          column("PlanDescriere", "Descriere operatie"),
                          column("planIdPlanificator", "planIdPlanificator", ValueKind::Integer).hidden(false),
                          column("planTipPlanificare", "planTipPlanificare").hidden(false)});
    datplan = grila(this, "datplan",
                    {column("dpDatorie", "Denumire planificare").count(QStringLiteral("#")), column("dpGrupare", "Grupare"),
                     column("dpMoneda", "Moneda de referinta"), column("dpDataScad", "Data scadentei", ValueKind::Date),
                     amountColumn("dpTotal", "Suma in Ron").sum(), amountColumn("dpRezolvata", "Suma rezolvata").sum(),
                     amountColumn("dpRamas", "Ramas de rezolvat").sum(), amountColumn("dpcurent", "Operatia curenta").sum()});
    alegeFactura = named<QPushButton>(this, nullptr, "&Alegeti factura ...");
    stergeFactura = named<QPushButton>(this, nullptr, "S&terge");
    valideazaAutomatFacturile = named<QPushButton>(this, nullptr, "&Valideaza automat facturile");
    adaugaCategorie = named<QPushButton>(this, nullptr, "Adau&ga");
    stergeCategorie = named<QPushButton>(this, nullptr, "Ste&rge");
    adaugaNecesar = named<QPushButton>(this, nullptr, "A&dauga");
    adaugaPlan = named<QPushButton>(this, nullptr, "Ad&auga");
    tabs->addTab(pagina(tabs, factTableView1, {alegeFactura, stergeFactura, valideazaAutomatFacturile}),
                 QStringLiteral("Operatiuni trezorerie facturi"));
    tabs->addTab(pagina(tabs, repCateg, {adaugaCategorie, stergeCategorie}), QStringLiteral("Repartizarea pe categorii definite"));
    tabs->addTab(pagina(tabs, planNecesare, {adaugaNecesar}), QStringLiteral("Inchide planificari necesare de achizii"));
    tabs->addTab(pagina(tabs, datplan, {adaugaPlan}), QStringLiteral("Inchide planificari in cash flow"));
    // the purchase plannings and the cash-flow plans come with their own areas
    adaugaNecesar->setEnabled(false);
    adaugaPlan->setEnabled(false);

    connect(alegeFactura, &QPushButton::clicked, this, &TForm277::alegeFacturi);
    connect(stergeFactura, &QPushButton::clicked, this, &TForm277::stergeFacturi);
    connect(valideazaAutomatFacturile, &QPushButton::clicked, this, &TForm277::valideazaAutomat);

    // a typed amount brings its other side at the order's rate
    const auto editareSuma = [this](auto lista, auto lei, auto valuta, bool inLei, auto rotunjire) {
        return [=, this](int r, const QString& text) {
            auto& linii = *lista;
            if (r < 0 || r >= linii.size())
                return false;
            auto& l = linii[r];
            const double curs = cxCurrencyEdit5->value();
            if (text.trimmed().isEmpty())
                l.*lei = l.*valuta = 0;
            else if (inLei)
                l.*valuta = rotunjire((l.*lei = numar(text)) / curs);
            else
                l.*lei = rotunjire((l.*valuta = numar(text)) * curs);
            afiseazaGrilele();
            return true;
        };
    };
    platform::ui::GridModel& facturi = factTableView1->model();
    for (const bool lei : {true, false})
        facturi.setCellEdit(facturi.data().columnIndex(lei ? QStringLiteral("curent") : QStringLiteral("curentval")),
                            editareSuma(&o_.facturi, &AllocationLine::curent, &AllocationLine::curentval, lei, rotunjirePar));
    platform::ui::GridModel& categorii = repCateg->model();
    for (const bool lei : {true, false})
        categorii.setCellEdit(categorii.data().columnIndex(lei ? QStringLiteral("repSuma") : QStringLiteral("repSumaVal")),
                              editareSuma(&o_.categorii, &CategoryLine::suma, &CategoryLine::sumaVal, lei, rotunjireSutimi));
    categorii.setCellEdit(categorii.data().columnIndex(QStringLiteral("repCodCategorie")), [this](int r, const QString& text) {
        if (r < 0 || r >= o_.categorii.size())
            return false;
        std::optional<CategorieTrezorerie> c;
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = categorieDupaCod(rTrans_, text, QStringLiteral("Plati")); });
        o_.categorii[r] = {c ? c->id : 0, c ? c->cod : QString(), c ? c->denumire : QString(), o_.categorii[r].suma,
                           o_.categorii[r].sumaVal};
        afiseazaGrilele();
        return true;
    });
    connect(repCateg, &platform::ui::Grid::rowChosen, this, [this] { s_.pickers().open(QStringLiteral("TForm941"), 2); });
    connect(adaugaCategorie, &QPushButton::clicked, this, [this] {
        CategoryLine l;
        if (o_.categorii.isEmpty()) {
            l.suma = dxCurrencyEdit1->value();
            l.sumaVal = cxCurrencyEdit4->value();
        }
        o_.categorii.append(l);
        afiseazaGrilele();
        repCateg->positionOnRow(int(o_.categorii.size()) - 1);
    });
    connect(stergeCategorie, &QPushButton::clicked, this, [this] {
        if (o_.categorii.isEmpty() || !s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg pozitiile selectate  ?"), 1))
            return;
        QList<int> randuri = repCateg->selectedRows();
        std::sort(randuri.begin(), randuri.end(), std::greater<int>());
        for (int r : randuri)
            if (r >= 0 && r < o_.categorii.size())
                o_.categorii.removeAt(r);
        afiseazaGrilele();
    });
    tabs->setMinimumHeight(200);
    return tabs;
}

void TForm277::legaAntetul()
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
    connect(cxButtonEdit1->edit, &QLineEdit::editingFinished, this, [this] { cautaContBancar(cxButtonEdit1->edit->text()); });
    connect(cxLookupComboBox2, &QComboBox::activated, this, [this] {
        const QString simbol = simbolMoneda();
        if (simbol == kRon || s_.context().CaleIni.isEmpty())
            return;
        const QString cod = platform::ini::IniFile(s_.context().CaleIni)
                                .readString(QStringLiteral("TREZORERIE_") + simbol, QStringLiteral("NrCodBancar"));
        if (!cod.trimmed().isEmpty()) {
            o_.codBanca.clear();
            cautaContBancar(cod);
        }
    });
    connect(cxButton4, &QPushButton::clicked, this, &TForm277::cursBnr);
    connect(cxCurrencyEdit5, &QDoubleSpinBox::editingFinished, this, [this] {
        if (afisare_)
            return;
        if (cxCurrencyEdit5->value() == 0)
            cxCurrencyEdit5->setValue(1);
        CalculCurs();
    });
    connect(dxEdit2->edit, &QLineEdit::editingFinished, this, &TForm277::cautaBeneficiar);
    const std::pair<ButtonEdit*, int> conturi[] = {{dxEdit4, ContDebit}, {dxEdit5, ContCredit}, {cxButtonEdit4, ContViramente},
                                                   {cxButtonEdit2, ContComision}};
    for (const auto& [edit, camp] : conturi)
        connect(edit->edit, &QLineEdit::editingFinished, this, [this, camp = camp] { cautaContContabil(camp); });
    connect(dxCurrencyEdit1, &QDoubleSpinBox::editingFinished, this, [this] { sumaModificata(true); });
    connect(cxCurrencyEdit4, &QDoubleSpinBox::editingFinished, this, [this] { sumaModificata(false); });
    connect(cxCurrencyEdit2, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!afisare_)
            cxCurrencyEdit6->setValue(rotunjirePar(cxCurrencyEdit2->value() / cxCurrencyEdit5->value()));
    });
    connect(cxCurrencyEdit6, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!afisare_)
            cxCurrencyEdit2->setValue(rotunjirePar(cxCurrencyEdit6->value() * cxCurrencyEdit5->value()));
    });
    connect(cxCurrencyEdit3, &QDoubleSpinBox::editingFinished, this, &TForm277::cautaNota);
    connect(cxButtonEdit10->edit, &QLineEdit::editingFinished, this, [this] {
        std::optional<CategorieTrezorerie> c;
        shell::readScoped(rTrans_, s_.messages(), kTitlu,
                          [&] { c = categorieDupaCod(rTrans_, cxButtonEdit10->edit->text(), QStringLiteral("Plati")); });
        alegeCategorieComision(c ? c->id : 0, c ? c->cod : QString(), c ? c->denumire : QString());
    });
}

void TForm277::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    for (const auto& [edit, picker] : {std::pair{cxButtonEdit7, "TForm408"}, {cxButtonEdit8, "TForm407"}, {cxButtonEdit6, "TForm406"},
                                       {cxButtonEdit3, "TForm295"}, {dxEdit2, "TForm68"}, {cxButtonEdit9, "TForm68"},
                                       {cxButtonEdit1, "TForm508"}, {dxEdit9, "TForm508"}})
        edit->button->setEnabled(s_.pickers().canOpen(QString::fromLatin1(picker)));
    if (e->spontaneous() || property("pornit").toBool())
        return;
    setProperty("pornit", true);
    const shell::WorkingContext& ctx = s_.context();
    LMDButton1->setEnabled(!ctx.LunaInchisa);
    if (o_.modificare == 0)
        valoriImplicite();
    for (QWidget* w : std::initializer_list<QWidget*>{dxCurrencyEdit1, cxCurrencyEdit4, cxCurrencyEdit5, dxEdit2->edit})
        w->setEnabled(!o_.aprobat);
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        o_.obiectivObligatoriu = shell::CautaValoare(s_.tg().dgest, rTrans_, QStringLiteral("constante"), QStringLiteral("valoare"),
                                                     QStringLiteral("denumire"), QStringLiteral("Obiectiv obligatoriu"))
                                 == QStringLiteral("Da");
    });
    dxEdit1->setFocus();
}

void TForm277::incarcaListele()
{
    const QString inainte = simbolMoneda().isEmpty() ? o_.simbolMoneda : simbolMoneda();
    cxLookupComboBox2->clear();
    cxLookupComboBox1->clear();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from monede order by IDMONEDA"));
        for (q.open(); !q.eof(); q.next())
            cxLookupComboBox2->addItem(q.field("DENUMIRE").asString().trimmed(), q.field("SIMBOL").asString().trimmed());
        q.close();
        q.setSql(QStringLiteral("select ID,NUMESIPRENUME from ACTIONAR order by NUMESIPRENUME"));
        for (q.open(); !q.eof(); q.next())
            cxLookupComboBox1->addItem(q.field("NUMESIPRENUME").asString().trimmed(), q.field("ID").asInt());
    });
    if (cxLookupComboBox2->findData(kRon) < 0)
        cxLookupComboBox2->insertItem(0, kRon, kRon);
    cxLookupComboBox2->setCurrentIndex(std::max(0, cxLookupComboBox2->findData(inainte)));
    cxLookupComboBox1->setCurrentIndex(cxLookupComboBox1->findData(o_.idActionar));
}

QString TForm277::simbolMoneda() const
{
    return cxLookupComboBox2->currentData().toString();
}

void TForm277::valoriImplicite()
{
    const shell::WorkingContext& ctx = s_.context();
    cxTextEdit3->setText(ctx.NumePrenumeUtilizator);
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        cxCheckBox3->setChecked(shell::CautaValoare(s_.tg().dgest, rTrans_, QStringLiteral("constante"), QStringLiteral("valoare"),
                                                    QStringLiteral("denumire"),
                                                    QStringLiteral("Genereaza nota contabila la OP de plata"))
                                == QStringLiteral("Da"));
    });
    incarcaListele();
    if (modApelare_ != 0 || ctx.CaleIni.isEmpty())
        return;
    platform::ini::IniFile ini(ctx.CaleIni);
    LMDCheckBox1->setChecked(ini.readString(QStringLiteral("TREZORERIE"), QStringLiteral("NrOpAutomatPlati")) != u"true");
    if (!LMDCheckBox1->isChecked())
        numarPropus();
    const QString cod = ini.readString(QStringLiteral("TREZORERIE"), QStringLiteral("NrCodBancarPlati"));
    if (!cod.trimmed().isEmpty()) {
        o_.codBanca.clear();
        cautaContBancar(cod);
    }
}

void TForm277::numarPropus()
{
    // a preview: the save draws the number
    int nr = 0;
    shell::readScoped(wTrans_, s_.messages(), kTitlu, [&] {
        nr = shell::UrmatoareaValoareGenerator(QStringLiteral("NRORDIN"), s_.tg().dgest, wTrans_, 0) + 1;
    });
    o_.nrOrdin = nr;
    dxEdit1->setText(QString::number(nr));
    dxEdit1->setReadOnly(true);
}

void TForm277::cautaContBancar(const QString& text)
{
    const QString cod = text.trimmed();
    if (cod.isEmpty()) {
        if (o_.idContBancar != 0)
            alegeContBancar(0, QString(), QString(), QString(), o_.idNota, qRound(cxCurrencyEdit3->value()), true, 0, QString());
        return;
    }
    if (cod == o_.codBanca)
        return;
    std::optional<ContBancar> c;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = contDupaCod(rTrans_, cod); });
    if (!c) {
        cxButtonEdit1->edit->clear();
        cautaContBancar(QString());
        return;
    }
    alegeContBancar(c->idCont, c->codBanca, c->cont, c->banca, c->idNota, c->nrNota, c->plata == QStringLiteral("Credit"),
                    c->idContContabil, c->contContabil);
}

void TForm277::alegeContBancar(int idCont, const QString& cod, const QString& cont, const QString& banca, int idNota,
                               int nrNota, bool plataCredit, int idContContabil, const QString& contContabil)
{
    o_.idContBancar = idCont;
    o_.codBanca = cod;
    cxButtonEdit1->edit->setText(cod);
    dxEdit9->edit->setText(cont);
    dxEdit10->setText(banca);
    if (idCont == 0)
        return;
    o_.idNota = idNota;
    cxCurrencyEdit3->setValue(nrNota);
    // the bank account is the paying side: credit unless the account says otherwise
    alegeCont(plataCredit ? ContCredit : ContDebit, idContContabil, contContabil);
}

void TForm277::cautaContContabil(int camp)
{
    const ButtonEdit* edituri[] = {dxEdit4, dxEdit5, cxButtonEdit4, cxButtonEdit2};
    const QString simbol = edituri[camp]->edit->text().trimmed();
    if (simbol.isEmpty()) {
        alegeCont(camp, 0, QString());
        return;
    }
    int id = -1;
    bool analitice = false;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select idcont, felcont from ncont where dencont=:param"));
        q.set("param", simbol);
        q.open();
        if (!q.eof()) {
            id = q.field("IDCONT").asInt();
            analitice = q.field("FELCONT").asString().trimmed() == u"P";
        }
    });
    if (id < 0 || analitice) {
        s_.messages().eroare(QStringLiteral("Planul de conturi"), id < 0 ? QStringLiteral("Contul introdus nu exista !!!! ")
                                                                          : QStringLiteral("Contul introdus are analitice !!!!"));
        edituri[camp]->edit->setFocus();
        return;
    }
    alegeCont(camp, id, simbol);
}

void TForm277::alegeCont(int camp, int id, const QString& simbol)
{
    ButtonEdit* edituri[] = {dxEdit4, dxEdit5, cxButtonEdit4, cxButtonEdit2};
    int* ids[] = {&o_.idContDebit, &o_.idContCredit, &o_.idContViramente, &o_.idContComision};
    edituri[camp]->edit->setText(simbol);
    *ids[camp] = id;
}

void TForm277::cautaBeneficiar()
{
    const QString text = dxEdit2->edit->text().trimmed();
    if (text == o_.platitor.trimmed() && o_.idPartener != 0)
        return;
    QList<shell::PickedRow> randuri;
    if (!text.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTrans_);
            q.setSql(QStringLiteral("select * from parteneri where lower(denumire) like :param and idpartener<>0"));
            q.set("param", text.toLower() + u'%');
            for (q.open(); !q.eof() && randuri.size() < 2; q.next()) {
                shell::PickedRow r;
                for (const char* c : {"IDPARTENER", "DENUMIRE", "CODFISC"})
                    r.set(QLatin1String(c), q.field(QLatin1String(c)).asString());
                randuri << r;
            }
        });
    if (randuri.size() == 1) {
        alegeBeneficiar(randuri[0]);
        return;
    }
    o_.idPartener = 0;
    o_.platitor.clear();
    dxEdit2->edit->clear();
    dxEdit11->clear();
    if (randuri.size() > 1 && s_.pickers().canOpen(QStringLiteral("TForm68"))) {
        s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, text.toLower() + u'%'});
        s_.pickers().open(QStringLiteral("TForm68"), 1);
    }
}

void TForm277::alegeBeneficiar(const shell::PickedRow& r)
{
    o_.idPartener = r.integer(QStringLiteral("IDPARTENER"));
    o_.platitor = r.text(QStringLiteral("DENUMIRE"));
    dxEdit2->edit->setText(o_.platitor);
    dxEdit11->setText(r.text(QStringLiteral("CODFISC")));
    dxEdit7->clear();
    dxEdit8->clear();
    // the payee's first bank account that is not blocked
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from pbcont where idpart=:id and coalesce(blocat,0)<>1 order by id"));
        q.set("id", o_.idPartener);
        q.open();
        if (q.eof())
            return;
        dxEdit7->setText(q.field("NRCONT").asString().trimmed());
        QStringList banca{q.field("BANCA").asString().trimmed()};
        for (const char* c : {"AGENTIA", "LOCALITATEA"})
            if (!q.field(QLatin1String(c)).asString().trimmed().isEmpty())
                banca << q.field(QLatin1String(c)).asString().trimmed();
        dxEdit8->setText(banca.join(u','));
        cxTextEdit1->setText(q.field("SWIFT").asString().trimmed());
    });
}

void TForm277::alegeCorespondent(int id, const QString& denumire)
{
    o_.idPartenerCorespondent = id;
    o_.partenerCorespondent = denumire;
    cxButtonEdit9->edit->setText(denumire);
}

void TForm277::cautaNota()
{
    const int nr = qRound(cxCurrencyEdit3->value());
    std::optional<int> id = 0;
    if (nr != 0)
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { id = notaDupaNumar(rTrans_, nr); });
    if (!id) {
        s_.messages().eroare(kOrdine, QStringLiteral("Nu gasesc nota introdusa"));
        cxCurrencyEdit3->setValue(0);
    }
    o_.idNota = id.value_or(0);
}

void TForm277::alegeCategorieComision(int id, const QString& cod, const QString& denumire)
{
    o_.idCategComision = id;
    cxButtonEdit10->edit->setText(cod);
    cxTextEdit2->setText(denumire);
}

void TForm277::alegeCategorieRand(int id, const QString& cod, const QString& denumire)
{
    const int r = repCateg->currentRow();
    if (r < 0 || r >= o_.categorii.size())
        return;
    o_.categorii[r] = {id, cod, denumire, o_.categorii[r].suma, o_.categorii[r].sumaVal};
    afiseazaGrilele();
}

void TForm277::cursBnr()
{
    const QString simbol = simbolMoneda();
    if (simbol == kRon)
        return;
    const double inainte = cxCurrencyEdit5->value();
    double curs = s_.state<shell::CursuriValutare>().cursCuDescarcare(simbol, dxDateEdit1->date()).value_or(inainte);
    if (curs == 0 || curs == -1)
        curs = 1;
    cxCurrencyEdit5->setValue(curs);
    if (curs != inainte)
        CalculCurs();
}

void TForm277::CalculCurs()
{
    citesteAntetul(o_);
    treasury::CalculCurs(o_);
    afiseazaSumele();
    afiseazaGrilele();
}

void TForm277::sumaModificata(bool lei)
{
    if (afisare_)
        return;
    citesteAntetul(o_);
    if (lei)
        o_.sumaValuta = rotunjirePar(o_.sumaRon / o_.curs);
    else
        o_.sumaRon = rotunjirePar(o_.sumaValuta * o_.curs);
    afiseazaSumele();
}

void TForm277::afiseazaSumele()
{
    afisare_ = true;
    cxCurrencyEdit5->setValue(o_.curs);
    dxCurrencyEdit1->setValue(o_.sumaRon);
    cxCurrencyEdit4->setValue(o_.sumaValuta);
    cxCurrencyEdit2->setValue(o_.comision);
    cxCurrencyEdit6->setValue(o_.comisionVal);
    dxEdit3->setText(inLitere(o_.sumaRon));
    afisare_ = false;
    cxCurrencyEdit1->setValue(ramasDeJustificatRon(o_));
    cxCurrencyEdit7->setValue(ramasDeJustificatValuta(o_));
}

void TForm277::afiseazaGrilele()
{
    const int curent = factTableView1->currentRow();
    factTableView1->fillRows(int(o_.facturi.size()), [this](int i) {
        const AllocationLine& l = o_.facturi[i];
        return QVariantList{l.factCont, l.nrdoc, l.datadoc, l.partener, l.totdoc, l.plinc, l.rest, l.totdocval, l.plincval,
                            l.restval, l.curent, l.curentval, l.id, l.iddocfact, l.idpart};
    });
    factTableView1->positionOnRow(curent);
    const int categorie = repCateg->currentRow();
    repCateg->fillRows(int(o_.categorii.size()), [this](int i) {
        const CategoryLine& l = o_.categorii[i];
        return QVariantList{l.cod, l.denumire, l.suma, l.sumaVal, l.idCategorie};
    });
    repCateg->positionOnRow(categorie);
    planNecesare->fillRows(int(o_.planificariAchizitii.size()), [this](int i) {
        const PurchasePlanningLine& p = o_.planificariAchizitii[i];
        return QVariantList{QString::number(p.idPlanificare), p.descriere, p.idPlanificare, p.tipPlanificare};
    });
    datplan->fillRows(int(o_.planuri.size()), [this](int i) {
        const PlanLine& p = o_.planuri[i];
        return QVariantList{p.datorie, p.grupare, p.moneda, p.dataScadentei, p.total, p.rezolvata, p.ramas, p.curent};
    });
    cxCurrencyEdit1->setValue(ramasDeJustificatRon(o_));
    cxCurrencyEdit7->setValue(ramasDeJustificatValuta(o_));
}

void TForm277::citesteAntetul(PaymentOrder& o) const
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
    o.planificariText = cxTextEdit4->text();
    o.nrNota = qRound(cxCurrencyEdit3->value());
    o.genereazaNota = cxCheckBox3->isChecked();
    o.surseProprii = cxCheckBox2->isChecked();
    o.dividend = cxCheckBox1->isChecked();
    o.idActionar = o.dividend ? cxLookupComboBox1->currentData().toInt() : 0;
}

PaymentOrder TForm277::ordin() const
{
    PaymentOrder o = o_;
    citesteAntetul(o);
    return o;
}

void TForm277::incarca(const PaymentOrder& o)
{
    o_ = o;
    afisare_ = true;
    incarcaListele();
    const std::pair<QLineEdit*, QString> texte[] = {
        {dxEdit1, o.nrDoc}, {dxEdit6, o.reprezentand}, {dxEdit7, o.dinContul}, {dxEdit8, o.deLaBanca},
        {dxEdit9->edit, o.contBancar}, {dxEdit10, o.banca}, {dxEdit11, o.codFiscal}, {dxEdit4->edit, o.contDebit},
        {dxEdit5->edit, o.contCredit}, {dxEdit2->edit, o.platitor}, {cxButtonEdit3->edit, o.lucrare},
        {cxTextEdit1, o.swift}, {cxButtonEdit4->edit, o.contViramente}, {cxTextEdit3, o.ordonator},
        {cxTextEdit4, o.planificariText}, {cxButtonEdit10->edit, o.codCategComision}, {cxTextEdit2, o.denCategComision},
        {cxButtonEdit7->edit, o.contGest}, {cxButtonEdit8->edit, o.clasificare}, {cxButtonEdit6->edit, o.centruCost},
        {cxButtonEdit9->edit, o.partenerCorespondent}, {cxButtonEdit2->edit, o.contComision},
        {cxButtonEdit1->edit, o.codBanca}};
    for (const auto& [edit, text] : texte)
        edit->setText(text);
    if (o.data.isValid())
        dxDateEdit1->setDate(o.data);
    cxCheckBox3->setChecked(o.areNotaContabila);
    cxCheckBox3->setEnabled(!o.areNotaContabila);
    cxCheckBox2->setChecked(o.surseProprii);
    cxCheckBox1->setChecked(o.dividend);
    cxCurrencyEdit3->setValue(o.nrNota);
    afisare_ = false;
    afiseazaSumele();
    dxEdit3->setText(o.sumaInLitere);
    afiseazaGrilele();
}

void TForm277::alegeFacturi()
{
    if (o_.idPartener == 0) {
        s_.messages().eroare(kOrdine, QStringLiteral("Selectati partenerul !!!"));
        return;
    }
    citesteAntetul(o_);
    auto* picker = new TForm331(s_);
    picker->SeteazaModAlegere(3);
    picker->SeteazaFel(QStringLiteral("De plata"));
    picker->seteazaTitluriColoane(QStringLiteral("Suma achitata(RON)"), QStringLiteral("Ramas de achitat(RON)"),
                                  QStringLiteral("Suma achitata(valuta)"), QStringLiteral("Ramas de achitat(valuta)"));
    picker->SeteazaContPartener(dxEdit4->edit->text().trimmed());
    picker->SeteazaIdPartener(o_.idPartener);
    picker->SeteazaSimbolMoneda(o_.simbolMoneda);
    showModally(picker);
    if (!o_.facturi.isEmpty())
        dxEdit2->setEnabled(false);
    afiseazaGrilele();
}

void TForm277::adaugaFactura(const AllocationLine& l)
{
    o_.facturi.append(liniePropusa(l, simbolMoneda(), cxCurrencyEdit5->value()));
    afiseazaGrilele();
}

void TForm277::stergeFacturi()
{
    if (o_.facturi.isEmpty() || !s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg pozitiile selectate ?"), 1))
        return;
    QList<int> randuri = factTableView1->selectedRows();
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri)
        if (r >= 0 && r < o_.facturi.size())
            o_.facturi.removeAt(r);
    afiseazaGrilele();
}

void TForm277::valideazaAutomat()
{
    citesteAntetul(o_);
    const bool lei = o_.simbolMoneda == kRon;
    if ((lei && o_.sumaRon == 0) || (!lei && o_.sumaValuta == 0)) {
        s_.messages().eroare(QStringLiteral("Planul de conturi"),
                             lei ? QStringLiteral(" Introduceti suma in RON !!! ") : QStringLiteral(" Introduceti suma in valuta !!! "));
        (lei ? dxCurrencyEdit1 : cxCurrencyEdit4)->setFocus();
        return;
    }
    QList<AllocationLine> candidati;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        candidati = candidatiDistribuire(rTrans_, o_.idPartener, QStringLiteral("De plata"), o_.contDebit, o_.simbolMoneda,
                                         QDate::currentDate());
    });
    o_.facturi = distribuieAutomat(o_, candidati);
    afiseazaGrilele();
}

void TForm277::LMDButton1Click()
{
    const shell::WorkingContext& ctx = s_.context();
    PaymentOrder o = ordin();
    if (const auto e = verificaOrdinPlata(o, ctx.LunaCurenta, ctx.AnulCurent)) {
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
                                nou ? QStringLiteral("Sigur salvez ORDINUL DE PLATA EMIS in baza de date")
                                    : QStringLiteral("Sigur modific ORDINUL DE PLATA EMIS in baza de date"),
                                nou ? 0 : 3))
        return;
    LMDButton1->setEnabled(false);
    const shell::JurnalDocumente& jurnal = s_.state<shell::JurnalDocumente>();
    ContextSalvare c{s_.tg().dgest, wTrans_, rTrans_, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator,
                     ctx.NumeCalculator, ctx.DataFirma.centrudecontare, jurnal, s_.messages()};
    const bool salvat = shell::ScrieInBazaServer(wTrans_, s_.messages(), QStringLiteral("Ordine de plata/incasare"), [&] {
        if (o.genereazaNota && !jurnal.scrie)
            throw std::runtime_error("jurnalul nu este disponibil");
        scrieOrdinPlata(o, c);
    });
    o_.idDoc = o.idDoc;
    o_.idJurnCont = o.idJurnCont;
    LMDButton1->setEnabled(true);
    if (!salvat)
        return;
    dxEdit1->setText(o.nrDoc);
    dupaSalvareOrdinPlata(o, c);
    close();
}

void TForm277::scrieIni()
{
    if (s_.context().CaleIni.isEmpty())
        return;
    platform::ini::IniFile ini(s_.context().CaleIni);
    ini.writeString(QStringLiteral("TREZORERIE"), QStringLiteral("NrOpAutomatPlati"),
                    LMDCheckBox1->isChecked() ? QStringLiteral("false") : QStringLiteral("true"));
    const QString simbol = simbolMoneda();
    const bool lei = simbol == kRon || simbol.isEmpty();
    ini.writeString(lei ? QStringLiteral("TREZORERIE") : QStringLiteral("TREZORERIE_") + simbol,
                    lei ? QStringLiteral("NrCodBancarPlati") : QStringLiteral("NrCodBancar"),
                    cxButtonEdit1->edit->text().trimmed());
}

void TForm277::closeEvent(QCloseEvent* e)
{
    scrieIni();
    if (auto* registru = s_.commands().window<TForm278>())
        registru->dupaOrdin(o_.idDoc);
    QWidget::closeEvent(e);
}

} // namespace treasury
