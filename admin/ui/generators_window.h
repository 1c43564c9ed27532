#pragma once
// TForm760 "Tabel generatorare": the company database's generators with their
// values; "&Modifica" swaps to the edit bar, "&Salveaza" sets the generator.

#include "admin/generators.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QPushButton;
class QLineEdit;

namespace platform::ui { class Grid; }

namespace admin {

class TForm760 : public QWidget {
    Q_OBJECT
public:
    explicit TForm760(shell::Services& services, QWidget* parent = nullptr);

    void InterogareGeneratori();
    void cxButton1Click();   // "&Modifica"
    void cxButton2Click();   // "&Salveaza"

    platform::ui::Grid* cxGrid1;
    QWidget *panelButoane, *panelEditare;
    QPushButton *cxButton1, *cxButton3;   // "&Modifica", "&Iesire"
    QLineEdit* cxCurrencyEdit1;           // "Valoare generator"
    QPushButton *cxButton2, *cxButton4;   // "&Salveaza", "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void arataBara(bool editare);
    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    QString generator_;
};

} // namespace admin
