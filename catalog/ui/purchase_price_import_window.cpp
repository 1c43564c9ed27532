/*
 * Offers two import sheets, one for checking item codes and one for purchase prices, with combo
 * boxes that say which sheet column holds which value. Each click takes the sheet's texts and the
 * chosen columns as they stand at that moment and hands them to the import functions. The check
 * fills the result table, while the imports report their progress through arataImportate. Both
 * pages share one read and one write transaction on the same database: the check uses the first,
 * the stock price import the second and the history import both.
 */
#include "catalog/ui/purchase_price_import_window.h"

#include "catalog/purchase_price_import.h"
#include "catalog/ui/item_import_controls.h"
#include "catalog/ui/partner_import_sheet.h"
#include "catalog/ui/store_controls.h"
#include "shell/core/read_scope.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Verificare articole/import preturi achizitii");

// The 10 is the same figure both sheets are built with, so it has to change together with them.
// The name goes through QLatin1String and must stay plain Latin-1.
QComboBox* coloana(QWidget* parent, const char* nume, int implicita)
{
    return sheetColumnChooser(parent, QLatin1String(nume), 10, implicita);
}

void eticheta(QHBoxLayout* l, QWidget* parent, const char* titlu, QComboBox* c)
{
    l->addWidget(new QLabel(QString::fromUtf8(titlu), parent));
    l->addWidget(c);
}

} // namespace

TForm613::TForm613(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm613"));
    setWindowTitle(kTitlu);
    // The dialog frees itself when it closes, and reject from the exit button counts as closing.
    // It therefore has to be created with new, and pointers to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    pagini = new QTabWidget(this);
    auto* verificare = new QWidget(pagini);
    auto* preturi = new QWidget(pagini);
    pagini->addTab(verificare, QStringLiteral("Verificare articole"));
    pagini->addTab(preturi, QStringLiteral("Import liste de preturi achizitii"));

    vCod = coloana(verificare, "vCod", 0);
    vDenumire = coloana(verificare, "vDenumire", 1);
    bVerifica = commandButton(verificare, "Verifca a&rticole");
    foaieVerificare = new FoaieImport(QStringLiteral("foaieVerificare"), 200, 10, verificare);
    // The 6 columns, the header labels and the cells built in VerificaArticoleClick go together; a
    // new column needs all three.
    rezultat = new QTableWidget(0, 6, verificare);
    rezultat->setObjectName(QStringLiteral("rezultat"));
    rezultat->setHorizontalHeaderLabels(
        {QStringLiteral("Nr."), QStringLiteral("Cod articol"), QStringLiteral("Denumire"), QStringLiteral("U.M."),
         QStringLiteral("Denumire excel"), QStringLiteral("Detaliu import")});
    rezultat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rezultat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Runs while the table has no rows, so the widths come from the headers alone; the last column
    // then takes the space left over.
    rezultat->resizeColumnsToContents();
    rezultat->horizontalHeader()->setStretchLastSection(true);
    auto* susV = new QHBoxLayout;
    eticheta(susV, verificare, "Cod articol", vCod);
    eticheta(susV, verificare, "Denumire", vDenumire);
    susV->addWidget(bVerifica);
    susV->addStretch(1);
    auto* corpV = new QHBoxLayout;
    corpV->addWidget(foaieVerificare, 1);
    corpV->addWidget(rezultat, 1);
    auto* layV = new QVBoxLayout(verificare);
    layV->addLayout(susV);
    layV->addLayout(corpV, 1);

    // The defaults 0 to 4 expect the sheet in the order date, code, quantity, unit price,
    // supplier. For another order the user changes the choosers, not the sheet.
    pData = coloana(preturi, "pData", 0);
    pCod = coloana(preturi, "pCod", 1);
    pCantitate = coloana(preturi, "pCantitate", 2);
    pPret = coloana(preturi, "pPret", 3);
    pFurnizor = coloana(preturi, "pFurnizor", 4);
    bImport = commandButton(preturi, "I&mport");
    bImportStoc = commandButton(preturi, "Import &pret stoc");
    lImportate = new QLabel(QStringLiteral("Articole importate :"), preturi);
    lImportate->setObjectName(QStringLiteral("lImportate"));
    foaiePreturi = new FoaieImport(QStringLiteral("foaiePreturi"), 200, 10, preturi);
    auto* susP = new QHBoxLayout;
    eticheta(susP, preturi, "Data ", pData);
    eticheta(susP, preturi, "Cod articol", pCod);
    eticheta(susP, preturi, "Cantitate", pCantitate);
    eticheta(susP, preturi, "Pret unitar", pPret);
    eticheta(susP, preturi, "Furnizor", pFurnizor);
    susP->addWidget(bImport);
    susP->addWidget(bImportStoc);
    susP->addWidget(lImportate);
    susP->addStretch(1);
    auto* layP = new QVBoxLayout(preturi);
    layP->addLayout(susP);
    layP->addWidget(foaiePreturi, 1);

    bIesire = commandButton(this, "&Iesire");
    QHBoxLayout* jos = buttonRow({bIesire});
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini, 1);
    lay->addLayout(jos);
    resize(1150, 620);

    connect(bVerifica, &QPushButton::clicked, this, &TForm613::VerificaArticoleClick);
    connect(bImport, &QPushButton::clicked, this, &TForm613::ImportClick);
    connect(bImportStoc, &QPushButton::clicked, this, &TForm613::ImportPretStocClick);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm613::VerificaArticoleClick()
{
    // Lets pending events such as repaints be handled before the check occupies the GUI thread.
    QCoreApplication::processEvents();
    // Emptied before the check, so rows of an earlier run are not left standing while the new one
    // works.
    rezultat->setRowCount(0);
    std::vector<RandVerificare> v;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        v = VerificaArticole(foaieVerificare->texte(), chosenColumn(vCod), chosenColumn(vDenumire), rTr_);
    });
    // The rows must exist before they are filled, because QTableWidget ignores an item set outside
    // its range. Numbering starts at 1, so v[0] is shown as 1.
    rezultat->setRowCount(static_cast<int>(v.size()));
    for (int i = 0; i < rezultat->rowCount(); ++i) {
        const RandVerificare& r = v[static_cast<size_t>(i)];
        const QString celule[] = {QString::number(i + 1), r.cod, r.denumire, QString(), r.denumireExcel, r.detaliu};
        for (int c = 0; c < 6; ++c)
            rezultat->setItem(i, c, new QTableWidgetItem(celule[c]));
    }
}

