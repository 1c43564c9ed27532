#include "admin/ui/access_views_window.h"
#include "admin/access_views.h"
#include "admin/ui/admin_grid.h"
#include "admin/ui/profile_card_window.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/ui/grid_lists.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace admin {

template <typename F>
void TForm753::citeste(F&& f)
{
    shell::readScoped(rTr_, s_.messages(), QString(), f);
}

TForm753::TForm753(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm753"));
    setWindowTitle(QStringLiteral("Vizualizare acces"));
    pagini = new QTabWidget(this);
    const auto pagina = [this](const QString& titlu, QTableView*& master, QStandardItemModel*& mm, QTableView*& detaliu,
                               QStandardItemModel*& md) {
        mm = new QStandardItemModel(this);
        md = new QStandardItemModel(this);
        master = admin::Grila(this, mm, false);
        detaliu = admin::Grila(this, md, false);
        auto* s = new QSplitter(this);
        s->addWidget(master);
        s->addWidget(detaliu);
        pagini->addTab(s, titlu);
    };
    pagina(QStringLiteral("Centralizator utilizatori/operatii"), grilaOperatii, modelOperatii, grilaUserOperatie,
           modelUserOperatie);
    pagina(QStringLiteral("Centralizator profile/roluri"), grilaRoluri, modelRoluri, grilaProfileRol, modelProfileRol);
    pagina(QStringLiteral("Centralizator roluri/profile"), grilaProfile, modelProfile, grilaRoluriProfil,
           modelRoluriProfil);
    pagina(QStringLiteral("Drepturi dupa utlizatori"), grilaUtilizatori, modelUtilizatori, grilaDrepturi,
           modelDrepturi);
    auto* bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    bTipareste = new QPushButton(QStringLiteral("&Tipareste"), this);
    auto* jos = new QHBoxLayout;
    jos->addWidget(bTipareste);
    jos->addStretch();
    jos->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini);
    lay->addLayout(jos);
    resize(1100, 600);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    platform::ui::closeOnEscape(this);
    connect(bTipareste, &QPushButton::clicked, this, &TForm753::TiparesteClick);
    connect(grilaOperatii->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm753::InterogareUserOperatie);
    connect(grilaRoluri->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm753::InterogProfile);
    connect(grilaProfile->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm753::InterogareRoluriProfile);
    connect(grilaUtilizatori->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm753::InterogareDrepturi);
    connect(pagini, &QTabWidget::currentChanged, this, [this](int p) {
        if (p == 1)
            InterogareRoluri();
        else if (p == 2)
            InterogareProfileToate();
        else if (p == 3)
            InterogareUtilizatori();
    });
}

void TForm753::showEvent(QShowEvent* e)
{
    InterogareOperatii();
    pagini->setCurrentIndex(3);
    InterogareUtilizatori();
    QWidget::showEvent(e);
}

void TForm753::InterogareOperatii()
{
    QList<admin::Operatie> o;
    citeste([&] { o = admin::ToateOperatiile(s_.tg().useri, rTr_); });
    admin::UmpleOperatii(modelOperatii, o, QStringLiteral("Id"), QStringLiteral("Denumire acces /operatii"));
    grilaOperatii->setColumnHidden(5, true);
    if (!o.isEmpty())
        grilaOperatii->setCurrentIndex(modelOperatii->index(0, 0));
    InterogareUserOperatie();
}

void TForm753::InterogareUserOperatie()
{
    QStringList u;
    const int id = admin::IdCurent(grilaOperatii);
    if (grilaOperatii->currentIndex().isValid())
        citeste([&] { u = admin::InterogareUserOperatie(s_.tg().useri, rTr_, id); });
    QList<QStringList> randuri;
    for (const auto& n : u)
        randuri << QStringList{n};
    admin::UmpleGrila(modelUserOperatie, {QStringLiteral("Utilizator")}, randuri, {});
}

