/*
 * Builds and runs the window in which a reception is entered, changed or cloned, all of it held in
 * one in-memory object, r_. Grid edits and lookups write to r_ at once, while plain header fields
 * wait in their controls until citesteAntetul copies them; arataReceptia goes the other way. Code
 * that passes r_ on for posting or saving must therefore read the header first. Lookups read
 * through rTr_, deletions and reservations go through wTr_. Working rows live in the database
 * under the key r_.idDocTmp until closeEvent removes them.
 */
#include "receptions/ui/accounting_reception_window.h"

#include "platform/db/query.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "receptions/accounting_reception_advances.h"
#include "receptions/accounting_reception_default_accounts.h"
#include "receptions/accounting_reception_load.h"
#include "receptions/accounting_reception_posting.h"
#include "receptions/accounting_reception_quantitative.h"
#include "receptions/accounting_reception_save.h"
#include "receptions/accounting_reception_texts.h"
#include "receptions/accounting_reception_values.h"
#include "receptions/accounting_reception_vat_codes.h"
#include "receptions/reception.h"
#include "receptions/reception_lookups.h"
#include "receptions/ui/reception_grid.h"
#include "receptions/ui/accounting_reception_grids.h"
#include "receptions/ui/accounting_reception_third_party_stock.h"
#include "receptions/ui/item_history_popup.h"
#include "receptions/ui/supplier_advances_window.h"
#include "receptions/ui/reception_controls.h"
#include "shell/commands/document_notes_viewer.h"
#include "shell/commands/document_posting.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/commands/open_items.h"
#include "shell/commands/partner_balances.h"
#include "shell/commands/stock_choice.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/read_scope.h"
#include "shell/core/transactions.h"
#include "shell/text/month_dates.h"
#include "shell/ui/alert_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QAbstractItemView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace receptions {

namespace {

// A QPointer turns null by itself when the dialog is destroyed, so instance() returns null then
// and not a dangling pointer. Callers have to test the result.
QPointer<TForm30> g_instance;

// Shown when the rate changes while goods or service lines exist. The lines keep their prices at
// that moment; the two "Reconstruieste pret" entries in the goods grid's context menu rebuild
// them.
const QString kCursSchimbat =
    QStringLiteral(" Atentie !!! Ati modificat cursul valutar !!! Refaceti preturile de achizitie in Ron sau valuta !!! ");

// Two decimals in the default locale. An amount shown in an edit and read back with numar keeps
// only those two decimals: 12.346 goes out as 12.35 (with the locale's separator) and that is what
// citesteAntetul later stores.
QString suma(double v)
{
    return QLocale().toString(v, 'f', 2);
}

// Empty text and text that is not a number both come back as 0, so callers cannot tell them apart
// from a typed zero. Where 0 has no sense, as for the rate, the caller must replace it.
double numar(const QLineEdit* e)
{
    std::optional<double> v;
    return typedNumber(e->text(), v) && v ? *v : 0;
}

// An invalid date becomes empty text, so a date that was not set leaves its field blank.
QString textData(const QDate& d)
{
    return d.isValid() ? shell::TextDinData(d) : QString();
}

} // namespace

TForm30* TForm30::instance() { return g_instance.data(); }

