#include "treasury/ui/payment_orders_window.h"

#include "platform/db/query.h"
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
#include "treasury/bank_file.h"
#include "shell/commands/posted_note_viewer.h"
#include "shell/commands/document_journal.h"
#include "platform/ui/default_program.h"
#include "shell/core/data_module.h"
#include "treasury/payment_order_dates.h"
#include "treasury/payment_order_files.h"
#include "treasury/payment_order_save.h"
#include "treasury/payment_orders.h"
#include "treasury/ui/payment_order_window.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Dosar OP - plati");
const QString kOrdine = QStringLiteral("Ordine de plata");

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
            column("BENEFICIAR", "Beneficiar"),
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
            column("BANCABENEFICIAR", "Banca beneficiarului"),
            column("EXPLICATII", "Explicatii"),
            column("DEBIT", "Cont debitor"),
            column("CREDIT", "Cont creditor"),
            column("ISOPERAT", "Prelucrat in contabilitate", ValueKind::Boolean),
            column("OPERATOR", "Operator"),
            column("APROBAT", "OP aprobat"),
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
            column("NRNOTA", "Nr. nota", ValueKind::Integer).hidden(),
            suma("COMISION", "Comision bancar"),
            column("CONTCOMISION", "Cont comision"),
            column("NRCONTRACT", "Nr. contract comercial"),
            column("CODCATEG", "Cod categorie comision"),
            column("ORDONATOR", "Ordonator"),
            column("PLANIFICARI", "Planificari la plata"),
            column("IDBORDEROU", "Cod borderou", ValueKind::Integer),
            column("OBSBORDEROU", "Obs borderou"),
            column("REPARTIZARI", "Repartizari categorii"),
            column("PARTCORESP", "Partener corespondent"),
            column("CONTVIRAMENTE", "Cont viramente interne"),
            ascuns("IDPART"), ascuns("IDJURNCONT"), ascuns("DIVIDEND")};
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

