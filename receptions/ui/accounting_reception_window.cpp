#include "receptions/ui/accounting_reception_window.h"

#include "platform/db/query.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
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
#include "receptions/ui/reception_controls.h"
#include "shell/commands/document_notes_viewer.h"
#include "shell/commands/document_posting.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/commands/open_items.h"
#include "shell/commands/stock_choice.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/transactions.h"
#include "shell/text/month_dates.h"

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
#include <QFrame>
#include <QRadioButton>
#include <QToolButton>
#include <QAbstractItemView>
#include <QVBoxLayout>

namespace receptions {

namespace {

QPointer<TForm30> g_instance;

const QString kCursSchimbat =
    QStringLiteral(" Atentie !!! Ati modificat cursul valutar !!! Refaceti preturile de achizitie in Ron sau valuta !!! ");

QString suma(double v)
{
    return QLocale().toString(v, 'f', 2);
}

double numar(const QLineEdit* e)
{
    std::optional<double> v;
    return typedNumber(e->text(), v) && v ? *v : 0;
}

QString textData(const QDate& d)
{
    return d.isValid() ? shell::TextDinData(d) : QString();
}

} // namespace

TForm30* TForm30::instance() { return g_instance.data(); }

TForm30::TForm30(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm30"));
    setWindowTitle(QStringLiteral("Receptii contabile"));
    g_instance = this;

    LabeledEdit1 = lineEdit(this, "LabeledEdit1");
    cxComboBox4 = new QComboBox(this);
    cxComboBox4->setObjectName(QStringLiteral("cxComboBox4"));
    for (const QString& t : texte::kTipuriDocument)
        cxComboBox4->addItem(t);
    cxDateEdit2 = lineEdit(this, "cxDateEdit2");
    MaskEdit1 = lineEdit(this, "MaskEdit1");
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
    cxButtonEdit19 = lineEdit(this, "cxButtonEdit19");
    cxCurrencyEdit6 = lineEdit(this, "cxCurrencyEdit6");
    cxCurrencyEdit6->setReadOnly(true);
    cxButtonEdit13 = lineEdit(this, "cxButtonEdit13");
    cxCheckBox3 = checkBox(this, QStringLiteral("TVA la incasare"), "cxCheckBox3");
    cxCheckBox5 = checkBox(this, QStringLiteral("Regularizari TVA"), "cxCheckBox5");
    cxCheckBox7 = checkBox(this, QStringLiteral("Adauga in facturi de plata"), "cxCheckBox7");
    cxCheckBox7->setChecked(true);
    cxCheckBox2 = checkBox(this, QStringLiteral("Plata receptie"), "cxCheckBox2");
    LMDCheckBox4 = checkBox(this, QStringLiteral("Doc. pentru decontare"), "LMDCheckBox4");
    cxTextEdit4 = lineEdit(this, "cxTextEdit4");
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
    cxCurrencyEdit2 = lineEdit(this, "cxCurrencyEdit2");
    cxButtonEdit5 = lineEdit(this, "cxButtonEdit5");
    cxButtonEdit4 = lineEdit(this, "cxButtonEdit4");
    cxTextEdit2 = lineEdit(this, "cxTextEdit2");
    dxMemo1 = lineEdit(this, "dxMemo1");
    dxMemo1->setMaxLength(2000);

    receptii = new platform::ui::Grid(this, coloaneGrila(coloaneMarfa()));
    receptii->setObjectName(QStringLiteral("receptii"));
    descarca = new platform::ui::Grid(this, coloaneGrila(coloaneDescarcare()));
    descarca->setObjectName(QStringLiteral("descarca"));
    lav = new platform::ui::Grid(this, coloaneGrila(coloaneServiciu()));
    lav->setObjectName(QStringLiteral("lav"));
    lav->setMultiSelect(true);
    plati = new platform::ui::Grid(this, coloaneGrila(coloanePlata()));
    plati->setObjectName(QStringLiteral("plati"));
    for (platform::ui::Grid* g : {receptii, descarca, lav, plati})
        g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));

    BitBtn2 = button(this, QStringLiteral("&Adauga"), "BitBtn2");
    BitBtn3 = button(this, QStringLiteral("S&terge"), "BitBtn3");
    adaugaServ = button(this, QStringLiteral("Adauga ser&viciu"), "adaugaServ");
    stergeServ = button(this, QStringLiteral("Sterge servi&ciu"), "stergeServ");
    cxButton1 = button(this, QStringLiteral("Incarca &receptii"), "cxButton1");
    cxButton1->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm120")));
    LMDButton1 = button(this, QStringLiteral("A&dauga pozitii storno"), "LMDButton1");
    LMDButton1->setEnabled(s_.pickers().canOpen(shell::kStockPicker));
    stocuriTerti = button(this, QStringLiteral("Stoc&uri la terti"), "stocuriTerti");
    ordinePlata = button(this, QStringLiteral("Ordine de &plata"), "ordinePlata");
    ordinePlata->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm278")));
    LMDButton2 = button(this, QStringLiteral("&Operatii contabile"), "LMDButton2");
    BitBtn5 = button(this, QStringLiteral("&Salveaza"), "BitBtn5");
    BitBtn4 = button(this, QStringLiteral("&Iesire"), "BitBtn4");
    LMDButton2->setEnabled(static_cast<bool>(s_.state<shell::NoteDocument>().arata));

    // the cost tools: a distribution panel and the grids' context menus
    cxTabControl20 = new QFrame(this);
    cxTabControl20->setObjectName(QStringLiteral("cxTabControl20"));
    static_cast<QFrame*>(cxTabControl20)->setFrameShape(QFrame::StyledPanel);
    cxCurrencyEdit5 = lineEdit(cxTabControl20, "cxCurrencyEdit5");
    cxRadioButton1 = new QRadioButton(QStringLiteral("Proportional in functie  de valoare fara tva"), cxTabControl20);
    cxRadioButton3 = new QRadioButton(QStringLiteral("Valoare constanta adunata la pret"), cxTabControl20);
    cxRadioButton2 = new QRadioButton(QStringLiteral("Procent %"), cxTabControl20);
    auto* aplica = button(cxTabControl20, QStringLiteral("Ap&lica"), "cxButton54");
    auto* renunta = button(cxTabControl20, QStringLiteral("Renu&nta"), "cxButton53");
    auto* panou = new QHBoxLayout(cxTabControl20);
    panou->addWidget(new QLabel(QStringLiteral("Valoare de repartizat"), cxTabControl20));
    for (QWidget* c : std::initializer_list<QWidget*>{cxCurrencyEdit5, cxRadioButton1, cxRadioButton3, cxRadioButton2, aplica, renunta})
        panou->addWidget(c);
    cxTabControl20->hide();
    connect(aplica, &QPushButton::clicked, this, &TForm30::cxButton54Click);
    connect(renunta, &QPushButton::clicked, cxTabControl20, &QWidget::hide);
    const auto meniu = [this](QWidget* grila, const char* text, auto&& fapta) {
        grila->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(menuAction(grila, QString::fromUtf8(text), ""), &QAction::triggered, this, fapta);
    };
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
        tvaVamaDinServicii(r_, selectate(), s_.context().CotaTVALuna);
        dupa();
    });

    // header: four captioned fields a row
    auto* head = new QGridLayout;
    head->setVerticalSpacing(2);
    int row = 0, col = 0;
    const auto field = [&](const char* caption, QWidget* w, const char* picker = nullptr, int mod = 0) {
        head->addWidget(new QLabel(QString::fromUtf8(caption), this), row, col * 2);
        if (picker) {
            auto* pair = new QHBoxLayout;
            pair->setSpacing(2);
            pair->addWidget(w, 1);
            auto* b = new QToolButton(this);
            b->setObjectName(w->objectName() + QStringLiteral("Button"));
            b->setText(QStringLiteral("..."));
            b->setFocusPolicy(Qt::NoFocus);
            const QString nume = QLatin1String(picker);
            b->setEnabled(s_.pickers().canOpen(nume));
            connect(b, &QToolButton::clicked, this, [this, nume, mod] { s_.pickers().open(nume, mod); });
            pair->addWidget(b);
            head->addLayout(pair, row, col * 2 + 1);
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
    field("Data scadenta", dxDateEdit1);
    field("Furnizor", cxButtonEdit1, "TForm68", 4);
    field("Cont furnizor", cxButtonEdit3, "TForm33", 52);
    field("Gestiune/Depozit", cxButtonEdit2, "TForm174", 17);
    field("Nr. nir", dxEdit1);
    field("Data receptiei", dxMaskEdit2);
    field("Moneda", cxLookupComboBox1);
    field("Curs valutar", dxCurrencyEdit2);
    field("Incadrare", cxComboBox2);
    field("Cod lista TVA implicita", cxButtonEdit19);
    field("Cota TVA", cxCurrencyEdit6);
    field("Cod sablon contabil", cxButtonEdit13);
    field("Nr. doc. TVA vama", cxTextEdit4);
    field("Baza TVA vama", cxCurrencyEdit15);
    field("TVA vama", cxCurrencyEdit16);
    head->addWidget(cxCheckBox9, row, col * 2, 1, 2);
    for (int c = 0; c < 5; ++c)
        head->setColumnStretch(c * 2 + 1, 1);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {cxCheckBox1, cxCheckBox3, cxCheckBox5, cxCheckBox7, cxCheckBox2, LMDCheckBox4})
        checks->addWidget(c);
    checks->addStretch(1);
    checks->addWidget(cxButton4);
    checks->addWidget(LMDButton2);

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
    justFactNir->addTab(tab(receptii, {cxButton1, BitBtn2, BitBtn3, LMDButton1}), QStringLiteral("Receptie articole"));
    justFactNir->addTab(tab(descarca, {stocuriTerti}), QStringLiteral("Descarcare gestiune prelucrari la terti"));
    justFactNir->addTab(tab(lav, {adaugaServ, stergeServ}), QStringLiteral("Prestari servicii / alte operatii"));
    justFactNir->addTab(tab(plati, {ordinePlata}), QStringLiteral("Plati efectuate"));
    auto* plata = new QWidget(this);
    auto* pl = new QGridLayout(plata);
    const std::pair<const char*, QLineEdit*> campuriPlata[] = {
        {"Nr. document", cxTextEdit1},       {"din data", cxDateEdit1},       {"Suma  in RON", cxCurrencyEdit2},
        {"Cont trezorerie", cxButtonEdit5},  {"Partener corespondent", cxButtonEdit4},
        {"Cod categorie", cxTextEdit2},      {"Explicatii", dxMemo1}};
    for (int i = 0; i < 7; ++i) {
        pl->addWidget(new QLabel(QString::fromUtf8(campuriPlata[i].first), plata), i, 0);
        pl->addWidget(campuriPlata[i].second, i, 1);
    }
    pl->setRowStretch(7, 1);
    pl->setColumnStretch(2, 1);
    justFactNir->addTab(plata, QStringLiteral("Plata document /Inchide avansuri de trezorerie"));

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
    l->addLayout(checks);
    l->addWidget(justFactNir, 1);
    l->addWidget(cxTabControl20);
    l->addLayout(totals);
    l->addLayout(people);
    l->addLayout(bottom);
    resize(1340, 700);

    platform::ui::enterMovesFocus(this, {LabeledEdit1, cxDateEdit2, MaskEdit1, dxDateEdit1, cxButtonEdit1, cxButtonEdit3,
                                         dxEdit1, dxMaskEdit2, dxCurrencyEdit2, cxButtonEdit19, cxButtonEdit13,
                                         LabeledEdit6, LabeledEdit7, LabeledEdit8, LabeledEdit5, dxEdit4, dxEdit3, dxEdit2,
                                         dxEdit8, dxEdit7, dxEdit5});
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, &TForm30::LookupFurnizor);
    connect(cxButtonEdit3, &QLineEdit::editingFinished, this, &TForm30::LookupContFurnizor);
    connect(cxButtonEdit2, &QLineEdit::editingFinished, this, &TForm30::LookupGestiune);
    connect(cxButtonEdit19, &QLineEdit::editingFinished, this, &TForm30::LookupCodTva);
    for (QLineEdit* e : {cxCurrencyEdit11, cxCurrencyEdit10})
        connect(e, &QLineEdit::editingFinished, this, &TForm30::CalculSume);
    connect(cxButton4, &QPushButton::clicked, this, &TForm30::cxButton4Click);
    // a typed rate: not above 0 gives 1; the lines keep their prices until rebuilt
    connect(dxCurrencyEdit2, &QLineEdit::editingFinished, this, [this] {
        const double curs = numar(dxCurrencyEdit2);
        dxCurrencyEdit2->setText(QLocale().toString(curs > 0 ? curs : 1.0, 'f', 4));
        if (!r_.marfuri.isEmpty() || !r_.servicii.isEmpty())
            s_.messages().eroare(QStringLiteral("Receptie furnizori"), kCursSchimbat);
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
    connect(cxButton1, &QPushButton::clicked, this, [this] {
        citesteAntetul();
        // the register leaves out the receptions already linked under this key
        s_.pickers().setSearch(QStringLiteral("TForm120"), {-1, r_.idDocTmp});
        s_.pickers().open(QStringLiteral("TForm120"), 1);
    });
    connect(LMDButton1, &QPushButton::clicked, this, [this] {
        s_.state<shell::StockChoice>().setRequest({0, r_.idDocTmp, r_.idDoc, 0, 0, {}});
        s_.pickers().open(shell::kStockPicker, 8);
    });
    connect(ordinePlata, &QPushButton::clicked, this, [this] { s_.pickers().open(QStringLiteral("TForm278"), 1); });
    connect(BitBtn5, &QPushButton::clicked, this, &TForm30::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::close);

    // the item and account cells are chosen in their pickers by a double click
    const auto alege = [this](platform::ui::Grid* g, std::initializer_list<std::tuple<const char*, const char*, int>> celule) {
        QList<std::tuple<QString, QString, int>> lista;
        for (const auto& [camp, picker, mod] : celule)
            lista.append({QLatin1String(camp), QLatin1String(picker), mod});
        connect(g->view(), &QAbstractItemView::doubleClicked, this, [this, g, lista](const QModelIndex& index) {
            const QString camp = g->data().column(index.column()).field;
            for (const auto& [c, picker, mod] : lista)
                if (c == camp && s_.pickers().canOpen(picker))
                    s_.pickers().open(picker, mod);
        });
    };
    alege(receptii, {{"idprod", "TForm67", 40}, {"denumirearticol", "TForm67", 40}, {"gestcont", "TForm33", 83},
                     {"lav2LOCATIA", "TForm179", 10}});
    // the item's possible states, only for a line that has an item
    connect(receptii->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int r = receptii->currentRow();
        if (receptii->data().column(index.column()).field != QLatin1String("lav2STARE") || r < 0 || r >= r_.marfuri.size()
            || r_.marfuri[r].idprod.isEmpty() || !s_.pickers().canOpen(QStringLiteral("TForm388")))
            return;
        s_.pickers().setSearch(QStringLiteral("TForm388"), {0, r_.marfuri[r].idprod});
        s_.pickers().open(QStringLiteral("TForm388"), 2);
    });
    alege(lav, {{"contconsum", "TForm33", 160}});
    legaGrila(receptii, r_.marfuri, coloaneMarfa());
    legaGrila(lav, r_.servicii, coloaneServiciu());
    legaGrila(descarca, r_.descarcari, coloaneDescarcare());
    legaGrila(plati, r_.plati, coloanePlata());
    platform::ui::closeOnEscape(this);
}

