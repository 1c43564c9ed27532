/*
 * Reads invoice rows from an Excel sheet into randuri_, shows them in an editable grid and saves
 * them as invoices. LMDButton5Click fills the list from the file and has its rows marked; the
 * client panel and the context menu then link rows to partners, and BitBtn5Click hands the list to
 * the save. randuri_ is the master copy and the grid a drawing of it, so a handler calls
 * preiaEditari first to collect typed cells, changes the list, then calls arata to redraw. The
 * partner picker finds the open window through instance().
 */
#include "sales/ui/invoice_sheet_import_window.h"

#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "platform/ui/button_edit.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_data.h"
#include "platform/ui/named_control.h"
#include "platform/ui/window_keys.h"
#include "sales/invoice_sheet_import_save.h"
#include "shell/commands/pickers.h"
#include "shell/core/data_module.h"
#include "shell/core/error_texts.h"
#include "shell/core/file_dialogs.h"
#include "shell/core/read_scope.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace sales {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// A weak pointer: the window deletes itself on close, and this then reads as null, so deschide
// builds a new one and instance() returns null in between.
QPointer<TForm1011> gInstanta;

// The field name is taken as Latin-1 but the caption as UTF-8, so a caption may hold accented
// letters while a field name should stay plain ASCII.
GridColumn col(const char* f, const char* c, ValueKind k = ValueKind::Text, int w = 100) {
    return GridColumn(QLatin1String(f), QString::fromUtf8(c), k, w);
}

// The order of these columns is the order of the values arata puts in each row, so a column added
// or moved here must be added or moved there too. The columns marked editableInPlace are the ones
// preiaEditari copies back by field name; a newly editable column that is not read there would
// lose its text at the next redraw.
QVector<GridColumn> coloaneGrila() {
    return {col("devnr", "Nr.", ValueKind::Integer, 45).count("#"),
            col("devNRDoc", "Nr. document").editableInPlace(),
            col("devserieDoc", "Serie doc", ValueKind::Text, 70).editableInPlace(),
            col("devData", "Data document", ValueKind::Date, 90).editableInPlace(),
            col("devClient", "Client", ValueKind::Text, 180),
            col("devCodFiscal", "Cod fiscal"),
            col("devArticol", "Articol", ValueKind::Text, 180),
            col("devUM", "UM", ValueKind::Text, 50).editableInPlace(),
            col("devCant", "Cantitate", ValueKind::Number, 80).formatted(",0.00"),
            col("devPRet", "Pret vanzare", ValueKind::Number, 80).formatted(",0.####"),
            col("devValftva", "Valoare fara TVA", ValueKind::Number, 100).formatted(",0.00").sum(",0.00"),
            col("devTVA", "TVA", ValueKind::Number, 80).formatted(",0.00").sum(",0.00"),
            col("devGest", "Gestiune", ValueKind::Text, 70).editableInPlace(),
            col("devIsGasit", "Client existent", ValueKind::Text, 110),
            col("devIsFactura", "Factura existenta", ValueKind::Text, 130),
            col("devIdPart", "devIdPart", ValueKind::Integer).hidden(false),
            col("devIdDoc", "devIdDoc", ValueKind::Integer).hidden(false),
            col("devObs", "Observatii", ValueKind::Text, 150).editableInPlace()};
}

