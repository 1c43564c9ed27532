/*
 * Runs the register of receptions: a grid of documents above, and below it tabs with the lots,
 * attached files, CTC reports and quality data of the current one. InterogareDoc fills the upper
 * grid from the filter, and reloadDetails fills the tabs by IDDOCTMP whenever the current row
 * changes. Reads of the main database use rTr_ and writes use wTr_, while attached files have
 * transactions of their own on dbDoc. An action typically collects ids from the selection, writes,
 * and queries again. A nonzero modAlegere_ turns the register into a picker for another window.
 */
#include "receptions/ui/reception_register_window.h"

#include "platform/db/query.h"
#include "platform/files/docx_template.h"
#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "receptions/barcode_labels.h"
#include "receptions/reception_delete.h"
#include "receptions/reception_documents.h"
#include "receptions/notice_mail.h"
#include "receptions/reception_files.h"
#include "receptions/reception_print.h"
#include "receptions/reception_quality_reports.h"
#include "receptions/reception_register.h"
#include "receptions/reception_side_registers.h"
#include "receptions/reception_status.h"
#include "receptions/ui/barcode_labels_window.h"
#include "receptions/ui/ctc_reports_window.h"
#include "receptions/ui/reception_centraliser_window.h"
#include "receptions/ui/reception_controls.h"
#include "receptions/ui/report_output.h"
#include "receptions/ui/reception_window.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/pickers.h"
#include "shell/core/audit.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/picked_rows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace receptions {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Dosar receptii");
const QString kSpatiu = QStringLiteral(" ");

// Text is the default kind, so the lists below name a kind only where sorting, formatting or
// editing needs another one.
GridColumn col(const char* field, const char* caption, ValueKind kind = ValueKind::Text)
{
    return gridColumn(field, caption, kind);
}

// The cells and the footer sum share one format, so a total reads like the amounts above it.
GridColumn amount(const char* field, const char* caption)
{
    return col(field, caption, ValueKind::Number).formatted(QStringLiteral(",0.00")).sum(QStringLiteral(",0.00"));
}

// The field names are also keys: receptiaCurenta builds its map from the grid's columns, and other
// methods read IDDOCTMP, NRDOC, DATA, DENPART and IDPART from it by name. A field renamed here has
// to be renamed there too.
QVector<GridColumn> receptionColumns()
{
    return {col("IDDOCTMP", "IDDOCTMP", ValueKind::Integer).hidden(false),
            col("ISFISIER", "Marcare doc atasate"),
            col("NRDOC", "Nr. document").count(QStringLiteral("#")),
            col("DATA", "Data doc.", ValueKind::Date),
            col("NRNIR", "Nr. nir"),
            col("DATAR", "Data recep.", ValueKind::Date),
            col("TIPDOC", "Tip  doc"),
            col("DENPART", "Partener"),
            amount("VALFTVA", "Valoare fara tva"),
            amount("VALTVA", "TVA"),
            amount("VALCTVA", "Valoare cu TVA"),
            col("NRCONTRACT", "Nr. contract"),
            col("GESTIONAR", "Gestiune /depozit"),
            col("ISRESTRICTIE", "Receptie cu restrictie", ValueKind::Boolean),
            col("ISJUST", "Document justificat"),
            col("ISPREL", "Prelucrat in contabilitate"),
            col("DOCVALIDAT", "Validat", ValueKind::Boolean),
            col("OPERATORVALIDAT", "Document validat de."),
            col("ISEXTERN", "Partener extern"),
            col("INCADRARE", "Incadrare"),
            col("OBS", "Observatii"),
            col("OPERATOR", "Operator"),
            col("DATAOP", "Data op.", ValueKind::Date),
            col("ORAOP", "Ora op.", ValueKind::Time),
            col("DATAOPVALID", "Data validarii", ValueKind::Date),
            col("ORAOPVALID", "Ora validarii", ValueKind::Time),
            col("ISNOTACONTSIMP", "Nota contabila partida simpla", ValueKind::Boolean),
            col("IDPART", "IDPART", ValueKind::Integer).hidden(false),
            col("STATVERCANT", "Status verificare contract cantitati", ValueKind::Integer),
            col("STATVERVALORI", "Status verificare contract valori", ValueKind::Integer),
            col("STATUS", "Status")};
}

// The hidden ID column must stay in the list, since loturiSelectate reads the lot ids from it. The
// lot grid is also the source of the attachment list, which copies IDPROD, DENPROD, CANTITATE, ID
// and CODBARE by name.
QVector<GridColumn> lotColumns(const shell::WorkingContext& ctx)
{
    // the company names its two item attributes
    GridColumn stas = col("CODINTERN", "Stas"), calitate = col("CALITATEMATERIAL", "Calitate material");
    // Only the caption changes; the field stays CODINTERN or CALITATEMATERIAL, so lookups by field
    // name work whatever the company calls the attribute. An empty setting keeps the default
    // caption.
    if (!ctx.AtributArticol1.isEmpty())
        stas.caption = ctx.AtributArticol1;
    if (!ctx.AtributArticol2.isEmpty())
        calitate.caption = ctx.AtributArticol2;
    return {col("POZITIADOCTEMP", "Pozitia", ValueKind::Integer).hidden(),
            col("BLOCAT", "Stoc blocat", ValueKind::Boolean),
            col("STATUSSTOC", "Status stoc"),
            col("DENGESTCONT", "Gestiunea contabila"),
            col("CODBARE", "Cod bare").count(QStringLiteral("#")),
            col("GRUPA", "Grupa").hidden(),
            col("IDPROD", "Cod articol"),
            col("DENPROD", "Articol"),
            col("REVIZIE", "Revizie"),
            calitate,
            stas,
            col("UM", "U.M."),
            col("CANTITATE", "Cant recept.", ValueKind::Number).sum(QStringLiteral(",0.00")),
            col("OBS", "Obs"),
            col("PRETUNITAR", "Pret  unitar", ValueKind::Number).formatted(QStringLiteral(",0.0000")),
            amount("VALOARE", "Valoare"),
            amount("VALTVA", "TVA").hidden(),
            amount("VALCTVA", "Valaoare cu TVA").hidden(),
            col("DATAEXPIRARII", "Data expirarii", ValueKind::Date).hidden(),
            col("CERTCALITATE", "Certificat de calitate").hidden(),
            col("STARE", "Stare").hidden(),
            col("OPERATOR", "Operator"),
            col("DATAOP", "Data op", ValueKind::Date),
            col("ORAOP", "Ora op", ValueKind::Time),
            col("ID", "ID", ValueKind::Integer).hidden(),
            col("LOCATIA", "Locatia"),
            col("ATRIBUT3", "Seria"),
            col("DENLUCRARE", "Lucrare / Obiectiv"),
            col("NRFISA", "Nr. necesar"),
            col("NRCOMANDA", "Nr. comanda"),
            col("SOLICITANT", "Solicitant"),
            col("DATARECEPTIEI", "Data receptiei", ValueKind::Date),
            col("TIPACHIZITIE", "Tip achizitie"),
            amount("VALOAREADAOS", "Valoare adaos"),
            col("GREUTATE", "Masa unitara", ValueKind::Number)};
}

// This grid is filled by the same lot query as the positions grid and merely shows other fields of
// the same rows. Its hidden ID lets loturiSelectate work on it for salveazaSpecificatii.
QVector<GridColumn> qualityColumns()
{
    return {col("IDPROD", "Cod articol").count(QStringLiteral("#")),
            col("DENPROD", "Articol"),
            col("CANTITATE", "Cant recept.", ValueKind::Number),
            col("CERTCALITATE", "Nr. certificat calitate"),
            col("DATACERT", "Data certificat", ValueKind::Date),
            col("CONFORM", "Nr. declaratie conformitate"),
            col("DATACONFORM", "Data decl. conform", ValueKind::Date),
            col("PRODUCATOR", "Producator"),
            col("SARJA", "Sarja/ Lot producator"),
            col("NRRAPORT", "Nr. raport incercari"),
            col("DATARAP", "Data raport", ValueKind::Date),
            col("AGREMENT", "Nr. agrement tehnic"),
            col("DATAAGREMENT", "Data agrement", ValueKind::Date),
            col("ID", "ID", ValueKind::Integer).hidden()};
}

// show() alone does not bring forward a window that is already open behind others, which is the
// usual case with shared windows; raise() and activateWindow() do that.
void aduceInFata(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

// `multi` decides two things together: several rows can be selected, and the filter row is shown.
// The file list and the CTC reports pass false, so their actions work on the current row alone.
platform::ui::Grid* grid(QWidget* parent, const char* name, QVector<GridColumn> columns, bool multi = true)
{
    auto* g = new platform::ui::Grid(parent, std::move(columns));
    g->setObjectName(QLatin1String(name));
    g->setMultiSelect(multi);
    g->setFilterRowVisible(multi);
    g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    // With this policy Qt builds the context menu from the widget's own actions, which is where
    // buildMenus puts them.
    g->setContextMenuPolicy(Qt::ActionsContextMenu);
    return g;
}

QLineEdit* captioned(QFormLayout* form, QWidget* parent, const QString& caption, const char* name)
{
    QLineEdit* e = lineEdit(parent, name);
    form->addRow(caption, e);
    return e;
}

} // namespace

