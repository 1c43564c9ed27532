#include "treasury/ui/incoming_orders_window.h"

#include "platform/db/query.h"
#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/core/audit.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/picked_rows.h"
#include "shell/commands/posted_note_viewer.h"
#include "shell/commands/document_journal.h"
#include "treasury/incoming_order_save.h"
#include "treasury/treasury_categories.h"
#include "treasury/ui/incoming_order_window.h"
#include "treasury/ui/treasury_categories_window.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTime>
#include <QShowEvent>
#include <QVBoxLayout>

#include <stdexcept>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Dosar  OP - incasari");
const QString kOrdine = QStringLiteral("Ordine de plata");
const QString kLayout = QStringLiteral("dosarordplatai.ini");

QVector<platform::ui::GridColumn> coloaneOrdine()
{
    const auto suma = [](const char* f, const char* c) { return amountColumn(f, c).sum(); };
    const auto ascuns = [](const char* f, ValueKind k = ValueKind::Integer) { return column(f, f, k).hidden(false); };
    return {column("STATUSORDIN", "Status ordin"),
            column("IDDOC", "Nr. ordine", ValueKind::Integer).count(QStringLiteral("#")),
            column("NROP", "Nr. doc"),
            column("DATA", "Data", ValueKind::Date),
            column("LUNAEMIT", "Luna", ValueKind::Integer),
            column("ANULEMIT", "Anul", ValueKind::Integer),
            column("BENEFICIAR", "Client"),
            column("LUCRARE", "Obiectiv/ Lucrare"),
            suma("VALOARE", "Suma in RON"),
            suma("REZOLVAT", "Justificat in RON"),
            suma("RAMASDEREZOLVAT", "Ramas de justificat in RON"),
            suma("VALINVALUTA", "Suma in valuta"),
            suma("REZOLVATVAL", "Suma justificata in valuta"),
            suma("RAMASINVAL", "Ramas de justificat in valuta"),
            column("CURSVALUTAR", "Curs valutar", ValueKind::Number).formatted(QStringLiteral(",0.####")),
            column("SIMBOLMONEDA", "Moneda"),
            column("BANCA", "Banca"),
            column("BANCABENEFICIAR", "Banca"),
            column("EXPLICATII", "Explicatii"),
            column("DEBIT", "Cont debitor"),
            column("CREDIT", "Cont creditor"),
            column("ISOPERAT", "Prelucrat in contabilitate", ValueKind::Boolean),
            column("OPERATOR", "Operator"),
            column("APROBAT", "OP blocat").hidden(),
            column("VERIFICAT", "Verificat").hidden(),
            column("DATAAPROB", "Data aprobarii", ValueKind::Date).hidden(),
            column("ORAAPROB", "Ora aprobarii", ValueKind::Time).hidden(),
            column("OPERATORAPROB", "Operator aprobare").hidden(),
            column("DATAOP", "Data operarii", ValueKind::Date),
            column("ORAOP", "Ora operarii", ValueKind::Time),
            column("CONTPLATA", "Plata se face din contul"),
            column("CONTBENEFICIAR", "Contul beneficiarului"),
            column("SAPTAMINA", "Saptamina", ValueKind::Integer).hidden(),
            column("OPERATORVER", "Operator verificare").hidden(),
            column("DATAVER", "Data verific.", ValueKind::Date).hidden(),
            column("ORAVER", "Ora verif.", ValueKind::Time).hidden(),
            column("NRNOTA", "Nr. nota", ValueKind::Integer).hidden(),
            suma("COMISION", "Comision bancar"),
            column("CONTCOMISION", "Cont comision"),
            column("NRCONTRACT", "Nr. contract comercial"),
            column("SURSEPROPRII", "Surse proprii", ValueKind::Boolean).hidden(),
            column("CODCATEG", "Cod categorie comision"),
            column("ORDONATOR", "Ordonator incasari"),
            column("REPARTIZARI", "Repartizari categorii"),
            column("PARTCORESP", "Partener corespondent"),
            column("CONTVIRAMENTE", "Cont viramente interne"),
            ascuns("IDPART"), ascuns("IDJURNCONT"), ascuns("DIVIDEND"), ascuns("IDPARTCORESP"), ascuns("IDCONTD"),
            ascuns("IDCONTC")};
}

