/*
 * Lists profiles with a tick on those attached to one role, and stores the ticked set as that
 * role's profiles. The opener passes the role's id through SeteazaIdRol before showing the dialog,
 * because showEvent loads the grid for whatever id is held then. Ticks, single or in bulk, change
 * only the grid's data; SalvezaClick gathers them into one list and writes it. Reads use rTr_ and
 * the write uses wTr_, both on the same database.
 */
#include "admin/ui/role_profiles_window.h"
#include "admin/profiles.h"
#include "admin/roles.h"
#include "admin/ui/grid_ids.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace admin {

namespace {
// Field name shared by the column definition, the bulk tick and the save; all three need the same
// key to reach the tick.
const QString kSelectat = QStringLiteral("SELECTAT");
}

TfRoluriProfile::TfRoluriProfile(shell::Services& services, QWidget* parent)
    : QDialog(parent), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TfRoluriProfile"));
    setWindowTitle(QStringLiteral("Atasare profile"));
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    grila = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Profil"), ValueKind::Text, 200).count(),
               GridColumn(QStringLiteral("DESCRIERE"), QStringLiteral("Descriere"), ValueKind::Text, 260),
               GridColumn(kSelectat, QStringLiteral("Selectat"), ValueKind::Boolean, 60).editableInPlace(),
               admin::ColoanaId()});
    grila->setMultiSelect(false);
    grila->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* aToate = new QAction(QStringLiteral("Selecteaza toate operatiile"), this);
    auto* aNiciuna = new QAction(QStringLiteral("Deseleacteaza toate operatiile"), this);
    grila->view()->addActions({aToate, aNiciuna});
    bSalveaza = new QPushButton(QStringLiteral("&Salveza Modificarile"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(bSalveaza);
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(grila);
    lay->addLayout(butoane);
    resize(700, 500);
    connect(aToate, &QAction::triggered, this, [this] { BifeazaToate(true); });
    connect(aNiciuna, &QAction::triggered, this, [this] { BifeazaToate(false); });
    connect(bSalveaza, &QPushButton::clicked, this, &TfRoluriProfile::SalvezaClick);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
}

void TfRoluriProfile::SeteazaIdRol(int id)
{
    idRol_ = id;
}

void TfRoluriProfile::showEvent(QShowEvent* e)
{
    // Loaded before the base handler, so the grid is filled by the time the dialog appears.
    InterogareProfile();
    QDialog::showEvent(e);
}

void TfRoluriProfile::InterogareProfile()
{
    QList<admin::Profil> toate;
    // Attached ids go into a set so each grid row can look up its own tick: with profiles 1, 2, 3
    // and only 2 attached, just the second row starts ticked.
    QSet<int> atasate;
    shell::readScoped(rTr_, s_.messages(), QString(), [&] {
        toate = admin::RefreshProfile(s_.tg().useri, rTr_, QString());
        for (const auto& p : admin::InterogareProfile(s_.tg().useri, rTr_, idRol_))
            atasate.insert(p.id);
    });
    grila->fillRows(int(toate.size()), [&](int i) {
        const admin::Profil& p = toate[i];
        // Values follow the column order given in the constructor, with the id last for the column
        // that SalvezaClick reads back as ID.
        return QVariantList{p.denumire, p.descriere, atasate.contains(p.id), p.id};
    });
}

void TfRoluriProfile::BifeazaToate(bool bifat)
{
    const int coloana = grila->data().columnIndex(kSelectat);
    for (int r = 0; r < grila->data().rowCount(); ++r)
        grila->data().setValue(r, coloana, bifat);
    grila->refresh();
}

void TfRoluriProfile::SalvezaClick()
{
    // Holds the full set of ticks, not the changes since loading; with nothing ticked the list is
    // empty.
    QList<int> bifate;
    for (int r = 0; r < grila->data().rowCount(); ++r)
        if (grila->value(r, kSelectat).toBool())
            bifate << grila->value(r, QStringLiteral("ID")).toInt();
    // a failed save is rolled back without a message; the window keeps its ticks
    if (!shell::ScrieInBazaTacut(wTr_, [&] { admin::SalveazaProfileRol(s_.tg().useri, wTr_, idRol_, bifate); }))
        return;
    accept();
}

} // namespace admin
