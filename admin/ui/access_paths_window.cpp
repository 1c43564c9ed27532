#include "admin/ui/access_paths_window.h"
#include "admin/ui/admin_grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace admin {

TForm402::TForm402(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm402"));
    setWindowTitle(QStringLiteral("Administrare operatii/profil/rol/utilizatori"));
    eFiltru = new QLineEdit(this);
    cOptiuni = new QComboBox(this);
    cOptiuni->addItems({QStringLiteral("Cod operatie"), QStringLiteral("Denumire operatie"), QStringLiteral("Profil"),
                        QStringLiteral("Rol"), QStringLiteral("Utilizator")});
    model = new QStandardItemModel(this);
    grila = admin::Grila(this, model, true);
    grila->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* aDrept = new QAction(QStringLiteral("Sterge dreptul pe operatie din Profil"), this);
    auto* aProfil = new QAction(QStringLiteral("Sterge profilul din ROL"), this);
    grila->addActions({aDrept, aProfil});
    subsol = new QLabel(this);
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
    lay->addWidget(subsol);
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

void TForm402::SeteazaPrimaPozitie(int pozitie)
{
    primaPozitie_ = std::max(0, pozitie);
}

void TForm402::showEvent(QShowEvent* e)
{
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
    if (!citit)
        linii_.clear();
    QList<QStringList> randuri;
    QList<int> ids;
    for (const auto& x : linii_) {
        randuri << QStringList{QString::number(x.idOperatie), x.operatie, x.profil, x.rol, x.utilizator};
        ids << x.idDrept;
    }
    admin::UmpleGrila(model,
                          {QStringLiteral("Cod operatie"), QStringLiteral("Denumire operatie"), QStringLiteral("Profil"),
                           QStringLiteral("Rol"), QStringLiteral("Utilizator Korvane")},
                          randuri, ids);
    subsol->setText(QString::number(linii_.size()));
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
    for (int r : admin::RanduriSelectate(grila)) {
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
    InterogareProfileRoluri();
}

} // namespace admin