// Creates the controls, lays them out and connects them, without running a query. The first load,
// the rights and the saved settings wait for the first showEvent.
TForm120::TForm120(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm120"));
    setWindowTitle(QStringLiteral("Dosar receptii cantitative"));
    platform::ui::closeOnEscape(this);
    setAcceptDrops(true);
    loadReceptionLayouts();

    cxTextEdit1 = lineEdit(this, "cxTextEdit1");
    dxPickEdit1 = new QComboBox(this);
    dxPickEdit1->setObjectName(QStringLiteral("dxPickEdit1"));
    // The index of the chosen entry, not its text, goes into RegisterFilter::field, so the order
    // of registerFilterFields is part of the contract with prepareReceptionList.
    dxPickEdit1->addItems(registerFilterFields());
    cxCheckBox1 = checkBox(this, QStringLiteral("Toti a&nii"), "cxCheckBox1");
    cxCheckBox2 = checkBox(this, QStringLiteral("Toate &lunile"), "cxCheckBox2");
    directLaImprimanta = checkBox(this, QStringLiteral("Dir&ect la imprimanta"), "directLaImprimanta");
    LMDButton1 = button(this, QStringLiteral("&Document nou"), "LMDButton1");
    LMDButton2 = button(this, QStringLiteral("&Modifica"), "LMDButton2");
    LMDButton3 = button(this, QStringLiteral("&Sterge"), "LMDButton3");
    LMDButton25 = button(this, QStringLiteral("&Acualizare"), "LMDButton25");
    LMDButton5 = button(this, QStringLiteral("&Valideaza alegerea"), "LMDButton5");
    tiparesteNir = button(this, QStringLiteral("&Tipareste NIR"), "tiparesteNir");
    tiparesteNirJust = button(this, QStringLiteral("Tipareste NIR /&Justificare"), "tiparesteNirJust");
    tiparesteJustificareaB = button(this, QStringLiteral("Tipareste justi&ficarea"), "cxButton2");
    genereazaDocxB = button(this, QStringLiteral("Genereaza .doc&x"), "genereazaDocx");
    LMDButton7 = button(this, QStringLiteral("&Genereaza coduri de bare"), "LMDButton7");
    tiparesteCodBareB = button(this, QStringLiteral("Tipareste cod &bare"), "tiparesteCodBare");
    LMDButton9 = button(this, QStringLiteral("&Receptie cantitativa"), "LMDButton9");
    centralizator = button(this, QStringLiteral("Centrali&zator intrari"), "centralizator");
    pvCalitate = button(this, QStringLiteral("&PV calitate"), "pvCalitate");
    pvCustodie = button(this, QStringLiteral("PV c&ustodie"), "pvCustodie");
    LMDButton10 = button(this, QStringLiteral("Genereaza raport &CTC"), "LMDButton10");
    iesire = button(this, QStringLiteral("&Iesire"), "iesire");

    cxGrid2DBTableView1 = grid(this, "cxGrid2DBTableView1", receptionColumns());
    cxGrid2DBTableView1->setFooterVisible(true);
    cxGrid1DBTableView1 = grid(this, "cxGrid1DBTableView1", lotColumns(s_.context()));
    cxGrid1DBTableView1->setFooterVisible(true);
    specificatii = grid(this, "specificatii", qualityColumns());
    fisiere = grid(this, "fisiere",
                   {col("ID", "ID", ValueKind::Integer).hidden(false), col("VISIBIL", "Visibil", ValueKind::Boolean),
                    col("NUMEFISIER", "Fisier").count(QStringLiteral("#")), col("EXTENSIE", "Extensie").hidden(),
                    col("TIPDOCUMENT", "Tip document"), col("NRCERTIFICAT", "Nr. certificat"), col("OBS", "Observatii"),
                    col("OPERATOR", "Operator"), col("DATAOP", "Data op.", ValueKind::Date),
                    col("ORAOP", "Ora op.", ValueKind::Time)},
                   false);
    // The order of these columns must match the value list in InterogareArticoleFisiere, which
    // fills the rows by position: mark, item code, name, quantity, lot id, barcode. MARCARE can be
    // edited in place and decides which lots an attached file is linked to.
    lc = grid(this, "lc",
              {col("MARCARE", "Marcare", ValueKind::Boolean).editableInPlace(), col("IDPROD", "Cod articol"),
               col("DENPROD", "Denumire articol"), col("CANTITATE", "Cantitate", ValueKind::Number).formatted(",0.00"),
               col("ID", "ID", ValueKind::Integer).hidden(), col("CODBARE", "Cod bare")});

    // the attachment bar over the file list
    auto* fisiereTab = new QWidget(this);
    nrCertificat = lineEdit(fisiereTab, "nrCertificat");
    obsFisier = lineEdit(fisiereTab, "obsFisier");
    tipDocument = new QComboBox(fisiereTab);
    tipDocument->setObjectName(QStringLiteral("tipDocument"));
    // The box is editable, so a document kind outside the attachmentKinds list can be typed;
    // ataseazaFisiere takes the current text, not the index.
    tipDocument->setEditable(true);
    tipDocument->addItems(attachmentKinds());
    pozitiiFactura = new QLabel(QStringLiteral("Fara pozitii selectate"), fisiereTab);
    auto* bara = new QHBoxLayout;
    bara->addWidget(new QLabel(QStringLiteral("Nr. certificat"), fisiereTab));
    bara->addWidget(nrCertificat);
    bara->addWidget(new QLabel(QStringLiteral("Observatii"), fisiereTab));
    bara->addWidget(obsFisier, 1);
    bara->addWidget(new QLabel(QStringLiteral("Tip document"), fisiereTab));
    bara->addWidget(tipDocument);
    bara->addWidget(new QLabel(QStringLiteral("Pozitii factura"), fisiereTab));
    bara->addWidget(pozitiiFactura, 1);
    auto* fisiereSplit = new QSplitter(Qt::Horizontal, fisiereTab);
    fisiereSplit->addWidget(fisiere);
    fisiereSplit->addWidget(lc);
    auto* fl = new QVBoxLayout(fisiereTab);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addLayout(bara);
    fl->addWidget(fisiereSplit, 1);

    pagini = new QTabWidget(this);
    pagini->addTab(cxGrid1DBTableView1, QStringLiteral("Pozitii factura"));
    pagini->addTab(fisiereTab, QStringLiteral("Fisiere atasate"));
    rapoarteCtc = grid(this, "rapoarteCtc",
                       {col("RNC", "RNC", ValueKind::Integer).count(QStringLiteral("#")), col("DATARNC", "Data rnc", ValueKind::Date),
                        col("IDPROD", "Cod articol"), col("DENPROD", "Denumire"), col("CODBARE", "Cod bare"),
                        col("CANTNECONF", "Total neconformitati", ValueKind::Number), col("REBUT", "Rebut", ValueKind::Number),
                        col("REMEDIERI", "Remedieri", ValueKind::Number), col("UTILIZATE", "Utilizat ca atare", ValueKind::Number),
                        col("RETURNATELAFURN", "Returnat la furnizor", ValueKind::Number), col("CAUZA", "Cauza"),
                        col("PARTENER", "Furnizor"), col("OPERATOR", "Operator")},
                       false);
    pagini->addTab(rapoarteCtc, QStringLiteral("Rapoarte CTC"));
    pagini->addTab(specificatii, QStringLiteral("Specificatii documente calitate"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(cxGrid2DBTableView1);
    split->addWidget(pagini);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    progres = new QProgressBar(this);
    progres->hide();
    auto* sus = new QHBoxLayout;
    sus->addWidget(buddyLabel(this, QStringLiteral("Filtru"), cxTextEdit1));
    sus->addWidget(cxTextEdit1, 1);
    sus->addWidget(buddyLabel(this, QStringLiteral("&Optiuni filtru "), dxPickEdit1));
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which a braced list could not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{dxPickEdit1, cxCheckBox1, cxCheckBox2, LMDButton25, LMDButton5})
        sus->addWidget(w);
    auto* tipar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{tiparesteNir, tiparesteNirJust, LMDButton9, directLaImprimanta, tiparesteCodBareB, genereazaDocxB,
                                                      pvCalitate, pvCustodie, progres})
        tipar->addWidget(w);
    tipar->addStretch();
    auto* jos = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{LMDButton1, LMDButton2, LMDButton3, LMDButton7, centralizator, LMDButton10, tiparesteJustificareaB})
        jos->addWidget(w);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(split, 1);
    l->addLayout(tipar);
    l->addLayout(jos);
    resize(1300, 700);

    buildPanels();
    buildMenus();

    connect(cxTextEdit1, &QLineEdit::returnPressed, this, &TForm120::LMDButton25Click);
    // Connected only after addItems has filled the box. Adding the first entries moves the index
    // from -1 to 0, which would otherwise start a query in the middle of construction.
    connect(dxPickEdit1, &QComboBox::currentIndexChanged, this, [this] {
        InterogareDoc();
        InterogarePozitii();
    });
    // Every move to another document reloads all the tabs, so they always describe the current row
    // and not the whole selection.
    connect(cxGrid2DBTableView1, &platform::ui::Grid::currentRowChanged, this, &TForm120::reloadDetails);
    // Choosing a row means something only in picking mode; in the plain register, where
    // modAlegere_ is 0, it does nothing.
    connect(cxGrid2DBTableView1, &platform::ui::Grid::rowChosen, this, [this] {
        if (modAlegere_ != 0)
            LMDButton5Click();
    });
    connect(LMDButton1, &QPushButton::clicked, this, &TForm120::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm120::LMDButton2Click);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm120::LMDButton3Click);
    connect(LMDButton25, &QPushButton::clicked, this, &TForm120::LMDButton25Click);
    connect(LMDButton5, &QPushButton::clicked, this, &TForm120::LMDButton5Click);
    connect(tiparesteNir, &QPushButton::clicked, this, &TForm120::TiparesteNir);
    connect(tiparesteNirJust, &QPushButton::clicked, this, &TForm120::tiparesteNirJustificare);
    connect(tiparesteJustificareaB, &QPushButton::clicked, this, &TForm120::tiparesteJustificarea);
    connect(LMDButton9, &QPushButton::clicked, this, &TForm120::LMDButton9Click);
    connect(LMDButton7, &QPushButton::clicked, this, &TForm120::LMDButton7Click);
    connect(tiparesteCodBareB, &QPushButton::clicked, this, &TForm120::tiparesteCodBare);
    connect(centralizator, &QPushButton::clicked, this, [this] {
        if (auto* w = s_.commands().sharedWindow<TForm335>())
            aduceInFata(w);
    });
    connect(genereazaDocxB, &QPushButton::clicked, this, [this] { arataDocumente(1); });
    connect(pvCalitate, &QPushButton::clicked, this, [this] { arataDocumente(2); });
    connect(LMDButton10, &QPushButton::clicked, this, &TForm120::LMDButton10Click);
    connect(pvCustodie, &QPushButton::clicked, this, [this] { panouCustodie->showCentred(); });
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(fisiere, &platform::ui::Grid::rowChosen, this, &TForm120::deschideFisier);
    // The label is rebuilt from the whole grid on each change instead of being patched. With items
    // A1 and B2 marked it reads "A1;B2;", and with none marked it falls back to the fixed text.
    connect(&lc->model(), &QAbstractItemModel::dataChanged, this, [this] {
        QStringList coduri;
        for (int r = 0; r < lc->data().rowCount(); ++r)
            if (lc->value(r, QStringLiteral("MARCARE")).toInt() == 1)
                coduri << lc->value(r, QStringLiteral("IDPROD")).toString().trimmed() + u';';
        pozitiiFactura->setText(coduri.isEmpty() ? QStringLiteral("Fara pozitii selectate") : coduri.join(QString()));
    });
}

