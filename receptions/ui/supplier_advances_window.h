#pragma once
// TForm957 "Dosar avansuri furnizori" as the accounting reception chooses an
// advance to reverse (mode 2): the supplier's paid advances that still have a
// remainder; the chosen one turns the focused services line into its reversal.

#include "platform/db/transaction.h"
#include "receptions/accounting_reception_advances.h"
#include "shell/commands/services.h"

#include <QDialog>

class QPushButton;

namespace platform::ui { class Grid; }

namespace receptions {

class TForm30;

class TForm957 : public QDialog {
    Q_OBJECT
public:
    TForm957(shell::Services& services, TForm30& receptie, QWidget* parent = nullptr);

    void SeteazaModAlegere(int Mod) { ModAlegere = Mod; }
    void SeteazaIdPartener(int Id) { IdPartener = Id; }
    void Interogare();
    void ValideazaAlegerea();

    int ModAlegere = 0;
    int IdPartener = 0;
    platform::ui::Grid* grid;
    QPushButton* bAlege;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    TForm30& receptie_;
    platform::db::Transaction rTr_;
    QList<AvansFurnizor> avansuri_;
};

} // namespace receptions