// Creates the controls first, then the layout, then the connections, because the layout wraps
// existing edits with picker buttons and the connections need the grids. It reads nothing from the
// database; FormShow and IncarcaReceptia bring the data in later.
TForm30::TForm30(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm30"));
    setWindowTitle(QStringLiteral("Receptii contabile"));
    // The window built last is the one instance() returns; an earlier window that is still open is
    // no longer reachable through it.
    g_instance = this;

    LabeledEdit1 = lineEdit(this, "LabeledEdit1");
    cxComboBox4 = new QComboBox(this);
    cxComboBox4->setObjectName(QStringLiteral("cxComboBox4"));
    for (const QString& t : texte::kTipuriDocument)
        cxComboBox4->addItem(t);
    cxDateEdit2 = lineEdit(this, "cxDateEdit2");
    MaskEdit1 = lineEdit(this, "MaskEdit1");
    cxCurrencyEdit1 = lineEdit(this, "cxCurrencyEdit1");
    dxDateEdit1 = lineEdit(this, "dxDateEdit1");
    dxCurrencyEdit2 = lineEdit(this, "dxCurrencyEdit2");
    cxButton4 = button(this, QStringLiteral("Curs &BNR"), "cxButton4");
    cxButton4->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    cxLookupComboBox1 = new QComboBox(this);
    cxLookupComboBox1->setObjectName(QStringLiteral("cxLookupComboBox1"));
    dxEdit1 = lineEdit(this, "dxEdit1");
    dxMaskEdit2 = lineEdit(this, "dxMaskEdit2");
    cxButtonEdit1 = lineEdit(this, "cxButtonEdit1");
    cxCheckBox1 = checkBox(this, QStringLiteral("Import"), "cxCheckBox1");
    cxButtonEdit3 = lineEdit(this, "cxButtonEdit3");
    cxButtonEdit2 = lineEdit(this, "cxButtonEdit2");
    cxComboBox2 = new QComboBox(this);
    cxComboBox2->setObjectName(QStringLiteral("cxComboBox2"));
    cxComboBox2->setEditable(true);
    cxCurrencyEdit13 = lineEdit(this, "cxCurrencyEdit13");
    cxCurrencyEdit14 = lineEdit(this, "cxCurrencyEdit14");
    cxCurrencyEdit17 = lineEdit(this, "cxCurrencyEdit17");
    // Display fields: Solduri fills the first two and AlertaAvans the third. They start at zero so
    // that they are not blank before a supplier is chosen.
    for (QLineEdit* e : {cxCurrencyEdit13, cxCurrencyEdit14, cxCurrencyEdit17}) {
        e->setReadOnly(true);
        e->setText(suma(0));
    }
    cxComboBox5 = new QComboBox(this);
    cxComboBox5->setObjectName(QStringLiteral("cxComboBox5"));
    cxComboBox5->addItems(regimuriDeducere());
    cxButtonEdit19 = lineEdit(this, "cxButtonEdit19");
    cxCurrencyEdit6 = lineEdit(this, "cxCurrencyEdit6");
    cxTextEdit32 = lineEdit(this, "cxTextEdit32");
    cxTextEdit33 = lineEdit(this, "cxTextEdit33");
    for (QLineEdit* e : {cxCurrencyEdit6, cxTextEdit32, cxTextEdit33})
        e->setReadOnly(true);
    cxButtonEdit13 = lineEdit(this, "cxButtonEdit13");
    cxCheckBox3 = checkBox(this, QStringLiteral("TVA la incasare"), "cxCheckBox3");
    cxCheckBox5 = checkBox(this, QStringLiteral("Regularizari TVA"), "cxCheckBox5");
    cxCheckBox7 = checkBox(this, QStringLiteral("Adauga in facturi de plata"), "cxCheckBox7");
    cxCheckBox7->setChecked(true);
    cxCheckBox2 = checkBox(this, QStringLiteral("Plata receptie"), "cxCheckBox2");
    LMDCheckBox4 = checkBox(this, QStringLiteral("Doc. pentru decontare"), "LMDCheckBox4");
    dxCurrencyEdit3 = lineEdit(this, "dxCurrencyEdit3");
    cxButtonEdit10 = lineEdit(this, "cxButtonEdit10");
    cxButtonEdit12 = lineEdit(this, "cxButtonEdit12");
    for (QLineEdit* e : {cxButtonEdit10, cxButtonEdit12})
        e->setReadOnly(true);
    cxTextEdit4 = lineEdit(this, "cxTextEdit4");
    cxDateEdit3 = lineEdit(this, "cxDateEdit3");
    cxButtonEdit18 = lineEdit(this, "cxButtonEdit18");
    cxButtonEdit16 = lineEdit(this, "cxButtonEdit16");
    cxButtonEdit17 = lineEdit(this, "cxButtonEdit17");
    cxCurrencyEdit15 = lineEdit(this, "cxCurrencyEdit15");
    cxCurrencyEdit16 = lineEdit(this, "cxCurrencyEdit16");
    cxCheckBox9 = checkBox(this, QStringLiteral("Inregistrare"), "cxCheckBox9");
    LabeledEdit6 = lineEdit(this, "LabeledEdit6");
    LabeledEdit7 = lineEdit(this, "LabeledEdit7");
    LabeledEdit8 = lineEdit(this, "LabeledEdit8");
    LabeledEdit8->setText(QStringLiteral("AUTO"));
    LabeledEdit5 = lineEdit(this, "LabeledEdit5");
    LabeledEdit3 = lineEdit(this, "LabeledEdit3");
    LabeledEdit9 = lineEdit(this, "LabeledEdit9");
    LabeledEdit2 = lineEdit(this, "LabeledEdit2");
    cxCurrencyEdit4 = lineEdit(this, "cxCurrencyEdit4");
    for (QLineEdit* e : {LabeledEdit3, LabeledEdit2, cxCurrencyEdit4})
        e->setReadOnly(true);
    cxCurrencyEdit11 = lineEdit(this, "cxCurrencyEdit11");
    cxCurrencyEdit10 = lineEdit(this, "cxCurrencyEdit10");
    dxEdit4 = lineEdit(this, "dxEdit4");
    dxEdit3 = lineEdit(this, "dxEdit3");
    dxEdit2 = lineEdit(this, "dxEdit2");
    dxEdit8 = lineEdit(this, "dxEdit8");
    dxEdit7 = lineEdit(this, "dxEdit7");
    dxEdit5 = lineEdit(this, "dxEdit5");
    dxEdit6 = lineEdit(this, "dxEdit6");
    cxTextEdit1 = lineEdit(this, "cxTextEdit1");
    cxDateEdit1 = lineEdit(this, "cxDateEdit1");
    cxCurrencyEdit3 = lineEdit(this, "cxCurrencyEdit3");
    cxCurrencyEdit2 = lineEdit(this, "cxCurrencyEdit2");
    cxCurrencyEdit7 = lineEdit(this, "cxCurrencyEdit7");
    cxButtonEdit5 = lineEdit(this, "cxButtonEdit5");
    cxButtonEdit4 = lineEdit(this, "cxButtonEdit4");
    cxButtonEdit14 = lineEdit(this, "cxButtonEdit14");
    cxButtonEdit11 = lineEdit(this, "cxButtonEdit11");
    cxCheckBox8 = checkBox(this, QStringLiteral("Plata cu card"), "cxCheckBox8");
    cxButtonEdit15 = lineEdit(this, "cxButtonEdit15");
    cxTextEdit3 = lineEdit(this, "cxTextEdit3");
    cxTextEdit3->setReadOnly(true);
    // setMaxLength also cuts text set from code, not just typing, so a longer value shown by
    // arataReceptia is shortened to this length.
    cxTextEdit3->setMaxLength(50);
    dxMemo1 = lineEdit(this, "dxMemo1");
    dxMemo1->setMaxLength(2000);

    receptii = new platform::ui::Grid(this, coloaneGrila(coloaneMarfa()));
    receptii->setObjectName(QStringLiteral("receptii"));
    descarca = new platform::ui::Grid(this, coloaneGrila(coloaneDescarcare()));
    descarca->setObjectName(QStringLiteral("descarca"));
    lav = new platform::ui::Grid(this, coloaneGrila(coloaneServiciu()));
    lav->setObjectName(QStringLiteral("lav"));
    // Deleting and the menu actions on these grids work on selectedRows, so several lines can be
    // handled in one go.
    lav->setMultiSelect(true);
    receptii->setMultiSelect(true);
    plati = new platform::ui::Grid(this, coloaneGrila(coloanePlata()));
    plati->setObjectName(QStringLiteral("plati"));
    plati->setMultiSelect(true);
    for (platform::ui::Grid* g : {receptii, descarca, lav, plati})
        g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));

    BitBtn2 = button(this, QStringLiteral("&Adauga"), "BitBtn2");
    BitBtn3 = button(this, QStringLiteral("S&terge"), "BitBtn3");
    adaugaServ = button(this, QStringLiteral("Adauga ser&viciu"), "adaugaServ");
    stergeServ = button(this, QStringLiteral("Sterge servi&ciu"), "stergeServ");
    LMDButton1 = button(this, QStringLiteral("Incarca &receptii"), "LMDButton1");
    // The picker buttons are enabled by asking whether the picker can be opened. For this one
    // FormShow decides again, because a reception opened for modification may not load further
    // documents.
    LMDButton1->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm120")));
    LMDButton15 = button(this, QStringLiteral("Receptii incarcat&e"), "LMDButton15");
    LMDButton9 = button(this, QStringLiteral("A&dauga pozitii storno"), "LMDButton9");
    LMDButton9->setEnabled(s_.pickers().canOpen(shell::kStockPicker));
    cxButton7 = button(this, QStringLiteral("Adauga din &centralizator"), "cxButton7");
    cxButton7->setEnabled(false);
    stocuriTerti = button(this, QStringLiteral("Stoc&uri la terti"), "stocuriTerti");
    // the registers of payments already made; instruments and cash operations are not built yet
    cxButton3 = button(this, QStringLiteral("Adauga ordin de &plata"), "cxButton3");
    cxButton3->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm278")));
    cxButton1 = button(this, QStringLiteral("Adauga &efect"), "cxButton1");
    cxButton1->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm269")));
    cxButton5 = button(this, QStringLiteral("Adauga plati din &casa"), "cxButton5");
    cxButton5->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm524")));
    cxButton2 = button(this, QStringLiteral("S&terge"), "cxButton2");
    LMDButton2 = button(this, QStringLiteral("&Operatii contabile"), "LMDButton2");
    BitBtn5 = button(this, QStringLiteral("&Salveaza"), "BitBtn5");
    BitBtn4 = button(this, QStringLiteral("&Iesire"), "BitBtn4");
    // LMDButton2Click calls this callback without testing it, so the button has to stay disabled
    // while the callback is empty. The test runs once, here, so the callback must be installed
    // before the window is built.
    LMDButton2->setEnabled(static_cast<bool>(s_.state<shell::NoteDocument>().arata));

    // the cost tools: a distribution panel and the grids' context menus
    cxTabControl20 = new QFrame(this);
    cxTabControl20->setObjectName(QStringLiteral("cxTabControl20"));
    static_cast<QFrame*>(cxTabControl20)->setFrameShape(QFrame::StyledPanel);
    cxCurrencyEdit5 = lineEdit(cxTabControl20, "cxCurrencyEdit5");
    // The three radio buttons share the panel as parent, which makes them exclude each other. None
    // is ticked at the start, so cxButton54Click has to handle the case of no choice.
    cxRadioButton1 = new QRadioButton(QStringLiteral("Proportional in functie  de valoare fara tva"), cxTabControl20);
    cxRadioButton3 = new QRadioButton(QStringLiteral("Valoare constanta adunata la pret"), cxTabControl20);
    cxRadioButton2 = new QRadioButton(QStringLiteral("Procent %"), cxTabControl20);
    auto* aplica = button(cxTabControl20, QStringLiteral("Ap&lica"), "cxButton54");
    auto* renunta = button(cxTabControl20, QStringLiteral("Renu&nta"), "cxButton53");
    auto* panou = new QHBoxLayout(cxTabControl20);
    panou->addWidget(new QLabel(QStringLiteral("Valoare de repartizat"), cxTabControl20));
    for (QWidget* c : std::initializer_list<QWidget*>{cxCurrencyEdit5, cxRadioButton1, cxRadioButton3, cxRadioButton2, aplica, renunta})
        panou->addWidget(c);
    // A child that was not hidden explicitly would appear together with the window. Hidden here,
    // the panel stays away until the context menu shows it.
    cxTabControl20->hide();
    connect(aplica, &QPushButton::clicked, this, &TForm30::cxButton54Click);
    connect(renunta, &QPushButton::clicked, cxTabControl20, &QWidget::hide);
    // Adds one entry to a grid's context menu. ActionsContextMenu makes Qt build the menu from the
    // widget's own actions, in the order they were added, so the order of the calls below is the
    // order on screen.
    const auto meniu = [this](QWidget* grila, const char* text, auto&& fapta) {
        grila->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(menuAction(grila, QString::fromUtf8(text), ""), &QAction::triggered, this, fapta);
    };
    // The indexes are read when the menu entry is triggered, not when the menu is built, and are
    // checked against r_.servicii, so what the cost functions receive can be used directly as list
    // positions.
    const auto selectate = [this] {
        QList<int> randuri;
        for (int r : lav->selectedRows())
            if (r >= 0 && r < r_.servicii.size())
                randuri << r;
        return randuri;
    };
    const auto dupa = [this] {
        arataGrilele();
        cxCurrencyEdit11->setText(suma(r_.corectieRon));
        cxCurrencyEdit10->setText(suma(r_.corectieValuta));
        cxCurrencyEdit15->setText(suma(r_.vama.baza));
        cxCurrencyEdit16->setText(suma(r_.vama.tva));
        cxCheckBox9->setChecked(r_.vama.inregistrare);
    };
    meniu(receptii, "Aplica marire sau diminuare de pret la receptie", [this] { cxTabControl20->show(); });
    meniu(receptii, "Anuleaza valorile incorporate in pretul de inregistrare ", [this, dupa] {
        anuleazaIncorporarea(r_);
        dupa();
    });
    meniu(receptii, "Reconstruieste pret de achizitie in RON (baza pret valuta)", [this, dupa] {
        // The rebuilding functions take the rate from r_, and a rate typed in the header reaches
        // r_.curs only when somebody copies it. Without this line they would work with the rate of
        // the last copy.
        r_.curs = numar(dxCurrencyEdit2);
        reconstruiestePretRon(r_);
        dupa();
    });
    meniu(receptii, "Reconstruieste pret de achizitie in valuta (baza pret RON fara TVA)", [this, dupa] {
        r_.curs = numar(dxCurrencyEdit2);
        reconstruiestePretValuta(r_);
        dupa();
    });
    meniu(receptii, "Toate in gestiunea ...", [this] { s_.pickers().open(QStringLiteral("TForm33"), 82); });
    meniu(receptii, "Salveaza gestiunea contabila ca implicit pentru receptiile viitoare", [this] { salveazaGestiuneaImplicita(); });
    meniu(lav, "Incorporeaza valorile selectate in pretul de inregistrare a articolelor receptionate", [this, selectate, dupa] {
        r_.curs = numar(dxCurrencyEdit2);
        // A false result means that there was nothing to spread, for instance when the selected
        // values add up to zero; the user is told so and the grids are redrawn in both cases.
        if (!incorporeazaServicii(r_, selectate()))
            s_.messages().eroare(QStringLiteral("Receptie intrari"),
                                 QStringLiteral("Valorile selectate sunt egale cu zero ! Operatiunea nu are sens !"));
        dupa();
    });
    meniu(lav, "Corectie valori factura cu pozitiile selectate", [this, selectate, dupa] {
        corecteazaCuServicii(r_, selectate());
        dupa();
    });
    meniu(lav, "Adauga baza si tva pentru importul extracomunitar (tva la vama)", [this, selectate, dupa] {
        // The customs VAT is computed with the month's rate from the working context, which is
        // passed in here, and not with the default code chosen in the header.
        tvaVamaDinServicii(r_, selectate(), s_.context().CotaTVALuna);
        dupa();
    });

    // header: four captioned fields a row
    auto* head = new QGridLayout;
    head->setVerticalSpacing(2);
    int row = 0, col = 0;
    // Places one caption and its control, five such pairs to a row. A pair takes two grid columns,
    // so the seventh call, "Furnizor", lands in the second row at columns 2 and 3. Adding a field
    // in the middle shifts those after it.
    const auto field = [&](const char* caption, QWidget* w, const char* picker = nullptr, int mod = 0) {
        head->addWidget(new QLabel(QString::fromUtf8(caption), this), row, col * 2);
        // A picker may be named only for a QLineEdit: the static_cast is not checked, and a combo
        // box passed with a picker would be treated as the wrong type.
        if (picker) {
            head->addWidget(cuPicker(static_cast<QLineEdit*>(w), picker, mod), row, col * 2 + 1);
        } else {
            head->addWidget(w, row, col * 2 + 1);
        }
        if (++col == 5) {
            col = 0;
            ++row;
        }
    };
    field("Nr. document", LabeledEdit1);
    field("Tip document", cxComboBox4);
    field("Data document", cxDateEdit2);
    field("Data inregistrarii", MaskEdit1);
    field("Termen de plata", cxCurrencyEdit1);
    field("Data scadenta", dxDateEdit1);
    field("Furnizor", cxButtonEdit1, "TForm68", 4);
    field("Cont furnizor", cxButtonEdit3, "TForm33", 52);
    field("Sold cont", cxCurrencyEdit13);
    field("Sold facturi", cxCurrencyEdit14);
    field("Avansuri platite", cxCurrencyEdit17);
    field("Gestiune/Depozit", cxButtonEdit2, "TForm174", 17);
    field("Nr. nir", dxEdit1);
    field("Data receptiei", dxMaskEdit2);
    field("Moneda", cxLookupComboBox1);
    field("Curs valutar", dxCurrencyEdit2);
    field("Incadrare", cxComboBox2);
    field("Tip lista TVA achizitii", cxComboBox5);
    field("Cod lista TVA implicita", cxButtonEdit19, "TForm1031", 4);
    field("Cota TVA", cxCurrencyEdit6);
    field("Cod SAF-T", cxTextEdit32);
    field("Taxtype", cxTextEdit33);
    field("Cod sablon contabil", cxButtonEdit13, "TForm66", 1);
    field("Nr.  nota contabila", dxCurrencyEdit3);
    field("Contract", cxButtonEdit10, "TForm104", 3);
    field("Tip achizitii Declaratia 394", cxButtonEdit12, "TForm554", 1);
    // the customs VAT of an extra-EU import
    auto* vama = new QGroupBox(QStringLiteral("Import extracomunitar / Inregistrare in jurnalul de cumparari  (TVA)"), this);
    auto* vl = new QHBoxLayout(vama);
    vl->setContentsMargins(4, 2, 4, 2);
    vl->addWidget(cxCheckBox9);
    const auto campVama = [&](const char* caption, QWidget* w, int latime) {
        vl->addWidget(new QLabel(QString::fromUtf8(caption), vama));
        vl->addWidget(w, latime);
    };
    campVama("Nr. document", cxTextEdit4, 2);
    campVama("Data document", cxDateEdit3, 2);
    campVama("Partener", cuPicker(cxButtonEdit18, "TForm68", 83), 4);
    campVama("Nr. jurnal  baza TVA", cuPicker(cxButtonEdit16, "TForm65", 31), 1);
    campVama("Nr. jurnal TVA", cuPicker(cxButtonEdit17, "TForm65", 32), 1);
    campVama("Baza TVA", cxCurrencyEdit15, 2);
    campVama("TVA", cxCurrencyEdit16, 2);
    // Stretches the five control columns and leaves the caption columns at their natural width.
    // The 5 must match the wrap in the field lambda above.
    for (int c = 0; c < 5; ++c)
        head->setColumnStretch(c * 2 + 1, 1);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {cxCheckBox1, cxCheckBox3, cxCheckBox5, cxCheckBox7, cxCheckBox2, LMDCheckBox4})
        checks->addWidget(c);
    checks->addStretch(1);
    checks->addWidget(cxButton4);
    checks->addWidget(LMDButton2);

    // Builds one page: an optional row of buttons, left aligned by the trailing stretch, and the
    // grid taking the remaining height.
    const auto tab = [this](platform::ui::Grid* g, std::initializer_list<QPushButton*> butoane) {
        auto* page = new QWidget(this);
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(2, 2, 2, 2);
        if (butoane.size() > 0) {
            auto* bar = new QHBoxLayout;
            for (QPushButton* b : butoane)
                bar->addWidget(b);
            bar->addStretch(1);
            l->addLayout(bar);
        }
        l->addWidget(g, 1);
        return page;
    };
    justFactNir = new QTabWidget(this);
    justFactNir->setObjectName(QStringLiteral("justFactNir"));
    justFactNir->addTab(tab(receptii, {LMDButton1, LMDButton15, LMDButton9, cxButton7, BitBtn2, BitBtn3}),
                        QStringLiteral("Receptie articole"));
    justFactNir->addTab(tab(descarca, {stocuriTerti}), QStringLiteral("Descarcare gestiune prelucrari la terti"));
    justFactNir->addTab(tab(lav, {adaugaServ, stergeServ}), QStringLiteral("Prestari servicii / alte operatii"));
    justFactNir->addTab(tab(plati, {cxButton3, cxButton1, cxButton5, cxButton2}), QStringLiteral("Plati efectuate"));
    justFactNir->addTab(construiestePlata(), QStringLiteral("Plata document /Inchide avansuri de trezorerie"));
    // The index means the page added last, so this line has to stay right after the payment page's
    // addTab; another page added in between would be disabled in its place.
    justFactNir->setTabEnabled(justFactNir->count() - 1, false);

    auto* totals = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> campuriTotal[] = {
        {"Total fara TVA", LabeledEdit3}, {"TVA", LabeledEdit9}, {"Total cu TVA", LabeledEdit2},
        {"Total in valuta", cxCurrencyEdit4}, {"Corectie RON", cxCurrencyEdit11}, {"Corectie in valuta", cxCurrencyEdit10}};
    for (const auto& [caption, e] : campuriTotal) {
        totals->addWidget(new QLabel(QString::fromUtf8(caption), this));
        totals->addWidget(e);
    }
    auto* people = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> campuriDelegat[] = {
        {"Delegat", LabeledEdit6}, {"CI", LabeledEdit7}, {"Mijloc de trans.", LabeledEdit8}, {"Nr . auto", LabeledEdit5}};
    for (const auto& [caption, e] : campuriDelegat) {
        people->addWidget(new QLabel(QString::fromUtf8(caption), this));
        people->addWidget(e, 1);
    }
    people->addWidget(new QLabel(QStringLiteral("Comisia de receptie"), this));
    for (QLineEdit* e : {dxEdit4, dxEdit3, dxEdit2, dxEdit8})
        people->addWidget(e, 1);
    people->addWidget(new QLabel(QStringLiteral("Gestionari"), this));
    for (QLineEdit* e : {dxEdit7, dxEdit5, dxEdit6})
        people->addWidget(e, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BitBtn5);
    bottom->addWidget(BitBtn4);

    auto* l = new QVBoxLayout(this);
    l->setSpacing(3);
    l->addLayout(head);
    l->addWidget(vama);
    l->addLayout(checks);
    l->addWidget(justFactNir, 1);
    l->addWidget(cxTabControl20);
    l->addLayout(totals);
    l->addLayout(people);
    l->addLayout(bottom);
    resize(1340, 700);

    platform::ui::enterMovesFocus(this, {LabeledEdit1, cxDateEdit2, MaskEdit1, cxCurrencyEdit1, dxDateEdit1, cxButtonEdit1, cxButtonEdit3,
                                         dxEdit1, dxMaskEdit2, dxCurrencyEdit2, cxButtonEdit19, cxButtonEdit13,
                                         LabeledEdit6, LabeledEdit7, LabeledEdit8, LabeledEdit5, dxEdit4, dxEdit3, dxEdit2,
                                         dxEdit8, dxEdit7, dxEdit5});
    // editingFinished comes from the user, not from setText. The lookups rely on this: they write
    // the full name found back into the same field without starting themselves again.
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, &TForm30::LookupFurnizor);
    connect(cxButtonEdit3, &QLineEdit::editingFinished, this, &TForm30::LookupContFurnizor);
    connect(cxButtonEdit2, &QLineEdit::editingFinished, this, &TForm30::LookupGestiune);
    connect(cxButtonEdit19, &QLineEdit::editingFinished, this, &TForm30::LookupCodTva);
    // activated is emitted for a choice made by the user and not for setCurrentIndex.
    // cxComboBox5Change can therefore reset the index to -1, and arataReceptia can set it, without
    // a second round.
    connect(cxComboBox5, &QComboBox::activated, this, &TForm30::cxComboBox5Change);
    connect(cxButtonEdit13, &QLineEdit::editingFinished, this, &TForm30::LookupSablon);
    // "TVA la incasare" and "Regularizari TVA" exclude each other; each brings its default VAT code
    const auto listaImplicita = [this](QCheckBox* bifat, QCheckBox* celalalt, const char* setare) {
        // When the click arrives the box already has its new state. Ticking one clears the other;
        // unticking leaves both clear, and the code is then taken from the general setting "Lista
        // implicita TVA achizitii".
        if (bifat->isChecked())
            celalalt->setChecked(false);
        const QString cod = shell::CautaValoare(s_.tg().dgest, rTr_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                                                QStringLiteral("DENUMIRE"),
                                                bifat->isChecked() ? QString::fromUtf8(setare) : QStringLiteral("Lista implicita TVA achizitii"));
        const std::optional<CodTvaLinie> t =
            cod.trimmed().isEmpty() ? std::nullopt : codTvaAchizitii(rTr_, cod, cxComboBox5->currentIndex());
        // A lookup leaves rTr_ open. It is committed as soon as the value is in hand, so that no
        // transaction stays open while the window waits for the user; the other lookups here
        // follow the same habit.
        if (rTr_.inTransaction())
            rTr_.commit();
        if (t)
            aplicaCodTvaImplicit(t);
        else
            cxButtonEdit19->setText(cod);
    };
    connect(cxCheckBox3, &QCheckBox::clicked, this,
            [this, listaImplicita] { listaImplicita(cxCheckBox3, cxCheckBox5, "Lista implicita TVA incasare achizitii"); });
    connect(cxCheckBox5, &QCheckBox::clicked, this,
            [this, listaImplicita] { listaImplicita(cxCheckBox5, cxCheckBox3, "Lista implicita TVA achizitii regularizari"); });
    // a typed VAT total holds until the lines are recomputed
    connect(LabeledEdit9, &QLineEdit::editingFinished, this, [this] {
        // Only the gross total follows the typed VAT: a net of 100 and a typed 19.01 give 119.01.
        // Lines are not touched, and the next CalculSume writes the computed VAT over it.
        r_.totalTva = numar(LabeledEdit9);
        r_.totalCuTva = r_.totalFaraTva + r_.totalTva;
        LabeledEdit2->setText(suma(r_.totalCuTva));
    });
    connect(dxCurrencyEdit3, &QLineEdit::editingFinished, this, &TForm30::LookupNota);
    connect(cxButtonEdit18, &QLineEdit::editingFinished, this, &TForm30::LookupPartenerDvi);
    for (QLineEdit* e : {cxButtonEdit16, cxButtonEdit17})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { LookupJurnalDvi(e); });
    for (QLineEdit* e : {cxCurrencyEdit11, cxCurrencyEdit10})
        connect(e, &QLineEdit::editingFinished, this, &TForm30::CalculSume);
    connect(cxButton4, &QPushButton::clicked, this, &TForm30::cxButton4Click);
    // a typed rate: not above 0 gives 1; the lines keep their prices until rebuilt
    connect(dxCurrencyEdit2, &QLineEdit::editingFinished, this, [this] {
        // The text is rewritten with four decimals and later reads take the rate from the text, so
        // 4.97654 is used as 4.9765. An empty field reads as 0 and becomes 1.
        const double curs = numar(dxCurrencyEdit2);
        dxCurrencyEdit2->setText(QLocale().toString(curs > 0 ? curs : 1.0, 'f', 4));
        if (!r_.marfuri.isEmpty() || !r_.servicii.isEmpty())
            s_.messages().eroare(QStringLiteral("Receptie furnizori"), kCursSchimbat);
    });
    // the due date and the payment term follow each other from "Data document"
    connect(cxCurrencyEdit1, &QLineEdit::editingFinished, this, [this] {
        // With a document date of 10 March a term of 30 gives 9 April, and the handler below turns
        // 9 April back into 30. setText does not emit editingFinished, so the two do not call each
        // other in a circle. A fraction in the term is cut off: 30.9 counts as 30.
        const QDate doc = typedDate(cxDateEdit2->text());
        if (!MaskEdit1->text().trimmed().isEmpty() && doc.isValid())
            dxDateEdit1->setText(textData(doc.addDays(static_cast<qint64>(numar(cxCurrencyEdit1)))));
    });
    connect(dxDateEdit1, &QLineEdit::editingFinished, this, [this] {
        const QDate doc = typedDate(cxDateEdit2->text()), scadenta = typedDate(dxDateEdit1->text());
        if (doc.isValid() && scadenta.isValid())
            cxCurrencyEdit1->setText(QString::number(doc.daysTo(scadenta)));
    });
    // leaving "Data document" copies it into "Data inregistrarii"
    connect(cxDateEdit2, &QLineEdit::editingFinished, this, [this] {
        if (typedDate(cxDateEdit2->text()).isValid())
            MaskEdit1->setText(cxDateEdit2->text());
    });
    connect(BitBtn2, &QPushButton::clicked, this, &TForm30::adaugaMarfa);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm30::stergeMarfa);
    connect(adaugaServ, &QPushButton::clicked, this, &TForm30::adaugaServiciu);
    connect(stergeServ, &QPushButton::clicked, this, &TForm30::stergeServiciu);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm30::LMDButton2Click);
    connect(stocuriTerti, &QPushButton::clicked, this, &TForm30::adaugaDescarcari);
    connect(LMDButton1, &QPushButton::clicked, this, [this] {
        // Lines typed by hand and lines from quantitative receptions are not mixed in one
        // document. Once the lines do come from such receptions, further ones may be loaded, hence
        // the test on the flag first.
        if (!r_.dinReceptiiCantitative && !r_.marfuri.isEmpty()) {
            s_.messages().eroare(QStringLiteral("Intrare Aviz de insotire /Factura "),
                                 QStringLiteral("Nu puteti incarca documente daca sunt deja pozitii introduse !!!"));
            return;
        }
        // incarcaReceptieCantitativa ends by redrawing the header from r_. Header values typed but
        // not yet copied into r_ would be overwritten there, so they are saved first.
        citesteAntetul();
        // the register leaves out the receptions already linked under this key
        s_.pickers().setSearch(QStringLiteral("TForm120"), {-1, r_.idDocTmp});
        s_.pickers().open(QStringLiteral("TForm120"), 1);
        shell::readScoped(rTr_, s_.messages(), texte::kReceptieIntrari,
                          [&] { shell::ArataAlertelePartenerului(s_.tg().dgest, rTr_, r_.idFurnizor, 2); });
        CalculSume();
        Solduri();
    });
    connect(LMDButton15, &QPushButton::clicked, this, &TForm30::arataReceptiileIncarcate);
    connect(LMDButton9, &QPushButton::clicked, this, [this] {
        // The request carries both the temporary key and the document id, and it is set before the
        // picker opens so that the picker finds it.
        s_.state<shell::StockChoice>().setRequest({0, r_.idDocTmp, r_.idDoc, 0, 0, {}});
        s_.pickers().open(shell::kStockPicker, 8);
    });
    legaPlata();
    connect(BitBtn5, &QPushButton::clicked, this, &TForm30::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::close);

    // the item and account cells are chosen in their pickers by a double click
    const auto alege = [this](platform::ui::Grid* g, std::initializer_list<std::tuple<const char*, const char*, int>> celule) {
        // The braces passed by the caller live only until the call ends, while the handler below
        // runs much later. The entries are therefore copied into a list of owned strings that the
        // handler captures by value.
        QList<std::tuple<QString, QString, int>> lista;
        for (const auto& [camp, picker, mod] : celule)
            lista.append({QLatin1String(camp), QLatin1String(picker), mod});
        // The cell is recognised by its column's field name, not by its position, so columns can
        // be moved without touching this. A cell that is not in the list, or whose picker cannot
        // be opened, does nothing.
        connect(g->view(), &QAbstractItemView::doubleClicked, this, [this, g, lista](const QModelIndex& index) {
            const QString camp = g->data().column(index.column()).field;
            for (const auto& [c, picker, mod] : lista)
                if (c == camp && s_.pickers().canOpen(picker))
                    s_.pickers().open(picker, mod);
        });
    };
    alege(receptii, {{"gestcont", "TForm33", 83}, {"lav2LOCATIA", "TForm179", 10}});
    // another item only on a line of its own whose lot nothing was issued from
    connect(receptii->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const QString camp = receptii->data().column(index.column()).field;
        const int r = receptii->currentRow();
        if ((camp != QLatin1String("idprod") && camp != QLatin1String("denumirearticol")) || r < 0 || r >= r_.marfuri.size()
            || r_.dinReceptiiCantitative || r_.marfuri[r].cantitate < 0 || !s_.pickers().canOpen(QStringLiteral("TForm67")))
            return;
        // An idstoc other than 0 means that the line already has a stored lot. Changing its item
        // after something was issued would leave those issues pointing to a different article, so
        // the lot's movements are checked first; a line without a lot skips the query.
        if (r_.marfuri[r].idstoc != 0) {
            const double iesit = movedFromLot(rTr_, r_.marfuri[r].idstoc);
            if (rTr_.inTransaction())
                rTr_.commit();
            if (iesit != 0) {
                s_.messages().eroare(texte::kReceptieIntrari, QStringLiteral("Articolul are iesiri . Nu puteti modifica articolul "));
                return;
            }
        }
        // The search starts on the side the user clicked: 1 when the name cell was double-clicked,
        // 0 for the code cell. It must be set before open.
        s_.pickers().setSearch(QStringLiteral("TForm67"), {camp == QLatin1String("denumirearticol") ? 1 : 0, QString()});
        s_.pickers().open(QStringLiteral("TForm67"), 40);
    });
    alege(descarca, {{"dsDEST", "TForm33", 84}});
    connect(receptii->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (receptii->data().column(index.column()).field == QLatin1String("receptiiIstoric"))
            arataIstoric(receptii->currentRow());
    });
    // the item's possible states, only for a line that has an item
    connect(receptii->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int r = receptii->currentRow();
        if (receptii->data().column(index.column()).field != QLatin1String("lav2STARE") || r < 0 || r >= r_.marfuri.size()
            || r_.marfuri[r].idprod.isEmpty() || !s_.pickers().canOpen(QStringLiteral("TForm388")))
            return;
        // The item is handed over as the search value, so that the picker can offer the states of
        // this item; a line without an item was turned away above.
        s_.pickers().setSearch(QStringLiteral("TForm388"), {0, r_.marfuri[r].idprod});
        s_.pickers().open(QStringLiteral("TForm388"), 2);
    });
    alege(lav, {{"contconsum", "TForm33", 160}, {"lavSERVICIU", "TForm24", 3}, {"lavnrjurnalbaza", "TForm65", 11},
                {"lavnrjurnaltva", "TForm65", 12}, {"codbare", "TForm83", 27}, {"contgest", "TForm408", 27},
                {"clasificare", "TForm407", 25}, {"centrucost", "TForm406", 29}});
    // an advance is reversed only on a line of that kind
    connect(lav->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int r = lav->currentRow();
        if (lav->data().column(index.column()).field != QLatin1String("lavPosAvans") || r < 0 || r >= r_.servicii.size()
            || !r_.servicii[r].esteStorno())
            return;
        // The window receives this one so that a chosen advance can come back through stornoAvans,
        // which writes to the grid's current row. exec is modal, so the user cannot move to a
        // different row in the meantime. Mode and partner have to be set before it.
        TForm957 w(s_, *this, this);
        w.SeteazaModAlegere(2);
        w.SeteazaIdPartener(r_.idFurnizor);
        w.exec();
    });
    // the finished product is chosen only for a line without a production order
    connect(lav->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int r = lav->currentRow();
        if (lav->data().column(index.column()).field == QLatin1String("articolprod") && r >= 0 && r < r_.servicii.size()
            && r_.servicii[r].idcomanda == 0 && s_.pickers().canOpen(QStringLiteral("TForm67")))
            s_.pickers().open(QStringLiteral("TForm67"), 65);
    });
    // The grids keep references to the lists inside r_. Since r_ is a member and IncarcaReceptia
    // assigns to it in place, the references stay valid when a reception is loaded; replacing r_
    // by a pointer to a new object would break them.
    legaGrila(receptii, r_.marfuri, coloaneMarfa());
    legaGrila(lav, r_.servicii, coloaneServiciu());
    legaGrila(descarca, r_.descarcari, coloaneDescarcare());
    legaGrila(plati, r_.plati, coloanePlata());
    // The working rows are deleted in closeEvent, so Escape has to go through close() and not just
    // hide the dialog.
    platform::ui::closeOnEscape(this);
}

