#pragma once
// Small grid and field helpers shared by the administration windows, until the
// shared grid widget exists.

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

namespace platform::db {
class Transaction;
}

class QStandardItemModel;
class QTableView;
class QWidget;

namespace admin {

// A read-only table view over `model`, one or several rows selectable.
QTableView* Grila(QWidget* parent, QStandardItemModel* model, bool multiSelectie);

// Replaces the model's rows; `ids[i]` is kept on row i (column 0, Qt::UserRole).
void UmpleGrila(QStandardItemModel* model, const QStringList& coloane, const QList<QStringList>& randuri,
                const QList<int>& ids);

int IdRand(const QStandardItemModel* model, int rand);
// Id of the current row; -1 when none.
int IdCurent(const QTableView* grila);
// Ids of the selected rows in row order (the current row when nothing is selected).
QList<int> IdSelectate(const QTableView* grila);
// Rows of the selected lines, in row order.
QList<int> RanduriSelectate(const QTableView* grila);
// Makes the row with this id current; false when absent.
bool Pozitioneaza(QTableView* grila, int id);

// Enter in each of `campuri` moves the focus to the next one.
void EnterMutaFocusul(QObject* parinte, const QList<QWidget*>& campuri);

} // namespace admin
