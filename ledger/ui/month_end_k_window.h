#pragma once
// TForm140: the coefficient-K discharge of retail stock. The active discharge
// templates above, the proposed lines below; generated, saved as the month's
// "DGA" note, or that note deleted.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QPushButton;

namespace platform::ui { class Grid; }

namespace ledger {

class TForm140 : public QWidget {
    Q_OBJECT
public:
    explicit TForm140(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaNoteGenerate(int v) { noteGenerate_ = v; }
    void InterogareSabloane();
    void InterogareNoteContabile();
    void Genereaza();   // "&Genereaza note contabile"
    void Salveaza();    // "Salveaza notele contabile"
    void Sterge();      // "&Sterge notele contabile"

    platform::ui::Grid* sabloane;
    platform::ui::Grid* note;
    QPushButton* cxButton1;
    QPushButton* cxButton2;
    QPushButton* cxButton3;
    QPushButton* cxButton4;   // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int noteGenerate_ = 0;
};

} // namespace ledger
