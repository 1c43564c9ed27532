#pragma once
// TForm393 "Dosar parteneri - configurari conturi contabile": every partner
// with his six default accounts; one kind of account, chosen from the pop-up
// menu, set in one step on every selected partner.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

class TypedBox;

class TForm393 : public QWidget {
    Q_OBJECT
public:
    explicit TForm393(shell::Services& services, QWidget* parent = nullptr);

    void InterogarePartener();
    // The menu items, kinds 1 to 6: the panel shows with the kind's label.
    void aplicaCont(int tip);
    void BitBtn5Click();   // "&Salveaza"
    bool cxButtonEdit10Exit();

    int TipCont = 1;
    int IdCont = 0;
    QString Cont;

    QLineEdit* caut;
    QComboBox* sort;
    platform::ui::Grid* cxGridDBTableView2;
    QAction* meniu[6];   // Aplicacontfurnizor1 ... Aplicacontplataprincasa1
    QPushButton* iesire;
    QWidget* cxTabControl4;
    QLabel* cxLabel1;
    QLineEdit* cxButtonEdit10;
    QPushButton* BitBtn5;
    QPushButton* BitBtn4;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    TypedBox* cont_ = nullptr;
};

} // namespace setup
