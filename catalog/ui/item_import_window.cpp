/*
 * Imports items from an Excel sheet in two steps. Processing turns the column letters and options
 * into a ColoaneImportArticole, reads the sheet into RandImportArticol rows and shows them in the
 * grid; saving rebuilds the rows from the grid, checks them, stores them and shows the outcome.
 * Between the steps the grid is the one place the rows live, so user edits and supplier lookups
 * work directly on its cells. The first show loads the currencies and the stored settings, and
 * closing writes the settings back.
 */
#include "catalog/ui/item_import_window.h"

#include "catalog/item_card_prices.h"
#include "catalog/item_import_read.h"
#include "catalog/item_import_save.h"
#include "catalog/partner_item_codes_import.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/item_import_controls.h"
#include "catalog/ui/store_controls.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "platform/ini/ini_file.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Import Excel");
const QString kSectiune = QStringLiteral("ImportArticoleExcel");
// Ties the picker opened in ValideazaFurnizor to the handler set up in registerItemImportPickers;
// both must use the same number.
constexpr int kModFurnizor = 11;

// Describes one column chooser: its caption, its object name, its ini key and the member that
// receives the chosen column. Object name and key are separate because they differ for some
// entries, as in "stocminim" and "StocMinim".
struct Selector {
    const char* titlu;
    const char* nume;
    const char* cheie;
    int ColoaneImportArticole::*camp;
};

// The order matters. The constructor fills selectoare_ in this order, and reading, storing and
// processing pair the two lists by index. The constructor also replaces the captions of entries 3
// and 4 by position, so an entry inserted before them shifts that replacement to the wrong
// chooser.
const Selector kSelectoare[] = {
    {"Cod articol", "CodArticol", "CodArticol", &ColoaneImportArticole::cod},
    {"Denumirea articolului/descr.", "DenArticol", "DenArticol", &ColoaneImportArticole::denumire},
    {"UM", "UmArt", "UmArt", &ColoaneImportArticole::um},
    {"Cod intern/Stas", "CodInternArt", "CodInternArt", &ColoaneImportArticole::codIntern},
    {"Calitate material", "CalitateMatArt", "CalitateMatArt", &ColoaneImportArticole::calitate},
    {"Tip articol", "TipArticol", "TipArticol", &ColoaneImportArticole::tipArticol},
    {"Cod articol furnizor/producator", "CodFurn", "CodFurn", &ColoaneImportArticole::codFurnizor},
    {"Producator / Alte obs.", "AlteOBS", "AlteOBS", &ColoaneImportArticole::producator},
    {"Furnizor", "Furnizor", "Furnizor", &ColoaneImportArticole::furnizor},
    {"Pret prestabilit", "pret", "pret", &ColoaneImportArticole::pret},
    {"Data pret", "datapret", "datapret", &ColoaneImportArticole::dataPret},
    {"Masa neta", "masaneta", "masaneta", &ColoaneImportArticole::masa},
    {"Lungime", "lungime", "lungime", &ColoaneImportArticole::lungime},
    {"Grupa principala", "grupaprincipala", "grupaprincipala", &ColoaneImportArticole::grupa},
    {"Grupa secundara", "grupasec", "grupasec", &ColoaneImportArticole::grupaSecundara},
    {"Cod bare unic", "codbareunic", "codbareunic", &ColoaneImportArticole::codBare},
    {"Cod clasa", "codClasa", "codClasa", &ColoaneImportArticole::codClasa},
    {"Durata achizitii", "duratachizitie", "duratachizitie", &ColoaneImportArticole::durata},
    {"Den. art. egleza", "denartengvar", "denartengvar", &ColoaneImportArticole::denumireEngleza},
    {"Revizie", "reviziet", "reviziet", &ColoaneImportArticole::revizie},
    {"Cod intrastat", "CodIntrastat", "CodIntrastat", &ColoaneImportArticole::codIntrastat},
    {"Cod art. EAN", "CodArticolEAN", "CodArticolEAN", &ColoaneImportArticole::codEan},
    {"Nr. minim achizitii", "NrMinimAchizitii", "NrMinimAchizitii", &ColoaneImportArticole::nrMinim},
    {"Greutate ambalaj", "GreutateAmbalaj", "GreutateAmbalaj", &ColoaneImportArticole::greutateAmbalaj},
    {"Masa neta / lungime", "MasaNetaLungime", "MasaNetaLungime", &ColoaneImportArticole::masaNetaLungime},
    {"Descriere articol", "DescriereArticol", "DescriereArticol", &ColoaneImportArticole::descriere},
    {"Pret  furnizor", "PretFurnizor", "PretFurnizor", &ColoaneImportArticole::pretFurnizor},
    {"Baza pret", "BazaPret", "BazaPret", &ColoaneImportArticole::bazaPret},
    {"Stoc minim", "stocminim", "StocMinim", &ColoaneImportArticole::stocMinim},
    {"Stoc siguranta", "stocsiguranta", "StocSiguranta", &ColoaneImportArticole::stocSiguranta},
    {"Stoc maxim", "stocmaxim", "StocMaxim", &ColoaneImportArticole::stocMaxim},
};

QComboBox* separator(QWidget* parent, const char* nume)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nume));
    c->addItems({QString(), QStringLiteral(" "), QStringLiteral("+"), QStringLiteral(";"), QStringLiteral("/"),
                 QStringLiteral("\\")});
    // Stays disabled until its check box is ticked; the toggled handlers in the constructor switch
    // it.
    c->setEnabled(false);
    return c;
}

