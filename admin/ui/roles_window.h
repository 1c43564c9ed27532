/*
 * Declares a window that shows roles as a tree and leads from the selected role to its card, its
 * profiles and its deletion.
 */
#pragma once
// TfRoluriD "Roluri": the role tree with each role's users and profiles.

#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QWidget>

class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace admin {

class TfRoluriD : public QWidget {
    Q_OBJECT
public:
    explicit TfRoluriD(shell::Services& services, QWidget* parent = nullptr);

    // pozitionareId is the role to make current after the reload; -1 selects the first top-level
    // role.
    void RefreshRoluri(int pozitionareId = -1);
    void RolNouClick();
    void ModificaClick();
    void StergeClick();
    void AplicaProfileClick();
    void ExportClick();
    int idCurent() const;

    QTreeView* arbore;
    QStandardItemModel* model;
    QPushButton* bNou;
    QPushButton* bModifica;
    QPushButton* bSterge;
    QPushButton* bIesire;
    QPushButton* bExport;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_;
    // Carries the delete; this window's own reads go through rTr_.
    platform::db::Transaction wTr_;
};

} // namespace admin
