#pragma once
// TForm613 "Verificare articole/import preturi achizitii": item codes typed or
// pasted into a sheet checked against the register, and purchase prices
// imported as purchase history or as the price of unpriced stock lots
// (catalog/purchase_price_import.h). One program-wide instance (right 1).

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace catalog {

class FoaieImport;

class TForm613 : public QDialog {
    Q_OBJECT
public:
    explicit TForm613(shell::Services& services, QWidget* parent = nullptr);

    void VerificaArticoleClick();
    void ImportClick();
    void ImportPretStocClick();

    QTabWidget* pagini;
    FoaieImport *foaieVerificare, *foaiePreturi;
    QComboBox *vCod, *vDenumire;
    QComboBox *pData, *pCod, *pCantitate, *pPret, *pFurnizor;
    QTableWidget* rezultat;
    QLabel* lImportate;
    QPushButton *bVerifica, *bImport, *bImportStoc, *bIesire;

private:
    void arataImportate(int n);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
};

} // namespace catalog
