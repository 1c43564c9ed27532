/*
 * Gives the administration windows a common table view, ways to fill it and find rows by id, and
 * Enter-key movement between fields. UmpleGrila hides each row's id in column 0 under
 * Qt::UserRole, and the lookup functions read it from there whatever column is current. Model
 * changes made by a fill also start the view's column sizing.
 */
#include "admin/ui/admin_grid.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/ui/window_keys.h"
#include "shell/core/transactions.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace admin {

namespace {

// One filter object serves a whole chain of fields. It keeps plain pointers, so the fields must
// live as long as the filter can still receive their keys.
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, QList<QWidget*> campuri) : QObject(parent), campuri_(std::move(campuri)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The type test has to precede the cast to QKeyEvent. Return is the main key and Enter the
        // one on the numeric pad.
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        const auto i = campuri_.indexOf(static_cast<QWidget*>(o));
        // The last field has no successor, so its Enter passes through as usual. With three
        // fields, index 1 moves on to 2, while index 2 gives 2 + 1 >= 3 and is left alone.
        if (i < 0 || i + 1 >= campuri_.size())
            return false;
        platform::ui::revealAndFocus(campuri_[i + 1]);
        // Consuming the key stops it from also reaching the field or pressing a dialog's default
        // button.
        return true;
    }

private:
    QList<QWidget*> campuri_;
};

// A column wider than this gives up showing its longest texts whole.
constexpr int kLatimeMaximaColoana = 400;

void latimiDupaContinut(QTableView* v)
{
    v->resizeColumnsToContents();
    const QHeaderView* antet = v->horizontalHeader();
    // The limit never cuts a header: a column 650 wide with a header needing 120 shrinks to 400,
    // with a header needing 450 to 450, and one of 300 is untouched.
    for (int c = 0; c < antet->count(); ++c)
        if (v->columnWidth(c) > kLatimeMaximaColoana)
            v->setColumnWidth(c, std::max(kLatimeMaximaColoana, antet->sectionSizeHint(c)));
}

} // namespace

QTableView* Grila(QWidget* parent, QStandardItemModel* model, bool multiSelectie)
{
    auto* v = new QTableView(parent);
    v->setModel(model);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(multiSelectie ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setStretchLastSection(true);
    // columns as wide as their header and texts, once after each fill
    auto* latimi = new QTimer(v);
    // A zero-interval single-shot timer fires once control is back in the event loop, and every
    // start before then merely restarts it. Filling 500 rows emits 500 insert signals but measures
    // the columns once.
    latimi->setSingleShot(true);
    latimi->setInterval(0);
    QObject::connect(latimi, &QTimer::timeout, v, [v] { latimiDupaContinut(v); });
    const auto dupaUmplere = [latimi] { latimi->start(); };
    QObject::connect(model, &QAbstractItemModel::modelReset, latimi, dupaUmplere);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, latimi, dupaUmplere);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, latimi, dupaUmplere);
    return v;
}

void UmpleGrila(QStandardItemModel* model, const QStringList& coloane, const QList<QStringList>& randuri,
                const QList<int>& ids)
{
    // clear() drops the headers along with the rows, so the labels must be set again after it.
    model->clear();
    model->setHorizontalHeaderLabels(coloane);
    for (int r = 0; r < randuri.size(); ++r) {
        QList<QStandardItem*> items;
        for (const QString& t : randuri[r])
            items << new QStandardItem(t);
        // When ids is shorter than randuri, the remaining rows carry no id and the lookups read 0
        // for them, not -1.
        if (!items.isEmpty() && r < ids.size())
            items.first()->setData(ids[r], Qt::UserRole);
        model->appendRow(items);
    }
}

int IdRand(const QStandardItemModel* model, int rand)
{
    const QStandardItem* it = model->item(rand, 0);
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

int IdCurent(const QTableView* grila)
{
    const QModelIndex i = grila->currentIndex();
    if (!i.isValid())
        return -1;
    return grila->model()->index(i.row(), 0).data(Qt::UserRole).toInt();
}

QList<int> RanduriSelectate(const QTableView* grila)
{
    QList<int> randuri;
    if (grila->selectionModel())
        for (const QModelIndex& i : grila->selectionModel()->selectedRows())
            randuri << i.row();
    // The current row stands in when nothing is selected, so a command works on the row under the
    // cursor. Without either, the list is empty.
    if (randuri.isEmpty() && grila->currentIndex().isValid())
        randuri << grila->currentIndex().row();
    // The selection model does not promise row order: picking row 5 and then row 2 must still give
    // 2, 5.
    std::sort(randuri.begin(), randuri.end());
    return randuri;
}

QList<int> IdSelectate(const QTableView* grila)
{
    QList<int> ids;
    for (int r : RanduriSelectate(grila))
        ids << grila->model()->index(r, 0).data(Qt::UserRole).toInt();
    return ids;
}

// With duplicate ids the first row wins. When the id is absent, the current row stays where it
// was.
bool Pozitioneaza(QTableView* grila, int id)
{
    const auto* m = grila->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->index(r, 0).data(Qt::UserRole).toInt() == id) {
            grila->setCurrentIndex(m->index(r, 0));
            return true;
        }
    }
    return false;
}

void EnterMutaFocusul(QObject* parinte, const QList<QWidget*>& campuri)
{
    // The filter belongs to parinte and goes away with it; Qt then detaches it from the fields by
    // itself.
    auto* f = new EnterFilter(parinte, campuri);
    for (QWidget* w : campuri)
        w->installEventFilter(f);
}

} // namespace admin
