#pragma once
// The "Cod bare/lot" box of the invoice's goods bar: Enter scans the code for
// the "Cantitate" typed beside it (a negative quantity reverses).

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QObject>

class QHBoxLayout;
class QLineEdit;

namespace sales {

class TForm41;

class IntrareCodBare : public QObject {
    Q_OBJECT
public:
    IntrareCodBare(TForm41& w, shell::Services& services);

    // dxEdit1KeyPress on Enter.
    void dxEdit1KeyPress();
    // CautaCodBare: one scan; the lines join the invoice.
    void CautaCodBare(const QString& cod, double cantitate);

    QLineEdit* dxEdit1;         // "Cod bare/lot"

private:
    TForm41& w_;
    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
};

// The box with its label, added to the goods bar.
IntrareCodBare* adaugaCodBare(TForm41& w, shell::Services& services, QHBoxLayout* bara);

} // namespace sales
