#pragma once
// "Stoc gestiune e-mail": the stock of one warehouse, now or over a period,
// saved as a workbook and handed to the desktop's mail program.

#include "platform/db/transaction.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell { class Services; }

namespace stock {

class WarehouseStockMailDialog : public QDialog {
public:
    explicit WarehouseStockMailDialog(shell::Services& services, QWidget* parent = nullptr);
    ~WarehouseStockMailDialog() override;

    // TForm174 mode 45 writes the chosen warehouse here
    static WarehouseStockMailDialog* shown();
    void SeteazaIdGestionarExport(int id, const QString& name);

    QLineEdit* eGestiune = nullptr;
    QLineEdit* eDeLa = nullptr;
    QLineEdit* ePanaLa = nullptr;
    QLineEdit* eCatre = nullptr;
    QPushButton* bAlege = nullptr;
    QPushButton* bExport = nullptr;

    void lookUpWarehouse();
    void exportWorkbook();

private:
    shell::Services& s_;
    platform::db::Transaction rTr_;
    int idGestionar_ = 0;
};

} // namespace stock
