#pragma once
// The main window's task list: the user's open allocations, refreshed by
// Timer3, announced at start-up, resolved with a solution text.

#include "shell/core/data_module.h"
#include "shell/core/messages.h"
#include "shell/core/task_list.h"
#include "shell/core/working_context.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;

namespace shell {

class TaskPanel : public QWidget {
    Q_OBJECT
public:
    TaskPanel(shell::WorkingContext& ctx, shell::Tg& tg, shell::Mesaje& mesaje, QWidget* parent = nullptr);

    // Re-reads the list (rTrans); errors reach the caller.
    void InterogareTaskUseri();
    // Start-up: one alert per task flagged for it, the list (on its last row),
    // then Timer3; any error stops Timer3 instead, without a message.
    void PornesteLaAfisare();
    void Timer3Timer();
    void Rezolvasiinchidenotificarea1Click();
    void cxButton34Click();   // "&Salveaza"
    void cxButton35Click();   // "&Renunta"

    QTableWidget* GridTask;
    QLabel* footer;
    QMenu* PopupMenu1;
    QWidget* cxTabControl3;   // the solution panel
    QLineEdit* cxTextEdit1;
    QPushButton* cxButton34;
    QPushButton* cxButton35;
    QTimer* Timer3;

private:
    void fill();

    shell::WorkingContext& ctx_;
    shell::Tg& tg_;
    shell::Mesaje& mesaje_;
    QList<shell::TaskUtilizator> tasks_;
};

} // namespace shell
