/*
 * Adds to the shared register a command that creates a location under the current one. The
 * parent's id waits in parinte_ while the panel is open, and save() passes it on with the values;
 * 0 means no parent was chosen.
 */
#include "catalog/ui/location_register_window.h"
#include "catalog/ui/store_controls.h"
#include "catalog/locations.h"
#include "catalog/nomenclature_tables.h"
#include "platform/ui/grid.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace catalog {

TForm164::TForm164(shell::Services& s, QWidget* parent) : NomenclatureRegister(s, storageLocations(), parent)
{
    setObjectName(QStringLiteral("TForm164"));
    adaugaSublocatie = commandButton(this, "Adauga su&blocatie");
    buttonRow()->insertWidget(1, adaugaSublocatie);
    connect(adaugaSublocatie, &QPushButton::clicked, this, &TForm164::AdaugaSublocatieClick);
}

void TForm164::AdaugaSublocatieClick()
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    const int sub = grid->value(r, QStringLiteral("IDLOCATIE")).toInt();
    openPanel(-1);
    // Set after openPanel(), which calls panelOpened() and so zeroes parinte_; the other order
    // would lose the parent.
    parinte_ = sub;
}

void TForm164::panelOpened(int dataRow)
{
    Q_UNUSED(dataRow);
    parinte_ = 0;
}

std::optional<QVariant> TForm164::save(const NomenclatureValues& values, const std::optional<QVariant>& key)
{
    // Stays empty for a new row, whose key is empty too.
    std::optional<int> id;
    if (key)
        id = key->toInt();
    const std::optional<int> saved = saveLocation(wTrans_, s_.messages(), values, parinte_, id);
    if (!saved)
        return std::nullopt;
    return QVariant(*saved);
}

} // namespace catalog