void TForm753::InterogareRoluri()
{
    QList<admin::Rol> r;
    citeste([&] { r = admin::CitesteRoluri(s_.tg().useri, rTr_); });
    QList<QStringList> randuri;
    QList<int> ids;
    for (const auto& x : r) {
        randuri << QStringList{x.denumire, x.descriere};
        ids << x.id;
    }
    admin::UmpleGrila(modelRoluri, {QStringLiteral("Denumire rol"), QStringLiteral("Descriere")}, randuri, ids);
    if (!ids.isEmpty())
        grilaRoluri->setCurrentIndex(modelRoluri->index(0, 0));
    InterogProfile();
}

void TForm753::InterogProfile()
{
    QList<admin::ProfilAtasat> p;
    if (grilaRoluri->currentIndex().isValid())
        citeste([&] { p = admin::InterogareProfile(s_.tg().useri, rTr_, admin::IdCurent(grilaRoluri)); });
    QList<QStringList> randuri;
    for (const auto& x : p)
        randuri << QStringList{x.denumire, x.descriere};
    admin::UmpleGrila(modelProfileRol, {QStringLiteral("Denumire profil"), QStringLiteral("Descriere")}, randuri,
                          {});
}

void TForm753::InterogareProfileToate()
{
    QList<admin::Profil> p;
    citeste([&] { p = admin::RefreshProfile(s_.tg().useri, rTr_, QString()); });
    QList<QStringList> randuri;
    QList<int> ids;
    for (const auto& x : p) {
        randuri << QStringList{x.denumire, x.descriere};
        ids << x.id;
    }
    admin::UmpleGrila(modelProfile, {QStringLiteral("Denumire profil"), QStringLiteral("Descriere")}, randuri, ids);
    if (!ids.isEmpty())
        grilaProfile->setCurrentIndex(modelProfile->index(0, 0));
    InterogareRoluriProfile();
}

void TForm753::InterogareRoluriProfile()
{
    QList<admin::Rol> r;
    if (grilaProfile->currentIndex().isValid())
        citeste([&] { r = admin::InterogareRoluriProfile(s_.tg().useri, rTr_, admin::IdCurent(grilaProfile)); });
    QList<QStringList> randuri;
    for (const auto& x : r)
        randuri << QStringList{x.denumire, x.descriere};
    admin::UmpleGrila(modelRoluriProfil, {QStringLiteral("Denumire rol"), QStringLiteral("Descriere")}, randuri,
                          {});
}

void TForm753::InterogareUtilizatori()
{
    QList<admin::UtilizatorActiv> u;
    citeste([&] { u = admin::UtilizatoriActivi(s_.tg().useri, rTr_); });
    QList<QStringList> randuri;
    QList<int> ids;
    for (const auto& x : u) {
        randuri << QStringList{x.numePren};
        ids << x.id;
    }
    admin::UmpleGrila(modelUtilizatori, {QStringLiteral("Utilizator")}, randuri, ids);
    if (!ids.isEmpty())
        grilaUtilizatori->setCurrentIndex(modelUtilizatori->index(0, 0));
    InterogareDrepturi();
}

void TForm753::InterogareDrepturi()
{
    QList<admin::DreptUtilizator> d;
    if (grilaUtilizatori->currentIndex().isValid())
        citeste([&] { d = admin::InterogareDrepturi(s_.tg().useri, rTr_, admin::IdCurent(grilaUtilizatori)); });
    QList<admin::Operatie> o;
    for (const auto& x : d)
        o << x.operatie;
    admin::UmpleOperatii(modelDrepturi, o, QStringLiteral("Id"), QStringLiteral("Denumire acces /operatii"));
    grilaDrepturi->setColumnHidden(5, true);
}

// the fourth page's operations of the current user, shrunk to the page width
void TForm753::TiparesteClick()
{
    const QModelIndex utilizator = grilaUtilizatori->currentIndex();
    platform::report::GridReportSetup antet;
    antet.headerLeft = shell::AntetFirma(s_.context());
    antet.headerCentre = QStringLiteral("Drepturi de acces pentru utilizatorul ")
                         + (utilizator.isValid() ? utilizator.sibling(utilizator.row(), 0).data().toString() : QString());
    antet.shrinkToPageWidth = true;
    const auto lista = platform::ui::itemViewReport(*grilaDrepturi, antet);
    shell::TiparesteLista(s_.messages(), this, *lista);
}

} // namespace admin
