/*
 * Shows the roles as a tree and reports the chosen one through a callback. At each show showEvent
 * reads the flat list of roles, and UmpleArboreRoluri nests it by parent id. ValideazaAlegerea,
 * reached from the button, Enter or a double click, hands the role's id and name to alegere_ and
 * closes the dialog. The owner must set a non-zero mode and the callback beforehand, or the choice
 * is accepted without being reported.
 */
#include "admin/ui/role_picker_window.h"
#include "admin/roles.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace admin {

void UmpleArboreRoluri(QStandardItemModel* model, const QList<admin::Rol>& roluri, const QStringList& coloane)
{
    // Clearing deletes the old items and the headings too, so the labels are set again each time.
    model->clear();
    model->setHorizontalHeaderLabels(coloane);
    QHash<int, QStandardItem*> noduri;
    QHash<int, QList<QStandardItem*>> randuri;
    // All items are made before any is attached, so the order of the list doesn't matter: role 7
    // under parent 3 lands there even when 3 comes later.
    for (const auto& r : roluri) {
        QList<QStandardItem*> rand{new QStandardItem(r.denumire), new QStandardItem(r.descriere)};
        // Pads the row to the number of headings: with four headings, two empty cells follow the
        // name and description.
        while (rand.size() < coloane.size())
            rand << new QStandardItem;
        // The id sits on the first cell, the one that also takes the children and that
        // ValideazaAlegerea reads.
        rand.first()->setData(r.id, Qt::UserRole);
        noduri.insert(r.id, rand.first());
        randuri.insert(r.id, rand);
    }
    // a role whose parent is missing shows at the top rather than vanishing
    for (const auto& r : roluri) {
        // A role that names itself as parent is treated as a top one, since an item cannot be its
        // own child. For an unknown parent id value() gives a null pointer.
        QStandardItem* parinte = r.idParent != r.id ? noduri.value(r.idParent) : nullptr;
        if (parinte)
            parinte->appendRow(randuri.value(r.id));
        else
            model->appendRow(randuri.value(r.id));
    }
}


TfRoluriSelect::TfRoluriSelect(shell::Services& services, QWidget* parent)
    : QDialog(parent), s_(services), rTr_(services.tg().useri), model_(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("TfRoluriSelect"));
    setWindowTitle(QStringLiteral("Selectie Roluri"));
    arbore = new QTreeView(this);
    arbore->setModel(model_);
    arbore->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bValideaza = new QPushButton(QStringLiteral("&Valideaza"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    connect(bValideaza, &QPushButton::clicked, this, &TfRoluriSelect::ValideazaAlegerea);
    platform::ui::chooseOnEnterOrDoubleClick(arbore, [this] { ValideazaAlegerea(); });
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(bValideaza);
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(arbore);
    lay->addLayout(butoane);
    resize(600, 450);
}

void TfRoluriSelect::SeteazaModAlegere(int mod)
{
    mod_ = mod;
}

void TfRoluriSelect::SeteazaAlegere(std::function<void(int, const QString&)> alegere)
{
    alegere_ = std::move(alegere);
}

void TfRoluriSelect::showEvent(QShowEvent* e)
{
    QList<admin::Rol> roluri;
    // A failed read leaves the list empty, so the tree then shows only its headings.
    shell::readScoped(rTr_, s_.messages(), QString(), [&] { roluri = admin::CitesteRoluri(s_.tg().useri, rTr_); });
    admin::UmpleArboreRoluri(model_, roluri, {QStringLiteral("Denumire"), QStringLiteral("Descriere")});
    // Expanded before the resize, so that the width also allows for the names of nested roles.
    arbore->expandAll();
    arbore->resizeColumnToContents(0);
    QDialog::showEvent(e);
}

void TfRoluriSelect::ValideazaAlegerea()
{
    const QModelIndex i = arbore->currentIndex();
    if (!i.isValid())
        return;
    // The user may have clicked the description, but the id and name are in column 0.
    const QModelIndex c0 = i.siblingAtColumn(0);
    if (mod_ != 0 && alegere_)
        alegere_(c0.data(Qt::UserRole).toInt(), c0.data().toString());
    accept();
}

} // namespace admin