// A number the record does not have becomes a null value, so its cell can be told apart from a
// real 0.
QVariant numar(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

TForm1011* TForm1011::instance() { return gInstanta.data(); }

// The result of new is not stored here because the constructor sets gInstanta itself. The window
// is returned without being shown or raised; that is left to the caller.
TForm1011* TForm1011::deschide(shell::Services& services) {
    if (!gInstanta) new TForm1011(services);
    return gInstanta.data();
}

// The parent argument is not used: the window is top level and owns itself through
// WA_DeleteOnClose. Both transactions work on the same database, one passed to the reads and the
// other to the writing of a new client; the save receives both.
TForm1011::TForm1011(shell::Services& services, QWidget*)
    : QWidget(nullptr, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest) {
    setObjectName(QStringLiteral("TForm1011"));
    setWindowTitle(QStringLiteral("Import facturi din Excel"));
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    gInstanta = this;

    cxButtonEdit10 = new platform::ui::ButtonEdit(this, QStringLiteral("cxButtonEdit10"), [this] { cxButtonEdit10PropertiesButtonClick(); });
    cxButtonEdit10->edit->setReadOnly(true);
    cxCurrencyEdit1 = new QSpinBox(this);
    cxCurrencyEdit1->setObjectName(QStringLiteral("cxCurrencyEdit1"));
    cxCurrencyEdit1->setRange(1, 1000000);
    cxCurrencyEdit1->setValue(4);
    cxCheckBox1 = platform::ui::named<QCheckBox>(this, "cxCheckBox1", "&Reimporta facturile");
    cxCheckBox2 = platform::ui::named<QCheckBox>(this, "cxCheckBox2", "Adauga in facturi de &incasat");
    cxCheckBox1->setChecked(true);
    cxCheckBox2->setChecked(true);
    LMDButton5 = platform::ui::named<QPushButton>(this, "LMDButton5", "&Procesare");

    // The position in this table is what ties a combo box to its field: coloaneAlese walks its own
    // list of 13 members in the same order. Inserting a pair here without the same change there
    // would shift every later column.
    static const char* const kColoane[][2] = {
        {"nrdoc", "Nr. document"}, {"Datadoc", "Data"}, {"client", "Client"}, {"Codfiscal", "Cod fiscal"},
        {"articol", "Articol"}, {"umasura", "UM"}, {"cantitate", "Cantitate"}, {"pretvanzare", "Pret vanzare"},
        {"valftva", "Valoare fara tva"}, {"valtva", "Valoare TVA"}, {"gestiune", "Gestiune"}, {"seriedoc", "Serie doc"},
        {"ObsImport", "Observatii"}};
    QStringList litere;
    // Twenty letters are offered, so a field cannot be taken from beyond the sheet's twentieth
    // column. The index in the list is the column index handed to the reader.
    for (int i = 0; i < 20; ++i) litere << platform::files::columnLetters(i);
    auto* setari = new QGridLayout;
    for (int i = 0; i < 13; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(kColoane[i][0]));
        c->addItems(litere);
        // The preselection assumes a sheet laid out in the order of kColoane: the first field
        // takes the first column, the thirteenth the thirteenth.
        c->setCurrentIndex(i);
        coloane << c;
        // Seven fields to a band, each band being a row of labels over a row of combo boxes. For i
        // = 8, (8 / 7) * 2 = 2 and 8 % 7 = 1, so the label sits in row 2, column 1 and its combo
        // box below it in row 3.
        setari->addWidget(new QLabel(QLatin1String(kColoane[i][1]), this), (i / 7) * 2, i % 7);
        setari->addWidget(c, (i / 7) * 2 + 1, i % 7);
    }
    auto* fisier = new QHBoxLayout;
    fisier->addWidget(new QLabel(QStringLiteral("Cale fisier excel"), this));
    fisier->addWidget(cxButtonEdit10, 1);
    fisier->addWidget(new QLabel(QStringLiteral("Importa de la pozitia"), this));
    fisier->addWidget(cxCurrencyEdit1);
    fisier->addWidget(cxCheckBox1);
    fisier->addWidget(cxCheckBox2);
    fisier->addWidget(LMDButton5);

    dev = new platform::ui::Grid(this, coloaneGrila());
    dev->setObjectName(QStringLiteral("dev"));
    dev->setMultiSelect(true);
    dev->setFilterRowVisible(true);
    dev->setFooterVisible(true);
    dev->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    pt = new QProgressBar(this);
    pt->hide();

    BitBtn3 = platform::ui::named<QPushButton>(this, "BitBtn3", "Ster&ge");
    BitBtn5 = platform::ui::named<QPushButton>(this, "BitBtn5", "&Salveaza");
    LMDButton2 = platform::ui::named<QPushButton>(this, "LMDButton2", "I&esire");
    auto* jos = new QHBoxLayout;
    jos->addWidget(BitBtn3);
    jos->addWidget(pt, 1);
    jos->addStretch();
    jos->addWidget(BitBtn5);
    jos->addWidget(LMDButton2);

    auto* l = new QVBoxLayout(this);
    l->addLayout(fisier);
    l->addLayout(setari);
    l->addWidget(dev, 1);
    l->addLayout(jos);

    // the client panel ("Aplica client")
    cxTabControl4 = new platform::ui::FloatingPanel(this, QStringLiteral("cxTabControl4"), QStringLiteral("Aplica client"));
    cxButtonEdit1 = new platform::ui::ButtonEdit(cxTabControl4, QStringLiteral("cxButtonEdit1"), [this] { cxButtonEdit1PropertiesButtonClick(); });
    cxButtonEdit1->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm68")));
    cxTextEdit1 = new QLineEdit(cxTabControl4);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    auto* fc = new QFormLayout;
    fc->addRow(QStringLiteral("Client"), cxButtonEdit1);
    fc->addRow(QStringLiteral("Cod fiscal"), cxTextEdit1);
    cxTabControl4->body()->addLayout(fc);
    QPushButton* salveazaClient = cxTabControl4->addButton("cxButton18", QStringLiteral("&Salveaza"));
    cxTabControl4->addExitButton("cxButton19");
    cxTabControl4->hide();
    // editingFinished comes on Enter as well as on leaving the field, so a typed name is looked up
    // in both cases.
    connect(cxButtonEdit1->edit, &QLineEdit::editingFinished, this, &TForm1011::cxButtonEdit1Exit);
    for (QWidget* camp : {static_cast<QWidget*>(cxButtonEdit1->edit), static_cast<QWidget*>(cxTextEdit1)})
        platform::ui::enterMovesToNextControl(camp);
    connect(salveazaClient, &QPushButton::clicked, this, &TForm1011::cxButton18Click);

    auto* meniu = new QMenu(this);
    meniu->addAction(QStringLiteral("Aplica client"), this, &TForm1011::Aplicaclient1Click);
    meniu->addAction(QStringLiteral("Adauga clientul in baza de date ..."), this, &TForm1011::Adaugaclientulinbazadedate1Click);
    dev->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dev, &QWidget::customContextMenuRequested, this, [this, meniu](const QPoint& p) { meniu->popup(dev->mapToGlobal(p)); });

    connect(LMDButton5, &QPushButton::clicked, this, &TForm1011::LMDButton5Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1011::BitBtn3Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm1011::BitBtn5Click);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
    resize(1250, 660);
}

