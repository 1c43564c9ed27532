#pragma once
// TForm442 "Centralizator specificatii articole (fisere)": the files kept for
// every item (documents database), searched by item code. Its contents are
// not specified beyond its opening: the least register over FISIEREARTICOLE.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm442 : public QDialog {
    Q_OBJECT
public:
    explicit TForm442(shell::Services& services, QWidget* parent = nullptr);

    void Interogare();

    QLineEdit* dxEdit1;   // item code prefix
    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

} // namespace catalog
