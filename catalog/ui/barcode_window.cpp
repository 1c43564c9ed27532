/*
 * Turns the rows of a spreadsheet into barcode images in a folder. Choosing a file reads its first
 * sheet, and incarcaFoaia keeps the rows in foaie_ and copies them into the table. The table is
 * only a view: both the preview and the processing work from foaie_, with the kind and separator
 * chosen at that moment.
 */
#include "catalog/ui/barcode_window.h"

#include "catalog/barcode_files.h"
#include "catalog/ui/card_widgets.h"
#include "platform/files/workbook.h"
#include "platform/ui/window_keys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Generator coduri de bare");

} // namespace

// The button lambdas capture this and read the members when clicked, so they may name an edit that
// is still being created.
TForm153::TForm153(shell::Services& services, QWidget* parent) : QWidget(parent, Qt::Window), s_(services)
{
    pregatesteFereastra(this, "TForm153", kTitlu);
    cxButtonEdit1 = editCuButon(this, "cxButtonEdit1", [this] {
        const QString fisier = s_.files().openFile(QStringLiteral("Incarca fisierul"), QString(), QString());
        // An empty name means that no file was chosen; the sheet already loaded stays.
        if (fisier.isEmpty())
            return;
        try {
            // All rows are read before the view is touched, and the file name is set last. A
            // SpreadsheetError while reading therefore leaves the previous sheet and its name in
            // place.
            platform::files::Workbook carte(fisier);
            platform::files::Worksheet& f = carte.firstSheet();
            std::vector<QStringList> randuri;
            for (int r = 0; r < f.rowCount(); ++r)
                randuri.push_back(f.row(r));
            incarcaFoaia(randuri);
            cxButtonEdit1->setText(fisier);
        } catch (const platform::files::SpreadsheetError& e) {
            s_.messages().eroare(kTitlu, e.message());
        }
    }, 1000);
    // The path changes only through the button, so it keeps naming the sheet that was loaded.
    cxButtonEdit1->setReadOnly(true);
    // The position in this list is cast to TipCodBare, so the entries must stay in the order of
    // that enum. Index 5, the preset, is "Cod bare 128".
    cxComboBox2 = comboNumit(this, "cxComboBox2", {QStringLiteral("QR Code"), QStringLiteral("DataMatrix Code"), QStringLiteral("Cod bare 39"),
                                                   QStringLiteral("Cod bare 39 EXT"), QStringLiteral("EAN 13"), QStringLiteral("Cod bare 128")});
    cxComboBox2->setCurrentIndex(5);
    cxComboBox1 = comboNumit(this, "cxComboBox1", {QString(), QStringLiteral("#"), QStringLiteral("@"), QStringLiteral(";"), QStringLiteral(".")});
    // Besides the listed separators the user may type his own; the code reads the text, not the
    // index.
    cxComboBox1->setEditable(true);
    cale = editCuButon(this, "cale", [this] {
        const QString folder = s_.files().existingFolder(QStringLiteral("Cale salvare fisiere"), cale->text());
        if (!folder.isEmpty())
            cale->setText(folder);
    }, 1000);
    excel = new QTableWidget(this);
    excel->setObjectName(QStringLiteral("excel"));
    excel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumSize(160, 120);
    Image1->setAlignment(Qt::AlignCenter);
    // The image is drawn for the label's size at that moment; after a resize it is stretched until
    // the next one is drawn.
    Image1->setScaledContents(true);
    LMDButton10 = butonNumit(this, "LMDButton10", "&Procesare");
    bIesire = butonNumit(this, "bIesire", "&Iesire");

    auto* g = new QGridLayout;
    adaugaCamp(g, 0, 0, "Incarca fisierul", cxButtonEdit1, 3);
    adaugaCamp(g, 1, 0, "Tip cod de bare", cxComboBox2);
    adaugaCamp(g, 1, 2, "Separator QR code", cxComboBox1);
    adaugaCamp(g, 2, 0, "Cale salvare fisiere", cale, 3);
    auto* split = new QSplitter(this);
    split->addWidget(excel);
    split->addWidget(Image1);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(LMDButton10);
    jos->addWidget(bIesire);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(split, 1);
    v->addLayout(jos);
    resize(1000, 600);

    connect(excel, &QTableWidget::currentCellChanged, this, [this](int r) { previzualizeaza(r); });
    connect(LMDButton10, &QPushButton::clicked, this, &TForm153::LMDButton10Click);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
}

