/*
 * Carries everything the payment and the incoming order registers have in common: the filtered
 * list, its detail tabs, the menu actions and the panel for percentage splits. The constructor
 * builds and connects the widgets, the derived class then calls aseazaFereastra, and the first
 * show runs pregateste and the first query. Reads go through rTrans_ and writes through wTrans_.
 * Actions take order data from the list by field name, write, then query again, since the list is
 * not updated in place. Derived classes supply the query, the order window, the loading of an
 * order and the posting of notes.
 */
#include "treasury/ui/order_register.h"

#include "platform/db/query.h"
#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/document_journal.h"
#include "shell/commands/posted_note_viewer.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/picked_rows.h"
#include "treasury/payment_orders.h"
#include "treasury/treasury_categories.h"
#include "treasury/ui/order_window.h"
#include "treasury/ui/treasury_categories_window.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kOrdine = QStringLiteral("Ordine de plata");

// Other methods read this list by field name, among them IDDOC, NROP, DATA, APROBAT, ISOPERAT,
// IDJURNCONT, DIVIDEND and the id columns at the end. Removing or renaming one breaks those
// actions at run time, not at compile time. The blocks that depend on plati keep each register's
// own column order.
QVector<platform::ui::GridColumn> coloaneOrdine(bool plati)
{
    const auto suma = [](const char* f, const char* c) { return amountColumn(f, c).sum(); };
    // Carries ids needed by the code and not meant for the user; the field name doubles as the
    // caption.
    const auto ascuns = [](const char* f, ValueKind k = ValueKind::Integer) { return column(f, f, k).hidden(false); };
    QVector<platform::ui::GridColumn> c{
        column("STATUSORDIN", "Status ordin"),
        column("IDDOC", "Nr. ordine", ValueKind::Integer).count(QStringLiteral("#")),
        column("NROP", "Nr. doc"),
        column("DATA", "Data", ValueKind::Date),
        column("LUNAEMIT", "Luna", ValueKind::Integer),
        column("ANULEMIT", "Anul", ValueKind::Integer),
        column("BENEFICIAR", plati ? "Beneficiar" : "Client"),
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
        column("BANCABENEFICIAR", plati ? "Banca beneficiarului" : "Banca"),
        column("EXPLICATII", "Explicatii"),
        column("DEBIT", "Cont debitor"),
        column("CREDIT", "Cont creditor"),
        column("ISOPERAT", "Prelucrat in contabilitate", ValueKind::Boolean),
        column("OPERATOR", "Operator"),
        plati ? column("APROBAT", "OP aprobat") : column("APROBAT", "OP blocat").hidden(),
        column("VERIFICAT", "Verificat").hidden(),
        column("DATAAPROB", "Data aprobarii", ValueKind::Date).hidden(),
        column("ORAAPROB", "Ora aprobarii", ValueKind::Time).hidden(),
        column("OPERATORAPROB", "Operator aprobare").hidden(),
        column("DATAOP", "Data operarii", ValueKind::Date),
        column("ORAOP", "Ora operarii", ValueKind::Time),
        column("CONTPLATA", "Plata se face din contul"),
        column("CONTBENEFICIAR", "Contul beneficiarului"),
        column("SAPTAMINA", "Saptamina", ValueKind::Integer).hidden(),
        column("OPERATORVER", "Operator verificare").hidden()};
    // Columns are appended in display order, so each conditional block has to stay at its place
    // between the common ones.
    if (!plati)
        c << column("DATAVER", "Data verific.", ValueKind::Date).hidden() << column("ORAVER", "Ora verif.", ValueKind::Time).hidden();
    c << column("NRNOTA", "Nr. nota", ValueKind::Integer).hidden() << suma("COMISION", "Comision bancar")
      << column("CONTCOMISION", "Cont comision") << column("NRCONTRACT", "Nr. contract comercial");
    if (!plati)
        c << column("SURSEPROPRII", "Surse proprii", ValueKind::Boolean).hidden();
    c << column("CODCATEG", "Cod categorie comision") << column("ORDONATOR", plati ? "Ordonator" : "Ordonator incasari");
    if (plati)
        c << column("PLANIFICARI", "Planificari la plata") << column("IDBORDEROU", "Cod borderou", ValueKind::Integer)
          << column("OBSBORDEROU", "Obs borderou");
    c << column("REPARTIZARI", "Repartizari categorii") << column("PARTCORESP", "Partener corespondent")
      << column("CONTVIRAMENTE", "Cont viramente interne") << ascuns("IDPART") << ascuns("IDJURNCONT") << ascuns("DIVIDEND")
      << ascuns("IDPARTCORESP") << ascuns("IDCONTD") << ascuns("IDCONTC");
    return c;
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

// Leaves the window without a layout, so that a derived constructor can add tabs and buttons
// before it calls aseazaFereastra. No data is read here, because the virtual hooks of the derived
// class cannot be reached while the base is being built.
OrderRegister::OrderRegister(shell::Services& services, const OrderRegisterKind& kind, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), kind_(kind), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QLatin1String(kind.objectName));
    setWindowTitle(kind.titlu);
    platform::ui::closeOnEscape(this);

    caut = textEdit(this, "caut");
    dxPickEdit1 = new QComboBox(this);
    dxPickEdit1->setObjectName(QStringLiteral("dxPickEdit1"));
    // The position of an entry is its meaning: interogareOPuri casts the index to OptiuneFiltruOP.
    // New entries must follow the order of that enum.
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
    exportExcel = named<QPushButton>(this, nullptr, "Export in E&xcel");
    tipareste = named<QPushButton>(this, nullptr, "&Tipareste selectia");

    lista = grila(this, kind.numeLista, coloaneOrdine(kind.plati));
    // Stamps, postings, splits and note deletions work on the selected rows; modifying, cloning,
    // reversing and deleting an order use the focused row only.
    lista->setMultiSelect(true);
    lista->setFilterRowVisible(true);
    lista->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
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
    pagini_ = new QTabWidget(this);
    pagini_->addTab(facturiInchise, QStringLiteral("Facturi inchise"));
    pagini_->addTab(repartizare, QStringLiteral("Repartizarea pe categorii"));
    // Has to run before the connections below, which use panouRepartizare as a receiver.
    construiestePanoul();

    // The context menu is made of the actions attached to the list itself, which is where
    // actiune() puts them when it gets no menu.
    lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    // the incoming orders' menu order; the payment register orders its own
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

    connect(caut, &QLineEdit::textChanged, this, &OrderRegister::interogareOPuri);
    connect(toateLunile, &QCheckBox::toggled, this, &OrderRegister::interogareOPuri);
    // Moving through the list reloads the detail tabs for each row, so this runs often and should
    // stay light.
    connect(lista, &platform::ui::Grid::currentRowChanged, this, &OrderRegister::InterogarePOperatiuniOP);
    connect(lista, &platform::ui::Grid::rowChosen, this, &OrderRegister::ValideazaAlegerea);
    connect(valideazaAlegerea, &QPushButton::clicked, this, &OrderRegister::ValideazaAlegerea);
    connect(ordinNouButon, &QPushButton::clicked, this, &OrderRegister::ordinNou);
    connect(modificaButon, &QPushButton::clicked, this, &OrderRegister::modifica);
    connect(stergeButon, &QPushButton::clicked, this, &OrderRegister::sterge);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(exportExcel, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*lista), QStringLiteral("Ordine plata"),
                              QStringLiteral("Dosar ordine de plata"));
    });
    connect(tipareste, &QPushButton::clicked, this, [this] {
        platform::report::GridReportSetup p;
        p.headerLeft = shell::AntetFirma(s_.context());
        p.headerCentre = kOrdine;
        p.landscape = true;
        p.shrinkToPageWidth = true;
        const auto raport = platform::ui::gridReport(*lista, p);
        shell::TiparesteLista(s_.messages(), this, *raport);
    });
    connect(salveazaConfiguratia, &QAction::triggered, this, [this] { lista->saveLayout(); });
    connect(cloneaza, &QAction::triggered, this, [this] { preda(Predare::Clonare); });
    connect(storneaza, &QAction::triggered, this, [this] { preda(Predare::Stornare); });
    // The slot is virtual, so the override of the derived register runs even though the base
    // method is named here.
    connect(genereazaNoteleContabile, &QAction::triggered, this, &OrderRegister::genereazaNotele);
    connect(stergeNoteleContabile, &QAction::triggered, this, &OrderRegister::stergeNotele);
    connect(repartizareProcentuala, &QAction::triggered, panouRepartizare, &platform::ui::FloatingPanel::showCentred);
    connect(verificaRepartizareaA, &QAction::triggered, this, &OrderRegister::verificaRepartizarea);
    connect(blocheazaOrdin, &QAction::triggered, this, [this] { stampileaza(Stampila::Blocare); });
    connect(deblocheazaOrdin, &QAction::triggered, this, [this] { stampileaza(Stampila::Deblocare); });
    connect(verificat, &QAction::triggered, this, [this] { stampileaza(Stampila::Verificare); });
    connect(anuleazaVerificarea, &QAction::triggered, this, [this] { stampileaza(Stampila::AnulareVerificare); });
    connect(obiectivFacturi, &QAction::triggered, this, &OrderRegister::obiectivDinFacturi);
    // Evaluated once, when the window is built.
    operatiiContabile->setEnabled(s_.state<shell::VizualizareNote>().disponibila());
    connect(operatiiContabile, &QPushButton::clicked, this,
            [this] { arataNotaOrdinului(s_, *lista, lista->currentRow(), false); });
    // The same call serves the button and the row change; the last argument is false for an
    // explicit request and true when the focus merely moved.
    connect(lista, &platform::ui::Grid::currentRowChanged, this, [this](int row) { arataNotaOrdinului(s_, *lista, row, true); });
}

