#pragma once
// TForm26 "Procente TVA": the standard VAT rates by period (PROCENTETVA), listed
// for browsing, printing and export.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

class TForm26 : public QWidget {
    Q_OBJECT
public:
    explicit TForm26(shell::Services& services, QWidget* parent = nullptr);

    void Interogare();

    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* tipareste;
    QPushButton* exportExcel;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

} // namespace setup
