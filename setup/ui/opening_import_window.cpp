#include "setup/ui/opening_import_window.h"
#include "setup/opening_import.h"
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

namespace {

const QString kTitlu = QStringLiteral("Import solduri initiale");

QComboBox* columnBox(QWidget* parent, const char* name, int column)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    for (int i = 0; i < 9; ++i)
        c->addItem(platform::files::columnLetters(i));
    c->setCurrentIndex(column);
    return c;
}

} // namespace

TForm128::TForm128(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm128"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    auto* fisier = new ButtonEdit(this, QStringLiteral("cxButtonEdit1"), [this] { alegeFisierul(); }, true);
    cxButtonEdit1 = fisier->edit;
    cxButtonEdit1->setReadOnly(true);
    LMDButton10 = named<QPushButton>(this, "LMDButton10", "&Procesare");
    cxComboBox1 = columnBox(this, "cxComboBox1", 0);
    cxComboBox2 = columnBox(this, "cxComboBox2", 1);
    cxComboBox3 = columnBox(this, "cxComboBox3", 2);
    cxComboBox4 = columnBox(this, "cxComboBox4", 3);
    cxComboBox5 = columnBox(this, "cxComboBox5", 4);
    auto* sus = new QGridLayout;
    sus->addWidget(new QLabel(QStringLiteral("Incarca fisierul"), this), 0, 0);
    sus->addWidget(fisier, 0, 1, 1, 8);
    sus->addWidget(LMDButton10, 0, 9);
    int col = 0;
    for (const auto& [label, box] : std::initializer_list<std::pair<const char*, QComboBox*>>{
             {"Cont contabil", cxComboBox1}, {"Sold initial debitor", cxComboBox2}, {"Sold initial creditor", cxComboBox3},
             {"Rulaj prec. debitor", cxComboBox4}, {"Rulaj prec. creditor", cxComboBox5}}) {
        sus->addWidget(new QLabel(QString::fromUtf8(label), this), 1, col++);
        sus->addWidget(box, 1, col++);
    }
    cxLabel8 = new QLabel(QStringLiteral("Solduri importate :"), this);
    cxLabel8->setObjectName(QStringLiteral("cxLabel8"));
    excel = new QTableWidget(this);
    excel->setObjectName(QStringLiteral("excel"));
    excel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxMemo1 = new QPlainTextEdit(this);
    cxMemo1->setObjectName(QStringLiteral("cxMemo1"));
    cxMemo1->setReadOnly(true);
    cxMemo1->setPlainText(QStringLiteral("Conturi care nu au fost gasite:"));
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

    connect(LMDButton10, &QPushButton::clicked, this, &TForm128::LMDButton10Click);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

TForm128::~TForm128() = default;

void TForm128::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    cxButtonEdit1->setFocus();
}

void TForm128::alegeFisierul()
{
    const QString path = s_.files().openFile(kTitlu, QString(), QStringLiteral("Excel (*.xlsx *.xls);;Alte fisiere (*.*)"));
    if (!path.isEmpty())
        IncarcaFisierul(path);
}

bool TForm128::IncarcaFisierul(const QString& path)
{
    try {
        auto book = std::make_unique<platform::files::Workbook>(path);
        platform::files::Worksheet& sheet = book->firstSheet();
        int columns = 0;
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
        s_.messages().eroare(kTitlu, e.message());
        return false;
    }
}

void TForm128::LMDButton10Click()
{
    if (!registru_)
        return;
    const OpeningColumns columns{cxComboBox1->currentIndex(), cxComboBox2->currentIndex(), cxComboBox3->currentIndex(),
                                 cxComboBox4->currentIndex(), cxComboBox5->currentIndex()};
    const OpeningImport result = importOpeningBalances(
        wTrans_, s_.messages(), registru_->firstSheet(), columns, s_.context().sufixLuna(), [this](int count, int row) {
            cxLabel8->setText(QStringLiteral("Solduri importate: %1 din %2 conturi ").arg(count).arg(row));
            QApplication::processEvents();
        });
    for (const QString& cont : result.notFound)
        cxMemo1->appendPlainText(cont);
}

} // namespace setup