// The rows are stored before the table is rebuilt, because shrinking the table can move the
// current cell and start a preview, which must already find the new rows.
void TForm153::incarcaFoaia(const std::vector<QStringList>& randuri)
{
    foaie_ = randuri;
    // Rows may differ in length and the longest sets the width: rows of 2, 5 and 3 cells give 5
    // columns. Shorter rows simply have no item in the remaining cells.
    int coloane = 0;
    for (const QStringList& r : randuri)
        coloane = std::max(coloane, static_cast<int>(r.size()));
    // clear() removes the headings too, so they are set again below.
    excel->clear();
    excel->setRowCount(static_cast<int>(randuri.size()));
    excel->setColumnCount(coloane);
    QStringList litere;
    for (int c = 0; c < coloane; ++c)
        litere << platform::files::columnLetters(c);
    excel->setHorizontalHeaderLabels(litere);
    for (int r = 0; r < static_cast<int>(randuri.size()); ++r)
        for (int c = 0; c < randuri[static_cast<std::size_t>(r)].size(); ++c)
            excel->setItem(r, c, new QTableWidgetItem(randuri[static_cast<std::size_t>(r)][c]));
}

// The code of the row under the cursor: two-dimensional kinds as processed, Code 39
// its second column; the other kinds show none.
void TForm153::previzualizeaza(int rand)
{
    // The row is -1 when the table has no current cell.
    if (rand < 0 || rand >= static_cast<int>(foaie_.size()))
        return;
    // A combo box without a selection reports -1, which is taken as the first kind.
    const auto tip = static_cast<TipCodBare>(std::max(0, cxComboBox2->currentIndex()));
    const QStringList& celule = foaie_[static_cast<std::size_t>(rand)];
    // For Code 39, value(1) yields an empty text when the row has fewer than two cells, where
    // plain indexing would go out of range.
    QString date;
    if (EsteCod2D(tip))
        date = DateRand(celule, tip, cxComboBox1->currentText());
    else if (tip == TipCodBare::Code39)
        date = celule.value(1);
    else
        return;
    const QImage img = DeseneazaCodBare(tip, date, Image1->size());
    // If no image could be drawn, the label is emptied and does not keep the code of another row.
    Image1->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
}

void TForm153::LMDButton10Click()
{
    if (cale->text().trimmed().isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti calea unde salvati fisierele !!!"));
        return;
    }
    const auto tip = static_cast<TipCodBare>(std::max(0, cxComboBox2->currentIndex()));
    // The preview label's current size is passed on as the image size, so resizing the window or
    // moving the splitter changes what is passed.
    const RezultatFisiere r = GenereazaFisiereCoduri(foaie_, tip, cxComboBox1->currentText(), cale->text().trimmed(), Image1->size());
    if (r.refuzate.empty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Codurile au fost generate cu succes !!!!!! "));
        return;
    }
    // Rows that failed do not stop the others: the message gives the number written and then one
    // line with the reason for each refused row.
    QStringList randuri;
    for (const RandRefuzat& x : r.refuzate)
        randuri << QStringLiteral("La randul %1: %2").arg(x.rand).arg(x.motiv);
    // The count is filled in before the reasons are appended, so a percent sign in a reason is not
    // taken for a placeholder.
    s_.messages().eroare(kTitlu, QStringLiteral("Au fost generate %1 coduri. Nu am putut genera:\n").arg(r.scrise) + randuri.join(u'\n'));
}

} // namespace catalog