TForm30::~TForm30() = default;

// Puts a picker button next to an edit, enabled when the picker can be opened. The number goes
// along to the picker and differs by field: TForm68 is opened with 4 for the supplier and with 83
// for the customs partner. The name is kept as a QString because the button outlives this call.
QWidget* TForm30::cuPicker(QLineEdit* e, const char* picker, int mod)
{
    const QString nume = QLatin1String(picker);
    return withPickerButton(this, e, s_.pickers().canOpen(nume), [this, nume, mod] { s_.pickers().open(nume, mod); });
}

// A typed cell goes through the column's rule at the header rate; a line
// whose item or account was typed is completed from the database.
template <typename T>
void TForm30::legaGrila(platform::ui::Grid* g, QList<T>& linii, const auto& coloane)
{
    // Makes the columns that have an edit rule editable; the rest get no handler. The handlers
    // hold references to the line list and to the column list, so both must live as long as the
    // grid does.
    for (int c = 0; c < coloane.size(); ++c) {
        if (!coloane[c].edit)
            continue;
        // The handler answers whether the typed text was accepted. Each false below leaves the
        // stored line as it was.
        g->model().setCellEdit(c, [this, g, &linii, &coloane, c](int row, const QString& text) {
            if (row < 0 || row >= linii.size())
                return false;
            // The work is done on a copy. The line in the list is replaced only at the end, so a
            // refused value cannot leave it half changed.
            T linie = linii[row];
            // The rate is read from the header field at the moment of the edit, not from r_.curs,
            // which may still hold the value of the last header read.
            if (!coloane[c].edit(linie, text, numar(dxCurrencyEdit2)))
                return false;
            // The lookups of this edit get a transaction of their own, limited to the handler, and
            // do not touch rTr_.
            platform::db::Transaction tr(s_.tg().dgest);
            platform::db::Query q(tr);
            if constexpr (std::is_same_v<T, LinieMarfa>) {
                const QString camp = QString::fromLatin1(coloane[c].field);
                if (camp == QLatin1String("idprod") || camp == QLatin1String("denumirearticol")) {
                    // The column rule has just written the typed text into the copy. It is taken
                    // afresh from the list, so that cautaArticol starts from the stored line and
                    // fills code and name together from the article it finds.
                    linie = linii[row];
                    if (!cautaArticol(linie, text, camp == QLatin1String("denumirearticol")))
                        return false;
                } else if (camp == QLatin1String("rCodLista")) {
                    // The code must exist; the whole VAT record found for it then replaces the
                    // line's, so rate, type and code cannot come from different records.
                    const std::optional<CodTvaLinie> t = codTvaAchizitii(tr, linie.tva.codLista);
                    if (!t)
                        return false;
                    linie.tva = *t;
                    // The net value is kept and VAT and gross follow it: for a net of 100 and a
                    // fraction of 0.19 the VAT is 19 and the gross 119. The gross is added from
                    // the rounded VAT so that the three figures agree.
                    linie.valtva = R2(linie.valftva * linie.tva.fractie());
                    linie.valctva = linie.valftva + linie.valtva;
                } else if (camp == QLatin1String("gestcont")) {
                    // The symbol is what the user sees, the id is what gets stored. An unknown
                    // symbol gives 0 and refuses the edit, so that the two never disagree after a
                    // typed change here.
                    linie.idcontd = shell::IdContDupaSimbol(s_.tg().dgest, tr, linie.gestcont.trimmed());
                    if (linie.idcontd == 0)
                        return false;
                }
            } else if constexpr (std::is_same_v<T, LinieServiciu>) {
                if (QLatin1String(coloane[c].field) == QLatin1String("lavCodLista")) {
                    const std::optional<CodTvaLinie> t = codTvaAchizitii(tr, linie.tva.codLista);
                    if (!t)
                        return false;
                    linie.tva = *t;
                    // A service line is recomputed as a whole at the header rate, whereas a goods
                    // line above adjusts just its VAT and gross.
                    calculServiciu(linie, numar(dxCurrencyEdit2));
                } else if (QLatin1String(coloane[c].field) == QLatin1String("contconsum")) {
                    // Same rule as for the goods account: no id, no change.
                    linie.idcontconsum = shell::IdContDupaSimbol(s_.tg().dgest, tr, linie.contconsum.trimmed());
                    if (linie.idcontconsum == 0)
                        return false;
                } else {
                    // The remaining service columns come here. cautaAnalitic gets the column's
                    // field name and may complete the line; its outcome is not tested, so the
                    // typed text is accepted either way.
                    cautaAnalitic(tr, QLatin1String(coloane[c].field), linie);
                }
            }
            // From here the edit counts as accepted. The grid is filled again because one cell can
            // change several others, and that loses the current row, so it is set back before the
            // totals are recomputed.
            linii[row] = linie;
            arataLinii(*g, linii);
            g->positionOnRow(row);
            CalculSume();
            return true;
        });
    }
}

