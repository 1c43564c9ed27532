#pragma once
// TForm54 "Date firma ...": the company's master data as a property grid.

#include "admin/company_master_data.h"
#include "admin/ui/admin_commands.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QWidget>

class QPushButton;
class QTreeWidget;

class TForm54 : public QWidget {
    Q_OBJECT
public:
    explicit TForm54(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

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

private:
    void puneValori(const admin::ValoriDateFirma& v);

    admin::LegaturiAdmin& l_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QHash<QString, QWidget*> editori_;
};
