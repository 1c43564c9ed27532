/*
 * Runs the entry dialog for one quantitative reception: a header of plain widgets above a grid of
 * lines. The lines live twice, in lines_ and as rows of lav1, under the same index, so additions
 * go through adaugaLinie and changes through scrieLinie. h_ carries the ids, the mode and the
 * flags, while the header texts are collected from the widgets only in BitBtn5Click, which hands
 * everything to saveReception. The mode has to be set, or IncarcaReceptia called, before the
 * window is first shown, because FormShow reads it once. Work rows in the database are tied to
 * h_.idTemporar and are deleted when the window closes. Reads share rTr_ and writes share wTr_,
 * each ended as soon as its step is done.
 */
#include "receptions/ui/reception_window.h"

#include "platform/db/query.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "receptions/line_arithmetic.h"
#include "receptions/reception_checks.h"
#include "receptions/reception_lookups.h"
#include "receptions/reception_read.h"
#include "receptions/reception_save.h"
#include "receptions/ui/item_history_popup.h"
#include "receptions/ui/mobile_receptions_window.h"
#include "receptions/ui/reception_controls.h"
#include "receptions/ui/reception_grid.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/commands/stock_choice.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/transactions.h"
#include "shell/text/month_dates.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QFrame>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace receptions {

namespace {

const QString kTitle = QStringLiteral("Receptie intrari");
const QString kNoWarehouseTitle = QStringLiteral("Intrare Aviz de insotire /Factura ");
const QString kNoWarehouse = QStringLiteral("Selectati gestiunea depozitul !!!");

// A QPointer turns null by itself when the dialog is destroyed, so instance() gives null instead
// of a dangling pointer. The constructor overwrites it, so the window built last is the one
// returned.
QPointer<TForm121> g_instance;

// Folds three cases into 0: text that typedNumber refuses, text it accepts without yielding a
// value, and a typed zero. Callers that treat 0 specially, such as cxButton54Click and
// CautaCodExtern, therefore treat a blank field the same way.
double parsedNumber(const QString& text)
{
    std::optional<double> v;
    return typedNumber(text, v) && v ? *v : 0;
}

} // namespace

TForm121* TForm121::instance() { return g_instance.data(); }

