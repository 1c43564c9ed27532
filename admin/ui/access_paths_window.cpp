/*
 * Shows the operation, profile, role and user paths in one grid and removes links from them.
 * Filter, refresh and paging all end in InterogareProfileRoluri, which reads one page from
 * primaPozitie_ into linii_ and fills the grid from it. StergeSelectate goes the other way, using
 * grid row numbers as indexes into linii_, so list and grid have to change together. Reads go
 * through rTr_ and deletions through wTr_, both on the users database.
 */
#include "admin/ui/access_paths_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

TForm402::TForm402(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm402"));
    setWindowTitle(QStringLiteral("Administrare operatii/profil/rol/utilizatori"));
    eFiltru = new QLineEdit(this);
    cOptiuni = new QComboBox(this);
    // The order of these entries is part of the query: the current index is cast straight to
    // CampFiltruAcces, so inserting or moving an entry means changing the enum in step.
    cOptiuni->addItems({QStringLiteral("Cod operatie"), QStringLiteral("Denumire operatie"), QStringLiteral("Profil"),
                        QStringLiteral("Rol"), QStringLiteral("Utilizator")});
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    // InterogareProfileRoluri supplies its values by position, so a column added or moved here
    // needs the same change in its QVariantList.
    grila = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("IDOPERATIE"), QStringLiteral("Cod operatie"), ValueKind::Integer, 90).count(),
               GridColumn(QStringLiteral("OPERATIE"), QStringLiteral("Denumire operatie"), ValueKind::Text, 260),
               GridColumn(QStringLiteral("PROFIL"), QStringLiteral("Profil"), ValueKind::Text, 180),
               GridColumn(QStringLiteral("ROL"), QStringLiteral("Rol"), ValueKind::Text, 180),
               GridColumn(QStringLiteral("UTILIZATOR"), QStringLiteral("Utilizator Korvane"), ValueKind::Text, 180)});
    // With this policy Qt builds the context menu from the view's own actions, so the two
    // deletions need no menu code.
    grila->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* aDrept = new QAction(QStringLiteral("Sterge dreptul pe operatie din Profil"), this);
    auto* aProfil = new QAction(QStringLiteral("Sterge profilul din ROL"), this);
    grila->view()->addActions({aDrept, aProfil});
    bPrecedentele = new QPushButton(QStringLiteral("&Precedentele"), this);
    bUrmatoarele = new QPushButton(QStringLiteral("&Urmatoarele"), this);
    bActualizare = new QPushButton(QStringLiteral("&Actualizare"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Optiuni filtru"), this));
    sus->addWidget(cOptiuni);
    sus->addWidget(eFiltru);
    for (auto* b : {bPrecedentele, bUrmatoarele, bActualizare, bIesire})
        sus->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(grila);
    resize(1100, 600);
    connect(eFiltru, &QLineEdit::textChanged, this, &TForm402::InterogareProfileRoluri);
    connect(bUrmatoarele, &QPushButton::clicked, this, &TForm402::UrmatoareleClick);
    connect(bPrecedentele, &QPushButton::clicked, this, &TForm402::PrecedenteleClick);
    connect(bActualizare, &QPushButton::clicked, this, &TForm402::InterogareProfileRoluri);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    platform::ui::closeOnEscape(this);
    connect(aDrept, &QAction::triggered, this, [this] { StergeSelectate(true); });
    connect(aProfil, &QAction::triggered, this, [this] { StergeSelectate(false); });
}

// Only stores the position; the caller must query afterwards. The clamp keeps paging back from
// going below the first line: with a page of 50 and a position of 30, 30 - 50 = -20 becomes 0.
void TForm402::SeteazaPrimaPozitie(int pozitie)
{
    primaPozitie_ = std::max(0, pozitie);
}

void TForm402::showEvent(QShowEvent* e)
{
    // Each show starts again from the first page, and the position has to be reset before the
    // query that uses it.
    SeteazaPrimaPozitie(0);
    InterogareProfileRoluri();
    QWidget::showEvent(e);
}

void TForm402::InterogareProfileRoluri()
{
    const bool citit = shell::readScoped(rTr_, s_.messages(), QString(), [&] {
        linii_ = admin::InterogareProfileRoluri(s_.tg().useri, rTr_,
                                                static_cast<admin::CampFiltruAcces>(cOptiuni->currentIndex()),
                                                eFiltru->text(), primaPozitie_);
    });
    // A failed read must not leave the previous page behind, since StergeSelectate would take its
    // ids from there. The emptied list also empties the grid below.
    if (!citit)
        linii_.clear();
    grila->fillRows(int(linii_.size()), [this](int i) {
        const admin::LinieAcces& x = linii_[i];
        return QVariantList{x.idOperatie, x.operatie, x.profil, x.rol, x.utilizator};
    });
}

void TForm402::UrmatoareleClick()
{
    SeteazaPrimaPozitie(primaPozitie_ + admin::kPaginaAcces);
    InterogareProfileRoluri();
}

void TForm402::PrecedenteleClick()
{
    SeteazaPrimaPozitie(primaPozitie_ - admin::kPaginaAcces);
    InterogareProfileRoluri();
}

void TForm402::StergeSelectate(bool dreptul)
{
    // Each row gets its own write, and the first failure ends the loop: with rows 2, 5 and 7
    // selected and a failure at 5, row 2 has already been processed and 7 is not tried. linii_ is
    // left alone until the final query, so the row numbers stay valid throughout.
    for (int r : grila->selectedRows()) {
        const admin::LinieAcces x = linii_.value(r);
        const bool ok = shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] {
            if (dreptul)
                admin::StergeDreptDinProfil(s_.tg().useri, wTr_, x.idDrept);
            else
                admin::StergeProfilDinRol(s_.tg().useri, wTr_, x.idProfilRol);
        });
        if (!ok)
            return;
    }
    // The deletion removes a link, not a displayed line, and other lines can pass through the same
    // link. The page is therefore read again instead of dropping just the selected rows.
    InterogareProfileRoluri();
}

} // namespace admin
