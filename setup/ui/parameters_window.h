#pragma once
// TForm536 "Parametrizare conturi contabile": the 63 accounting parameters on
// two tabs, each box checked when the focus leaves it or filled by its picker,
// all of them saved in one transaction.

#include "platform/db/transaction.h"
#include "setup/param_conturi.h"
#include "shell/commands/services.h"

#include <QHash>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace setup {

class TypedBox;
struct ParamEntry;

class TForm536 : public QWidget {
    Q_OBJECT
public:
    explicit TForm536(shell::Services& services, QWidget* parent = nullptr);

    void InterogDate();
    // cxButtonEdit<n>Exit: the check of the box being left; true when its text stands.
    bool cxButtonEditExit(int n);
    // cxButtonEdit<n>PropertiesButtonClick: the box's picker.
    void cxButtonEditPropertiesButtonClick(int n);
    void LMDButton2Click();   // "&Salveaza"
    // A picker's choice for box n: the record into the parameter and the box.
    void alegere(int n, int id, const QString& text);

    QLineEdit* cxButtonEdit(int n) const { return edits_.value(n); }
    QToolButton* buton(int n) const { return buttons_.value(n); }

    ParamConturi Parametri;
    QTabWidget* cxPageControl1;
    QPushButton* LMDButton2;
    QPushButton* LMDButton1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* parameterBox(QWidget* parent, const ParamEntry& e);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QHash<int, QLineEdit*> edits_;
    QHash<int, QToolButton*> buttons_;
    QHash<int, TypedBox*> checks_;
};

} // namespace setup
