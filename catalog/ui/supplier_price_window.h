#pragma once
// TForm116 "Nomenclator articole preturi furnizori": the items with their
// standard purchase price and its history, the supplier price catalogue with
// its spreadsheet import, and a cross table of the catalogue by item and
// supplier. Both lists stay empty until a filter is typed or "Actualizare"
// pressed; a user without right 1189 sees only his secondary groups.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace platform::files { class Workbook; }
namespace platform::ui { class Grid; }

namespace catalog {

struct RandPretCatalog;

class TForm116 : public QDialog {
    Q_OBJECT
public:
    explicit TForm116(shell::Services& services, QWidget* parent = nullptr);
    ~TForm116() override;

    void InterogareProduse();
    void InterogarePreturiCatalog();
    void InterogareIstoricPreturi();
    void SeteazaIdFurnizor(int id) { idFurnizor_ = id; }
    void SeteazaDenumireFurnizor(const QString& d) { denFurnizor_ = d; }
    void SeteazaIdPartener(int id) { idPartener_ = id; }
    void SeteazaDenumirePartener(const QString& d) { denPartener_ = d; }
    void SeteazaToateGrupele(bool toate) { toateGrupele_ = toate; }
    int idFurnizor() const { return idFurnizor_; }
    int idPartener() const { return idPartener_; }

    QLineEdit* caut;
    QComboBox* sort;
    QPushButton *actualizare, *iesire;
    QCheckBox* toateArticolele;
    QTabWidget* pagini;
    // items and their standard price
    platform::ui::Grid* articole;
    platform::ui::Grid* istoric;
    QAction *aplicaPret, *aplicaBaza, *aplicaImplicit, *blocheaza, *deblocheaza;
    QGroupBox* panouPret;
    QDoubleSpinBox *pretPrestabilit, *cursValutar;
    QLineEdit* cxButtonEdit1;   // the standard price's supplier
    QPushButton *cxButton1, *bFurnizor;
    QGroupBox* panouBaza;
    QComboBox* bazaPret;
    QPushButton* salveazaBaza;
    // the catalogue
    platform::ui::Grid* catalog;
    QPushButton* importXls;
    QAction *salveazaConfig, *aplicaPrestabil, *aplicaAchizitii, *aplicaFurnizor, *stergePreturi;
    QGroupBox* panouFurnizor;
    QLineEdit* cxButtonEdit3;   // the partner the catalogue rows move to
    QPushButton *salveazaFurnizor, *bPartener;
    QGroupBox* panouImport;
    QLineEdit* fisier;
    QComboBox *bazaImport, *colCod, *colDenumire, *colFurnizor, *colPret, *colExtern;
    QDoubleSpinBox* cursImport;
    QCheckBox* preturiImplicite;
    QPushButton *procesare, *cursBnr, *bNeimportate, *bFisier;
    QTableWidget* foaie;
    QGroupBox* panouNeimportate;
    QPlainTextEdit* neimportate;
    // the cross table
    QTableWidget* analiza;

    void cxButton1Click();          // the standard price's "&Salveaza"
    void SalveazaBaza();
    void AplicaImplicitDinPrestabilit();
    void Blocheaza(bool blocat);
    void SalveazaFurnizor();
    void Procesare();
    bool incarcaFisier(const QString& cale);
    // Leaving a supplier edit: standard (the price panel's) or the catalogue's.
    void ValideazaPartener(bool standard);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QStringList coduriSelectate() const;
    QVector<RandPretCatalog> randuriCatalog() const;
    bool lotCatalog(const std::function<void(platform::db::Transaction&)>& lucru);
    void umpleAnaliza();

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    std::unique_ptr<platform::files::Workbook> carte_;
    int idFurnizor_ = 0, idPartener_ = 0;
    QString denFurnizor_, denPartener_;
    bool toateGrupele_ = false;
};

void InregistreazaPreturiFurnizori(shell::CommandRegistry& registry, shell::Services& services);

} // namespace catalog
