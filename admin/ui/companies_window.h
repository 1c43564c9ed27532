#pragma once
// TForm437 "Administrare societati": corrects, blocks and clones the company
// rows of the users database; in picker mode 1 it chooses a company.

#include "admin/companies.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TForm437 : public QWidget {
    Q_OBJECT
public:
    explicit TForm437(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod);
    // What a double click does in picker mode 1 (set by the opener).
    void SeteazaAlegere(std::function<void(int id, const QString& denumire)> alegere);

    void InterogareFirme(int pozitionareId = -1);
    void Blocheaza(bool blocat);
    // Shows the edit panel for one of the corrections.
    void ArataPanou(admin::CampFirma camp);
    void SalveazaClick();
    void CloneazaClick();
    // The grid's double click.
    void Alege();

    // The folder the local company folders are made under (the program's folder).
    QString folderProgram;

    platform::ui::Grid* grila;   // row i shows company i as read; the footer counts them
    QPushButton* bBlocheaza;
    QPushButton* bDeblocheaza;
    QPushButton* bCloneaza;
    QPushButton* bIesire;
    QList<QAction*> aModificari;   // in the order of admin::ModificariFirma()
    QWidget* panou;
    QLabel* titluPanou;
    QLineEdit* eText;
    QPushButton* bSalveaza;
    QPushButton* bIesirePanou;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QList<admin::RandFirma> selectate() const;
    bool scrie(const std::function<void()>& lucru);

    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    QList<admin::RandFirma> firme_;
    admin::CampFirma camp_ = admin::CampFirma::Denumire;
    int mod_ = 0;
    std::function<void(int, const QString&)> alegere_;
};

} // namespace admin