// Sets the mode and the button captions that go with it. Mod is cast without a check and must be a
// value of ModReceptie. Two captions with the same shortcut letter would make Alt+A ambiguous,
// hence the second caption for the goods button.
void TForm30::SeteazaModificare(int Mod)
{
    r_.mod = static_cast<ModReceptie>(Mod);
    BitBtn5->setText(Mod == 2 ? QStringLiteral("&Modifica") : Mod == 0 ? QStringLiteral("&Adauga") : QStringLiteral("&Salveaza"));
    // a clone's save button takes the goods' "&Adauga": theirs gives way
    BitBtn2->setText(Mod == 0 ? QStringLiteral("Adauga &linie") : QStringLiteral("&Adauga"));
}

// Qt sends a show event again when a hidden or minimised window returns. The flag lets FormShow
// run once; a second run on a new reception would hand out another temporary key and reset the
// dates and settings.
void TForm30::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Runs at the first showing. It fills the currency list in all modes; the rest of the defaults
// apply to a new reception, since a loaded one already has its values from IncarcaReceptia.
void TForm30::FormShow()
{
    const shell::WorkingContext& ctx = s_.context();
    // In a closed month the document can be viewed but not saved.
    BitBtn5->setEnabled(!ctx.LunaInchisa);
    cxLookupComboBox1->clear();
    {
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select SIMBOL, DENUMIRE from MONEDE order by IDMONEDA"));
        for (q.open(); !q.eof(); q.next())
            cxLookupComboBox1->addItem(q.field("DENUMIRE").asString().trimmed(), q.field("SIMBOL").asString().trimmed());
    }
    // RON must be in the list even if the table lacks it: a reception in lei has to be selectable,
    // and cxButton4Click recognises it by this symbol.
    if (cxLookupComboBox1->findData(QStringLiteral("RON")) < 0)
        cxLookupComboBox1->insertItem(0, QStringLiteral("Lei"), QStringLiteral("RON"));
    // IncarcaReceptia may have run before the list was filled, so the currency could not be
    // selected then; it is selected now. findData gives -1 for an unknown symbol, which max turns
    // into the first entry.
    cxLookupComboBox1->setCurrentIndex(std::max(0, cxLookupComboBox1->findData(r_.simbolMoneda)));
    LMDButton1->setEnabled(r_.mod != ModReceptie::Modificare && s_.pickers().canOpen(QStringLiteral("TForm120")));
    if (r_.mod == ModReceptie::Nou) {
        platform::db::Database& db = s_.tg().dgest;
        // A setting is on only when its stored value is exactly "Da"; a different spelling or a
        // missing entry leaves it off.
        const auto setare = [&](const char* nume) {
            return shell::CautaValoare(db, rTr_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                                       QStringLiteral("DENUMIRE"), QString::fromUtf8(nume)) == QLatin1String("Da");
        };
        r_.numerotareAutomata = setare("Genereaza nir automat");
        r_.tvaLaIncasare = setare("Tva la incasare la cumparari");
        r_.pretObligatoriu = setare("Obligatoriu pret de inregistrare la receptii");
        r_.declaratia394 = setare("Declaratia 394 la receptii marfuri");
        r_.com[0] = ctx.SalariatUtilizator;
        cxComboBox2->clear();
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select DENUMIRE from INCADRARIVANZARI order by ID"));
        for (q.open(); !q.eof(); q.next())
            cxComboBox2->addItem(q.field(0).asString().trimmed());
        // Qt selects the first entry when items are added to an empty combo box. Index -1 undoes
        // that, so the user does not get a classification nobody chose.
        cxComboBox2->setCurrentIndex(-1);
        // The number shown is the one returned plus one, so 41 shows 42. It is a proposal:
        // BitBtn5Click writes r_.nrnir into the field again after saving, as saving may settle on
        // another.
        if (r_.numerotareAutomata)
            r_.nrnir = QString::number(shell::UrmatoareaValoareGenerator(QStringLiteral("nrnir"), db, wTr_, 0) + 1);
        // Must be set before anything is loaded or reserved: loaded receptions, reservations and
        // the accounting note are found again, and deleted at closing, by this key.
        r_.idDocTmp = shell::IdTemporar(s_.tg());
        r_.dataInreg = r_.dataDoc = QDate::currentDate();
        r_.tvaImplicit.codLista = shell::CautaValoare(
            db, rTr_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"), QStringLiteral("DENUMIRE"),
            r_.tvaLaIncasare ? QStringLiteral("Lista implicita TVA incasare achizitii") : QStringLiteral("Lista implicita TVA achizitii"));
        arataReceptia();
        // LookupCodTva reads the code from its edit, which arataReceptia has just filled from
        // r_.tvaImplicit. Called earlier it would find the field empty and clear the default.
        if (!r_.tvaImplicit.codLista.trimmed().isEmpty())
            LookupCodTva();
    }
    if (rTr_.inTransaction())
        rTr_.commit();
    LabeledEdit1->setFocus();
}