// The window owns the action in both cases. Without a menu it joins the list's context menu, at
// the end, so the order of the calls is the order of the entries.
QAction* OrderRegister::actiune(const char* text, QMenu* meniu)
{
    auto* a = new QAction(QString::fromUtf8(text), this);
    if (meniu)
        meniu->addAction(a);
    else
        lista->addAction(a);
    return a;
}

// Called once by the derived constructor, after its tabs are added. The extra buttons come after
// the print button, and the exit button stays alone at the right edge.
void OrderRegister::aseazaFereastra(const QList<QWidget*>& butoaneInPlus)
{
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(lista);
    split->addWidget(pagini_);
    // When the window grows, the list takes three parts of the extra height and the detail tabs
    // one.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru..."), this));
    sus->addWidget(caut, 1);
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    for (QWidget* w : std::initializer_list<QWidget*>{dxPickEdit1, toateLunile, operatiiContabile, valideazaAlegerea})
        sus->addWidget(w);
    auto* jos = new QHBoxLayout;
    for (QWidget* w : QList<QWidget*>{ordinNouButon, modificaButon, stergeButon, exportExcel, tipareste} + butoaneInPlus)
        jos->addWidget(w);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(split, 1);
    l->addLayout(jos);
    resize(1300, 700);
}

// The rows of this panel live in procente_; the grid only mirrors them. Each handler changes
// procente_ first and then calls afiseazaProcentele to redraw, so a change made in the grid alone
// would be lost at the next redraw.
void OrderRegister::construiestePanoul()
{
    panouRepartizare = new platform::ui::FloatingPanel(this, QStringLiteral("cxTabControl5"),
                                                       QStringLiteral("Repartizare pe categorii predefinite"));
    repCateg = grila(panouRepartizare, "repCateg",
                     {column("repCodCategorie", "Cod categorie").count(QStringLiteral("#")).editableInPlace(),
                      column("repDenumire", "Denumire"),
                      column("repSuma", "Procent repartizare %", ValueKind::Number)
                          .formatted(QStringLiteral(",0.00 %"))
                          .sum()
                          .editableInPlace(),
                      column("repIDCategorie", "IdCategorie", ValueKind::Integer).hidden(false)});
    repCateg->setMultiSelect(true);
    repCateg->setFilterRowVisible(true);
    panouRepartizare->body()->addWidget(repCateg, 1);
    auto* adaugaProcent = panouRepartizare->addButton("cxButton7", QStringLiteral("A&dauga"));
    auto* stergeProcent = panouRepartizare->addButton("cxButton10", QStringLiteral("Ster&ge"));
    auto* salveazaProcente = panouRepartizare->addButton("cxButton11", QStringLiteral("Sa&lveaza"));
    auto* iesireProcente = panouRepartizare->addButton("cxButton12", QStringLiteral("Iesi&re"));
    panouRepartizare->setMinimumSize(560, 240);

    platform::ui::GridModel& procente = repCateg->model();
    procente.setCellEdit(procente.data().columnIndex(QStringLiteral("repCodCategorie")), [this](int rand, const QString& text) {
        if (rand < 0 || rand >= procente_.size())
            return false;
        std::optional<CategorieTrezorerie> c;
        // The lookup is limited to categories valid for this kind of register. If the code is not
        // found or the read fails, c stays empty.
        shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] { c = categorieDupaCod(rTrans_, text, kind_.aplicabil); });
        // An unknown code empties the row down to id 0 but keeps the percentage already typed, so
        // the user needs to correct only the code.
        procente_[rand] = {c ? c->id : 0, c ? c->cod : QString(), c ? c->denumire : QString(), procente_[rand].procent};
        afiseazaProcentele();
        return true;
    });
    procente.setCellEdit(procente.data().columnIndex(QStringLiteral("repSuma")), [this](int rand, const QString& text) {
        if (rand < 0 || rand >= procente_.size())
            return false;
        // Parsed with the default locale, so where the comma is the decimal sign "12,5" gives
        // 12.5. Text that is not a number gives 0.
        procente_[rand].procent = QLocale().toDouble(text.trimmed());
        afiseazaProcentele();
        return true;
    });
    connect(repCateg, &platform::ui::Grid::rowChosen, this, [this] {
        // The picker is told which mode and which kind of category to offer; both come from the
        // register's kind, so the two registers do not share a mode by accident.
        auto* w = new TForm941(s_);
        w->SeteazaModAlegere(kind_.modCategorieProcent);
        w->SeteazaAplicabil(kind_.aplicabil);
        showModally(w);
    });
    connect(adaugaProcent, &QPushButton::clicked, this, [this] {
        procente_.append(ProcentCategorie{});
        afiseazaProcentele();
        // The new row exists in the grid only after the redraw, so positioning has to come last.
        // It lets the user type into the row at once.
        repCateg->positionOnRow(procente_.size() - 1);
    });
    connect(stergeProcent, &QPushButton::clicked, this, [this] {
        QList<int> randuri = repCateg->selectedRows();
        // Rows are removed from the highest down so that the remaining indexes stay valid. With
        // rows 1 and 3 selected, removing 1 first would turn row 3 into row 2, and the wrong entry
        // would go.
        std::sort(randuri.begin(), randuri.end(), std::greater<int>());
        for (int r : randuri)
            if (r >= 0 && r < procente_.size())
                procente_.removeAt(r);
        afiseazaProcentele();
    });
    connect(salveazaProcente, &QPushButton::clicked, this, &OrderRegister::salveazaRepartizarea);
    connect(iesireProcente, &QPushButton::clicked, panouRepartizare, &QWidget::hide);
}

