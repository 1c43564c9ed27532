/*
 * Keeps the numbered forms for promissory notes and cheques: lists them, creates number ranges,
 * changes state, signature and type, and stores related files. Commands either act at once through
 * aplica or open one of five input panels, shown one at a time in place of the button bar. The
 * save handlers call the functions that write and, on success, close the panel and refill the grid
 * concerned. Forms and file contents are in different databases, so the files have their own
 * transaction. Opened through alegeFormular, the same window serves as a picker.
 */
#include "setup/ui/promissory_forms_window.h"
#include "setup/promissory_forms.h"
#include "setup/ui/button_edit.h"
#include "platform/ui/enter_moves_focus.h"
#include "setup/ui/filter_bar.h"
#include "setup/ui/grid_commands.h"
#include "setup/ui/modal_window.h"
#include "setup/ui/grid_rows.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"

#include "platform/db/query.h"
#include "platform/ui/default_program.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Aloca serii bilete la ordin/Cec");
const QString kIntrebare = QStringLiteral("Aloca serii bilete la ordin");
const QString kAlocare = QStringLiteral("Alocare serii");
// Both type boxes, the one for new forms and the one for changing existing ones, are filled from
// this list, and the text they show is what is handed to the save. A word changed here therefore
// changes the data.
const QStringList kTipuri{QStringLiteral("Bilet la ordin"), QStringLiteral("Cec")};

// Some of these columns are read by name in the code: ID for the actions on the selection, STATUS
// to refuse cancelled forms, SERIA and NR for the row ValideazaAlegerea hands over. They have to
// stay in the list even if the user has no need of them.
QVector<platform::ui::GridColumn> formColumns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    return {
        GridColumn(QStringLiteral("SERIA"), QStringLiteral("Seria"), ValueKind::Text, 60).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("NR"), QStringLiteral("Numar"), ValueKind::Text, 70),
        GridColumn(QStringLiteral("STARE"), QStringLiteral("Status serie"), ValueKind::Text, 150),
        GridColumn(QStringLiteral("STATUSSEMN"), QStringLiteral("Status semnatura"), ValueKind::Text, 90),
        GridColumn(QStringLiteral("BANCA"), QStringLiteral("Banca"), ValueKind::Text, 140),
        GridColumn(QStringLiteral("TIPINSTRUMENT"), QStringLiteral("Tip instrument"), ValueKind::Text, 100),
        GridColumn(QStringLiteral("BENEFICIAR"), QStringLiteral("Beneficiar"), ValueKind::Text, 140),
        GridColumn(QStringLiteral("SUMA"), QStringLiteral("Suma"), ValueKind::Number, 90).formatted(QStringLiteral(",0.00")),
        GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 110),
        GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 80),
        GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 70),
        GridColumn(QStringLiteral("NRCEREREELIB"), QStringLiteral("Nr. cerere banca"), ValueKind::Text, 90),
        GridColumn(QStringLiteral("NRPROCESVERB"), QStringLiteral("Nr.proces verbal predare la banca"), ValueKind::Text, 110),
        GridColumn(QStringLiteral("DATAPRED"), QStringLiteral("Data proces verbal"), ValueKind::Date, 90),
        GridColumn(QStringLiteral("ID"), QStringLiteral("Id"), ValueKind::Integer, 40).hidden(false),
        GridColumn(QStringLiteral("STATUS"), QStringLiteral("Stare"), ValueKind::Integer, 40).hidden(false),
    };
}

// Serves both file grids, so the query behind each has to deliver these names. DeschideFisier and
// DeschideFisierBO need ID to fetch the content and EXTENSIE to name the file.
QVector<platform::ui::GridColumn> fileColumns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    return {
        GridColumn(QStringLiteral("NUMEFISIER"), QStringLiteral("Nume fisier"), ValueKind::Text, 200),
        GridColumn(QStringLiteral("EXTENSIE"), QStringLiteral("Extensie"), ValueKind::Text, 60),
        GridColumn(QStringLiteral("OBS"), QStringLiteral("Observatii"), ValueKind::Text, 200),
        GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 110),
        GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 80),
        GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 70),
        GridColumn(QStringLiteral("ID"), QStringLiteral("Id"), ValueKind::Integer, 40).hidden(false),
    };
}