TForm278::TForm278(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm278"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);

    caut = textEdit(this, "caut");
    dxPickEdit1 = new QComboBox(this);
    dxPickEdit1->setObjectName(QStringLiteral("dxPickEdit1"));
    dxPickEdit1->addItems({QStringLiteral("Nr. ordin"), QStringLiteral("Partener"), QStringLiteral("Banca "),
                           QStringLiteral("Cont beneficiar"), QStringLiteral("Banca beneficiar"), QStringLiteral("Explicatii"),
                           QStringLiteral("Saptamina")});
    cxCheckBox2 = named<QCheckBox>(this, "cxCheckBox2", "Toate lunile");
    operatiiContabile = named<QPushButton>(this, nullptr, "&Operatii contabile");
    valideazaAlegerea = named<QPushButton>(this, nullptr, "Valideaza &Alegerea");
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "Ordi&n  nou");
    LMDButton3 = named<QPushButton>(this, "LMDButton3", "&Modifica");
    LMDButton4 = named<QPushButton>(this, "LMDButton4", "&Sterge");
    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    cxButton2 = named<QPushButton>(this, "cxButton2", "Export in E&xcel");
    cxButton3 = named<QPushButton>(this, "cxButton3", "&Tipareste selectia");
    cxButton4 = named<QPushButton>(this, "cxButton4", "&Export banca");
    banca = new QComboBox(this);
    banca->addItems({QStringLiteral("Libra bank furnizori"), QStringLiteral("Libra bank buget stat")});
    banca->setCurrentIndex(-1);
    separator = new QComboBox(this);
    separator->addItems({QStringLiteral(";"), QStringLiteral("\\")});
    separator->setCurrentIndex(1);

    cxGrid2DBTableView2 = grila(this, "cxGrid2DBTableView2", coloaneOrdine());
    cxGrid2DBTableView2->setMultiSelect(true);
    cxGrid2DBTableView2->setFilterRowVisible(true);
    cxGrid2DBTableView2->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
    facturiInchise = grila(this, "facturiInchise",
                           {column("DENCONT", "Cont contabil"), column("NRDOC", "Nr.doc").count(QStringLiteral("#")),
                            column("FELDOC", "Fel document"), column("DATAFACT", "Data doc", ValueKind::Date),
                            column("DENUMIRE", "Partener"), amountColumn("TOTAL", "Total document").sum(),
                            amountColumn("VALDOC", "Total doc in valuta"), amountColumn("SUMA", "Operatiunea curenta").sum(),
                            amountColumn("OPERATIUNEACURENTAVAL", "Operatiunea curenta valuta"), column("OBS", "Observatii")});
    repartizare = grila(this, "repartizare",
                        {column("CODCATEG", "Cod categorie").count(QStringLiteral("#")), column("DENCATEG", "Denumire categorie"),
                         amountColumn("CURENT", "Suma repartizata in RON").sum(),
                         amountColumn("CURENTVAL", "Suma repartizata in valuta").sum()});
    loguri = grila(this, "loguri",
                   {column("STATUS", "Status OP").count(QStringLiteral("#")), column("BENEFICIAR", "Beneficiar"),
                    amountColumn("SUMAOP", "Suma OP"), column("MONEDA", "Moneda"), column("OPERATOR", "Operator"),
                    column("DATAOP", "Data op.", ValueKind::Date), column("ORAOP", "Ora op", ValueKind::Time),
                    column("CODBORDEROU", "Cod borderou", ValueKind::Integer)});
    fisiere = grila(this, "fisiere",
                    {column("NUMEFISIER", "Nume fisier").count(QStringLiteral("#")), column("EXTENSIE", "Extensie"),
                     column("OBS", "Observatii"), column("OPERATOR", "Operator"), column("DATAOP", "Data op.", ValueKind::Date),
                     column("ORAOP", "Ora op.", ValueKind::Time), column("ID", "ID", ValueKind::Integer).hidden(false)});
    auto* pagini = new QTabWidget(this);
    pagini->addTab(facturiInchise, QStringLiteral("Facturi inchise"));
    pagini->addTab(repartizare, QStringLiteral("Repartizarea pe categorii"));
    pagini->addTab(loguri, QStringLiteral("Loguri OP"));
    pagini->addTab(fisiere, QStringLiteral("Fisiere OP"));
    setAcceptDrops(true);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(cxGrid2DBTableView2);
    split->addWidget(pagini);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru..."), this));
    sus->addWidget(caut, 1);
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    for (QWidget* w : std::initializer_list<QWidget*>{dxPickEdit1, cxCheckBox2, operatiiContabile, valideazaAlegerea})
        sus->addWidget(w);
    auto* jos = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{LMDButton2, LMDButton3, LMDButton4, cxButton2, cxButton3, banca, separator,
                                                      cxButton4})
        jos->addWidget(w);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(split, 1);
    l->addLayout(jos);
    resize(1300, 700);

    const auto actiune = [this](QMenu* meniu, const char* text) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        if (meniu)
            meniu->addAction(a);
        else
            cxGrid2DBTableView2->addAction(a);
        return a;
    };
    cxGrid2DBTableView2->setContextMenuPolicy(Qt::ActionsContextMenu);
    salveazaConfiguratia = actiune(nullptr, "Salveaza configuratia");
    cloneaza = actiune(nullptr, "Cloneaza ordinul de plata ...");
    storneaza = actiune(nullptr, "Storneaza ordinul de plata ...");
    auto* status = new QMenu(this);
    auto* statusA = new QAction(QStringLiteral("Aplica Status OP"), this);
    statusA->setMenu(status);
    cxGrid2DBTableView2->addAction(statusA);
    statusInCurs = actiune(status, "Status \"In curs de autorizare\"");
    statusPlatforma = actiune(status, "Status \"Adaugat in platforma\" ");
    statusDecontat = actiune(status, "Status \"Op decontat\"");
    blocheaza = actiune(nullptr, "Blocheaza ordinul de plata");
    deblocheaza = actiune(nullptr, "Deblocheaza ordinul de plata");
    verificat = actiune(nullptr, "Ordin de plata verificat");
    anuleazaVerificarea = actiune(nullptr, "Anuleaza verificarea");
    genereazaNotele = actiune(nullptr, "Genereaza notele contabile ...");
    stergeNotele = actiune(nullptr, "Sterge notele contabile generate ...");
    verificaRepartizareaA = actiune(nullptr, "Verifica repartizarea pe categorii....");
    stergeDinBorderou = actiune(nullptr, "Sterge din borderou de plati ...");
    aplicaDataOp = actiune(nullptr, "Aplica data op ...");
    mutaInLunaUrmatoare = actiune(nullptr, "Muta ordinele de plata in luna urmatoare ...");

    connect(caut, &QLineEdit::textChanged, this, &TForm278::interogareOPuri);
    connect(cxCheckBox2, &QCheckBox::toggled, this, &TForm278::interogareOPuri);
    connect(cxGrid2DBTableView2, &platform::ui::Grid::currentRowChanged, this, &TForm278::InterogarePOperatiuniOP);
    connect(cxGrid2DBTableView2, &platform::ui::Grid::rowChosen, this, &TForm278::ValideazaAlegerea);
    connect(valideazaAlegerea, &QPushButton::clicked, this, &TForm278::ValideazaAlegerea);
    connect(fisiere, &platform::ui::Grid::rowChosen, this, &TForm278::DeschideFisier);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm278::ordinNou);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm278::modifica);
    connect(LMDButton4, &QPushButton::clicked, this, &TForm278::sterge);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(cxButton4, &QPushButton::clicked, this, [this] { exportBanca(); });
    connect(cxButton2, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid2DBTableView2), QStringLiteral("Ordine plata"),
                              QStringLiteral("Dosar ordine de plata"));
    });
    connect(cxButton3, &QPushButton::clicked, this, [this] {
        platform::report::GridReportSetup p;
        p.headerLeft = shell::AntetFirma(s_.context());
        p.headerCentre = kOrdine;
        p.landscape = true;
        p.shrinkToPageWidth = true;
        const auto raport = platform::ui::gridReport(*cxGrid2DBTableView2, p);
        shell::TiparesteLista(s_.messages(), this, *raport);
    });
    connect(salveazaConfiguratia, &QAction::triggered, this, [this] { cxGrid2DBTableView2->saveLayout(); });
    connect(cloneaza, &QAction::triggered, this, [this] { preda(Predare::Clonare); });
    connect(storneaza, &QAction::triggered, this, [this] { preda(Predare::Stornare); });
    connect(statusInCurs, &QAction::triggered, this, [this] { aplicaStatusOP(QStringLiteral("In curs de autorizare")); });
    connect(statusPlatforma, &QAction::triggered, this, [this] { aplicaStatusOP(QStringLiteral("Adaugat in platforma")); });
    connect(statusDecontat, &QAction::triggered, this, [this] { aplicaStatusOP(QStringLiteral("OP decontat")); });
    connect(blocheaza, &QAction::triggered, this, [this] { stampileaza(Stampila::Blocare); });
    connect(deblocheaza, &QAction::triggered, this, [this] { stampileaza(Stampila::Deblocare); });
    connect(verificat, &QAction::triggered, this, [this] { stampileaza(Stampila::Verificare); });
    connect(anuleazaVerificarea, &QAction::triggered, this, [this] { stampileaza(Stampila::AnulareVerificare); });
    connect(stergeDinBorderou, &QAction::triggered, this, &TForm278::stergeDinBorderouDePlati);
    connect(aplicaDataOp, &QAction::triggered, this, [this] {
        // the "Data op" panel: a date, "&Salveaza" and "&Iesire"
        QDialog panou(this);
        panou.setWindowTitle(QStringLiteral("Data op"));
        auto* data = new QDateEdit(QDate::currentDate(), &panou);
        data->setCalendarPopup(true);
        auto* salveaza = named<QPushButton>(&panou, "cxButton5", "&Salveaza");
        auto* iesire = named<QPushButton>(&panou, "cxButton6", "&Iesire");
        auto* l = new QHBoxLayout(&panou);
        for (QWidget* w : std::initializer_list<QWidget*>{data, salveaza, iesire})
            l->addWidget(w);
        connect(iesire, &QPushButton::clicked, &panou, &QDialog::reject);
        connect(salveaza, &QPushButton::clicked, &panou, [this, &panou, data] {
            if (aplicaDataOrdinelor(data->date()))
                panou.accept();
        });
        panou.exec();
    });
    connect(verificaRepartizareaA, &QAction::triggered, this, &TForm278::verificaRepartizarea);
    connect(mutaInLunaUrmatoare, &QAction::triggered, this, &TForm278::Mutaordineledeplatainlunaurmatoare1Click);
    connect(genereazaNotele, &QAction::triggered, this, &TForm278::Genereazanotelecontabile1Click);
    connect(stergeNotele, &QAction::triggered, this, &TForm278::Stergenotelecontabilegenerate1Click);
    operatiiContabile->setEnabled(s_.state<shell::VizualizareNote>().disponibila());
    connect(operatiiContabile, &QPushButton::clicked, this, [this] {
        arataNotaOrdinului(s_, *cxGrid2DBTableView2, cxGrid2DBTableView2->currentRow(), false);
    });
    connect(cxGrid2DBTableView2, &platform::ui::Grid::currentRowChanged, this,
            [this](int row) { arataNotaOrdinului(s_, *cxGrid2DBTableView2, row, true); });
}

