/*
 * Reads item codes and quantities from a workbook, shows the items found for them, lets the user
 * correct items, suppliers and prices, and then writes the result to the database or hands it to
 * another window. The records in randuri_ are the real data: grid row i shows record i, edits are
 * stored in the record, and afiseazaRand redraws the row from it. Lookups read through rTr_ and
 * the menu commands write through wTr_. Item and supplier pickers answer into the grid's current
 * row, so that row must be set before one is opened.
 */
#include "catalog/ui/partner_item_code_excel_window.h"

#include "catalog/item_card_prices.h"
#include "catalog/item_import_read.h"
#include "catalog/partner_item_codes_import.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/item_import_controls.h"
#include "catalog/ui/store_controls.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/commands/item_code_import_handback.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Import Excel");
const QString kParteneri = QStringLiteral("TForm68");
const QString kArticole = QStringLiteral("TForm67");
// Each number ties the opening of a picker to the handler registered for it at the end of the
// file. Client and supplier are both chosen in the partner window, and only the mode tells the two
// answers apart.
constexpr int kModClient = 8, kModFurnizor = 10, kModArticol = 1;

// The price cells by base.
const char* const kPreturi[] = {"devpret", "devPretEuro", "devpretkgron", "devpretkgeur"};

// The names are keys: afiseazaRand and the edit handler address cells by them, so a renamed column
// must be renamed there too. The nine columns that pass false for citire are exactly the ones the
// edit handler deals with, and another editable column needs a branch there to have its text
// stored.
QList<ColoanaGrila> coloane()
{
    // Takes citire before ascunsa, the reverse of their order in ColoanaGrila, so both flags have
    // to be given to hide a column.
    const auto c = [](const char* n, const char* t, bool citire = true, bool ascunsa = false) {
        return ColoanaGrila{QLatin1String(n), QString::fromUtf8(t), ascunsa, citire, QVariant()};
    };
    return {c("devNr", "Nr."),
            c("devStatus", "Status import"),
            c("devCodArtClient", "Cod articol import"),
            c("devCodArticol", "Cod articol", false),
            c("devDen", "Denumirea articolului/descriere", false),
            c("devUM", "U.M."),
            c("devCantitate", "Cantitate"),
            c("devpret", "Pret  unitar RON", false),
            c("devPretEuro", "Pret unitar EUR", false),
            c("devpretkgron", "Pret RON/Kg", false),
            c("devpretkgeur", "Pret EUR/kg", false),
            c("devValRON", "Valoare RON"),
            c("devValEUR", "Valoare EUR"),
            c("devbazapret", "Baza pret", false),
            c("devgreutate", "Masa neta"),
            c("devCodIntern", "Cod intern/STAS"),
            c("devCalitate", "Calitate material"),
            c("devTipArt", "Tip articol"),
            c("devCodArticolFurnizor", "Cod articol furnizor", false),
            c("devFurnizor", "Furnizor", false),
            c("devCodFurnizor", "Cod articol producator"),
            c("devidpartener", "Idpartener", true, true),
            c("devGrupa", "Grupa principala")};
}

QString textStatus(const std::optional<StatusCodImport>& s)
{
    // A row without a status shows an empty cell, which is different from an item that was
    // searched for and is missing.
    if (!s)
        return QString();
    switch (*s) {
    case StatusCodImport::Succes:
        return QStringLiteral("Succes");
    case StatusCodImport::Alocat:
        return QStringLiteral("Alocat");
    case StatusCodImport::LipsaArticol:
        break;
    }
    return QStringLiteral("Lipsa articol");
}

// Copies one record into the form the receiving windows take. A missing quantity becomes 0, so the
// receiver cannot tell it from a quantity of zero.
shell::RandPredareImportCoduri predare(const RandCodImport& r)
{
    shell::RandPredareImportCoduri p;
    p.idProd = r.idProd, p.denumire = r.denumire, p.um = r.um, p.codIntern = r.codIntern, p.calitate = r.calitate;
    p.furnizor = r.furnizor, p.grupa = r.grupa, p.bazaPret = r.bazaPret, p.cantitate = r.cantitate.value_or(0);
    p.pretRon = r.pretRon, p.pretEur = r.pretEur, p.pretRonKg = r.pretRonKg, p.pretEurKg = r.pretEurKg;
    p.valRon = r.valRon, p.valEur = r.valEur, p.masa = r.masa, p.idFurnizor = r.idPartener;
    return p;
}

} // namespace