// Makes a text box in which Enter moves on to the next control. With digits set, the pattern
// admits only 0 to 9 but also the empty text, so a missing number has to be caught at saving. The
// value remains text and keeps its leading zeros, as in 00125.
QLineEdit* field(QWidget* parent, const char* name, bool digits = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (digits)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    platform::ui::enterMovesToNextControl(e);
    return e;
}

} // namespace

// rTrans_ and wTrans_ separate reading from writing on dgest, while docTrans_ does both for the
// files in dbDoc.
TForm322::TForm322(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest),
      docTrans_(services.tg().dbDoc)
{
    setObjectName(QStringLiteral("TForm322"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    auto* filtru = new FilterBar(this, QStringLiteral("dxEdit1"), QStringLiteral("Filtru ..."), QStringLiteral("cxComboBox1"),
                                 QStringLiteral("Optiune filtru"),
                                 {QStringLiteral("Seria"), QStringLiteral("Numarul"), QStringLiteral("Banca"),
                                  QStringLiteral("Beneficiar")});
    dxEdit1 = filtru->edit;
    cxComboBox1 = filtru->option;
    // Filtering starts on index 1, "Numarul". This is set before currentIndexChanged is connected,
    // so no query runs while the window is being built.
    cxComboBox1->setCurrentIndex(1);
    LMDButton7 = named<QPushButton>(this, "LMDButton7", "&Valideaza alegerea");
    filtru->row->addWidget(LMDButton7);

    cxGrid2DBTableView1 = registerGrid(this, "cxGrid2DBTableView1", formColumns());
    cxGridDBTableView6 = registerGrid(this, "cxGridDBTableView6", fileColumns());
    // Stays hidden until InterogFisiereBO has filled it for one form.
    fisiereBO = new platform::ui::Grid(this, fileColumns());
    fisiereBO->setObjectName(QStringLiteral("fisiereBO"));
    fisiereBO->hide();
    auto* jos = new QSplitter(Qt::Horizontal, this);
    jos->addWidget(cxGridDBTableView6);
    jos->addWidget(fisiereBO);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(cxGrid2DBTableView1);
    split->addWidget(jos);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    LMDSimplePanel4 = new QWidget(this);
    seriiNoi = named<QPushButton>(LMDSimplePanel4, nullptr, "&Serii noi");
    sterge = named<QPushButton>(LMDSimplePanel4, nullptr, "Ster&ge");
    toateSeriile = named<QCheckBox>(LMDSimplePanel4, nullptr, "Afiseaza toate seriile");
    exportExcel = named<QPushButton>(LMDSimplePanel4, nullptr, "E&xport in Excel");
    tipareste = named<QPushButton>(LMDSimplePanel4, nullptr, "&Tipareste");
    expandare = named<QPushButton>(LMDSimplePanel4, nullptr, "&Expandare");
    compactare = named<QPushButton>(LMDSimplePanel4, nullptr, "&Compactare");
    iesire = named<QPushButton>(LMDSimplePanel4, nullptr, "&Iesire");
    auto* bl = new QHBoxLayout(LMDSimplePanel4);
    bl->setContentsMargins(0, 0, 0, 0);
    // The list mixes buttons with a check box, so the element type has to be spelled out; the
    // compiler could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{seriiNoi, sterge, toateSeriile, exportExcel, tipareste, expandare, compactare})
        bl->addWidget(w);
    bl->addStretch();
    bl->addWidget(iesire);

    LMDSimplePanel3 = new QWidget(this);
    cxTextEdit1 = field(LMDSimplePanel3, "cxTextEdit1");
    cxTextEdit2 = field(LMDSimplePanel3, "cxTextEdit2", true);
    cxTextEdit3 = field(LMDSimplePanel3, "cxTextEdit3", true);
    auto* banca = new ButtonEdit(LMDSimplePanel3, QStringLiteral("cxButtonEdit1"),
                                 [this] { s_.pickers().open(QStringLiteral("TForm508"), 10); });
    cxButtonEdit1 = banca->edit;
    platform::ui::enterMovesToNextControl(cxButtonEdit1);
    alegeBanca = banca->button;
    cxComboBox2 = new QComboBox(LMDSimplePanel3);
    cxComboBox2->setObjectName(QStringLiteral("cxComboBox2"));
    cxComboBox2->addItems(kTipuri);
    cxTextEdit5 = field(LMDSimplePanel3, "cxTextEdit5");
    auto* nf = new QFormLayout;
    nf->addRow(QStringLiteral("Seria"), cxTextEdit1);
    nf->addRow(QStringLiteral("De la nr."), cxTextEdit2);
    nf->addRow(QStringLiteral("Pana la nr."), cxTextEdit3);
    nf->addRow(QStringLiteral("Banca"), banca);
    nf->addRow(QStringLiteral("Tip instrument"), cxComboBox2);
    nf->addRow(QStringLiteral("Nr. cerere"), cxTextEdit5);
    auto* nfs = named<QPushButton>(LMDSimplePanel3, nullptr, "&Salveaza");
    auto* nfr = named<QPushButton>(LMDSimplePanel3, nullptr, "&Renunta");
    auto* nfb = new QHBoxLayout;
    nfb->addStretch();
    nfb->addWidget(nfs);
    nfb->addWidget(nfr);
    auto* nfl = new QVBoxLayout(LMDSimplePanel3);
    nfl->addLayout(nf);
    nfl->addLayout(nfb);
    LMDSimplePanel3->hide();
    connect(nfs, &QPushButton::clicked, this, &TForm322::SalveazaSeriiNoi);
    connect(nfr, &QPushButton::clicked, this, [this] { arataPanoul(nullptr); });

    // The lambda uses cxButtonEdit2, which is assigned only after this object is built. That works
    // because it runs on a click and not during construction.
    auto* fisier = new ButtonEdit(this, QStringLiteral("cxButtonEdit2"), [this] {
        const QString path = s_.files().openFile(
            QStringLiteral("Incarca raportul"), QString(),
            QStringLiteral("Alte fisiere (*.*);;Pdf (*.pdf);;Excel (*.xls *.xlsx);;Word (*.doc *.docx);;Jpg (*.jpg);;"
                           "Tif (*.tif);;Edrawings (*.edrw);;Bmp (*.bmp);;Text (*.txt);;Zip (*.zip);;Rar (*.rar)"));
        // An empty path means that no file was chosen, and the earlier choice stays in the box.
        if (!path.isEmpty())
            cxButtonEdit2->setText(path);
    });
    cxButtonEdit2 = fisier->edit;
    cxButtonEdit2->setReadOnly(true);
    cxTextEdit4 = field(this, "cxTextEdit4");
    panouFisier = panou(QStringLiteral("panouFisier"), {{QStringLiteral("Fisier"), fisier}, {QStringLiteral("Observatii"), cxTextEdit4}},
                        [this] { SalveazaFisier(); });
    cxComboBox3 = new QComboBox(this);
    cxComboBox3->setObjectName(QStringLiteral("cxComboBox3"));
    cxComboBox3->addItems({QStringLiteral("Semnat"), QStringLiteral("Nesemnat")});
    panouSemnatura = panou(QStringLiteral("panouSemnatura"), {{QStringLiteral("Status semnatura"), cxComboBox3}},
                           [this] { SalveazaSemnatura(); });
    cxComboBox4 = new QComboBox(this);
    cxComboBox4->setObjectName(QStringLiteral("cxComboBox4"));
    cxComboBox4->addItems(kTipuri);
    panouTip = panou(QStringLiteral("panouTip"), {{QStringLiteral("Tip instrument"), cxComboBox4}}, [this] { SalveazaTipInstrument(); });
    cxTextEdit6 = field(this, "cxTextEdit6");
    cxDateEdit1 = new QDateEdit(this);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit1->setCalendarPopup(true);
    cxDateEdit1->setDate(QDate::currentDate());
    panouBanca = panou(QStringLiteral("panouBanca"),
                       {{QStringLiteral("Nr. proces verbal predare banca"), cxTextEdit6}, {QStringLiteral("Data proces verbal"), cxDateEdit1}},
                       [this] { SalveazaTrimiseLaBanca(); });

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(split, 1);
    // The five panels sit between the grids and the button bar and take up no room while hidden.
    for (QWidget* p : {LMDSimplePanel3, panouFisier, panouSemnatura, panouTip, panouBanca})
        lay->addWidget(p);
    lay->addWidget(LMDSimplePanel4);
    resize(1250, 660);

    // Makes a menu item that the window owns; the grid shows it in its context menu because of the
    // ActionsContextMenu policy set below.
    const auto action = [this](platform::ui::Grid* g, const char* caption) {
        auto* a = new QAction(QString::fromUtf8(caption), this);
        g->addAction(a);
        return a;
    };
    cxGrid2DBTableView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    cxGridDBTableView6->setContextMenuPolicy(Qt::ActionsContextMenu);
    nealocata = action(cxGrid2DBTableView1, "Aplica serie nealocata ...");
    alocata = action(cxGrid2DBTableView1, "Aplica serie alocata ...");
    anulata = action(cxGrid2DBTableView1, "Aplica anuleaza seria");
    rezervare = action(cxGrid2DBTableView1, "Aplica rezervare document");
    trimisaLaBanca = action(cxGrid2DBTableView1, "Aplica serie trimisa la banca");
    statusSemnatura = action(cxGrid2DBTableView1, "Aplica status semnatura");
    tipInstrument = action(cxGrid2DBTableView1, "Aplica tip intrument");
    aplicaFisiere = action(cxGrid2DBTableView1, "Aplica fisiere");
    fisiereInstrument = action(cxGrid2DBTableView1, "Fisiere BO");
    // One action serves both grids, so a single connection covers both menus.
    cxGridDBTableView6->addAction(aplicaFisiere);
    stergeFisier = action(cxGridDBTableView6, "Sterge fisier");

    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm322::InterogSerieBo);
    connect(cxComboBox1, &QComboBox::currentIndexChanged, this, &TForm322::InterogSerieBo);
    connect(toateSeriile, &QCheckBox::toggled, this, &TForm322::InterogSerieBo);
    connect(LMDButton7, &QPushButton::clicked, this, &TForm322::ValideazaAlegerea);
    // Choosing a row does the same as the button; while modAlegere_ is 0 neither has an effect.
    connect(cxGrid2DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm322::ValideazaAlegerea);
    connect(seriiNoi, &QPushButton::clicked, this, [this] {
        arataPanoul(LMDSimplePanel3);
        cxTextEdit1->setFocus();
    });
    connect(sterge, &QPushButton::clicked, this, [this] { aplica(int(FormAction::Delete)); });
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(exportExcel, &QPushButton::clicked, this, [this] {
        exportGrid(s_, this, *cxGrid2DBTableView1, QStringLiteral("Serii Bilete/Cec"), QStringLiteral("Serii Bilete/Cec"));
    });
    connect(tipareste, &QPushButton::clicked, this, [this] {
        printGrid(s_, this, *cxGrid2DBTableView1, QStringLiteral("Centralizator serii bilete la ordin/Cec-uri"));
    });
    connect(expandare, &QPushButton::clicked, cxGrid2DBTableView1->view(), &QTreeView::expandAll);
    connect(compactare, &QPushButton::clicked, cxGrid2DBTableView1->view(), &QTreeView::collapseAll);
    connect(nealocata, &QAction::triggered, this, [this] { aplica(int(FormAction::Unallocated)); });
    connect(alocata, &QAction::triggered, this, [this] { aplica(int(FormAction::Allocated)); });
    connect(anulata, &QAction::triggered, this, [this] { aplica(int(FormAction::Cancelled)); });
    connect(rezervare, &QAction::triggered, this, [this] { aplica(int(FormAction::Reserved)); });
    // These four commands need further input, so they only open a panel; the work is done by the
    // save handler given to that panel.
    connect(trimisaLaBanca, &QAction::triggered, this, [this] { arataPanoul(panouBanca); });
    connect(statusSemnatura, &QAction::triggered, this, [this] { arataPanoul(panouSemnatura); });
    connect(tipInstrument, &QAction::triggered, this, [this] { arataPanoul(panouTip); });
    connect(aplicaFisiere, &QAction::triggered, this, [this] { arataPanoul(panouFisier); });
    connect(fisiereInstrument, &QAction::triggered, this, &TForm322::InterogFisiereBO);
    connect(stergeFisier, &QAction::triggered, this, &TForm322::StergeFisier);
    connect(cxGridDBTableView6, &platform::ui::Grid::rowChosen, this, &TForm322::DeschideFisier);
    connect(fisiereBO, &platform::ui::Grid::rowChosen, this, &TForm322::DeschideFisierBO);
}

// Builds one input panel, hidden at first: labelled fields with Save and Cancel below them. The
// fields are created with the window as parent and move into the panel here. Save runs the given
// function, which has to close the panel itself; Cancel only switches back to the button bar, so
// what was typed is still there next time.
QWidget* TForm322::panou(const QString& name, const QList<QPair<QString, QWidget*>>& fields, std::function<void()> save)
{
    auto* p = new QWidget(this);
    p->setObjectName(name);
    auto* f = new QFormLayout;
    for (const auto& [label, w] : fields) {
        w->setParent(p);
        f->addRow(label, w);
    }
    auto* s = named<QPushButton>(p, nullptr, "&Salveaza");
    auto* r = named<QPushButton>(p, nullptr, "&Renunta");
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(s);
    b->addWidget(r);
    auto* l = new QVBoxLayout(p);
    l->addLayout(f);
    l->addLayout(b);
    p->hide();
    connect(s, &QPushButton::clicked, this, std::move(save));
    connect(r, &QPushButton::clicked, this, [this] { arataPanoul(nullptr); });
    return p;
}

// Shows p and hides the other four panels; the button bar is visible only when p is null. With
// panouTip just that panel shows, and with null no panel matches and the bar returns. A widget
// that is not one of the five would leave neither a panel nor the bar on screen.
void TForm322::arataPanoul(QWidget* p)
{
    for (QWidget* w : {LMDSimplePanel3, panouFisier, panouSemnatura, panouTip, panouBanca})
        w->setVisible(w == p);
    LMDSimplePanel4->setVisible(p == nullptr);
}

void TForm322::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The right and the available picker are looked up at each showing, not once in the
    // constructor.
    anulata->setEnabled(s_.hasRight(677));
    // the bank-accounts register comes with the treasury; the bank can be typed meanwhile
    alegeBanca->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm508")));
    dxEdit1->setFocus();
    InterogSerieBo();
    InterogFisiere();
}

