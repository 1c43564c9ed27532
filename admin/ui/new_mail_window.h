#pragma once
// TForm126 "E-mail nou": one plain-text message through the company's mail account.

#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace admin {

class TForm126 : public QDialog {
    Q_OBJECT
public:
    explicit TForm126(shell::Services& services, QWidget* parent = nullptr);

    // "&Trimite": a failure to connect, log in or send raises (the general
    // error display shows it) and the window stays open with the message.
    void cxButton2Click();
    // The "..." of "Catre": the employee register picks the addresses.
    void dxEdit2PropertiesButtonClick();

    QLineEdit* dxEdit2;        // "Catre"
    QPushButton* dxEdit2Button;
    QLineEdit* dxEdit1;        // "Subiect"
    QPlainTextEdit* cxMemo1;   // "Mesaj"
    QPushButton* cxButton2;    // "&Trimite"
    QPushButton* cxButton1;    // "&Iesire"

private:
    shell::Services& services_;
};

} // namespace admin
