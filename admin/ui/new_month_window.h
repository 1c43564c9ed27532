#pragma once
// TForm38 "Luna noua": opens the month after the company's last month and
// shows each step in its log.

#include "admin/month_create.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace admin {

class TForm38 : public QDialog {
    Q_OBJECT
public:
    explicit TForm38(shell::Services& services, QWidget* parent = nullptr);

    QPlainTextEdit* logluna = nullptr;
    QPushButton* BitBtn1 = nullptr;     // "&Luna noua"
    QPushButton* LMDButton2 = nullptr;  // "&Iesire"
    QPushButton* cxButton1 = nullptr;   // "&Sterge"

public slots:
    void BitBtn1Click();

private:
    // Passed on to the operation: the calendar of a new year; storing and showing the new working month.
    void genereazaCalendarAn(int an);
    void comutaLunaDeLucru();

    shell::Services& s_;
};

} // namespace admin