// Runs on each change of the filter text, its option or the check box, and after each successful
// change to the forms, so that the rows and their states follow the database.
void TForm322::InterogSerieBo()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        openForms(q, cxComboBox1->currentIndex(), dxEdit1->text(), toateSeriile->isChecked());
        cxGrid2DBTableView1->fill(q);
    });
}

void TForm322::InterogFisiere()
{
    shell::readScoped(docTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(docTrans_);
        // DOCUMENT is left out, so the list loads without the file contents; DeschideFisier
        // fetches the one it needs. There is no condition, so the grid lists all entries of the
        // table and does not depend on the selected form.
        q.setSql(QStringLiteral("select ID, NUMEFISIER, EXTENSIE, OBS, OPERATOR, DATAOP, ORAOP from LEG_BOSERII"));
        q.open();
        cxGridDBTableView6->fill(q);
    });
}

// Hands the current row to the window that asked for a form; in mode 0 nobody has asked. Status 2
// and 4 are both refused as cancelled, with a message that differs between the modes only in its
// spacing.
void TForm322::ValideazaAlegerea()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0 || modAlegere_ == 0)
        return;
    const int status = cxGrid2DBTableView1->value(r, QStringLiteral("STATUS")).toInt();
    if (status == 2 || status == 4) {
        s_.messages().eroare(QStringLiteral("Dosar serii"), modAlegere_ == 1
                                                                ? QStringLiteral("Seria este anulata !!! Nu puteti folosi acest nr !!!")
                                                                : QStringLiteral("Seria este anulata  !!! Nu puteti folosi acest nr !!!"));
        return;
    }
    shell::PickedRow row;
    for (const char* f : {"ID", "NR", "SERIA"})
        row.set(QLatin1String(f), cxGrid2DBTableView1->value(r, QLatin1String(f)));
    // The window closes only if choose returns true; otherwise it stays open and another row can
    // be picked.
    if (s_.pickers().choose(QStringLiteral("TForm322"), modAlegere_, {row}))
        close();
}