QVector<platform::ui::GridColumn> coloaneAlocari()
{
    return {column("DENCONT", "Cont contabil"),
            column("NRDOC", "Nr.doc").count(QStringLiteral("#")),
            column("FELDOC", "Fel document"),
            column("DATAFACT", "Data doc", ValueKind::Date),
            column("DENUMIRE", "Partener"),
            amountColumn("TOTAL", "Total document").sum(),
            amountColumn("VALDOC", "Total doc in valuta"),
            amountColumn("SUMA", "Operatiunea curenta").sum(),
            amountColumn("OPERATIUNEACURENTAVAL", "Operatiunea curenta valuta"),
            column("OBS", "Observatii")};
}

QVector<platform::ui::GridColumn> coloanePozitii()
{
    return {column("NRDOC", "Nr. factura").count(QStringLiteral("#")),
            column("DATADOC", "Data", ValueKind::Date),
            column("IDPROD", "Cod articol"),
            column("DENUMIRE", "Denumire articol / serviciu"),
            column("UM", "U.M."),
            column("CANTITATE", "Cantitate", ValueKind::Number),
            amountColumn("PRETUNITAR", "Pret de vanzare"),
            amountColumn("VALOARECUTVA", "Valoare vanz cu TVA").sum(),
            column("PARTENER", "Partener")};
}

QVector<platform::ui::GridColumn> coloaneRepartizare()
{
    return {column("CODCATEG", "Cod categorie").count(QStringLiteral("#")),
            column("DENCATEG", "Denumire categorie"),
            amountColumn("CURENT", "Suma repartizata in RON").sum(),
            amountColumn("CURENTVAL", "Suma repartizata in valuta").sum()};
}

QVector<platform::ui::GridColumn> coloaneProcente()
{
    return {column("repCodCategorie", "Cod categorie").count(QStringLiteral("#")).editableInPlace(),
            column("repDenumire", "Denumire"),
            column("repSuma", "Procent repartizare %", ValueKind::Number).formatted(QStringLiteral(",0.00 %")).sum().editableInPlace(),
            column("repIDCategorie", "IdCategorie", ValueKind::Integer).hidden(false)};
}

platform::ui::Grid* grila(QWidget* parinte, const char* nume, QVector<platform::ui::GridColumn> coloane)
{
    auto* g = new platform::ui::Grid(parinte, std::move(coloane));
    g->setObjectName(QLatin1String(nume));
    g->setFooterVisible(true);
    g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    return g;
}

} // namespace