TForm577::TForm577(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm577"));
    setWindowTitle(QStringLiteral("Import cod articol client/furnizor/korvane - Excel"));
    setAttribute(Qt::WA_DeleteOnClose);

    QHBoxLayout* fisier = workbookPathRow(this, s_.files(), cxButtonEdit10, QStringLiteral("cxButtonEdit10"), QStringLiteral("Excel (*.xlsx)"));
    LMDButton5 = commandButton(this, "&Procesare");
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    // The index of the chosen entry is cast to ImportDupa, so the entries must stand in the order
    // of that enumeration.
    cxComboBox1->addItems(VariantaImportDupa());
    // Starts with nothing chosen, so the user has to say what kind of code the file holds.
    // LMDButton5Click refuses to read until then.
    cxComboBox1->setCurrentIndex(-1);
    CodArticol = sheetColumnChooser(this, QStringLiteral("CodArticol"), 20, 0);
    CantitateArticol = sheetColumnChooser(this, QStringLiteral("CantitateArticol"), 20, 1);
    cxCurrencyEdit1 = new QSpinBox(this);
    cxCurrencyEdit1->setObjectName(QStringLiteral("cxCurrencyEdit1"));
    cxCurrencyEdit1->setRange(1, 1048576);
    cxCurrencyEdit1->setValue(2);
    dxCurrencyEdit2 = new QDoubleSpinBox(this);
    dxCurrencyEdit2->setObjectName(QStringLiteral("dxCurrencyEdit2"));
    dxCurrencyEdit2->setDecimals(6);
    dxCurrencyEdit2->setRange(-1, 1e6);
    dxCurrencyEdit2->setValue(1);
    cxButton4 = commandButton(this, "Curs &BNR");
    cxButton4->setToolTip(QStringLiteral("Necesita conexiune la internet"));
    cxButtonEdit1 = new QLineEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    auto* alegeClient = new QToolButton(this);
    alegeClient->setText(QStringLiteral("..."));
    alegeClient->setEnabled(s_.pickers().canOpen(kParteneri));

    auto* sus = new QGridLayout;
    sus->addWidget(new QLabel(QStringLiteral("Fisier"), this), 0, 0);
    sus->addLayout(fisier, 0, 1, 1, 5);
    sus->addWidget(LMDButton5, 0, 6);
    const std::pair<const char*, QWidget*> campuri[] = {
        {"Import dupa", cxComboBox1},          {"Cod articol import", CodArticol}, {"Cantitate", CantitateArticol},
        {"Importa de la pozitia", cxCurrencyEdit1}, {"Curs valutar", dxCurrencyEdit2}};
    int k = 0;
    // Pair k takes columns 2k and 2k + 1 of the grid row. The five pairs fill columns 0 to 9,
    // which is why the rate button is placed in column 10. A sixth pair would collide with it.
    for (const auto& [titlu, w] : campuri) {
        sus->addWidget(new QLabel(QString::fromUtf8(titlu), this), 1, k * 2);
        sus->addWidget(w, 1, k * 2 + 1);
        ++k;
    }
    sus->addWidget(cxButton4, 1, 10);
    auto* client = new QHBoxLayout;
    client->addWidget(new QLabel(QStringLiteral("Client"), this));
    client->addWidget(cxButtonEdit1, 1);
    client->addWidget(alegeClient);
    sus->addLayout(client, 2, 0, 1, 6);

    dev = new GrilaFisa(QStringLiteral("dev"), coloane(), this);
    dev->setContextMenuPolicy(Qt::ActionsContextMenu);
    Aplicacorespondentaindosararticole1 =
        new QAction(QStringLiteral("Aplica corespondenta cod articol client in dosar articole ..."), dev);
    Aplicapreturisifurnizorimplicitinachizitii1 =
        new QAction(QStringLiteral("Adauga preturi si furnizor implicit in achizitii ..."), dev);
    Aplicapreturisifurnizorcapreturiimpliciteinantecalcul1 =
        new QAction(QStringLiteral("Aplica preturi si furnizor ca preturi implicite in antecalcul ..."), dev);
    dev->addActions({Aplicacorespondentaindosararticole1, Aplicapreturisifurnizorimplicitinachizitii1,
                     Aplicapreturisifurnizorcapreturiimpliciteinantecalcul1});

    cxButton1 = commandButton(this, "&Salveaza");
    bIesire = commandButton(this, "&Iesire");
    cxCheckBox1 = new QCheckBox(QStringLiteral("Cauta cel mai bun pret achizitii"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    auto* jos = new QHBoxLayout;
    jos->addWidget(cxCheckBox1);
    jos->addStretch(1);
    jos->addWidget(cxButton1);
    jos->addWidget(bIesire);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(dev, 1);
    lay->addLayout(jos);
    resize(1250, 650);

    connect(LMDButton5, &QPushButton::clicked, this, &TForm577::LMDButton5Click);
    connect(cxButton1, &QPushButton::clicked, this, &TForm577::cxButton1Click);
    connect(cxButton4, &QPushButton::clicked, this, &TForm577::cxButton4Click);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    connect(Aplicacorespondentaindosararticole1, &QAction::triggered, this,
            &TForm577::Aplicacorespondentaindosararticole1Click);
    connect(Aplicapreturisifurnizorimplicitinachizitii1, &QAction::triggered, this,
            &TForm577::Aplicapreturisifurnizorimplicitinachizitii1Click);
    connect(Aplicapreturisifurnizorcapreturiimpliciteinantecalcul1, &QAction::triggered, this,
            &TForm577::Aplicapreturisifurnizorcapreturiimpliciteinantecalcul1Click);
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, &TForm577::ValideazaClient);
    connect(alegeClient, &QToolButton::clicked, this, [this] {
        // The typed text has to be passed on before the picker opens, so that the search is
        // already waiting for it.
        s_.pickers().setSearch(kParteneri, shell::PickerSearch{-1, cxButtonEdit1->text().trimmed()});
        s_.pickers().open(kParteneri, kModClient);
    });
    connect(dxCurrencyEdit2, &QDoubleSpinBox::editingFinished, this, [this] {
        // Prices are converted with this rate, so 0 is replaced by 1 as soon as the field is left.
        if (dxCurrencyEdit2->value() == 0)
            dxCurrencyEdit2->setValue(1);
    });
    connect(dev, &GrilaFisa::celulaAcceptata, this, [this](int r, const QString& col, const QVariant&) {
        // Everything below indexes randuri_ by grid row, so a row without a record has to stop
        // here.
        if (r < 0 || r >= static_cast<int>(randuri_.size()))
            return;
        const QString t = dev->text(r, col);
        // Code and name share one lookup, and the flag says which of the two was typed.
        if (col == u"devCodArticol" || col == u"devDen")
            ValideazaArticol(r, col == u"devDen", t);
        else if (col == u"devFurnizor")
            ValideazaFurnizor(r, t);
        else if (col == u"devbazapret")
            randuri_[static_cast<size_t>(r)].bazaPret = t;
        else if (col == u"devCodArticolFurnizor")
            randuri_[static_cast<size_t>(r)].codArticolFurnizor = t;
        // The position in kPreturi is the price base handed to ValideazaPret: an edit in
        // "devpretkgron" arrives there as base 2.
        for (int b = 0; b < 4; ++b)
            if (col == QLatin1String(kPreturi[b]))
                ValideazaPret(r, b, t);
    });
}

// Decides where cxButton1Click delivers the rows: 1 for catreCalculatie, 2 for catreNecesar. With
// another value that button does nothing.
void TForm577::SeteazaTipImport(int Tip)
{
    tipImport_ = Tip;
}

// 0 means that no client is chosen, and the command that ties client codes to items then refuses
// to run.
void TForm577::SeteazaIdPartener(int Id)
{
    idPartener_ = Id;
}

void TForm577::SeteazaDenPartener(const QString& Den)
{
    denPartener_ = Den;
}

double TForm577::curs() const
{
    // The field can still hold 0 while it is being edited, so calculations get 1 in that case: 0
    // gives 1, while 4.97 stays 4.97.
    return dxCurrencyEdit2->value() == 0 ? 1 : dxCurrencyEdit2->value();
}

// Date and time are those of the call. The commands call it once before their write, so all rows
// of one run get the same stamp.
Operator TForm577::operatorul() const
{
    return {s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()};
}

// Checks the path and the kind of code before touching the file, then gathers the settings and
// replaces the whole grid with the rows read. Corrections made to the earlier rows are lost at
// that point.
void TForm577::LMDButton5Click()
{
    if (cxButtonEdit10->text().trimmed().isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral(" Selectati fisierul !"));
        return;
    }
    if (cxComboBox1->currentIndex() < 0) {
        s_.messages().eroare(kTitlu, QStringLiteral(" Selectati dupa ce cod realizez importul !"));
        cxComboBox1->setFocus();
        return;
    }
    SetariImportCoduri s;
    s.dupa = static_cast<ImportDupa>(cxComboBox1->currentIndex());
    s.coloanaCod = chosenColumn(CodArticol);
    s.coloanaCantitate = chosenColumn(CantitateArticol);
    s.dePeLa = cxCurrencyEdit1->value();
    s.celMaiBunPret = cxCheckBox1->isChecked();
    s.curs = curs();
    try {
        platform::files::Workbook carte(cxButtonEdit10->text().trimmed());
        std::vector<RandCodImport> v;
        shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            // The callback lets the window repaint during a long read. The result is assigned only
            // when the read returns, so one that breaks off leaves no partial list in v.
            v = CitesteCoduriImport(carte.firstSheet(), s, rTr_, [](int) { QCoreApplication::processEvents(); });
        });
        seteazaRanduri(std::move(v));
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(kTitlu, e.message());
    }
}

