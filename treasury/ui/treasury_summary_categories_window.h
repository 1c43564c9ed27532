#pragma once
// TForm955 "Incasari / Plati grupate dupa categorii predefinite": the category
// split of every treasury document row by row, summed per month and category,
// and as a pivot table.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class Grid;
class PivotView;
}

namespace treasury {

class TForm955 : public QWidget {
    Q_OBJECT
public:
    explicit TForm955(shell::Services& services, QWidget* parent = nullptr);

    void InterogareOperatiuni();

    QComboBox* cxComboBox1;   // "Optiune filtru"
    QLineEdit* cxTextEdit1;   // "Filtru ..."
    QCheckBox* cxCheckBox1;   // "Toti anii"
    QTabWidget* pagini;
    platform::ui::Grid* cxGrid1DBTableView1;   // detail
    platform::ui::Grid* cxGrid2DBTableView1;   // summary
    platform::ui::PivotView* cxDBPivotGrid1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;   // "Export in Excel", "&Tipareste", "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void exporta();
    void tipareste();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

} // namespace treasury
