/*
 * Shows a chosen spreadsheet cell by cell and writes its opening values through an import that the
 * subclass supplies. IncarcaFisierul keeps the opened workbook in registru_ and copies its cells
 * into the table for display only; LMDButton10Click later hands the workbook's first sheet, not
 * the table, to importa together with the column indexes taken from the boxes. The base class
 * builds the whole window from the list of labels, and the position of a label is the only link
 * between a box and the value it feeds. The subclasses differ in their texts and in the importa
 * override.
 */
#include "setup/ui/opening_import_window.h"
#include "setup/ui/button_edit.h"
#include "setup/ui/named_control.h"

#include "platform/files/workbook.h"
#include "platform/ui/window_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace setup {

SheetImportWindow::SheetImportWindow(shell::Services& services, const QString& name, const QString& title,
                                     const QStringList& labels, const QString& memoHeading, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), wTrans_(services.tg().dgest)
{
    setObjectName(name);
    setWindowTitle(title);
    platform::ui::closeOnEscape(this);
    auto* fisier = new ButtonEdit(this, QStringLiteral("cxButtonEdit1"), [this] { alegeFisierul(); }, true);
    cxButtonEdit1 = fisier->edit;
    cxButtonEdit1->setReadOnly(true);
    LMDButton10 = named<QPushButton>(this, "LMDButton10", "&Procesare");
    auto* sus = new QGridLayout;
    sus->addWidget(new QLabel(QStringLiteral("Incarca fisierul"), this), 0, 0);
    // The row below holds a label and a box per value, so the grid has twice as many columns as
    // labels. With five labels the file box spans columns 1 to 8 and the button sits in column 9;
    // the span needs at least two labels to be positive.
    sus->addWidget(fisier, 0, 1, 1, 2 * labels.size() - 2);
    sus->addWidget(LMDButton10, 0, 2 * labels.size() - 1);
    for (int i = 0; i < labels.size(); ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("cxComboBox%1").arg(i + 1));
        // Nine letters are offered, with the zero-based column number as the item index, so
        // currentIndex can be passed to the import unchanged. The default is the label's own
        // position, which limits a subclass to nine labels.
        for (int k = 0; k < 9; ++k)
            c->addItem(platform::files::columnLetters(k));
        c->setCurrentIndex(i);
        coloane << c;
        sus->addWidget(new QLabel(labels.at(i), this), 1, 2 * i);
        sus->addWidget(c, 1, 2 * i + 1);
    }
    cxLabel8 = new QLabel(QStringLiteral("Solduri importate :"), this);
    cxLabel8->setObjectName(QStringLiteral("cxLabel8"));
    excel = new QTableWidget(this);
    excel->setObjectName(QStringLiteral("excel"));
    excel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxMemo1 = new QPlainTextEdit(this);
    cxMemo1->setObjectName(QStringLiteral("cxMemo1"));
    cxMemo1->setReadOnly(true);
    cxMemo1->setPlainText(memoHeading);
    cxMemo1->setMaximumHeight(110);
    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addWidget(cxLabel8, 1);
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(excel, 1);
    lay->addWidget(cxMemo1);
    lay->addLayout(jos);
    resize(1100, 620);

    connect(LMDButton10, &QPushButton::clicked, this, &SheetImportWindow::LMDButton10Click);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here because the header only forward-declares Workbook, and the unique_ptr needs the
// complete type to delete it.
SheetImportWindow::~SheetImportWindow() = default;

void SheetImportWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    cxButtonEdit1->setFocus();
}

// A cancelled dialog gives an empty path and leaves the loaded file as it was.
void SheetImportWindow::alegeFisierul()
{
    const QString path = s_.files().openFile(windowTitle(), QString(), QStringLiteral("Excel (*.xlsx *.xls);;Alte fisiere (*.*)"));
    if (!path.isEmpty())
        IncarcaFisierul(path);
}

