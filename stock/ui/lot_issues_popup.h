#pragma once
// The drop-down of the "Iesiri" and "Rezervat" cells of the current-stock
// window: the issues (or reservations) of the focused lot; on the issues,
// consumption rows are deleted or re-allocated to the oldest lots, and the
// stock of the row's lot code or item is shown under "Stoc".

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QAction;
class QLabel;

namespace platform::ui { class Grid; }

namespace stock {

class LotIssuesPopup : public QDialog {
    Q_OBJECT
public:
    LotIssuesPopup(shell::Services& services, int lotId, bool reservations, QWidget* parent);

    void InterogareIesiri();
    void StergePozitiile();
    void Realoca(bool byLotCode);
    void StocDupaCod(bool byLotCode);

    platform::ui::Grid* grid;
    QLabel* lStoc;
    QAction* Stergepozitiadinconsum1;
    QAction* Realocareconsumdupacodlot1;
    QAction* Realocareconsumdupacodarticol1;
    QAction* Stocdupacodlot1;
    QAction* Stocdupacodarticol1;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    int lotId_;
    bool reservations_;
};

} // namespace stock