// Takes over a new list and rebuilds the grid with one row per record, which keeps the two matched
// by index. Painting is off until all cells are filled, and the column widths are fitted last
// because they depend on the contents.
void TForm577::seteazaRanduri(std::vector<RandCodImport> v)
{
    randuri_ = std::move(v);
    dev->setUpdatesEnabled(false);
    dev->faraSemnal([&] {
        dev->goleste();
        for (size_t i = 0; i < randuri_.size(); ++i)
            dev->adaugaRand();
    });
    for (int i = 0; i < dev->rowCount(); ++i)
        afiseazaRand(i);
    dev->setUpdatesEnabled(true);
    fitImportColumns(dev);
}

// Rewrites all the cells of a row from its record. Callers also use it to undo a typed text that
// was not accepted, since the cell returns to the stored value. The filling runs inside faraSemnal
// so that it is not taken for the user's own edits.
void TForm577::afiseazaRand(int i)
{
    const RandCodImport& r = randuri_[static_cast<size_t>(i)];
    dev->faraSemnal([&] {
        const std::pair<const char*, QVariant> celule[] = {
            {"devNr", i + 1},
            {"devStatus", textStatus(r.status)},
            {"devCodArtClient", r.codImport},
            {"devCodArticol", r.idProd},
            {"devDen", r.denumire},
            {"devUM", r.um},
            {"devCantitate", r.cantitate ? QVariant(*r.cantitate) : QVariant()},
            {"devpret", r.pretRon},
            {"devPretEuro", r.pretEur},
            {"devpretkgron", r.pretRonKg},
            {"devpretkgeur", r.pretEurKg},
            {"devValRON", r.valRon},
            {"devValEUR", r.valEur},
            {"devbazapret", r.bazaPret},
            {"devgreutate", r.masa},
            {"devCodIntern", r.codIntern},
            {"devCalitate", r.calitate},
            {"devTipArt", r.tipArticol},
            {"devCodArticolFurnizor", r.codArticolFurnizor},
            {"devFurnizor", r.furnizor},
            {"devCodFurnizor", r.codProducator},
            {"devidpartener", r.idPartener},
            {"devGrupa", r.grupa}};
        for (const auto& [col, v] : celule)
            dev->seteaza(i, QLatin1String(col), v);
    });
}

