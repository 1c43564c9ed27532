#pragma once
// The opening balances and previous turnovers per account and partner of the
// working month: the list TForm307 "Solduri initiale si rulaje precedente
// parteneri" and the entry window Tform306 "Adauga solduri initiale si rulaje
// precedente parteneri", which adds new pairs or changes the listed ones.

#include "platform/db/transaction.h"
#include "setup/partner_opening.h"
#include "shell/commands/services.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform::ui { class Grid; }

namespace setup {

class Tform306 : public QWidget {
    Q_OBJECT
public:
    explicit Tform306(shell::Services& services, QWidget* parent = nullptr);

    void AdaugaClick();     // "&Adauga": the partner register in mode 77
    void StergeClick();     // "S&terge": the selected rows leave the grid
    void SalveazaClick();   // the bottom "&Salveaza"
    void SalveazaPanou();   // the panel's "&Salveaza": its account on the selected rows
    void mutaSoldul(bool peCredit);
    // One row per partner chosen in the register.
    void adaugaPartener(int idPartener, const QString& nume);
    // What the chart picker writes (codes 74 and 75): the box's account, and,
    // from the top box, every row's.
    void alegeCont(bool panou, int id, const QString& simbol);
    void adaugaRand(const PartnerOpeningRow& r);
    QVector<PartnerOpeningRow> randuri() const;

    int IdCont = 0;
    QString Cont;

    QLineEdit* cxButtonEdit1;   // "Selectati contul"
    QPushButton* adauga;
    QPushButton* sterge;
    platform::ui::Grid* lav;
    QAction* aplicaContul;
    QAction* creditPeDebit;
    QAction* debitPeCredit;
    QWidget* cxGroupBox8;
    QLineEdit* cxButtonEdit8;   // "Contul"
    QPushButton* salveaza;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void contPeRanduri(const QList<int>& rows);

    shell::Services& s_;
    platform::db::Transaction wTrans_;
};

// Kept for the run: the entry window a picker writes into.
struct PartnerOpeningCaller {
    QPointer<Tform306> window;
};

class TForm307 : public QWidget {
    Q_OBJECT
public:
    explicit TForm307(shell::Services& services, QWidget* parent = nullptr);

    void InterogSolduriParteneri();
    void AdaugaClick();    // "Adauga solduri parteneri"
    void ModificaClick();  // "Modifica solduri parteneri"
    // The entry window filled with the selected pairs, after the question; null
    // when there is nothing to change or the answer is no.
    Tform306* modificare();
    void StergeClick();    // "&Sterge"

    QLineEdit* dxEdit1;
    QComboBox* cxComboBox1;
    platform::ui::Grid* cxGrid2DBTableView1;
    QPushButton* adauga;
    QPushButton* modifica;
    QPushButton* sterge;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QPointer<Tform306> adaugare_;
};

} // namespace setup