bool SheetImportWindow::IncarcaFisierul(const QString& path)
{
    try {
        // The workbook stays local until the table is filled, so a SpreadsheetError leaves
        // registru_ and the shown path on the previous file.
        auto book = std::make_unique<platform::files::Workbook>(path);
        platform::files::Worksheet& sheet = book->firstSheet();
        int columns = 0;
        // Rows can differ in length, so the widest one sets the column count: rows of 3, 6 and 5
        // cells give six columns. Shorter rows simply have no item in their last cells.
        for (int r = 0; r < sheet.rowCount(); ++r)
            columns = std::max(columns, static_cast<int>(sheet.row(r).size()));
        excel->clear();
        excel->setRowCount(sheet.rowCount());
        excel->setColumnCount(columns);
        QStringList headers;
        for (int c = 0; c < columns; ++c)
            headers << platform::files::columnLetters(c);
        excel->setHorizontalHeaderLabels(headers);
        for (int r = 0; r < sheet.rowCount(); ++r)
            for (int c = 0; c < sheet.row(r).size(); ++c)
                excel->setItem(r, c, new QTableWidgetItem(sheet.row(r).at(c)));
        registru_ = std::move(book);
        cxButtonEdit1->setText(path);
        return true;
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(windowTitle(), e.message());
        return false;
    }
}

void SheetImportWindow::LMDButton10Click()
{
    // Without a loaded workbook there is nothing to import, so the button does nothing.
    if (!registru_)
        return;
    QList<int> columns;
    for (QComboBox* c : coloane)
        columns << c->currentIndex();
    // The import runs inside this click handler, so pending events are processed after each
    // progress report; otherwise the label would not repaint until the import had ended.
    const OpeningImport result = importa(registru_->firstSheet(), columns, [this](int count, int row) {
        cxLabel8->setText(QStringLiteral("Solduri importate: %1 din %2 conturi ").arg(count).arg(row));
        QApplication::processEvents();
    });
    // Lines are appended below the heading set in the constructor, so the results of earlier runs
    // stay listed above the new ones.
    for (const QString& missing : result.notFound)
        cxMemo1->appendPlainText(missing);
}

TForm128::TForm128(shell::Services& services, QWidget* parent)
    : SheetImportWindow(services, QStringLiteral("TForm128"), QStringLiteral("Import solduri initiale"),
                        {QStringLiteral("Cont contabil"), QStringLiteral("Sold initial debitor"), QStringLiteral("Sold initial creditor"),
                         QStringLiteral("Rulaj prec. debitor"), QStringLiteral("Rulaj prec. creditor")},
                        QStringLiteral("Conturi care nu au fost gasite:"), parent)
{
}

OpeningImport TForm128::importa(platform::files::Worksheet& sheet, const QList<int>& c,
                                const std::function<void(int, int)>& progress)
{
    // The indexes follow the order of the constructor's labels: account, opening debit and credit,
    // previous debit and credit. Reordering the labels without reordering these would read values
    // from the wrong columns. The month suffix is taken from the context when the import starts.
    return importOpeningBalances(wTrans_, s_.messages(), sheet, {c.at(0), c.at(1), c.at(2), c.at(3), c.at(4)},
                                 s_.context().sufixLuna(), progress);
}

TForm364::TForm364(shell::Services& services, QWidget* parent)
    : SheetImportWindow(services, QStringLiteral("TForm364"), QStringLiteral("Import solduri initiale parteneri"),
                        {QStringLiteral("Cont contabil"), QStringLiteral("Partener (cod fiscal sau denumire)"),
                         QStringLiteral("Sold initial debitor"), QStringLiteral("Sold initial creditor"),
                         QStringLiteral("Rulaj prec. debitor"), QStringLiteral("Rulaj prec. creditor")},
                        QStringLiteral("Conturi sau parteneri care nu au fost gasiti:"), parent)
{
}

OpeningImport TForm364::importa(platform::files::Worksheet& sheet, const QList<int>& c,
                                const std::function<void(int, int)>& progress)
{
    // Here index 1 is the partner, so the four amounts sit one place later than in TForm128, at 2
    // to 5.
    return importPartnerOpening(wTrans_, s_.messages(), sheet, {c.at(0), c.at(1), c.at(2), c.at(3), c.at(4), c.at(5)},
                                s_.context().sufixLuna(), progress);
}

} // namespace setup