void TForm577::AplicaPret(int RecordIndex)
{
    // Callers may pass the current row of a grid that has none, so an index outside the list is
    // ignored.
    if (RecordIndex < 0 || RecordIndex >= static_cast<int>(randuri_.size()))
        return;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        // The qualifier is required: inside the class the plain name means this method, which
        // hides the function of the same name in the namespace. The check box and the rate are
        // read at this moment, so a change to either affects only rows priced afterwards.
        catalog::AplicaPret(randuri_[static_cast<size_t>(RecordIndex)], cxCheckBox1->isChecked(), curs(), rTr_);
    });
    afiseazaRand(RecordIndex);
}

// Looks up the price for the row's supplier and redraws the row. It differs from AplicaPret in
// leaving the best-price check box out of the search.
void TForm577::CautaPretPart(int RecordIndex)
{
    if (RecordIndex < 0 || RecordIndex >= static_cast<int>(randuri_.size()))
        return;
    shell::readScoped(rTr_, s_.messages(), kTitlu,
                      [&] { catalog::CautaPretPart(randuri_[static_cast<size_t>(RecordIndex)], curs(), rTr_); });
    afiseazaRand(RecordIndex);
}

void TForm577::ValideazaClient()
{
    validateTypedPartner(s_, rTr_, cxButtonEdit1, idPartener_, denPartener_, kModClient);
}

