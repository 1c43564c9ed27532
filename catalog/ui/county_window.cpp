/*
 * Lists counties in a dialog that searches as the user types and can hand the chosen one to a
 * caller. openCountyPicker sets the mode and runs the dialog; showing it loads the list, and each
 * change of the search text loads it again through the read transaction. Button, picker keys and
 * the grid's rowChosen signal all end in ValideazaAlegerea, which passes the row to the shell's
 * pickers under that mode.
 */
#include "catalog/ui/county_window.h"
#include "catalog/county_list.h"

#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"
#include "shell/ui/picker_keys.h"
#include "shell/ui/picked_rows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {
const QString kTitlu = QStringLiteral("Judete");
}

// The services are kept by reference and must outlive the dialog; the read transaction belongs to
// the dialog itself.
TForm16::TForm16(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm16"));
    setWindowTitle(kTitlu);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("CODJUDET"), QStringLiteral("Cod judet"), ValueKind::Text, 80).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("DENJUDET"), QStringLiteral("Denumire"), ValueKind::Text, 220),
               GridColumn(QStringLiteral("CODD394"), QStringLiteral("Cod Judet Reg. Com."), ValueKind::Text, 130)});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxButton1 = new QPushButton(QStringLiteral("&Valideaza alegerea"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    BitBtn1 = new QPushButton(QStringLiteral("&Iesire"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Push buttons in a QDialog are auto-default, so Enter in the search edit could otherwise
    // press one of them.
    for (QPushButton* b : {cxButton1, BitBtn1})
        b->setAutoDefault(false);

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Cauta judet"), this));
    sus->addWidget(Edit1, 1);
    sus->addWidget(cxButton1);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(520, 560);

    // The search edit and the grid share one key handler, given the same choosing routine as the
    // button.
    shell::installPickerKeys(Edit1, cxGrid1DBTableView1, [this] { ValideazaAlegerea(); }, {Qt::Key_Down, Qt::Key_PageDown},
                             {Qt::Key_Up});
    connect(Edit1, &QLineEdit::textChanged, this, &TForm16::InterogareJudet);
    connect(cxButton1, &QPushButton::clicked, this, &TForm16::ValideazaAlegerea);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm16::ValideazaAlegerea);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
}

void TForm16::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Edit1->setFocus();
    // The first load happens here, not in the constructor, and each later showing reads the
    // counties afresh.
    InterogareJudet();
}

void TForm16::InterogareJudet()
{
    // Preparing, opening and filling all run inside the read scope, because the grid is filled
    // from the open query.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        prepareCounties(q, Edit1->text());
        q.open();
        cxGrid1DBTableView1->fill(q);
    });
}

void TForm16::ValideazaAlegerea()
{
    const QList<shell::PickedRow> rows = shell::pickedRows(*cxGrid1DBTableView1, false);
    // Mode 0 is plain browsing: the test stops before choose, and the dialog stays open. It also
    // stays open when choose returns false.
    if (mod_ != 0 && s_.pickers().choose(QStringLiteral("TForm16"), mod_, rows))
        accept();
}

void openCountyPicker(shell::Services& services, int mode)
{
    // The mode has to be set before exec, which returns only once the dialog has closed.
    TForm16 w(services);
    w.SeteazaModAlegere(mode);
    w.exec();
}

} // namespace catalog