void OrderRegister::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The property marks the first show, so hiding and showing the window again, or restoring it,
    // keeps the list and the focus as they were.
    if (e->spontaneous() || property("pornit").toBool())
        return;
    setProperty("pornit", true);
    // Runs before the first query so that the derived class can set rights and the layout file
    // while the list is still empty.
    pregateste();
    // The register doubles as a picker. A mode other than 0 must be set before the first show,
    // otherwise the button stays disabled.
    valideazaAlegerea->setEnabled(modAlegere_ != 0);
    interogareOPuri();
    // Opens on the last order. With 20 rows that is index 19; an empty list gives -1.
    lista->positionOnRow(lista->data().rowCount() - 1);
    InterogarePOperatiuniOP();
}

void OrderRegister::interogareOPuri()
{
    FiltruOPuri f;
    // A combo box reports -1 when nothing is selected, which is no valid option; max turns it into
    // the first one.
    f.optiune = OptiuneFiltruOP(std::max(0, dxPickEdit1->currentIndex()));
    f.text = caut->text();
    f.toateLunile = toateLunile->isChecked();
    f.luna = s_.context().LunaCurenta;
    f.an = s_.context().AnulCurent;
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        interogheaza(q, f);
        lista->fill(q);
    });
    // The details are reloaded explicitly, because the new list may have no focused row at all and
    // the old details would otherwise remain.
    InterogarePOperatiuniOP();
}