void TForm322::SalveazaSeriiNoi()
{
    // The values go in by position: series, first number, last number, bank, type, request number.
    // The numbers are still text here.
    NewForms f{cxTextEdit1->text(), cxTextEdit2->text(), cxTextEdit3->text(), cxButtonEdit1->text(),
               cxComboBox2->currentText(), cxTextEdit5->text()};
    const FormsRefusal refusal = checkNewForms(f);
    if (!refusal.text.isEmpty()) {
        s_.messages().eroare(kAlocare, refusal.text);
        // The refusal says which box it concerns: the cursor goes there and the panel stays open
        // with everything typed. With None the focus is left where it is.
        switch (refusal.focus) {
        case FormField::Seria: cxTextEdit1->setFocus(); break;
        case FormField::Dela: cxTextEdit2->setFocus(); break;
        case FormField::Pinala: cxTextEdit3->setFocus(); break;
        case FormField::Banca: cxButtonEdit1->setFocus(); break;
        case FormField::None: break;
        }
        return;
    }
    // When the forms could not be created the panel also stays open, so the input can be corrected
    // or sent again.
    if (!createForms(wTrans_, s_.messages(), f))
        return;
    arataPanoul(nullptr);
    InterogSerieBo();
}

// An empty list means that there is nothing to act on, and the handlers that call this stop there
// before asking or writing anything.
QList<int> TForm322::selectate() const
{
    return selectedIds(*cxGrid2DBTableView1, QStringLiteral("ID"));
}

