#pragma once
// TForm12 "Grupe": the partner groupings, edited in place; also the groupings
// picker of the partner card's groups list (mode 2). A choice hands the
// caller's mode (shell pickers, "TForm12") a row with IDGRUPAP and DENUMIRE.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QWidget;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm12 : public QDialog {
    Q_OBJECT
public:
    explicit TForm12(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { mod_ = mod; }
    void IntergareGrupaParteneri();
    void ValideazaAlegerea();
    void GrupareNouaClick();
    void ModificaClick();
    void SalveazaClick();
    void StergeClick();

    QLineEdit* Edit1;                  // filter
    platform::ui::Grid* cxGrid1DBTableView1;
    QWidget* butoane;                  // the button bar
    QPushButton* BitBtn1;              // "&Grupare noua"
    QPushButton* BitBtn2;              // "&Modifica"
    QPushButton* BitBtn3;              // "&Sterge"
    QPushButton* BitBtn4;              // "&Iesire"
    QWidget* panou;                    // the edit panel
    QLineEdit* Edit2;                  // the grouping's name
    QPushButton* BitBtn5;              // "&Salveaza"
    QPushButton* BitBtn6;              // "&Iesire" of the panel

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showPanel(bool panel);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int mod_ = 0;
    int modEditare_ = 1;
    int idGrupa_ = 0;
    QString numeIncarcat_;
};

void openGroupingPicker(shell::Services& services, int mode);

} // namespace catalog