void OrderRegister::InterogarePOperatiuniOP()
{
    const int r = lista->currentRow();
    // Without a focused row the queries run with id 0, which replaces the details of the order
    // shown before.
    const int id = r < 0 ? 0 : lista->value(r, QStringLiteral("IDDOC")).toInt();
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral(
            "select a.*,b.ID,b.POZITIA,b.FELDOC,b.SUMA,b.IDJURNCONTNEW,b.IDDOCTREZ,b.IDDOCFACT,c.IDPARTENER,c.NRDOC,c.TOTAL,"
            "c.VALINVALUTA as VALDOC,c.OBS,c.DATA as DATAFACT,d.DENUMIRE,e.DENCONT "
            "from INTEROG_POZ_TREZ1(:param) a, ptrezorerie b,documente c,parteneri d,ncont e "
            "where a.id=b.id and b.iddocfact=c.iddoc and c.idpartener=d.idpartener and c.idcont=e.idcont"));
        q.set("param", id);
        q.open();
        facturiInchise->fill(q);
        // The same query object is reused once the first result is in the grid. The inner join
        // leaves out split lines whose category is no longer in CATEGORIITREZ.
        q.setSql(QStringLiteral("select b.CODCATEG,b.DENCATEG,a.CURENT,a.CURENTVAL from TREZORERIEPOZ a join CATEGORIITREZ b "
                                "on a.IDCATEGORIE=b.id where a.IDDOCTREZ=:IDDOCTREZ"));
        q.set("IDDOCTREZ", id);
        q.open();
        repartizare->fill(q);
    });
    // Stays outside the read scope above, because an override may open its own scope on the same
    // transaction, as the incoming register does for its invoice lines.
    detaliiInPlus(id);
}