// Creates the widgets, lays them out and connects the signals. Settings, user rights and the
// defaults of a new reception are left to FormShow, because they depend on the mode, which callers
// set after construction.
TForm121::TForm121(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm121"));
    setWindowTitle(QStringLiteral("Receptii cantitative"));
    g_instance = this;

    LabeledEdit1 = lineEdit(this, "LabeledEdit1");
    MaskEdit1 = lineEdit(this, "MaskEdit1");
    dxEdit1 = lineEdit(this, "dxEdit1");
    dxMaskEdit1 = lineEdit(this, "dxMaskEdit1");
    dxEdit2 = lineEdit(this, "dxEdit2");
    dxPickEdit1 = new QComboBox(this);
    dxPickEdit1->setObjectName(QStringLiteral("dxPickEdit1"));
    dxPickEdit1->addItems(documentKinds());
    cxCurrencyEdit1 = lineEdit(this, "cxCurrencyEdit1");
    cxButton4 = button(this, QStringLiteral("Curs B&NR"), "cxButton4");
    cxButton4->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    cxButtonEdit1 = lineEdit(this, "cxButtonEdit1");
    cxButtonEdit2 = lineEdit(this, "cxButtonEdit2");
    cxButtonEdit3 = lineEdit(this, "cxButtonEdit3");
    // The contract is chosen only through its button, unlike the supplier and the warehouse, whose
    // typed names are searched when editing ends.
    cxButtonEdit3->setReadOnly(true);
    cxComboBox2 = new QComboBox(this);
    cxComboBox2->setObjectName(QStringLiteral("cxComboBox2"));
    cxComboBox2->setEditable(true);
    LabeledEdit6 = lineEdit(this, "LabeledEdit6");
    LabeledEdit7 = lineEdit(this, "LabeledEdit7");
    LabeledEdit8 = lineEdit(this, "LabeledEdit8");
    LabeledEdit8->setText(QStringLiteral("AUTO"));
    LabeledEdit5 = lineEdit(this, "LabeledEdit5");
    dxEdit4 = lineEdit(this, "dxEdit4");
    dxEdit3 = lineEdit(this, "dxEdit3");
    dxEdit5 = lineEdit(this, "dxEdit5");
    dxEdit8 = lineEdit(this, "dxEdit8");
    dxEdit7 = lineEdit(this, "dxEdit7");
    dxEdit6 = lineEdit(this, "dxEdit6");
    dxEdit9 = lineEdit(this, "dxEdit9");
    cxCheckBox4 = checkBox(this, QStringLiteral("Genereaza note contabile partida simpla"), "cxCheckBox4");
    cxCheckBox1 = checkBox(this, QStringLiteral("Justificare factura"), "cxCheckBox1");
    cxCheckBox1->setToolTip(QStringLiteral("Justificare factura pentru necesarele de aprovizionare"));
    cxCheckBox2 = checkBox(this, QStringLiteral("Rezerva factura"), "cxCheckBox2");
    cxCheckBox2->setToolTip(QStringLiteral("Rezervare pentru consum"));
    cxCheckBox3 = checkBox(this, QStringLiteral("Notificare e-mail"), "cxCheckBox3");
    cxCheckBox3->setChecked(true);
    LMDCheckBox4 = checkBox(this, QStringLiteral("Receptie din comenzi"), "LMDCheckBox4");
    cxLabel1 = new QLabel(QStringLiteral("Partener cu TVA la incasare"), this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setStyleSheet(QStringLiteral("color: red;"));
    cxLabel1->hide();

    dxCurrencyEdit2 = lineEdit(this, "dxCurrencyEdit2");
    dxEdit16 = lineEdit(this, "dxEdit16");
    cxTextEdit1 = lineEdit(this, "cxTextEdit1");
    cxButton1 = button(this, QStringLiteral("&Adauga din centralizator"), "cxButton1");
    // the supplier-order centraliser is not built yet
    cxButton1->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm230")));

    lav1 = new platform::ui::Grid(this, gridColumns());
    lav1->setObjectName(QStringLiteral("lav1"));
    lav1->setMultiSelect(true);
    lav1->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    lav1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Salveazaconfiguratia1 = menuAction(lav1, QStringLiteral("Salveaza configuratia ..."), "Salveazaconfiguratia1");
    Importdatereceptiimobile1 = menuAction(lav1, QStringLiteral("Import date receptii mobile"), "Importdatereceptiimobile1");
    Toatecuacelasiobiectiv1 = menuAction(lav1, QStringLiteral("Toate cu acelasi obiectiv"), "Toatecuacelasiobiectiv1");
    Toatecuaceeasirevizie1 = menuAction(lav1, QStringLiteral("Toate cu aceeasi revizie ..."), "Toatecuaceeasirevizie1");
    Aceeasidataaexpirarii1 = menuAction(lav1, QStringLiteral("Aceeasi data a expirarii ..."), "Aceeasidataaexpirarii1");
    Toatecuaceeasigestcont1 =
        menuAction(lav1, QStringLiteral("Toate cu aceeasi gest. cont."), "Toatecuaceeasigestcont1");
    Aplicacursvalutar1 = menuAction(lav1, QStringLiteral("Aplica curs valutar ..."), "Aplicacursvalutar1");
    Aplicamariresaudiminuare1 = menuAction(lav1, QStringLiteral("Aplica marire sau diminuare de pret la receptie"),
                                           "Aplicamariresaudiminuare1");
    Salveazagestiuneacontabila1 =
        menuAction(lav1, QStringLiteral("Salveaza gestiunea contabila ca implicit pentru receptiile viitoare"),
                   "Salveazagestiuneacontabila1");

    LabeledEdit1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Verificanrfactura1 = menuAction(LabeledEdit1, QStringLiteral("Verifica nr. factura si client daca este introdusa ..."),
                                    "Verificanrfactura1");

    panelRepartizare = new QFrame(this);
    panelRepartizare->setObjectName(QStringLiteral("panelRepartizare"));
    static_cast<QFrame*>(panelRepartizare)->setFrameShape(QFrame::StyledPanel);
    cxCurrencyEdit5 = lineEdit(panelRepartizare, "cxCurrencyEdit5");
    // The shared parent makes the three buttons exclude one another. None starts checked, and
    // cxButton54Click changes nothing until one is.
    cxRadioButton1 = new QRadioButton(QStringLiteral("Proportional in functie  de valoare fara tva"), panelRepartizare);
    cxRadioButton2 = new QRadioButton(QStringLiteral("Valoare constanta adunata la pret"), panelRepartizare);
    cxRadioButton3 = new QRadioButton(QStringLiteral("Procent %"), panelRepartizare);
    cxButton54 = button(panelRepartizare, QStringLiteral("A&plica"), "cxButton54");
    cxButton53 = button(panelRepartizare, QStringLiteral("&Renunta"), "cxButton53");
    auto* spread = new QHBoxLayout(panelRepartizare);
    spread->addWidget(new QLabel(QStringLiteral("Valoare de repartizat"), panelRepartizare));
    spread->addWidget(cxCurrencyEdit5);
    // The element type is spelled out because radio buttons and push buttons are different pointer
    // types, from which the loop could not deduce a common one.
    for (QWidget* c : std::initializer_list<QWidget*>{cxRadioButton1, cxRadioButton2, cxRadioButton3, cxButton54, cxButton53})
        spread->addWidget(c);
    panelRepartizare->hide();

    BitBtn2 = button(this, QStringLiteral("Ada&uga"), "BitBtn2");
    BitBtn3 = button(this, QStringLiteral("S&terge"), "BitBtn3");
    LMDButton2 = button(this, QStringLiteral("A&dauga pozitii storno"), "LMDButton2");
    BitBtn5 = button(this, QStringLiteral("&Salveaza"), "BitBtn5");
    BitBtn4 = button(this, QStringLiteral("&Iesire"), "BitBtn4");

    // header: three columns of captioned fields
    auto* head = new QGridLayout;
    int row = 0, col = 0;
    // Puts the caption in grid column col * 2 and the widget in the one after it, then wraps after
    // four fields. The fifth call, "Furnizor", lands in row 1, columns 0 and 1. The order of the
    // calls below is thus the layout, and inserting a field shifts all those after it. An extra
    // widget shares the cell with the main one, which takes the stretch.
    const auto field = [&](const char* caption, QWidget* w, QWidget* extra = nullptr) {
        head->addWidget(new QLabel(QString::fromUtf8(caption), this), row, col * 2);
        if (extra) {
            auto* pair = new QHBoxLayout;
            pair->setSpacing(2);
            pair->addWidget(w, 1);
            pair->addWidget(extra);
            head->addLayout(pair, row, col * 2 + 1);
        } else {
            head->addWidget(w, row, col * 2 + 1);
        }
        if (++col == 4) {
            col = 0;
            ++row;
        }
    };
    field("Nr. document", LabeledEdit1);
    field("din data", MaskEdit1);
    field("Nr. nir ", dxEdit1, buttonOf(dxEdit1));
    field("Data receptiei", dxMaskEdit1);
    field("Furnizor", cxButtonEdit1, buttonOf(cxButtonEdit1));
    field("Gestiune/Depozit", cxButtonEdit2, buttonOf(cxButtonEdit2));
    field("Contract", cxButtonEdit3, buttonOf(cxButtonEdit3));
    field("Tip document", dxPickEdit1);
    field("Curs valutar", cxCurrencyEdit1, cxButton4);
    field("Incadrare", cxComboBox2);
    field("Observatii", dxEdit2);
    field("Delegat", LabeledEdit6);
    field("C.I.", LabeledEdit7);
    field("Mijloc de transport", LabeledEdit8);
    field("Nr . auto", LabeledEdit5);
    // Fills the sixteenth and last cell of the header, with no caption of its own. The label stays
    // hidden until LookupFurnizor accepts a supplier whose vatOnCollection is set.
    field("", cxLabel1);
    auto* people = new QHBoxLayout;
    people->addWidget(new QLabel(QStringLiteral("Comisia de receptie"), this));
    for (QLineEdit* e : {dxEdit4, dxEdit3, dxEdit5, dxEdit8})
        people->addWidget(e, 1);
    people->addWidget(new QLabel(QStringLiteral("Gestionari"), this));
    for (QLineEdit* e : {dxEdit7, dxEdit6, dxEdit9})
        people->addWidget(e, 1);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {cxCheckBox4, cxCheckBox1, cxCheckBox2, cxCheckBox3, LMDCheckBox4})
        checks->addWidget(c);
    checks->addStretch(1);

    auto* scan = new QHBoxLayout;
    scan->addWidget(buddyLabel(this, QStringLiteral("&Cantitate"), dxCurrencyEdit2));
    scan->addWidget(dxCurrencyEdit2);
    scan->addWidget(buddyLabel(this, QStringLiteral("Cod &bare furnizor"), dxEdit16));
    scan->addWidget(dxEdit16, 1);
    scan->addWidget(buddyLabel(this, QStringLiteral("Cod bare int&ern"), cxTextEdit1));
    scan->addWidget(cxTextEdit1, 1);
    scan->addWidget(cxButton1);

    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {BitBtn2, BitBtn3, LMDButton2})
        bottom->addWidget(b);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn5);
    bottom->addWidget(BitBtn4);

    auto* l = new QVBoxLayout(this);
    l->addLayout(head);
    l->addLayout(people);
    l->addLayout(checks);
    l->addLayout(scan);
    l->addWidget(lav1, 1);
    l->addWidget(panelRepartizare);
    l->addLayout(bottom);
    resize(1340, 700);

    // The two barcode fields, dxEdit16 and cxTextEdit1, are kept out of this list because Enter in
    // them starts a search through returnPressed.
    platform::ui::enterMovesFocus(this, {LabeledEdit1, MaskEdit1, dxEdit1, dxMaskEdit1, cxButtonEdit1, cxButtonEdit2,
                                         dxEdit2, cxCurrencyEdit1, LabeledEdit6, LabeledEdit7, LabeledEdit8,
                                         LabeledEdit5, dxEdit4, dxEdit3, dxEdit5, dxEdit8, dxEdit7, dxEdit6, dxEdit9,
                                         dxCurrencyEdit2});
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, &TForm121::LookupFurnizor);
    connect(cxButtonEdit2, &QLineEdit::editingFinished, this, &TForm121::LookupGestiune);
    // A valid document date replaces the rate in cxCurrencyEdit1, even one typed by hand; an
    // invalid or blank date leaves it alone. Lines already in the grid keep their own rate until
    // Aplicacursvalutar1Click is used.
    connect(MaskEdit1, &QLineEdit::editingFinished, this, [this] {
        const QDate d = typedDate(MaskEdit1->text());
        if (!d.isValid())
            return;
        platform::db::Transaction tr(s_.tg().dgest);
        cxCurrencyEdit1->setText(QLocale().toString(euroRate(tr, d), 'f', 4));
    });
    // This only warns: the date stays as typed and the focus is not pulled back.
    connect(dxMaskEdit1, &QLineEdit::editingFinished, this, [this] {
        const QDate d = typedDate(dxMaskEdit1->text());
        if (d.isValid() && !shell::DataInLuna(s_.context().LunaCurenta, s_.context().AnulCurent, d))
            s_.messages().eroare(kTitle, QStringLiteral("Atentie,data receptiei nu este in luna curenta !"));
    });
    connect(cxTextEdit1, &QLineEdit::returnPressed, this, &TForm121::CautaCodIntern);
    connect(dxEdit16, &QLineEdit::returnPressed, this, &TForm121::CautaCodExtern);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm121::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm121::BitBtn3Click);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm121::LMDButton2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm121::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::close);
    connect(Importdatereceptiimobile1, &QAction::triggered, this, &TForm121::ImportReceptiiMobile);
    connect(Aplicacursvalutar1, &QAction::triggered, this, &TForm121::Aplicacursvalutar1Click);
    connect(Salveazaconfiguratia1, &QAction::triggered, lav1, &platform::ui::Grid::saveLayout);
    // The object name of each action doubles as the command that copiazaLaToate compares, so
    // renaming an action here without changing it there makes the menu entry do nothing.
    for (QAction* a : {Toatecuacelasiobiectiv1, Toatecuaceeasirevizie1, Aceeasidataaexpirarii1, Toatecuaceeasigestcont1})
        connect(a, &QAction::triggered, this, [this, a] { copiazaLaToate(a->objectName()); });
    connect(Salveazagestiuneacontabila1, &QAction::triggered, this,
            &TForm121::Salveazagestiuneacontabilacaimplicitpentrureceptiileviitoare1Click);
    connect(Aplicamariresaudiminuare1, &QAction::triggered, panelRepartizare, &QWidget::show);
    connect(cxButton53, &QPushButton::clicked, panelRepartizare, &QWidget::hide);
    connect(cxButton54, &QPushButton::clicked, this, &TForm121::cxButton54Click);
    connect(cxButton4, &QPushButton::clicked, this, &TForm121::cxButton4Click);
    connect(dxEdit1, &QLineEdit::editingFinished, this, &TForm121::LookupNir);
    connect(Verificanrfactura1, &QAction::triggered, this, &TForm121::VerificaNrFactura);
    // the cells' buttons: F4 on any of them, a double click on those that are not typed into
    auto* pick = new QShortcut(QKeySequence(Qt::Key_F4), lav1->view(), nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // The flag tells openCellPicker how it was called: F4 opens a picker on any cell that has one,
    // while a double click is ignored on cells where it starts typing.
    connect(pick, &QShortcut::activated, this, [this] { openCellPicker(lav1->currentRow(), true); });
    connect(lav1->view(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex&) { openCellPicker(lav1->currentRow(), false); });
    const QVector<LineColumn>& cols = lineColumns();
    // Edits are routed by field name, captured by value because the string ends with each pass of
    // the loop. The index c counts lineColumns() and also addresses the grid's column, so
    // gridColumns() has to keep the same order; openCellPicker relies on this too.
    for (int c = 0; c < cols.size(); ++c) {
        const QString field = QString::fromLatin1(cols[c].field);
        lav1->model().setCellEdit(c, [this, field](int row, const QString& text) { return editeazaCelula(row, field, text); });
    }
    platform::ui::closeOnEscape(this);
}

