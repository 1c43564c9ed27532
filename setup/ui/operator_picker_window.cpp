/*
 * Lists the active operators that match the filter text and hands the picked one to the receiver
 * of the current mode. Showing the dialog or changing the filter reruns the query; Enter in the
 * filter, the confirm button and a row chosen in the grid all lead to AlegePersoana, which passes
 * the row on and accepts the dialog. The mode has to be set before a row is chosen, because it
 * decides who receives it.
 */
#include "setup/ui/operator_picker_window.h"
#include "shell/ui/picked_rows.h"
#include "setup/list_filter.h"
#include "shell/core/read_scope.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

TForm172::TForm172(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm172"));
    setWindowTitle(QStringLiteral("Operatori Korvane"));
    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    cxButton1 = new QPushButton(QStringLiteral("&Valideaza alegerea"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    // A QDialog lets Enter press an auto-default button; with this off on both buttons, Enter in
    // the filter is left to eventFilter.
    cxButton1->setAutoDefault(false);
    using platform::ui::GridColumn;
    // Both columns must stay in the grid, because AlegePersoana reads NUMEPREN and ID back from
    // the current row.
    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("NUMEPREN"), QStringLiteral("Nume si prenume"), platform::ui::ValueKind::Text, 300)
                   .count(QStringLiteral("#")),
               GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), platform::ui::ValueKind::Integer).hidden(false)});
    BitBtn2 = new QPushButton(QStringLiteral("&Iesire"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(dxEdit1, 1);
    sus->addWidget(cxButton1);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn2);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(480, 500);

    dxEdit1->installEventFilter(this);
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm172::InterogareOperatori);
    connect(cxButton1, &QPushButton::clicked, this, &TForm172::AlegePersoana);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm172::AlegePersoana);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm172::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    dxEdit1->setFocus();
    InterogareOperatori();
}

bool TForm172::eventFilter(QObject* o, QEvent* e)
{
    if (o == dxEdit1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AlegePersoana();
            // Returning true consumes the key, so the line edit and the dialog do not handle the
            // same Enter again.
            return true;
        }
    }
    return false;
}

void TForm172::InterogareOperatori()
{
    shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTr_);
        // The record with ID 0 and inactive users are left out, so they cannot be picked. The
        // filter text is bound as a parameter and not joined into the SQL.
        q.setSql(QStringLiteral("select ID, NUMEPREN from UTILIZATORI where ID <> 0 and ACTIV = 1 "
                                "and lower(NUMEPREN) like :P order by NUMEPREN"));
        q.set(QStringLiteral("P"), likePrefix(dxEdit1->text()));
        q.open();
        cxGrid1DBTableView1->fill(q);
    });
}

void TForm172::AlegePersoana()
{
    // With no current row, as when the filter matches nobody, the dialog stays open and nothing is
    // written.
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0)
        return;
    // A mode registered in OperatorPicker gets the ID and the trimmed name directly. In both
    // branches the receiver runs before accept, so a caller waiting on the dialog finds the choice
    // already delivered.
    if (const auto* scrie = s_.state<OperatorPicker>().moduri.find(mod_))
        (*scrie)({cxGrid1DBTableView1->value(r, QStringLiteral("ID")).toInt(),
                  cxGrid1DBTableView1->value(r, QStringLiteral("NUMEPREN")).toString().trimmed()});
    else   // a mode of another area: the row's ID and NUMEPREN
        s_.pickers().choose(QStringLiteral("TForm172"), mod_, {shell::pickedRow(*cxGrid1DBTableView1, r)});
    accept();
}

} // namespace setup
