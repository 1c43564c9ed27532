#pragma once
// The journal's read-mostly lists: the journal in currency (TForm40), the
// journal cumulated over months (TForm139), the journal history (TForm1089)
// and the note-type centraliser (TForm108).

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace ledger {

// TForm40 "Registru jurnal in valuta": the month's lines in a currency.
class TForm40 : public QWidget {
    Q_OBJECT
public:
    explicit TForm40(shell::Services& services, QWidget* parent = nullptr);
    void InterogRegistruJurnalVal();

    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* AdvGlowButton1;   // "Actualizare jurnal"
    QPushButton* cxButton1;        // "Tipareste selectie"
    QPushButton* cxButton2;        // "Export in Excel"
    QPushButton* LMDButton2;       // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

// TForm139 "Registru jurnal general cumulat": the cumulated copy of every
// month's journal, rebuilt on demand, listed by year.
class TForm139 : public QWidget {
    Q_OBJECT
public:
    explicit TForm139(shell::Services& services, QWidget* parent = nullptr);
    void InterogRegistruJurnalCumulat();
    void PrelucrareRegistruCumulat();
    void ActualizareToateLunile();

    QCheckBox* cxCheckBox1;        // "Toti anii"
    QCheckBox* cxCheckBox2;        // "Anul curent"
    QPushButton* AdvGlowButton1;   // "Actualizare jurnal"
    QPushButton* AdvGlowButton2;   // "&Start prelucrare"
    QPushButton* AdvGlowButton3;   // "&Actualizare toate lunile"
    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* cxButton1;        // "Tipareste"
    QPushButton* LMDButton2;       // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    QStringList grupe_;            // the cash-flow groups of the (disabled) grouping entry
};

// TForm1089 "Istoric registru jurnal": the saved versions of the notes.
class TForm1089 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1089(shell::Services& services, QWidget* parent = nullptr);
    void InterogareJurnal();

    QComboBox* cxComboBox1;        // "Optiune filtru"
    QLineEdit* cxTextEdit1;        // "Filtru ..."
    QPushButton* AdvGlowButton9;   // "Actualizare jurnal"
    QCheckBox* cxCheckBox10;       // "Toate inregistrarile"
    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* LMDButton2;       // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

// TForm108 "Note contabile": the month's turnover by note type.
class TForm108 : public QWidget {
    Q_OBJECT
public:
    explicit TForm108(shell::Services& services, QWidget* parent = nullptr);
    void InterogareNoteContabile();

    QTabWidget* tabs;
    platform::ui::Grid* cxGrid1DBTableView1;   // by note type and account pair
    platform::ui::Grid* cxGrid2DBTableView1;   // one total per note type
    QPushButton* LMDButton2;       // "&Tipareste note"
    QPushButton* LMDButton5;       // "Centralizator note"
    QPushButton* cxButton1;        // "Actualizare"
    QPushButton* LMDButton1;       // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void tipareste(bool centralizator);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

} // namespace ledger