TForm121::~TForm121() = default;

// Makes the "..." button of one header field and disables it when its picker cannot be opened. The
// picker names and mode numbers for supplier and warehouse are repeated in LookupFurnizor and
// LookupGestiune and have to stay equal. Any edit not named in the first three branches gets the
// contract picker, so a new field needs its own branch ahead of the last one.
QToolButton* TForm121::buttonOf(QLineEdit* edit)
{
    auto* b = new QToolButton(this);
    b->setObjectName(edit->objectName() + QStringLiteral("Button"));
    b->setText(QStringLiteral("..."));
    // Without focus of its own, the button leaves the focus in the edit when clicked, so
    // editingFinished does not start a search on a half-typed name just before the picker opens.
    b->setFocusPolicy(Qt::NoFocus);
    if (edit == cxButtonEdit1) {
        b->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm68")));
        connect(b, &QToolButton::clicked, this, [this] { s_.pickers().open(QStringLiteral("TForm68"), 7); });
    } else if (edit == cxButtonEdit2) {
        b->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm174")));
        connect(b, &QToolButton::clicked, this, [this] { s_.pickers().open(QStringLiteral("TForm174"), 3); });
    } else if (edit == dxEdit1) {
        b->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm271")));
        connect(b, &QToolButton::clicked, this, [this] { s_.pickers().open(QStringLiteral("TForm271"), 1); });
    } else {
        // the supplier contracts are not built yet
        b->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm104")));
        connect(b, &QToolButton::clicked, this, [this] {
            // The contract picker is opened only once a supplier id is known; 0 stands for no
            // supplier, as InitValori and an emptied supplier field leave it.
            if (h_.idFurnizor == 0) {
                s_.messages().eroare(QStringLiteral("Receptii furnizori"), QStringLiteral("Selectati furnizorul !!! "));
                cxButtonEdit1->setFocus();
                return;
            }
            s_.pickers().open(QStringLiteral("TForm104"), 2);
        });
    }
    return b;
}

// Mode 1 is a new reception and 2 an existing one. BitBtn5Click calls this again with the mode
// that came back from saving, so the button caption follows it when the window stays open.
void TForm121::SeteazaModificare(int Mod)
{
    h_.mode = Mod;
    BitBtn5->setText(Mod == 2 ? QStringLiteral("&Modifica") : QStringLiteral("&Salveaza"));
}

// Resets the ids together with the remembered names, because lookupName skips its search when the
// typed text equals the remembered name; a name left behind would keep a zeroed id from being
// looked up again. The temporary key and the mode are not touched. lines_ and the grid rows are
// emptied in one go to keep their indexes matched.
void TForm121::InitValori()
{
    h_.idDocTmp = h_.idFurnizor = h_.idGestionar = h_.idContract = h_.idJustificare = 0;
    denGestionar_.clear();
    denFurnizor_.clear();
    lines_.clear();
    lav1->data().clearRows();
    lav1->refresh();
    LabeledEdit1->clear();
    MaskEdit1->clear();
    cxButtonEdit1->clear();
}

void TForm121::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events can come more than once, for instance after the window is restored. A second
    // FormShow in mode 1 would take a new temporary key, orphaning the work rows of the first, and
    // would reset the date and the rate.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Applies the stored settings, then the user's rights, then either the defaults of a new reception
