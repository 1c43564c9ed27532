/*
 * Builds combo boxes with a two-column list and keeps a record key behind the visible text.
 * lookupBox creates the model that fillLookup refills, and the other helpers read or set the
 * choice by key. The two queries produce rows in the form fillLookup takes.
 */
#include "setup/ui/lookup_box.h"

#include "platform/db/query.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

namespace setup {

QComboBox* lookupBox(QWidget* parent, const QString& name, const QStringList& headers)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    auto* model = new QStandardItemModel(0, 2, c);
    model->setHorizontalHeaderLabels(headers);
    c->setModel(model);
    // A tree view shows both columns in the list, where the combo's default view would show one.
    auto* view = new QTreeView(c);
    view->setRootIsDecorated(false);
    view->header()->setStretchLastSection(true);
    c->setView(view);
    c->setMinimumContentsLength(12);
    return c;
}

void fillLookup(QComboBox* c, const LookupRows& rows)
{
    // Read before the rows are removed, since emptying the model also loses the choice. A key no
    // longer in the list gives -1, nothing chosen.
    const QVariant kept = c->currentData();
    auto* model = static_cast<QStandardItemModel*>(c->model());
    model->removeRows(0, model->rowCount());
    for (const auto& [key, texts] : rows) {
        QList<QStandardItem*> items;
        for (const QString& t : texts)
            items << new QStandardItem(t);
        // The key sits on the first column's item under Qt::UserRole, where currentData and
        // findData look by default; a row therefore needs at least one text.
        items.front()->setData(key, Qt::UserRole);
        model->appendRow(items);
    }
    c->setCurrentIndex(kept.isValid() ? c->findData(kept) : -1);
}

int lookupId(const QComboBox* c)
{
    // Suits integer keys: a currency symbol such as "EUR" would convert to 0, the same as no
    // choice.
    return c->currentIndex() < 0 ? 0 : c->currentData().toInt();
}

void setLookup(QComboBox* c, const QVariant& key)
{
    c->setCurrentIndex(key.isNull() || key.toString().isEmpty() ? -1 : c->findData(key));
}

LookupRows masterAccountRows(platform::db::Transaction& rTrans)
{
    LookupRows rows;
    platform::db::Query q(rTrans);
    q.setSql(QStringLiteral("select IDCONT, DENCONT, DENUMIRE from NCONT where IDCONT <> 0 order by DENCONT"));
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.field(0).asInt(), {q.field(1).asString().trimmed(), q.field(2).asString()}});
    q.close();
    return rows;
}

LookupRows currencyRows(platform::db::Transaction& rTrans)
{
    LookupRows rows;
    platform::db::Query q(rTrans);
    q.setSql(QStringLiteral("select SIMBOL, DENUMIRE from MONEDE order by IDMONEDA"));
    // The key is the trimmed symbol, so setLookup must be given it without padding.
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.field(0).asString().trimmed(), {q.field(0).asString().trimmed(), q.field(1).asString()}});
    q.close();
    return rows;
}

} // namespace setup