// Called back by the imports with the running count. They work on the GUI thread, so without
// processEvents the label would not be repainted until the import ended; a count of 25 shows as
// "Articole importate: 25".
void TForm613::arataImportate(int n)
{
    lImportate->setText(QStringLiteral("Articole importate: ") + QString::number(n));
    QCoreApplication::processEvents();
}

void TForm613::ImportClick()
{
    // Filled by position, so the choosers must follow the field order of ColoaneIstoricAchizitii.
    ColoaneIstoricAchizitii c{chosenColumn(pData), chosenColumn(pCod), chosenColumn(pCantitate), chosenColumn(pPret),
                              chosenColumn(pFurnizor)};
    // User, date and time are taken once, before the import starts, so a long run still works with
    // a single stamp.
    ImportAchizitii o{QLocale::system(), s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime(),
                      [this](int n) { arataImportate(n); }};
    // Only the read transaction is put under the read scope; wTr_ is handed to the import as it
    // is.
    shell::readScoped(rTr_, s_.messages(), kTitlu,
                      [&] { ImportaIstoricAchizitii(foaiePreturi->texte(), c, o, rTr_, wTr_, s_.messages()); });
}

void TForm613::ImportPretStocClick()
{
    ImportAchizitii o{QLocale::system(), s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime(),
                      [this](int n) { arataImportate(n); }};
    // Needs just the code and price columns, so the other three choosers have no effect here. No
    // read scope is opened, since the function gets only the write transaction.
    ImportaPretStoc(foaiePreturi->texte(), chosenColumn(pCod), chosenColumn(pPret), o, wTr_, s_.messages());
}

} // namespace catalog
