#pragma once
// TForm59 "Nomenclator note contabile": the note types, kept from the ribbon
// (selection mode 0) and chosen by about twenty windows as the note-type
// picker. A choice in another mode writes into the caller by that mode, as the
// caller's area registered it with the shell's pickers ("TForm59").

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace platform::ui { class Grid; }

namespace ledger {

class TForm59 : public QDialog {
    Q_OBJECT
public:
    explicit TForm59(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void SeteazaModificare(int mod) { modificare_ = mod; }
    void SeteazaIdNota(int id) { idNota_ = id; }
    void SeteazaNrNota(int nr) { nrNota_ = nr; }
    int modAlegere() const { return modAlegere_; }

    void InterogareNote();
    void AlegeNota();

    QLineEdit* cxTextEdit1;          // filter "Nr. nota"
    QLineEdit* cxTextEdit2;          // filter "Denumire"
    platform::ui::Grid* cxGrid1DBTableView1;
    QWidget* butoane;                // the list's buttons
    QPushButton* LMDButton1;         // "&Nota noua"
    QPushButton* LMDButton2;         // "&Modifica"
    QPushButton* LMDButton3;         // "&Sterge"
    QPushButton* LMDButton4;         // "&Iesire"
    QWidget* panou;                  // the edit panel
    QSpinBox* cxSpinEdit1;           // the number
    QLineEdit* cxTextEdit3;          // the name
    QPushButton* LMDButton5;         // "Sa&lveaza"
    QPushButton* LMDButton6;         // "&Renunta"

    void LMDButton1Click();
    void LMDButton2Click();
    void LMDButton3Click();
    void LMDButton5Click();
    void LMDButton6Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void arataPanoul(bool editare);

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int modAlegere_ = 0, modificare_ = 0, idNota_ = 0, nrNota_ = 0;
};

// The picker's side: a new window in `mode`, shown modally, the caller's
// search text in its number filter.
void alegeTipNota(shell::Services& services, int mode);

} // namespace ledger
