#pragma once
// TForm391 "Centralizator serii documente": every generated document number,
// with the corrections of selected numbers and their reconciliation with the
// documents saved under them.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform::ui { class Grid; }

namespace setup {

class TForm391 : public QWidget {
    Q_OBJECT
public:
    explicit TForm391(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaIdUtilizator(int id) { idUtilizator_ = id; }
    void InterogareSerii();

    platform::ui::Grid* cxGrid2DBTableView1;
    QLineEdit* dxEdit3;
    QComboBox* cxComboBox1;
    QPushButton* iesire;
    QWidget* cxTabControl3;
    QLineEdit* cxButtonEdit1;
    QToolButton* alegeUtilizator;
    QPushButton* salveazaRealocare;
    QPushButton* renunta;

    QAction* exportExcel;
    QAction* testeazaFacturi;
    QAction* testeazaAvize;
    QAction* dataAvize;
    QAction* dataFacturi;
    QAction* anuleaza;
    QAction* realocaAnulate;
    QAction* realocaUtilizator;
    QAction* reinitializeaza;

    // The actions of the pop-up menu.
    void anuleazaSelectate();
    void realocaSeriileAnulate();
    void reinitializeazaSelectate();
    void salveazaRealocarea();
    void testeazaFacturiAlocate();
    void testeazaAvizeAlocate();
    void aplicaDataAvize();
    void aplicaDataFacturi();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QList<int> selectate() const;
    // Asks, applies to the selected numbers and reloads on the same row number.
    void peSelectate(int action, const QString& intrebare);
    void reincarcaPeRand(int rand);
    void alegeOperator();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int idUtilizator_ = 0;
};

} // namespace setup
