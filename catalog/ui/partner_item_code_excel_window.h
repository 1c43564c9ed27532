#pragma once
// TForm577 "Import cod articol client/furnizor/korvane - Excel": codes and
// quantities from a workbook matched to our items and priced
// (catalog/partner_item_code_excel.h), edited row by row, then written back
// into the master data by the grid's three actions, or handed to the window
// that opened the import ("Salveaza", kinds 1 and 2). One program-wide
// instance; the pickers reach it: the partner register in modes 8 (client) and
// 10 (a row's supplier), the item register in mode 1 (a row's item).

#include "catalog/partner_item_code_excel.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace catalog {

class GrilaFisa;

class TForm577 : public QDialog {
    Q_OBJECT
public:
    explicit TForm577(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaTipImport(int Tip);
    Q_INVOKABLE void SeteazaIdPartener(int Id);
    Q_INVOKABLE void SeteazaDenPartener(const QString& Den);
    int tipImport() const { return tipImport_; }
    int idPartener() const { return idPartener_; }

    void LMDButton5Click();   // "&Procesare"
    void cxButton1Click();    // "&Salveaza"
    void cxButton4Click();    // "Curs &BNR"
    void Aplicacorespondentaindosararticole1Click();
    void Aplicapreturisifurnizorimplicitinachizitii1Click();
    void Aplicapreturisifurnizorcapreturiimpliciteinantecalcul1Click();
    void AplicaPret(int RecordIndex);
    void CautaPretPart(int RecordIndex);
    void ValideazaClient();
    void ValideazaArticol(int rand, bool dupaDenumire, const QString& text);
    void ValideazaFurnizor(int rand, const QString& text);
    void ValideazaPret(int rand, int baza, const QString& text);
    // The pickers' hand-backs into the focused row.
    void SeteazaArticolAles(const QString& idProd);
    void SeteazaFurnizorAles(int idPartener, const QString& denumire);

    const std::vector<RandCodImport>& randuri() const { return randuri_; }
    void seteazaRanduri(std::vector<RandCodImport> v);

    QLineEdit* cxButtonEdit10;   // "Fisier"
    QComboBox *cxComboBox1, *CodArticol, *CantitateArticol;
    QSpinBox* cxCurrencyEdit1;
    QDoubleSpinBox* dxCurrencyEdit2;
    QLineEdit* cxButtonEdit1;    // "Client"
    QCheckBox* cxCheckBox1;
    GrilaFisa* dev;
    QPushButton *LMDButton5, *cxButton4, *cxButton1, *bIesire;
    QAction *Aplicacorespondentaindosararticole1, *Aplicapreturisifurnizorimplicitinachizitii1,
        *Aplicapreturisifurnizorcapreturiimpliciteinantecalcul1;

private:
    void afiseazaRand(int i);
    double curs() const;
    Operator operatorul() const;
    void deschideArticole(int rand, bool dupaDenumire, const QString& text);
    void SeteazaArticolIn(int rand, const QString& idProd);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    std::vector<RandCodImport> randuri_;
    int tipImport_ = 0;
    int idPartener_ = 0;
    QString denPartener_;
};

// The partner picker's modes 8 and 10 and the item picker's mode 1 into the open window.
void registerPartnerItemCodeExcelPickers(shell::Services& services);

} // namespace catalog
