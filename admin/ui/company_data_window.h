#pragma once
// TForm54 "Date firma ...": the company's master data as a property grid.

#include "admin/company_master_data.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"
#include "platform/ui/unsaved_edits.h"

#include <QHash>
#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace admin {

class TForm54 : public QWidget {
    Q_OBJECT
public:
    explicit TForm54(shell::Services& services, QWidget* parent = nullptr);

    void InterogDateFirma();
    void AdvGlowButton2Click();   // "&Salveaza"

    // The editor of a column's row.
    QWidget* Editor(const QString& coloana) const { return editori_.value(coloana); }
    admin::ValoriDateFirma Valori() const;

    QTreeWidget* firma;
    QPushButton* AdvGlowButton2;
    QPushButton* AdvGlowButton1;

protected:
    void showEvent(QShowEvent* e) override;
    // asks first when the fields hold unsaved edits
    void closeEvent(QCloseEvent* e) override;

private:
    void puneValori(const admin::ValoriDateFirma& v);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QHash<QString, QWidget*> editori_;
    platform::ui::UnsavedEdits modificari_;
};

} // namespace admin