// Loads a stored reception into the window for the given mode. False means that nothing was
// loaded; a message appears only when the reading failed with an exception, so the caller decides
// what to say when the document was simply not found.
bool TForm30::IncarcaReceptia(int idDoc, ModReceptie mod)
{
    MediuReceptie m = mediu();
    std::optional<ReceptieContabila> x;
    try {
        // The loaded reception gets a new temporary key of its own, in modification as well as in
        // cloning, so its working rows do not mix with those of another window.
        x = incarcaReceptia(m, idDoc, mod, shell::IdTemporar(s_.tg()));
        if (rTr_.inTransaction())
            rTr_.commit();
    } catch (const std::exception& e) {
        s_.messages().eroare(texte::kTitluIntrari, QString::fromUtf8(e.what()));
        return false;
    }
    if (!x)
        return false;
    // r_ is replaced only after a complete load, so a failure leaves the window as it was. The
    // mode is set next, before the display.
    r_ = *x;
    SeteazaModificare(static_cast<int>(mod));
    arataReceptia();
    return true;
}

// Writes r_ into the controls. Programmed changes do not emit editingFinished, so no lookup runs
// and no balance is read here. A field added to the header needs its line here and its counterpart
// in citesteAntetul.
void TForm30::arataReceptia()
{
    LabeledEdit1->setText(r_.nrdoc);
    cxComboBox4->setCurrentIndex(r_.codTipDocument);
    cxDateEdit2->setText(textData(r_.dataDoc));
    MaskEdit1->setText(textData(r_.dataInreg));
    dxDateEdit1->setText(textData(r_.dataScadenta));
    // The term is not stored but derived: document date 1 March and due date 31 March show 30. If
    // either date is missing, 0 is shown.
    cxCurrencyEdit1->setText(r_.dataDoc.isValid() && r_.dataScadenta.isValid() ? QString::number(r_.dataDoc.daysTo(r_.dataScadenta))
                                                                                : QStringLiteral("0"));
    dxMaskEdit2->setText(textData(r_.dataReceptie));
    dxCurrencyEdit2->setText(QLocale().toString(r_.curs, 'f', 4));
    const int moneda = cxLookupComboBox1->findData(r_.simbolMoneda);
    // An unknown symbol leaves the current choice. This also happens when a reception is loaded
    // before the first showing, as the list is still empty; FormShow then makes the selection.
    if (moneda >= 0)
        cxLookupComboBox1->setCurrentIndex(moneda);
    dxEdit1->setText(r_.nrnir);
    cxButtonEdit1->setText(r_.furnizor);
    cxButtonEdit3->setText(r_.contFurnizor);
    cxButtonEdit2->setText(r_.gestiune);
    cxComboBox2->setEditText(r_.incadrare);
    // a new reception keeps the first regime until a code is chosen
    if (!r_.tvaImplicit.codLista.isEmpty())
        cxComboBox5->setCurrentIndex(regimuriDeducere().indexOf(r_.tvaImplicit.tipLista.trimmed()));
    arataCodTvaImplicit();
    cxButtonEdit13->setText(r_.codSablon);
    cxCheckBox1->setChecked(r_.import);
    cxCheckBox3->setChecked(r_.tvaLaIncasare);
    cxCheckBox5->setChecked(r_.regularizare);
    cxCheckBox7->setChecked(r_.adaugaInFacturi);
    cxCheckBox2->setChecked(r_.plata.activa);
    LMDCheckBox4->setChecked(r_.docDecontare);
    cxTextEdit4->setText(r_.vama.nrdoc);
    cxDateEdit3->setText(textData(r_.vama.data));
    cxCurrencyEdit15->setText(suma(r_.vama.baza));
    cxCurrencyEdit16->setText(suma(r_.vama.tva));
    cxCheckBox9->setChecked(r_.vama.inregistrare);
    LabeledEdit6->setText(r_.delegat);
    LabeledEdit7->setText(r_.ci);
    LabeledEdit8->setText(r_.mijlocTransport);
    LabeledEdit5->setText(r_.nrAuto);
    // The order of the edits decides which name goes to which position. citesteAntetul uses the
    // same two lists; if they differed, names would change places between showing and saving.
    const QList<QLineEdit*> com{dxEdit4, dxEdit3, dxEdit2, dxEdit8}, gest{dxEdit7, dxEdit5, dxEdit6};
    for (int i = 0; i < 4; ++i)
        com[i]->setText(r_.com[i]);
    for (int i = 0; i < 3; ++i)
        gest[i]->setText(r_.gest[i]);
    // Both corrections must be in their edits before arataGrilele at the end, because CalculSume
    // takes them from there and would otherwise put the previous document's figures into r_.
    cxCurrencyEdit11->setText(suma(r_.corectieRon));
    cxCurrencyEdit10->setText(suma(r_.corectieValuta));
    dxCurrencyEdit3->setText(QString::number(r_.nrNota));
    cxButtonEdit10->setText(r_.contract);
    cxButtonEdit12->setText(r_.tipAchizitie394);
    const PlataImediata& p = r_.plata;
    cxTextEdit1->setText(p.nrdoc);
    cxDateEdit1->setText(textData(p.data));
    cxCurrencyEdit3->setText(QString::number(p.nrNota));
    cxCurrencyEdit2->setText(suma(p.sumaRon));
    cxCurrencyEdit7->setText(suma(p.sumaValuta));
    cxButtonEdit4->setText(p.partener);
    cxButtonEdit5->setText(p.contTrezorerie);
    cxButtonEdit14->setText(p.contCard);
    cxButtonEdit11->setText(p.contViramente);
    // The card flag exists on the reception and on its payment; either one ticks the box, and
    // citesteAntetul makes them equal again.
    cxCheckBox8->setChecked(p.cuCard || r_.cuCard);
    cxButtonEdit15->setText(p.codCategorie);
    cxTextEdit3->setText(p.denCategorie);
    dxMemo1->setText(p.explicatii);
    arataGrilele();
}

