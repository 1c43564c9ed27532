/*
 * Loads the first sheet of a workbook into an editable table, lets the user say which column holds
 * which partner detail, and imports the result. The table is the only link between the two steps:
 * Procesare reads what is on the screen and never goes back to the file. Titles, choosers and
 * fields of ColoaneParteneri are matched purely by position, so the three lists must keep the same
 * order.
 */
#include "catalog/ui/partner_import_window.h"

#include "catalog/partner_import.h"
#include "catalog/ui/item_import_controls.h"
#include "catalog/ui/partner_import_sheet.h"
#include "catalog/ui/store_controls.h"
#include "platform/files/workbook.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace catalog {

namespace {

// Each title creates one chooser, and its position decides which field the chooser fills in
// Procesare. A new title needs a matching entry in campuri at the same place, or the loop there
// would run past the array.
const char* const kColoane[] = {"Cod fiscal", "Denumire partener", "Nr. reg. comertului", "Adresa", "Localitatea",
                                "Judetul", "Cont bancar", "Banca", "Telefon fix", "Fax", "Telefon mobil",
                                "Adresa email", "Adresa web"};

} // namespace

TForm614::TForm614(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm614"));
    setWindowTitle(QStringLiteral("Import parteneri din Excel"));
    // Closing destroys the window, so it has to be created with new and no pointer to it may be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    QHBoxLayout* fisier = workbookPathRow(this, s_.files(), cxButtonEdit1, QStringLiteral("cxButtonEdit1"), QString());
    bProcesare = commandButton(this, "&Procesare");
    bIesire = commandButton(this, "&Iesire");
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Incarca fisierul"), this));
    sus->addLayout(fisier, 1);
    sus->addWidget(bProcesare);

    auto* imparte = new QSplitter(this);
    foaie = new FoaieImport(QStringLiteral("foaie"), 100, 13, imparte);
    auto* dreapta = new QWidget(imparte);
    auto* alegeri = new QFormLayout(dreapta);
    int i = 0;
    for (const char* titlu : kColoane) {
        QComboBox* c = sheetColumnChooser(dreapta, QStringLiteral("coloana%1").arg(i + 1), 13, i);
        coloane << c;
        alegeri->addRow(QString::fromUtf8(titlu), c);
        ++i;
    }
    lImportati = new QLabel(QStringLiteral("Parteneri importati :"), dreapta);
    lImportati->setObjectName(QStringLiteral("lImportati"));
    alegeri->addRow(lImportati);
    imparte->addWidget(foaie);
    imparte->addWidget(dreapta);
    imparte->setStretchFactor(0, 1);

    QHBoxLayout* jos = buttonRow({bIesire});
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(imparte, 1);
    lay->addLayout(jos);
    resize(1150, 620);

    // Loading hangs on the text itself, so a path typed or put there by other code loads at once.
    // Clearing the field leaves the sheet as it was.
    connect(cxButtonEdit1, &QLineEdit::textChanged, this, [this](const QString& cale) {
        if (!cale.isEmpty())
            incarcaFisier(cale);
    });
    connect(bProcesare, &QPushButton::clicked, this, &TForm614::Procesare);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
}

bool TForm614::incarcaFisier(const QString& cale)
{
    try {
        platform::files::Workbook carte(cale);
        foaie->incarca(carte.firstSheet());
        // Differs only when the method was called directly and not by the field. Signals are
        // blocked while the path is shown, because textChanged would otherwise load the same file
        // a second time.
        if (cxButtonEdit1->text() != cale) {
            const bool vechi = cxButtonEdit1->blockSignals(true);
            cxButtonEdit1->setText(cale);
            cxButtonEdit1->blockSignals(vechi);
        }
        return true;
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(windowTitle(), e.message());
        return false;
    }
}

void TForm614::Procesare()
{
    ColoaneParteneri c;
    // Pointers to the fields, in the order of kColoane, let one loop copy the choices: coloane[1],
    // "Denumire partener", sets c.denumire.
    int* campuri[] = {&c.codFiscal, &c.denumire, &c.regCom, &c.adresa, &c.localitate, &c.judet, &c.cont,
                      &c.banca, &c.telefon, &c.fax, &c.mobil, &c.email, &c.web};
    for (int i = 0; i < coloane.size(); ++i)
        *campuri[i] = chosenColumn(coloane[i]);
    // Taken once before the import, so the whole run is given the same operator, date and time.
    const StampilaOperator op{s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()};
    const std::optional<int> n = ImportaParteneri(foaie->texte(), c, op, s_.tg().dgest, wTr_, s_.messages());
    // No value means there is no count to show, and the label keeps its earlier text. A count of 0
    // is still a value and is displayed.
    if (!n)
        return;
    lImportati->setText(QStringLiteral("Parteneri importati  :") + QString::number(*n));
    s_.messages().eroare(QStringLiteral("Korvane "), QStringLiteral("Gata "));
}

} // namespace catalog
