#pragma once
// TForm1011 "Import facturi din Excel": the rows of a workbook read into an
// editable grid, their clients checked, chosen or created, then saved as
// sales invoices with service lines.

#include "platform/db/transaction.h"
#include "sales/invoice_sheet_import_read.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace platform::ui { class ButtonEdit; class FloatingPanel; class Grid; }

namespace sales {

class TForm1011 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1011(shell::Services& services, QWidget* parent = nullptr);
    static TForm1011* instance();
    // The one instance, made when there is none (not a command of the tables:
    // only the register opens it).
    static TForm1011* deschide(shell::Services& services);

    Q_INVOKABLE void SeteazaIdClient(int id) { idClient_ = id; }
    Q_INVOKABLE void SeteazaDenumireClient(const QString& d) { denumireClient_ = d; }

    void cxButtonEdit10PropertiesButtonClick();
    void LMDButton5Click();          // "&Procesare"
    void BitBtn3Click();             // "Ster&ge"
    void Aplicaclient1Click();
    void cxButtonEdit1Exit();
    void cxButtonEdit1PropertiesButtonClick();
    void cxButton18Click();          // the client panel's "&Salveaza"
    void Adaugaclientulinbazadedate1Click();
    void BitBtn5Click();             // "&Salveaza"
    // The partner picker's choice (mode 16).
    void alegeClient(int id, const QString& denumire, const QString& codFiscal);

    const QList<RandFacturaFoaie>& randuri() const { return randuri_; }

    platform::ui::ButtonEdit* cxButtonEdit10;   // "Cale fisier excel"
    QSpinBox* cxCurrencyEdit1;                  // "Importa de la pozitia"
    QCheckBox* cxCheckBox1;                     // "Reimporta facturile"
    QCheckBox* cxCheckBox2;                     // "Adauga in facturi de incasat"
    QList<QComboBox*> coloane;                  // nrdoc, Datadoc, client, ... ObsImport
    platform::ui::Grid* dev;
    QProgressBar* pt;
    platform::ui::FloatingPanel* cxTabControl4;
    platform::ui::ButtonEdit* cxButtonEdit1;
    QLineEdit* cxTextEdit1;
    QPushButton* LMDButton5;
    QPushButton* BitBtn3;
    QPushButton* BitBtn5;
    QPushButton* LMDButton2;

private:
    ColoaneFoaie coloaneAlese() const;
    void arata();
    // The grid's editable cells back into the records.
    void preiaEditari();

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    QList<RandFacturaFoaie> randuri_;
    int idClient_ = 0;
    QString denumireClient_;
};

void inregistreazaAlegereaClientuluiImport(shell::Services& services);

}  // namespace sales