// or the flags of the loaded one. The order matters: the restriction is settled before BitBtn2 is
// adjusted at the end.
void TForm121::FormShow()
{
    // a layout file still in the documents folder moves to the layouts folder first
    if (!s_.context().CaleSaveConfig.isEmpty())
        lav1->setLayoutFile(platform::ui::gridLayoutPath(s_.context().CaleSaveConfig,
                                                         QStringLiteral("ReceptiiCantitativeIn.ini"),
                                                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
                            QStringLiteral("lav1"));
    platform::db::Database& db = s_.tg().dgest;
    // Looks a switch up by its name in CONSTANTE. Only the exact value "Da" turns it on; a missing
    // row or any other spelling counts as off.
    const auto setting = [&](const char* name) {
        return shell::CautaValoare(db, rTr_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                                   QStringLiteral("DENUMIRE"), QString::fromUtf8(name)) == QStringLiteral("Da");
    };
    // This is the default for new receptions. For an existing one it is replaced further down by
    // restrictieDoc_, the flag read with the document.
    SeteazaIsRestrictie(setting("Receptii cu restrictii") ? 1 : 0);
    SeteazaBlocat(setting("Receptii blocate implicit") ? 1 : 0);
    if (!s_.hasRight(1206))
        for (QWidget* w : std::initializer_list<QWidget*>{BitBtn2, BitBtn3, cxButton1, dxCurrencyEdit2, dxEdit16,
                                                         cxTextEdit1, LMDButton2})
            w->setEnabled(false);
    SeteazaToateGestiunile(s_.hasRight(1215) ? 1 : 0);
    if (h_.mode == 1) {
        // The key comes first because the stock picker, the mobile import and the work rows all
        // identify this editing session by it.
        SeteazaIdTemporar(shell::IdTemporar(s_.tg()));
        SeteazaModificare(1);
        MaskEdit1->setText(shell::TextDinData(QDate::currentDate()));
        dxEdit7->setText(s_.context().SalariatUtilizator);
        cxCurrencyEdit1->setText(QLocale().toString(euroRate(rTr_, QDate::currentDate()), 'f', 4));
        cxCheckBox1->setChecked(setting("Justifica receptia cantitativa"));
        SeteazaNirAutomat(setting("Genereaza nir automat") ? 1 : 0);
        cxComboBox2->clear();
        cxComboBox2->setEditText(QString());
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select DENUMIRE from INCADRARIVANZARI order by ID"));
        for (q.execute(); !q.eof(); q.next())
            cxComboBox2->addItem(q.field(0).asString().trimmed());
        q.close();
        // Adding the first item to an empty combo box selects it, so the selection is taken back
        // to let the user start with an empty field.
        cxComboBox2->setCurrentIndex(-1);
        if (h_.nirAutomat) {
            platform::db::Query n(rTr_);
            // A step of 0 reads the generator without advancing it, so the number shown is a
            // forecast and reserves nothing: with the generator at 41 the field shows 42. After
            // saving, BitBtn5Click overwrites it with the number held by the saved header.
            n.setRawSql(QStringLiteral("select gen_id(nrnir, 0) from RDB$DATABASE"));
            n.execute();
            dxEdit1->setText(QString::number(n.field(0).asInt() + 1));
        }
    } else {
        SeteazaIsRestrictie(restrictieDoc_ ? 1 : 0);
    }
    // Combining with the present state lets a restriction take the button away but never give it
    // back to a user who lost it above for want of right 1206.
    BitBtn2->setEnabled(BitBtn2->isEnabled() && !h_.restrictie);
    // Ends the read transaction opened by the lookups above, so that it does not stay open for as
    // long as the user types.
    if (rTr_.inTransaction())
        rTr_.commit();
    LabeledEdit1->setFocus();
}

// Loads a stored reception into the window and switches it to mode 2. A database error is reported
// and gives false; a reception that does not exist gives false without a message, so the caller
// has to handle that case. Call it before the first show, otherwise FormShow has already made its
// choice by mode.
bool TForm121::IncarcaReceptia(int idDocTmp)
{
    std::optional<Reception> r;
    try {
        r = readReception(rTr_, idDocTmp);
        if (rTr_.inTransaction())
            rTr_.commit();
    } catch (const std::exception& e) {
        s_.messages().eroare(kTitle, shell::MesajEroareServer(e));
        return false;
    }
    if (!r)
        return false;
    // The work rows of this editing session need a key of their own. Assigning the loaded header
    // replaces all of h_, including idTemporar, so the new key is put in after it.
    const QString key = shell::IdTemporar(s_.tg());
    h_ = r->header;
    h_.idTemporar = key;
    // Kept apart from h_ because FormShow first writes the general setting over the flag and then
    // restores the document's own from here.
    restrictieDoc_ = h_.restrictie;
    SeteazaModificare(2);
    // Remembering the loaded names makes lookupName return at once when the user passes through
    // these fields without changing them, so the loaded ids stay in place.
    denFurnizor_ = h_.furnizor;
    denGestionar_ = h_.gestiune;
    LabeledEdit1->setText(h_.nrDocument);
    MaskEdit1->setText(h_.dinData);
    dxEdit1->setText(h_.nrNir);
    dxMaskEdit1->setText(h_.dataReceptiei);
    dxEdit2->setText(h_.observatii);
    // The combo box was filled from documentKinds(), so the code has to be the position of the
    // kind in that list.
    dxPickEdit1->setCurrentIndex(documentKindCode(h_.tipDocument));
    cxCurrencyEdit1->setText(QLocale().toString(h_.cursValutar, 'f', 4));
    cxButtonEdit1->setText(h_.furnizor);
    cxButtonEdit2->setText(h_.gestiune);
    cxComboBox2->setEditText(h_.incadrare);
    LabeledEdit6->setText(h_.delegat);
    LabeledEdit7->setText(h_.ci);
    LabeledEdit8->setText(h_.mijlocTransport);
    LabeledEdit5->setText(h_.nrAuto);
    // The edits are listed in the order of the stored people, not of their names. BitBtn5Click
    // uses the same two lists to read them back; changing only one of them would swap people at
    // the next save.
    const QList<QLineEdit*> com{dxEdit4, dxEdit3, dxEdit5, dxEdit8}, gest{dxEdit7, dxEdit6, dxEdit9};
    for (int i = 0; i < 4; ++i)
        com[i]->setText(h_.comisie[i]);
    for (int i = 0; i < 3; ++i)
        gest[i]->setText(h_.gestionari[i]);
    cxCheckBox4->setChecked(h_.notaContabila);
    cxCheckBox1->setChecked(h_.justificare);
    lines_.clear();
    lav1->data().clearRows();
    for (const ReceptionLine& l : r->lines)
        adaugaLinie(l);
    return true;
}

double TForm121::headerRate() const { return parsedNumber(cxCurrencyEdit1->text()); }

int TForm121::linieCurenta() const { return lav1->currentRow(); }

// Appends to lines_ and to the grid in the same call, which is what keeps index r the same line in
// both. The new row becomes the current one, and its index is returned so that BitBtn2Click can
// open a cell in it.
int TForm121::adaugaLinie(const ReceptionLine& line)
{
    lines_.append(line);
    const int row = lav1->data().appendRow();
    showLine(*lav1, row, line);
    lav1->refresh();
    lav1->positionOnRow(row);
    return row;
}

// The single place where an existing line is replaced: callers copy the line, change the copy and
// pass it here, so the list and the grid cannot drift apart. A row outside the list is ignored,
// which also covers -1 for no current row.
void TForm121::scrieLinie(int row, const ReceptionLine& line)
{
    if (row < 0 || row >= lines_.size())
        return;
    lines_[row] = line;
    showLine(*lav1, row, line);
}

// Puts the item with this exact code on a line. An unknown code or a negative row changes nothing;
// any other row has to be a valid index into lines_. The read transaction is ended before the
// result is used.
void TForm121::applyItemToRow(int row, const QString& idprod, bool withRevision)
{
    const QList<shell::PickedRow> items = findItems(rTr_, ItemKey::Code, idprod);
    if (rTr_.inTransaction())
        rTr_.commit();
    if (items.isEmpty() || row < 0)
        return;
    ReceptionLine l = lines_[row];
    applyItem(l, items.first(), s_.context().CotaTVALuna, withRevision);
    scrieLinie(row, l);
}

// Resolves text typed in the code or name cell as a prefix. Empty text clears the item, one match
// is applied, and several open the item picker with the text as its search. False means the edit
// is refused and the cell keeps its value. A match by code brings the revision along, a match by
// name does not.
bool TForm121::lookupItemCell(int row, const QString& text, bool byName)
{
    ReceptionLine l = lines_[row];
    if (text.trimmed().isEmpty()) {
        clearItem(l);
        scrieLinie(row, l);
        return true;
    }
    const QList<shell::PickedRow> items = findItems(rTr_, byName ? ItemKey::NamePrefix : ItemKey::CodePrefix, text);
    if (rTr_.inTransaction())
        rTr_.commit();
    if (items.isEmpty())
        return false;   // the cell shows what it held
    if (items.size() == 1) {
        applyItem(l, items.first(), s_.context().CotaTVALuna, !byName);
        scrieLinie(row, l);
        return true;
    }
    if (!s_.pickers().canOpen(QStringLiteral("TForm67")))
        return false;
    // The emptied code serves as a marker. If it is still empty once the picker returns, nothing
    // was chosen and the item's remaining data is cleared as well. This depends on open()
    // returning only after the choice has been made.
    l.idprod.clear();
    scrieLinie(row, l);
    s_.pickers().setSearch(QStringLiteral("TForm67"), {byName ? 1 : 0, text.trimmed()});
    s_.pickers().open(QStringLiteral("TForm67"), 9);
    if (lines_[row].idprod.isEmpty()) {
        // The line is read again from lines_ because the picker may have changed it since the copy
        // l was taken.
        ReceptionLine cleared = lines_[row];
        clearItem(cleared);
        cleared.revizie.clear();
        scrieLinie(row, cleared);
    }
    return true;
}

// Receives every cell edit of the grid and returns whether it is accepted. Item cells and the
// stock account need a database search and are handled first; the rest go through the column
// table, which gives either a text setter or a numeric cell kind. A column with neither is
// read-only and refuses the edit.
bool TForm121::editeazaCelula(int row, const QString& field, const QString& text)
{
    if (row < 0 || row >= lines_.size())
        return false;
    if (field == QStringLiteral("idprod") || field == QStringLiteral("denumire"))
        return !h_.restrictie && lookupItemCell(row, text, field == QStringLiteral("denumire"));
    ReceptionLine l = lines_[row];
    if (field == QStringLiteral("dengestcont")) {
        if (text.trimmed().isEmpty()) {
            l.idgestcont = 0;
            l.dengestcont.clear();
        } else {
            // An id of 0 means that no account matches the text, and the cell then keeps its
            // former account. The id and the name are always set together.
            const int id = stockAccount(rTr_, text);
            if (rTr_.inTransaction())
                rTr_.commit();
            if (id == 0)
                return false;
            l.idgestcont = id;
            l.dengestcont = text.trimmed();
        }
        scrieLinie(row, l);
        return true;
    }
    for (const LineColumn& c : lineColumns()) {
        if (field != QLatin1String(c.field))
            continue;
        if (c.text) {
            c.text(l, text);
            scrieLinie(row, l);
            return true;
        }
        if (!c.number)
            return false;
        // typedNumber can accept the text and still leave entry without a value, so entry is
        // tested before it is dereferenced, and editCell receives it as it is.
        std::optional<double> entry;
        if (!typedNumber(text, entry))
            return false;
        if (*c.number == LineCell::Cantitate) {
            // a return line's quantity comes from the lot it returns
            if (l.cantitate < 0)
                return false;
            // A line with idstocuri set belongs to an existing lot from which goods may already
            // have left. The new quantity is compared with what has moved: with 30 already out,
            // lowering the line to 20 is refused with the message below.
            if (l.idstocuri != 0 && entry && *entry > 0) {
                const double moved = movedFromLot(rTr_, l.idstocuri);
                if (rTr_.inTransaction())
                    rTr_.commit();
                if (!quantityCoversIssues(*entry, moved)) {
                    s_.messages().eroare(kTitle, QStringLiteral("Cantitatea iesita este mai mare decit cantitate introdusa "));
                    return false;
                }
            }
        }
        if (!editCell(l, *c.number, entry))
            return false;
        scrieLinie(row, l);
        // Lines with both idunic and idindexfisA set have a work row in INTRARITEMP, which has to
        // carry the same quantity as the grid. The update runs after editCell so that it writes
        // the accepted value, and it is limited to this session by the temporary key.
        if (*c.number == LineCell::Cantitate && l.idunic != 0 && l.idindexfisA != 0) {
            try {
                shell::IncepeTranzactie(wTr_, true);
                platform::db::Query q(wTr_);
                q.setSql(QStringLiteral("update INTRARITEMP set CANTITATE = :C where IDPOZUNIC = :U and IDDOCGEN = :D"));
                q.set("C", l.cantitate).set("U", l.idunic).set("D", h_.idTemporar.toInt());
                q.execute();
                shell::CommitTranzactie(wTr_, false);
            } catch (const std::exception& e) {
                const QString msg = shell::MesajEroareServer(e);
                shell::RollbackTranzactie(wTr_, false);
                s_.messages().eroare(QString(), msg);
            }
        }
        return true;
    }
    return false;
}

// Opens the picker that belongs to the current cell's column, or the history popup for
// lav1Istoric. Columns without a branch do nothing. byKey is true for F4 and false for a double
// click.
void TForm121::openCellPicker(int row, bool byKey)
{
    if (row < 0 || row >= lines_.size())
        return;
    const int column = lav1->view()->currentIndex().column();
    if (column < 0 || column >= lineColumns().size())
        return;
    const QString field = QString::fromLatin1(lineColumns()[column].field);
    const bool typed = field == QStringLiteral("idprod") || field == QStringLiteral("denumire") ||
                       field == QStringLiteral("dengestcont");
    if (typed && !byKey)
        return;   // a double click there starts typing
    if (field == QStringLiteral("idprod") || field == QStringLiteral("denumire")) {
        if (h_.restrictie || !s_.pickers().canOpen(QStringLiteral("TForm67")))
            return;
        const ReceptionLine& l = lines_[row];
        // Goods already moved from the lot are recorded under the present item, so the picker
        // stays shut once anything has left it. Lines without a lot skip the query.
        if (l.idstocuri != 0) {
            const double moved = movedFromLot(rTr_, l.idstocuri);
            if (rTr_.inTransaction())
                rTr_.commit();
            if (moved != 0) {
                s_.messages().eroare(kTitle, QStringLiteral("Articolul are iesiri . Nu puteti modifica articolul "));
                return;
            }
        }
        // The first search value picks the field, 1 for the name and 0 for the code, as in
        // lookupItemCell. The text is empty because nothing has been typed yet.
        s_.pickers().setSearch(QStringLiteral("TForm67"), {field == QStringLiteral("denumire") ? 1 : 0, QString()});
        s_.pickers().open(QStringLiteral("TForm67"), 9);
    } else if (field == QStringLiteral("lav1Istoric")) {
        if (!lines_[row].idprod.isEmpty())
            InterogareIstoric(lines_[row].idprod);
    } else if (field == QStringLiteral("dengestcont")) {
        s_.pickers().open(QStringLiteral("TForm33"), 246);
    } else if (field == QStringLiteral("locatia")) {
        s_.pickers().open(QStringLiteral("TForm179"), 1);
    } else if (field == QStringLiteral("stare") && !lines_[row].idprod.isEmpty()) {
        s_.pickers().setSearch(QStringLiteral("TForm388"), {0, lines_[row].idprod});
        s_.pickers().open(QStringLiteral("TForm388"), 1);
    } else if (field == QStringLiteral("umrecept")) {
        s_.pickers().open(QStringLiteral("TForm3"), 2);
    }
}

// Adds an empty line at the header's present rate and opens its item code cell for typing. A
// warehouse has to be chosen first, as for both barcode searches.
void TForm121::BitBtn2Click()
{
    if (h_.idGestionar == 0) {
        s_.messages().eroare(kNoWarehouseTitle, kNoWarehouse);
        return;
    }
    const int row = adaugaLinie(emptyLine(headerRate()));
    // adaugaLinie returns a row of the data, which has to be translated into an index of the
    // view's model before the cell can be selected and edited.
    lav1->view()->setCurrentIndex(lav1->model().indexOfDataRow(row, lav1->data().columnIndex(QStringLiteral("idprod"))));
    lav1->view()->edit(lav1->view()->currentIndex());
}

// Adds a line for an internal barcode. The quantity field goes into all three quantities: 5 gives
// 5 received, 5 in the receiving unit and 5 on the document, and a blank field gives 0. Found or
// not, the code is cleared and the focus stays here, ready for the next scan.
void TForm121::CautaCodIntern()
{
    if (h_.idGestionar == 0) {
        s_.messages().eroare(kNoWarehouseTitle, kNoWarehouse);
        return;
    }
    const QString code = cxTextEdit1->text().trimmed();
    if (code.isEmpty())
        return;
    const QList<shell::PickedRow> items = findItems(rTr_, ItemKey::Barcode, code);
    if (rTr_.inTransaction())
        rTr_.commit();
    if (!items.isEmpty()) {
        ReceptionLine l = emptyLine(headerRate());
        applyItem(l, items.first(), s_.context().CotaTVALuna);
        // These fields are reset after applyItem because it may fill them from the item; doing it
        // earlier would let the item's values come back.
        l.revizie.clear();
        l.bazapret.clear();
        l.greutate = 0;
        l.isRevizie = false;
        l.codbarec = items.first().text(QStringLiteral("CODBARE"));
        l.cantitate = l.cantumrecept = l.cantdoc = parsedNumber(dxCurrencyEdit2->text());
        adaugaLinie(l);
    }
    cxTextEdit1->clear();
    dxCurrencyEdit2->setText(QStringLiteral("0"));
    cxTextEdit1->setFocus();
}

// Adds a line for a supplier's barcode. Unlike the internal search, an unknown code is left in the
// field together with the quantity, so it can be corrected. Enter on an empty field moves on to
// the internal barcode.
void TForm121::CautaCodExtern()
{
    if (h_.idGestionar == 0) {
        s_.messages().eroare(kNoWarehouseTitle, kNoWarehouse);
        cxButtonEdit2->setFocus();
        return;
    }
    const QString code = dxEdit16->text().trimmed();
    if (code.isEmpty()) {
        cxTextEdit1->setFocus();
        return;
    }
    const QList<shell::PickedRow> items = findItems(rTr_, ItemKey::SupplierBarcode, code);
    if (rTr_.inTransaction())
        rTr_.commit();
    if (items.isEmpty())
        return;
    ReceptionLine l = emptyLine(headerRate());
    applyItem(l, items.first(), s_.context().CotaTVALuna);
    l.revizie.clear();
    l.bazapret.clear();
    l.greutate = 0;
    l.isRevizie = false;
    l.codbarec = items.first().text(QStringLiteral("CODFURN"));
    // The scanned text itself is kept on the line, next to codbarec, which takes the CODFURN value
    // of the item found.
    l.codbarefurn = code;
    const double q = parsedNumber(dxCurrencyEdit2->text());
    // A scan without a quantity counts as one piece: a field showing 0 or nothing gives 1, while 3
    // gives 3. The field goes back to 0 afterwards, so a quantity holds for one scan only.
    l.cantitate = l.cantumrecept = l.cantdoc = q != 0 ? q : 1;
    adaugaLinie(l);
    dxEdit16->clear();
    dxCurrencyEdit2->setText(QStringLiteral("0"));
    dxEdit16->setFocus();
}

// Deletes the selected lines in two passes. The first only checks, so one line with movements
// stops the whole deletion before anything is touched. The second clears the database work rows in
// a single transaction, and then the rows leave the list and the grid.
void TForm121::BitBtn3Click()
{
    QList<int> rows = lav1->selectedRows();
    if (rows.isEmpty() || lines_.isEmpty())
        return;
    int n = 0;
    for (int r : rows) {
        // Counts positions within the selection, and it is this number, not the grid row, that the
        // message shows.
        ++n;
        const ReceptionLine& l = lines_[r];
        // Lines without a lot cannot have movements, and return lines, with a negative quantity,
        // are not the source of the lot they point to.
        if (l.idstocuri == 0 || l.cantitate <= 0)
            continue;
        platform::db::Query q(rTr_);
        // RDB$DATABASE holds exactly one row, so both sums arrive in one record. A sum over no
        // rows is NULL, which is why the test is for NULL and not for zero: issues of 5 and -5 add
        // up to 0 but still block the deletion.
        q.setSql(QStringLiteral("select (select sum(CANTITATE) from OUTART where IDINDEX = :ID), "
                                "(select sum(CANTITATE) from INART where IDINDEX = :ID) from RDB$DATABASE"));
        q.set("ID", l.idstocuri);
        q.execute();
        const bool issues = !q.field(0).isNull(), returns = !q.field(1).isNull();
        q.close();
        rTr_.commit();
        if (issues || returns) {
            s_.messages().eroare(QStringLiteral("Receptie intrari "),
                                 QStringLiteral("La pozitia ") + QString::number(n) +
                                     (issues ? QStringLiteral(" articolul nu poate fi sters deoarece sunt efectuate iesiri !!!")
                                             : QStringLiteral(" articolul nu poate fi sters deoarece sunt efectuate iesiri "
                                                              "(Retururi) !!!")));
            return;
        }
    }
    if (!s_.messages().confirma(kTitle, QStringLiteral("Sigur sterg pozitiile selectate  ?"), 1))
        return;
    try {
        shell::IncepeTranzactie(wTr_, true);
        for (int r : rows) {
            const ReceptionLine& l = lines_[r];
            platform::db::Query q(wTr_);
            // Each kind of line leaves a different trace: a return has outgoing work rows, a line
            // from a mobile reception has marked its source row through CODOPERATOR, and a line
            // with idunic and idindexfisA has a row in INTRARITEMP. A line may match more than one
            // case, so the tests are independent.
            if (l.cantitate < 0) {
                q.setSql(QStringLiteral("execute procedure DELETE_IESTMP_IDUNIC(:K, :U)"));
                q.set("K", h_.idTemporar).set("U", l.idunic);
                q.execute();
            }
            if (l.idReceptMobile != 0) {
                q.setSql(QStringLiteral("update RECEPTIICODBARE set CODOPERATOR = null where ID = :ID"));
                q.set("ID", l.idReceptMobile);
                q.execute();
            }
            if (l.idunic != 0 && l.idindexfisA != 0) {
                q.setSql(QStringLiteral("delete from INTRARITEMP where IDPOZUNIC = :U and IDDOCGEN = :D"));
                q.set("U", l.idunic).set("D", h_.idTemporar.toInt());
                q.execute();
            }
        }
        shell::CommitTranzactie(wTr_, false);
    } catch (const std::exception& e) {
        const QString msg = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(wTr_, false);
        s_.messages().eroare(kTitle, msg);
    }
    // Removing from the highest index down keeps the remaining indexes valid. With rows 2 and 5
    // selected, 5 goes first and 2 stays where it was; the other way round, the old row 5 would
    // have become 4 and a wrong line would go.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows) {
        lines_.removeAt(r);
        lav1->data().removeRow(r);
    }
    lav1->refresh();
}

