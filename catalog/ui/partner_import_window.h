#pragma once
// TForm614 "Import parteneri din Excel": a workbook loaded into an on-screen
// sheet, corrected there if need be, and "&Procesare" creates one partner per
// row with a name and a fiscal code (catalog/partner_import.h). One
// program-wide instance, opened by its command (right 30).

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace catalog {

class FoaieImport;

class TForm614 : public QDialog {
    Q_OBJECT
public:
    explicit TForm614(shell::Services& services, QWidget* parent = nullptr);

    // Loads the file into the sheet; false (message shown) when it cannot be read.
    bool incarcaFisier(const QString& cale);
    void Procesare();

    QLineEdit* cxButtonEdit1;   // "Incarca fisierul"
    FoaieImport* foaie;
    QList<QComboBox*> coloane;  // the thirteen choosers, in the order of ColoaneParteneri
    QLabel* lImportati;
    QPushButton *bProcesare, *bIesire;

private:
    shell::Services& s_;
    platform::db::Transaction wTr_;
};

} // namespace catalog
