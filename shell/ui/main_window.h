#pragma once
// TForm1: the main window: ribbon, navigation bar, quick code and quick-search
// menu, task area and status bar. Commands go through the command registry.

#include "shell/commands/command_registry.h"
#include "shell/core/company_choice.h"
#include "shell/core/main_window_setup.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"
#include "shell/commands/services.h"

#include <QMainWindow>
#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class QTreeWidget;

namespace shell {

class RibbonBar;
class TaskPanel;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Built after the command registry: its commands run through services.commands().
    explicit TForm1(Services& services, QWidget* parent = nullptr);

    // Status bar panels: operator, computer, date, time, OS user.
    void CompleteazaBaraDeStare();
    QString panou(int i) const;
    // The texts of the working company and month: the "Utile" items, the
    // account-sheet button and the window caption.
    void ActualizeazaSocietateaSiLuna(const shell::TexteLunaDeLucru& texte);
    // Enables the commands whose windows are registered.
    void ActualizeazaComenzile();

    void InterogareMeniuKorvane();
    void ValideazaAlegereaMeniu();
    void cxTextEdit2KeyPress();   // Enter in the quick-code box

    // Ends the process at once, asking nothing of the other windows; the quit
    // action set at start-up rolls back, writes "Iesire" and detaches first.
    [[noreturn]] static void KillProcessNow();

    // A partner was chosen in a document window: its active alerts for the
    // window's application code, one alert window each. Database errors reach the caller.
    void AlertPartener(int IdPartener, int CodAplicatie);

    RibbonBar* dxRibbon1;
    QMenu* dxBarApplicationMenu1;
    QTreeWidget* dxNavBar1;
    QDockWidget* dxDockPanel1;
    QLineEdit* cxTextEdit2;     // quick code
    QLineEdit* cxPopupEdit1;    // quick-search text
    QTableWidget* cxGrid1;      // quick-search list
    TaskPanel* taskPanel;
    QTableWidget* GridTask;
    QLineEdit* cxBarEditItem2;  // "Luna si anul:"
    QLineEdit* cxBarEditItem1;  // "Societatea :"
    QCheckBox* cxBarEditItem8;  // "Curs valutar  BNR alterat cu"
    QDoubleSpinBox* cxBarEditItem6;

    bool ParticularizareManager = false;
    bool ParticularizareEtichete = false;
    quint32 CuloareAntetTabel = 0;
    bool CursBnrAlterat = false;
    double ProcentCursAlterat = 0.0;

    // The navigation-bar group shown or hidden (by caption).
    bool isNavGroupVisible(const QString& caption) const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // The show sequence, run on the first show.
    void FormShow();

private:
    void buildNavigation();
    void buildWorkArea();
    void buildUtileItems();
    void runComponent(const QString& component);
    // Says so when a command's window is not built yet.
    void anuntaIndisponibil(shell::CommandOutcome outcome);
    void setNavGroupVisible(const QString& caption, bool visible);
    void aplicaProfilul();

    shell::Services& services_;
    shell::WorkingContext& ctx_;
    shell::Tg& tg_;
    shell::Mesaje& mesaje_;
    shell::CommandRegistry& registry_;
    QLabel* st_[5];
    QList<shell::IntrareMeniu> meniu_;
    QHash<QString, int> navGroups_;
    QHash<QString, bool> navGroupVisible_;
    bool aratat_ = false;
};

} // namespace shell
