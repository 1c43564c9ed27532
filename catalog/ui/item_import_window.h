#pragma once
// TForm963 "Import articole din Excel": items from an .xlsx workbook into the
// item register. The user maps every item field to a sheet column, reads the
// rows into an editable grid ("&Procesare"), corrects them, and saves them by
// one of the two modes of catalog/item_import_save.h. One program-wide
// instance, opened by its command (right 1314) and by the item register's
// "I&mport din Excel"; the column letters and options are kept in the ini
// section "ImportArticoleExcel".

#include "catalog/item_import_row.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace catalog {

class GrilaFisa;

class TForm963 : public QDialog {
    Q_OBJECT
public:
    explicit TForm963(shell::Services& services, QWidget* parent = nullptr);

    void LMDButton5Click();   // "&Procesare"
    void cxButton1Click();    // "&Salveaza"
    void StergePozitii();     // "S&terge pozitii"
    void CursBnrClick();
    // The price base applied to the selected rows (the grid's pop-up menu).
    void AplicaBazaPret(const QString& baza);
    // The supplier cell, typed: one partner fills it, several open the picker (mode 11).
    void ValideazaFurnizor(int rand, const QString& text);
    // The picker's hand-back (mode 11) into the focused row.
    void SeteazaFurnizor(int idPartener, const QString& denumire);

    std::vector<RandImportArticol> randuri() const;
    void afiseaza(const std::vector<RandImportArticol>& randuri);

    QLineEdit* caleFisier;
    QComboBox* selector(const QString& nume) const;
    QCheckBox *ColCompusa, *CodFurnExtras, *CodGenAutomat, *GenCodPeBazaDeClasa, *SalveazaPret, *Comercial, *LinieCompacta;
    QComboBox *ColoanaCompusa, *SeparatorColCom, *SeparatorCodArticol, *Moneda;
    QSpinBox *PozitieImport, *PanaLaPozitia;
    QDoubleSpinBox* cursValutar;
    QRadioButton *InserareActualizare, *DoarColoane;
    QGroupBox* panouColoane;
    QList<QCheckBox*> optiuniColoane;
    QTabWidget* pagini;
    GrilaFisa* dev;
    QProgressBar* progres;
    QPushButton *LMDButton5, *cxButton1, *bSterge, *bOptiuni, *bCursBnr, *bIesire;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void citesteSetari();
    void scrieSetari();
    void afiseazaRand(int i, const RandImportArticol& r);
    RandImportArticol rand(int i) const;
    void coloreaza(int i);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_, trCod_;
    QList<QComboBox*> selectoare_;
    bool peNrOrdine_ = false;
    bool aratat_ = false;
};

// The partner picker's mode 11 into the open import window.
void registerItemImportPickers(shell::Services& services);

} // namespace catalog