void TForm278::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous() || property("pornit").toBool())
        return;
    setProperty("pornit", true);
    const QString salvare = s_.context().CaleSaveConfig;
    if (!salvare.isEmpty())
        cxGrid2DBTableView2->setLayoutFile(QDir(salvare).filePath(QStringLiteral("dosarordplata.ini")), QStringLiteral("Ordine"));
    const bool deschisa = !s_.context().LunaInchisa;
    LMDButton2->setEnabled(deschisa && s_.hasRight(364));
    LMDButton3->setEnabled(deschisa && s_.hasRight(680));
    LMDButton4->setEnabled(deschisa && s_.hasRight(681));
    const std::pair<QAction*, int> drepturi[] = {{blocheaza, 684}, {deblocheaza, 685}, {verificat, 686},
                                                 {anuleazaVerificarea, 687}, {statusPlatforma, 1287}, {statusDecontat, 1288},
                                                 {stergeDinBorderou, 1292}};
    for (const auto& [a, drept] : drepturi)
        a->setEnabled(s_.hasRight(drept));
    genereazaNotele->setEnabled(deschisa && s_.hasRight(1289));
    aplicaDataOp->setEnabled(s_.hasRight(1294));
    mutaInLunaUrmatoare->setEnabled(s_.hasRight(1295));
    stergeNotele->setEnabled(deschisa && s_.hasRight(1293));
    valideazaAlegerea->setEnabled(modAlegere_ != 0);
    interogareOPuri();
    cxGrid2DBTableView2->positionOnRow(cxGrid2DBTableView2->data().rowCount() - 1);
    InterogarePOperatiuniOP();
}

