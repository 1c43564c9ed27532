#pragma once
// TForm827 "Mentenanta Korvane": the administrator types a query, "&Executie
// Interogare" shows its result in the grid (one column per result column);
// an error leaves the grid empty, without a message.

#include "shell/commands/services.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TForm827 : public QWidget {
    Q_OBJECT
public:
    explicit TForm827(shell::Services& services, QWidget* parent = nullptr);

    void LMDButton7Click();

    QPlainTextEdit* Memo1;
    QPushButton* LMDButton7;   // "&Executie Interogare"
    platform::ui::Grid* cxGrid1;
    QPushButton* LMDButton1;   // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
};

} // namespace admin