TForm30::~TForm30() = default;

// A typed cell goes through the column's rule at the header rate; a line
// whose item or account was typed is completed from the database.
template <typename T>
void TForm30::legaGrila(platform::ui::Grid* g, QList<T>& linii, const auto& coloane)
{
    for (int c = 0; c < coloane.size(); ++c) {
        if (!coloane[c].edit)
            continue;
        g->model().setCellEdit(c, [this, g, &linii, &coloane, c](int row, const QString& text) {
            if (row < 0 || row >= linii.size())
                return false;
            T linie = linii[row];
            if (!coloane[c].edit(linie, text, numar(dxCurrencyEdit2)))
                return false;
            platform::db::Transaction tr(s_.tg().dgest);
            platform::db::Query q(tr);
            if constexpr (std::is_same_v<T, LinieMarfa>) {
                const QString camp = QString::fromLatin1(coloane[c].field);
                if (camp == QLatin1String("idprod")) {
                    q.setSql(QStringLiteral("select p.DENUMIRE, u.DENUMIRE as UM, c.CONTRECEPTIE, n.DENCONT from PRODUSE p "
                                            "left join UM u on u.IDUM=p.IDUM left join CONTARIPRODUSE c on c.IDPROD=p.IDPROD "
                                            "and c.IDGESTIUNE=:g left join NCONT n on n.IDCONT=c.CONTRECEPTIE where p.IDPROD=:p"));
                    q.set("g", r_.idGestionar);
                    q.set("p", linie.idprod.trimmed());
                    q.open();
                    if (q.eof())
                        return false;
                    linie.idprod = linie.idprod.trimmed();
                    linie.denumirearticol = q.field("DENUMIRE").asString().trimmed();
                    linie.um = q.field("UM").asString().trimmed();
                    if (!q.field("CONTRECEPTIE").isNull()) {
                        linie.idcontd = q.field("CONTRECEPTIE").asInt();
                        linie.gestcont = q.field("DENCONT").asString().trimmed();
                    }
                } else if (camp == QLatin1String("rCodLista")) {
                    const std::optional<CodTvaLinie> t = codTvaAchizitii(tr, linie.tva.codLista);
                    if (!t)
                        return false;
                    linie.tva = *t;
                    linie.valtva = R2(linie.valftva * linie.tva.fractie());
                    linie.valctva = linie.valftva + linie.valtva;
                } else if (camp == QLatin1String("gestcont")) {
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
                    calculServiciu(linie, numar(dxCurrencyEdit2));
                } else if (QLatin1String(coloane[c].field) == QLatin1String("contconsum")) {
                    linie.idcontconsum = shell::IdContDupaSimbol(s_.tg().dgest, tr, linie.contconsum.trimmed());
                    if (linie.idcontconsum == 0)
                        return false;
                }
            }
            linii[row] = linie;
            arataLinii(*g, linii);
            g->positionOnRow(row);
            CalculSume();
            return true;
        });
    }
}

