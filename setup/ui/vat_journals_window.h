#pragma once
// TForm65 "Nomclatoare jurnale de TVA": the active VAT journals, a read-only
// list from the ribbon and the journal picker of the windows that name a
// journal. Callers set JournalPicker::ModAlegereJurnal and show it modally
// (alegeJurnal); the choice runs the mode the caller's area registered.

#include "platform/db/transaction.h"
#include "setup/vat_journals.h"
#include "shell/commands/services.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

class TForm65 : public QDialog {
    Q_OBJECT
    // the selection mode kept outside the window, as the ribbon sets it
    Q_PROPERTY(int ModAlegere READ modAlegere WRITE setModAlegere)
public:
    explicit TForm65(shell::Services& services, QWidget* parent = nullptr);

    int modAlegere() const;
    void setModAlegere(int mod);
    void InterogareJurnal();
    void ActualJurnal();

    QLineEdit* dxEdit1;
    QComboBox* dxPickEdit1;
    QPushButton* LMDButton3;
    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* LMDButton2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

// The caller's side: the one journal picker shown modally in `mode`.
void alegeJurnal(shell::Services& services, int mode);

} // namespace setup
