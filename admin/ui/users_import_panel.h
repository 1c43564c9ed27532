#pragma once
// The users register's panel "Import utilizatori din Excel": a workbook loaded
// into a sheet view, three column choosers, the role of the new users, and
// "Start import".

#include "admin/ui/admin_commands.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class PanouImportUtilizatori : public QWidget {
    Q_OBJECT
public:
    explicit PanouImportUtilizatori(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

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
    QTableView* foaie;
    QStandardItemModel* modelFoaie;

signals:
    void importat();

private:
    admin::LegaturiAdmin& l_;
    platform::db::Transaction wTr_;
    std::vector<QStringList> randuri_;
    int idRol_ = 0;
    QString parolaInitiala_;
};