void TForm30::SeteazaModificare(int Mod)
{
    r_.mod = static_cast<ModReceptie>(Mod);
    BitBtn5->setText(Mod == 2 ? QStringLiteral("&Modifica") : Mod == 0 ? QStringLiteral("&Adauga") : QStringLiteral("&Salveaza"));
    // a clone's save button takes the goods' "&Adauga": theirs gives way
    BitBtn2->setText(Mod == 0 ? QStringLiteral("Adauga &linie") : QStringLiteral("&Adauga"));
}

void TForm30::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm30::FormShow()
{
    const shell::WorkingContext& ctx = s_.context();
    BitBtn5->setEnabled(!ctx.LunaInchisa);
    cxLookupComboBox1->clear();
    {
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select SIMBOL, DENUMIRE from MONEDE order by IDMONEDA"));
        for (q.open(); !q.eof(); q.next())
            cxLookupComboBox1->addItem(q.field("DENUMIRE").asString().trimmed(), q.field("SIMBOL").asString().trimmed());
    }
    if (cxLookupComboBox1->findData(QStringLiteral("RON")) < 0)
        cxLookupComboBox1->insertItem(0, QStringLiteral("Lei"), QStringLiteral("RON"));
    cxLookupComboBox1->setCurrentIndex(std::max(0, cxLookupComboBox1->findData(r_.simbolMoneda)));
    cxButton1->setEnabled(r_.mod != ModReceptie::Modificare && s_.pickers().canOpen(QStringLiteral("TForm120")));
    if (r_.mod == ModReceptie::Nou) {
        platform::db::Database& db = s_.tg().dgest;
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
        cxComboBox2->setCurrentIndex(-1);
        if (r_.numerotareAutomata)
            r_.nrnir = QString::number(shell::UrmatoareaValoareGenerator(QStringLiteral("nrnir"), db, wTr_, 0) + 1);
        r_.idDocTmp = shell::IdTemporar(s_.tg());
        r_.dataInreg = r_.dataDoc = QDate::currentDate();
        r_.tvaImplicit.codLista = shell::CautaValoare(
            db, rTr_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"), QStringLiteral("DENUMIRE"),
            r_.tvaLaIncasare ? QStringLiteral("Lista implicita TVA incasare achizitii") : QStringLiteral("Lista implicita TVA achizitii"));
        arataReceptia();
        if (!r_.tvaImplicit.codLista.trimmed().isEmpty())
            LookupCodTva();
    }
    if (rTr_.inTransaction())
        rTr_.commit();
    LabeledEdit1->setFocus();
}

