/*
 * Reads one partner's item codes from a workbook into a grid, lets the user pair each row with one
 * of our items, and writes the rows back as that partner's codes. Procesare turns the sheet into
 * row structs and afiseaza copies them into cells; after that the grid holds the only copy, from
 * which randuri rebuilds the structs for Salveaza. The code type and the partner id live outside
 * the grid and are passed separately to both the read and the save. Item cells are filled by
 * typing, by the picker or by the import code, and those routes write inside faraSemnal, apart
 * from user edits arriving through celulaAcceptata.
 */
#include "catalog/ui/partner_item_codes_import_window.h"

#include "catalog/ui/card_grid.h"
#include "catalog/ui/item_import_controls.h"
#include "catalog/ui/store_controls.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Import Excel");
// Picker keys and modes work as pairs: the open calls and the registration at the end must name
// the same key and mode, or a picked row would not find its way back to this window.
const QString kParteneri = QStringLiteral("TForm68");
const QString kArticole = QStringLiteral("TForm67");
constexpr int kModPartener = 2;
constexpr int kModArticol = 101;

// The first string of each column is the key used in afiseaza, randuri and the item methods, so
// renaming one means changing it in all of them. citire is false for item code, item name and
// devAplica; the constructor routes accepted edits of the first two to ValideazaArticol.
QList<ColoanaGrila> coloane()
{
    const auto c = [](const char* n, const char* t, bool citire = true) {
        return ColoanaGrila{QLatin1String(n), QString::fromUtf8(t), false, citire, QVariant()};
    };
    return {c("devPozitia", "Pozitia"),
            c("devCodPartener", "Cod articol partener"),
            c("devDenPartener", "Denumire articol partener"),
            c("devCantitate", "Cantitate"),
            c("devCodProducator", "Cod producator"),
            c("devCodKorvaneImport", "Cod articol Korvane import"),
            c("devProducator", "Producator/ Alte obs ..."),
            c("devCodArticol", "Cod articol Korvane", false),
            c("devDenumire", "Denumire articol", false),
            c("devUM", "U.M."),
            c("devStatus", "Status"),
            c("devAplica", "Aplica cod producator", false)};
}

} // namespace