// The grid's columns: name, caption, hidden, read-only.
QList<ColoanaGrila> coloaneGrila(const shell::WorkingContext& ctx)
{
    // The two attribute columns take their captions from the working context when it names them,
    // and so do the matching choosers and column options built in the constructor.
    const QString a1 = ctx.AtributArticol1.isEmpty() ? QStringLiteral("Cod intern/STAS") : ctx.AtributArticol1;
    const QString a2 = ctx.AtributArticol2.isEmpty() ? QStringLiteral("Calitate material") : ctx.AtributArticol2;
    const auto c = [](const char* n, const QString& t, bool ascunsa = false, bool citire = false) {
        return ColoanaGrila{QLatin1String(n), t, ascunsa, citire, QVariant()};
    };
    // The names are the keys by which the rest of the window reaches the cells, so a renamed
    // column must also change in kTexte, kNumere, afiseazaRand, rand and coloreaza. The three
    // hidden columns carry the ids of the unit, the partner and the class, so that they survive
    // the trip through the grid.
    return {c("devNr", QStringLiteral("Nr."), false, true),
            c("devStatus", QStringLiteral("Status import"), false, true),
            c("devCodArticol", QStringLiteral("Cod articol")),
            c("devDen", QStringLiteral("Denumirea articolului/descriere")),
            c("devdenartENg", QStringLiteral("Denumire artico engleza")),
            c("devRevizie", QStringLiteral("Revizie")),
            c("devUM", QStringLiteral("U.M.")),
            c("devCodIntern", a1),
            c("devCalitate", a2),
            c("devTipArt", QStringLiteral("Tip articol")),
            c("devCodFurnizor", QStringLiteral("Cod articol furnizor/producator")),
            c("devProducator", QStringLiteral("Producator/Alte observatii ...")),
            c("devFurnizor", QStringLiteral("Furnizor")),
            c("devpret", QStringLiteral("Pret prestabilit")),
            c("devPretFurnizor", QStringLiteral("Pret furnizor")),
            c("devbazapret", QStringLiteral("Baza pret")),
            c("devdatapret", QStringLiteral("Data pret")),
            c("devmasa", QStringLiteral("Masa neta")),
            c("devlungime", QStringLiteral("Lungime")),
            c("devgrupprin", QStringLiteral("Grupa principala")),
            c("devgrupsec", QStringLiteral("Grupa secundara")),
            c("devCodbare", QStringLiteral("Cod bare unic")),
            c("devCodClasa", QStringLiteral("Cod clasa")),
            c("devDurata", QStringLiteral("Durata achizitie")),
            c("devIDUM", QStringLiteral("IDUM"), true),
            c("devidpartener", QStringLiteral("Idpartener"), true),
            c("devIdClasa", QStringLiteral("IdClasa"), true),
            c("devIscodArticol", QStringLiteral("Articol existent"), false, true),
            c("devCodIntrastat", QStringLiteral("Cod intrastat")),
            c("devCodArticolEAN", QStringLiteral("Cod Articol EAN")),
            c("devDescriere", QStringLiteral("Descriere articol")),
            c("devMasaNetaLungime", QStringLiteral("Masa neta / lungime")),
            c("devGreutateAmbalaj", QStringLiteral("Greutate ambalaj")),
            c("devNrMinimAchizitii", QStringLiteral("Nr. minim achizitii")),
            c("devStocMinim", QStringLiteral("Stoc minim")),
            c("devStocSig", QStringLiteral("Stoc siguranta")),
            c("devstocmaxim", QStringLiteral("Stoc maxim"))};
}

// Text and number fields of a row by grid column.
struct CampText {
    const char* coloana;
    QString RandImportArticol::*camp;
};
// Used in both directions: afiseazaRand copies these members into the cells and rand copies them
// back. A text field added here needs no other copying code, just a grid column of the same name.
// The date, duration, ids, status and existing flag have other types and are copied by hand in
// both methods.
const CampText kTexte[] = {
    {"devCodArticol", &RandImportArticol::cod},       {"devDen", &RandImportArticol::denumire},
    {"devdenartENg", &RandImportArticol::denumireEngleza}, {"devRevizie", &RandImportArticol::revizie},
    {"devUM", &RandImportArticol::um},                {"devCodIntern", &RandImportArticol::codIntern},
    {"devCalitate", &RandImportArticol::calitate},    {"devTipArt", &RandImportArticol::tipArticol},
    {"devCodFurnizor", &RandImportArticol::codFurnizor}, {"devProducator", &RandImportArticol::producator},
    {"devFurnizor", &RandImportArticol::furnizor},    {"devbazapret", &RandImportArticol::bazaPret},
    {"devgrupprin", &RandImportArticol::grupa},       {"devgrupsec", &RandImportArticol::grupaSecundara},
    {"devCodbare", &RandImportArticol::codBare},      {"devCodClasa", &RandImportArticol::codClasa},
    {"devCodIntrastat", &RandImportArticol::codIntrastat}, {"devCodArticolEAN", &RandImportArticol::codEan},
    {"devDescriere", &RandImportArticol::descriere},
};
struct CampNumar {
    const char* coloana;
    std::optional<double> RandImportArticol::*camp;
};
// These stay optional in both directions, so an empty cell comes back as no number and not as 0.
const CampNumar kNumere[] = {
    {"devpret", &RandImportArticol::pret},           {"devPretFurnizor", &RandImportArticol::pretFurnizor},
    {"devmasa", &RandImportArticol::masa},           {"devlungime", &RandImportArticol::lungime},
    {"devMasaNetaLungime", &RandImportArticol::masaNetaLungime}, {"devGreutateAmbalaj", &RandImportArticol::greutateAmbalaj},
    {"devNrMinimAchizitii", &RandImportArticol::nrMinim}, {"devStocMinim", &RandImportArticol::stocMinim},
    {"devStocSig", &RandImportArticol::stocSiguranta}, {"devstocmaxim", &RandImportArticol::stocMaxim},
};

QVariant celula(const QString& s)
{
    // A null string becomes a cell without a value, while an empty but non-null string remains a
    // value. The save needs this difference, so do not test with isEmpty here.
    return s.isNull() ? QVariant() : QVariant(s);
}

QVariant celula(const std::optional<double>& d)
{
    return d ? QVariant(*d) : QVariant();
}