void TForm121::LMDButton2Click()
{
    if (!s_.pickers().canOpen(shell::kStockPicker))
        return;
    // The request goes into the shared state before the picker opens, since open() itself takes
    // only a name and a mode. It carries the session key and the document id, so the picker knows
    // which reception the return lines are for.
    s_.state<shell::StockChoice>().setRequest({0, h_.idTemporar, h_.idDocTmp, 0, 0, {}});
    s_.pickers().open(shell::kStockPicker, 9);
}

// Opens the mobile receptions as a modal window that adds lines through a callback instead of
// touching the grid. The callback uses this window only while exec() runs. The supplier and the
// rate are those in force at the moment of opening.
void TForm121::ImportReceptiiMobile()
{
    TForm848 w(s_, this);
    w.SeteazaModAlegere(1);
    w.SeteazaIdPartener(h_.idFurnizor);
    w.SeteazaCodOperator(h_.idTemporar);
    w.setTarget([this](const ReceptionLine& l) { adaugaLinie(l); }, headerRate());
    w.exec();
}

// Puts the header rate on all lines, whatever the selection.
void TForm121::Aplicacursvalutar1Click()
{
    const double rate = headerRate();
    for (int r = 0; r < lines_.size(); ++r) {
        ReceptionLine l = lines_[r];
        applyHeaderRate(l, rate);
        scrieLinie(r, l);
    }
}