bool TForm30::IncarcaReceptia(int idDoc, ModReceptie mod)
{
    MediuReceptie m = mediu();
    std::optional<ReceptieContabila> x;
    try {
        x = incarcaReceptia(m, idDoc, mod, shell::IdTemporar(s_.tg()));
        if (rTr_.inTransaction())
            rTr_.commit();
    } catch (const std::exception& e) {
        s_.messages().eroare(texte::kTitluIntrari, QString::fromUtf8(e.what()));
        return false;
    }
    if (!x)
        return false;
    r_ = *x;
    SeteazaModificare(static_cast<int>(mod));
    arataReceptia();
    return true;
}

void TForm30::arataReceptia()
{
    LabeledEdit1->setText(r_.nrdoc);
    cxComboBox4->setCurrentIndex(r_.codTipDocument);
    cxDateEdit2->setText(textData(r_.dataDoc));
    MaskEdit1->setText(textData(r_.dataInreg));
    dxDateEdit1->setText(textData(r_.dataScadenta));
    dxMaskEdit2->setText(textData(r_.dataReceptie));
    dxCurrencyEdit2->setText(QLocale().toString(r_.curs, 'f', 4));
    const int moneda = cxLookupComboBox1->findData(r_.simbolMoneda);
    if (moneda >= 0)
        cxLookupComboBox1->setCurrentIndex(moneda);
    dxEdit1->setText(r_.nrnir);
    cxButtonEdit1->setText(r_.furnizor);
    cxButtonEdit3->setText(r_.contFurnizor);
    cxButtonEdit2->setText(r_.gestiune);
    cxComboBox2->setEditText(r_.incadrare);
    cxButtonEdit19->setText(r_.tvaImplicit.codLista);
    cxCurrencyEdit6->setText(QLocale().toString(r_.cotaTva, 'f', 0));
    cxButtonEdit13->setText(r_.codSablon);
    cxCheckBox1->setChecked(r_.import);
    cxCheckBox3->setChecked(r_.tvaLaIncasare);
    cxCheckBox5->setChecked(r_.regularizare);
    cxCheckBox7->setChecked(r_.adaugaInFacturi);
    cxCheckBox2->setChecked(r_.plata.activa);
    LMDCheckBox4->setChecked(r_.docDecontare);
    cxTextEdit4->setText(r_.vama.nrdoc);
    cxCurrencyEdit15->setText(suma(r_.vama.baza));
    cxCurrencyEdit16->setText(suma(r_.vama.tva));
    cxCheckBox9->setChecked(r_.vama.inregistrare);
    LabeledEdit6->setText(r_.delegat);
    LabeledEdit7->setText(r_.ci);
    LabeledEdit8->setText(r_.mijlocTransport);
    LabeledEdit5->setText(r_.nrAuto);
    const QList<QLineEdit*> com{dxEdit4, dxEdit3, dxEdit2, dxEdit8}, gest{dxEdit7, dxEdit5, dxEdit6};
    for (int i = 0; i < 4; ++i)
        com[i]->setText(r_.com[i]);
    for (int i = 0; i < 3; ++i)
        gest[i]->setText(r_.gest[i]);
    cxCurrencyEdit11->setText(suma(r_.corectieRon));
    cxCurrencyEdit10->setText(suma(r_.corectieValuta));
    arataGrilele();
}