// A null cell has no value; a read one holds its text, empty or not.
QString text(const QVariant& v)
{
    return v.isNull() ? QString() : cuValoare(v.toString());
}

std::optional<double> numar(const QVariant& v)
{
    // A blank cell counts as no number, not as a failed conversion.
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : numarCelula(v.toString());
}

} // namespace

// Builds both pages and connects the handlers, but reads nothing from the database or the ini
// file; that waits for the first show. The three transactions work on the same database: rTr_
// serves the reads here, while wTr_ and trCod_, which has a lock timeout, are handed to the save.
TForm963::TForm963(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest),
      trCod_(services.tg().dgest, platform::db::LockTimeout{5})
{
    setObjectName(QStringLiteral("TForm963"));
    setWindowTitle(QStringLiteral("Import articole din Excel"));
    // The window deletes itself on closing, so a pointer kept beyond that point dangles.
    setAttribute(Qt::WA_DeleteOnClose);

    pagini = new QTabWidget(this);
    auto* paginaColoane = new QWidget(pagini);
    auto* paginaRanduri = new QWidget(pagini);
    pagini->addTab(paginaColoane, QStringLiteral("Coloane si optiuni"));
    pagini->addTab(paginaRanduri, QStringLiteral("Pozitii import"));

    // file, rows, rate
    QHBoxLayout* fisier = workbookPathRow(this, s_.files(), caleFisier, QStringLiteral("caleFisier"), QStringLiteral("Excel (*.xlsx)"));
    PozitieImport = new QSpinBox(paginaColoane);
    PozitieImport->setObjectName(QStringLiteral("PozitieImport"));
    // Sheet rows count from 1, and an xlsx sheet holds at most 1048576 of them. The initial 2
    // leaves out the first row.
    PozitieImport->setRange(1, 1048576);
    PozitieImport->setValue(2);
    PanaLaPozitia = new QSpinBox(paginaColoane);
    PanaLaPozitia->setObjectName(QStringLiteral("PanaLaPozitia"));
    // Unlike the start row, this one accepts 0, which is also its initial value, and it reaches
    // the reader unchanged.
    PanaLaPozitia->setRange(0, 1048576);
    Moneda = new QComboBox(paginaColoane);
    Moneda->setObjectName(QStringLiteral("Moneda"));
    Moneda->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cursValutar = new QDoubleSpinBox(paginaColoane);
    cursValutar->setObjectName(QStringLiteral("cursValutar"));
    // Set before the range and the value because the spin box rounds to its decimals: with Qt's
    // default of two, a rate of 4.9765 would become 4.98.
    cursValutar->setDecimals(6);
    // The range lets 0 and negative values in; the editingFinished handler below turns them into
    // 1, and CursBnrClick does so for 0 and -1.
    cursValutar->setRange(-1, 1e6);
    cursValutar->setValue(1);
    bCursBnr = commandButton(paginaColoane, "Curs &BNR");
    bCursBnr->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Cale fisier excel"), paginaColoane));
    sus->addLayout(fisier, 1);
    sus->addWidget(new QLabel(QStringLiteral("Importa de la pozitia"), paginaColoane));
    sus->addWidget(PozitieImport);
    sus->addWidget(new QLabel(QStringLiteral("Pana la pozitia"), paginaColoane));
    sus->addWidget(PanaLaPozitia);
    sus->addWidget(new QLabel(QStringLiteral("Moneda"), paginaColoane));
    sus->addWidget(Moneda);
    sus->addWidget(new QLabel(QStringLiteral("Curs valutar"), paginaColoane));
    sus->addWidget(cursValutar);
    sus->addWidget(bCursBnr);

    // the column letters
    auto* grilaSel = new QGridLayout;
    int k = 0;
    for (const Selector& sel : kSelectoare) {
        // 31 letters run from A to AE. A sheet with data further right needs a larger count here
        // and for ColoanaCompusa below. The chooser starts on its empty entry, which means no
        // column.
        QComboBox* c = sheetColumnChooser(paginaColoane, QLatin1String(sel.nume), 31, -1, true);
        selectoare_ << c;
        QString titlu = QLatin1String(sel.titlu);
        // Positions 3 and 4 are the entries CodInternArt and CalitateMatArt of kSelectoare.
        if (k == 3 && !s_.context().AtributArticol1.isEmpty())
            titlu = s_.context().AtributArticol1;
        if (k == 4 && !s_.context().AtributArticol2.isEmpty())
            titlu = s_.context().AtributArticol2;
        // Four pairs of label and chooser fill a row: entry 5 lands in row 1, with its label in
        // grid column 2 and its chooser in column 3.
        grilaSel->addWidget(new QLabel(titlu, paginaColoane), k / 4, (k % 4) * 2);
        grilaSel->addWidget(c, k / 4, (k % 4) * 2 + 1);
        ++k;
    }
    ColCompusa = new QCheckBox(QStringLiteral("Coloana atribute compusa"), paginaColoane);
    ColCompusa->setObjectName(QStringLiteral("ColCompusa"));
    ColoanaCompusa = sheetColumnChooser(paginaColoane, QStringLiteral("ColoanaCompusa"), 31, -1, true);
    ColoanaCompusa->setEnabled(false);
    SeparatorColCom = separator(paginaColoane, "SeparatorColCom");
    CodFurnExtras = new QCheckBox(QStringLiteral("Cod furnizor extras din cod articol"), paginaColoane);
    CodFurnExtras->setObjectName(QStringLiteral("CodFurnExtras"));
    SeparatorCodArticol = separator(paginaColoane, "SeparatorCodArticol");
    auto* compuse = new QHBoxLayout;
    compuse->addWidget(ColCompusa);
    compuse->addWidget(ColoanaCompusa);
    compuse->addWidget(new QLabel(QStringLiteral("Separator"), paginaColoane));
    compuse->addWidget(SeparatorColCom);
    compuse->addSpacing(20);
    compuse->addWidget(CodFurnExtras);
    compuse->addWidget(new QLabel(QStringLiteral("Separator"), paginaColoane));
    compuse->addWidget(SeparatorCodArticol);
    compuse->addStretch(1);

    // options and save mode
    CodGenAutomat = new QCheckBox(QStringLiteral("Genereaza cod articol automat"), paginaColoane);
    CodGenAutomat->setObjectName(QStringLiteral("CodGenAutomat"));
    GenCodPeBazaDeClasa = new QCheckBox(QStringLiteral("Genereaza cod articol pe baza de clasa"), paginaColoane);
    GenCodPeBazaDeClasa->setObjectName(QStringLiteral("GenCodPeBazaDeClasa"));
    SalveazaPret = new QCheckBox(QStringLiteral("Salveaza preturi implicite furn."), paginaColoane);
    SalveazaPret->setObjectName(QStringLiteral("SalveazaPret"));
    Comercial = new QCheckBox(QStringLiteral("Actualizeaza si articolele din comercial"), paginaColoane);
    Comercial->setObjectName(QStringLiteral("Comercial"));
    InserareActualizare = new QRadioButton(QStringLiteral("Inserare si actualizare pentru toate coloanele"), paginaColoane);
    InserareActualizare->setObjectName(QStringLiteral("InserareActualizare"));
    // The two radio buttons share a parent, so Qt makes them exclusive. The save therefore reads
    // DoarColoane alone.
    InserareActualizare->setChecked(true);
    DoarColoane = new QRadioButton(QStringLiteral("Actualizare doar pentru coloanele selectate"), paginaColoane);
    DoarColoane->setObjectName(QStringLiteral("DoarColoane"));
    bOptiuni = commandButton(paginaColoane, "&Optiune coloane");
    auto* optiuni = new QGridLayout;
    optiuni->addWidget(CodGenAutomat, 0, 0);
    optiuni->addWidget(GenCodPeBazaDeClasa, 1, 0);
    optiuni->addWidget(SalveazaPret, 0, 1);
    optiuni->addWidget(Comercial, 1, 1);
    optiuni->addWidget(InserareActualizare, 0, 2);
    optiuni->addWidget(DoarColoane, 1, 2);
    optiuni->addWidget(bOptiuni, 1, 3);

    // the column options of the second save mode, a floating panel
    panouColoane = new QGroupBox(QStringLiteral("Optiune coloane"), this);
    panouColoane->setObjectName(QStringLiteral("panouColoane"));
    auto* grilaOpt = new QGridLayout(panouColoane);
    // The titles must follow the order of ColoanaActualizata: the index is compared with its
    // values below and is later the slot in OptiuniSalvareArticole::coloane.
    const QStringList titluri = TitluriColoaneActualizate();
    for (int i = 0; i < titluri.size(); ++i) {
        QString t = titluri.at(i);
        if (i == static_cast<int>(ColoanaActualizata::CodIntern) && !s_.context().AtributArticol1.isEmpty())
            t = s_.context().AtributArticol1;
        if (i == static_cast<int>(ColoanaActualizata::Calitate) && !s_.context().AtributArticol2.isEmpty())
            t = s_.context().AtributArticol2;
        auto* b = new QCheckBox(t, panouColoane);
        // Object names count from 1 while the list counts from 0: optiune1 is optiuniColoane[0].
        b->setObjectName(QStringLiteral("optiune%1").arg(i + 1));
        optiuniColoane << b;
        grilaOpt->addWidget(b, i / 3, i % 3);
    }
    auto* iesirePanou = commandButton(panouColoane, "I&esire");
    // Options fill three per row, so row 9 begins with the 28th. The cell at row 9, column 2 stays
    // free for this button up to 29 titles; a 30th would land on it.
    grilaOpt->addWidget(iesirePanou, 9, 2);
    panouColoane->setVisible(false);

    auto* layColoane = new QVBoxLayout(paginaColoane);
    layColoane->addLayout(sus);
    layColoane->addLayout(grilaSel);
    layColoane->addLayout(compuse);
    layColoane->addLayout(optiuni);
    layColoane->addWidget(panouColoane);
    layColoane->addStretch(1);

    // the rows
    dev = new GrilaFisa(QStringLiteral("dev"), coloaneGrila(s_.context()), paginaRanduri);
    // The grid shows its own actions as the right-click menu, so adding the actions below is
    // enough to build it.
    dev->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The numbers are indexes into BazePret(), so the captions must stay in step with the order of
    // that list.
    const std::pair<const char*, int> baze[] = {{"Aplica baza pret in RON", 0}, {"Aplica baza pret in EUR", 1},
                                                {"Aplica baza pret in RON/kg", 2}, {"Aplica baza pret in EURO/kg", 3}};
    for (const auto& [titlu, baza] : baze) {
        auto* a = new QAction(QLatin1String(titlu), dev);
        // The init-capture copies the number, since a structured binding cannot be captured
        // directly in C++17 and the loop variable is gone when the action fires.
        connect(a, &QAction::triggered, this, [this, b = baza] { AplicaBazaPret(BazePret().at(b)); });
        dev->addAction(a);
    }
    LinieCompacta = new QCheckBox(QStringLiteral("Linie compacta"), paginaRanduri);
    LinieCompacta->setObjectName(QStringLiteral("LinieCompacta"));
    progres = new QProgressBar(paginaRanduri);
    progres->setVisible(false);
    auto* layRanduri = new QVBoxLayout(paginaRanduri);
    layRanduri->addWidget(dev, 1);
    layRanduri->addWidget(progres);
    layRanduri->addWidget(LinieCompacta);

    LMDButton5 = commandButton(this, "&Procesare");
    cxButton1 = commandButton(this, "&Salveaza");
    bSterge = commandButton(this, "S&terge pozitii");
    bIesire = commandButton(this, "&Iesire");
    QHBoxLayout* jos = buttonRow({LMDButton5, cxButton1, bSterge, bIesire});

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini, 1);
    lay->addLayout(jos);
    resize(1300, 680);

    connect(LMDButton5, &QPushButton::clicked, this, &TForm963::LMDButton5Click);
    connect(cxButton1, &QPushButton::clicked, this, &TForm963::cxButton1Click);
    connect(bSterge, &QPushButton::clicked, this, &TForm963::StergePozitii);
    connect(bCursBnr, &QPushButton::clicked, this, &TForm963::CursBnrClick);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    connect(bOptiuni, &QPushButton::clicked, panouColoane, &QWidget::show);
    connect(iesirePanou, &QPushButton::clicked, panouColoane, &QWidget::hide);
    // A compound column replaces the two single attribute columns, so the check box enables one
    // side and disables the other. Disabling does not clear the letters: they still go to the
    // reader, next to the coloanaCompusa flag. The names must exist in kSelectoare, because
    // selector returns null for an unknown one and the result is used untested.
    connect(ColCompusa, &QCheckBox::toggled, this, [this](bool on) {
        selector(QStringLiteral("CodInternArt"))->setEnabled(!on);
        selector(QStringLiteral("CalitateMatArt"))->setEnabled(!on);
        ColoanaCompusa->setEnabled(on);
        SeparatorColCom->setEnabled(on);
    });
    connect(CodFurnExtras, &QCheckBox::toggled, this, [this](bool on) {
        selector(QStringLiteral("CodFurn"))->setEnabled(!on);
        SeparatorCodArticol->setEnabled(on);
    });
    connect(cursValutar, &QDoubleSpinBox::editingFinished, this, [this] {
        if (cursValutar->value() <= 0)
            cursValutar->setValue(1);
    });
    // In compact mode the row heights no longer follow the cell texts, so a long description does
    // not stretch its row.
    connect(LinieCompacta, &QCheckBox::toggled, this, [this](bool on) {
        dev->verticalHeader()->setSectionResizeMode(on ? QHeaderView::Fixed : QHeaderView::ResizeToContents);
    });
    // Handles cells accepted by the user. The supplier needs a partner lookup, and
    // ValideazaFurnizor recolours the row itself, hence the early return.
    connect(dev, &GrilaFisa::celulaAcceptata, this, [this](int r, const QString& col, const QVariant&) {
        if (col == u"devFurnizor") {
            ValideazaFurnizor(r, dev->text(r, col));
            return;
        }
        // a cell the user cleared has no value: the column-choice save leaves its column alone
        if (dev->text(r, col).isEmpty())
            dev->faraSemnal([&] { dev->seteaza(r, col, QVariant()); });
        coloreaza(r);
    });
}