// Asks for the euro rate of the document date, which may involve a download. On failure the field
// keeps what it had, apart from the fallback at the end.
void TForm121::cxButton4Click()
{
    const QDate day = typedDate(MaskEdit1->text());
    std::optional<double> rate;
    try {
        rate = s_.state<shell::CursuriValutare>().cursCuDescarcare(QStringLiteral("EUR"), day);
    } catch (const std::exception&) {
        // offline: the rate stays as it is
    }
    if (rate)
        cxCurrencyEdit1->setText(QLocale().toString(*rate, 'f', 4));
    // A blank field also reads as 0, so a failed download on an empty field ends with the rate 1,
    // never with 0.
    if (headerRate() == 0 || headerRate() == -1)
        cxCurrencyEdit1->setText(QLocale().toString(1.0, 'f', 4));
}

// Searches the typed reception note number within the current working year and, when found, takes
// over its document number and supplier. An unknown number is left as typed, which is the normal
// case for a new note.
void TForm121::LookupNir()
{
    const QString nir = dxEdit1->text().trimmed();
    if (nir.isEmpty())
        return;
    std::optional<NirRow> found;
    try {
        found = findNir(rTr_, nir, s_.context().AnulCurent.toInt());
        rTr_.commit();
    } catch (const std::exception& e) {
        s_.messages().eroare(kTitle, shell::MesajEroareServer(e));
    }
    if (!found)
        return;
    LabeledEdit1->setText(found->nrDoc);
    cxButtonEdit1->setText(found->partener);
    // The remembered name is set to the same text as the field, so that leaving the supplier field
    // later does not start another search.
    SeteazaDenumireFurnizor(found->partener);
    dxEdit1->setText(found->nrNir);
    SeteazaIdFurnizor(found->idPartener);
}

