/*
 * Reads an account and its descendants as flat rows and builds the nested tree widget from them.
 * The rows link to each other only by parent id, so fillAccountTree first creates all the nodes
 * and then hangs each one in its place. Rows with odd parent links still appear, at the root if
 * need be.
 */
#include "setup/ui/account_tree.h"
#include "setup/chart_lists.h"

#include "platform/db/query.h"

#include <QHash>
#include <QHeaderView>

namespace setup {

QTreeWidget* accountTree(QWidget* parent, const QString& objectName)
{
    auto* t = new QTreeWidget(parent);
    t->setObjectName(objectName);
    t->setHeaderLabels({QStringLiteral("Simbol cont"), QStringLiteral("Denumire"), QStringLiteral("Functiune cont"),
                        QStringLiteral("Clasa"), QStringLiteral("Grupa"), QStringLiteral("Cont parinte")});
    t->setColumnWidth(0, 160);
    t->setColumnWidth(1, 320);
    // the other captions are never cut
    for (int c = 2; c < t->columnCount(); ++c)
        t->setColumnWidth(c, qMax(t->header()->sectionSizeHint(c), 100));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

void fillAccountTree(QTreeWidget* tree, const std::vector<TreeAccount>& accounts)
{
    tree->clear();
    // Two passes are needed, because a child may come before its parent in the rows.
    QHash<int, QTreeWidgetItem*> byId;
    std::vector<QTreeWidgetItem*> items;
    items.reserve(accounts.size());
    for (const TreeAccount& a : accounts) {
        auto* it = new QTreeWidgetItem({a.simbol, a.denumire, a.functiune, QString::number(a.clasa),
                                        QString::number(a.grupa), QString()});
        it->setCheckState(5, a.esteParinte ? Qt::Checked : Qt::Unchecked);
        // Qt::ItemIsUserCheckable is left out, so the tick is shown but cannot be changed.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        items.push_back(it);
        byId.insert(a.id, it);
    }
    for (size_t i = 0; i < accounts.size(); ++i) {
        // A parent id absent from the rows gives null, which means the root. If 3 names 4 as
        // parent and 4 names 3, then 3 goes under 4 first; for 4 the walk up from 3 meets 4
        // itself, so 4 goes to the root.
        QTreeWidgetItem* parent = accounts[i].parinte == accounts[i].id ? nullptr : byId.value(accounts[i].parinte);
        // a parent inside this node's own branch would hide the branch: such a node stays at the root
        for (QTreeWidgetItem* p = parent; p; p = p->parent())
            if (p == items[i])
                parent = nullptr;
        if (parent)
            parent->addChild(items[i]);
        else
            tree->addTopLevelItem(items[i]);
    }
    tree->expandAll();
}

std::vector<TreeAccount> subtreeAccounts(platform::db::Transaction& rTrans, const QString& symbol)
{
    std::vector<TreeAccount> accounts;
    platform::db::Query q(rTrans);
    // openSubtree leaves the query open on its first row, so the loop tests eof() before any
    // next().
    openSubtree(q, symbol);
    for (; !q.eof(); q.next()) {
        TreeAccount a;
        a.id = q.field(QStringLiteral("IDCONT")).asInt();
        a.parinte = q.field(QStringLiteral("IDPARENT")).asInt();
        a.simbol = q.field(QStringLiteral("DENCONT")).asString();
        a.denumire = q.field(QStringLiteral("DENUMIRE")).asString();
        a.functiune = q.field(QStringLiteral("TIPCONT")).asString();
        a.clasa = q.field(QStringLiteral("CLASA")).asInt();
        a.grupa = q.field(QStringLiteral("GRUPA")).asInt();
        a.esteParinte = q.field(QStringLiteral("ESTEPARINTE")).asInt() == 1;
        accounts.push_back(a);
    }
    q.close();
    return accounts;
}

} // namespace setup