TForm111::TForm111(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm111"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);

    caut = textEdit(this, "caut");
    dxPickEdit1 = new QComboBox(this);
    dxPickEdit1->setObjectName(QStringLiteral("dxPickEdit1"));
    dxPickEdit1->addItems({QStringLiteral("Nr. ordin"), QStringLiteral("Partener"), QStringLiteral("Banca "),
                           QStringLiteral("Cont beneficiar"), QStringLiteral("Banca beneficiar"), QStringLiteral("Explicatii"),
                           QStringLiteral("Saptamina")});
    toateLunile = named<QCheckBox>(this, nullptr, "Toate lunile");
    operatiiContabile = named<QPushButton>(this, nullptr, "&Operatii contabile");
    valideazaAlegerea = named<QPushButton>(this, nullptr, "Valideaza &Alegerea");
    ordinNouButon = named<QPushButton>(this, nullptr, "Ordi&n  nou");
    modificaButon = named<QPushButton>(this, nullptr, "&Modifica");
    stergeButon = named<QPushButton>(this, nullptr, "&Sterge");
    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    exportExcel = named<QPushButton>(this, nullptr, "E&xport in Excel");
    tipareste = named<QPushButton>(this, nullptr, "&Tipareste selectia");

    cxGrid1DBTableView1 = grila(this, "cxGrid1DBTableView1", coloaneOrdine());
    cxGrid1DBTableView1->setMultiSelect(true);
    cxGrid1DBTableView1->setFilterRowVisible(true);
    cxGrid1DBTableView1->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
    facturiInchise = grila(this, "facturiInchise", coloaneAlocari());
    repartizare = grila(this, "repartizare", coloaneRepartizare());
    pozitiiFacturi = grila(this, "pozitiiFacturi", coloanePozitii());
    auto* pagini = new QTabWidget(this);
    pagini->addTab(facturiInchise, QStringLiteral("Facturi inchise"));
    pagini->addTab(repartizare, QStringLiteral("Repartizarea pe categorii"));
    pagini->addTab(pozitiiFacturi, QStringLiteral("Pozitii facturi"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(cxGrid1DBTableView1);
    split->addWidget(pagini);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru..."), this));
    sus->addWidget(caut, 1);
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    sus->addWidget(dxPickEdit1);
    sus->addWidget(toateLunile);
    sus->addWidget(operatiiContabile);
    sus->addWidget(valideazaAlegerea);
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {ordinNouButon, modificaButon, stergeButon, exportExcel, tipareste})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(iesire);
    panouRepartizare = new platform::ui::FloatingPanel(this, QStringLiteral("cxTabControl5"),
                                                       QStringLiteral("Repartizare pe categorii predefinite"));
    repCateg = grila(panouRepartizare, "repCateg", coloaneProcente());
    repCateg->setMultiSelect(true);
    repCateg->setFilterRowVisible(true);
    panouRepartizare->body()->addWidget(repCateg, 1);
    auto* adaugaProcent = panouRepartizare->addButton("cxButton7", QStringLiteral("A&dauga"));
    auto* stergeProcent = panouRepartizare->addButton("cxButton10", QStringLiteral("St&erge"));
    auto* salveazaProcente = panouRepartizare->addButton("cxButton11", QStringLiteral("Sa&lveaza"));
    auto* iesireProcente = panouRepartizare->addButton("cxButton12", QStringLiteral("Iesi&re"));
    panouRepartizare->setMinimumSize(560, 240);

    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(split, 1);
    l->addLayout(jos);
    resize(1300, 700);

    platform::ui::GridModel& procente = repCateg->model();
    procente.setCellEdit(procente.data().columnIndex(QStringLiteral("repCodCategorie")), [this](int rand, const QString& text) {
        if (rand < 0 || rand >= procente_.size())
            return false;
        std::optional<CategorieTrezorerie> c;
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = categorieDupaCod(rTrans_, text, QStringLiteral("Incasari")); });
        procente_[rand].idCategorie = c ? c->id : 0;
        procente_[rand].cod = c ? c->cod : QString();
        procente_[rand].denumire = c ? c->denumire : QString();
        afiseazaProcentele();
        return true;
    });
    procente.setCellEdit(procente.data().columnIndex(QStringLiteral("repSuma")), [this](int rand, const QString& text) {
        if (rand < 0 || rand >= procente_.size())
            return false;
        procente_[rand].procent = QLocale().toDouble(text.trimmed());
        afiseazaProcentele();
        return true;
    });
    connect(repCateg, &platform::ui::Grid::rowChosen, this, [this] {
        auto* w = new TForm941(s_);
        w->SeteazaModAlegere(14);
        w->SeteazaAplicabil(QStringLiteral("Incasari"));
        showModally(w);
    });
    connect(adaugaProcent, &QPushButton::clicked, this, [this] {
        procente_.append(ProcentCategorie{});
        afiseazaProcentele();
        repCateg->positionOnRow(procente_.size() - 1);
    });
    connect(stergeProcent, &QPushButton::clicked, this, [this] {
        QList<int> randuri = repCateg->selectedRows();
        std::sort(randuri.begin(), randuri.end(), std::greater<int>());
        for (int r : randuri)
            if (r >= 0 && r < procente_.size())
                procente_.removeAt(r);
        afiseazaProcentele();
    });
    connect(salveazaProcente, &QPushButton::clicked, this, &TForm111::salveazaRepartizarea);
    connect(iesireProcente, &QPushButton::clicked, panouRepartizare, &QWidget::hide);

    const auto actiune = [this](const char* text) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        cxGrid1DBTableView1->addAction(a);
        return a;
    };
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    salveazaConfiguratia = actiune("Salveaza configuratia");
    cloneaza = actiune("Cloneaza ordinul de plata ...");
    genereazaNoteleContabile = actiune("Genereaza notele contabile ...");
    stergeNoteleContabile = actiune("Sterge notele contabile generate ...");
    storneaza = actiune("Storneaza ordinul de plata ...");
    repartizareProcentuala = actiune("Aplica repartizare pe categorii procentual");
    verificaRepartizareaA = actiune("Verifica repartizarea pe categorii....");
    blocheazaOrdin = actiune("Blocheaza ordinul de plata");
    deblocheazaOrdin = actiune("Deblocheaza ordinul de plata");
    verificat = actiune("Ordin de plata verificat");
    anuleazaVerificarea = actiune("Anuleaza verificarea");
    obiectivFacturi = actiune("Aplica din facturi lucrarea/obiectivul ...");

    connect(caut, &QLineEdit::textChanged, this, &TForm111::interogareOPuri);
    connect(toateLunile, &QCheckBox::toggled, this, &TForm111::interogareOPuri);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::currentRowChanged, this, &TForm111::InterogarePOperatiuniOP);
    connect(valideazaAlegerea, &QPushButton::clicked, this, &TForm111::ValideazaAlegerea);
    connect(ordinNouButon, &QPushButton::clicked, this, &TForm111::ordinNou);
    connect(modificaButon, &QPushButton::clicked, this, &TForm111::modifica);
    connect(stergeButon, &QPushButton::clicked, this, &TForm111::sterge);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(exportExcel, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid1DBTableView1), QStringLiteral("Ordine plata"),
                              QStringLiteral("Dosar ordine de plata"));
    });
    connect(tipareste, &QPushButton::clicked, this, [this] {
        platform::report::GridReportSetup p;
        p.headerLeft = shell::AntetFirma(s_.context());
        p.headerCentre = kOrdine;
        p.landscape = true;
        p.shrinkToPageWidth = true;
        const auto raport = platform::ui::gridReport(*cxGrid1DBTableView1, p);
        shell::TiparesteLista(s_.messages(), this, *raport);
    });
    connect(salveazaConfiguratia, &QAction::triggered, this, [this] { cxGrid1DBTableView1->saveLayout(); });
    connect(genereazaNoteleContabile, &QAction::triggered, this, &TForm111::genereazaNotele);
    connect(stergeNoteleContabile, &QAction::triggered, this, &TForm111::stergeNotele);
    connect(cloneaza, &QAction::triggered, this, [this] { preda(Predare::Clonare); });
    connect(storneaza, &QAction::triggered, this, [this] { preda(Predare::Stornare); });
    connect(repartizareProcentuala, &QAction::triggered, panouRepartizare, &platform::ui::FloatingPanel::showCentred);
    connect(verificaRepartizareaA, &QAction::triggered, this, &TForm111::verificaRepartizarea);
    connect(blocheazaOrdin, &QAction::triggered, this, [this] { stampileaza(Stampila::Blocare); });
    connect(deblocheazaOrdin, &QAction::triggered, this, [this] { stampileaza(Stampila::Deblocare); });
    connect(verificat, &QAction::triggered, this, [this] { stampileaza(Stampila::Verificare); });
    connect(anuleazaVerificarea, &QAction::triggered, this, [this] { stampileaza(Stampila::AnulareVerificare); });
    connect(obiectivFacturi, &QAction::triggered, this, &TForm111::obiectivDinFacturi);
    operatiiContabile->setEnabled(s_.state<shell::VizualizareNote>().disponibila());
    connect(operatiiContabile, &QPushButton::clicked, this, [this] {
        arataNotaOrdinului(s_, *cxGrid1DBTableView1, cxGrid1DBTableView1->currentRow(), false);
    });
    connect(cxGrid1DBTableView1, &platform::ui::Grid::currentRowChanged, this,
            [this](int row) { arataNotaOrdinului(s_, *cxGrid1DBTableView1, row, true); });
}