void OrderRegister::ValideazaAlegerea()
{
    // Mode 0 means the window was opened as a plain register, so choosing a row there does
    // nothing.
    if (modAlegere_ == 0 || lista->currentRow() < 0)
        return;
    if (s_.pickers().choose(QLatin1String(kind_.objectName), modAlegere_, shell::pickedRows(*lista, true)))
        close();
}

void OrderRegister::arataFereastra(QWidget* w)
{
    // show() alone does not bring forward a window that is already open behind others, hence the
    // two calls after it.
    w->show();
    w->raise();
    w->activateWindow();
}

void OrderRegister::ordinNou()
{
    OrderWindow* w = fereastraNoua();
    if (!w)
        return;
    // The order window is shared, so it may already be open with an order in it. Its state is
    // reset only when it is not visible, which keeps an order being edited from being turned into
    // a new one.
    if (!w->isVisible()) {
        w->SeteazaModificare(0);
        w->SeteazaAprobat(0);
        w->SeteazaModApelare(0);
    }
    arataFereastra(w);
}

// Only a modification passes these two checks, the document date in the working month and the
// derived class's own refusal. Cloning and reversing create their order from the focused one and
// enter directly at preda().
void OrderRegister::modifica()
{
    const int r = lista->currentRow();
    if (r < 0)
        return;
    if (!shell::DataInLuna(s_.context().LunaCurenta, s_.context().AnulCurent, lista->value(r, QStringLiteral("DATA")).toDate())) {
        s_.messages().eroare(kOrdine, QStringLiteral("Nu pot modifica OP.Nu sunteti in luna curenta !!!"));
        return;
    }
    if (const auto refuz = refuzModificare(r)) {
        s_.messages().eroare(kOrdine, *refuz);
        return;
    }
    preda(Predare::Modificare);
}

void OrderRegister::preda(Predare varianta)
{
    const int r = lista->currentRow();
    if (r < 0)
        return;
    // Indexed by the numeric value of Predare, so the texts must follow the enum: modify, clone,
    // reverse. A new variant without a text here would read past the end.
    static const QString intrebari[] = {QStringLiteral("Sigur modific OP cu nr doc "), QStringLiteral("Sigur clonez OP cu nr doc "),
                                        QStringLiteral("Sigur stornez OP cu nr doc ")};
    if (!s_.messages().confirma(kOrdine, intrebari[int(varianta)] + lista->value(r, QStringLiteral("NROP")).toString().trimmed(), 3))
        return;
    predaOrdinul(lista->value(r, QStringLiteral("IDDOC")).toInt(), varianta);
}