// Finds a chooser by its object name, the second text of its kSelectoare entry and not the ini
// key. Returns null when there is none.
QComboBox* TForm963::selector(const QString& nume) const
{
    for (QComboBox* c : selectoare_)
        if (c->objectName() == nume)
            return c;
    return nullptr;
}

// Loads the currencies, the rate and the settings once. Qt sends show events again, for example
// after the window was hidden or minimised, and a second load would add the currencies twice and
// overwrite what the user has chosen since.
void TForm963::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (aratat_)
        return;
    // Set before the read, so a failed read is not tried again at the next show. scrieSetari also
    // relies on this flag.
    aratat_ = true;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select VALOARE from CONSTANTE where DENUMIRE = 'Cod articol automat pe baza unui nr. de ordine'"));
        q.open();
        // True just when the constant exists and reads exactly "Da"; a missing row counts as no.
        peNrOrdine_ = !q.eof() && q["VALOARE"].asString() == u"Da";
        q.setSql(QStringLiteral("select DENUMIRE, SIMBOL from MONEDE order by IDMONEDA"));
        // An entry shows name and symbol together but carries the symbol alone as its data. The
        // settings store the shown text, while CursBnrClick and the RON default use the data.
        for (q.open(); !q.eof(); q.next())
            Moneda->addItem(q["DENUMIRE"].asString().trimmed() + u' ' + q["SIMBOL"].asString().trimmed(),
                            q["SIMBOL"].asString().trimmed());
        q.setSql(QStringLiteral("select first 1 CURS from CURSVALNEW where SIMBOL = 'EUR' order by DATACURS desc"));
        q.open();
        // The rate starts from the newest stored EUR rate, or from 1 when the table has none.
        cursValutar->setValue(q.eof() ? 1.0 : q["CURS"].asDouble());
    });
    // Must follow the query above: a stored currency can be selected only after the list has its
    // entries.
    citesteSetari();
}