// Redraws the grids and brings the controls that depend on the lines up to date, then the totals.
// Call it after goods lines were added or removed, since the warehouse lock hangs on whether the
// list is empty.
void TForm30::arataGrilele()
{
    arataLinii(*receptii, r_.marfuri);
    arataLinii(*lav, r_.servicii);
    arataLinii(*descarca, r_.descarcari);
    arataLinii(*plati, r_.plati);
    // the warehouse is chosen before the goods and stays with them
    cxButtonEdit2->setReadOnly(!r_.marfuri.isEmpty());
    // The picker button is found by its object name, so the name here must match the one the
    // button was given; if nothing is found, the step is skipped without notice.
    if (auto* b = findChild<QToolButton*>(QStringLiteral("cxButtonEdit2Button")))
        b->setEnabled(r_.marfuri.isEmpty() && s_.pickers().canOpen(QStringLiteral("TForm174")));
    // lines from quantitative receptions are not added or removed by hand
    BitBtn2->setEnabled(!r_.dinReceptiiCantitative);
    BitBtn3->setEnabled(!r_.dinReceptiiCantitative);
    LMDButton9->setEnabled(!r_.dinReceptiiCantitative && s_.pickers().canOpen(shell::kStockPicker));
    CalculSume();
}

// The header controls into the reception (the lines are kept as they are edited).
void TForm30::citesteAntetul()
{
    // Supplier, supplier account, warehouse and default VAT code are missing here on purpose of
    // design: their lookups put id and name into r_ together when the field is left, and copying
    // the text alone would separate the two.
    r_.nrdoc = LabeledEdit1->text();
    r_.codTipDocument = cxComboBox4->currentIndex();
    r_.tipDocument = cxComboBox4->currentText();
    r_.dataDoc = typedDate(cxDateEdit2->text());
    r_.dataInreg = typedDate(MaskEdit1->text());
    r_.dataScadenta = typedDate(dxDateEdit1->text());
    r_.dataReceptie = typedDate(dxMaskEdit2->text());
    r_.curs = numar(dxCurrencyEdit2);
    r_.simbolMoneda = cxLookupComboBox1->currentData().toString();
    r_.moneda = cxLookupComboBox1->currentText();
    r_.nrnir = dxEdit1->text();
    r_.incadrare = cxComboBox2->currentText();
    r_.codSablon = cxButtonEdit13->text();
    r_.import = cxCheckBox1->isChecked();
    r_.tvaLaIncasare = cxCheckBox3->isChecked();
    r_.regularizare = cxCheckBox5->isChecked();
    r_.adaugaInFacturi = cxCheckBox7->isChecked();
    r_.docDecontare = LMDCheckBox4->isChecked();
    r_.vama.nrdoc = cxTextEdit4->text();
    r_.vama.data = typedDate(cxDateEdit3->text());
    r_.vama.baza = numar(cxCurrencyEdit15);
    r_.vama.tva = numar(cxCurrencyEdit16);
    r_.vama.inregistrare = cxCheckBox9->isChecked();
    r_.delegat = LabeledEdit6->text();
    r_.ci = LabeledEdit7->text();
    r_.mijlocTransport = LabeledEdit8->text();
    r_.nrAuto = LabeledEdit5->text();
    const QList<QLineEdit*> com{dxEdit4, dxEdit3, dxEdit2, dxEdit8}, gest{dxEdit7, dxEdit5, dxEdit6};
    for (int i = 0; i < 4; ++i)
        r_.com[i] = com[i]->text();
    for (int i = 0; i < 3; ++i)
        r_.gest[i] = gest[i]->text();
    r_.corectieRon = numar(cxCurrencyEdit11);
    r_.corectieValuta = numar(cxCurrencyEdit10);
    PlataImediata& p = r_.plata;
    p.activa = cxCheckBox2->isChecked();
    p.nrdoc = cxTextEdit1->text();
    p.data = typedDate(cxDateEdit1->text());
    p.sumaRon = numar(cxCurrencyEdit2);
    p.sumaValuta = numar(cxCurrencyEdit7);
    p.cuCard = cxCheckBox8->isChecked();
    p.explicatii = dxMemo1->text();
    // an edit typed into and not left yet is validated as leaving it would
    for (QLineEdit* e : {cxButtonEdit5, cxButtonEdit14, cxButtonEdit11})
        LookupContPlata(e);
    // The lookup runs only when the text differs from the stored code, so an untouched field costs
    // no query. The partner below is treated alike.
    if (cxButtonEdit15->text().trimmed() != p.codCategorie)
        LookupCategorie();
    if (cxButtonEdit4->text().trimmed() != p.partener)
        LookupPartenerPlata();
    // without a corresponding partner the payment is the supplier's
    if (p.partener.isEmpty())
        p.idPartener = r_.idFurnizor;
    // Keeps the two card flags equal. arataReceptia ticks the box if either is set, so an old true
    // left on the reception would bring back a tick the user had removed.
    r_.cuCard = p.cuCard;
}

// Recomputes the totals from the lines and shows them. It also replaces a VAT total typed by hand,
// so it should run after changes to the lines and not merely to refresh the display.
void TForm30::CalculSume()
{
    // The two edits are the source of the corrections: whatever r_ held for them before is
    // overwritten here.
    r_.corectieRon = numar(cxCurrencyEdit11);
    r_.corectieValuta = numar(cxCurrencyEdit10);
    // The qualifier is needed, because inside the class the plain name finds this method and not
    // the function that does the computing.
    receptions::CalculSume(r_);
    LabeledEdit3->setText(suma(r_.totalFaraTva));
    LabeledEdit9->setText(suma(r_.totalTva));
    LabeledEdit2->setText(suma(r_.totalCuTva));
    cxCurrencyEdit4->setText(suma(r_.totalValuta));
}

// Gathers what loading, posting and saving need: both transactions, user, period, company data and
// the callbacks for open items and posting. It is built anew for each operation, so it carries the
// month and VAT rate valid at that moment.
MediuReceptie TForm30::mediu()
{
    const shell::WorkingContext& ctx = s_.context();
    MediuReceptie m{s_.tg().dgest, wTr_, rTr_, s_.messages(), ctx.NumePrenumeUtilizator, ctx.NumeCalculator,
                    ctx.LunaCurenta, ctx.AnulCurent};
    m.platitorTva = ctx.DataFirma.isplatitor;
    m.cotaStandard = ctx.CotaTVALuna;
    m.centruDecontare = ctx.DataFirma.centrudecontare;
    m.partide = s_.state<shell::PartideDeschise>();
    m.postare = s_.state<shell::PostareDocumente>();
    return m;
}

// An emptied field removes the supplier and refreshes the balances. Otherwise the search runs when
// the name differs from the stored one or when no id is known yet, and aplicaFurnizor gets the
// partner found.
void TForm30::LookupFurnizor()
{
    const QString text = cxButtonEdit1->text().trimmed();
    if (text.isEmpty()) {
        r_.idFurnizor = 0;
        r_.furnizor.clear();
        // Solduri does not touch the advances field, and AlertaAvans returns early without a
        // supplier, so the old figure has to be cleared here.
        cxCurrencyEdit17->setText(suma(0));
        Solduri();
        return;
    }
    if (text != r_.furnizor.trimmed() || r_.idFurnizor == 0)
        cautaPartener(cxButtonEdit1, true, 4, [this](int id) { aplicaFurnizor(id); });
}

// The supplier with its partner type, its own supplier account and its payment days.
void TForm30::aplicaFurnizor(int idPartener)
{
    // The left join keeps a supplier that has no account of its own in the result. An id that is
    // not found leaves r_ as it was.
    platform::db::Query q(rTr_);
    q.setSql(QStringLiteral("select p.DENUMIRE, p.TIPPARTINT, p.IDCONTFURNIZOR, p.NRZILEPLATA, n.DENCONT "
                            "from PARTENERI p left join NCONT n on n.IDCONT=p.IDCONTFURNIZOR where p.IDPARTENER=:id"));
    q.set("id", idPartener);
    q.open();
    if (!q.eof()) {
        r_.idFurnizor = idPartener;
        r_.furnizor = q.field("DENUMIRE").asString().trimmed();
        r_.tipPartInt = q.field("TIPPARTINT").asInt();
        cxButtonEdit1->setText(r_.furnizor);
        // Only a supplier with its own account replaces the account; with 0 the one already in the
        // header stays.
        if (q.field("IDCONTFURNIZOR").asInt() != 0) {
            r_.idContFurnizor = q.field("IDCONTFURNIZOR").asInt();
            r_.contFurnizor = q.field("DENCONT").asString().trimmed();
            cxButtonEdit3->setText(r_.contFurnizor);
        }
        // due from the registration date
        const QDate inreg = typedDate(MaskEdit1->text());
        const int zile = q.field("NRZILEPLATA").asInt();
        // Zero payment days leave term and due date untouched. With 30 days and a registration
        // date of 5 May the due date becomes 4 June; a term typed afterwards is counted from the
        // document date.
        if (zile != 0) {
            cxCurrencyEdit1->setText(QString::number(zile));
            if (inreg.isValid())
                dxDateEdit1->setText(textData(inreg.addDays(zile)));
        }
    }
    if (rTr_.inTransaction())
        rTr_.commit();
    dupaFurnizor();
}

// The partner's alerts come first, because AlertaAvans positions its own window above the alerts
// already on screen.
void TForm30::dupaFurnizor()
{
    shell::readScoped(rTr_, s_.messages(), texte::kReceptieIntrari,
                      [&] { shell::ArataAlertelePartenerului(s_.tg().dgest, rTr_, r_.idFurnizor, 2); });
    Solduri();
    AlertaAvans();
}