void TForm30::arataGrilele()
{
    arataLinii(*receptii, r_.marfuri);
    arataLinii(*lav, r_.servicii);
    arataLinii(*descarca, r_.descarcari);
    arataLinii(*plati, r_.plati);
    // lines from quantitative receptions are not added or removed by hand
    BitBtn2->setEnabled(!r_.dinReceptiiCantitative);
    BitBtn3->setEnabled(!r_.dinReceptiiCantitative);
    LMDButton1->setEnabled(!r_.dinReceptiiCantitative && s_.pickers().canOpen(shell::kStockPicker));
    CalculSume();
}

// The header controls into the reception (the lines are kept as they are edited).
void TForm30::citesteAntetul()
{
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
    p.sumaValuta = r_.curs != 0 ? R2(p.sumaRon / r_.curs) : 0;
    p.contTrezorerie = cxButtonEdit5->text().trimmed();
    p.explicatii = dxMemo1->text();
    platform::db::Transaction tr(s_.tg().dgest);
    p.idContTrezorerie = p.contTrezorerie.isEmpty() ? 0 : shell::IdContDupaSimbol(s_.tg().dgest, tr, p.contTrezorerie);
    // the corresponding partner by name, the supplier when none is typed
    p.idPartener = r_.idFurnizor;
    platform::db::Query q(tr);
    if (!cxButtonEdit4->text().trimmed().isEmpty()) {
        q.setSql(QStringLiteral("select first 1 IDPARTENER from PARTENERI where lower(DENUMIRE) like :d order by DENUMIRE"));
        q.set("d", cxButtonEdit4->text().trimmed().toLower() + u'%');
        q.open();
        if (!q.eof())
            p.idPartener = q.field("IDPARTENER").asInt();
    }
    p.idCategorie = 0;
    if (!cxTextEdit2->text().trimmed().isEmpty()) {
        q.setSql(QStringLiteral("select first 1 ID from CATEGORIITREZ where lower(CODCATEG)=:c"));
        q.set("c", cxTextEdit2->text().trimmed().toLower());
        q.open();
        if (!q.eof())
            p.idCategorie = q.field("ID").asInt();
    }
}

