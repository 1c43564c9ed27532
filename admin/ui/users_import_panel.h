#pragma once
// The users register's panel "Import utilizatori din Excel": a workbook loaded
// into a sheet view, three column choosers, the role of the new users, and
// "Start import".

#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class PanouImportUtilizatori : public QWidget {
    Q_OBJECT
public:
    explicit PanouImportUtilizatori(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaIdRolImport(int id, const QString& denumire);
    // Reads the workbook's first sheet into the view; false (after telling why) when it cannot.
    bool IncarcaFisier(const QString& cale);
    // Imports every row that holds data; the number of users created.
    int StartImportClick();
    // The first part of the imported users' initial passwords (the row number follows).
    const QString& ParolaInitiala() const { return parolaInitiala_; }

    QLineEdit* eCale;
    QPushButton* bCale;
    QComboBox* cCodUtilizator;
    QComboBox* cNumeUtilizator;
    QComboBox* cObservatii;
    QLineEdit* eRol;
    QPushButton* bRol;
    QPushButton* bStart;
    QPushButton* bIesire;
    platform::ui::Grid* foaie;   // the sheet as read, one column per letter

signals:
    void importat();

private:
    shell::Services& s_;
    platform::db::Transaction wTr_;
    std::vector<QStringList> randuri_;
    int idRol_ = 0;
    QString parolaInitiala_;
};

} // namespace admin