// rTr_ serves the lookups and the workbook read, wTr_ only the save; both are built on the same
// dgest database.
TForm961::TForm961(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm961"));
    setWindowTitle(QStringLiteral("Import coduri articole parteneri"));
    // QDialog::done honours this attribute, so accept in Salveaza and reject on bIesire destroy
    // the window instead of just hiding it. The window must therefore be created on the heap.
    setAttribute(Qt::WA_DeleteOnClose);

    QHBoxLayout* fisier = workbookPathRow(this, s_.files(), caleFisier, QStringLiteral("caleFisier"), QStringLiteral("Excel (*.xlsx)"));
    cxCurrencyEdit1 = new QSpinBox(this);
    cxCurrencyEdit1->setObjectName(QStringLiteral("cxCurrencyEdit1"));
    // 1048576 is the row limit of an .xlsx sheet. The default of 2 leaves out a heading in row 1.
    cxCurrencyEdit1->setRange(1, 1048576);
    cxCurrencyEdit1->setValue(2);
    CodPartener = sheetColumnChooser(this, QStringLiteral("CodPartener"), 20, 0);
    DenPartener = sheetColumnChooser(this, QStringLiteral("DenPartener"), 20, 1);
    Cantitate = sheetColumnChooser(this, QStringLiteral("Cantitate"), 20, 2);
    CodProducator = sheetColumnChooser(this, QStringLiteral("CodProducator"), 20, 3);
    Producator = sheetColumnChooser(this, QStringLiteral("Producator"), 20, 4);
    CodKorvane = sheetColumnChooser(this, QStringLiteral("CodKorvane"), 20, 5);
    // The two buttons share a parent, which makes them mutually exclusive in Qt. Neither starts
    // checked, so the type has to be picked before Procesare goes on.
    cxRadioButton1 = new QRadioButton(QStringLiteral("Coduri clienti"), this);
    cxRadioButton1->setObjectName(QStringLiteral("cxRadioButton1"));
    cxRadioButton2 = new QRadioButton(QStringLiteral("Coduri  furnizori"), this);
    cxRadioButton2->setObjectName(QStringLiteral("cxRadioButton2"));
    cxButtonEdit1 = new QLineEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    auto* alegePartener = new QToolButton(this);
    alegePartener->setText(QStringLiteral("..."));

    auto* sus = new QGridLayout;
    sus->addWidget(new QLabel(QStringLiteral("Cale fisier excel"), this), 0, 0);
    sus->addLayout(fisier, 0, 1, 1, 5);
    sus->addWidget(new QLabel(QStringLiteral("Importa de la pozitia"), this), 0, 6);
    sus->addWidget(cxCurrencyEdit1, 0, 7);
    const std::pair<const char*, QComboBox*> alegeri[] = {
        {"Cod articol partener", CodPartener}, {"Denumire articol partener", DenPartener}, {"Cantitate", Cantitate},
        {"Cod producator", CodProducator},     {"Productor/Alte obs...", Producator},     {"Cod articol Korvane", CodKorvane}};
    int k = 0;
    for (const auto& [titlu, c] : alegeri) {
        // Four label and field pairs fit on a grid row, starting at row 1. For k = 5, CodKorvane,
        // the row is 1 + 5 / 4 = 2, the label goes in column 2 and the field in column 3.
        sus->addWidget(new QLabel(QString::fromUtf8(titlu), this), 1 + k / 4, (k % 4) * 2);
        sus->addWidget(c, 1 + k / 4, (k % 4) * 2 + 1);
        ++k;
    }
    auto* partener = new QHBoxLayout;
    partener->addWidget(cxRadioButton1);
    partener->addWidget(cxRadioButton2);
    partener->addWidget(new QLabel(QStringLiteral("Partener"), this));
    partener->addWidget(cxButtonEdit1, 1);
    partener->addWidget(alegePartener);
    // Takes columns 4 to 7 of row 2, the space left by the six choosers. A seventh chooser (k = 6)
    // would land on column 4 and overlap it.
    sus->addLayout(partener, 2, 4, 1, 4);

    dev = new GrilaFisa(QStringLiteral("dev"), coloane(), this);
    // With this policy Qt builds the right-click menu from the widget's own actions, so an action
    // shows up there only if it is passed to addActions.
    dev->setContextMenuPolicy(Qt::ActionsContextMenu);
    aCautaCod = new QAction(QStringLiteral("Cauta cod articol dupa cod Korvane import"), dev);
    aAplica = new QAction(QStringLiteral("Aplica cod producator in dosar articole"), dev);
    aAnuleaza = new QAction(QStringLiteral("Anuleaza aplicarea cod producator in dosar articole"), dev);
    dev->addActions({aCautaCod, aAplica, aAnuleaza});

    bProcesare = commandButton(this, "&Procesare");
    bSterge = commandButton(this, "S&terge");
    bSalveaza = commandButton(this, "&Salveaza");
    bIesire = commandButton(this, "&Iesire");
    QHBoxLayout* jos = buttonRow({bProcesare, bSterge, bSalveaza, bIesire});

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(dev, 1);
    lay->addLayout(jos);
    resize(1200, 650);

    connect(bProcesare, &QPushButton::clicked, this, &TForm961::Procesare);
    connect(bSterge, &QPushButton::clicked, this, &TForm961::Sterge);
    connect(bSalveaza, &QPushButton::clicked, this, &TForm961::Salveaza);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    connect(aCautaCod, &QAction::triggered, this, &TForm961::CautaDupaCodImport);
    // triggered carries a checked flag, which is false for these plain actions. Connected
    // directly, it would arrive as aplica and both actions would clear the mark, hence the
    // lambdas.
    connect(aAplica, &QAction::triggered, this, [this] { AplicaCodProducator(true); });
    connect(aAnuleaza, &QAction::triggered, this, [this] { AplicaCodProducator(false); });
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, &TForm961::ValideazaPartener);
    connect(alegePartener, &QToolButton::clicked, this, [this] {
        // The button's enabled state is set once, during construction; canOpen is asked again here
        // in case the answer has changed by the time of the click.
        if (s_.pickers().canOpen(kParteneri))
            s_.pickers().open(kParteneri, kModPartener);
    });
    alegePartener->setEnabled(s_.pickers().canOpen(kParteneri));
    // The edited column decides whether the text is searched as a name or as a code. Edits of
    // devAplica need no handling here, since randuri reads that cell at save time.
    connect(dev, &GrilaFisa::celulaAcceptata, this, [this](int r, const QString& col, const QVariant&) {
        if (col == u"devCodArticol" || col == u"devDenumire")
            ValideazaArticol(r, col == u"devDenumire", dev->text(r, col));
    });
}