void TForm111::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous() || property("pornit").toBool())
        return;
    setProperty("pornit", true);
    const QString documente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString salvare = s_.context().CaleSaveConfig;
    if (!salvare.isEmpty()) {
        // an old layout in the documents folder moves into the layout folder
        const QString vechi = QDir(documente).filePath(kLayout), nou = QDir(salvare).filePath(kLayout);
        if (QFile::exists(vechi) && QDir().mkpath(salvare)) {
            QFile::remove(nou);
            if (QFile::copy(vechi, nou))
                QFile::remove(vechi);
        }
        cxGrid1DBTableView1->setLayoutFile(nou, QStringLiteral("Ordine"));
    }
    ordinNouButon->setEnabled(s_.hasRight(1297));
    modificaButon->setEnabled(s_.hasRight(1298));
    stergeButon->setEnabled(s_.hasRight(1299));
    genereazaNoteleContabile->setEnabled(s_.hasRight(1300));
    repartizareProcentuala->setEnabled(s_.hasRight(1301));
    stergeNoteleContabile->setEnabled(s_.hasRight(1302));
    interogareOPuri();
    cxGrid1DBTableView1->positionOnRow(cxGrid1DBTableView1->data().rowCount() - 1);
    InterogarePOperatiuniOP();
}

void TForm111::interogareOPuri()
{
    FiltruOPuri f;
    f.optiune = OptiuneFiltruOP(std::max(0, dxPickEdit1->currentIndex()));
    f.text = caut->text();
    f.toateLunile = toateLunile->isChecked();
    f.luna = s_.context().LunaCurenta;
    f.an = s_.context().AnulCurent;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        treasury::interogareOPuri(q, f);
        cxGrid1DBTableView1->fill(q);
    });
    InterogarePOperatiuniOP();
}

