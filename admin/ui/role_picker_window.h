#pragma once
// TfRoluriSelect "Selectie Roluri": the role tree as a modal picker.

#include "admin/roles.h"
#include "admin/ui/admin_commands.h"
#include "platform/db/transaction.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTreeView;
class QStandardItemModel;

class TfRoluriSelect : public QDialog {
    Q_OBJECT
public:
    explicit TfRoluriSelect(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod);
    // What the opener does with the chosen role in the current mode.
    void SeteazaAlegere(std::function<void(int id, const QString& denumire)> alegere);
    void ValideazaAlegerea();

    QTreeView* arbore;
    QPushButton* bValideaza;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    admin::LegaturiAdmin& l_;
    platform::db::Transaction rTr_;
    QStandardItemModel* model_;
    int mod_ = 0;
    std::function<void(int, const QString&)> alegere_;
};

namespace admin {
// Fills `model` with the roles as a tree (key ID, parent IDPARENT, root -1): columns
// name and description; the id is kept on column 0 (Qt::UserRole).
void UmpleArboreRoluri(QStandardItemModel* model, const QList<admin::Rol>& roluri, const QStringList& coloane);
}
