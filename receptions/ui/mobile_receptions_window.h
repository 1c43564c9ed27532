#pragma once
// TForm848 "Receptii mobile": the rows captured on handheld scanners not taken
// over yet; the chosen ones become lines of the reception window that opened it.

#include "platform/db/transaction.h"
#include "receptions/reception_line.h"
#include "shell/commands/services.h"

#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace receptions {

class TForm848 : public QDialog {
    Q_OBJECT
public:
    explicit TForm848(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaModAlegere(int Mod) { mod_ = Mod; }
    void SeteazaIdPartener(int Id) { idPartener_ = Id; }
    void SeteazaCodOperator(const QString& Cod) { codOperator_ = Cod; }
    // Where the lines go, and the reception's exchange rate.
    void setTarget(std::function<void(const ReceptionLine&)> append, double rate);

    void InterogareReceptii();
    void ValideazaAlegerea();
    void StergePozitiile();

    QLineEdit* dxEdit1;              // "Filtru ..."
    QComboBox* cxComboBox1;          // "Optiuni filtru"
    QCheckBox* cxCheckBox1;          // "Toti furnizorii"
    platform::ui::Grid* cxGrid2DBTableView2;
    QPushButton* cxButton1;          // "Valideaza alegerea"
    QPushButton* cxButton2;          // "&Iesire"
    QAction* Stergepozitiileselectate1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    int mod_ = 0, idPartener_ = 0;
    QString codOperator_;
    double rate_ = 1;
    std::function<void(const ReceptionLine&)> append_;
};

} // namespace receptions