// Shows what is owed on the account and on invoices. The balance functions are callbacks that may
// not be installed; the amount then stays 0.
void TForm30::Solduri(bool siFacturi)
{
    const shell::SolduriPartener& b = s_.state<shell::SolduriPartener>();
    platform::db::Database& db = s_.tg().dgest;
    double cont = 0, facturi = 0;
    shell::readScoped(rTr_, s_.messages(), texte::kReceptieIntrari, [&] {
        // With account and supplier known, the balance is that supplier's share of the account;
        // with the account alone, it is the balance of the whole account.
        if (r_.idContFurnizor != 0 && r_.idFurnizor != 0 && b.soldContPartener)
            cont = b.soldContPartener(r_.idContFurnizor, r_.idFurnizor, db, rTr_);
        else if (r_.idContFurnizor != 0 && b.soldCont)
            cont = b.soldCont(r_.idContFurnizor, db, rTr_);
        if (r_.idFurnizor != 0 && b.soldTrezorerie)
            facturi = b.soldTrezorerie(r_.idFurnizor, db, rTr_);
    });
    cxCurrencyEdit13->setText(suma(cont));
    // The invoice balance depends on the supplier and not on the account, so a change of account
    // alone passes false and leaves the field as it is.
    if (siFacturi)
        cxCurrencyEdit14->setText(suma(facturi));
}

void TForm30::AlertaAvans()
{
    const shell::SolduriPartener& b = s_.state<shell::SolduriPartener>();
    if (r_.idFurnizor == 0 || !b.soldAvans)
        return;
    double avans = 0;
    shell::readScoped(rTr_, s_.messages(), texte::kReceptieIntrari,
                      [&] { avans = b.soldAvans(r_.idFurnizor, QStringLiteral("Platit"), s_.tg().dgest, rTr_); });
    // The field is set before the test, so an advance that is used up shows as zero; the alert
    // window appears only for a positive amount.
    cxCurrencyEdit17->setText(suma(avans));
    if (avans <= 0)
        return;
    auto* a = new shell::FereastraAlerta(QStringLiteral("Avansuri furnizor ") + cxButtonEdit1->text(),
                                         QStringLiteral("Exista un avans platit catre furnizor in valoare de ") + suma(avans));
    a->arata();
    // above the partner's own alerts, which take the same corner
    int sus = a->y();
    // Finds a place above the alerts already visible, with a gap of 8 pixels. For a height of 100
    // and others at 600 and 492 the candidates are 492 and 384, and the smallest, 384, wins. The
    // alert itself is left out, or it would move away from its own position.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != a && w->isVisible() && qobject_cast<shell::FereastraAlerta*>(w))
            sus = std::min(sus, w->y() - a->height() - 8);
    a->move(a->x(), sus);
}

// Turns the current service line into the reversal of the advance chosen in TForm957. Without a
// valid current row it does nothing, and the row is selected again after the redraw so the user
// stays on it.
void TForm30::stornoAvans(const AvansFurnizor& a)
{
    const int r = lav->currentRow();
    if (r < 0 || r >= r_.servicii.size())
        return;
    // Currency and rate come from the controls, since r_ may not have received the latest header
    // values yet. The qualifier picks the free function and not this method.
    receptions::stornoAvans(r_.servicii[r], a, cxLookupComboBox1->currentData().toString(), numar(dxCurrencyEdit2));
    arataLinii(*lav, r_.servicii);
    lav->positionOnRow(r);
    CalculSume();
}

// A new regime keeps the default VAT code only when the code still exists.
void TForm30::cxComboBox5Change()
{
    const QString cod = cxButtonEdit19->text().trimmed();
    std::optional<CodTvaLinie> t;
    if (!cod.isEmpty() && cxComboBox5->currentIndex() >= 0) {
        // The same code is looked up again under the new regime, whose position in the list is
        // passed along. The list order of regimuriDeducere therefore matters.
        t = codTvaAchizitii(rTr_, cod, cxComboBox5->currentIndex());
        if (rTr_.inTransaction())
            rTr_.commit();
    }
    if (!t)
        cxComboBox5->setCurrentIndex(-1);
    aplicaCodTvaImplicit(t);
}

// The one place that changes the default VAT code. An empty value resets it and clears its fields,
// and a code without a rate counts as 0. Lines already entered keep the code they were given when
// added.
void TForm30::aplicaCodTvaImplicit(const std::optional<CodTvaLinie>& t)
{
    r_.tvaImplicit = t.value_or(CodTvaLinie{});
    r_.cotaTva = r_.tvaImplicit.cota.value_or(0);
    arataCodTvaImplicit();
}

void TForm30::arataCodTvaImplicit()
{
    cxButtonEdit19->setText(r_.tvaImplicit.codLista);
    // Shown without decimals, so 19.0 appears as 19; r_.cotaTva keeps the full value.
    cxCurrencyEdit6->setText(QLocale().toString(r_.cotaTva, 'f', 0));
    cxTextEdit32->setText(r_.tvaImplicit.codSaft);
    cxTextEdit33->setText(r_.tvaImplicit.taxType);
}

// Finds the typed account in the chart. An unchanged text with a known id costs no query, and an
// id of 0 from the search leaves the stored account in place.
void TForm30::LookupContFurnizor()
{
    const QString text = cxButtonEdit3->text().trimmed();
    if (text.isEmpty()) {
        if (!r_.contFurnizor.isEmpty())
            cxCurrencyEdit13->setText(suma(0));
        r_.idContFurnizor = 0;
        r_.contFurnizor.clear();
        return;
    }
    if (text == r_.contFurnizor && r_.idContFurnizor != 0)
        return;
    // the chart without the month's suffix
    const auto [idCont, simbol] = contAnalitic(cxButtonEdit3, QStringLiteral("NCONT"), r_.contFurnizor);
    if (idCont == 0)
        return;
    r_.idContFurnizor = idCont;
    r_.contFurnizor = simbol;
    // The supplier is the same, so only the account balance is redrawn.
    Solduri(false);
    AlertaAvans();
}

// The typed text can match no warehouse, one or several. One match is taken with id and full name;
// none brings a message and the focus back; several open the picker already searching for the
// text. The user's id goes into the search.
void TForm30::LookupGestiune()
{
    const QString text = cxButtonEdit2->text().trimmed();
    if (text == r_.gestiune.trimmed() && r_.idGestionar != 0)
        return;
    if (text.isEmpty()) {
        r_.idGestionar = 0;
        return;
    }
    const QList<NamedId> gasite = findWarehouses(rTr_, text, true, s_.context().IdUtilizator);
    if (rTr_.inTransaction())
        rTr_.commit();
    if (gasite.isEmpty()) {
        s_.messages().eroare(texte::kReceptieIntrari, QStringLiteral("Gestiunea introdusa nu exista"));
        cxButtonEdit2->setFocus();
    } else if (gasite.size() == 1) {
        r_.idGestionar = gasite.first().id;
        r_.gestiune = gasite.first().name;
        cxButtonEdit2->setText(r_.gestiune);
    } else if (s_.pickers().canOpen(QStringLiteral("TForm174"))) {
        s_.pickers().setSearch(QStringLiteral("TForm174"), {-1, text});
        s_.pickers().open(QStringLiteral("TForm174"), 17);
    }
}

// The default purchase VAT code: the lines added later take it.
void TForm30::LookupCodTva()
{
    // An empty or unknown code leaves t empty, which clears the default code together with its
    // rate and tax fields. The chosen regime takes part in the search.
    std::optional<CodTvaLinie> t;
    if (!cxButtonEdit19->text().trimmed().isEmpty()) {
        t = codTvaAchizitii(rTr_, cxButtonEdit19->text(), cxComboBox5->currentIndex());
        if (rTr_.inTransaction())
            rTr_.commit();
    }
    aplicaCodTvaImplicit(t);
}

void TForm30::adaugaMarfa()
{
    if (r_.dinReceptiiCantitative)
        return;
    // The warehouse must be known before the first line, because arataGrilele locks the field as
    // soon as goods exist.
    if (r_.idGestionar == 0) {
        s_.messages().eroare(QStringLiteral("Receptii contabile"), QStringLiteral("Selectati gestiunea /depozitul ..."));
        cxButtonEdit2->setFocus();
        return;
    }
    LinieMarfa l;
    // The line gets its own copy of the default VAT code; a later change of the default affects
    // the lines added after it.
    l.tva = r_.tvaImplicit;
    r_.marfuri << l;
    arataGrilele();
    receptii->positionOnRow(r_.marfuri.size() - 1);
    receptii->setFocus();
}

// A stored lot that stock was issued from, or returned against, keeps its line.
void TForm30::stergeMarfa()
{
    // Deletes the selected goods lines in three steps: check the stored lots, give reservations
    // back in the database, then remove the lines from the list. One line that may not go cancels
    // the whole deletion, since the checks run before anything is changed.
    QList<int> randuri;
    for (int r : receptii->selectedRows())
        if (r >= 0 && r < r_.marfuri.size())
            randuri << r;
    if (r_.dinReceptiiCantitative || randuri.isEmpty())
        return;
    for (int r : randuri) {
        const LinieMarfa& l = r_.marfuri[r];
        // A line without a stored lot has nothing issued from it, and a line with a negative
        // quantity is a reversal, handled by its reservation further down.
        if (l.idstoc == 0 || l.cantitate <= 0)
            continue;
        // Tells whether the given table holds a quantity for this lot. A sum without grouping
        // returns one row even if nothing matches, so the field can be read without testing for
        // the end. The table name is put into the text because SQL parameters cannot stand for
        // names.
        const auto miscat = [&](const char* tabela) {
            platform::db::Query q(rTr_);
            q.setSql(QStringLiteral("select sum(CANTITATE) from %1 where IDINDEX=:param").arg(QLatin1String(tabela)));
            q.set("param", l.idstoc);
            q.open();
            const double v = q.field(0).asDouble();
            if (rTr_.inTransaction())
            rTr_.commit();
            return v != 0;
        };
        if (miscat("OUTART")) {
            s_.messages().eroare(texte::kReceptieIntrari, QStringLiteral("Articolul nu poate fi sters deoarece sunt efectuate iesiri !!!"));
            return;
        }
        if (miscat("INART")) {
            s_.messages().eroare(QStringLiteral("Receptie intrari "),
                                 QStringLiteral("Articolul nu poate fi sters deoarece sunt efectuate iesiri (Retur) !!!"));
            return;
        }
    }
    if (!s_.messages().confirma(QStringLiteral("Intrare Aviz de insotire /Factura "), QStringLiteral("Sigur sterg poztiile selectate ?"), 1))
        return;
    // a reversal line gives its reservation back
    try {
        // The database goes first. If releasing a reservation fails, everything is rolled back and
        // the method ends with the lines still in the grid, so screen and reservations agree.
        shell::IncepeTranzactie(wTr_, true);
        platform::db::Query q(wTr_);
        for (int r : randuri)
            if (r_.marfuri[r].cantitate < 0) {
                q.setSql(QStringLiteral("execute procedure DELETE_IESTMP_IDUNIC(:iddoctmp, :idunic)"));
                q.set("iddoctmp", r_.idDocTmp);
                // idUnic picks the reservation of this one line among those stored under the same
                // temporary key.
                q.set("idunic", r_.marfuri[r].idUnic);
                q.execute();
            }
        shell::CommitTranzactie(wTr_, false);
    } catch (const std::exception&) {
        shell::RollbackTranzactie(wTr_, false);
        return;
    }
    // Highest index first. With rows 1 and 3 selected, removing 1 first would move the old row 3
    // to position 2, and the next step would delete the wrong line.
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri)
        r_.marfuri.removeAt(r);
    // A full redraw and not just this grid: if the last line is gone, the warehouse field opens
    // again.
    arataGrilele();
}

