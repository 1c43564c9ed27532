/*
 * Adds to the shared edit panel a read-only field and a button that opens another register in
 * picker mode. The chosen id is held in idUtilaj_: loaded when the panel opens, replaced through
 * the setter, and added to the values on saving.
 */
#include "catalog/ui/machine_register_window.h"
#include "catalog/ui/store_controls.h"
#include "catalog/nomenclature_tables.h"
#include "platform/ui/grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace catalog {

namespace {
const QString kRegistruUtilaje = QStringLiteral("TForm185");
constexpr int kModUtilaj = 13;
} // namespace

TForm694::TForm694(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, processingMachines(), parent)
{
    setObjectName(QStringLiteral("TForm694"));
    utilaj = new QLineEdit(panel);
    utilaj->setObjectName(QStringLiteral("utilaj"));
    utilaj->setReadOnly(true);
    alegeUtilaj = commandButton(panel, "Alege u&tilajul");
    auto* rand = new QHBoxLayout;
    rand->addWidget(utilaj, 1);
    rand->addWidget(alegeUtilaj);
    panelForm()->addRow(QStringLiteral("Utilaj"), rand);
    connect(alegeUtilaj, &QPushButton::clicked, this, [this] { s_.pickers().open(kRegistruUtilaje, kModUtilaj); });
}

void TForm694::panelOpened(int dataRow)
{
    // A new row (-1) starts from 0, so the id of the row edited before does not carry over.
    idUtilaj_ = dataRow >= 0 ? grid->value(dataRow, QStringLiteral("IDUTILAJ")).toInt() : 0;
    utilaj->setText(idUtilaj_ != 0 ? QString::number(idUtilaj_) : QString());
    // the machine register belongs to the technology area
    alegeUtilaj->setEnabled(s_.pickers().canOpen(kRegistruUtilaje));
}

void TForm694::completeValues(NomenclatureValues& values)
{
    // The field is not in `editors`, so panelValues() does not collect it; the id has to be added
    // here.
    values.insert(QStringLiteral("IDUTILAJ"), idUtilaj_);
}

} // namespace catalog
