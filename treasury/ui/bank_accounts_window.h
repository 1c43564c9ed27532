/*
 * Declares a window that both maintains bank accounts and serves as their picker, depending on the
 * mode it was given. The opener sets the mode through SeteazaModAlegere; without it the mode stays
 * 0 and choosing a row returns nothing. The widgets are public, while the ids behind the panel are
 * private and change through the setters, contNou, modifica, cautaNota and alegeContContabil.
 */
#pragma once
// TForm508 "Dosar conturi bancare": the company's bank accounts with their
// ledger accounts and journal sides; the bank-account picker of every
// treasury document.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class ButtonEdit;
class Grid;
} // namespace platform::ui

namespace treasury {

using platform::ui::ButtonEdit;

class TForm508 : public QWidget {
    Q_OBJECT
public:
    explicit TForm508(shell::Services& services, QWidget* parent = nullptr);

    // Q_INVOKABLE lets callers reach this by name through Qt's meta-object system, without
    // including this header, so a rename would not be caught at compile time.
    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void SeteazaModificare(int mod) { modificare_ = mod; }
    void SeteazaIdCont(int id) { idCont_ = id; }
    void SeteazaIdContContabil(int id) { idContContabil_ = id; }
    void SeteazaIdNota(int id) { idNota_ = id; }
    void InterogareconturiBancare();
    void ValideazaAlegerea();
    void contNou();
    void modifica();
    void salveaza();
    void sterge();
    // The chart picker's choice of the ledger account (mode 45).
    void alegeContContabil(int id, const QString& simbol);

    QLineEdit* filtru;
    QComboBox* optiune;
    QPushButton* valideaza;
    platform::ui::Grid* grila;
    QWidget* panou;
    QLineEdit* codBanca;
    QLineEdit* cont;
    QLineEdit* banca;
    QLineEdit* descriere;
    ButtonEdit* contContabil;
    QComboBox* incasarea;
    QComboBox* plata;
    QDoubleSpinBox* nrNota;
    QCheckBox* flux;
    QWidget* bara;
    QPushButton* nou;
    QPushButton* modificaButon;
    QPushButton* stergeButon;
    QPushButton* iesire;
    QCheckBox* arhivate;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void arataPanoul(bool vizibil);
    void cautaNota();
    void indicator(const QString& coloana, int valoare);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    // modificare_ is 0 for a new account and 1 for an existing one; idCont_ is sent on saving only
    // in the second case. An id of 0 stands for none.
    int modAlegere_ = 0, modificare_ = 0, idCont_ = 0, idContContabil_ = 0, idNota_ = 0;
};

} // namespace treasury