void TForm121::VerificaNrFactura()
{
    // An existing reception would find its own document number, so the check makes sense only for
    // a new one.
    if (h_.mode != 1)
        return;
    const bool exists = documentExists(rTr_, h_.idFurnizor, LabeledEdit1->text());
    rTr_.commit();
    if (exists)
        s_.messages().confirma(kTitle, QStringLiteral("Documentul cu nr. ") + LabeledEdit1->text() +
                                           QStringLiteral(" pentru partenerul ") + cxButtonEdit1->text() +
                                           QStringLiteral(" exista deja in baza de date!!! Continuati ??? "));
}

void TForm121::InterogareIstoric(const QString& idprod)
{
    // The grid's geometry is relative to this dialog, so the dialog, not the grid, has to do the
    // mapping to screen coordinates. The popup then opens at the grid's top left corner.
    showItemHistory(this, rTr_, idprod, mapToGlobal(lav1->geometry().topLeft()),
                    {QStringLiteral("Nr. document"), QStringLiteral("Cantitate")});
}

// Copies one field, chosen by the menu action's object name, from the current line to all lines.
// The selection must not be empty but does not limit which lines are changed.
void TForm121::copiazaLaToate(const QString& command)
{
    const int row = linieCurenta();
    if (row < 0 || lav1->selectedRows().isEmpty())
        return;
    // Taken by value because the loop below rewrites every line, the source among them.
    const ReceptionLine source = lines_[row];
    std::function<void(ReceptionLine&)> copy;
    if (command == QStringLiteral("Toatecuacelasiobiectiv1") && source.idlucrare != 0)
        copy = [&](ReceptionLine& l) { l.idlucrare = source.idlucrare; l.denlucrare = source.denlucrare; };
    else if (command == QStringLiteral("Toatecuaceeasirevizie1"))
        copy = [&](ReceptionLine& l) { l.revizie = source.revizie; };
    else if (command == QStringLiteral("Aceeasidataaexpirarii1") && source.dataExpirarii.isValid())
        copy = [&](ReceptionLine& l) { l.dataExpirarii = source.dataExpirarii; };
    else if (command == QStringLiteral("Toatecuaceeasigestcont1") && source.idgestcont != 0)
        copy = [&](ReceptionLine& l) { l.idgestcont = source.idgestcont; l.dengestcont = source.dengestcont; };
    // No copier was set, either because the command is unknown or because the source has no value
    // to give. An unset idlucrare, expiry date or account is thus not spread over the other lines;
    // a blank revision is, which clears it everywhere.
    if (!copy)
        return;
    for (int r = 0; r < lines_.size(); ++r) {
        ReceptionLine l = lines_[r];
        copy(l);
        scrieLinie(r, l);
    }
}

// Stores the account of each selected line as the default for its item in the current warehouse.
// The matching clause keeps one row per item and warehouse, so if an item is selected twice with
// different accounts, the later one stays. All rows share one transaction and are stored together
// or not at all.
void TForm121::Salveazagestiuneacontabilacaimplicitpentrureceptiileviitoare1Click()
{
    const QList<int> rows = lav1->selectedRows();
    try {
        shell::IncepeTranzactie(wTr_, true);
        for (int r : rows) {
            platform::db::Query q(wTr_);
            q.setSql(QStringLiteral("update or insert into CONTARIPRODUSE (IDPROD, IDGESTIUNE, CONTRECEPTIE) "
                                    "values (:P, :G, :C) matching (IDPROD, IDGESTIUNE)"));
            q.set("P", lines_[r].idprod).set("G", h_.idGestionar).set("C", lines_[r].idgestcont);
            q.execute();
        }
        shell::CommitTranzactie(wTr_, false);
        // The same message call serves for plain notices, so its use here does not mean a failure.
        s_.messages().eroare(QString(), QStringLiteral("Operatiune realizata cu succes "));
    } catch (const std::exception& e) {
        const QString msg = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(wTr_, false);
        s_.messages().eroare(QString(), msg);
    }
}

