#pragma once
// TForm319 "Stocuri la zi": every lot with what was received, issued and
// reserved, its stock and value; lots are blocked and unblocked here, and a
// row opens the stock card of its item.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace stock {

class TForm319 : public QDialog {
    Q_OBJECT
public:
    explicit TForm319(shell::Services& services, QWidget* parent = nullptr);

    void InterogareStocuri();
    void AlegArticolul();
    void BlocheazaStocurile(bool blocat);
    // The selected lots into the chosen-lots window in `mode` (13, 15, 16, 18, 22).
    void handOver(int mode);

    QLineEdit* eCodArticol;
    QLineEdit* eCodBare;
    QLineEdit* eDenumire;
    QLineEdit* eGestiune;
    QCheckBox* cStocPozitiv;
    QCheckBox* cArhivate;
    QCheckBox* cStocNegativ;
    QPushButton* bActualizare;
    QPushButton* bFisaMagazie;
    QPushButton* bIesire;
    QAction* Blocheazastocurile1;
    QAction* Deblocheazastocurile1;
    QAction* Rezervarestoc1;
    QAction* Genereazaconsumdemateriale1;
    QAction* Dezmembrareprodus1;
    QAction* Storneazastoculnegativ1;
    QAction* Reglarestocnegativcustocpozitiv1;
    platform::ui::Grid* grid;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
};

} // namespace stock