void TForm111::InterogarePOperatiuniOP()
{
    const int r = cxGrid1DBTableView1->currentRow();
    const int id = r < 0 ? 0 : cxGrid1DBTableView1->value(r, QStringLiteral("IDDOC")).toInt();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral(
            "select a.*,b.ID,b.POZITIA,b.FELDOC,b.SUMA,b.IDJURNCONTNEW,b.IDDOCTREZ,b.IDDOCFACT,c.IDPARTENER,c.NRDOC,c.TOTAL,"
            "c.VALINVALUTA as VALDOC,c.OBS,c.DATA as DATAFACT,d.DENUMIRE,e.DENCONT "
            "from INTEROG_POZ_TREZ1(:param) a, ptrezorerie b,documente c,parteneri d,ncont e "
            "where a.id=b.id and b.iddocfact=c.iddoc and c.idpartener=d.idpartener and c.idcont=e.idcont"));
        q.set("param", id);
        q.open();
        facturiInchise->fill(q);
        q.setSql(QStringLiteral("select b.CODCATEG,b.DENCATEG,a.CURENT,a.CURENTVAL from TREZORERIEPOZ a join CATEGORIITREZ b "
                                "on a.IDCATEGORIE=b.id where a.IDDOCTREZ=:IDDOCTREZ"));
        q.set("IDDOCTREZ", id);
        q.open();
        repartizare->fill(q);
    });
    InterogarePozitii();
}

void TForm111::InterogarePozitii()
{
    const int r = cxGrid1DBTableView1->currentRow();
    const int id = r < 0 ? 0 : cxGrid1DBTableView1->value(r, QStringLiteral("IDDOC")).toInt();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from ORDINE_POZITIIFACT(:id) "));
        q.set("id", id);
        q.open();
        pozitiiFacturi->fill(q);
    });
}

void TForm111::ValideazaAlegerea()
{
    if (modAlegere_ == 0 || cxGrid1DBTableView1->currentRow() < 0)
        return;
    // the sales invoice that takes the orders comes with the sales area
    if (s_.pickers().choose(QStringLiteral("TForm111"), modAlegere_, shell::pickedRows(*cxGrid1DBTableView1, true)))
        close();
}

bool TForm111::inLunaCurenta(const QDate& d) const
{
    return shell::DataInLuna(s_.context().LunaCurenta, s_.context().AnulCurent, d);
}

void TForm111::ordinNou()
{
    auto* w = s_.commands().sharedWindow<TForm106>();
    if (!w)
        return;
    if (!w->isVisible()) {
        w->SeteazaModificare(0);
        w->SeteazaModApelare(0);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void TForm111::modifica()
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0)
        return;
    if (!inLunaCurenta(cxGrid1DBTableView1->value(r, QStringLiteral("DATA")).toDate())) {
        s_.messages().eroare(kOrdine, QStringLiteral("Nu pot modifica OP.Nu sunteti in luna curenta !!!"));
        return;
    }
    if (cxGrid1DBTableView1->value(r, QStringLiteral("APROBAT")).toString() == u"T") {
        s_.messages().eroare(kOrdine, QStringLiteral("Nu pot modifica OP-ul .Ordinul de plata/incasare este blocat !!!"));
        return;
    }
    if (!s_.messages().confirma(kOrdine, QStringLiteral("Sigur modific OP cu nr doc ")
                                             + cxGrid1DBTableView1->value(r, QStringLiteral("NROP")).toString().trimmed(), 3))
        return;
    preda(Predare::Modificare);
}