TForm120::~TForm120() = default;

// The panels are created once and reused, so what the user typed is still there at the next
// opening. The save buttons lead to methods that read the fields directly, and the menu actions
// only show the panels.
void TForm120::buildPanels()
{
    using platform::ui::FloatingPanel;
    panouStatus = new FloatingPanel(this, QStringLiteral("panouStatus"), QStringLiteral("Status"));
    status = lineEdit(panouStatus, "status");
    panouStatus->body()->addWidget(status);
    connect(panouStatus->addButton("salveazaStatus", QStringLiteral("&Salveaza")), &QPushButton::clicked, this,
            &TForm120::salveazaStatus);
    panouStatus->addExitButton();

    panouStatusStoc = new FloatingPanel(this, QStringLiteral("panouStatusStoc"), QStringLiteral("Status stoc"));
    statusStoc = new QComboBox(panouStatusStoc);
    statusStoc->addItems(stockStatuses());
    panouStatusStoc->body()->addWidget(statusStoc);
    connect(panouStatusStoc->addButton("salveazaStatusStoc", QStringLiteral("&Salveaza")), &QPushButton::clicked, this,
            &TForm120::salveazaStatusStoc);
    panouStatusStoc->addExitButton();

    panouEtichete = new FloatingPanel(this, QStringLiteral("panouEtichete"), QStringLiteral("Nr. etichete per articol"));
    nrEtichete = lineEdit(panouEtichete, "nrEtichete");
    // Starts from a value that tiparesteEtichete accepts; it refuses an empty field and zero.
    nrEtichete->setText(QStringLiteral("1"));
    panouEtichete->body()->addWidget(nrEtichete);
    connect(panouEtichete->addButton("tiparesteEtichete", QStringLiteral("&Tipareste")), &QPushButton::clicked, this,
            &TForm120::tiparesteEtichete);
    panouEtichete->addExitButton();

    specificatiiPanou = makeQualityDocumentsPanel(this, QStringLiteral("panouSpecificatii"));
    connect(specificatiiPanou.save, &QPushButton::clicked, this, &TForm120::salveazaSpecificatii);

    panouMesaje = new FloatingPanel(this, QStringLiteral("panouMesaje"), QStringLiteral("Mesaje"));
    mesaje = new QLabel(panouMesaje);
    // Lets the user select the messages with the mouse and copy them out of the panel.
    mesaje->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panouMesaje->body()->addWidget(mesaje);
    panouMesaje->addExitButton();

    panouFolder = new FloatingPanel(this, QStringLiteral("panouFolder"),
                                    QStringLiteral("Introduceti calea pentru salvarea fisierelor"));
    folderFisiere = lineEdit(panouFolder, "folderFisiere");
    panouFolder->body()->addWidget(folderFisiere);
    connect(panouFolder->addButton("salveazaFisierele", QStringLiteral("&Salveaza")), &QPushButton::clicked, this,
            &TForm120::salveazaFisierele);
    panouFolder->addExitButton();

    panouDocumente = new FloatingPanel(this, QStringLiteral("panouDocumente"));
    tipDocumente = new QLabel(QStringLiteral("Procese verbale .DocX"), panouDocumente);
    panouDocumente->body()->addWidget(tipDocumente);
    auto* df = new QFormLayout;
    cale = captioned(df, panouDocumente, QStringLiteral("Cale"), "cale");
    nrInregistrare = captioned(df, panouDocumente, QStringLiteral("Nr. inregistrare"), "nrInregistrare");
    dataInregistrare = captioned(df, panouDocumente, QStringLiteral("Data"), "dataInregistrare");
    grupa = captioned(df, panouDocumente, QStringLiteral("Grupele produselor"), "grupa");
    // Exactly four titles and four responsible persons are created. showEvent, closeEvent and
    // genereazaDocx all index these lists from 0 to 3, so a change in number has to be made in
    // each of them.
    for (int i = 1; i <= 4; ++i)
        titluri << captioned(df, panouDocumente, QStringLiteral("Titlu %1").arg(i), "titlu");
    for (int i = 1; i <= 4; ++i)
        responsabili << captioned(df, panouDocumente, QStringLiteral("Responsabil %1").arg(i), "responsabil");
    alteSpecificatii = captioned(df, panouDocumente, QStringLiteral("Documente de conformitate (alte specificatii)"), "alte");
    lucrare = captioned(df, panouDocumente, QStringLiteral("Lucrare/Obiectiv"), "lucrare");
    panouDocumente->body()->addLayout(df);
    pvCumulat = checkBox(panouDocumente, QStringLiteral("PV cumulat"), "pvCumulat");
    marcheazaListat = checkBox(panouDocumente, QStringLiteral("Marcheaza ca listat"), "marcheazaListat");
    panouDocumente->body()->addWidget(pvCumulat);
    panouDocumente->body()->addWidget(marcheazaListat);
    DocGrid = grid(panouDocumente, "DocGrid",
                   {col("DENSABLON", "Denumire sablon"), col("NUMEFISIER", "Fisier"), col("EXTENSIE", "Extensie"),
                    col("ID", "ID", ValueKind::Integer).hidden(false)});
    DocGrid->setMinimumHeight(120);
    panouDocumente->body()->addWidget(DocGrid);
    // templates come from the Word-template register, not built yet
    adaugaSablon = panouDocumente->addButton("adaugaSablon", QStringLiteral("&Adauga"));
    // The button depends on whether the picker registry can open TForm949, so it comes alive by
    // itself once that window is registered.
    adaugaSablon->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm949")));
    connect(adaugaSablon, &QPushButton::clicked, this, [this] { s_.pickers().open(QStringLiteral("TForm949"), 2); });
    stergeSablon = panouDocumente->addButton("stergeSablon", QStringLiteral("S&terge"));
    connect(stergeSablon, &QPushButton::clicked, this, [this] {
        if (DocGrid->data().rowCount() == 0 ||
            !s_.messages().confirma(QStringLiteral("Receptii cantitative"), QStringLiteral("Sigur sterg pozitiile selectate !!!! "), 1))
            return;
        QList<int> rows = DocGrid->selectedRows();
        // Rows are removed from the highest index down. With rows 1 and 3 selected, removing 1
        // first would move row 3 to index 2 and the second removal would hit the wrong row.
        std::sort(rows.begin(), rows.end(), std::greater<>());
        for (int r : rows)
            DocGrid->data().removeRow(r);
        DocGrid->refresh();
    });
    salveazaDocumente = panouDocumente->addButton("salveazaDocumente", QStringLiteral("&Salveaza"));
    connect(salveazaDocumente, &QPushButton::clicked, this, [this] {
        // The panel is shared by two kinds of document: 1 writes the reception documents from the
        // templates, any other value the quality minutes. The toolbar buttons pass 1 and 2 to
        // arataDocumente.
        if (tipDocumente_ == 1)
            genereazaDocx();
        else
            genereazaPvCalitate();
    });
    panouDocumente->addExitButton();
    buildCustodyPanel();
}

