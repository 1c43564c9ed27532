#pragma once
// TForm10 "Actualizare Korvane": a script applied to the company databases,
// their per-month tables or the users database, with its log below.

#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace admin {

class TForm10 : public QWidget {
    Q_OBJECT
public:
    explicit TForm10(shell::Services& services, QWidget* parent = nullptr);

    void cxButton4Click();   // "&Actualizare"
    void cxButton1Click();   // "&Actualizare admin"

    QPlainTextEdit *Memo1, *Memo2;   // the script, the log
    QCheckBox* cxCheckBox1;          // "Actualizeaza tabele lunare"
    QComboBox* cxComboBox1;          // the per-month base
    QLineEdit *cxTextEdit1, *cxTextEdit2;   // text before, text after
    QCheckBox* cxCheckBox2;          // "Actualizeaza numai serverul curent"
    QCheckBox* cxCheckBox3;          // "Servere documente"
    QPushButton *cxButton4, *cxButton1, *cxButton2;

private:
    void jurnal(const QString& linie);
    shell::Services& s_;
};

} // namespace admin