void TForm278::interogareOPuri()
{
    FiltruOPuri f;
    f.optiune = OptiuneFiltruOP(std::max(0, dxPickEdit1->currentIndex()));
    f.text = caut->text();
    f.toateLunile = cxCheckBox2->isChecked();
    f.luna = s_.context().LunaCurenta;
    f.an = s_.context().AnulCurent;
    if (modAlegere_ == 2)
        f.simbolMonedaBorderou = simbolMoneda_;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        interogareOrdinePlata(q, f);
        cxGrid2DBTableView2->fill(q);
    });
    InterogarePOperatiuniOP();
}

void TForm278::InterogarePOperatiuniOP()
{
    const int r = cxGrid2DBTableView2->currentRow();
    const int id = r < 0 ? 0 : cxGrid2DBTableView2->value(r, QStringLiteral("IDDOC")).toInt();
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
        q.setSql(QStringLiteral("select * from LOGOP  where IDDOC=:IDDOC order by id "));
        q.set("IDDOC", id);
        q.open();
        loguri->fill(q);
    });
    InterogFisiere();
}

void TForm278::InterogFisiere()
{
    const int r = cxGrid2DBTableView2->currentRow();
    const int id = r < 0 ? 0 : cxGrid2DBTableView2->value(r, QStringLiteral("IDDOC")).toInt();
    shell::Tg& tg = s_.tg();
    if (!tg.dbDoc.isOpen())
        return;
    shell::readScoped(tg.TrDbDoc, s_.messages(), kTitlu, [&] {
        platform::db::Query q(tg.TrDbDoc);
        interogFisiere(q, id);
        fisiere->fill(q);
    });
}

void TForm278::ataseazaFisiere(const QStringList& cai)
{
    const int r = cxGrid2DBTableView2->currentRow();
    shell::Tg& tg = s_.tg();
    if (r < 0 || !tg.dbDoc.isOpen())
        return;
    const int id = cxGrid2DBTableView2->value(r, QStringLiteral("IDDOC")).toInt();
    platform::db::Transaction scriere(tg.dbDoc);
    for (const QString& cale : cai) {
        // a file that fails stops the rest; those stored before stay
        const bool ok = shell::ScrieInBazaServer(scriere, s_.messages(), kOrdine, [&] {
            try {
                ataseazaFisierOP(tg.dbDoc, scriere, id, cale, s_.context().NumePrenumeUtilizator);
            } catch (const platform::files::AttachmentError& e) {
                throw std::runtime_error(e.message().toStdString());
            }
        });
        InterogFisiere();
        if (!ok)
            return;
    }
}