void TForm577::deschideArticole(int rand, bool dupaDenumire, const QString& text)
{
    if (!s_.pickers().canOpen(kArticole))
        return;
    // SeteazaArticolAles puts the chosen item in the current row, so that row has to be the edited
    // one before the picker opens.
    dev->setCurrentCell(rand, dev->coloana(dupaDenumire ? QStringLiteral("devDen") : QStringLiteral("devCodArticol")));
    // The first number selects the search field: 1 for the name, 0 for the code.
    s_.pickers().setSearch(kArticole, shell::PickerSearch{dupaDenumire ? 1 : 0, text});
    s_.pickers().open(kArticole, kModArticol);
}

// Resolves a typed code or name by prefix, ignoring case. An empty text clears the item, one match
// is taken at once, no match restores the previous item, and several matches open the item picker.
void TForm577::ValideazaArticol(int rand, bool dupaDenumire, const QString& text)
{
    RandCodImport& r = randuri_[static_cast<size_t>(rand)];
    if (text.isEmpty()) {
        GolesteArticol(r);
        afiseazaRand(rand);
        return;
    }
    QStringList coduri;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        // Two rows are enough to tell a unique match from an ambiguous one. If AB1 and AB10 both
        // exist, typing "AB1" finds two and opens the picker, while "AB10" finds one and is
        // accepted.
        q.setSql(QStringLiteral("select first 2 p.IDPROD from PRODUSE p join UM u on u.IDUM = p.IDUM where ") +
                 (dupaDenumire ? QStringLiteral("lower(p.DENUMIRE) starting with lower(:t)")
                               : QStringLiteral("lower(p.IDPROD) starting with lower(:t)")));
        q.set("t", text);
        for (q.open(); !q.eof(); q.next())
            coduri << q["IDPROD"].asString();
    });
    if (coduri.size() == 1) {
        SeteazaArticolIn(rand, coduri.front());
        return;
    }
    if (coduri.isEmpty()) {
        afiseazaRand(rand);   // the previous item stays
        return;
    }
    // The emptied code serves as a marker. If it is still empty after the picker, nothing was
    // chosen or the picker could not be opened, and the rest of the item is cleared too. This
    // relies on the picker's answer having arrived by the time deschideArticole returns.
    r.idProd.clear();
    deschideArticole(rand, dupaDenumire, text);
    if (randuri_[static_cast<size_t>(rand)].idProd.isEmpty())
        GolesteArticol(randuri_[static_cast<size_t>(rand)]);
    afiseazaRand(rand);
}

