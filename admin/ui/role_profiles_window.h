#pragma once
// TfRoluriProfile "Atasare profile": ticks the profiles of one role.

#include "admin/ui/admin_commands.h"
#include "platform/db/transaction.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TfRoluriProfile : public QDialog {
    Q_OBJECT
public:
    explicit TfRoluriProfile(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdRol(int id);
    void InterogareProfile();
    void BifeazaToate(bool bifat);
    void SalvezaClick();

    QTableView* grila;
    QStandardItemModel* model;
    QLabel* subsol;
    QPushButton* bSalveaza;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    admin::LegaturiAdmin& l_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int idRol_ = 0;
};
