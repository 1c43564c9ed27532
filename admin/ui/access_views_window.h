#pragma once
// TForm753 "Vizualizare acces": read-only master/detail views of who reaches what.

#include "admin/ui/admin_commands.h"
#include "platform/db/transaction.h"

#include <QWidget>

class QStandardItemModel;
class QTabWidget;
class QPushButton;
class QTableView;

class TForm753 : public QWidget {
    Q_OBJECT
public:
    explicit TForm753(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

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

    admin::LegaturiAdmin& l_;
    platform::db::Transaction rTr_;
};
