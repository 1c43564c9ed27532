#pragma once
// TForm539 "Versiune noua Korvane": the question before the update download.

#include "shell/commands/services.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace admin {

class TForm539 : public QDialog {
    Q_OBJECT
public:
    explicit TForm539(shell::Services& services, QWidget* parent = nullptr);

    // True (1): only the program's own files may be fetched.
    Q_INVOKABLE void SeteazaActualizareWeb(int Web);

    void BitBtn1Click();   // "&Da"

    QLabel* cxLabel1;
    QPushButton* BitBtn1;   // "&Da"
    QPushButton* BitBtn2;   // "&Nu"

private:
    shell::Services& services_;
    bool web_ = false;
};

} // namespace admin
