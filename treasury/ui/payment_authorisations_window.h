/*
 * Declares a window that holds a single authorisation under edit, shared by its list, panel and
 * picker callbacks. A caller can preset the ids and the save mode through the setters, and the
 * callbacks then change the boxes or that record until salveaza writes it.
 */
#pragma once
// TForm451 "Ordonantari de plata": the payment authorisations with an edit
// panel below the list to add, change and clone them; delete.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/payment_authorisation.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class ButtonEdit; class Grid; }
namespace shell { class PickedRow; }

namespace treasury {

class TForm451 : public QWidget {
    Q_OBJECT
public:
    explicit TForm451(shell::Services& services, QWidget* parent = nullptr);

    // 0 makes the next save create a record; any other value makes it overwrite the one in o_.id.
    // Q_INVOKABLE lets it be called by name through Qt's meta-object system.
    Q_INVOKABLE void SeteazaModificare(int mod) { modificare_ = mod; }
    void SeteazaIdOrdonantare(int id) { o_.id = id; }
    void SeteazaIdPartener(int id) { o_.idPartener = id; }
    void SeteazaDenumirePartener(const QString& d) { denPartener_ = d; }

    void InterogareOrdonantari();
    void adauga();
    void modifica(bool cloneaza);
    void sterge();
    void salveaza();
    void tiparesteOrdonantare();   // "&Tipareste ordonantare"
    // What the pickers write back.
    void alegeBeneficiar(const shell::PickedRow& r);
    void alegeContract(const QString& nrContract);
    void adaugaFactura(const QString& nrDoc);

    // These widgets have the window or one of its child panels as parent, so Qt deletes them with
    // it.
    platform::ui::Grid* lista;
    QWidget* panou;
    QWidget* butoane;
    platform::ui::ButtonEdit* dxEdit2;   // "Beneficiar"
    QLineEdit* dxEdit11;                 // "Cod fiscal"
    QLineEdit* dxEdit7;                  // "In contul"
    QLineEdit* dxEdit8;                  // "La banca"
    QLineEdit* referat;
    QDateEdit* dataEmiterii;
    QComboBox* departament;
    platform::ui::ButtonEdit* contract;
    QDateEdit* termenPlata;
    QDoubleSpinBox* suma;
    QLineEdit* natura;
    platform::ui::ButtonEdit* listaDoc;
    QLineEdit* respAchizitii;
    QLineEdit* respCompSpec;
    QLineEdit* respFinanciar;
    QPushButton* adaugaButon;
    QPushButton* modificaButon;
    QPushButton* stergeButon;
    QPushButton* iesire;
    QPushButton* tipareste;
    QPushButton* salveazaButon;
    QPushButton* iesirePanou;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void arataPanoul(bool vizibil);
    void citestePanoul();
    PaymentAuthorisation dinRand(int r) const;

    shell::Services& s_;
    // Separate transactions on the same database, one for reads and one for writes.
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    // Between opening the panel and saving, only the ids here are current; the other fields are
    // refreshed from the boxes by citestePanoul.
    PaymentAuthorisation o_;
    QString denPartener_;
    int modificare_ = 0;
};

} // namespace treasury
