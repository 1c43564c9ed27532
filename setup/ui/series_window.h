#pragma once
// TForm303 "Dosar serii  documente": the ranges of document numbers; adds a
// range with its numbers, deletes one, and changes the selected ranges from
// the grid's pop-up menu.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform::ui { class Grid; }

namespace setup {

class TForm303 : public QWidget {
    Q_OBJECT
public:
    explicit TForm303(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void SeteazaModAdaugare(int mod) { modAdaugare_ = mod; }
    void SeteazaModAplicare(int mod) { modAplicare_ = mod; }
    void SeteazaIdUtilizator(int id) { idUtilizator_ = id; }
    void SeteazaIdSerie(int id) { idSerie_ = id; }

    void InterogSeriiNew();
    void LMDButton3Click();   // "&Adauga"
    void SalveazaPlajaClick();
    void LMDButton5Click();   // "&Sterge"
    void AplicaValoareClick();
    void AlegeUtilizator();

    QLineEdit* dxEdit1;
    QComboBox* sort;
    platform::ui::Grid* cxGrid2DBTableView1;
    QWidget* butoane;
    QPushButton* LMDButton3;
    QPushButton* LMDButton5;
    QPushButton* centralizator;
    QPushButton* exportExcel;
    QPushButton* tipareste;
    QPushButton* iesire;

    QWidget* LMDSimplePanel3;
    QLineEdit* cxTextEdit1;      // "Seria"
    QLineEdit* cxTextEdit2;      // "De la nr."
    QLineEdit* cxTextEdit3;      // "Pina la nr."
    QLineEdit* cxTextEdit4;      // "Primul nr. declaratia 394"
    QCheckBox* cxCheckBox2;      // "Adauga in declaratia 394 pentru facturi alocate"
    QCheckBox* cxCheckBox1;      // "Plaja alocata la nivel de firma"
    QGroupBox* LMDRadioGroup1;   // "Plaja de nr. sunt  alocate pentru"
    QButtonGroup* tipuri;
    QLineEdit* cxButtonEdit1;    // "Seriile se aloca pentru utilizatorul"
    QPushButton* alegeUtilizator;
    QPushButton* salveazaPlaja;
    QPushButton* renuntaPlaja;

    QWidget* cxTabControl3;
    QLabel* etichetaValoare;
    QSpinBox* cxCurrencyEdit1;
    QPushButton* salveazaValoare;
    QPushButton* renuntaValoare;

    QAction* adauga394;
    QAction* sterge394;
    QAction* aplica394;
    QAction* aplicaCurent;
    QAction* aplicaFirma;
    QAction* arhiveaza;
    QAction* dezarhiveaza;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aplica(int action, int value = 0);
    void arataPanouValoare(int mod, const QString& eticheta);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int modAlegere_ = 0, modAdaugare_ = 0, modAplicare_ = 0, idUtilizator_ = 0, idSerie_ = 0;
};

} // namespace setup