// Pairs each combo box with a member by position, counting from zero. The order of campuri must
// stay that of kColoane.
ColoaneFoaie TForm1011::coloaneAlese() const {
    ColoaneFoaie c;
    int* campuri[] = {&c.nrDoc, &c.data, &c.client, &c.codFiscal, &c.articol, &c.um, &c.cantitate,
                      &c.pret, &c.valFtva, &c.valTva, &c.gestiune, &c.serie, &c.obs};
    for (int i = 0; i < 13; ++i) *campuri[i] = coloane[i]->currentIndex();
    return c;
}

// Redraws the whole grid from randuri_. Cell text not yet collected by preiaEditari is lost here.
// An invalid date gives an empty cell, and the two flags are spelled out as words for the user.
void TForm1011::arata() {
    dev->fillRows(int(randuri_.size()), [this](int i) {
        const RandFacturaFoaie& r = randuri_[i];
        return QVariantList{r.nr, r.nrDoc, r.serieDoc, r.data.isValid() ? QVariant(r.data) : QVariant(), r.client, r.codFiscal,
                            r.articol, r.um, numar(r.cant), numar(r.pret), numar(r.valFtva), numar(r.tva), r.gest,
                            r.isGasit ? QStringLiteral("Client existent") : QStringLiteral("Client inexistent"),
                            r.isFactura ? QStringLiteral("Factura inregistrata") : QStringLiteral("Factura neinregistrata"),
                            r.idPart, r.idDoc, r.obs};
    });
}

// Relies on data row i of the grid being randuri_[i], which holds because arata fills them in that
// order and the list is changed only together with a redraw. It must run before the list is
// reordered or shortened, or edits would land on the wrong records. A cleared date cell comes back
// as an invalid date.
void TForm1011::preiaEditari() {
    const auto& d = dev->data();
    for (int i = 0; i < randuri_.size() && i < d.rowCount(); ++i) {
        RandFacturaFoaie& r = randuri_[i];
        auto text = [&](const char* camp) { return d.value(i, d.columnIndex(QLatin1String(camp))).toString().trimmed(); };
        r.nrDoc = text("devNRDoc");
        r.serieDoc = text("devserieDoc");
        r.data = d.value(i, d.columnIndex(QStringLiteral("devData"))).toDate();
        r.um = text("devUM");
        r.gest = text("devGest");
        r.obs = text("devObs");
    }
}

