#pragma once
// TForm110 "Registru jurnal": every line of the working month's journal,
// narrowed by the beginning of one chosen field, with the note actions
// (modify, delete, source document), the printed statutory journal (by date or
// one note per page), the grid printed as shown and exported.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace ledger {

class TForm110 : public QWidget {
    Q_OBJECT
public:
    explicit TForm110(shell::Services& services, QWidget* parent = nullptr);

    void InterogRegistruJurnal();
    void ModificaNota();
    void StergeNota();
    void VizualizeazaDocumentul();
    // The note window closed: the listing again, on the note.
    void dupaNota(int idJurnCont);

    QLineEdit* cxTextEdit1;            // "Filtru ..."
    QComboBox* cxComboBox1;            // "Optiune filtru"
    QPushButton* AdvGlowButton9;       // "Actualizare jurnal"
    platform::ui::Grid* cxGrid2DBTableView2;
    QPushButton* LMDButton2;           // "&Iesire"
    QCheckBox* cxCheckBox1;            // "Afiseaza data tiparirii"
    QPushButton* cxButton1;            // "Tipareste selectie"
    QPushButton* LMDButton1;           // "Listeaza..."
    QPushButton* LMDButton3;           // "Grupare dupa nota"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void tiparesteJurnalul(bool grupatPeNote);
    void tiparesteGrila();
    void exportaInExcel();

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
};

} // namespace ledger
