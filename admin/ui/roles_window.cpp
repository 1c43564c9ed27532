/*
 * Shows the roles as a tree with their users and profiles beside them, and leads from there to the
 * card, the profile dialog, the delete and the export. RefreshRoluri is the centre: it reads in
 * one read scope, rebuilds the model and picks the current row, and it runs on show and after an
 * accepted dialog or an attempted delete. Handlers that act on a role get its id from idCurent,
 * which relies on the id kept on column 0. Reads share rTr_, and the delete goes through wTr_.
 */
#include "admin/ui/roles_window.h"
#include "admin/roles.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "admin/ui/role_card_window.h"
#include "admin/ui/role_picker_window.h"
#include "admin/ui/role_profiles_window.h"
#include "platform/ui/grid_sheets.h"
#include "shell/ui/grid_lists.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitlu = QStringLiteral("Korvane");

// Searches depth first, testing a row before its children, and returns the column 0 index, where
// both the id and the child rows hang. With role 1 holding role 4, followed by role 7, a search
// for 7 tests 1, 4, 7. An invalid index means the id is absent.
QModelIndex gaseste(const QStandardItemModel* m, const QModelIndex& parinte, int id)
{
    for (int r = 0; r < m->rowCount(parinte); ++r) {
        const QModelIndex i = m->index(r, 0, parinte);
        if (i.data(Qt::UserRole).toInt() == id)
            return i;
        const QModelIndex sub = gaseste(m, i, id);
        if (sub.isValid())
            return sub;
    }
    return {};
}
} // namespace

TfRoluriD::TfRoluriD(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TfRoluriD"));
    setWindowTitle(QStringLiteral("Roluri"));
    model = new QStandardItemModel(this);
    arbore = new QTreeView(this);
    arbore->setModel(model);
    // Standard items are editable by default; without this a double click could change a name in
    // the model but not in the database.
    arbore->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arbore->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* aProfile = new QAction(QStringLiteral("Aplica profile"), this);
    auto* aExpand = new QAction(QStringLiteral("Expandare"), this);
    auto* aCompact = new QAction(QStringLiteral("Compactare"), this);
    arbore->addActions({aProfile, aExpand, aCompact});
    bNou = new QPushButton(QStringLiteral("&Rol nou"), this);
    bModifica = new QPushButton(QStringLiteral("&Modifica"), this);
    bSterge = new QPushButton(QStringLiteral("&Sterge"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    bExport = new QPushButton(QStringLiteral("&Export in Excel"), this);
    auto* butoane = new QHBoxLayout;
    for (auto* b : {bNou, bModifica, bSterge, bExport})
        butoane->addWidget(b);
    butoane->addStretch();
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(butoane);
    lay->addWidget(arbore);
    resize(900, 550);
    connect(bNou, &QPushButton::clicked, this, &TfRoluriD::RolNouClick);
    connect(bModifica, &QPushButton::clicked, this, &TfRoluriD::ModificaClick);
    connect(bSterge, &QPushButton::clicked, this, &TfRoluriD::StergeClick);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    platform::ui::closeOnEscape(this);
    connect(bExport, &QPushButton::clicked, this, &TfRoluriD::ExportClick);
    connect(aProfile, &QAction::triggered, this, &TfRoluriD::AplicaProfileClick);
    connect(aExpand, &QAction::triggered, arbore, &QTreeView::expandAll);
    connect(aCompact, &QAction::triggered, arbore, &QTreeView::collapseAll);
}

void TfRoluriD::showEvent(QShowEvent* e)
{
    RefreshRoluri();
    QWidget::showEvent(e);
}

int TfRoluriD::idCurent() const
{
    // The current cell may be in any column, so the lookup moves to column 0 first. With no
    // current row the result is -1, which the callers test as a negative id.
    const QModelIndex i = arbore->currentIndex();
    return i.isValid() ? i.siblingAtColumn(0).data(Qt::UserRole).toInt() : -1;
}

void TfRoluriD::RefreshRoluri(int pozitionareId)
{
    QList<admin::Rol> roluri;
    QHash<int, QString> utilizatori, profile;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        roluri = admin::CitesteRoluri(s_.tg().useri, rTr_);
        for (const auto& r : roluri) {
            utilizatori.insert(r.id,
                               admin::InterogareUtilizatori(s_.tg().useri, rTr_, r.id).join(QStringLiteral(", ")));
            QStringList p;
            for (const auto& x : admin::InterogareProfile(s_.tg().useri, rTr_, r.id))
                p << x.denumire;
            profile.insert(r.id, p.join(QStringLiteral(", ")));
        }
    });
    admin::UmpleArboreRoluri(model, roluri,
                                 {QStringLiteral("Rol"), QStringLiteral("Descriere"), QStringLiteral("Utilizatori"),
                                  QStringLiteral("Profile")});
    // the users and profiles of each role, beside it
    std::function<void(const QModelIndex&)> completeaza = [&](const QModelIndex& parinte) {
        for (int r = 0; r < model->rowCount(parinte); ++r) {
            const QModelIndex i = model->index(r, 0, parinte);
            const int id = i.data(Qt::UserRole).toInt();
            // Columns 2 and 3 match the third and fourth captions passed above; an id without an
            // entry gives an empty text.
            model->setData(i.siblingAtColumn(2), utilizatori.value(id));
            model->setData(i.siblingAtColumn(3), profile.value(id));
            completeaza(i);
        }
    };
    // An invalid index stands for the invisible root, so the walk starts at the top-level roles.
    completeaza({});
    arbore->expandAll();
    for (int c = 0; c < model->columnCount(); ++c)
        arbore->resizeColumnToContents(c);
    // The default -1 is the root's key and matches no role, so the first top-level row becomes
    // current; the same happens when the wanted role is gone. In an empty tree index(0, 0) is
    // invalid and nothing is current.
    const QModelIndex i = gaseste(model, {}, pozitionareId);
    arbore->setCurrentIndex(i.isValid() ? i : model->index(0, 0));
}

