/*
 * Shows the first sheet of a chosen workbook and turns its rows into service lines of the invoice.
 * Picking a file fills carte_, which arataFoaia draws and cxButton14Click later reads, so the
 * import takes the same sheet the user sees. The new lines go straight into the window's service
 * list, and the services panel is then asked to redraw. The dialog is hidden rather than
 * destroyed, so the workbook and the column choices last from one opening to the next.
 */
#include "sales/ui/invoice_services_import_panel.h"

#include "platform/ui/grid.h"
#include "platform/ui/named_control.h"
#include "platform/ui/typed_number.h"
#include "platform/ui/window_keys.h"
#include "sales/invoice_services_import.h"
#include "sales/ui/invoice_services_panel.h"
#include "sales/ui/invoice_window.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace sales {

PanouImportServicii::PanouImportServicii(shell::Services& services, TForm41& w, PanouServicii& servicii)
    : QDialog(&servicii), s_(services), w_(w), servicii_(servicii)
{
    setObjectName(QStringLiteral("panouImport"));
    setWindowTitle(QStringLiteral("Import din fisier XLS"));
    cxButtonEdit10 = new QLineEdit(this);
    cxButtonEdit10->setObjectName(QStringLiteral("cxButtonEdit10"));
    cxButtonEdit10->setReadOnly(true);
    QAction* alege = cxButtonEdit10->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    connect(alege, &QAction::triggered, this, [this] { cxButtonEdit10PropertiesButtonClick(); });
    // WidgetShortcut limits F1 to the moments when the path field itself has the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), cxButtonEdit10, nullptr, nullptr, Qt::WidgetShortcut);
    connect(f1, &QShortcut::activated, this, [this] { cxButtonEdit10PropertiesButtonClick(); });
    excel = new platform::ui::Grid(this);
    excel->setObjectName(QStringLiteral("excel"));
    excel->setEmptyText(QStringLiteral("Nu sunt date de afisat"));

    const QStringList litere{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                             QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")};
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Cale fisier")), 0, 0);
    g->addWidget(cxButtonEdit10, 0, 1, 1, 9);
    // These three arrays run in parallel with the loop below, so an entry added to one needs its
    // pair in the others. Pointers to the members let the loop fill the fields. The boxes start on
    // columns A to E in the order of the labels.
    QComboBox** alegeri[] = {&cxComboBox5, &cxComboBox6, &cxComboBox7, &cxComboBox8, &cxComboBox9};
    const char* nume[] = {"cxComboBox5", "cxComboBox6", "cxComboBox7", "cxComboBox8", "cxComboBox9"};
    const char* etichete[] = {"Denumire serviciu", "Cantitate", "Pret in Ron", "Pret in valuta", "Descriere"};
    for (int i = 0; i < 5; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nume[i]));
        c->addItems(litere);
        c->setCurrentIndex(i);
        *alegeri[i] = c;
        auto* l = new QLabel(QString::fromLatin1(etichete[i]));
        l->setBuddy(c);
        g->addWidget(l, 1, 2 * i);
        g->addWidget(c, 1, 2 * i + 1);
    }
    cxButton14 = platform::ui::named<QPushButton>(this, "cxButton14", "&Start import");
    cxButton13 = platform::ui::named<QPushButton>(this, "cxButton13", "&Iesire");
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could then
    // start the import.
    for (QPushButton* b : {cxButton14, cxButton13})
        b->setAutoDefault(false);
    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(cxButton14);
    jos->addWidget(cxButton13);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(excel, 1);
    v->addLayout(jos);
    connect(cxButton14, &QPushButton::clicked, this, [this] { cxButton14Click(); });
    connect(cxButton13, &QPushButton::clicked, this, &QDialog::hide);
    platform::ui::closeOnEscape(this);
    resize(900, 500);
}

void PanouImportServicii::cxButtonEdit10PropertiesButtonClick()
{
    const QString cale = s_.files().openFile(QStringLiteral("Import din fisier XLS"), QString(), QString());
    if (cale.isEmpty())
        return;
    cxButtonEdit10->setText(cale);
    try {
        // The workbook is opened and its first sheet read while it is still a local, so a failure
        // in either step leaves carte_ holding the previous workbook.
        auto carte = std::make_unique<platform::files::Workbook>(cale);
        carte->firstSheet();
        carte_ = std::move(carte);
    } catch (const std::exception&) {
        // a file that cannot be read leaves the view as it was
    }
    arataFoaia();
}

void PanouImportServicii::arataFoaia()
{
    if (!carte_)
        return;
    platform::files::Worksheet& foaie = carte_->firstSheet();
    // Rows may differ in length, so the grid is as wide as the longest one and shorter rows are
    // padded with empty text. With rows of 3, 7 and 5 cells there are seven columns, and the first
    // row gets four empty cells.
    int coloane = 0;
    for (int r = 0; r < foaie.rowCount(); ++r)
        coloane = std::max(coloane, int(foaie.row(r).size()));
    QVector<platform::ui::GridColumn> cols;
    for (int c = 0; c < coloane; ++c)
        cols << platform::ui::GridColumn(platform::files::columnLetters(c), platform::files::columnLetters(c));
    excel->setColumns(cols);
    excel->fillRows(foaie.rowCount(), [&foaie, coloane](int r) {
        QVariantList v;
        const QStringList& rand = foaie.row(r);
        for (int c = 0; c < coloane; ++c)
            v << (c < rand.size() ? rand.at(c) : QString());
        return v;
    });
}

void PanouImportServicii::cxButton14Click()
{
    if (carte_) {
        ColoaneImportServicii c;
        // The box index is the zero-based column: A gives 0, C gives 2.
        c.denumire = cxComboBox5->currentIndex();
        c.cantitate = cxComboBox6->currentIndex();
        c.pretRon = cxComboBox7->currentIndex();
        c.pretValuta = cxComboBox8->currentIndex();
        c.descriere = cxComboBox9->currentIndex();
        std::optional<double> curs;
        platform::ui::typedNumber(w_.cxCurrencyEdit2->text(), curs);
        QList<LinieServiciu>& linii = w_.date().servicii;
        // Numbering continues after the lines already present: with three lines on the invoice,
        // the first imported one gets position 4. A missing exchange rate goes in as 0.
        linii << importaServicii(carte_->firstSheet(), c, int(linii.size()) + 1, w_.factura().tvaImplicit, curs.value_or(0));
        servicii_.arata();
    }
    hide();
}

QPushButton* butonImportServicii(shell::Services& services, TForm41& w, PanouServicii& servicii)
{
    auto* b = platform::ui::named<QPushButton>(&servicii, "cxButton12", "Import din fisier &XLS ...");
    b->setAutoDefault(false);
    // The services panel is the dialog's parent, so Qt deletes both together and no other owner is
    // needed.
    auto* panou = new PanouImportServicii(services, w, servicii);
    QObject::connect(b, &QPushButton::clicked, panou, &QDialog::show);
    return b;
}

} // namespace sales
