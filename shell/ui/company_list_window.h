#pragma once
// TForm511 "Societati existente": the companies the user may open.

#include "shell/core/company_choice.h"
#include "shell/commands/services.h"

#include <QWidget>
#include <vector>

class QPushButton;

namespace platform::ui { class Grid; }

namespace shell {

class TForm511 : public QWidget {
    Q_OBJECT
public:
    explicit TForm511(Services& services, QWidget* parent = nullptr);

    void InterogareSocietati();
    void AlegeSocietatea();

    platform::ui::Grid* cxGrid1;   // row i shows company i as read; the footer counts them
    QPushButton* BitBtn1;   // "&Alege"
    QPushButton* BitBtn2;   // "Re&nunta"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::AlegereSocietate& a_;
    std::vector<shell::RandSocietate> societati_;
};

} // namespace shell
