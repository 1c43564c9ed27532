#pragma once
// TForm961 "Import coduri articole parteneri": one customer's or supplier's item
// codes from an .xlsx workbook, paired with our items and saved as that
// partner's codes (catalog/partner_item_codes_import.h). One program-wide
// instance, opened by its command (right 1315); the partner comes from the
// partner picker (mode 2), the items from the item picker (mode 101).

#include "catalog/partner_item_codes_import.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace catalog {

class GrilaFisa;

class TForm961 : public QDialog {
    Q_OBJECT
public:
    explicit TForm961(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdPartener(int Id);
    Q_INVOKABLE void SeteazaDenPartener(const QString& Den);
    int idPartener() const { return idPartener_; }

    void Procesare();
    void Salveaza();
    void Sterge();
    void CautaDupaCodImport();
    void AplicaCodProducator(bool aplica);
    void ValideazaPartener();
    // A typed item code or name in the row: one item fills it, several open the picker.
    void ValideazaArticol(int rand, bool dupaDenumire, const QString& text);
    // The item picker's hand-back (mode 101) into the focused row.
    void SeteazaArticol(const QString& idProd, const QString& denumire, const QString& um);

    std::vector<RandCodPartener> randuri() const;

    QLineEdit* caleFisier;
    QSpinBox* cxCurrencyEdit1;
    QComboBox *CodPartener, *DenPartener, *Cantitate, *CodProducator, *Producator, *CodKorvane;
    QRadioButton *cxRadioButton1, *cxRadioButton2;   // customer codes, supplier codes
    QLineEdit* cxButtonEdit1;
    GrilaFisa* dev;
    QPushButton *bProcesare, *bSterge, *bSalveaza, *bIesire;
    QAction *aCautaCod, *aAplica, *aAnuleaza;

private:
    void afiseaza(const std::vector<RandCodPartener>& v);
    void deschideArticole(int rand, bool dupaDenumire, const QString& text);
    void golesteArticol(int rand);
    void SeteazaArticolIn(int rand, const ArticolCuUm& a);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    int idPartener_ = 0;
    QString denPartener_;
};

// The partner picker's mode 2 and the item picker's mode 101 into the open window.
void registerPartnerItemCodesPickers(shell::Services& services);

} // namespace catalog