// Adds the context-menu actions to the grids. The third argument of menuAction is the name by
// which applyRights later finds some of them, such as "preluat" or "cuRestrictie"; if one is
// renamed only here, its right is no longer applied, because a name that is not found is skipped
// silently.
void TForm120::buildMenus()
{
    QWidget* r = cxGrid2DBTableView1;
    // Takes a lambda or a pointer to a member function alike. The window is the receiver, so the
    // connections end with it.
    const auto on = [this](QAction* a, auto f) { connect(a, &QAction::triggered, this, f); };
    on(menuAction(r, QStringLiteral("Export in Excel ..."), "exportExcel"), [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid2DBTableView1), QStringLiteral("Centralizator"),
                              QStringLiteral("Centralizator"));
    });
    on(menuAction(r, QStringLiteral("Salveaza configuratia ..."), "salveazaConfiguratia"),
       [this] { cxGrid2DBTableView1->saveLayout(); });
    on(menuAction(r, QStringLiteral("Salveaza fisierele pentru receptiile selectate ..."), "salveazaFisierele"), [this] {
        // The default folder is offered only while the field is empty, so a path typed earlier is
        // not overwritten.
        if (folderFisiere->text().isEmpty())
            folderFisiere->setText(s_.context().CaleDocumente);
        panouFolder->showCentred();
    });
    on(menuAction(r, QStringLiteral("Adauga in registru non transferuri"), "adaugaNonTransfer"),
       [this] { registruNonTransfer(true); });
    on(menuAction(r, QStringLiteral("Sterge din registru non transferuri"), "stergeNonTransfer"),
       [this] { registruNonTransfer(false); });
    on(menuAction(r, QStringLiteral("Adauga receptiile selectate in stoc productie ..."), "adaugaStocProductie"),
       [this] { stocProductie(StocProductie::Adauga); });
    on(menuAction(r, QStringLiteral("Sterge receptiile din stoc productie ..."), "stergeStocProductie"),
       [this] { stocProductie(StocProductie::Sterge); });
    on(menuAction(r, QStringLiteral("Actualizarea  receptiilor selectate in stoc productie ..."), "actualizeazaStocProductie"),
       [this] { stocProductie(StocProductie::Actualizeaza); });
    on(menuAction(r, QStringLiteral("Aplica status ..."), "aplicaStatus"), [this] { panouStatus->showCentred(); });
    on(menuAction(r, QStringLiteral("Aplica receptie fara restrictie"), "faraRestrictie"), [this] { aplicaRestrictie(false); });
    on(menuAction(r, QStringLiteral("Aplica receptie cu restrictie"), "cuRestrictie"), [this] { aplicaRestrictie(true); });
    on(menuAction(r, QStringLiteral("Deblocheaza stocul ..."), "deblocheazaReceptii"), [this] { blocheazaReceptii(false); });
    on(menuAction(r, QStringLiteral("Blocheaza stocul ..."), "blocheazaReceptii"), [this] { blocheazaReceptii(true); });
    on(menuAction(r, QStringLiteral("Aplica data receptiei la pozitii intrari ..."), "dataReceptiei"),
       &TForm120::aplicaDataReceptiei);
    on(menuAction(r, QStringLiteral("Sterge contract ..."), "stergeContract"), &TForm120::stergeContract);
    on(menuAction(r, QStringLiteral("Aplica document preluat in contabilitate  ..."), "preluat"),
       [this] { marcheazaPrelucrat(true); });
    on(menuAction(r, QStringLiteral("Aplica document nepreluat in contabilitate  ..."), "nepreluat"),
       [this] { marcheazaPrelucrat(false); });
    on(menuAction(r, QStringLiteral("Justifica automat necesarele de aprovizionare ..."), "justificaAutomat"),
       &TForm120::justificaAutomat);
    on(menuAction(r, QStringLiteral("Aplica validare document  ..."), "Documentjustificat1"), [this] { valideazaDocumente(true); });
    on(menuAction(r, QStringLiteral("Aplica devalidare document ..."), "Anuleazajustificareadocumentului1"),
       [this] { valideazaDocumente(false); });

    QWidget* p = cxGrid1DBTableView1;
    on(menuAction(p, QStringLiteral("Justifica pozitia ..."), "Justificapozitia1"), &TForm120::justificaPozitia);
    on(menuAction(p, QStringLiteral("Aplica status ...."), "aplicaStatusStoc"), [this] { panouStatusStoc->showCentred(); });
    on(menuAction(p, QStringLiteral("Blocheaza stocul pentru pozitiile selectate ..."), "blocheazaPozitii"),
       [this] { blocheazaPozitii(true); });
    on(menuAction(p, QStringLiteral("Deblocheaza stocul pentru pozitiile selectate ..."), "deblocheazaPozitii"),
       [this] { blocheazaPozitii(false); });
    on(menuAction(p, QStringLiteral("Aplica cod lot prestabilit in dosar articole ..."), "codLotPrestabilit"),
       &TForm120::codLotPrestabilit);
    on(menuAction(p, QStringLiteral("Tipareste eticheta 50X37 mm"), "eticheta5037"), [this] { panouEtichete->showCentred(); });
    on(menuAction(p, QStringLiteral("Salveaza configuratia ..."), "salveazaConfiguratiaPozitii"),
       [this] { cxGrid1DBTableView1->saveLayout(); });
    on(menuAction(specificatii, QStringLiteral("Aplica specificatii tehnice"), "aplicaSpecificatii"),
       [this] { specificatiiPanou.panel->showCentred(); });

    on(menuAction(fisiere, QStringLiteral("Aplica fisier vizibil"), "fisierVizibil"), [this] { vizibilitateFisier(true); });
    on(menuAction(fisiere, QStringLiteral("Aplica fisier nevizibil"), "fisierNevizibil"), [this] { vizibilitateFisier(false); });
    on(menuAction(fisiere, QStringLiteral("Sterge fisier ..."), "stergeFisier"), &TForm120::stergeFisier);
    // Sets one mark on all the rows of the lot list, 1 or 0, for the two menu actions below. It
    // captures nothing but the window, and the copies held by those actions stay valid after this
    // method ends.
    const auto marcheaza = [this](int v) {
        const int c = lc->data().columnIndex(QStringLiteral("MARCARE"));
        for (int r = 0; r < lc->data().rowCount(); ++r)
            lc->data().setValue(r, c, v);
        lc->refresh();
        // The values were put straight into the grid's data, so the change is announced by hand.
        // The handler connected in the constructor then recomputes the label of marked items; it
        // ignores the indexes, hence the empty ones.
        emit lc->model().dataChanged(QModelIndex(), QModelIndex());
    };
    on(menuAction(lc, QStringLiteral("Marcheaza toate"), "marcheazaToate"), [marcheaza] { marcheaza(1); });
    on(menuAction(lc, QStringLiteral("Demarcheaza toate"), "demarcheazaToate"), [marcheaza] { marcheaza(0); });
}

// Enables buttons and actions by the user's rights and the state of the month. A closed month
// blocks new, change, delete and choosing, while the prints depend on rights alone. The print
// methods repeat two of these conditions when they enable their button again, so a change here has
// to be carried there.
void TForm120::applyRights()
{
    const bool inchisa = s_.context().LunaInchisa;
    LMDButton1->setEnabled(!inchisa && s_.hasRight(78));
    LMDButton2->setEnabled(!inchisa && s_.hasRight(79));
    LMDButton3->setEnabled(!inchisa && s_.hasRight(80));
    // Choosing also needs picking mode, so this button stays disabled when the window is opened as
    // a plain register.
    LMDButton5->setEnabled(!inchisa && modAlegere_ != 0);
    tiparesteNir->setEnabled(s_.hasRight(81));
    tiparesteJustificareaB->setEnabled(s_.hasRight(81));
    // the invoice justification window comes with the purchase-needs area
    if (auto* a = findChild<QAction*>(QStringLiteral("Justificapozitia1")))
        a->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm384")));
    LMDButton9->setEnabled(s_.hasRight(81));
    LMDButton7->setEnabled(s_.hasRight(82));
    tiparesteCodBareB->setEnabled(s_.hasRight(83));
    centralizator->setEnabled(s_.hasRight(84));
    LMDButton10->setEnabled(s_.hasRight(85));
    // Pairs an action's object name with the right it needs. Blocking and releasing stock have
    // separate rights, while 1097 and 87 each cover both directions of their operation.
    const std::pair<const char*, int> drepturi[] = {{"blocheazaReceptii", 1082}, {"deblocheazaReceptii", 1083},
                                                    {"cuRestrictie", 1097},      {"faraRestrictie", 1097},
                                                    {"preluat", 87},             {"nepreluat", 87}};
    for (const auto& [nume, drept] : drepturi)
        if (auto* a = findChild<QAction*>(QLatin1String(nume)))
            a->setEnabled(s_.hasRight(drept));
    // Without right 1165 the price and value columns are hidden in both grids. One list serves
    // both: PRETUNITAR, for example, exists only among the lots, and a negative column index skips
    // the grid that lacks the field.
    if (!s_.hasRight(1165))
        for (auto* g : {cxGrid2DBTableView1, cxGrid1DBTableView1})
            for (const char* f : {"VALFTVA", "VALTVA", "VALCTVA", "PRETUNITAR", "VALOARE", "VALOAREADAOS"})
                if (const int c = g->data().columnIndex(QLatin1String(f)); c >= 0)
                    g->setColumnVisible(c, false);
}

// Does the start-up work once, at the first show. Qt sends this event again whenever the window is
// shown anew, and started_ keeps those later shows from resetting the fields and the position.
void TForm120::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (started_)
        return;
    started_ = true;
    const QString salvare = s_.context().CaleSaveConfig;
    if (!salvare.isEmpty()) {
        cxGrid2DBTableView1->setLayoutFile(QDir(salvare).filePath(QStringLiteral("dosarrecepcant.ini")), QStringLiteral("Receptii"));
        cxGrid1DBTableView1->setLayoutFile(QDir(salvare).filePath(QStringLiteral("pozrecepcant.ini")), QStringLiteral("Pozitii"));
    }
    // Runs after the layout files are set, so the hiding of price columns is applied on top of the
    // user's layout.
    applyRights();
    if (!s_.context().CaleIni.isEmpty()) {
        QSettings ini(s_.context().CaleIni, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("RECEPTII"));
        // The keys in the file count from 1 and the lists from 0: Titlu1 belongs to titluri[0],
        // Titlu4 to titluri[3]. closeEvent writes with the same shift.
        for (int i = 0; i < 4; ++i) {
            titluri[i]->setText(ini.value(QStringLiteral("Titlu%1").arg(i + 1)).toString());
            responsabili[i]->setText(ini.value(QStringLiteral("Responsabil%1").arg(i + 1)).toString());
        }
        alteSpecificatii->setText(ini.value(QStringLiteral("AlteObservatii")).toString());
        lucrare->setText(ini.value(QStringLiteral("Lucrare")).toString());
        cale->setText(ini.value(QStringLiteral("CaleReceptii")).toString());
        // The custody panel starts with the same folder as the documents panel. On closing, only
        // the text of `cale` is written back.
        caleCustodie->setText(cale->text());
        // The field `grupa` is kept under the key Intocmit, both here and in closeEvent; changing
        // one side alone would lose the saved text.
        grupa->setText(ini.value(QStringLiteral("Intocmit")).toString());
        nrProces->setText(ini.value(QStringLiteral("NrProces")).toString());
    }
    InterogareDoc();
    // Starts on the last document of the list. The explicit reloadDetails then fills the tabs
    // without relying on a signal about a changed row.
    cxGrid2DBTableView1->positionOnRow(cxGrid2DBTableView1->data().rowCount() - 1);
    reloadDetails();
}

