#pragma once
// TfRoluriD "Roluri": the role tree with each role's users and profiles.

#include "admin/ui/admin_commands.h"
#include "platform/db/transaction.h"

#include <QWidget>

class QPushButton;
class QStandardItemModel;
class QTreeView;

class TfRoluriD : public QWidget {
    Q_OBJECT
public:
    explicit TfRoluriD(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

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
    admin::LegaturiAdmin& l_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
};
