#pragma once
// TForm329 "Fisa de magazie a articolului...": the receipts and issues of one
// item in a period with the opening and running stock (stock/stock_card.h).
// One shared instance; its FISAMAG rows carry the window's own key and are
// deleted when it closes.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QCheckBox;
class QDate;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace stock {

class TForm329 : public QDialog {
    Q_OBJECT
public:
    explicit TForm329(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdProd(const QString& Id) { idProd_ = Id; }
    Q_INVOKABLE void SeteazaIdDocTmp(const QString& Id) { idDocTmp_ = Id; }
    QString idProd() const { return idProd_; }

    // The opening protocol of a caller's row: item, warehouse and period set,
    // the card built.
    void openForItem(const QString& idprod, const QString& denumire, const QString& um, const QString& gestionar,
                     const QDate& from, const QDate& to);
    void FisaMagazie();
    void AfisareFisaMagazie();
    // Leaving "Cod articol" / "Denumire articol" / "Cod bare/ Lot".
    void codArticolExit(QLineEdit* box, const QString& column);
    void codBareExit();

    QLineEdit* dxEdit4;
    QLineEdit* cxButtonEdit1;
    QLineEdit* cxButtonEdit2;
    QLineEdit* dxEdit3;
    QLineEdit* cxTextEdit1;
    QDateEdit* cxDateEdit1;
    QDateEdit* cxDateEdit2;
    QLineEdit* cxButtonEdit3;
    QCheckBox* cxCheckBox1;
    QPushButton* bFisa;
    QPushButton* bArticol;
    QPushButton* bDenumire;
    QPushButton* bGestionar;
    QPushButton* bIesire;
    platform::ui::Grid* grid;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void clearItem();
    void fillItem(const QString& idprod, const QString& denumire, const QString& um, const QString& codintern);
    void openItemPicker(int searchColumn, const QString& text);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    QString idProd_, idDocTmp_;
    bool datesSet_ = false;
};

// The item (mode 41) and warehouse (mode 37) picker modes of the card.
void registerStockCardPickers(shell::Services& services);

} // namespace stock
