/*
 * Declares two independent top-level windows of the same shape: public child widgets, a reference
 * to the shell services, which must outlive the window, and separate transactions for reading and
 * writing. Each loads its data when shown, so constructing one reads no table.
 */
#pragma once
// TForm927 "Contor cod articol": the letter counters and the numeric counter of
// automatic item codes; TForm886 "Configurator coduri loturi pentru productie".

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform::ui { class Grid; }

namespace catalog {

class GrilaFisa;

class TForm927 : public QWidget {
    Q_OBJECT
public:
    explicit TForm927(shell::Services& services, QWidget* parent = nullptr);
    // 1 selects the counter, any other value the code length; it takes effect at the next save
    // from the apply panel.
    Q_INVOKABLE void SeteazaModAplicare(int mod) { modAplicare_ = mod; }
    void InterogareAlfabet();

    platform::ui::Grid* litere;
    QSpinBox *contor, *lungime, *valoareAplicata;
    QLabel* etichetaAplicata;
    QWidget* panouAplicare;
    QAction *aAplicaContor, *aAplicaLungime;
    QPushButton *bSalveazaNumeric, *bSalveazaAplicare, *bIesireAplicare, *bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    // rTrans_ serves the selects; wTrans_ goes to the functions that save.
    platform::db::Transaction rTrans_, wTrans_;
    int modAplicare_ = 1;
};

class TForm886 : public QWidget {
    Q_OBJECT
public:
    explicit TForm886(shell::Services& services, QWidget* parent = nullptr);

    QSpinBox* codImplicit;
    QLineEdit *prefix, *sufix;
    GrilaFisa* lc;
    QPushButton *bAdauga, *bSterge, *bSalveaza, *bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
};

} // namespace catalog
