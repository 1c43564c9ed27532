#pragma once
// TForm511 "Societati existente": the companies the user may open.

#include "shell/core/company_choice.h"

#include <QWidget>
#include <vector>

class QTableWidget;
class QPushButton;

class TForm511 : public QWidget {
    Q_OBJECT
public:
    explicit TForm511(shell::AlegereSocietate& alegere, QWidget* parent = nullptr);

    void InterogareSocietati();
    void AlegeSocietatea();

    QTableWidget* cxGrid1;
    QPushButton* BitBtn1;   // "&Alege"
    QPushButton* BitBtn2;   // "Re&nunta"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::AlegereSocietate& a_;
    std::vector<shell::RandSocietate> societati_;
};