void TForm111::preda(Predare varianta)
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0)
        return;
    if (varianta != Predare::Modificare) {
        const QString nr = cxGrid1DBTableView1->value(r, QStringLiteral("NROP")).toString().trimmed();
        const QString text = varianta == Predare::Clonare ? QStringLiteral("Sigur clonez OP cu nr doc ")
                                                          : QStringLiteral("Sigur stornez OP cu nr doc ");
        if (!s_.messages().confirma(kOrdine, text + nr, 3))
            return;
    }
    IncomingOrder o;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            o = incarcaOrdinIncasare(rTrans_, cxGrid1DBTableView1->value(r, QStringLiteral("IDDOC")).toInt(), varianta);
        }))
        return;
    auto* w = s_.commands().sharedWindow<TForm106>();
    if (!w)
        return;
    if (varianta != Predare::Modificare)
        w->SeteazaModApelare(0);
    w->incarca(o);
    w->show();
    w->raise();
    w->activateWindow();
}

void TForm111::sterge()
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0)
        return;
    const auto valoare = [&](const char* c) { return cxGrid1DBTableView1->value(r, QLatin1String(c)); };
    if (!inLunaCurenta(valoare("DATA").toDate())) {
        s_.messages().eroare(kOrdine, QStringLiteral("Nu sunteti in luna curenta"));
        return;
    }
    if (valoare("APROBAT").toString() == u"T") {
        s_.messages().eroare(kOrdine, QStringLiteral("OP-ul nu poate fi sters .Ordinul de plata/incasare este blocat !!!"));
        return;
    }
    const QString nr = valoare("NROP").toString().trimmed();
    if (!s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg OP cu nr doc ") + nr, 1))
        return;
    const int idDoc = valoare("IDDOC").toInt();
    const bool sters = shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine + u' ', [&] {
        stergeOrdinIncasare(wTrans_, s_.context().sufixLuna(), idDoc, valoare("IDJURNCONT").toInt(), !valoare("DIVIDEND").isNull());
    });
    if (!sters)
        return;
    jurnalizeazaStergereaOrdinului(s_, wTrans_, kOrdine, *cxGrid1DBTableView1, r);
    interogareOPuri();
    cxGrid1DBTableView1->positionOnRow(std::min(r, cxGrid1DBTableView1->data().rowCount() - 1));
    InterogarePOperatiuniOP();
}

void TForm111::dupaOrdin(int idDoc)
{
    interogareOPuri();
    cxGrid1DBTableView1->positionOn(QStringLiteral("IDDOC"), idDoc);
    InterogarePOperatiuniOP();
}

void TForm111::stampileaza(Stampila stampila)
{
    const QList<int> ids = ordineSelectate(*cxGrid1DBTableView1);
    if (ids.isEmpty())
        return;
    if (shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine + u' ',
                                 [&] { stampileazaOrdine(wTrans_, ids, stampila, s_.context().NumePrenumeUtilizator); }))
        interogareOPuri();
}

void TForm111::afiseazaProcentele()
{
    repCateg->fillRows(int(procente_.size()), [this](int i) {
        const ProcentCategorie& p = procente_[i];
        return QVariantList{p.cod, p.denumire, p.procent, p.idCategorie};
    });
}

void TForm111::alegeCategorie(int id, const QString& cod, const QString& denumire)
{
    const int r = repCateg->currentRow();
    if (r < 0 || r >= procente_.size())
        return;
    procente_[r] = {id, cod, denumire, procente_[r].procent};
    afiseazaProcentele();
}

void TForm111::salveazaRepartizarea()
{
    if (const auto e = verificaProcente(procente_)) {
        s_.messages().eroare(e->titlu, e->text);
        return;
    }
    // the orders as the list shows them
    QList<IncomingOrder> ordine;
    for (int r : cxGrid1DBTableView1->selectedRows()) {
        if (r < 0)
            continue;
        const auto valoare = [&](const char* c) { return cxGrid1DBTableView1->value(r, QLatin1String(c)); };
        IncomingOrder o;
        o.idDoc = valoare("IDDOC").toInt();
        o.nrDoc = valoare("NROP").toString();
        o.data = valoare("DATA").toDate();
        o.idContDebit = valoare("IDCONTD").toInt();
        o.idContCredit = valoare("IDCONTC").toInt();
        o.sumaRon = valoare("VALOARE").toDouble();
        o.sumaValuta = valoare("VALINVALUTA").toDouble();
        o.curs = valoare("CURSVALUTAR").toDouble();
        o.idPartener = valoare("IDPART").toInt();
        o.idPartenerCorespondent = valoare("IDPARTCORESP").toInt();
        o.idJurnCont = valoare("IDJURNCONT").toInt();
        o.reprezentand = valoare("EXPLICATII").toString();
        ordine << o;
    }
    if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine, [&] {
            aplicaRepartizareProcentuala(wTrans_, ordine, procente_, s_.context().NumePrenumeUtilizator);
        }))
        return;
    panouRepartizare->hide();
    dupaOrdin(ordine.isEmpty() ? 0 : ordine.last().idDoc);
}