// Loads an item into the record, adds the supplier name stored with the item, marks the row as
// allocated and then prices it. Typed codes and picker choices both end here, so they give the
// same result.
void TForm577::SeteazaArticolIn(int rand, const QString& idProd)
{
    if (rand < 0 || rand >= static_cast<int>(randuri_.size()))
        return;
    RandCodImport& r = randuri_[static_cast<size_t>(rand)];
    bool gasit = false;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        // The supplier query runs only for an item that was found, so it can read its row without
        // testing for an empty result.
        gasit = IncarcaArticol(r, idProd, rTr_);
        if (gasit) {
            platform::db::Query q(rTr_);
            q.setSql(QStringLiteral("select FURNIZOR from PRODUSE where IDPROD = :prod"));
            q.set("prod", r.idProd);
            q.open();
            r.furnizor = q["FURNIZOR"].asString();
        }
    });
    if (gasit) {
        r.status = StatusCodImport::Alocat;
        // Comes after the read scope above has ended, because AplicaPret opens its own on the same
        // transaction.
        AplicaPret(rand);
    }
    afiseazaRand(rand);
}

void TForm577::SeteazaArticolAles(const QString& idProd)
{
    // The row is the one deschideArticole made current. If there is no such row, the range check
    // in SeteazaArticolIn drops the choice.
    SeteazaArticolIn(dev->randCurent(), idProd);
}

// Accepts a typed supplier only when exactly one partner matches. Otherwise id and name are both
// cleared, unlike an item without a match, which keeps its old value. Several matches then open
// the partner picker for the same row.
void TForm577::ValideazaFurnizor(int rand, const QString& text)
{
    RandCodImport& r = randuri_[static_cast<size_t>(rand)];
    const QString t = text.trimmed();
    QList<PartenerGasit> gasiti;
    if (!t.isEmpty())
        shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { gasiti = ParteneriCuPrefix(t, 2, rTr_); });
    // Id and name are set under the same condition, so the record never keeps the id of one
    // supplier beside the name of another.
    r.idPartener = gasiti.size() == 1 ? gasiti.front().id : 0;
    r.furnizor = gasiti.size() == 1 ? gasiti.front().denumire : QString();
    afiseazaRand(rand);
    if (gasiti.size() > 1 && s_.pickers().canOpen(kParteneri)) {
        dev->setCurrentCell(rand, dev->coloana(QStringLiteral("devFurnizor")));
        s_.pickers().setSearch(kParteneri, shell::PickerSearch{-1, t});
        s_.pickers().open(kParteneri, kModFurnizor);
        // If the picker closed without a choice the name is still empty, and the id is set back to
        // 0 to agree with it.
        if (randuri_[static_cast<size_t>(rand)].furnizor.isEmpty())
            randuri_[static_cast<size_t>(rand)].idPartener = 0;
        afiseazaRand(rand);
    }
}

void TForm577::SeteazaFurnizorAles(int idPartener, const QString& denumire)
{
    const int rand = dev->randCurent();
    if (rand < 0 || rand >= static_cast<int>(randuri_.size()))
        return;
    randuri_[static_cast<size_t>(rand)].idPartener = idPartener;
    randuri_[static_cast<size_t>(rand)].furnizor = denumire;
    // A supplier chosen in the picker brings its own price, so the search runs at once. It also
    // redraws the row with the new name.
    CautaPretPart(rand);
}

// Here baza is the position in kPreturi of the edited price. A text that gives no number sets the
// four prices and both values to 0, so no amount is left from the old price. A valid number is
// passed with its base and the current rate to DerivaPretRand, which updates the record.
void TForm577::ValideazaPret(int rand, int baza, const QString& text)
{
    RandCodImport& r = randuri_[static_cast<size_t>(rand)];
    const std::optional<double> pret = text.trimmed().isEmpty() ? std::nullopt : numarCelula(text);
    if (!pret) {
        r.pretRon = r.pretEur = r.pretRonKg = r.pretEurKg = r.valRon = r.valEur = 0;
    } else {
        DerivaPretRand(r, baza, *pret, curs());
    }
    afiseazaRand(rand);
}