// Refuses to close while interogareTerminata_ is false, that is during a query or a print, when
// code further up the call stack still uses this window. Otherwise it saves the panel texts for
// the next session, provided an ini path is configured, and lets the close go on.
void TForm120::closeEvent(QCloseEvent* e)
{
    if (!interogareTerminata_) {
        e->ignore();
        return;
    }
    if (!s_.context().CaleIni.isEmpty()) {
        QSettings ini(s_.context().CaleIni, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("RECEPTII"));
        for (int i = 0; i < 4; ++i) {
            ini.setValue(QStringLiteral("Titlu%1").arg(i + 1), titluri[i]->text());
            ini.setValue(QStringLiteral("Responsabil%1").arg(i + 1), responsabili[i]->text());
        }
        ini.setValue(QStringLiteral("AlteObservatii"), alteSpecificatii->text());
        ini.setValue(QStringLiteral("Lucrare"), lucrare->text());
        ini.setValue(QStringLiteral("CaleReceptii"), cale->text());
        ini.setValue(QStringLiteral("Intocmit"), grupa->text());
        ini.setValue(QStringLiteral("NrProces"), nrProces->text());
    }
    QWidget::closeEvent(e);
}

// Turns the controls and the working context into a RegisterFilter and fills the document grid
// with the result. It does not restore the position or load the tabs; callers that need this use
// reloadOn or LMDButton25Click.
void TForm120::InterogareDoc()
{
    interogareTerminata_ = false;
    RegisterFilter f;
    f.mode = modAlegere_;
    f.callerKey = cheieApelant_;
    f.allYears = cxCheckBox1->isChecked();
    f.allMonths = cxCheckBox2->isChecked();
    // The context keeps year and month as text. Both are passed on even when the boxes for all
    // years or all months are ticked; the flags above tell the query builder about that.
    f.year = s_.context().AnulCurent.toInt();
    f.month = s_.context().LunaCurenta.toInt();
    // Right 1215 sets the flag for all warehouses; the user's id is passed in either case.
    f.allWarehouses = s_.hasRight(1215);
    f.userId = s_.context().IdUtilizator;
    f.field = dxPickEdit1->currentIndex();
    f.text = cxTextEdit1->text();
    if (shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTr_);
            prepareReceptionList(q, f);
            q.execute();
            cxGrid2DBTableView1->fill(q);
        }))
        interogareTerminata_ = true;
}

// Fills the positions grid and the quality grid with the lots of the current document. Many
// actions call it after a write to show the new state of the lots.
void TForm120::InterogarePozitii()
{
    const int r = cxGrid2DBTableView1->currentRow();
    // With no current document both grids are emptied, otherwise they would go on showing the lots
    // of the previous one.
    if (r < 0) {
        cxGrid1DBTableView1->data().clearRows();
        cxGrid1DBTableView1->refresh();
        specificatii->data().clearRows();
        specificatii->refresh();
        return;
    }
    const int id = cxGrid2DBTableView1->value(r, QStringLiteral("IDDOCTMP")).toInt();
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        // Each grid gets a query of its own for the same lots: the rows are the same, the columns
        // differ.
        for (platform::ui::Grid* g : {cxGrid1DBTableView1, specificatii}) {
            platform::db::Query q(rTr_);
            prepareReceptionLots(q, id);
            q.execute();
            g->fill(q);
        }
    });
}

// Lists the files attached to the current document. They live in a separate database, which may be
// closed; the list then stays empty and the rest of the register works on.
void TForm120::InterogFisiere()
{
    const int r = cxGrid2DBTableView1->currentRow();
    // Cleared before the checks, so that an early return cannot leave the files of another
    // reception on screen.
    fisiere->data().clearRows();
    fisiere->refresh();
    if (r < 0 || !s_.tg().dbDoc.isOpen())
        return;
    const int id = cxGrid2DBTableView1->value(r, QStringLiteral("IDDOCTMP")).toInt();
    // rTr_ belongs to the main database, so reading from dbDoc needs a transaction of its own.
    platform::db::Transaction tr(s_.tg().dbDoc);
    shell::readScoped(tr, s_.messages(), kTitlu, [&] {
        platform::db::Query q(tr);
        prepareReceptionFiles(q, id, s_.hasRight(1191));
        q.execute();
        fisiere->fill(q);
    });
}

// Copies the lots from the positions grid instead of querying them, so it must run after
// InterogarePozitii. It rebuilds the list from nothing: marks the user had changed are lost at
// each reload.
void TForm120::InterogareArticoleFisiere()
{
    const platform::ui::Grid& p = *cxGrid1DBTableView1;
    lc->fillRows(p.data().rowCount(), [&p](int i) {
        // Every lot starts marked with 1, so a file attached without touching the list is linked
        // to all the lots of the reception. The values follow the column order given in the
        // constructor.
        return QVariantList{1, p.value(i, QStringLiteral("IDPROD")), p.value(i, QStringLiteral("DENPROD")),
                            p.value(i, QStringLiteral("CANTITATE")), p.value(i, QStringLiteral("ID")),
                            p.value(i, QStringLiteral("CODBARE"))};
    });
    pozitiiFactura->setText(QStringLiteral("Fara pozitii selectate"));
}

// The order matters: InterogareArticoleFisiere copies the rows that InterogarePozitii has just
// loaded, and run before it would list the lots of the previous document.
void TForm120::reloadDetails()
{
    InterogarePozitii();
    InterogFisiere();
    InterogareArticoleFisiere();
    InterogareRapoarteCTC();
}

void TForm120::InterogareRapoarteCTC()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0) {
        rapoarteCtc->data().clearRows();
        rapoarteCtc->refresh();
        return;
    }
    const int id = cxGrid2DBTableView1->value(r, QStringLiteral("IDDOCTMP")).toInt();
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        // The left joins keep a report in the list when its item or partner has no match in
        // PRODUSE or PARTENERI; the name is then empty. The remaining columns of the grid come
        // from c.*.
        q.setSql(QStringLiteral("select c.*, p.DENUMIRE as DENPROD, f.DENUMIRE as PARTENER from RAPOARTECTC c "
                                "left join PRODUSE p on p.IDPROD = c.IDPROD left join PARTENERI f on f.IDPARTENER = c.IDPARTENER "
                                "where c.IDDOC = :id order by c.ID"));
        q.set("id", id);
        q.execute();
        rapoarteCtc->fill(q);
    });
}

// Prepares the CTC report rows of the current reception and hands them to the report window with
// the document's data. If reading them fails, the window is not opened.
void TForm120::LMDButton10Click()
{
    const QVariantMap r = receptiaCurenta();
    if (r.isEmpty())
        return;
    const int id = r.value(QStringLiteral("IDDOCTMP")).toInt();
    QList<CtcReport> randuri;
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            randuri = receptionCtcRows(rTr_, id, s_.context().NumePrenumeUtilizator, QDateTime::currentDateTime());
        }))
        return;
    TForm131 w(s_, this);
    w.SeteazaNrDoc(r.value(QStringLiteral("NRDOC")).toString());
    w.SeteazaData(r.value(QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd.MM.yyyy")));
    w.SeteazaIdPartener(r.value(QStringLiteral("IDPART")).toInt());
    w.SeteazaIdDocTmp(id);
    w.adaugaRanduri(randuri);
    w.exec();
    // The id was taken before the dialog opened, so the register returns to the same reception
    // whatever way the dialog was closed.
    reloadOn(id);
}

// Queries the list again and goes back to one document by its key. Row numbers cannot be used for
// this, because the new result may have more, fewer or reordered rows. The tabs are reloaded
// explicitly, so fresh data appears even when the current row stays the same.
void TForm120::reloadOn(int idDocTmp)
{
    InterogareDoc();
    cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), idDocTmp);
    reloadDetails();
}

// Refreshes the list and stays on the current document if it is still there. It serves the refresh
// button, Enter in the filter field, and the closing of the reception window.
void TForm120::LMDButton25Click()
{
    // Read before the query replaces the rows; the value is invalid when there is no current row,
    // and then nothing is searched for.
    const QVariant id = cxGrid2DBTableView1->currentValue(QStringLiteral("IDDOCTMP"));
    InterogareDoc();
    if (id.isValid())
        cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), id);
    reloadDetails();
}

// Returns the current row as a map from field name to value, hidden columns included. An empty map
// means that no row is current, which is what callers test. The map is a copy, so it stays usable
// while the grid is changed or filled again.
QVariantMap TForm120::receptiaCurenta() const
{
    QVariantMap m;
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return m;
    const platform::ui::GridData& d = cxGrid2DBTableView1->data();
    for (int c = 0; c < d.columnCount(); ++c)
        m.insert(d.column(c).field, d.value(r, c));
    return m;
}

// Collects the document keys of the selected rows; without a current row the list is empty. The
// ids are copied out, so callers can reload the grid while they still work with them.
QList<int> TForm120::receptiiSelectate() const
{
    QList<int> ids;
    if (cxGrid2DBTableView1->currentRow() < 0)
        return ids;
    for (int r : cxGrid2DBTableView1->selectedRows())
        ids << cxGrid2DBTableView1->value(r, QStringLiteral("IDDOCTMP")).toInt();
    return ids;
}

// Takes the grid as a parameter because lots can be selected in two places, the positions grid and
// the quality grid. Both have the hidden ID column that is read here.
QList<int> TForm120::loturiSelectate(const platform::ui::Grid& g) const
{
    QList<int> ids;
    if (g.currentRow() < 0)
        return ids;
    for (int r : g.selectedRows())
        ids << g.value(r, QStringLiteral("ID")).toInt();
    return ids;
}

// Runs `scrie` once per id, each in a write of its own, and returns how many succeeded. A failure
// does not stop the others: for ids 4, 5 and 6 with a failure at 5, the writes for 4 and 6 still
// take place and the result is 2.
int TForm120::fiecare(const QList<int>& ids, const QString& titlu,
                      const std::function<void(platform::db::Transaction&, int)>& scrie)
{
    int reusite = 0;
    for (int id : ids)
        if (shell::ScrieInBazaServer(wTr_, s_.messages(), titlu, [&] { scrie(wTr_, id); }))
            ++reusite;
    return reusite;
}