void TForm1011::cxButtonEdit10PropertiesButtonClick() {
    const QString f = s_.files().openFile(QStringLiteral("Fisier excel"), QString(), QStringLiteral("Excel (*.xlsx)"));
    if (!f.isEmpty()) cxButtonEdit10->edit->setText(f);
}

void TForm1011::LMDButton5Click() {
    const QString cale = cxButtonEdit10->edit->text().trimmed();
    if (cale.isEmpty()) {
        s_.messages().eroare(QStringLiteral("Import Excel"), QStringLiteral(" Selectati fisierul !"));
        return;
    }
    // The earlier rows go before the file is opened, so a second run replaces the list and does
    // not add to it.
    randuri_.clear();
    try {
        platform::files::Workbook carte(cale);
        citesteFoaie(carte.firstSheet(), coloaneAlese(), cxCurrencyEdit1->value(), randuri_, [] { QApplication::processEvents(); });
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(QStringLiteral("Import Excel"), e.message());
    }
    // The bar counts row indexes, so its end is the last index: 10 rows give 9, and an empty list
    // gives 0 and not -1.
    pt->setMaximum(std::max(0, int(randuri_.size()) - 1));
    pt->show();
    shell::readScoped(rTrans_, s_.messages(), QStringLiteral("Import Excel"), [&] {
        marcheazaRanduri(rTrans_, randuri_, [this](int i) {
            pt->setValue(i);
            QApplication::processEvents();
        });
    });
    pt->hide();
    pt->setValue(0);
    arata();
}

void TForm1011::BitBtn3Click() {
    if (dev->currentRow() < 0) return;
    if (!s_.messages().confirma(QStringLiteral("Facturare"), QStringLiteral("Sigur sterg liniile selectate ?????"), 1)) return;
    preiaEditari();
    QList<int> randuri = dev->selectedRows();
    // Removal runs from the highest index down, since removeAt shifts what follows. With rows 1
    // and 3 selected, 3 goes first and 1 still means the same record; the other way round, 3 would
    // by then be the old row 4.
    std::sort(randuri.begin(), randuri.end(), std::greater<>());
    for (int r : randuri) randuri_.removeAt(r);
    arata();
}

void TForm1011::Aplicaclient1Click() { cxTabControl4->showCentred(); }

// Turns the typed name into a partner. An emptied field drops the choice, no match brings the
// focus back, one match is taken at once, and several open the picker with the text as its search.
void TForm1011::cxButtonEdit1Exit() {
    const QString text = cxButtonEdit1->edit->text().trimmed();
    if (text.isEmpty()) {
        cxButtonEdit1->edit->clear();
        idClient_ = 0;
        denumireClient_.clear();
        cxTextEdit1->clear();
        return;
    }
    // alegeClient stores the same name it writes in the field, so merely passing through the field
    // runs no query.
    if (text == denumireClient_) return;
    QList<std::tuple<int, QString, QString>> gasiti;
    shell::readScoped(rTrans_, s_.messages(), QStringLiteral("Vanzari"), [&] {
        platform::db::Query q(rTrans_);
        // A prefix search without regard to case: typing "Alf" looks for names whose lower-case
        // form begins with "alf".
        q.setSql(QStringLiteral("select IDPARTENER, DENUMIRE, CODFISC from PARTENERI where lower(DENUMIRE) like :den and TIPPARTINT < 6"));
        q.set("den", text.toLower() + u'%');
        // Reading stops at the second hit, because the code below only tells none, one and several
        // apart.
        for (q.open(); !q.eof() && gasiti.size() < 2; q.next())
            gasiti << std::tuple{q["IDPARTENER"].asInt(), q["DENUMIRE"].asString().trimmed(), q["CODFISC"].asString().trimmed()};
    });
    if (gasiti.isEmpty()) {
        s_.messages().eroare(QStringLiteral("Vanzari"), QStringLiteral("Partenerul introdus nu exista"));
        cxButtonEdit1->edit->setFocus();
    } else if (gasiti.size() > 1) {
        cxButtonEdit1PropertiesButtonClick();
    } else {
        alegeClient(std::get<0>(gasiti[0]), std::get<1>(gasiti[0]), std::get<2>(gasiti[0]));
    }
}