// Asks once and then changes all selected forms in one call. The action arrives as an int and
// becomes a FormAction again. Delete has no branch of its own in the question and takes the last
// text; an action added later would get that text too until it has a branch.
void TForm322::aplica(int action)
{
    const QList<int> ids = selectate();
    if (ids.isEmpty())
        return;
    const auto a = FormAction(action);
    const QString intrebare = a == FormAction::Cancelled   ? QStringLiteral("Sigur anulez seriile ???")
                              : a == FormAction::Allocated ? QStringLiteral("Sigur marchez ca alocate seriile ???")
                              : a == FormAction::Unallocated ? QStringLiteral("Sigur marchez ca nealocate seriile ???")
                              : a == FormAction::Reserved  ? QStringLiteral("Sigur rezerv seriile ???")
                                                           : QStringLiteral("Sigur sterg inregistrarea ???");
    if (!s_.messages().confirma(kIntrebare, intrebare, a == FormAction::Delete ? 1 : 0))
        return;
    // Uses the ids collected before the question, so the answer applies to the rows that were
    // selected when it was asked.
    if (applyToForms(wTrans_, s_.messages(), s_.context(), a, ids))
        InterogSerieBo();
}

// The report number and its date go to all selected forms in one call. An empty selection, a
// declined question or a failed write leaves the panel open with its values.
void TForm322::SalveazaTrimiseLaBanca()
{
    const QList<int> ids = selectate();
    if (ids.isEmpty() || !s_.messages().confirma(kIntrebare, QStringLiteral("Sigur anulez seriile ???")))
        return;
    if (!returnFormsToBank(wTrans_, s_.messages(), ids, cxTextEdit6->text(), cxDateEdit1->date()))
        return;
    arataPanoul(nullptr);
    InterogSerieBo();
}