// Closing, accepting and rejecting a dialog all pass through here. The settings are written first
// because QDialog::done closes the window, which starts its deletion.
void TForm963::done(int r)
{
    scrieSetari();
    QDialog::done(r);
}

// Restores the choosers, options and start row. A stored letter or separator that is not in its
// list changes nothing, because setCurrentText on a list that is not editable ignores unknown
// text.
void TForm963::citesteSetari()
{
    const platform::ini::IniFile ini(s_.context().CaleIni);
    for (int i = 0; i < selectoare_.size(); ++i)
        selectoare_[i]->setCurrentText(ini.readString(kSectiune, QLatin1String(kSelectoare[i].cheie)));
    ColoanaCompusa->setCurrentText(ini.readString(kSectiune, QStringLiteral("ColoanaCompusa")));
    SeparatorColCom->setCurrentText(ini.readString(kSectiune, QStringLiteral("SeparatorColCom")));
    SeparatorCodArticol->setCurrentText(ini.readString(kSectiune, QStringLiteral("SeparatorCodArticol")));
    const QString moneda = ini.readString(kSectiune, QStringLiteral("Moneda"));
    // Without a stored currency, RON is found by its symbol. A stored text that is no longer in
    // the list gives -1 and leaves no currency selected, which CursBnrClick treats as EUR.
    Moneda->setCurrentIndex(moneda.isEmpty() ? Moneda->findData(QStringLiteral("RON")) : Moneda->findText(moneda));
    // Accepts "true" in upper or lower case as well as "1", although scrieSetari writes "1" and
    // "0". Other texts, and a missing key, clear the box.
    const auto bifa = [&](QCheckBox* b, const char* cheie) {
        b->setChecked(ini.readString(kSectiune, QLatin1String(cheie)).compare(u"true", Qt::CaseInsensitive) == 0 ||
                      ini.readString(kSectiune, QLatin1String(cheie)) == u"1");
    };
    bifa(CodGenAutomat, "CodGenAutomat");
    bifa(GenCodPeBazaDeClasa, "GenCodPeBazaDeClasa");
    bifa(SalveazaPret, "SalveazaPret");
    // Ticking a box here fires its toggled handler, so the choosers and separators that depend on
    // this and the next box are enabled or disabled without further code.
    bifa(ColCompusa, "ColCompusa");
    bifa(CodFurnExtras, "CodFurnExtras");
    // Falls back to row 2 when nothing is stored; the spin box clamps other values to its own
    // range.
    PozitieImport->setValue(ini.readInteger(kSectiune, QStringLiteral("PozitieImport"), 2));
}