// Opens the shared reception window for a new document; the register is refreshed when that window
// finishes.
void TForm120::LMDButton1Click()
{
    auto* w = s_.commands().sharedWindow<TForm121>();
    if (!w)
        return;
    // The window is shared and this button can be pressed many times. Without the unique
    // connection each press would add one more refresh to every closing of the window.
    connect(w, &QDialog::finished, this, &TForm120::LMDButton25Click, Qt::UniqueConnection);
    w->SeteazaIsAjustareStoc(0);
    w->SeteazaModificare(1);
    w->BitBtn5->setEnabled(!s_.context().LunaInchisa);
    w->InitValori();
    aduceInFata(w);
}

// Opens the current document for change. The refusals come first, then the confirmation, then the
// loading into the shared window. The window is shown only after the loaded return lines have
// their stock held again.
void TForm120::LMDButton2Click()
{
    const QVariantMap r = receptiaCurenta();
    if (r.isEmpty())
        return;
    if (!r.value(QStringLiteral("IDJURNCONT")).isNull()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Acest document nu mai poate fi modificat deoarece sunt efectuate note contabile !!!"));
        return;
    }
    // A missing DOCVALIDAT converts to 0 and so counts as not validated.
    if (r.value(QStringLiteral("DOCVALIDAT")).toInt() != 0) {
        s_.messages().eroare(kTitlu,
                             QStringLiteral("Acest document nu mai poate fi modificat deoarece este validat si verificat !!!  "));
        return;
    }
    if (!s_.messages().confirma(QStringLiteral("Dosar receptii "),
                                QStringLiteral("Sigur modificati documentul ") + r.value(QStringLiteral("NRDOC")).toString().trimmed() +
                                    QStringLiteral(" din baza de date"),
                                3))
        return;
    auto* w = s_.commands().sharedWindow<TForm121>();
    // The window comes first and the load second; if either fails, the register stays as it was
    // and nothing is connected or held.
    if (!w || !w->IncarcaReceptia(r.value(QStringLiteral("IDDOCTMP")).toInt()))
        return;
    connect(w, &QDialog::finished, this, &TForm120::LMDButton25Click, Qt::UniqueConnection);
    // the returned quantities are held again under the window's new key
    for (int i = 0; i < w->linii().size(); ++i) {
        ReceptionLine l = w->linii()[i];
        // A negative quantity marks a return line, as returnLine builds it from a chosen lot.
        // Ordinary receipt lines hold no stock and are passed over.
        if (l.cantitate >= 0)
            continue;
        const bool ok = shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] {
            platform::db::Query q(wTr_);
            // The procedure is called through a select because it gives back a value, the IDUNIC
            // of the hold. The quantity is passed with its sign turned, so a line of -5 holds 5,
            // and the line's index goes along as the position.
            q.setSql(QStringLiteral("select IDUNIC from INSERT_IESTMP(:k, :p, :c, :b, :poz, :id)"));
            q.set("k", w->antet().idTemporar).set("p", l.idprod).set("c", -l.cantitate).set("b", l.codbarec);
            q.set("poz", i).set("id", l.idindextmp);
            q.execute();
            if (!q.eof() && !q.field(0).isNull())
                l.idunic = q.field(0).asInt();
        });
        if (!ok)
            return;
        // The line was edited as a copy; writing it back gives the window the new idunic, which
        // belongs to the key of this session.
        w->scrieLinie(i, l);
    }
    aduceInFata(w);
}

// Deletes the current document in three stages: deletionRefusal checks it in a read, the user
// confirms, and the write deletes it. The lists are reloaded whether or not the deletion
// succeeded, so the grid shows what is really in the database.
void TForm120::LMDButton3Click()
{
    const QVariantMap r = receptiaCurenta();
    if (r.isEmpty())
        return;
    ReceptionToDelete d{r.value(QStringLiteral("IDDOCTMP")).toInt(), r.value(QStringLiteral("ISPREL")),
                        r.value(QStringLiteral("IDJURNCONT")), r.value(QStringLiteral("DOCVALIDAT")),
                        r.value(QStringLiteral("IDJURNCONTSIMPLU"))};
    // An empty optional means that nothing stands against the deletion; otherwise it brings the
    // title and text of the message to show.
    std::optional<Refusal> refuz;
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { refuz = deletionRefusal(rTr_, d); }))
        return;
    if (refuz) {
        s_.messages().eroare(refuz->title, refuz->text);
        return;
    }
    const QString nr = r.value(QStringLiteral("NRDOC")).toString();
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg documentul ") + nr.trimmed() + QStringLiteral(" din baza de date"), 1))
        return;
    // The journal entry is written only after a successful deletion. Its data comes from the map
    // read at the start, because the document can no longer be looked up.
    if (shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { deleteReception(wTr_, d); }))
        shell::JurnalOperatie(s_.context().NumePrenumeUtilizator, s_.context().NumeCalculator,
                              QStringLiteral("Receptii cantitative"), r.value(QStringLiteral("DENPART")).toString(),
                              nr + u' ' + r.value(QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd.MM.yyyy")) +
                                  QStringLiteral(" Nir ") + r.value(QStringLiteral("NRNIR")).toString(),
                              QStringLiteral("Stergere"), s_.tg().dgest, wTr_);
    InterogareDoc();
    reloadDetails();
}

// Hands the selected rows to the handler registered for TForm120 under the current mode. The
// register closes only if `choose` reports success; when the choice is not taken over it stays
// open and the user can pick again.
void TForm120::LMDButton5Click()
{
    if (modAlegere_ == 0 || cxGrid2DBTableView1->currentRow() < 0)
        return;
    if (s_.pickers().choose(QStringLiteral("TForm120"), modAlegere_, shell::pickedRows(*cxGrid2DBTableView1, true)))
        close();
}

// Blocks or releases the stock of the selected receptions, one write for each. On release it also
// gathers a line of text for each document that succeeded and mails the list.
void TForm120::blocheazaReceptii(bool blocheaza)
{
    const QList<int> ids = receptiiSelectate();
    // Taken once before the loop, so all the documents of one action carry the same user and the
    // same time.
    const StatusStamp st{s_.context().NumePrenumeUtilizator, QDateTime::currentDateTime()};
    QList<QStringList> randuri;
    for (int r : cxGrid2DBTableView1->currentRow() < 0 ? QList<int>() : cxGrid2DBTableView1->selectedRows()) {
        const int id = cxGrid2DBTableView1->value(r, QStringLiteral("IDDOCTMP")).toInt();
        // A document whose write failed is left out of the notice, and the loop goes on with the
        // next.
        if (!shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { blockReception(wTr_, id, blocheaza, st); }))
            continue;
        const auto v = [&](const char* f) { return cxGrid2DBTableView1->value(r, QLatin1String(f)); };
        // Five texts in a fixed order: document number, partner, warehouse, time of entry, time of
        // release. trimiteDeblocarea passes them on as the Receptions kind, so the order must suit
        // releaseNoticeBody.
        randuri << QStringList{v("NRDOC").toString().trimmed(), v("DENPART").toString().trimmed(),
                               v("GESTIONAR").toString().trimmed(),
                               v("DATAOP").toDate().toString(QStringLiteral("dd.MM.yyyy")) + u' ' + v("ORAOP").toTime().toString(),
                               st.now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))};
    }
    if (!blocheaza)
        trimiteDeblocarea(0, randuri);
    InterogarePozitii();
}

// The same course as blocheazaReceptii, for single lots of the current document and with a longer
// line of text in the notice.
void TForm120::blocheazaPozitii(bool blocheaza)
{
    const StatusStamp st{s_.context().NumePrenumeUtilizator, QDateTime::currentDateTime()};
    const platform::ui::Grid& p = *cxGrid1DBTableView1;
    QList<QStringList> randuri;
    // The lot grid has no GESTIONAR column, so the warehouse is taken from the current document,
    // to which all the listed lots belong.
    const QString gestionar = cxGrid2DBTableView1->currentValue(QStringLiteral("GESTIONAR")).toString().trimmed();
    for (int r : p.currentRow() < 0 ? QList<int>() : p.selectedRows()) {
        const int id = p.value(r, QStringLiteral("ID")).toInt();
        if (!shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { blockLot(wTr_, id, blocheaza, st); }))
            continue;
        const auto v = [&](const char* f) { return p.value(r, QLatin1String(f)); };
        // Eight texts for each lot, where a reception has five; the Lots kind chosen in
        // trimiteDeblocarea tells the two layouts apart.
        randuri << QStringList{v("IDPROD").toString(), v("DENPROD").toString(), v("UM").toString(),
                               QString::number(v("CANTITATE").toDouble()), v("DENLUCRARE").toString(), gestionar,
                               v("DATAOP").toDate().toString(QStringLiteral("dd.MM.yyyy")) + u' ' + v("ORAOP").toTime().toString(),
                               st.now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))};
    }
    if (!blocheaza)
        trimiteDeblocarea(1, randuri);
    InterogarePozitii();
}

// Mails the notice of released stock: variant 0 describes receptions, any other value lots. It
// does nothing when mail is switched off in the settings.
void TForm120::trimiteDeblocarea(int variantaLoturi, const QList<QStringList>& randuri)
{
    const shell::ConstanteEmail& mail = s_.context().ConstanteMail;
    if (!mail.Activ)
        return;
    const QString corp = releaseNoticeBody(variantaLoturi ? ReleaseKind::Lots : ReleaseKind::Receptions, randuri,
                                           s_.context().NumePrenumeUtilizator, QDateTime::currentDateTime());
    // The stock has already been released by the time this runs, so a mail error is only shown and
    // does not travel back to the caller, which still has to reload the lots.
    try {
        shell::ReadScope scope(rTr_);
        sendTemplateNotice(30, QStringLiteral("Deblocare stocuri  "), corp, mail, rTr_);
    } catch (const std::exception& e) {
        s_.messages().eroare(kSpatiu, QString::fromUtf8(e.what()));
    }
}