// An id of 0 means no partner is chosen, and Procesare refuses to run with it.
void TForm961::SeteazaIdPartener(int Id)
{
    idPartener_ = Id;
}

void TForm961::SeteazaDenPartener(const QString& Den)
{
    denPartener_ = Den;
}

void TForm961::ValideazaPartener()
{
    validateTypedPartner(s_, rTr_, cxButtonEdit1, idPartener_, denPartener_, kModPartener);
}

// Type, partner and file are checked first because the reader needs all three. A successful run
// replaces the rows in the grid, including pairings made by hand, and does not append to them.
void TForm961::Procesare()
{
    if (!cxRadioButton1->isChecked() && !cxRadioButton2->isChecked()) {
        s_.messages().eroare(kTitlu, QStringLiteral(" Selectati tipul coduri clienti sau coduri furnizori !"));
        return;
    }
    if (idPartener_ == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral(" Selectati partenerul !"));
        return;
    }
    if (caleFisier->text().trimmed().isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral(" Selectati fisierul !"));
        return;
    }
    ColoaneCoduriPartener c;
    c.cod = chosenColumn(CodPartener);
    c.denumire = chosenColumn(DenPartener);
    c.cantitate = chosenColumn(Cantitate);
    c.codProducator = chosenColumn(CodProducator);
    c.producator = chosenColumn(Producator);
    c.codKorvane = chosenColumn(CodKorvane);
    c.dePeLa = cxCurrencyEdit1->value();
    const TipCoduriPartener tip = cxRadioButton1->isChecked() ? TipCoduriPartener::Clienti : TipCoduriPartener::Furnizori;
    try {
        // Opened before readScoped is entered, so an unreadable file goes straight to the catch
        // below, leaving the grid and the type buttons as they were.
        platform::files::Workbook carte(caleFisier->text().trimmed());
        std::vector<RandCodPartener> v;
        shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            // The callback ignores its number and only lets Qt handle pending events, so the
            // window keeps repainting during a long read.
            v = CitesteCoduriPartener(carte.firstSheet(), c, tip, idPartener_, rTr_,
                                      [](int) { QCoreApplication::processEvents(); });
        });
        afiseaza(v);
        // The rows were read for one type, and Salveaza takes the type from these buttons again.
        // Locking them keeps customer rows from being saved as supplier codes; Sterge unlocks
        // them.
        cxRadioButton1->setEnabled(false);
        cxRadioButton2->setEnabled(false);
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(kTitlu, e.message());
    }
}

