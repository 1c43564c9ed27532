#include "admin/ui/companies_window.h"
#include "admin/ui/admin_grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/configuration.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitlu = QStringLiteral("Korvane");
}

TForm437::TForm437(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), folderProgram(shell::FolderProgram()), s_(services), rTr_(services.tg().useri),
      wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm437"));
    setWindowTitle(QStringLiteral("Administrare societati"));
    model = new QStandardItemModel(this);
    filtru = new QSortFilterProxyModel(this);
    filtru->setSourceModel(model);
    filtru->setFilterKeyColumn(-1);
    filtru->setFilterCaseSensitivity(Qt::CaseInsensitive);
    grila = admin::Grila(this, model, true);
    grila->setModel(filtru);
    grila->setContextMenuPolicy(Qt::ActionsContextMenu);
    eFiltru = new QLineEdit(this);
    eFiltru->setPlaceholderText(QStringLiteral("Filtru"));
    subsol = new QLabel(this);
    bBlocheaza = new QPushButton(QStringLiteral("&Blocheaza firma"), this);
    bDeblocheaza = new QPushButton(QStringLiteral("&Deblocheaza firma"), this);
    bCloneaza = new QPushButton(QStringLiteral("&Cloneaza inregistrarea ..."), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    for (const admin::ModificareFirma& m : admin::ModificariFirma()) {
        auto* a = new QAction(m.comanda, this);
        connect(a, &QAction::triggered, this, [this, camp = m.camp] { ArataPanou(camp); });
        aModificari << a;
    }
    grila->addActions(aModificari);

    panou = new QWidget(this);
    titluPanou = new QLabel(panou);
    eText = new QLineEdit(panou);
    eText->setMaxLength(150);
    bSalveaza = new QPushButton(QStringLiteral("&Salveaza"), panou);
    bIesirePanou = new QPushButton(QStringLiteral("I&esire"), panou);   // Alt+I closes the window
    auto* lp = new QHBoxLayout(panou);
    lp->addWidget(titluPanou);
    lp->addWidget(eText, 1);
    lp->addWidget(bSalveaza);
    lp->addWidget(bIesirePanou);
    panou->hide();

    auto* butoane = new QHBoxLayout;
    for (auto* b : {bBlocheaza, bDeblocheaza, bCloneaza})
        butoane->addWidget(b);
    butoane->addStretch();
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(butoane);
    lay->addWidget(panou);
    lay->addWidget(eFiltru);
    lay->addWidget(grila);
    lay->addWidget(subsol);
    resize(1100, 550);

    connect(eFiltru, &QLineEdit::textChanged, filtru, &QSortFilterProxyModel::setFilterFixedString);
    connect(bBlocheaza, &QPushButton::clicked, this, [this] { Blocheaza(true); });
    connect(bDeblocheaza, &QPushButton::clicked, this, [this] { Blocheaza(false); });
    connect(bCloneaza, &QPushButton::clicked, this, &TForm437::CloneazaClick);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    connect(bSalveaza, &QPushButton::clicked, this, &TForm437::SalveazaClick);
    connect(bIesirePanou, &QPushButton::clicked, panou, &QWidget::hide);
    platform::ui::chooseOnEnterOrDoubleClick(grila, [this] { Alege(); });
    platform::ui::closeOnEscape(this);
}

void TForm437::SeteazaModAlegere(int mod)
{
    mod_ = mod;
}

void TForm437::SeteazaAlegere(std::function<void(int, const QString&)> alegere)
{
    alegere_ = std::move(alegere);
}

void TForm437::showEvent(QShowEvent* e)
{
    InterogareFirme();
    QWidget::showEvent(e);
}