// Saves without a question. The text shown in the box, Semnat or Nesemnat, is itself the value
// passed on, so these captions are data and not just labels.
void TForm322::SalveazaSemnatura()
{
    const QList<int> ids = selectate();
    if (ids.isEmpty() || !setFormsSignature(wTrans_, s_.messages(), s_.context(), ids, cxComboBox3->currentText()))
        return;
    arataPanoul(nullptr);
    InterogSerieBo();
}

// Works like SalveazaSemnatura, with the type's text taken from kTipuri as it is for new forms.
void TForm322::SalveazaTipInstrument()
{
    const QList<int> ids = selectate();
    if (ids.isEmpty() || !setFormsInstrument(wTrans_, s_.messages(), ids, cxComboBox4->currentText()))
        return;
    arataPanoul(nullptr);
    InterogSerieBo();
}

// The call gets the path and the remark but no form ids, in keeping with the file list, which is
// not tied to a form. If it fails, the focus returns to the file box and the panel stays open.
void TForm322::SalveazaFisier()
{
    if (!attachFormsFile(docTrans_, s_.messages(), s_.context(), cxButtonEdit2->text(), cxTextEdit4->text())) {
        cxButtonEdit2->setFocus();
        return;
    }
    arataPanoul(nullptr);
    InterogFisiere();
}