void OrderRegister::sterge()
{
    const int r = lista->currentRow();
    if (r < 0)
        return;
    const auto valoare = [&](const char* c) { return lista->value(r, QLatin1String(c)); };
    const shell::WorkingContext& ctx = s_.context();
    // The rules are checked before the question, so the user is not asked to confirm something
    // that will be refused.
    if (const auto refuz = refuzStergereOrdinPlata(valoare("DATA").toDate(), valoare("APROBAT").toString() == u"T",
                                                   ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(kOrdine, *refuz);
        return;
    }
    if (!s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg OP cu nr doc ") + valoare("NROP").toString().trimmed(), 1))
        return;
    const bool sters = shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine + u' ', [&] {
        // The last argument says whether the order has a DIVIDEND value at all; the value itself
        // is not passed.
        stergeOrdinIncasare(wTrans_, ctx.sufixLuna(), valoare("IDDOC").toInt(), valoare("IDJURNCONT").toInt(),
                            !valoare("DIVIDEND").isNull());
    });
    if (!sters)
        return;
    // Must come before the list is queried again: the journal entry is built from row r, which
    // after the query would be another order.
    jurnalizeazaStergereaOrdinului(s_, wTrans_, kOrdine, *lista, r);
    interogareOPuri();
    // Keeps the focus near the deleted row. Deleting row 3 of 10 lands on index 3, the order that
    // followed; deleting index 9 leaves 9 rows and lands on index 8; an emptied list gives -1.
    lista->positionOnRow(std::min(r, lista->data().rowCount() - 1));
    InterogarePOperatiuniOP();
}

// Finds the order again by id, because its row number can change with the new query. The details
// are loaded after the move so that they belong to that order.
void OrderRegister::dupaOrdin(int idDoc)
{
    interogareOPuri();
    lista->positionOn(QStringLiteral("IDDOC"), idDoc);
    InterogarePOperatiuniOP();
}

void OrderRegister::stampileaza(Stampila stampila)
{
    const QList<int> ids = ordineSelectate(*lista);
    // The selected orders are stamped in one write. If it fails, the list is not queried again and
    // the selection stays.
    if (!ids.isEmpty() && shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine + u' ', [&] {
            stampileazaOrdine(wTrans_, ids, stampila, s_.context().NumePrenumeUtilizator);
        }))
        interogareOPuri();
}

QList<int> OrderRegister::randuriSelectate() const
{
    QList<int> randuri = lista->selectedRows();
    std::sort(randuri.begin(), randuri.end());
    // A row of -1 stands for no order, so callers can use the result directly as row numbers.
    randuri.removeAll(-1);
    return randuri;
}

void OrderRegister::afiseazaProcentele()
{
    repCateg->fillRows(int(procente_.size()), [this](int i) {
        const ProcentCategorie& p = procente_[i];
        // The values go in by position and must match the columns built in construiestePanoul:
        // code, name, percentage, category id.
        return QVariantList{p.cod, p.denumire, p.procent, p.idCategorie};
    });
}

void OrderRegister::alegeCategorie(int id, const QString& cod, const QString& denumire)
{
    const int r = repCateg->currentRow();
    // The focused row may be gone by the time a category comes back, so it is checked against
    // procente_ as well.
    if (r < 0 || r >= procente_.size())
        return;
    // Replaces the category and keeps the percentage already entered.
    procente_[r] = {id, cod, denumire, procente_[r].procent};
    afiseazaProcentele();
}

// Checks the percentages first and then applies them to the selected orders in one write. The
// panel is hidden only after success, so a failed save leaves the entered rows in view for another
// try.
void OrderRegister::salveazaRepartizarea()
{
    if (const auto e = verificaProcente(procente_)) {
        s_.messages().eroare(e->titlu, e->text);
        return;
    }
    // the orders as the list shows them
    QList<IncomingOrder> ordine;
    for (int r : lista->selectedRows()) {
        if (r < 0)
            continue;
        const auto valoare = [&](const char* c) { return lista->value(r, QLatin1String(c)); };
        // Only the fields set below are filled; the others keep their defaults. Code called from
        // aplicaRepartizareProcentuala that comes to need another field must have it added here.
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
            aplicaRepartizareProcentuala(wTrans_, ordine, procente_, s_.context().NumePrenumeUtilizator, kind_.tipOrdin,
                                         kind_.tipOperatiune);
        }))
        return;
    panouRepartizare->hide();
    // Focuses the last order treated; with nothing selected the id is 0.
    dupaOrdin(ordine.isEmpty() ? 0 : ordine.last().idDoc);
}

