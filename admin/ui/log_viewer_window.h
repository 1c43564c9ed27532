#pragma once
// TForm806 "Jurnale operatii Korvane": the operation log and the login log,
// searched by "&Cauta" or "Reactualizare" with the filter bar's option, text
// and dates; nothing is read when the window shows.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace admin {

class TForm806 : public QWidget {
    Q_OBJECT
public:
    explicit TForm806(shell::Services& services, QWidget* parent = nullptr);

    void Interogarejurnal();

    QTabWidget* cxPageControl1;
    platform::ui::Grid *cxGrid1, *cxGrid2;   // "Jurnal operatii", "Jurnal intrari"
    QComboBox* cxComboBox1;                  // "Optiuni filtru"
    QLineEdit* cxTextEdit1;                  // "Filtru..."
    QCheckBox *cbDeLa, *cbPinaLa;
    QDateEdit *cxDateEdit1, *cxDateEdit2;    // "De la", "Pina la"
    QCheckBox* cxCheckBox1;                  // "Toate inregistrarile"
    QPushButton *cxButton1, *cxButton2, *cxButton3;   // "&Cauta", "Reactualizare", "&Iesire"

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

} // namespace admin
