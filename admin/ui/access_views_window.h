#pragma once
// TForm753 "Vizualizare acces": read-only master/detail views of who reaches what.

#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QWidget>

class QStandardItemModel;
class QTabWidget;
class QPushButton;
class QTableView;

namespace admin {

class TForm753 : public QWidget {
    Q_OBJECT
public:
    explicit TForm753(shell::Services& services, QWidget* parent = nullptr);

    void InterogareOperatii();
    void InterogareUserOperatie();
    void InterogareRoluri();
    void InterogProfile();
    void InterogareProfileToate();
    void InterogareRoluriProfile();
    void InterogareUtilizatori();
    void InterogareDrepturi();
    void TiparesteClick();

    QTabWidget* pagini;
    QPushButton* bTipareste;
    // master and detail of each page, in page order
    QTableView* grilaOperatii;      QStandardItemModel* modelOperatii;
    QTableView* grilaUserOperatie;  QStandardItemModel* modelUserOperatie;
    QTableView* grilaRoluri;        QStandardItemModel* modelRoluri;
    QTableView* grilaProfileRol;    QStandardItemModel* modelProfileRol;
    QTableView* grilaProfile;       QStandardItemModel* modelProfile;
    QTableView* grilaRoluriProfil;  QStandardItemModel* modelRoluriProfil;
    QTableView* grilaUtilizatori;   QStandardItemModel* modelUtilizatori;
    QTableView* grilaDrepturi;      QStandardItemModel* modelDrepturi;

protected:
    void showEvent(QShowEvent* e) override;

private:
    template <typename F> void citeste(F&& f);

    shell::Services& s_;
    platform::db::Transaction rTr_;
};

} // namespace admin
