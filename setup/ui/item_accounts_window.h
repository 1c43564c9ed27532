#pragma once
// TForm779 "Dosar articole - configurari conturi contabile": the default
// accounts per item and warehouse, applied from the window's panel to one item
// or to the selected rows' items, and deleted by row.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform::ui { class Grid; }

namespace setup {

class TForm779 : public QWidget {
    Q_OBJECT
public:
    explicit TForm779(shell::Services& services, QWidget* parent = nullptr);

    void InterogareContari();
    void Aplicagestiunesiconturicontabile1Click();
    void Stergeconturilesigestiunicontabile1Click();
    void cxButton14Click();   // the panel's "&Salveaza"
    // "Cod articol" committed: one item found fills both boxes, several open the item register.
    void ValidareCodArticol();

    // The panel's fields, in the order of their columns: 0 the warehouse, then
    // "Cont receptii", "Cont consumuri", "Cont transferuri", "Cont gestiune la
    // predare", "Cont productie", "Clasificare chelt productie", "Centru de
    // cost", "Cont venit bon de predare".
    enum Camp {
        CampGestiune,
        CampReceptie,
        CampConsum,
        CampTransfer,
        CampProductie,
        CampGestProd,
        CampClasificare,
        CampCentruCost,
        CampVenit,
        Campuri
    };
    // What a picker writes into a field: the record's id and text.
    void alege(int camp, int id, const QString& text);

    // Each field's accepted record: its id (0 when none) and its text.
    int IdGestiune = 0, IdContReceptie = 0, IdContConsum = 0, IdContTransfer = 0, IdContProductie = 0,
        IdContGestProd = 0, IdClasificare = 0, IdCentruCost = 0, IdContVenit = 0;
    QString Gestiune, ContReceptie, ContConsum, ContTransfer, ContProductie, ContGestProd, Clasificare, CentruCost,
        ContVenit;

    QLineEdit* caut;
    QComboBox* cxComboBox2;
    platform::ui::Grid* cxGridDBTableView3;
    QPushButton* iesire;
    QAction* Aplicagestiunesiconturicontabile1;
    QAction* Stergeconturilesigestiunicontabile1;
    QWidget* cxTabControl7;
    QLineEdit* cxButtonEdit1;   // "Cod articol"
    QLineEdit* cxButtonEdit2;   // "Denumire articol"
    QLineEdit* camp[Campuri];   // cxButtonEdit15, 6, 7, 8, 9, 11, 12, 13, 14
    QToolButton* buton[Campuri];
    QCheckBox* bifa[Campuri];   // none for the warehouse
    QToolButton* alegeArticol;
    QToolButton* alegeDenumire;
    QCheckBox* cxCheckBox1;     // "Adauga articol"
    QPushButton* cxButton14;
    QPushButton* cxButton13;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void deschideCampul(int c);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

} // namespace setup