void OrderRegister::verificaRepartizarea()
{
    int ultimul = 0;
    // each order in its own transaction: an error leaves the others done
    for (int id : ordineSelectate(*lista)) {
        shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine, [&] {
            platform::db::Query q(wTrans_);
            q.setSql(QStringLiteral("update ordinedeplata set repartizari=:repartizari where iddoc=:iddoc "));
            // The codes are read through the write transaction, the same one that stores them, so
            // the text and the split it describes come from one view of the data.
            q.set("repartizari", codurileRepartizarii(wTrans_, id));
            q.set("iddoc", id);
            q.execute();
        });
        // Set whether or not the write succeeded, so the focus ends on the last selected order
        // either way.
        ultimul = id;
    }
    dupaOrdin(ultimul);
}

// Fixes the order of a batch posting for the derived registers: check everything, ask once, then
// post everything in one write. verificaToate reports its own errors and returns false to stop;
// posteaza reports a failure by throwing.
void OrderRegister::genereazaToate(const std::function<bool()>& verificaToate,
                                   const std::function<void(const ContextSalvare&)>& posteaza)
{
    if (!verificaToate()
        || !s_.messages().confirma(kOrdine, QStringLiteral("Sigur generez notele contabile pentru OP selectate "), 0))
        return;
    // Built only after the confirmation and before the write begins, then shared by all the orders
    // of the batch.
    const ContextSalvare c = contextSalvare(s_, wTrans_, rTrans_);
    if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine, [&] {
            // Thrown before posteaza is called, so no note is posted when the journal cannot be
            // written.
            if (!c.jurnal.scrie)
                throw std::runtime_error("jurnalul nu este disponibil");
            posteaza(c);
        }))
        return;
    interogareOPuri();
}

void OrderRegister::stergeNotele()
{
    if (s_.context().LunaInchisa) {
        s_.messages().eroare(QString(), QStringLiteral("Luna este inchisa  !!! Nu se pot sterge notele contabile !"));
        return;
    }
    // With all months listed, the selection could reach orders outside the working month, so the
    // action is refused as a whole.
    if (toateLunile->isChecked()) {
        s_.messages().eroare(kOrdine, QStringLiteral("Se pot sterge notele contabile doar din luna curenta"));
        return;
    }
    if (!s_.messages().confirma(kOrdine, QStringLiteral("Sigur sterg notele contabile selectate ?"), 1))
        return;
    for (int r : randuriSelectate()) {
        const auto valoare = [&](const char* c) { return lista->value(r, QLatin1String(c)); };
        // Orders not yet posted, or without a journal id, have no note to delete and are passed
        // over without a message.
        if (valoare("ISOPERAT").toInt() != 1 || valoare("IDJURNCONT").isNull())
            continue;
        // each order in its own transaction: an error leaves the others done
        shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine, [&] {
            stergeNotaOrdin(wTrans_, valoare("IDDOC").toInt(), valoare("IDJURNCONT").toInt(), valoare("DATA").toDate());
        });
    }
    // Queried once, after the loop: doing it inside would renumber the rows that randuriSelectate
    // returned.
    interogareOPuri();
}

void OrderRegister::obiectivDinFacturi()
{
    const QList<int> ids = ordineSelectate(*lista);
    if (ids.isEmpty()
        || !s_.messages().confirma(kOrdine, QStringLiteral("Sigur aplic obiectivul din facturi pentru pozitiile selectate ?"), 3))
        return;
    for (int id : ids) {
        // Reset for each order, so a failed read leaves 0 and the order is skipped instead of
        // receiving the work of the previous one.
        int idLucrare = 0;
        shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] { idLucrare = obiectivulDinFacturi(rTrans_, id); });
        if (idLucrare != 0)
            shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] { seteazaObiectivul(wTrans_, id, idLucrare); });
    }
    interogareOPuri();
}

} // namespace treasury
