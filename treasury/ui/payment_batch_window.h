#pragma once
// TForm984 "Bordeou plati": a new payment batch or a change of one: its
// header, the orders it holds with a note each, and the save that moves them
// into it. Opened by the batch register and by the payment-order register.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/payment_batch.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace platform::ui { class ButtonEdit; class Grid; }
namespace shell { class PickedRow; }

namespace treasury {

class TForm984 : public QWidget {
    Q_OBJECT
public:
    explicit TForm984(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod) { b_.modificare = mod; }
    Q_INVOKABLE void SeteazaIdBorderou(int id) { b_.idBorderou = id; }
    void SeteazaIdContBancar(int id) { b_.idContBancar = id; }
    void SeteazaCodBanca(const QString& cod) { codBanca_ = cod; }
    void SeteazaNrOp(int n) { nrOp_ = n; }
    void SeteazaSuma(double s) { suma_ = s; }
    void SeteazaIdDoc(int id) { idDoc_ = id; }
    int nrOp() const { return nrOp_; }
    double suma() const { return suma_; }

    // The caller's preparation of a change or of orders chosen elsewhere.
    void seteazaContBancar(int idCont, const QString& codBanca, const QString& cont, const QString& banca);
    void seteazaAntet(const QString& moneda, int idBorderou, const QDate& data);
    void adaugaOrdin(const BatchOrder& o);
    // A payment order chosen in the order register (its row's columns).
    void adaugaOrdinAles(const shell::PickedRow& r);

    void CalculValori();
    void salveaza();   // "&Salveaza"
    void stergeRanduri();

    QLineEdit* nrBorderou;
    QDateEdit* data;
    QComboBox* moneda;
    platform::ui::ButtonEdit* codBanca;
    QLineEdit* contBancar;
    QLineEdit* banca;
    QPushButton* adaugaOP;
    QPushButton* sterge;
    QPushButton* salveazaButon;
    QPushButton* iesire;
    platform::ui::Grid* grila;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void cautaCodBanca();
    void afiseaza();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    PaymentBatch b_;
    QString codBanca_;
    int nrOp_ = 0, idDoc_ = 0;
    double suma_ = 0;
};

// The program-wide batch window: the open one, or (`creeaza`) a new one.
TForm984* fereastraBorderou(shell::Services& services, bool creeaza);

} // namespace treasury