// Spreads an amount over the prices of all lines by the chosen method. Blank and 0 are refused; a
// negative amount passes, since the menu entry offers a decrease as well as an increase.
void TForm121::cxButton54Click()
{
    const double amount = parsedNumber(cxCurrencyEdit5->text());
    if (amount == 0) {
        s_.messages().eroare(QStringLiteral("Receptii cantitative"), QStringLiteral("Introduceti Valoare de repartizat"));
        return;
    }
    SpreadKind kind;
    if (cxRadioButton1->isChecked())
        kind = SpreadKind::Proportional;
    else if (cxRadioButton2->isChecked())
        kind = SpreadKind::Constant;
    else if (cxRadioButton3->isChecked())
        kind = SpreadKind::Percent;
    else
        return;
    // The calculation runs on a copy, and the result is written back by index, so spreadAmount has
    // to keep the number and the order of the lines.
    QList<ReceptionLine> spread = lines_;
    spreadAmount(spread, amount, kind, headerRate());
    for (int r = 0; r < spread.size(); ++r)
        scrieLinie(r, spread[r]);
    panelRepartizare->hide();
}

// Shared search for a header field that holds a name backed by an id. Empty text sets the id to 0,
// and text equal to the remembered name returns without a query. No match reports and returns the
// focus, a single match goes to search.accept, and several open the picker with the text as its
// search. Apart from the empty case, the id is changed by accept or by the picker, not here.
void TForm121::lookupName(QLineEdit* edit, const QString& remembered, int& id, const NameSearch& search)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        id = 0;
        return;
    }
    if (text == remembered)
        return;
    const QList<NamedId> found = search.find(text);
    if (rTr_.inTransaction())
        rTr_.commit();
    if (found.isEmpty()) {
        s_.messages().eroare(kTitle, search.notFound);
        edit->setFocus();
        return;
    }
    if (found.size() == 1) {
        // The field takes the full stored name before accept records it, so the text shown and the
        // remembered name agree at the next visit. Typing the start of a name is enough when it is
        // unique.
        edit->setText(found.first().name);
        search.accept(found.first());
        return;
    }
    if (s_.pickers().canOpen(search.picker)) {
        s_.pickers().setSearch(search.picker, {-1, text});
        s_.pickers().open(search.picker, search.mode);
    }
}

void TForm121::LookupFurnizor()
{
    lookupName(cxButtonEdit1, denFurnizor_, h_.idFurnizor,
               {[this](const QString& t) { return findSuppliers(rTr_, t); },
                QStringLiteral("Partenerul introdus nu exista"), QStringLiteral("TForm68"), 7, [this](const NamedId& n) {
                    SeteazaIdFurnizor(n.id);
                    SeteazaDenumireFurnizor(n.name);
                    cxLabel1->setVisible(n.vatOnCollection);
                }});
}

// The search receives both the all-warehouses flag, which FormShow derives from right 1215, and
// the user id, so the warehouses offered can depend on the user.
void TForm121::LookupGestiune()
{
    lookupName(cxButtonEdit2, denGestionar_, h_.idGestionar,
               {[this](const QString& t) { return findWarehouses(rTr_, t, toateGestiunile_, s_.context().IdUtilizator); },
                QStringLiteral("Gestiunea introdusa nu exista"), QStringLiteral("TForm174"), 3, [this](const NamedId& n) {
                    SeteazaIdGestionar(n.id);
                    SeteazaDenGestionar(n.name);
                }});
}

// Gathers the widgets into a copy of the header and saves that copy with the lines. h_ is replaced
// only after something was stored, so a refused save leaves the window as it was. An outcome other
// than NotSaved or Saved keeps the window open with the returned values in place.
void TForm121::BitBtn5Click()
{
    Reception r;
    r.header = h_;
    ReceptionHeader& h = r.header;
    h.nrDocument = LabeledEdit1->text();
    h.dinData = MaskEdit1->text();
    h.nrNir = dxEdit1->text();
    h.dataReceptiei = dxMaskEdit1->text();
    h.observatii = dxEdit2->text();
    h.tipDocument = dxPickEdit1->currentText();
    h.incadrare = cxComboBox2->currentText();
    h.cursValutar = headerRate();
    h.furnizor = cxButtonEdit1->text();
    h.gestiune = cxButtonEdit2->text();
    h.delegat = LabeledEdit6->text();
    h.ci = LabeledEdit7->text();
    h.mijlocTransport = LabeledEdit8->text();
    h.nrAuto = LabeledEdit5->text();
    const QList<QLineEdit*> com{dxEdit4, dxEdit3, dxEdit5, dxEdit8}, gest{dxEdit7, dxEdit6, dxEdit9};
    for (int i = 0; i < 4; ++i)
        h.comisie[i] = com[i]->text();
    for (int i = 0; i < 3; ++i)
        h.gestionari[i] = gest[i]->text();
    h.notaContabila = cxCheckBox4->isChecked();
    h.justificare = cxCheckBox1->isChecked();
    h.rezervare = cxCheckBox2->isChecked();
    h.notificare = cxCheckBox3->isChecked();
    r.lines = lines_;

    const shell::WorkingContext& c = s_.context();
    SaveEnvironment env{s_.tg().dgest, wTr_, rTr_, s_.messages(), c.NumePrenumeUtilizator, c.NumeCalculator,
                        c.LunaCurenta.toInt(), c.AnulCurent.toInt(), c.ConstanteMail, {}};
    // Saving can show messages, which let further clicks be handled meanwhile; with the button
    // disabled, a second click cannot start another save inside the first.
    BitBtn5->setEnabled(false);
    const SaveOutcome outcome = saveReception(r, env);
    BitBtn5->setEnabled(true);
    if (outcome == SaveOutcome::NotSaved)
        return;
    // The save may have filled in the note number, ids or mode. They are taken back into h_ and
    // the lines so that another save from this window works on the stored document.
    h_ = r.header;
    dxEdit1->setText(h_.nrNir);
    for (int i = 0; i < lines_.size() && i < r.lines.size(); ++i)
        scrieLinie(i, r.lines[i]);
    SeteazaModificare(h_.mode);
    if (outcome == SaveOutcome::Saved) {
        // Either of these two steps keeps closeEvent from asking about unsaved lines. The close
        // still passes through it, because that is where the work rows are deleted.
        setResult(QDialog::Accepted);
        lines_.clear();   // stored: nothing left to ask about
        close();
    }
}

// Deletes everything this session left in the work tables: outgoing rows through the procedure and
// incoming ones directly. It runs after a save as well as after a cancel. The key is text for the
// procedure but a number in IDDOCGEN, so it has to stay numeric. Without a key there is nothing to
// delete.
void TForm121::deleteWorkRows()
{
    if (h_.idTemporar.isEmpty())
        return;
    try {
        shell::IncepeTranzactie(wTr_, true);
        platform::db::Query q(wTr_);
        q.setSql(QStringLiteral("execute procedure DELETE_IESTMP(:K)"));
        q.set("K", h_.idTemporar);
        q.execute();
        q.setSql(QStringLiteral("delete from INTRARITEMP where IDDOCGEN = :D"));
        q.set("D", h_.idTemporar.toInt());
        q.execute();
        shell::CommitTranzactie(wTr_, false);
    } catch (const std::exception&) {
        // leftover work rows are purged with their connection
        if (wTr_.inTransaction())
            wTr_.rollBackOrDrop();
    }
}

// The question comes before the deletion, because a user who chooses to stay still needs the work
// rows. A window without lines closes without asking.
void TForm121::closeEvent(QCloseEvent* e)
{
    if (result() != QDialog::Accepted && !lines_.isEmpty() && !shell::confirmaRenuntarea(s_.messages(), kTitle)) {
        e->ignore();
        return;
    }
    deleteWorkRows();
    QDialog::closeEvent(e);
}

} // namespace receptions