void TForm1011::cxButtonEdit1PropertiesButtonClick() {
    s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, cxButtonEdit1->edit->text().trimmed()});
    // The mode 16 must match the one in inregistreazaAlegereaClientuluiImport; that pair routes
    // the picked row back to this window.
    s_.pickers().open(QStringLiteral("TForm68"), 16);
}

void TForm1011::alegeClient(int id, const QString& denumire, const QString& codFiscal) {
    cxButtonEdit1->edit->setText(denumire);
    SeteazaIdClient(id);
    SeteazaDenumireClient(denumire);
    cxTextEdit1->setText(codFiscal);
}

// Writes the chosen partner into each selected row and marks it as an existing client. Name and
// fiscal code come from the panel's fields, so a fiscal code corrected by hand there is the one
// applied, while the id is the one alegeClient stored.
void TForm1011::cxButton18Click() {
    if (idClient_ == 0) {
        s_.messages().eroare(QStringLiteral("Korvane"), QStringLiteral("Selectati clientul"));
        cxButtonEdit1->edit->setFocus();
        return;
    }
    preiaEditari();
    for (int r : dev->selectedRows()) {
        randuri_[r].client = cxButtonEdit1->edit->text();
        randuri_[r].codFiscal = cxTextEdit1->text();
        randuri_[r].idPart = idClient_;
        randuri_[r].isGasit = true;
    }
    arata();
    cxTabControl4->hide();
}

void TForm1011::Adaugaclientulinbazadedate1Click() {
    const int r = dev->currentRow();
    // A row that already carries a partner id is left alone, so repeating the command does not
    // create the client again.
    if (r < 0 || randuri_[r].idPart != 0) return;
    // Typed cells are collected before the call because the redraw after it would overwrite them.
    // If the call throws, the grid is not redrawn and the message is shown.
    preiaEditari();
    try {
        adaugaClientFoaie(s_.tg().dgest, wTrans_, s_.context().NumePrenumeUtilizator, randuri_, r);
    } catch (const std::exception& e) {
        s_.messages().eroare(QString(), shell::MesajEroareServer(e));
        return;
    }
    arata();
    dev->positionOnRow(r);
}

void TForm1011::BitBtn5Click() {
    preiaEditari();
    const auto& ctx = s_.context();
    MediuSalvareFoaie m{s_.tg().dgest, rTrans_, wTrans_, s_.messages(), ctx.NumePrenumeUtilizator, ctx.LunaCurenta,
                        ctx.AnulCurent, ctx.CotaTVALuna, cxCheckBox1->isChecked(), cxCheckBox2->isChecked()};
    m.progres = [this](int i, int maxim) {
        pt->setMaximum(std::max(0, maxim));
        pt->setValue(i);
        QApplication::processEvents();
    };
    // The progress callback processes events while the save runs, so an enabled button could start
    // a second save inside the first.
    BitBtn5->setEnabled(false);
    pt->show();
    // Starting from Oprita means that a save which does not reach its own result leaves the window
    // open with its rows still in the grid.
    RezultatSalvareFoaie rez = RezultatSalvareFoaie::Oprita;
    shell::readScoped(rTrans_, s_.messages(), QStringLiteral("Korvane"), [&] { rez = salveazaFacturiFoaie(randuri_, m); });
    BitBtn5->setEnabled(true);
    pt->hide();
    if (rez == RezultatSalvareFoaie::Salvata) close();
}

// The handler holds no pointer to a window but asks for it at each pick, since the window may have
// been closed meanwhile. It returns false when there is none to take the choice.
void inregistreazaAlegereaClientuluiImport(shell::Services& services) {
    services.pickers().add(QStringLiteral("TForm68"), 16, [](const shell::PickedRow& r) {
        TForm1011* w = TForm1011::instance();
        if (!w) return false;
        w->alegeClient(r.integer(QStringLiteral("IDPARTENER")), r.text(QStringLiteral("DENUMIRE")), r.text(QStringLiteral("CODFISC")));
        return true;
    });
}

}  // namespace sales
