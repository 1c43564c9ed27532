#include "admin/ui/role_profiles_window.h"
#include "admin/profiles.h"
#include "admin/roles.h"
#include "admin/ui/admin_grid.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace admin {

TfRoluriProfile::TfRoluriProfile(shell::Services& services, QWidget* parent)
    : QDialog(parent), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TfRoluriProfile"));
    setWindowTitle(QStringLiteral("Atasare profile"));
    model = new QStandardItemModel(this);
    grila = admin::Grila(this, model, false);
    grila->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grila->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* aToate = new QAction(QStringLiteral("Selecteaza toate operatiile"), this);
    auto* aNiciuna = new QAction(QStringLiteral("Deseleacteaza toate operatiile"), this);
    grila->addActions({aToate, aNiciuna});
    subsol = new QLabel(this);
    bSalveaza = new QPushButton(QStringLiteral("&Salveza Modificarile"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(bSalveaza);
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(grila);
    lay->addWidget(subsol);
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
    InterogareProfile();
    QDialog::showEvent(e);
}

void TfRoluriProfile::InterogareProfile()
{
    QList<admin::Profil> toate;
    QSet<int> atasate;
    shell::readScoped(rTr_, s_.messages(), QString(), [&] {
        toate = admin::RefreshProfile(s_.tg().useri, rTr_, QString());
        for (const auto& p : admin::InterogareProfile(s_.tg().useri, rTr_, idRol_))
            atasate.insert(p.id);
    });
    model->clear();
    model->setHorizontalHeaderLabels({QStringLiteral("Profil"), QStringLiteral("Descriere"), QStringLiteral("Selectat")});
    for (const auto& p : toate) {
        auto* nume = new QStandardItem(p.denumire);
        nume->setData(p.id, Qt::UserRole);
        nume->setEditable(false);
        auto* descriere = new QStandardItem(p.descriere);
        descriere->setEditable(false);
        auto* bifa = new QStandardItem;
        bifa->setCheckable(true);
        bifa->setCheckState(atasate.contains(p.id) ? Qt::Checked : Qt::Unchecked);
        model->appendRow({nume, descriere, bifa});
    }
    subsol->setText(QString::number(toate.size()));
}

void TfRoluriProfile::BifeazaToate(bool bifat)
{
    for (int r = 0; r < model->rowCount(); ++r)
        model->item(r, 2)->setCheckState(bifat ? Qt::Checked : Qt::Unchecked);
}

void TfRoluriProfile::SalvezaClick()
{
    QList<int> bifate;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->item(r, 2)->checkState() == Qt::Checked)
            bifate << admin::IdRand(model, r);
    // a failed save is rolled back without a message; the window keeps its ticks
    if (!shell::ScrieInBazaTacut(wTr_, [&] { admin::SalveazaProfileRol(s_.tg().useri, wTr_, idRol_, bifate); }))
        return;
    accept();
}

} // namespace admin