// Stores what citesteSetari restores, under the same keys. The end row, the rate, the save mode,
// the column options and the Comercial box are not stored.
void TForm963::scrieSetari()
{
    // A window that was never shown has not loaded its settings, and writing then would replace
    // the stored ones with the initial values.
    if (!aratat_ || s_.context().CaleIni.isEmpty())
        return;
    platform::ini::IniFile ini(s_.context().CaleIni);
    for (int i = 0; i < selectoare_.size(); ++i)
        ini.writeString(kSectiune, QLatin1String(kSelectoare[i].cheie), selectoare_[i]->currentText());
    ini.writeString(kSectiune, QStringLiteral("ColoanaCompusa"), ColoanaCompusa->currentText());
    ini.writeString(kSectiune, QStringLiteral("SeparatorColCom"), SeparatorColCom->currentText());
    ini.writeString(kSectiune, QStringLiteral("SeparatorCodArticol"), SeparatorCodArticol->currentText());
    ini.writeString(kSectiune, QStringLiteral("Moneda"), Moneda->currentText());
    // The object names serve as ini keys here, while citesteSetari spells the keys out; renaming
    // one of these boxes would lose its setting.
    for (QCheckBox* b : {CodGenAutomat, GenCodPeBazaDeClasa, SalveazaPret, ColCompusa, CodFurnExtras})
        ini.writeString(kSectiune, b->objectName(), b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ini.writeInteger(kSectiune, QStringLiteral("PozitieImport"), PozitieImport->value());
}

// Reads the chosen workbook into the grid. The letters and options are gathered first, then the
// first sheet is read within a read scope on rTr_, and the rows found replace those in the grid,
// including any edits made there.
void TForm963::LMDButton5Click()
{
    if (caleFisier->text().trimmed().isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral(" Selectati fisierul !"));
        return;
    }
    cxButton1->setEnabled(true);
    ColoaneImportArticole c;
    // An empty chooser gives -1, which marks the field as having no column in the sheet.
    for (int i = 0; i < selectoare_.size(); ++i)
        c.*(kSelectoare[i].camp) = chosenColumn(selectoare_[i]);
    c.coloanaCompusa = ColCompusa->isChecked();
    c.compusa = chosenColumn(ColoanaCompusa);
    c.codFurnizorExtras = CodFurnExtras->isChecked();
    c.dePeLa = PozitieImport->value();
    c.panaLa = PanaLaPozitia->value();
    try {
        platform::files::Workbook carte(caleFisier->text().trimmed());
        platform::files::Worksheet& foaie = carte.firstSheet();
        std::vector<RandImportArticol> citite;
        // At least 1, because a Qt progress bar with the range 0 to 0 shows a busy animation
        // instead of progress. A sheet of 1 row read from row 2 would give -1 and gets 1.
        progres->setRange(0, std::max(1, foaie.rowCount() - c.dePeLa));
        progres->setValue(0);
        progres->setVisible(true);
        pagini->setCurrentIndex(1);
        shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            citite = CitesteArticole(foaie, c, rTr_, QDate::currentDate(), [this](int n) {
                progres->setValue(n);
                // The read runs in the window's own thread, so the bar repaints just when pending
                // events are processed here.
                QCoreApplication::processEvents();
            });
        });
        progres->setVisible(false);
        afiseaza(citite);
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(kTitlu, e.message());
    }
}

// Replaces the whole grid content. Painting is suspended for speed, and the writes go through
// faraSemnal so that they do not come back as user edits, which would start a partner lookup for
// each supplier cell.
void TForm963::afiseaza(const std::vector<RandImportArticol>& randuri)
{
    dev->setUpdatesEnabled(false);
    dev->faraSemnal([&] {
        dev->goleste();
        for (const RandImportArticol& r : randuri)
            afiseazaRand(dev->adaugaRand(), r);
    });
    dev->setUpdatesEnabled(true);
    fitImportColumns(dev);
}

