#pragma once
// TForm290 "Note contabile", the simplified form of a note that the account
// sheet opens with "Format simplificat": one line per note with its own
// document number and date, typed in one grid. Only "&Adauga" (a line with
// neutral values), the layout save and "&Iesire" act; nothing it holds reaches
// the database.

#include "shell/commands/services.h"

#include <QWidget>

class QPushButton;

namespace platform::ui { class EditableSheet; }

namespace ledger {

class TForm290 : public QWidget {
    Q_OBJECT
public:
    explicit TForm290(shell::Services& services, QWidget* parent = nullptr);

    void cxButton1Click();   // "&Adauga"

    platform::ui::EditableSheet* ncgrid;
    QPushButton* cxButton1;   // "&Adauga"
    QPushButton* cxButton8;   // "&Salveaza"
    QPushButton* cxButton3;   // "S&terge"
    QPushButton* cxButton4;   // "Curs &BNR"
    QPushButton* cxButton5;   // "Import din Excel(*.xlsx)"
    QPushButton* cxButton7;   // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void salveazaConfiguratia();
    QString fisierConfiguratie() const;

    shell::Services& s_;
};

} // namespace ledger
