#pragma once
// TForm111 "Dosar  OP - incasari": the register of incoming payment orders,
// with each order's allocations and category split below the list; new,
// modify, delete, clone, reversal, blocking, verification and the works taken
// from the settled invoices.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/incoming_orders.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FloatingPanel;
class Grid;
} // namespace platform::ui

namespace treasury {

class TForm111 : public QWidget {
    Q_OBJECT
public:
    explicit TForm111(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void interogareOPuri();
    void InterogarePOperatiuniOP();
    // The invoice lines the focused order settles ("Pozitii facturi").
    void InterogarePozitii();
    void ValideazaAlegerea();
    void ordinNou();
    void modifica();
    void sterge();
    void preda(Predare varianta);
    // The entry window closed: the list again, on the order it held.
    void dupaOrdin(int idDoc);
    // "Blocheaza" / "Deblocheaza", "Ordin de plata verificat" / "Anuleaza verificarea".
    void stampileaza(Stampila stampila);
    void obiectivDinFacturi();
    void verificaRepartizarea();
    // "Aplica repartizare pe categorii procentual": the panel's "&Salveaza" on the selected orders.
    void salveazaRepartizarea();
    // What the category picker writes into the panel's focused row (mode 14).
    void alegeCategorie(int id, const QString& cod, const QString& denumire);   // "Verifica repartizarea pe categorii...."
    void genereazaNotele();   // "Genereaza notele contabile ..."
    void stergeNotele();      // "Sterge notele contabile generate ..."

    QLineEdit* caut;
    QComboBox* dxPickEdit1;
    QCheckBox* toateLunile;
    QPushButton* operatiiContabile;
    QPushButton* valideazaAlegerea;
    QPushButton* ordinNouButon;
    QPushButton* modificaButon;
    QPushButton* stergeButon;
    QPushButton* iesire;
    QPushButton* exportExcel;
    QPushButton* tipareste;
    platform::ui::Grid* cxGrid1DBTableView1;   // the orders
    platform::ui::Grid* facturiInchise;        // "Facturi inchise"
    platform::ui::Grid* repartizare;           // "Repartizarea pe categorii"
    platform::ui::Grid* pozitiiFacturi;        // "Pozitii facturi"
    QAction* verificaRepartizareaA;
    QAction* repartizareProcentuala;
    platform::ui::FloatingPanel* panouRepartizare;   // floats over the register, moved with the mouse
    platform::ui::Grid* repCateg;              // the panel's percentages
    QAction* genereazaNoteleContabile;
    QAction* stergeNoteleContabile;
    QAction* cloneaza;
    QAction* storneaza;
    QAction* blocheazaOrdin;
    QAction* deblocheazaOrdin;
    QAction* verificat;
    QAction* anuleazaVerificarea;
    QAction* obiectivFacturi;
    QAction* salveazaConfiguratia;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool inLunaCurenta(const QDate& d) const;
    void afiseazaProcentele();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int modAlegere_ = 0;
    QList<ProcentCategorie> procente_;   // kept while the window lives
};

} // namespace treasury