// Unlike the actions that go through `fiecare`, this one changes all the selected documents in a
// single write, so they are handled together and not one by one.
void TForm120::aplicaRestrictie(bool cuRestrictie)
{
    const QList<int> ids = receptiiSelectate();
    if (!ids.isEmpty())
        shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { setRestriction(wTr_, ids, cuRestrictie); });
    InterogareDoc();
    InterogarePozitii();
}

// Sets the typed status on each selected document and records the change in the journal. It stops
// at the first failure and keeps the panel open with the text in it, so the user can try again;
// the documents done before that keep their new status.
void TForm120::salveazaStatus()
{
    const QList<int> rows = cxGrid2DBTableView1->currentRow() < 0 ? QList<int>() : cxGrid2DBTableView1->selectedRows();
    int ultim = 0;
    bool ok = true;
    for (int r : rows) {
        const int id = cxGrid2DBTableView1->value(r, QStringLiteral("IDDOCTMP")).toInt();
        // Set before the write, so after a failure the register is positioned on the document that
        // failed, and otherwise on the last one done.
        ultim = id;
        QString anterior;
        // setReceptionStatus returns the status it replaced. The journal entry needs it: a change
        // from A to B is logged with "Status anterior A Status B".
        ok = shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { anterior = setReceptionStatus(wTr_, id, status->text()); });
        if (!ok)
            break;
        shell::JurnalOperatie(s_.context().NumePrenumeUtilizator, s_.context().NumeCalculator,
                              QStringLiteral("Receptii cantitative"), QStringLiteral("Modificare status"),
                              QStringLiteral("Nr. doc ") + cxGrid2DBTableView1->value(r, QStringLiteral("NRDOC")).toString() +
                                  u' ' + cxGrid2DBTableView1->value(r, QStringLiteral("DENPART")).toString() +
                                  QStringLiteral(" Status anterior ") + anterior + QStringLiteral(" Status ") +
                                  status->text().trimmed(),
                              QStringLiteral("Modificare"), s_.tg().dgest, wTr_);
    }
    if (ok)
        panouStatus->hide();
    reloadOn(ultim);
}

// Applies the chosen status to the selected lots, one write for each. A lot that fails does not
// hold back the others.
void TForm120::salveazaStatusStoc()
{
    const StatusStamp st{s_.context().NumePrenumeUtilizator, QDateTime::currentDateTime()};
    // Copied before the loop, so all the lots get the same status whatever happens to the box
    // meanwhile.
    const QString ales = statusStoc->currentText();
    fiecare(loturiSelectate(*cxGrid1DBTableView1), kSpatiu,
            [&](platform::db::Transaction& tr, int id) { setStockStatus(tr, id, ales, st); });
    panouStatusStoc->hide();
    InterogarePozitii();
}

// Adds the selected receptions to the register of non-transfers or takes them out, each in a write
// of its own. Only adding ends with a message.
void TForm120::registruNonTransfer(bool adauga)
{
    const QList<int> ids = receptiiSelectate();
    if (ids.isEmpty())
        return;
    const QString user = s_.context().NumePrenumeUtilizator;
    fiecare(ids, kSpatiu, [&](platform::db::Transaction& tr, int id) {
        if (adauga)
            addToNonTransfer(tr, id, user, QDateTime::currentDateTime());
        else
            removeFromNonTransfer(tr, id);
    });
    if (adauga)
        s_.messages().eroare(QStringLiteral("Transferuri intre gestiuni"), QStringLiteral("Documente adaugate cu succes !!!! "));
}

// Serves three menu actions. Adding and updating both go through addToProductionStock and differ
// only in its boolean argument; removing has a function of its own and its own texts.
void TForm120::stocProductie(StocProductie op)
{
    const QList<int> ids = receptiiSelectate();
    if (ids.isEmpty())
        return;
    const bool sterge = op == StocProductie::Sterge;
    if (!s_.messages().confirma(QStringLiteral("Dosar receptii "),
                                sterge ? QStringLiteral("Sigur sterg receptiile selectate in stoc productie ? ")
                                       : QStringLiteral("Sigur adaug receptiile selectate in stoc productie ? ")))
        return;
    const QString user = s_.context().NumePrenumeUtilizator;
    // An empty title is passed here, where most of the other actions pass a single space.
    fiecare(ids, QString(), [&](platform::db::Transaction& tr, int id) {
        if (sterge)
            removeFromProductionStock(tr, id);
        else
            addToProductionStock(tr, id, op == StocProductie::Actualizeaza, user, QDateTime::currentDateTime());
    });
    s_.messages().eroare(QStringLiteral("Intrari receptii cantitative"),
                         sterge ? QStringLiteral("Documentele au fost sterse din stoc productie cu succes !!!")
                                : QStringLiteral("Documentele au fost adaugate cu succes !!!"));
}

// Runs one write for all the selected documents, after a confirmation. Both grids are then
// reloaded, since the date is shown on the document and on its lots.
void TForm120::aplicaDataReceptiei()
{
    const QList<int> ids = receptiiSelectate();
    if (ids.isEmpty() || !s_.messages().confirma(QStringLiteral("Dosar receptii "),
                                                 QStringLiteral("Sigur modific data receptiei pentru documentele selectate ??? ")))
        return;
    shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { applyReceptionDate(wTr_, ids); });
    InterogareDoc();
    InterogarePozitii();
}

void TForm120::stergeContract()
{
    const QList<int> ids = receptiiSelectate();
    if (!ids.isEmpty())
        shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { setContract(wTr_, ids, 0); });
    InterogareDoc();
    InterogarePozitii();
}

// Marks the selected documents as taken over in accounting, or not taken over, in a single write.
// An empty selection returns before the question is asked.
void TForm120::marcheazaPrelucrat(bool prelucrat)
{
    const QList<int> ids = receptiiSelectate();
    if (ids.isEmpty() ||
        !s_.messages().confirma(kTitlu, QStringLiteral("Sigur schimb starea documentelor selectate  in document prelucrat ??? ")))
        return;
    shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { setProcessed(wTr_, ids, prelucrat); });
    InterogareDoc();
    InterogarePozitii();
}

// Writes the values of the quality panel to the lots selected on the quality tab, not on the
// positions tab. The panel is hidden only after success, so nothing typed is lost on an error.
// InterogarePozitii then refreshes both grids.
void TForm120::salveazaSpecificatii()
{
    const QualityDocuments q = specificatiiPanou.values();
    const QList<int> loturi = loturiSelectate(*specificatii);
    if (shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] { applyQualityDocuments(wTr_, loturi, q); }))
        specificatiiPanou.panel->hide();
    InterogarePozitii();
}

// For each selected lot, passes its item and barcode to fixItemBarcode and collects the text that
// comes back. The texts are shown together at the end, one per line, so a long selection is not
// interrupted by message boxes.
void TForm120::codLotPrestabilit()
{
    QStringList memo;
    const platform::ui::Grid& p = *cxGrid1DBTableView1;
    for (int r : p.currentRow() < 0 ? QList<int>() : p.selectedRows()) {
        const QString cod = p.value(r, QStringLiteral("CODBARE")).toString();
        // A lot without a barcode has nothing to fix on the item and is passed over.
        if (cod.isEmpty())
            continue;
        // Handles pending events between two writes, so the window keeps repainting during a long
        // selection.
        QApplication::processEvents();
        shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] {
            memo << fixItemBarcode(wTr_, p.value(r, QStringLiteral("IDPROD")).toString(),
                                   p.value(r, QStringLiteral("DENPROD")).toString(), cod);
        });
    }
    mesaje->setText(memo.join(u'\n'));
    panouMesaje->showCentred();
}

// Writes the documents of each selected reception into the chosen folder, from the templates
// listed in the panel. It checks the folder and the template list first, then works through the
// receptions with a progress bar.
void TForm120::genereazaDocx()
{
    CustodyFields f;
    f.folder = cale->text();
    // Borrows the folder check of the custody form. Only the folder is filled in, so a refusal
    // about another field says nothing here and is ignored; field 0 is the folder.
    if (const std::optional<CustodyRefusal> r = custodyRefusal(f); r && r->field == 0) {
        s_.messages().eroare(kTitlu, r->text);
        cale->setFocus();
        return;
    }
    const QString folder = cale->text().trimmed();
    if (DocGrid->data().rowCount() == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Nu ati adaugat nici un sablon/fisier !!! "));
        return;
    }
    // The texts, the templates and the selected ids are copied before the loop. processEvents lets
    // the user go on working in the window, and this way all the documents of one run are made
    // from the same values.
    PanelTexts texte;
    for (int i = 0; i < 4; ++i) {
        texte.titluri[i] = titluri[i]->text();
        texte.responsabili[i] = responsabili[i]->text();
    }
    texte.alteSpecificatii = alteSpecificatii->text();
    texte.lucrare = lucrare->text();
    QList<DocxTemplateRow> sabloane;
    for (int r = 0; r < DocGrid->data().rowCount(); ++r)
        sabloane << DocxTemplateRow{DocGrid->value(r, QStringLiteral("ID")).toInt(),
                                    DocGrid->value(r, QStringLiteral("DENSABLON")).toString(),
                                    DocGrid->value(r, QStringLiteral("EXTENSIE")).toString()};
    const QList<int> ids = receptiiSelectate();
    progres->setRange(0, static_cast<int>(ids.size()));
    progres->setValue(0);
    progres->show();
    for (int id : ids) {
        // The errors are caught inside the loop, so a reception that fails is reported and the
        // next ones are still written. A template error has its own message() text; other
        // exceptions are read through what() as UTF-8.
        try {
            shell::ReadScope scope(rTr_);
            writeReceptionDocuments(rTr_, id, sabloane, texte, folder);
        } catch (const platform::files::DocxTemplateError& e) {
            s_.messages().eroare(kTitlu, e.message());
        } catch (const std::exception& e) {
            s_.messages().eroare(kTitlu, QString::fromUtf8(e.what()));
        }
        // Counts failed receptions too, so the bar always reaches its end.
        progres->setValue(progres->value() + 1);
        QApplication::processEvents();
    }
    progres->hide();
    panouDocumente->hide();
}