void TForm111::verificaRepartizarea()
{
    int ultimul = 0;
    for (int id : ordineSelectate(*cxGrid1DBTableView1)) {
        QString coduri;
        if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { coduri = codurileRepartizarii(rTrans_, id); }))
            return;
        shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine, [&] {
            platform::db::Query q(wTrans_);
            q.setSql(QStringLiteral("update ordinedeplata set repartizari=:repartizari where iddoc=:iddoc "));
            q.set("repartizari", coduri);
            q.set("iddoc", id);
            q.execute();
        });
        ultimul = id;
    }
    dupaOrdin(ultimul);
}

void TForm111::genereazaNotele()
{
    const shell::WorkingContext& ctx = s_.context();
    QList<IncomingOrder> ordine;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            for (int id : ordineSelectate(*cxGrid1DBTableView1))
                ordine << incarcaOrdinIncasare(rTrans_, id, Predare::Modificare);
        }))
        return;
    for (const IncomingOrder& o : ordine)
        if (const auto e = verificaGenerareNota(o, ctx.LunaCurenta, ctx.AnulCurent)) {
            s_.messages().eroare(e->startsWith(QStringLiteral("Trebuie")) ? QStringLiteral("OP incasate") : kOrdine, *e);
            return;
        }
    if (!s_.messages().confirma(kOrdine, QStringLiteral("Sigur generez notele contabile pentru OP selectate "), 0))
        return;
    const shell::JurnalDocumente& jurnal = s_.state<shell::JurnalDocumente>();
    ContextSalvare c{s_.tg().dgest, wTrans_, rTrans_, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator,
                     ctx.NumeCalculator, ctx.DataFirma.centrudecontare, jurnal, s_.messages()};
    shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine, [&] {
        if (!jurnal.scrie)
            throw std::runtime_error("jurnalul nu este disponibil");
        for (IncomingOrder& o : ordine)
            genereazaNotaOrdin(o, c);
    });
    interogareOPuri();
}

void TForm111::stergeNotele()
{
    if (s_.context().LunaInchisa) {
        s_.messages().eroare(QString(), QStringLiteral("Luna este inchisa  !!! Nu se pot sterge notele contabile !"));
        return;
    }
    if (toateLunile->isChecked()) {
        s_.messages().eroare(kOrdine, QStringLiteral("Se pot sterge notele contabile doar din luna curenta"));
        return;
    }
    if (!s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg notele contabile selectate ?"), 1))
        return;
    for (int r : cxGrid1DBTableView1->selectedRows()) {
        const auto valoare = [&](const char* c) { return cxGrid1DBTableView1->value(r, QLatin1String(c)); };
        if (r < 0 || valoare("ISOPERAT").toInt() != 1 || valoare("IDJURNCONT").isNull())
            continue;
        shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine, [&] {
            stergeNotaOrdin(wTrans_, valoare("IDDOC").toInt(), valoare("IDJURNCONT").toInt(), valoare("DATA").toDate());
        });
    }
    interogareOPuri();
}

void TForm111::obiectivDinFacturi()
{
    const QList<int> ids = ordineSelectate(*cxGrid1DBTableView1);
    if (ids.isEmpty()
        || !s_.messages().confirma(kOrdine, QStringLiteral("Sigur aplic obiectivul din facturi pentru pozitiile selectate ?"), 3))
        return;
    for (int id : ids) {
        int idLucrare = 0;
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { idLucrare = obiectivulDinFacturi(rTrans_, id); });
        if (idLucrare != 0)
            shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] { seteazaObiectivul(wTrans_, id, idLucrare); });
    }
    interogareOPuri();
}

} // namespace treasury