void TForm437::InterogareFirme(int pozitionareId)
{
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { firme_ = admin::CitesteFirme(s_.tg().useri, rTr_); });
    QList<QStringList> randuri;
    QList<int> ids;
    for (const admin::RandFirma& f : firme_) {
        randuri << QStringList{f.folder, f.blocat ? QStringLiteral("Blocat") : QStringLiteral("Neblocat"),
                               QString::number(f.id), f.denumire, f.codServer, f.anulCur, f.lunaStr, f.caleServer,
                               f.caleWeb, f.serverDocLocal, f.serverDocWeb, f.serverDoc};
        ids << f.id;
    }
    admin::UmpleGrila(
        model,
        {QStringLiteral("Folder local fisiere/sigle"), QStringLiteral("Societate blocata"), QStringLiteral("Cod unic"),
         QStringLiteral("Societatea"), QStringLiteral("Fisier server date"), QStringLiteral("Anul"), QStringLiteral("Luna"),
         QStringLiteral("Cale server retea locala"), QStringLiteral("Cale server date internet"),
         QStringLiteral("Cale server documente  retea locala"), QStringLiteral("Cale server internet documente"),
         QStringLiteral("Fisier server documente")},
        randuri, ids);
    for (int r = 0; r < model->rowCount(); ++r) {
        QStandardItem* bifa = model->item(r, 1);
        bifa->setCheckable(false);
        bifa->setData(firme_[r].blocat ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    if (pozitionareId < 0 || !admin::Pozitioneaza(grila, pozitionareId))
        admin::Pozitioneaza(grila, ids.value(0, -1));
    subsol->setText(QString::number(ids.size()));
}

QList<admin::RandFirma> TForm437::selectate() const
{
    QList<admin::RandFirma> out;
    for (int id : admin::IdSelectate(grila))
        for (const admin::RandFirma& f : firme_)
            if (f.id == id)
                out << f;
    return out;
}

bool TForm437::scrie(const std::function<void()>& lucru)
{
    const int curent = admin::IdCurent(grila);
    if (!shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, lucru))
        return false;
    InterogareFirme(curent);
    return true;
}

void TForm437::Blocheaza(bool blocat)
{
    const QList<int> ids = admin::IdSelectate(grila);
    if (ids.isEmpty())
        return;
    scrie([&] { admin::BlocheazaFirme(s_.tg().useri, wTr_, ids, blocat); });
}

void TForm437::ArataPanou(admin::CampFirma camp)
{
    camp_ = camp;
    for (const admin::ModificareFirma& m : admin::ModificariFirma())
        if (m.camp == camp)
            titluPanou->setText(m.titlu);
    eText->clear();
    panou->show();
    eText->setFocus();
}

void TForm437::SalveazaClick()
{
    const QList<admin::RandFirma> firme = selectate();
    switch (admin::VerificaModificarea(firme, camp_, eText->text(), s_.tg().useri.credentials(), folderProgram)) {
    case admin::RezultatModificare::CampGol: s_.messages().eroare(kTitlu, admin::kMesajCampGol); return;
    case admin::RezultatModificare::ConexiuneEsuata: s_.messages().eroare(kTitlu, admin::kMesajConexiuneEsuata); return;
    case admin::RezultatModificare::FolderInvalid: s_.messages().eroare(kTitlu, admin::kMesajFolderInvalid); return;
    case admin::RezultatModificare::Salvat: break;
    }
    QList<int> ids;
    for (const admin::RandFirma& f : firme)
        ids << f.id;
    const QString text = eText->text();
    if (scrie([&] { admin::ModificaFirme(s_.tg().useri, wTr_, ids, camp_, text); }))
        panou->hide();
}

void TForm437::CloneazaClick()
{
    const int id = admin::IdCurent(grila);
    if (model->rowCount() == 0 || id < 0)
        return;
    scrie([&] { admin::CloneazaFirma(s_.tg().useri, wTr_, id); });
}

void TForm437::Alege()
{
    if (mod_ != 1 || !alegere_)
        return;
    const int id = admin::IdCurent(grila);
    for (const admin::RandFirma& f : firme_) {
        if (f.id == id) {
            alegere_(f.id, f.denumire);
            close();
            return;
        }
    }
}

} // namespace admin