void TForm961::afiseaza(const std::vector<RandCodPartener>& v)
{
    // Repainting is held back until all rows are in, so a large sheet does not redraw the grid for
    // each cell.
    dev->setUpdatesEnabled(false);
    dev->faraSemnal([&] {
        dev->goleste();
        for (const RandCodPartener& r : v) {
            const int i = dev->adaugaRand();
            const std::pair<const char*, QString> texte[] = {
                {"devCodPartener", r.codPartener}, {"devDenPartener", r.denumirePartener}, {"devCantitate", r.cantitate},
                {"devCodProducator", r.codProducator}, {"devCodKorvaneImport", r.codKorvaneImport},
                {"devProducator", r.producator}, {"devCodArticol", r.idProd}, {"devDenumire", r.denumire},
                {"devUM", r.um}};
            // Display only: row index 0 shows as 1, and randuri does not read the column back.
            dev->seteaza(i, QStringLiteral("devPozitia"), i + 1);
            for (const auto& [col, t] : texte)
                dev->seteaza(i, QLatin1String(col), t);
            dev->seteaza(i, QStringLiteral("devStatus"), r.inregistrat ? QStringLiteral("Inregistrat") : QStringLiteral("Neinregistrat"));
            dev->seteaza(i, QStringLiteral("devAplica"), r.aplicaCodProducator ? 1 : 0);
        }
    });
    dev->setUpdatesEnabled(true);
    fitImportColumns(dev);
}

// Inverse of afiseaza, in grid order and without dropping rows that have no item. A field added to
// RandCodPartener needs a cell in both methods, or it falls back to its default before the save.
std::vector<RandCodPartener> TForm961::randuri() const
{
    std::vector<RandCodPartener> v;
    for (int i = 0; i < dev->rowCount(); ++i) {
        RandCodPartener r;
        r.codPartener = dev->text(i, QStringLiteral("devCodPartener"));
        r.denumirePartener = dev->text(i, QStringLiteral("devDenPartener"));
        r.cantitate = dev->text(i, QStringLiteral("devCantitate"));
        r.codProducator = dev->text(i, QStringLiteral("devCodProducator"));
        r.codKorvaneImport = dev->text(i, QStringLiteral("devCodKorvaneImport"));
        r.producator = dev->text(i, QStringLiteral("devProducator"));
        r.idProd = dev->text(i, QStringLiteral("devCodArticol"));
        r.denumire = dev->text(i, QStringLiteral("devDenumire"));
        r.um = dev->text(i, QStringLiteral("devUM"));
        // Relies on the exact text written by afiseaza; "Neinregistrat" or anything else comes
        // back as false. Changing the label in one place only would lose the registered state.
        r.inregistrat = dev->text(i, QStringLiteral("devStatus")) == u"Inregistrat";
        r.aplicaCodProducator = dev->valoare(i, QStringLiteral("devAplica")).toInt() == 1;
        v.push_back(r);
    }
    return v;
}

// Empties only the grid and frees the type choice. Partner, file path, column choices and start
// row stay, so another read can follow at once; the database is not touched.
void TForm961::Sterge()
{
    dev->goleste();
    cxRadioButton1->setEnabled(true);
    cxRadioButton2->setEnabled(true);
}

void TForm961::Salveaza()
{
    if (dev->rowCount() == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Nu sunt introduse pozitii !!!"));
        return;
    }
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur salvez   inregistrarile ?")))
        return;
    // Taken from the grid after the confirmation, so pairings and marks changed since Procesare
    // are part of the save.
    const std::vector<RandCodPartener> v = randuri();
    const TipCoduriPartener tip = cxRadioButton1->isChecked() ? TipCoduriPartener::Clienti : TipCoduriPartener::Furnizori;
    // The window closes only when the write succeeds; otherwise it stays open with its rows, ready
    // for another try.
    if (shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] { SalveazaCoduriPartener(v, tip, idPartener_, wTr_); }))
        accept();
}

// Pairs the selected rows by the item code found in the workbook. A match overwrites the row's
// present item, while a row without one keeps what it has, unlike in ValideazaArticol, where a
// failed search empties the item cells.
void TForm961::CautaDupaCodImport()
{
    for (int r : dev->randuriSelectate()) {
        // Declared inside the loop so that one row's match cannot carry over to the next.
        std::optional<ArticolCuUm> a;
        shell::readScoped(rTr_, s_.messages(), kTitlu,
                          [&] { a = ArticolDupaCod(dev->text(r, QStringLiteral("devCodKorvaneImport")), rTr_); });
        if (!a)
            continue;
        dev->faraSemnal([&] {
            dev->seteaza(r, QStringLiteral("devCodArticol"), a->idProd);
            dev->seteaza(r, QStringLiteral("devDenumire"), a->denumire);
            dev->seteaza(r, QStringLiteral("devUM"), a->um);
        });
    }
}