void TForm278::DeschideFisier()
{
    const int r = fisiere->currentRow();
    shell::Tg& tg = s_.tg();
    if (r < 0 || !tg.dbDoc.isOpen())
        return;
    QString cale;
    try {
        cale = fisiereOP().writeForOpening(tg.dbDoc, tg.TrDbDoc, fisiere->value(r, QStringLiteral("ID")).toLongLong());
        tg.TrDbDoc.commit();
    } catch (const std::exception&) {
        if (tg.TrDbDoc.inTransaction())
            tg.TrDbDoc.rollback();
    }
    if (cale.isEmpty() || !platform::ui::openWithDefaultProgram(cale))
        s_.messages().eroare(QStringLiteral("Korvane"),
                             QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
}

void TForm278::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TForm278::dropEvent(QDropEvent* e)
{
    QStringList cai;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            cai << u.toLocalFile();
    ataseazaFisiere(cai);
    e->acceptProposedAction();
}

void TForm278::ValideazaAlegerea()
{
    if (modAlegere_ == 0 || cxGrid2DBTableView2->currentRow() < 0)
        return;
    if (s_.pickers().choose(QStringLiteral("TForm278"), modAlegere_, shell::pickedRows(*cxGrid2DBTableView2, true)))
        close();
}

void TForm278::ordinNou()
{
    auto* w = s_.commands().sharedWindow<TForm277>();
    if (!w)
        return;
    if (!w->isVisible()) {
        w->SeteazaModificare(0);
        w->SeteazaAprobat(0);
        w->SeteazaModApelare(0);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void TForm278::modifica()
{
    const int r = cxGrid2DBTableView2->currentRow();
    if (r < 0)
        return;
    if (!shell::DataInLuna(s_.context().LunaCurenta, s_.context().AnulCurent,
                           cxGrid2DBTableView2->value(r, QStringLiteral("DATA")).toDate())) {
        s_.messages().eroare(kOrdine, QStringLiteral("Nu pot modifica OP.Nu sunteti in luna curenta !!!"));
        return;
    }
    preda(Predare::Modificare);
}

void TForm278::preda(Predare varianta)
{
    const int r = cxGrid2DBTableView2->currentRow();
    if (r < 0)
        return;
    static const QString intrebari[] = {QStringLiteral("Sigur modific OP cu nr doc "), QStringLiteral("Sigur clonez OP cu nr doc "),
                                        QStringLiteral("Sigur stornez OP cu nr doc ")};
    if (!s_.messages().confirma(kOrdine, intrebari[int(varianta)] + cxGrid2DBTableView2->value(r, QStringLiteral("NROP")).toString().trimmed(), 3))
        return;
    PaymentOrder o;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            o = incarcaOrdinPlata(rTrans_, cxGrid2DBTableView2->value(r, QStringLiteral("IDDOC")).toInt(), varianta);
        }))
        return;
    auto* w = s_.commands().sharedWindow<TForm277>();
    if (!w)
        return;
    if (varianta != Predare::Modificare)
        w->SeteazaModApelare(0);
    w->incarca(o);
    w->show();
    w->raise();
    w->activateWindow();
}

void TForm278::sterge()
{
    const int r = cxGrid2DBTableView2->currentRow();
    if (r < 0)
        return;
    const auto valoare = [&](const char* c) { return cxGrid2DBTableView2->value(r, QLatin1String(c)); };
    const shell::WorkingContext& ctx = s_.context();
    if (const auto refuz = refuzStergereOrdinPlata(valoare("DATA").toDate(), valoare("APROBAT").toString() == u"T",
                                                   ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(kOrdine, *refuz);
        return;
    }
    if (!s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg OP cu nr doc ") + valoare("NROP").toString().trimmed(), 1))
        return;
    const bool sters = shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine + u' ', [&] {
        stergeOrdinPlata(wTrans_, ctx.sufixLuna(), valoare("IDDOC").toInt(), valoare("IDJURNCONT").toInt(),
                         !valoare("DIVIDEND").isNull());
    });
    if (!sters)
        return;
    jurnalizeazaStergereaOrdinului(s_, wTrans_, kOrdine, *cxGrid2DBTableView2, r);
    interogareOPuri();
    cxGrid2DBTableView2->positionOnRow(std::min(r, cxGrid2DBTableView2->data().rowCount() - 1));
    InterogarePOperatiuniOP();
}

void TForm278::dupaOrdin(int idDoc)
{
    interogareOPuri();
    cxGrid2DBTableView2->positionOn(QStringLiteral("IDDOC"), idDoc);
    InterogarePOperatiuniOP();
}

void TForm278::stampileaza(Stampila stampila)
{
    const QList<int> ids = ordineSelectate(*cxGrid2DBTableView2);
    if (!ids.isEmpty() && shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine + u' ', [&] {
            stampileazaOrdine(wTrans_, ids, stampila, s_.context().NumePrenumeUtilizator);
        }))
        interogareOPuri();
}

