#pragma once
// TForm345 "Top parteneri": the partners ranked by their turnover on the
// configured accounts of the working month; TForm346 "Configurare top
// parteneri": those accounts, their side and kind.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm345 : public QDialog {
    Q_OBJECT
public:
    explicit TForm345(shell::Services& services, QWidget* parent = nullptr);

    void InterogareParteneri();
    void ExportClick();

    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* cxButton1;   // "&Configurare top parteneri"
    QPushButton* cxButton2;   // "&Export in Excel"
    QPushButton* cxButton3;   // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

class TForm346 : public QDialog {
    Q_OBJECT
public:
    explicit TForm346(shell::Services& services, QWidget* parent = nullptr);

    void InterogareTopPart();
    void SeteazaIdCont(int id) { idCont_ = id; }
    void ContNouClick();
    void ModificaClick();
    void StergeClick();
    void SalveazaClick();
    void RenuntaClick();

    QLineEdit* filtru;
    platform::ui::Grid* cxGrid1DBTableView1;
    QWidget* baraButoane;
    QWidget* baraEditare;
    QLineEdit* denumireCont;
    QRadioButton *debit, *credit, *clienti, *furnizori;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void showEditBar(bool edit);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int mod_ = 0;
    int idCont_ = 0;
    int idContVechi_ = 0;
};

} // namespace catalog