// Writes one row into the grid and is the counterpart of rand: a field handled in one and not in
// the other is lost between processing and saving. Also used after the save, to show the status
// and other values the rows then hold.
void TForm963::afiseazaRand(int i, const RandImportArticol& r)
{
    dev->faraSemnal([&] {
        dev->seteaza(i, QStringLiteral("devNr"), i + 1);
        // Three states: no status leaves the cell blank, 1 reads "Succes" and another number
        // "Esec". rand turns these same words back into 1 and 0, so both places must change
        // together.
        dev->seteaza(i, QStringLiteral("devStatus"),
                     r.status ? QVariant(*r.status == 1 ? QStringLiteral("Succes") : QStringLiteral("Esec")) : QVariant());
        for (const CampText& t : kTexte)
            dev->seteaza(i, QLatin1String(t.coloana), celula(r.*(t.camp)));
        for (const CampNumar& n : kNumere)
            dev->seteaza(i, QLatin1String(n.coloana), celula(r.*(n.camp)));
        dev->seteaza(i, QStringLiteral("devdatapret"), r.dataPret ? QVariant(*r.dataPret) : QVariant());
        dev->seteaza(i, QStringLiteral("devDurata"), r.durata ? QVariant(*r.durata) : QVariant());
        dev->seteaza(i, QStringLiteral("devIDUM"), r.idUm);
        dev->seteaza(i, QStringLiteral("devidpartener"), r.idPartener);
        dev->seteaza(i, QStringLiteral("devIdClasa"), r.idClasa);
        dev->seteaza(i, QStringLiteral("devIscodArticol"), r.existent ? 1 : 0);
    });
    coloreaza(i);
}

// Rebuilds a row from its cells, user edits included. Cells without a value come back as null
// texts and empty optionals, so the save can tell "not given" from "given as empty".
RandImportArticol TForm963::rand(int i) const
{
    RandImportArticol r;
    const QVariant status = dev->valoare(i, QStringLiteral("devStatus"));
    if (!status.isNull())
        r.status = status.toString() == u"Succes" ? 1 : 0;
    for (const CampText& t : kTexte)
        r.*(t.camp) = text(dev->valoare(i, QLatin1String(t.coloana)));
    for (const CampNumar& n : kNumere)
        r.*(n.camp) = numar(dev->valoare(i, QLatin1String(n.coloana)));
    const QVariant data = dev->valoare(i, QStringLiteral("devdatapret"));
    // A cell that does not convert to a valid date leaves the price date unset.
    if (data.toDate().isValid())
        r.dataPret = data.toDate();
    // Goes through numar so that typed text is accepted too; the cast drops decimals, so 10.7
    // becomes 10.
    if (const auto d = numar(dev->valoare(i, QStringLiteral("devDurata"))))
        r.durata = static_cast<int>(*d);
    // A cell without a value converts to 0, the number coloreaza treats as no match.
    r.idUm = dev->valoare(i, QStringLiteral("devIDUM")).toInt();
    r.idPartener = dev->valoare(i, QStringLiteral("devidpartener")).toInt();
    r.idClasa = dev->valoare(i, QStringLiteral("devIdClasa")).toInt();
    r.existent = dev->valoare(i, QStringLiteral("devIscodArticol")).toInt() != 0;
    return r;
}

// Element i is grid row i; cxButton1Click relies on this when it writes the results back by index.
std::vector<RandImportArticol> TForm963::randuri() const
{
    std::vector<RandImportArticol> v;
    for (int i = 0; i < dev->rowCount(); ++i)
        v.push_back(rand(i));
    return v;
}

// Colours four cells of a row from its flag and ids: the item code turns green when the item
// already exists, while unit, class and supplier turn red when their id is 0. Call it after
// changing one of those columns, since the colours are not derived on painting.
void TForm963::coloreaza(int i)
{
    const auto fond = [&](const char* col, bool aprins, int rgb) {
        // The colour is split into its bytes, so 0xff9595 gives red 255, green 149 and blue 149.
        // An empty brush removes an earlier colour. A cell that has no item yet is skipped.
        if (QTableWidgetItem* it = dev->item(i, dev->coloana(QLatin1String(col))))
            it->setBackground(aprins ? QBrush(QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff)) : QBrush());
    };
    dev->faraSemnal([&] {
        fond("devCodArticol", dev->valoare(i, QStringLiteral("devIscodArticol")).toInt() != 0, 0xaeffae);
        fond("devUM", dev->valoare(i, QStringLiteral("devIDUM")).toInt() == 0, 0xff9595);
        fond("devCodClasa", dev->valoare(i, QStringLiteral("devIdClasa")).toInt() == 0, 0xffa6a6);
        fond("devFurnizor", dev->valoare(i, QStringLiteral("devidpartener")).toInt() == 0, 0xffa6a6);
    });
}

// Sets the price basis on the selected rows. No recolouring follows, because no colour depends on
// this column.
void TForm963::AplicaBazaPret(const QString& baza)
{
    for (int r : dev->randuriSelectate())
        dev->faraSemnal([&] { dev->seteaza(r, QStringLiteral("devbazapret"), baza); });
}

// Removes the selected rows from the grid after a question; nothing is deleted from the database
// here.
void TForm963::StergePozitii()
{
    const QList<int> sel = dev->randuriSelectate();
    if (sel.isEmpty())
        return;
    if (!s_.messages().confirma(QStringLiteral("Import articole"), QStringLiteral("Sigur sterg pozitiile selectate !!!! "), 1))
        return;
    dev->faraSemnal([&] { dev->stergeRanduri(sel); });
    // Row numbers follow the position: after row 2 of 4 is removed, the remaining 1, 3, 4 become
    // 1, 2, 3.
    for (int i = 0; i < dev->rowCount(); ++i)
        dev->faraSemnal([&] { dev->seteaza(i, QStringLiteral("devNr"), i + 1); });
}

// Fetches today's rate for the chosen currency and puts it in the rate field. It runs in answer to
// the button, and a failure passes without a message.
void TForm963::CursBnrClick()
{
    // The data is the bare symbol. With no currency selected, or with RON, the EUR rate is fetched
    // instead.
    QString simbol = Moneda->currentData().toString();
    if (simbol.isEmpty() || simbol == u"RON")
        simbol = QStringLiteral("EUR");
    std::optional<double> curs;
    try {
        curs = s_.state<shell::CursuriValutare>().cursCuDescarcare(simbol, QDate::currentDate());
    } catch (const std::exception&) {
        // no rate: the field keeps its value
    }
    if (curs)
        cursValutar->setValue(*curs);
    // Also runs when no rate came, so a 0 or -1 already in the field is replaced as well.
    if (cursValutar->value() == 0 || cursValutar->value() == -1)
        cursValutar->setValue(1);
}