// Accepts any dragged item that carries URLs; whether they are files on this computer is sorted
// out in dropEvent.
void TForm120::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TForm120::dropEvent(QDropEvent* e)
{
    QStringList cai;
    // A web address dragged from a browser also arrives as a URL but has no local path, so only
    // local files are kept.
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            cai << u.toLocalFile();
    ataseazaFisiere(cai);
    e->acceptProposedAction();
}

// Stores the dropped files for the current reception and links them to the lots marked in the list
// beside them. For each file, the storing in the document database comes first and the marking in
// the main database second, so a mark is set only for a file that was really stored.
void TForm120::ataseazaFisiere(const QStringList& cai)
{
    const QVariantMap r = receptiaCurenta();
    shell::Tg& tg = s_.tg();
    if (r.isEmpty() || !tg.dbDoc.isOpen())
        return;
    AttachedReception rec{r.value(QStringLiteral("IDDOCTMP")).toInt(), r.value(QStringLiteral("NRDOC")).toString(),
                          r.value(QStringLiteral("NRNIR")).toString(), r.value(QStringLiteral("DENPART")).toString(),
                          r.value(QStringLiteral("DATA")).toDate()};
    // Lots whose mark was taken off are left out, both from the data stored with the file and from
    // the marking further down.
    QList<AttachedLot> loturi;
    for (int i = 0; i < lc->data().rowCount(); ++i)
        if (lc->value(i, QStringLiteral("MARCARE")).toInt() == 1)
            loturi << AttachedLot{lc->value(i, QStringLiteral("ID")).toInt(), lc->value(i, QStringLiteral("IDPROD")).toString(),
                                  lc->value(i, QStringLiteral("DENPROD")).toString(),
                                  lc->value(i, QStringLiteral("CODBARE")).toString(),
                                  lc->value(i, QStringLiteral("CANTITATE")).toDouble()};
    // One set of certificate number, remarks and document kind applies to all the files of a
    // single drop.
    const AttachmentBar bar{nrCertificat->text(), obsFisier->text(), tipDocument->currentText()};
    platform::db::Transaction doc(tg.dbDoc);
    for (const QString& c : cai) {
        // a file that fails stops the rest; those stored before stay
        const bool ok = shell::ScrieInBazaServer(doc, s_.messages(), QStringLiteral("Documente receptii"), [&] {
            try {
                storeReceptionFile(doc, rec, loturi, c, bar, s_.context().NumePrenumeUtilizator);
            } catch (const platform::files::AttachmentError& e) {
                // Turned into a standard exception inside the write, so ScrieInBazaServer receives
                // the text of the attachment error in the ordinary form.
                throw std::runtime_error(e.message().toStdString());
            }
        });
        if (!ok)
            return;
        // The marks are in the main database and cannot share the transaction of the document
        // database; they use wTr_, one write for each lot and one for the reception.
        for (const AttachedLot& l : loturi)
            shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { markLot(wTr_, l.id); });
        shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { markReceptionWithFiles(wTr_, rec.idDocTmp); });
    }
    InterogFisiere();
}

// Opens the current file. Without a current row the value is invalid and nothing happens.
void TForm120::deschideFisier()
{
    const QVariant id = fisiere->currentValue(QStringLiteral("ID"));
    if (id.isValid())
        openStoredFile(s_, receptionFiles(), id.toLongLong(), kTitlu,
                       QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
}

// Shows or hides the current file and records the change in the journal. The flag is in the
// document database, while the journal goes through wTr_ to the main one, so the two are separate
// steps and the journal is written only after the first succeeded.
void TForm120::vizibilitateFisier(bool vizibil)
{
    const int r = fisiere->currentRow();
    if (r < 0 || !s_.tg().dbDoc.isOpen())
        return;
    platform::db::Transaction doc(s_.tg().dbDoc);
    const qint64 id = fisiere->value(r, QStringLiteral("ID")).toLongLong();
    if (!shell::ScrieInBazaServer(doc, s_.messages(), QStringLiteral("Certificate de calitate"),
                                  [&] { setFileVisible(doc, id, vizibil); }))
        return;
    const QVariantMap rec = receptiaCurenta();
    shell::JurnalOperatie(s_.context().NumePrenumeUtilizator, s_.context().NumeCalculator,
                          QStringLiteral("Receptii cantitative fisier"), rec.value(QStringLiteral("DENPART")).toString(),
                          rec.value(QStringLiteral("NRDOC")).toString() + u' ' +
                              rec.value(QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd.MM.yyyy")) +
                              QStringLiteral(" fisier ") + fisiere->value(r, QStringLiteral("NUMEFISIER")).toString(),
                          vizibil ? QStringLiteral("Visibil") : QStringLiteral("nevisibil"), s_.tg().dgest, wTr_);
    // Last on purpose: the journal entry above still reads the file's name from row r, which a
    // reload could replace.
    InterogFisiere();
}

// Deletes the current file after a confirmation. Its name is read at the start, because both the
// question and the journal entry need it and the row disappears with the reload.
void TForm120::stergeFisier()
{
    const int r = fisiere->currentRow();
    if (r < 0 || !s_.tg().dbDoc.isOpen())
        return;
    const QString nume = fisiere->value(r, QStringLiteral("NUMEFISIER")).toString().trimmed();
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg fisierul ") + nume + QStringLiteral(" din baza de date"), 1))
        return;
    platform::db::Transaction doc(s_.tg().dbDoc);
    const qint64 id = fisiere->value(r, QStringLiteral("ID")).toLongLong();
    if (!shell::ScrieInBazaServer(doc, s_.messages(), QStringLiteral("Certificate de calitate"),
                                  [&] { deleteReceptionFile(doc, id); }))
        return;
    const QVariantMap rec = receptiaCurenta();
    shell::JurnalOperatie(s_.context().NumePrenumeUtilizator, s_.context().NumeCalculator,
                          QStringLiteral("Receptii cantitative fisier"), rec.value(QStringLiteral("DENPART")).toString(),
                          rec.value(QStringLiteral("NRDOC")).toString() + u' ' +
                              rec.value(QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd.MM.yyyy")) +
                              QStringLiteral(" fisier ") + nume,
                          QStringLiteral("Stergere"), s_.tg().dgest, wTr_);
    InterogFisiere();
}

// Generates the barcodes for the lots of the current document, regardless of how many are
// selected, then reloads and returns to it so the new codes are visible.
void TForm120::LMDButton7Click()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    const int id = cxGrid2DBTableView1->value(r, QStringLiteral("IDDOCTMP")).toInt();
    shell::ScrieInBazaServer(wTr_, s_.messages(), kSpatiu, [&] { generateLotBarcodes(wTr_, id); });
    reloadOn(id);
}

// Opens the label window with the barcodes of all the selected receptions, while the document id
// given to the window is that of the current one. Without a current document or without lots
// nothing is opened.
void TForm120::tiparesteCodBare()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0 || cxGrid1DBTableView1->data().rowCount() == 0)
        return;
    QList<BarcodeRow> randuri;
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { randuri = receptionBarcodes(rTr_, receptiiSelectate()); }))
        return;
    TForm169 w(s_, this);
    w.SeteazaIdDoc(cxGrid2DBTableView1->value(r, QStringLiteral("IDDOCTMP")).toInt());
    w.adaugaRanduri(randuri);
    w.exec();
}

// Saves the attached files of the selected receptions into a folder. The folder must already
// exist, since it is not created here. A reception without files simply adds nothing.
void TForm120::salveazaFisierele()
{
    const QString folder = folderFisiere->text().trimmed();
    const QString titlu = QStringLiteral("Korvane");
    if (folder.isEmpty() || !QDir(folder).exists()) {
        s_.messages().eroare(titlu, folder.isEmpty() ? QStringLiteral("Introduceti calea pentru salvarea fisierelor!!!")
                                                     : QStringLiteral("Folderul introdus nu exista !!!"));
        return;
    }
    if (!s_.tg().dbDoc.isOpen())
        return;
    const QList<int> ids = receptiiSelectate();
    progres->setRange(0, static_cast<int>(ids.size()));
    progres->setValue(0);
    progres->show();
    platform::db::Transaction tr(s_.tg().dbDoc);
    for (int id : ids) {
        QList<QPair<qint64, QString>> files;
        // The list of files is read to its end before the first one is saved. Each file is then
        // fetched in a read scope of its own on the same transaction, after the scope of the list
        // has closed.
        shell::readScoped(tr, s_.messages(), titlu, [&] {
            platform::db::Query q(tr);
            prepareReceptionFiles(q, id, s_.hasRight(1191));
            for (q.execute(); !q.eof(); q.next())
                files << qMakePair(static_cast<qint64>(q.field("ID").asInt64()), q.field("NUMEFISIER").asString().trimmed());
        });
        for (const auto& [fileId, name] : files) {
            // Caught for each file, so one that cannot be read or written is reported and the rest
            // are still saved.
            try {
                shell::ReadScope scope(tr);
                // only the plain name: a stored name never points outside the folder
                receptionFiles().saveAs(s_.tg().dbDoc, tr, fileId,
                                        QDir(folder).filePath(platform::files::baseFileName(name)));
            } catch (const std::exception&) {
                s_.messages().eroare(titlu, QStringLiteral("Nu pot salva fisierul !!!"));
            }
        }
        progres->setValue(progres->value() + 1);
        QApplication::processEvents();
    }
    progres->hide();
    panouFolder->hide();
    s_.messages().eroare(titlu, QStringLiteral("Fisierele au fost salvate !!!"));
}

} // namespace receptions
