#pragma once
// What the two payment-order registers share: the filter bar, the list with
// its settled invoices and category split below, new, modify, clone,
// reversal and delete through the entry window, the stamps, the percentage
// split over categories, the category codes, the works from the invoices,
// the journal notes' removal, the printout and the spreadsheet. The incoming
// (TForm111) and outgoing (TForm278) registers add what differs.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "shell/core/read_scope.h"
#include "treasury/incoming_order_save.h"
#include "treasury/incoming_orders.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class FloatingPanel;
class Grid;
} // namespace platform::ui

namespace treasury {

class OrderWindow;

struct OrderRegisterKind {
    const char* objectName;
    QString titlu;
    const char* numeLista;              // the list's name
    bool plati;                         // outgoing orders: their columns
    QString aplicabil;                  // the categories of the percentage split
    int modCategorieProcent;            // the category picker's mode for the split panel
    QString tipOrdin, tipOperatiune;    // what the split rows record
};

class OrderRegister : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void interogareOPuri();
    void InterogarePOperatiuniOP();
    void ValideazaAlegerea();
    void ordinNou();
    void modifica();
    void sterge();
    void preda(Predare varianta);
    // The entry window closed: the list again, on the order it held.
    void dupaOrdin(int idDoc);
    // "Blocheaza" / "Deblocheaza", "Ordin de plata verificat" / "Anuleaza verificarea".
    void stampileaza(Stampila stampila);
    void verificaRepartizarea();   // "Verifica repartizarea pe categorii...."
    void obiectivDinFacturi();     // "Aplica din facturi lucrarea/obiectivul ..."
    // "Aplica repartizare pe categorii procentual": the panel's "&Salveaza" on the selected orders.
    void salveazaRepartizarea();
    // What the category picker writes into the split panel's focused row.
    void alegeCategorie(int id, const QString& cod, const QString& denumire);
    void stergeNotele();           // "Sterge notele contabile generate ..."
    virtual void genereazaNotele() = 0;   // "Genereaza notele contabile ..."

    QLineEdit* caut;
    QComboBox* dxPickEdit1;
    QCheckBox* toateLunile;        // "Toate lunile"
    QPushButton* operatiiContabile;
    QPushButton* valideazaAlegerea;
    QPushButton* ordinNouButon;    // "Ordi&n  nou"
    QPushButton* modificaButon;    // "&Modifica"
    QPushButton* stergeButon;      // "&Sterge"
    QPushButton* iesire;
    QPushButton* exportExcel;      // "Export in E&xcel"
    QPushButton* tipareste;        // "&Tipareste selectia"
    platform::ui::Grid* lista;                 // the orders
    platform::ui::Grid* facturiInchise;        // "Facturi inchise"
    platform::ui::Grid* repartizare;           // "Repartizarea pe categorii"
    platform::ui::FloatingPanel* panouRepartizare;   // floats over the register, moved with the mouse
    platform::ui::Grid* repCateg;              // the panel's percentages
    QAction* salveazaConfiguratia;
    QAction* cloneaza;
    QAction* storneaza;
    QAction* genereazaNoteleContabile;
    QAction* stergeNoteleContabile;
    QAction* repartizareProcentuala;
    QAction* verificaRepartizareaA;
    QAction* blocheazaOrdin;
    QAction* deblocheazaOrdin;
    QAction* verificat;
    QAction* anuleazaVerificarea;
    QAction* obiectivFacturi;

protected:
    OrderRegister(shell::Services& services, const OrderRegisterKind& kind, QWidget* parent);

    // A list action of the pop-up menu, in `meniu` or straight in the list's.
    QAction* actiune(const char* text, QMenu* meniu = nullptr);
    // The layout: the filter bar, the list over `pagini_`, the buttons with
    // `butoaneInPlus` before the exit.
    void aseazaFereastra(const QList<QWidget*>& butoaneInPlus);

    // The register's query of the orders.
    virtual void interogheaza(platform::db::Query& q, const FiltruOPuri& f) = 0;
    // The tabs below the list beyond the invoices and the split, for order `idDoc`.
    virtual void detaliiInPlus(int idDoc) = 0;
    // The order of row `r` read and handed to the entry window.
    virtual void predaOrdinul(int idDoc, Predare varianta) = 0;
    // The entry window of a new order (shared; nullptr when none can open).
    virtual OrderWindow* fereastraNoua() = 0;
    // Why the order on row `r` cannot be modified, when it cannot.
    virtual std::optional<QString> refuzModificare(int) const { return std::nullopt; }
    // The rights and the layout file, at the first showing.
    virtual void pregateste() = 0;

    // The selected rows in list order.
    QList<int> randuriSelectate() const;
    void arataFereastra(QWidget* w);
    // The order `idDoc` read by `incarca` and handed to the shared entry window W.
    template <typename W, typename O>
    void predaFerestrei(int idDoc, Predare varianta, O (*incarca)(platform::db::Transaction&, int, Predare))
    {
        O o;
        if (!shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] { o = incarca(rTrans_, idDoc, varianta); }))
            return;
        W* w = s_.commands().template sharedWindow<W>();
        if (!w)
            return;
        if (varianta != Predare::Modificare)
            w->SeteazaModApelare(0);
        w->incarca(o);
        arataFereastra(w);
    }
    // "Genereaza notele contabile ...": after `verificaToate` and the question,
    // `posteaza` in one transaction, then the list again.
    void genereazaToate(const std::function<bool()>& verificaToate, const std::function<void(const ContextSalvare&)>& posteaza);

    void showEvent(QShowEvent* e) override;

    shell::Services& s_;
    const OrderRegisterKind& kind_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QTabWidget* pagini_;
    int modAlegere_ = 0;

private:
    void afiseazaProcentele();
    void construiestePanoul();
    QList<ProcentCategorie> procente_;   // kept while the window lives
};

} // namespace treasury
