#pragma once
// TForm444 "Drepturi firme alocate pe useri": the companies each user may open,
// seen by company and by user; grants and removes the rights.

#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QWidget>
#include <functional>

class QAction;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace admin {

class TForm444 : public QWidget {
    Q_OBJECT
public:
    explicit TForm444(shell::Services& services, QWidget* parent = nullptr);

    // Written by the users register and the companies window in picker mode 1.
    Q_INVOKABLE void SeteazaIdUtilizator(int id, const QString& nume);
    Q_INVOKABLE void SeteazaIdFirma(int id, const QString& denumire);

    void InterogareFirme();
    void InterogareDrepturiGrupatDupaFirme();
    void InterogareUtilizatori();
    void InterogareFirmeUtilizator();
    // Everything again, keeping the current rows.
    void Reciteste();

    void SalveazaFirmeClick();        // grant by company
    void SalveazaUtilizatoriClick();  // grant by user
    void StergeDrepturiFirmaClick();
    void StergeDrepturiUtilizatorClick();

    // The pickers; replaceable in tests.
    std::function<void(TForm444&)> alegeUtilizator;
    std::function<void(TForm444&)> alegeFirma;

    QTabWidget* pagini;
    // each row's key (company or user) in "ID"
    platform::ui::Grid* grilaFirme;
    platform::ui::Grid* grilaUtilizatoriFirma;
    platform::ui::Grid* grilaUtilizatori;
    platform::ui::Grid* grilaFirmeUtilizator;
    QAction* aAdaugaFirme;
    QAction* aStergeFirma;
    QAction* aAdaugaUtilizatori;
    QAction* aStergeUtilizator;
    QWidget* panouFirme;
    QLineEdit* eUtilizator;
    QPushButton* bAlegeUtilizator;
    QPushButton* bSalveazaFirme;
    QPushButton* bIesireFirme;
    QWidget* panouUtilizatori;
    QLineEdit* eFirma;
    QPushButton* bAlegeFirma;
    QPushButton* bSalveazaUtilizatori;
    QPushButton* bIesireUtilizatori;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool scrie(const std::function<void()>& lucru);
    void citeste(const std::function<void()>& lucru);

    shell::Services& s_;
    platform::db::Transaction rTr_;
    platform::db::Transaction wTr_;
    int idUtilizator_ = 0;
    int idFirma_ = 0;
};

} // namespace admin
