#include "admin/ui/profiles_window.h"
#include "admin/profiles.h"
#include "admin/ui/admin_grid.h"
#include "admin/ui/profile_card_window.h"
#include "shell/read_scope.h"
#include "shell/write_pattern.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Reads the operations the profile grants into `operatii`; false (the error
// shown) when that fails.
bool citesteOperatiiProfil(admin::LegaturiAdmin& l, kdb::Transaction& tr, int id, QList<admin::Operatie>& operatii)
{
    return shell::readScoped(tr, l.mesaje, QString(), [&] { operatii = admin::InterogAcess(l.tg.useri, tr, id); });
}
} // namespace

TfProfileD::TfProfileD(admin::LegaturiAdmin& l, QWidget* parent)
    : QDialog(parent, Qt::Window), l_(l), rTr_(l.tg.useri), wTr_(l.tg.useri)
{
    setObjectName(QStringLiteral("TfProfileD"));
    setWindowTitle(QStringLiteral("Dosar profile"));
    eFiltru = new QLineEdit(this);
    eFiltru->setPlaceholderText(QStringLiteral("Filtru profil  ..."));
    modelProfile = new QStandardItemModel(this);
    grilaProfile = admin::ui::Grila(this, modelProfile, true);
    subsolProfile = new QLabel(this);
    modelOperatii = new QStandardItemModel(this);
    grilaOperatii = admin::ui::Grila(this, modelOperatii, false);
    bValideaza = new QPushButton(QStringLiteral("&Valideaza"), this);
    bNou = new QPushButton(QStringLiteral("&Profil nou"), this);
    bModifica = new QPushButton(QStringLiteral("&Modifica"), this);
    bSterge = new QPushButton(QStringLiteral("&Sterge"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    bValideaza->hide();
    auto* aClone = new QAction(QStringLiteral("Cloneaza profilul .."), this);
    grilaProfile->setContextMenuPolicy(Qt::ActionsContextMenu);
    grilaProfile->addAction(aClone);

    auto* stanga = new QWidget(this);
    auto* ls = new QVBoxLayout(stanga);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(eFiltru);
    ls->addWidget(grilaProfile);
    ls->addWidget(subsolProfile);
    auto* split = new QSplitter(this);
    split->addWidget(stanga);
    split->addWidget(grilaOperatii);
    auto* butoane = new QHBoxLayout;
    for (auto* b : {bValideaza, bNou, bModifica, bSterge})
        butoane->addWidget(b);
    butoane->addStretch();
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(butoane);
    lay->addWidget(split);
    resize(1100, 600);

    connect(eFiltru, &QLineEdit::textChanged, this, [this] { RefreshProfile(); });
    connect(grilaProfile->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { InterogAcess(); });
    connect(bValideaza, &QPushButton::clicked, this, &TfProfileD::ValideazaClick);
    connect(bNou, &QPushButton::clicked, this, &TfProfileD::ProfilNouClick);
    connect(bModifica, &QPushButton::clicked, this, &TfProfileD::ModificaClick);
    connect(bSterge, &QPushButton::clicked, this, &TfProfileD::StergeClick);
    connect(aClone, &QAction::triggered, this, &TfProfileD::CloneazaClick);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::close);
}

void TfProfileD::SeteazaModAlegere(int mod)
{
    mod_ = mod;
    bValideaza->setVisible(mod == 1);
}

void TfProfileD::SeteazaAlegere(std::function<void(const QList<admin::ProfilAtasat>&)> alegere)
{
    alegere_ = std::move(alegere);
}

void TfProfileD::showEvent(QShowEvent* e)
{
    RefreshProfile();
    QDialog::showEvent(e);
}

void TfProfileD::RefreshProfile(int pozitionareId)
{
    profile_.clear();
    shell::readScoped(rTr_, l_.mesaje, QString(), [&] {
        for (const auto& p : admin::RefreshProfile(l_.tg.useri, rTr_, eFiltru->text()))
            profile_ << admin::ProfilAtasat{p.id, p.denumire, p.descriere};
    });
    QList<QStringList> randuri;
    QList<int> ids;
    for (const auto& p : profile_) {
        randuri << QStringList{p.denumire, p.descriere};
        ids << p.id;
    }
    admin::ui::UmpleGrila(modelProfile, {QStringLiteral("Denumire profil"), QStringLiteral("Descriere")}, randuri,
                          ids);
    if (pozitionareId < 0 || !admin::ui::Pozitioneaza(grilaProfile, pozitionareId))
        admin::ui::Pozitioneaza(grilaProfile, ids.value(0, -1));
    subsolProfile->setText(QString::number(ids.size()));
    InterogAcess();
}

void TfProfileD::InterogAcess()
{
    QList<admin::Operatie> operatii;
    const int id = admin::ui::IdCurent(grilaProfile);
    if (id >= 0)
        citesteOperatiiProfil(l_, rTr_, id, operatii);
    admin::ui::UmpleOperatii(modelOperatii, operatii, QStringLiteral("Cod operatie"),
                             QStringLiteral("Denumire acces /operatii"));
}

void TfProfileD::ValideazaClick()
{
    if (mod_ != 1)
        return;
    QList<admin::ProfilAtasat> alese;
    for (int r : admin::ui::RanduriSelectate(grilaProfile))
        alese << profile_.value(r);
    if (alegere_)
        alegere_(alese);
    accept();
}

void TfProfileD::ProfilNouClick()
{
    TfProfileUseri* card = l_.CardProfil();
    card->SeteazaModificare(1);
    card->show();
    card->raise();
}

void TfProfileD::ModificaClick()
{
    const int id = admin::ui::IdCurent(grilaProfile);
    if (id < 0 || modelOperatii->rowCount() == 0)
        return;
    if (!l_.mesaje.confirma(QStringLiteral("Korvane"), QStringLiteral("Sigur modific inregistrarea din baza de date?"),
                            3))
        return;
    const int r = grilaProfile->currentIndex().row();
    QList<admin::Operatie> operatii;
    if (!citesteOperatiiProfil(l_, rTr_, id, operatii))
        return;
    TfProfileUseri* card = l_.CardProfil();
    card->SeteazaModificare(2);
    card->SeteazaIdProfil(id);
    card->SeteazaDenumire(profile_.value(r).denumire, profile_.value(r).descriere);
    card->SeteazaOperatii(operatii);
    card->show();
    card->raise();
}

void TfProfileD::StergeClick()
{
    const int id = admin::ui::IdCurent(grilaProfile);
    if (id < 0)
        return;
    if (!l_.mesaje.confirma(QStringLiteral("Korvane"), QStringLiteral("Sigur sterg inregistrarea din baza de date?"),
                            1))
        return;
    if (shell::ScrieInBaza(wTr_, l_.mesaje, QString(), [&] { admin::StergeProfil(l_.tg.useri, wTr_, id); }))
        RefreshProfile(id - 1);
}

void TfProfileD::CloneazaClick()
{
    const int id = admin::ui::IdCurent(grilaProfile);
    if (id < 0 || modelOperatii->rowCount() == 0)
        return;
    if (!l_.mesaje.confirma(QStringLiteral("Korvane"), QStringLiteral("Sigur clonez  profilul selectat ?"), 3))
        return;
    QList<admin::Operatie> operatii;
    if (!citesteOperatiiProfil(l_, rTr_, id, operatii))
        return;
    TfProfileUseri* card = l_.CardProfil();
    card->SeteazaModificare(1);
    card->SeteazaOperatii(operatii);
    card->show();
    card->raise();
}