void TForm577::cxButton4Click()
{
    std::optional<double> c;
    try {
        // The lookup may need the network and may throw. The error is swallowed, so a rate typed
        // by hand stays usable without a connection.
        c = s_.state<shell::CursuriValutare>().cursCuDescarcare(QStringLiteral("EUR"), QDate::currentDate());
    } catch (const std::exception&) {
        // no rate: the field keeps its value
    }
    if (c)
        dxCurrencyEdit2->setValue(*c);
    // The field's range lets in both 0 and -1, and neither can serve as a rate. If the lookup left
    // one of them there, it becomes 1, while an earlier 4.97 survives a failed lookup.
    if (dxCurrencyEdit2->value() == 0 || dxCurrencyEdit2->value() == -1)
        dxCurrencyEdit2->setValue(1);
}

void TForm577::Aplicacorespondentaindosararticole1Click()
{
    if (idPartener_ == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Selectati clientul ! "));
        cxButtonEdit1->setFocus();
        return;
    }
    // Only codes read as client codes can be tied to a client, so with another choice in the list
    // the command ends without writing.
    if (static_cast<ImportDupa>(cxComboBox1->currentIndex()) != ImportDupa::CodClient)
        return;
    // the statuses set before a failure stay in the grid
    shell::ScrieInBazaServer(wTr_, s_.messages(), QStringLiteral("Dosar articole"),
                             [&] { AplicaCorespondentaClient(randuri_, idPartener_, wTr_); });
    // The call above may change the statuses in the records, and the grid does not follow by
    // itself, so each row is redrawn.
    for (int i = 0; i < dev->rowCount(); ++i)
        afiseazaRand(i);
}

void TForm577::Aplicapreturisifurnizorimplicitinachizitii1Click()
{
    // Checked before the write begins, so a refusal leaves the database untouched. Only a result
    // of 0 lets the command continue.
    if (RandFaraFurnizor(randuri_) != 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Selectati clientul ! "));
        cxButtonEdit1->setFocus();
        return;
    }
    const Operator op = operatorul();
    shell::ScrieInBazaServer(wTr_, s_.messages(), QStringLiteral("Dosar articole"),
                             [&] { AdaugaPreturiAchizitii(randuri_, op, wTr_); });
}

void TForm577::Aplicapreturisifurnizorcapreturiimpliciteinantecalcul1Click()
{
    const Operator op = operatorul();
    // Unlike the purchase price command, this one also passes the rate, read when the write runs.
    shell::ScrieInBazaServer(wTr_, s_.messages(), QStringLiteral("Dosar articole"),
                             [&] { AplicaPreturiImplicite(randuri_, curs(), op, wTr_); });
}

// Hands over the rows as they stand in the records and writes nothing to the database itself. The
// window closes only after a delivery: if the receiver for this import type has not set its
// callback, it stays open and the rows are kept.
void TForm577::cxButton1Click()
{
    const shell::PredareImportCoduri& p = s_.state<shell::PredareImportCoduri>();
    QList<shell::RandPredareImportCoduri> v;
    for (const RandCodImport& r : randuri_)
        v << predare(r);
    if (tipImport_ == 1 && p.catreCalculatie) {
        // This receiver also gets the client text and the rate, while the other one takes the rows
        // alone.
        p.catreCalculatie(cxButtonEdit1->text(), curs(), v);
        accept();
    } else if (tipImport_ == 2 && p.catreNecesar) {
        p.catreNecesar(v);
        accept();
    }
}

// Connects the pickers to this window and must have run before one of them is used, or a choice
// would have no handler. The two partner modes lead to different places: one to the client of the
// window, the other to the supplier of the current row. The column names read here must match
// those of the rows the pickers hand over.
void registerPartnerItemCodeExcelPickers(shell::Services& services)
{
    addPartnerIdentityMode<TForm577>(services, kModClient);
    addImportPickerMode<TForm577>(services, kParteneri, kModFurnizor, [](TForm577& w, const shell::PickedRow& r) {
        w.SeteazaFurnizorAles(r.integer(QStringLiteral("IDPARTENER")), r.value(QStringLiteral("DENUMIRE")).toString());
    });
    addImportPickerMode<TForm577>(services, kArticole, kModArticol, [](TForm577& w, const shell::PickedRow& r) {
        w.SeteazaArticolAles(r.text(QStringLiteral("IDPROD")));
    });
}

} // namespace catalog