void TForm30::CalculSume()
{
    r_.corectieRon = numar(cxCurrencyEdit11);
    r_.corectieValuta = numar(cxCurrencyEdit10);
    receptions::CalculSume(r_);
    LabeledEdit3->setText(suma(r_.totalFaraTva));
    LabeledEdit9->setText(suma(r_.totalTva));
    LabeledEdit2->setText(suma(r_.totalCuTva));
    cxCurrencyEdit4->setText(suma(r_.totalValuta));
}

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

void TForm30::LookupFurnizor()
{
    const QString text = cxButtonEdit1->text().trimmed();
    if (text == r_.furnizor.trimmed() && r_.idFurnizor != 0)
        return;
    if (text.isEmpty()) {
        r_.idFurnizor = 0;
        r_.furnizor.clear();
        return;
    }
    platform::db::Query q(rTr_);
    q.setSql(QStringLiteral("select first 1 p.IDPARTENER, p.DENUMIRE, p.TIPPARTINT, p.IDCONTFURNIZOR, p.NRZILEPLATA, n.DENCONT "
                            "from PARTENERI p left join NCONT n on n.IDCONT=p.IDCONTFURNIZOR "
                            "where lower(p.DENUMIRE) like :d order by p.DENUMIRE"));
    q.set("d", text.toLower() + u'%');
    q.open();
    if (q.eof()) {
        r_.idFurnizor = 0;
        return;
    }
    r_.idFurnizor = q.field("IDPARTENER").asInt();
    r_.furnizor = q.field("DENUMIRE").asString().trimmed();
    r_.tipPartInt = q.field("TIPPARTINT").asInt();
    cxButtonEdit1->setText(r_.furnizor);
    if (q.field("IDCONTFURNIZOR").asInt() != 0) {
        r_.idContFurnizor = q.field("IDCONTFURNIZOR").asInt();
        r_.contFurnizor = q.field("DENCONT").asString().trimmed();
        cxButtonEdit3->setText(r_.contFurnizor);
    }
    const QDate doc = typedDate(cxDateEdit2->text());
    if (q.field("NRZILEPLATA").asInt() != 0 && doc.isValid())
        dxDateEdit1->setText(textData(doc.addDays(q.field("NRZILEPLATA").asInt())));
    if (rTr_.inTransaction())
        rTr_.commit();
}

