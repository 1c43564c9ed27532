#pragma once
// TForm612 "Nomenclator preturi prestabilite/preturi implicite furnizori
// articole": every item's standard purchase price beside its default supplier
// price (PRETURIARTICOLE, no group permission), queried only on "Actualizare",
// and the bulk actions that move prices between the two sets. The manual-price
// panel types one price for every selected row into either set.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

struct RandPreturiArticol;

class TForm612 : public QDialog {
    Q_OBJECT
public:
    explicit TForm612(shell::Services& services, QWidget* parent = nullptr);

    void InterogareArticole();
    // 1 the standard price, 2 the default supplier price.
    void SeteazaModPret(int mod) { modPret_ = mod; }

    QLineEdit* caut;
    QComboBox* sort;
    QPushButton *actualizare, *iesire, *exportExcel, *tipareste;
    platform::ui::Grid* grila;
    QAction *stergeImplicite, *stergePrestabilite, *aplicaAchizitii, *schimba, *manualPrestabilit, *manualAchizitie;
    // the manual-price panel
    QWidget* panou;
    QComboBox* bazaPanou;
    QDoubleSpinBox *cursPanou, *pretPanou;
    QLabel* eticheta;
    QPushButton *salveazaPanou, *inchidePanou;

    bool SalveazaPanou();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QVector<RandPreturiArticol> selectate();
    // Confirms, runs the batch in one transaction, then queries again.
    bool lot(const QString& intrebare, int icoana, const std::function<void(platform::db::Transaction&, const QVector<RandPreturiArticol>&)>& lucru);
    void arataPanou(int mod);
    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int modPret_ = 1;
};

} // namespace catalog
