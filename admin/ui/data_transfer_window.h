#pragma once
// TForm284 "Transfer date de pe un server Korvane": source and destination
// databases, each with "..." and "Test conexiune", and "Import" copying the
// warehouses, the chart, the stock lots and the open customer orders.

#include "platform/db/database.h"
#include "shell/commands/services.h"

#include <QWidget>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace admin {

class TForm284 : public QWidget {
    Q_OBJECT
public:
    explicit TForm284(shell::Services& services, QWidget* parent = nullptr);

    void cxButton1Click();   // "Test conexiune" of the source
    void cxButton2Click();   // "Test conexiune" of the destination
    void cxButton8Click();   // "Import"

    QLineEdit *cxButtonEdit10, *cxButtonEdit1;   // source, destination
    QPushButton *alegeSursa, *alegeDestinatie, *cxButton1, *cxButton2, *cxButton8, *cxButton3;
    QProgressBar* cxProgressBar1;

private:
    void testeaza(platform::db::Database& db, QLineEdit* cale);
    shell::Services& s_;
    platform::db::Database sursa_, destinatie_;
};

} // namespace admin