void TForm30::LookupContFurnizor()
{
    const QString text = cxButtonEdit3->text().trimmed();
    if (text == r_.contFurnizor && r_.idContFurnizor != 0)
        return;
    platform::db::Transaction tr(s_.tg().dgest);
    r_.idContFurnizor = text.isEmpty() ? 0 : shell::IdContDupaSimbol(s_.tg().dgest, tr, text);
    r_.contFurnizor = r_.idContFurnizor != 0 ? text : QString();
}

void TForm30::LookupGestiune()
{
    const QString text = cxButtonEdit2->text().trimmed();
    if (text == r_.gestiune.trimmed() && r_.idGestionar != 0)
        return;
    const QList<NamedId> gasite = text.isEmpty() ? QList<NamedId>{} : findWarehouses(rTr_, text, true, s_.context().IdUtilizator);
    r_.idGestionar = gasite.isEmpty() ? 0 : gasite.first().id;
    r_.gestiune = gasite.isEmpty() ? QString() : gasite.first().name;
    if (!gasite.isEmpty())
        cxButtonEdit2->setText(r_.gestiune);
    if (rTr_.inTransaction())
        rTr_.commit();
}

// The default purchase VAT code: the lines added later take it.
void TForm30::LookupCodTva()
{
    CodTvaLinie t;
    if (!cxButtonEdit19->text().trimmed().isEmpty()) {
        t = codTvaAchizitii(rTr_, cxButtonEdit19->text()).value_or(CodTvaLinie{});
        if (rTr_.inTransaction())
            rTr_.commit();
    }
    r_.tvaImplicit = t;
    r_.cotaTva = t.cota.value_or(0);
    cxButtonEdit19->setText(t.codLista);
    cxCurrencyEdit6->setText(QLocale().toString(r_.cotaTva, 'f', 0));
}