// Links the typed supplier to a partner. Empty text clears the link, a single partner whose name
// starts with the text is taken with its full name, and several open the partner picker with the
// text as its search. With no match, or no picker to open, the cell is emptied.
void TForm963::ValideazaFurnizor(int rand, const QString& typed)
{
    const QString t = typed.trimmed();
    // Writes id and name together, so the hidden id cannot belong to a partner other than the one
    // shown, then recolours the row because the colour depends on the id.
    const auto scrie = [&](int id, const QString& nume) {
        dev->faraSemnal([&] {
            dev->seteaza(rand, QStringLiteral("devidpartener"), id);
            dev->seteaza(rand, QStringLiteral("devFurnizor"), nume);
        });
        coloreaza(rand);
    };
    if (t.isEmpty()) {
        // An empty but non-null text, so it counts as a value, unlike the other columns, where a
        // cleared cell loses its value.
        scrie(0, QStringLiteral(""));
        return;
    }
    QList<PartenerGasit> gasiti;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { gasiti = ParteneriCuPrefix(t, 2, rTr_); });
    if (gasiti.size() == 1) {
        scrie(gasiti.front().id, gasiti.front().denumire);
        return;
    }
    // The pair is cleared before the picker opens, so leaving the picker without a choice does not
    // keep unconfirmed text or the id of an earlier partner.
    scrie(0, QStringLiteral(""));
    if (gasiti.isEmpty() || !s_.pickers().canOpen(QStringLiteral("TForm68")))
        return;
    // The picker's answer arrives through SeteazaFurnizor, which writes to the current row, so
    // this row has to be made current first.
    dev->setCurrentCell(rand, dev->coloana(QStringLiteral("devFurnizor")));
    s_.pickers().setSearch(QStringLiteral("TForm68"), shell::PickerSearch{-1, t});
    s_.pickers().open(QStringLiteral("TForm68"), kModFurnizor);
    if (dev->text(rand, QStringLiteral("devFurnizor")).isEmpty())
        scrie(0, QStringLiteral(""));
}

// Receives the partner chosen in the picker. The row is not passed along: it is whichever is
// current, as set by ValideazaFurnizor.
void TForm963::SeteazaFurnizor(int idPartener, const QString& denumire)
{
    const int r = dev->randCurent();
    // Without a current row there is nowhere to write, and the choice is dropped.
    if (r < 0)
        return;
    dev->faraSemnal([&] {
        dev->seteaza(r, QStringLiteral("devidpartener"), idPartener);
        dev->seteaza(r, QStringLiteral("devFurnizor"), denumire);
    });
    coloreaza(r);
}

// Saves the rows in the grid. They are rebuilt from the cells and checked inside a read scope
// before anything is written; a failed read, a message from the check or a refused question ends
// the method with nothing saved.
void TForm963::cxButton1Click()
{
    std::vector<RandImportArticol> v = randuri();
    OptiuniSalvareArticole o;
    o.doarColoaneAlese = DoarColoane->isChecked();
    // The check boxes were created in the order of ColoanaActualizata, so the index is also the
    // slot in the array.
    for (int i = 0; i < optiuniColoane.size(); ++i)
        o.coloane[static_cast<size_t>(i)] = optiuniColoane[i]->isChecked();
    o.codAutomat = CodGenAutomat->isChecked();
    o.peBazaDeClasa = GenCodPeBazaDeClasa->isChecked();
    o.preturiFurnizor = SalveazaPret->isChecked();
    o.comercial = Comercial->isChecked();
    o.curs = cursValutar->value();
    o.operatorNume = s_.context().NumePrenumeUtilizator;
    // Date and time are taken once, so all rows of one save get the same moment.
    o.azi = QDate::currentDate();
    o.ora = QTime::currentTime();
    VerificareSalvare verificare;
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { verificare = VerificaSalvareArticole(v, o, rTr_); }))
        return;
    if (!verificare.mesaj.isEmpty()) {
        s_.messages().eroare(kTitlu, verificare.mesaj);
        return;
    }
    // The questions belong to the full save. Updating chosen columns goes ahead without asking,
    // even when units are missing from the list.
    if (!o.doarColoaneAlese) {
        if (verificare.faraUm &&
            !s_.messages().confirma(kTitlu, QStringLiteral("Sunt unitati de masura care nu se regasesc in nomenclator "
                                                           "unitati de masura. Articolele vor fi importate fara UM. "
                                                           "Continuati ?")))
            return;
        if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur salvez  articolele ?")))
            return;
    }
    // Keeps a second click from starting another save while this one runs.
    cxButton1->setEnabled(false);
    SalveazaArticole(v, o, s_.tg().dgest, rTr_, wTr_, trCod_, s_.messages());
    // Ends a read transaction that is still open after the save, so the next read begins a new
    // one.
    if (rTr_.inTransaction())
        rTr_.commit();
    // The rows came from the grid by position, so each goes back to the row it was read from.
    for (size_t i = 0; i < v.size(); ++i)
        afiseazaRand(static_cast<int>(i), v[i]);
    cxButton1->setEnabled(true);
}

// Lets the partner picker hand its choice to the open TForm963. This must have run before
// ValideazaFurnizor opens the picker in this mode; if the window is gone by the time a partner is
// chosen, the shared helper reports false and writes nothing.
void registerItemImportPickers(shell::Services& services)
{
    addImportPickerMode<TForm963>(services, QStringLiteral("TForm68"), kModFurnizor, [](TForm963& w, const shell::PickedRow& r) {
        w.SeteazaFurnizor(r.integer(QStringLiteral("IDPARTENER")), r.value(QStringLiteral("DENUMIRE")).toString());
    });
}

} // namespace catalog