// The ids come from the file grid, not from the forms, and both the deletion and the new reading
// go through docTrans_.
void TForm322::StergeFisier()
{
    const QList<int> ids = selectedIds(*cxGridDBTableView6, QStringLiteral("ID"));
    if (ids.isEmpty() || !s_.messages().confirma(kIntrebare, QStringLiteral("Sigur sterg fisierul ???"), 1))
        return;
    if (deleteFormsFiles(docTrans_, s_.messages(), ids))
        InterogFisiere();
}

// Writes the content to the temporary folder and has the default program open it. The callers vary
// only the extension of the name, so a second PDF opened from the same grid replaces the first
// one's file.
void TForm322::deschide(const QByteArray& bytes, const QString& name)
{
    const QString path = QDir::temp().filePath(name);
    QFile f(path);
    // Only a complete write counts: a file that cannot be opened, or fewer bytes written than
    // given, leads to the message and not to a truncated document on screen.
    const bool written = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    // Closed before the other program starts, so that buffered data has been written out and the
    // file is no longer held open here.
    f.close();
    if (!written || !platform::ui::openWithDefaultProgram(path))
        s_.messages().eroare(kAlocare, QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
}

void TForm322::DeschideFisier()
{
    const int r = cxGridDBTableView6->currentRow();
    if (r < 0)
        return;
    QByteArray bytes;
    // The content is copied into bytes, so that the file can be written and opened after the read
    // is over.
    shell::readScoped(docTrans_, s_.messages(), kAlocare, [&] {
        platform::db::Query q(docTrans_);
        q.setSql(QStringLiteral("select DOCUMENT from LEG_BOSERII where ID = :id"));
        q.set("id", cxGridDBTableView6->value(r, QStringLiteral("ID")).toInt());
        q.open();
        if (!q.eof())
            bytes = q.field(0).asBytes();
    });
    // No dot is added here, so EXTENSIE has to contain it: with ".pdf" the file becomes DocBo.pdf.
    // Trimming keeps padding blanks out of the name.
    deschide(bytes, QStringLiteral("DocBo") + cxGridDBTableView6->value(r, QStringLiteral("EXTENSIE")).toString().trimmed());
}

void TForm322::InterogFisiereBO()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        // openInstrumentFiles works on both databases at once: rTrans_ from the outer read and a
        // query on docTrans_. The scope is declared before the query, so the query is destroyed
        // first and the scope ends after it.
        shell::ReadScope docs(docTrans_);
        platform::db::Query q(docTrans_);
        openInstrumentFiles(rTrans_, q, cxGrid2DBTableView1->value(r, QStringLiteral("ID")).toInt());
        fisiereBO->fill(q);
    });
    fisiereBO->show();
}

// Follows the same path as DeschideFisier, but the content is in LEG_TREZ, so an ID from this grid
// must not be looked up in LEG_BOSERII. The prefix BO keeps these files apart from the DocBo ones
// in the temporary folder.
void TForm322::DeschideFisierBO()
{
    const int r = fisiereBO->currentRow();
    if (r < 0)
        return;
    QByteArray bytes;
    shell::readScoped(docTrans_, s_.messages(), kAlocare, [&] {
        platform::db::Query q(docTrans_);
        q.setSql(QStringLiteral("select DOCUMENT from LEG_TREZ where ID = :id"));
        q.set("id", fisiereBO->value(r, QStringLiteral("ID")).toInt());
        q.open();
        if (!q.eof())
            bytes = q.field(0).asBytes();
    });
    deschide(bytes, QStringLiteral("BO") + fisiereBO->value(r, QStringLiteral("EXTENSIE")).toString().trimmed());
}

// Fills only the bank box of the panel for new forms; nothing is stored until SalveazaSeriiNoi
// runs.
void TForm322::seteazaBanca(const QString& banca)
{
    cxButtonEdit1->setText(banca);
}

// The window lives on the stack, so it must not be given WA_DeleteOnClose, and showModally must
// not return before it is closed. The mode is set before the showing because ValideazaAlegerea
// needs it to hand a row back.
void alegeFormular(shell::Services& services, int mode)
{
    TForm322 w(services);
    w.SeteazaModAlegere(mode);
    showModally(&w);
}

} // namespace setup