void TfRoluriD::RolNouClick()
{
    TfRoluri card(s_, this);
    card.SeteazaModificare(1);
    if (card.exec() == QDialog::Accepted)
        RefreshRoluri(card.idRol());
}

void TfRoluriD::ModificaClick()
{
    const int id = idCurent();
    if (id < 0)
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur modificati inregistrarea?"), 3))
        return;
    TfRoluri card(s_, this);
    card.SeteazaModificare(2);
    card.SeteazaIdRol(id);
    // Name, description, parent and profiles are read again rather than taken from the tree, so
    // the card starts from the stored values; if the read fails, the card is not opened.
    const bool citit = shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        for (const auto& r : admin::CitesteRoluri(s_.tg().useri, rTr_)) {
            if (r.id != id)
                continue;
            card.SeteazaIdParinte(r.idParent);
            card.eDenumire->setText(r.denumire.trimmed());
            card.mDescriere->setPlainText(r.descriere.trimmed());
        }
        card.SeteazaProfile(admin::InterogareProfile(s_.tg().useri, rTr_, id));
    });
    if (!citit)
        return;
    if (card.exec() == QDialog::Accepted)
        RefreshRoluri(id);
}

void TfRoluriD::StergeClick()
{
    const int id = idCurent();
    if (id < 0)
        return;
    // Stays false if the check itself fails, so a failed read has to stop the delete before this
    // flag is looked at.
    bool folosit = false;
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { folosit = admin::RolFolosit(s_.tg().useri, rTr_, id); }))
        return;
    if (folosit) {
        s_.messages().eroare(kTitlu, admin::kMesajRolFolosit);
        return;
    }
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg inregistrarea?"), 1))
        return;
    // a failed delete is rolled back without a message
    shell::ScrieInBazaTacut(wTr_, [&] { admin::StergeRol(s_.tg().useri, wTr_, id); });
    // Runs whether or not the delete succeeded, so the tree is rebuilt from what the database now
    // holds.
    RefreshRoluri();
}

void TfRoluriD::AplicaProfileClick()
{
    const int id = idCurent();
    if (id < 0)
        return;
    TfRoluriProfile f(s_, this);
    // Must come before exec, whose show event already loads the profiles of this role.
    f.SeteazaIdRol(id);
    if (f.exec() == QDialog::Accepted)
        RefreshRoluri(id);
}

// the tree with its levels as the sheet's outline
void TfRoluriD::ExportClick()
{
    shell::ExportaInExcel(s_.messages(), this, platform::ui::ItemModelSheet(*model), QStringLiteral("Roluri"),
                          QStringLiteral("Roluri"));
}

} // namespace admin
