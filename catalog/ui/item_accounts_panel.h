#pragma once
// The item register's panel of accounting settings: the accounts that its
// "&Salveaza" would write into CONTARIPRODUSE for the selected items. The
// chart accounts come from the chart-of-accounts picker (codes 144 to 148);
// the production account, classification and cost centre wait for their
// registers, and the save for the accounting parametrisation, so those stay
// disabled.

#include "shell/commands/pickers.h"
#include "shell/commands/services.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace catalog {

class ItemAccountsPanel : public QGroupBox {
    Q_OBJECT
public:
    ItemAccountsPanel(shell::Services& services, QWidget* parent);

    // The chart account picked for `code` (144 to 148), from its row.
    void contAles(int code, const shell::PickedRow& rand);

    QLineEdit* cxButtonEdit6;    // "Cont receptii"
    QLineEdit* cxButtonEdit7;    // "Cont consumuri"
    QLineEdit* cxButtonEdit8;    // "Cont transferuri"
    QLineEdit* cxButtonEdit14;   // "Cont venit bon de predare"
    QLineEdit* cxButtonEdit9;    // "Cont gestiune la predare"
    QLineEdit* cxButtonEdit11;   // "Cont productie"
    QLineEdit* cxButtonEdit12;   // "Clasificare chelt productie"
    QLineEdit* cxButtonEdit13;   // "Centru de cost"
    QPushButton* bSalveaza;
    QPushButton* bRenunta;

    QString ContReceptii, ContConsumuri, ContTransferuri, ContVenitBonPredare, ContGestiunePredare;
    int IdContReceptii = 0, IdContConsumuri = 0, IdContTransferuri = 0, IdContVenitBonPredare = 0,
        IdContGestiunePredare = 0;

private:
    struct Camp {
        QString eticheta;
        int code;   // 0: its register is not there yet
        QLineEdit* edit;
        QString* simbol;
        int* id;
    };
    void adauga(const QString& eticheta, QLineEdit*& edit, const char* nume, int code, QString* simbol, int* id);

    shell::Services& s_;
    QList<Camp> campuri_;
};

// The chart-of-accounts codes 144 to 148 answer into the panel that opened
// the picker last.
void registerItemAccountCodes(shell::Services& services);

} // namespace catalog