void TForm278::aplicaStatusOP(const QString& status)
{
    const QList<int> ids = ordineSelectate(*cxGrid2DBTableView2);
    if (!ids.isEmpty() && shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine + u' ', [&] {
            aplicaStatus(wTrans_, ids, status, s_.context().NumePrenumeUtilizator);
        }))
        interogareOPuri();
}

void TForm278::stergeDinBorderouDePlati()
{
    const QList<int> ids = ordineSelectate(*cxGrid2DBTableView2);
    if (!ids.isEmpty() && shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine + u' ', [&] {
            treasury::stergeDinBorderou(wTrans_, ids, s_.context().NumePrenumeUtilizator);
        }))
        interogareOPuri();
}

void TForm278::Genereazanotelecontabile1Click()
{
    const shell::WorkingContext& ctx = s_.context();
    QList<int> randuri = cxGrid2DBTableView2->selectedRows();
    std::sort(randuri.begin(), randuri.end());
    QList<std::pair<PaymentOrder, int>> ordine;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            for (int r : randuri)
                if (r >= 0)
                    ordine.append({incarcaOrdinPlata(rTrans_, cxGrid2DBTableView2->value(r, QStringLiteral("IDDOC")).toInt(),
                                                     Predare::Modificare),
                                   cxGrid2DBTableView2->value(r, QStringLiteral("IDBORDEROU")).toInt()});
        }))
        return;
    for (const auto& [o, borderou] : ordine)
        if (const auto e = verificaGenerareNota(o, ctx.LunaCurenta, ctx.AnulCurent)) {
            s_.messages().eroare(kOrdine, *e);
            return;
        }
    if (!s_.messages().confirma(kOrdine, QStringLiteral("Sigur generez notele contabile pentru OP selectate "), 0))
        return;
    const shell::JurnalDocumente& jurnal = s_.state<shell::JurnalDocumente>();
    ContextSalvare c{s_.tg().dgest, wTrans_, rTrans_, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator,
                     ctx.NumeCalculator, ctx.DataFirma.centrudecontare, jurnal, s_.messages()};
    if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] {
            if (!jurnal.scrie)
                throw std::runtime_error("jurnalul nu este disponibil");
            for (auto& [o, borderou] : ordine)
                genereazaNotaOrdinPlata(o, c, borderou);
        }))
        return;
    interogareOPuri();
}

void TForm278::Stergenotelecontabilegenerate1Click()
{
    if (s_.context().LunaInchisa) {
        s_.messages().eroare(QString(), QStringLiteral("Luna este inchisa  !!! Nu se pot sterge notele contabile !"));
        return;
    }
    if (cxCheckBox2->isChecked()) {
        s_.messages().eroare(kOrdine, QStringLiteral("Se pot sterge notele contabile doar din luna curenta"));
        return;
    }
    if (!s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg notele contabile selectate ?"), 1))
        return;
    QList<int> randuri = cxGrid2DBTableView2->selectedRows();
    std::sort(randuri.begin(), randuri.end());
    for (int r : randuri) {
        const auto valoare = [&](const char* c) { return cxGrid2DBTableView2->value(r, QLatin1String(c)); };
        if (r < 0 || valoare("ISOPERAT").toInt() != 1 || valoare("IDJURNCONT").isNull())
            continue;
        // each order in its own transaction: an error leaves the others done
        shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] {
            stergeNotaOrdin(wTrans_, valoare("IDDOC").toInt(), valoare("IDJURNCONT").toInt(), valoare("DATA").toDate());
        });
    }
    interogareOPuri();
}