void TForm30::adaugaMarfa()
{
    LinieMarfa l;
    l.tva = r_.tvaImplicit;
    r_.marfuri << l;
    arataLinii(*receptii, r_.marfuri);
    receptii->positionOnRow(r_.marfuri.size() - 1);
    receptii->setFocus();
}

void TForm30::stergeMarfa()
{
    const int row = receptii->currentRow();
    if (row < 0 || row >= r_.marfuri.size()
        || !s_.messages().confirma(QStringLiteral("Receptie intrari"), QStringLiteral("Sigur stergeti pozitia ?"), 1))
        return;
    r_.marfuri.removeAt(row);
    arataLinii(*receptii, r_.marfuri);
    CalculSume();
}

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
    const int row = lav->currentRow();
    if (row < 0 || row >= r_.servicii.size()
        || !s_.messages().confirma(QStringLiteral("Receptie intrari"), QStringLiteral("Sigur stergeti pozitia ?"), 1))
        return;
    r_.servicii.removeAt(row);
    arataLinii(*lav, r_.servicii);
    CalculSume();
}

void TForm30::cxButton4Click()
{
    const QString simbol = cxLookupComboBox1->currentData().toString();
    if (simbol == QLatin1String("RON"))
        return;
    const double inainte = numar(dxCurrencyEdit2);
    const std::optional<double> curs =
        s_.state<shell::CursuriValutare>().cursCuDescarcare(simbol, typedDate(MaskEdit1->text()));
    double nou = curs.value_or(inainte);
    if (nou == 0 || nou == -1)
        nou = 1;
    dxCurrencyEdit2->setText(QLocale().toString(nou, 'f', 4));
    if (nou != inainte && (!r_.marfuri.isEmpty() || !r_.servicii.isEmpty()))
        s_.messages().eroare(QStringLiteral("Receptie furnizori"), kCursSchimbat);
}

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
    if (!fel)
        return;
    r_.curs = numar(dxCurrencyEdit2);
    repartizeaza(r_, a, *fel);
    cxCurrencyEdit5->clear();
    cxTabControl20->hide();
    arataGrilele();
}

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
        const QString text = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(wTr_, false);
        s_.messages().eroare(QString(), text);
    }
}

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

void TForm30::incarcaReceptieCantitativa(int idDocTmp)
{
    MediuReceptie m = mediu();
    receptions::incarcaReceptieCantitativa(m, r_, idDocTmp);
    if (rTr_.inTransaction())
        rTr_.commit();
    arataReceptia();
}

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
    const RezultatSalvare rez = salveazaReceptia(r_, m, &focus);
    dxEdit1->setText(r_.nrnir);
    if (focus == FocusVerificare::DataInregistrarii)
        MaskEdit1->setFocus();
    else if (focus == FocusVerificare::TipDocument)
        cxComboBox4->setFocus();
    if (rez == RezultatSalvare::Salvat)
        close();
}

void TForm30::stergeRandurileDeLucru()
{
    if (r_.idDocTmp.isEmpty())
        return;
    try {
        shell::IncepeTranzactie(wTr_, true);
        platform::db::Query q(wTr_);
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

void TForm30::closeEvent(QCloseEvent* e)
{
    stergeRandurileDeLucru();
    QDialog::closeEvent(e);
}

} // namespace receptions
