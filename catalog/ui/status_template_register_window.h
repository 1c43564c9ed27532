#pragma once
// TForm921 "Dosar sabloane tracking/status": the tracking/status templates
// with the stages of the current one, also the template picker "TForm921". In
// mode 1 (the offer request summary) it lists the templates of offers only
// (INDEXAPLICARE 0). The row handed back carries ID, DENSABLON, APLICATLA,
// INDEXAPLICARE and ARHIVAT; the caller reads the stages with
// catalog::EtapeSablonStatus.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm921 : public QDialog {
    Q_OBJECT
public:
    explicit TForm921(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mode);

    void Interogare();
    void InterogareEtape();
    void cxButton39Click();   // "&Valideaza alegerea"
    void AdaugaClick();
    void ModificaClick();
    void StergeClick();

    QLineEdit* dxEdit1;
    QCheckBox* arhivate;
    QPushButton* cxButton39;
    platform::ui::Grid* sabloane;
    platform::ui::Grid* etape;
    QPushButton* adauga;
    QPushButton* modifica;
    QPushButton* sterge;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int mode_ = 0;
};

} // namespace catalog
