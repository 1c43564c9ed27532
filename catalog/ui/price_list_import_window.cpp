/*
 * Imports price list lines from a worksheet into the open price list editor. Choosing a file opens
 * the workbook, shows its first sheet in the grid and keeps it in fisier_; the grid is only a
 * view, and Procesare reads the sheet again from the workbook. Procesare turns the column choices
 * into a ColoaneImportLista, runs ImportaLiniiLista inside a read scope and hands each resulting
 * line to the editor's adaugaLinie. A file must therefore be loaded before Procesare does
 * anything.
 */
#include "catalog/ui/price_list_import_window.h"

#include "catalog/price_list_import.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/price_list_editor_window.h"
#include "catalog/ui/sheet_view.h"
#include "catalog/ui/store_controls.h"
#include "platform/files/workbook.h"
#include "shell/core/read_scope.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Lista de preturi");

// The position of an entry is what Procesare passes on as the column number, so the list must
// start at column 0 with no blank entry ahead of it.
QComboBox* coloanaFoaie(QWidget* parent, const char* nume, int implicita)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nume));
    for (int i = 0; i < 9; ++i)
        c->addItem(platform::files::columnLetters(i));
    c->setCurrentIndex(implicita);
    return c;
}

} // namespace

// Without a parent the editor becomes the parent, so Qt destroys this window with it. The editor
// is held by reference and must outlive this window when another parent is given.
TForm768::TForm768(shell::Services& services, TForm576& editor, QWidget* parent)
    : QDialog(parent ? parent : &editor, Qt::Window), s_(services), editor_(editor), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm768"));
    setWindowTitle(kTitlu);

    cxButtonEdit1 = new QLineEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxButtonEdit1->setReadOnly(true);
    auto* alege = new QToolButton(this);
    alege->setText(QStringLiteral("..."));
    auto* fisier = new QHBoxLayout;
    fisier->addWidget(cxButtonEdit1, 1);
    fisier->addWidget(alege);

    excel = new QTableWidget(this);
    excel->setObjectName(QStringLiteral("excel"));
    excel->setEditTriggers(QAbstractItemView::NoEditTriggers);

    cxComboBox1 = coloanaFoaie(this, "cxComboBox1", 0);
    cxComboBox2 = coloanaFoaie(this, "cxComboBox2", 1);
    // The third column (index 2) is passed over by default: code, name and price start at 0, 1 and
    // 3.
    cxComboBox4 = coloanaFoaie(this, "cxComboBox4", 3);
    cxRadioButton1 = new QRadioButton(QStringLiteral("Articole din &nomenclator"), this);
    cxRadioButton2 = new QRadioButton(QStringLiteral("Ser&vicii"), this);
    // Radio buttons with the same parent exclude each other, so Procesare needs to read only
    // cxRadioButton2.
    cxRadioButton1->setChecked(true);
    auto* coloane = new QFormLayout;
    coloane->addRow(QStringLiteral("Incarca fisierul"), fisier);
    coloane->addRow(QStringLiteral("Cod articol"), cxComboBox1);
    coloane->addRow(QStringLiteral("Denumire"), cxComboBox2);
    coloane->addRow(QStringLiteral("Pret de vanzare"), cxComboBox4);
    coloane->addRow(cxRadioButton1);
    coloane->addRow(cxRadioButton2);

    pt = new QProgressBar(this);
    pt->setVisible(false);
    LMDButton10 = commandButton(this, "&Procesare");
    cxButton2 = commandButton(this, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addWidget(pt, 1);
    jos->addWidget(LMDButton10);
    jos->addWidget(cxButton2);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(coloane);
    lay->addWidget(excel, 1);
    lay->addLayout(jos);
    resize(900, 600);

    connect(alege, &QToolButton::clicked, this, &TForm768::alegeFisier);
    connect(LMDButton10, &QPushButton::clicked, this, &TForm768::Procesare);
    connect(cxButton2, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only forward declares Workbook, and unique_ptr needs the
// complete type to delete it.
TForm768::~TForm768() = default;

void TForm768::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        alegeFisier();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TForm768::alegeFisier()
{
    const QString cale = QFileDialog::getOpenFileName(this, kTitlu, QString(), QStringLiteral("Excel (*.xlsx *.xls)"));
    if (!cale.isEmpty())
        incarcaFisier(cale);
}

bool TForm768::incarcaFisier(const QString& cale)
{
    try {
        // The workbook goes into fisier_ only after it has been opened and shown. A
        // SpreadsheetError on the way leaves the earlier workbook and its path in place.
        auto carte = std::make_unique<platform::files::Workbook>(cale);
        arataFoaie(excel, carte->firstSheet());
        fisier_ = std::move(carte);
        cxButtonEdit1->setText(cale);
        return true;
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(kTitlu, e.message());
        return false;
    }
}

void TForm768::Procesare()
{
    if (!fisier_)
        return;
    platform::files::Worksheet& foaie = fisier_->firstSheet();
    ColoaneImportLista coloane;
    coloane.cod = cxComboBox1->currentIndex();
    coloane.denumire = cxComboBox2->currentIndex();
    coloane.pret = cxComboBox4->currentIndex();
    coloane.servicii = cxRadioButton2->isChecked();
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty sheet gets 0 to 1.
    pt->setRange(0, std::max(1, foaie.rowCount()));
    pt->setValue(0);
    pt->setVisible(true);
    RezultatImportLista rezultat;
    const bool citit = shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        // The import gets the editor's chosen price basis and the number of lines already there,
        // for example 5 when the list has five lines.
        rezultat = ImportaLiniiLista(foaie, coloane, editor_.cxComboBox2->currentText(), rTrans_, editor_.lc->rowCount(),
                                     [this](int n) {
                                         pt->setValue(n);
                                         // Lets the bar repaint while the import keeps this thread
                                         // busy.
                                         QCoreApplication::processEvents();
                                     });
    });
    // Runs before the checks below, so lines returned together with an error text still reach the
    // editor. If the import throws, rezultat stays empty and nothing is appended.
    for (const LiniePret& l : rezultat.linii)
        editor_.adaugaLinie(l);
    if (!citit)
        return;
    // This is an error the import reports in its result, apart from a failed read. Either one
    // leaves the window open; only a run without errors closes it.
    if (!rezultat.eroare.isEmpty()) {
        s_.messages().eroare(QString(), rezultat.eroare);
        return;
    }
    accept();
}

} // namespace catalog