// Needs no warehouse, unlike a goods line. The quantity starts at 1 so that the user can go
// straight to the price.
void TForm30::adaugaServiciu()
{
    LinieServiciu l;
    l.tva = r_.tvaImplicit;
    l.cantitate = 1;
    r_.servicii << l;
    arataLinii(*lav, r_.servicii);
    lav->positionOnRow(r_.servicii.size() - 1);
    lav->setFocus();
}

void TForm30::stergeServiciu()
{
    QList<int> randuri;
    for (int r : lav->selectedRows())
        if (r >= 0 && r < r_.servicii.size())
            randuri << r;
    if (randuri.isEmpty() || !s_.messages().confirma(texte::kReceptieIntrari, QStringLiteral("Sigur sterg inregistrarea?"), 1))
        return;
    // From the highest index down, so that the removals do not shift the rows still waiting.
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri)
        r_.servicii.removeAt(r);
    arataLinii(*lav, r_.servicii);
    CalculSume();
}

// Fetches the rate of the chosen currency for the registration date. Lei need none, so nothing
// happens for them.
void TForm30::cxButton4Click()
{
    const QString simbol = cxLookupComboBox1->currentData().toString();
    if (simbol == QLatin1String("RON"))
        return;
    const double inainte = numar(dxCurrencyEdit2);
    const std::optional<double> curs =
        s_.state<shell::CursuriValutare>().cursCuDescarcare(simbol, typedDate(MaskEdit1->text()));
    // No answer keeps the typed rate, while 0 and -1 are not usable rates and become 1. A missing
    // answer over an empty field thus also ends at 1.
    double nou = curs.value_or(inainte);
    if (nou == 0 || nou == -1)
        nou = 1;
    dxCurrencyEdit2->setText(QLocale().toString(nou, 'f', 4));
    // The warning appears only if the rate really changed and there are lines whose prices were
    // based on the old one.
    if (nou != inainte && (!r_.marfuri.isEmpty() || !r_.servicii.isEmpty()))
        s_.messages().eroare(QStringLiteral("Receptie furnizori"), kCursSchimbat);
}

// Spreads an amount over the goods prices in the way chosen in the panel. An empty field counts as
// zero and is refused; a negative amount passes the check.
void TForm30::cxButton54Click()
{
    const double a = numar(cxCurrencyEdit5);
    if (a == 0) {
        s_.messages().eroare(QStringLiteral("Receptie intrari"), QStringLiteral("Introduceti Valoare de repartizat"));
        return;
    }
    const std::optional<FelRepartizare> fel = cxRadioButton1->isChecked()   ? std::optional(FelRepartizare::Proportional)
                                              : cxRadioButton3->isChecked() ? std::optional(FelRepartizare::Constant)
                                              : cxRadioButton2->isChecked() ? std::optional(FelRepartizare::Procent)
                                                                            : std::nullopt;
    // Without a chosen method the panel simply stays open with the amount in it.
    if (!fel)
        return;
    // The distribution works on r_, so the typed rate has to be there first.
    r_.curs = numar(dxCurrencyEdit2);
    repartizeaza(r_, a, *fel);
    cxCurrencyEdit5->clear();
    cxTabControl20->hide();
    arataGrilele();
}

// Stores the accounts of the selected goods lines, paired with their items, as defaults for the
// current warehouse. The pairs are written in one transaction, so either they are all kept or none
// is.
void TForm30::salveazaGestiuneaImplicita()
{
    QList<std::pair<QString, int>> conturi;
    for (int r : receptii->selectedRows())
        if (r >= 0 && r < r_.marfuri.size())
            conturi.append({r_.marfuri[r].idprod, r_.marfuri[r].idcontd});
    try {
        shell::IncepeTranzactie(wTr_, true);
        salveazaConturiImplicite(wTr_, conturi, r_.idGestionar);
        shell::CommitTranzactie(wTr_, false);
        s_.messages().eroare(QString(), QStringLiteral("Operatiune realizata cu succes "));
    } catch (const std::exception& e) {
        // The text is prepared before the rollback and shown after it, so the transaction is not
        // held open while the user reads the message.
        const QString text = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(wTr_, false);
        s_.messages().eroare(QString(), text);
    }
}

// The lots listed are those held by the supplier, so one must be chosen first. TForm115 works
// directly on r_ by reference, which is why grid and totals are refreshed after it closes, however
// it was closed.
void TForm30::adaugaDescarcari()
{
    if (r_.idFurnizor == 0) {
        s_.messages().eroare(QStringLiteral("Receptie intrari"), QStringLiteral("Selectati furnizorul "));
        return;
    }
    TForm115 w(s_, r_, this);
    w.exec();
    arataLinii(*descarca, r_.descarcari);
    CalculSume();
}

// Adds one quantitative reception to r_ and redraws the window from it. Since arataReceptia
// rewrites the whole header, the caller must have run citesteAntetul before, as the LMDButton1
// handler does. The qualifier selects the free function that does the loading.
void TForm30::incarcaReceptieCantitativa(int idDocTmp)
{
    MediuReceptie m = mediu();
    receptions::incarcaReceptieCantitativa(m, r_, idDocTmp);
    if (rTr_.inTransaction())
        rTr_.commit();
    arataReceptia();
}

// Builds the accounting note for the document as it stands and shows it before saving. The header
// is read first because the note is made from r_; the viewer then finds the note by the temporary
// key. If no note can be made, a message says so.
void TForm30::LMDButton2Click()
{
    citesteAntetul();
    MediuReceptie m = mediu();
    if (!EfectuareNotaContabilaPeLinie(r_, m)) {
        s_.messages().eroare(texte::kTitluKorvane, texte::kFaraNota);
        return;
    }
    s_.state<shell::NoteDocument>().arata(r_.idDocTmp);
}

void TForm30::BitBtn5Click()
{
    setResult(QDialog::Accepted);
    citesteAntetul();
    MediuReceptie m = mediu();
    FocusVerificare focus = FocusVerificare::Niciunul;
    // The outcome and the field to correct come back separately. r_ may be changed by saving, so
    // the reception number is shown again even if the window stays open.
    const RezultatSalvare rez = salveazaReceptia(r_, m, &focus);
    dxEdit1->setText(r_.nrnir);
    // Takes the user to the field that the check rejected. With other outcomes the focus stays
    // where it is.
    if (focus == FocusVerificare::DataInregistrarii)
        MaskEdit1->setFocus();
    else if (focus == FocusVerificare::TipDocument)
        cxComboBox4->setFocus();
    // Only a completed save closes the window. Closing deletes the working rows, which a failed or
    // cancelled save still needs for the next attempt.
    if (rez == RezultatSalvare::Salvat)
        close();
}

// Does nothing without a current row or for a line that has no item yet.
void TForm30::arataIstoric(int row)
{
    if (row < 0 || row >= r_.marfuri.size() || r_.marfuri[row].idprod.trimmed().isEmpty())
        return;
    // justFactNir is a direct child of this window, so its geometry is in the window's coordinates
    // and mapToGlobal gives the right screen position for the popup.
    showItemHistory(this, rTr_, r_.marfuri[row].idprod.trimmed(), mapToGlobal(justFactNir->geometry().topLeft()),
                    {QStringLiteral("Nr. doc"), QStringLiteral("Cant."), true});
}

// The quantitative receptions linked under this window's key, read when asked for.
void TForm30::arataReceptiileIncarcate()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    // The dialog lives on the stack and owns the grid and the button, so they go away with it when
    // the method returns.
    QDialog panou(this);
    panou.setObjectName(QStringLiteral("ReceptiiIncarcate"));
    panou.setWindowTitle(QStringLiteral("Receptii incarcate"));
    auto* lista = new platform::ui::Grid(&panou, {GridColumn(QStringLiteral("NRDOCTMP"), QStringLiteral("Nr. document")),
                                                  GridColumn(QStringLiteral("DATA"), QStringLiteral("Data doc."), ValueKind::Date, 90),
                                                  GridColumn(QStringLiteral("PARTENER"), QStringLiteral("Partener"), ValueKind::Text, 220)});
    lista->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    auto* iesire = button(&panou, QStringLiteral("&Iesire"), "iesireIncarcate");
    connect(iesire, &QPushButton::clicked, &panou, &QDialog::accept);
    auto* l = new QVBoxLayout(&panou);
    l->addWidget(lista, 1);
    l->addWidget(iesire, 0, Qt::AlignRight);
    platform::db::Query q(rTr_);
    q.setSql(QStringLiteral("select NRDOCTMP, DATA, PARTENER from DOCTEMPPREL where IDDOC=:iddoc"));
    // In this table IDDOC holds the temporary key and not the id of a saved document.
    q.set("iddoc", r_.idDocTmp);
    q.execute();
    lista->fill(q);
    // The rows are already in the grid, so query and transaction are closed before exec; otherwise
    // they would stay open for as long as the user looks at the list.
    q.close();
    if (rTr_.inTransaction())
        rTr_.commit();
    platform::ui::closeOnEscape(&panou);
    panou.resize(520, 280);
    panou.exec();
}

// Removes what was stored under the temporary key: template cache, accounting note, links to
// quantitative receptions and stock reservations. An empty key means that nothing was stored yet.
void TForm30::stergeRandurileDeLucru()
{
    if (r_.idDocTmp.isEmpty())
        return;
    try {
        shell::IncepeTranzactie(wTr_, true);
        platform::db::Query q(wTr_);
        // The four statements share the parameter name, so one loop serves them, and one
        // transaction makes them succeed or fail together. An error is rolled back without a
        // message, so that it does not keep the window from closing.
        for (const char* sql : {"delete from cachesabloane where iddoc=:param", "delete from nctemp where iddoc=:param",
                                "delete from doctempprel where iddoc=:param", "execute procedure DELETE_IESTMP(:param)"}) {
            q.setSql(QString::fromLatin1(sql));
            q.set("param", r_.idDocTmp);
            q.execute();
        }
        shell::CommitTranzactie(wTr_, false);
    } catch (const std::exception&) {
        shell::RollbackTranzactie(wTr_, false);
    }
}

// Runs after a save as well as when the entry is given up. Saving has finished by then, so the
// working rows are no longer needed in either case.
void TForm30::closeEvent(QCloseEvent* e)
{
    stergeRandurileDeLucru();
    QDialog::closeEvent(e);
}

} // namespace receptions
