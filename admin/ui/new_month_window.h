#pragma once
// TForm38 "Luna noua": opens the month after the company's last month and
// shows each step in its log.

#include "admin/month_create.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace admin {

class TForm38 : public QDialog {
    Q_OBJECT
public:
    TForm38(platform::db::Database& dgest, shell::WorkingContext& ctx, shell::Mesaje& mesaje, QWidget* parent = nullptr);

    // Passed on to the operation (calendar of a new year; storing and showing the working month).
    std::function<void(int an)> genereazaCalendarAn;
    std::function<void()> comutaLunaDeLucru;

    QPlainTextEdit* logluna = nullptr;
    QPushButton* BitBtn1 = nullptr;     // "&Luna noua"
    QPushButton* LMDButton2 = nullptr;  // "&Iesire"
    QPushButton* cxButton1 = nullptr;   // "&Sterge"

public slots:
    void BitBtn1Click();

private:
    platform::db::Database& dgest_;
    shell::WorkingContext& ctx_;
    shell::Mesaje& mesaje_;
};

} // namespace admin