QList<std::pair<int, int>> TForm278::ordineSiNote(QList<QDate>* date) const
{
    QList<int> randuri = cxGrid2DBTableView2->selectedRows();
    std::sort(randuri.begin(), randuri.end());
    QList<std::pair<int, int>> ordine;
    for (int r : randuri) {
        if (r < 0)
            continue;
        ordine.append({cxGrid2DBTableView2->value(r, QStringLiteral("IDDOC")).toInt(),
                       cxGrid2DBTableView2->value(r, QStringLiteral("IDJURNCONT")).toInt()});
        if (date)
            date->append(cxGrid2DBTableView2->value(r, QStringLiteral("DATA")).toDate());
    }
    return ordine;
}

bool TForm278::aplicaDataOrdinelor(const QDate& data)
{
    const shell::WorkingContext& ctx = s_.context();
    QList<QDate> date;
    const QList<std::pair<int, int>> ordine = ordineSiNote(&date);
    if (const auto refuz = refuzDataOrdine(data, date, ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(refuz->titlu, refuz->text);
        return false;
    }
    // one transaction per order: those before a failing one stay changed
    for (const auto& [idDoc, idJurnCont] : ordine)
        if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] {
                aplicaDataOrdin(wTrans_, idDoc, idJurnCont, data, ctx.sufixLuna());
            }))
            return false;
    dupaOrdin(ordine.isEmpty() ? 0 : ordine.last().first);
    return true;
}

void TForm278::Mutaordineledeplatainlunaurmatoare1Click()
{
    QList<QDate> date;
    const QList<std::pair<int, int>> ordine = ordineSiNote(&date);
    if (ordine.isEmpty())
        return;
    bool toate = true;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            for (const QDate& d : date)
                toate = toate && lunaUrmatoareExista(rTrans_, d);
        }))
        return;
    if (!toate) {
        s_.messages().eroare(kOrdine + u' ',
                             QStringLiteral("Luna urmatoare pentru a muta ordinul de plata nu este creata !!! Nu pot continua prelucrarile !!!"));
        return;
    }
    for (int i = 0; i < ordine.size(); ++i)
        if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] {
                treasury::mutaInLunaUrmatoare(wTrans_, ordine[i].first, ordine[i].second, date[i]);
            }))
            return;
    interogareOPuri();
}

void TForm278::verificaRepartizarea()
{
    const QList<std::pair<int, int>> ordine = ordineSiNote();
    for (const auto& [idDoc, idJurnCont] : ordine)
        if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine, [&, idDoc = idDoc] {
                platform::db::Query q(wTrans_);
                q.setSql(QStringLiteral("update ordinedeplata set repartizari=:repartizari where iddoc=:iddoc "));
                q.set("repartizari", codurileRepartizarii(wTrans_, idDoc));
                q.set("iddoc", idDoc);
                q.execute();
            }))
            return;
    dupaOrdin(ordine.isEmpty() ? 0 : ordine.last().first);
}

void TForm278::exportBanca(QString fisier)
{
    if (banca->currentText().trimmed().isEmpty()) {
        s_.messages().eroare(kOrdine, QStringLiteral("Selectati banca"));
        return;
    }
    // the selection in list order, top to bottom
    QList<int> randuri = cxGrid2DBTableView2->selectedRows();
    std::sort(randuri.begin(), randuri.end());
    QList<int> ids;
    for (int r : randuri)
        if (r >= 0)
            ids << cxGrid2DBTableView2->value(r, QStringLiteral("IDDOC")).toInt();
    QList<RandFisierBanca> ordine;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { ordine = randuriFisierBanca(rTrans_, ids); }))
        return;
    if (fisier.isEmpty())
        fisier = QFileDialog::getSaveFileName(this, QStringLiteral("OP Banca"), QStringLiteral("Op.csv"),
                                              QStringLiteral("*.csv"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (fisier.isEmpty())
        return;
    if (QFileInfo(fisier).suffix().isEmpty())
        fisier += QStringLiteral(".csv");
    const shell::DateFirma& firma = s_.context().DataFirma;
    const FirmaFisierBanca f{firma.denumire, firma.atribut, firma.codfiscal};
    QStringList linii;
    for (const RandFisierBanca& o : ordine)
        linii << linieFisierBanca(o, FormatBanca(banca->currentIndex()), separator->currentText(), f);
    QFile out(fisier);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(textFisierBanca(linii)) < 0)
        s_.messages().eroare(kOrdine, out.errorString());
}

} // namespace treasury