// Only marks the selected rows in the grid; the mark reaches the database layer through randuri
// when Salveaza runs.
void TForm961::AplicaCodProducator(bool aplica)
{
    for (int r : dev->randuriSelectate())
        dev->faraSemnal([&] { dev->seteaza(r, QStringLiteral("devAplica"), aplica ? 1 : 0); });
}

// Code, name and unit are cleared together so that no part of a former item stays beside a missing
// code. The partner's own columns are kept.
void TForm961::golesteArticol(int rand)
{
    dev->faraSemnal([&] {
        for (const char* c : {"devCodArticol", "devDenumire", "devUM"})
            dev->seteaza(rand, QLatin1String(c), QString());
    });
}

void TForm961::deschideArticole(int rand, bool dupaDenumire, const QString& text)
{
    if (!s_.pickers().canOpen(kArticole))
        return;
    // The picker's hand-back goes to whichever row is current, so this row must be made current
    // before the picker opens, or the item could end up in another one.
    dev->setCurrentCell(rand, dev->coloana(dupaDenumire ? QStringLiteral("devDenumire") : QStringLiteral("devCodArticol")));
    // Set before open so the picker starts from the typed text; 1 searches by name, 0 by code.
    s_.pickers().setSearch(kArticole, shell::PickerSearch{dupaDenumire ? 1 : 0, text});
    s_.pickers().open(kArticole, kModArticol);
}

// Resolves a typed prefix. Empty text clears the item, a single match fills code, name and unit,
// no match clears them, and several clear them and open the picker.
void TForm961::ValideazaArticol(int rand, bool dupaDenumire, const QString& text)
{
    if (rand < 0)
        return;
    if (text.isEmpty()) {
        golesteArticol(rand);
        return;
    }
    QList<ArticolCuUm> gasite;
    // A limit of 2 is enough to tell one match from several. If "AB" fits only AB1, the list has
    // one entry and the row is filled; if it fits AB1, AB2 and AB3, two come back and the picker
    // opens.
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { gasite = ArticoleCuPrefix(text, dupaDenumire, 2, rTr_); });
    if (gasite.size() == 1) {
        SeteazaArticolIn(rand, gasite.front());
        return;
    }
    // Cleared before the picker opens, so leaving it without a choice does not keep a half-typed
    // code in the row. The search text travels on as an argument.
    golesteArticol(rand);
    if (gasite.size() > 1) {
        deschideArticole(rand, dupaDenumire, text);
        if (dev->text(rand, QStringLiteral("devCodArticol")).isEmpty())
            golesteArticol(rand);
    }
}

void TForm961::SeteazaArticol(const QString& idProd, const QString& denumire, const QString& um)
{
    SeteazaArticolIn(dev->randCurent(), ArticolCuUm{idProd, denumire, um});
}

// Shared by the typed search and the picker's hand-back. A negative row, as when the grid has no
// current row, is ignored.
void TForm961::SeteazaArticolIn(int rand, const ArticolCuUm& a)
{
    if (rand < 0)
        return;
    dev->faraSemnal([&] {
        dev->seteaza(rand, QStringLiteral("devCodArticol"), a.idProd);
        dev->seteaza(rand, QStringLiteral("devDenumire"), a.denumire);
        dev->seteaza(rand, QStringLiteral("devUM"), a.um);
    });
}

void registerPartnerItemCodesPickers(shell::Services& services)
{
    addPartnerIdentityMode<TForm961>(services, kModPartener);
    // IDPROD, DENUMIRE and UM must match the column names of the item picker's rows; the item goes
    // into the row that deschideArticole made current.
    addImportPickerMode<TForm961>(services, kArticole, kModArticol, [](TForm961& w, const shell::PickedRow& r) {
        w.SeteazaArticol(r.text(QStringLiteral("IDPROD")), r.text(QStringLiteral("DENUMIRE")), r.text(QStringLiteral("UM")));
    });
}

} // namespace catalog
