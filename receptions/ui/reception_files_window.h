#pragma once
// TForm602 "Certificate de calitate la receptii": the files attached to the
// lots of the year's receptions, opened, saved into a folder, retyped,
// deleted, exported and printed.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class FloatingPanel; class Grid; }

namespace receptions {

class TForm602 : public QWidget {
    Q_OBJECT
public:
    explicit TForm602(shell::Services& services, QWidget* parent = nullptr);

    void InterogFisiere();
    void DeschideFisierCertificat();
    void salveazaFisierele();    // the folder panel's "&Salveaza"
    void aplicaTipDocument();    // the type panel's "&Salveaza"
    void BitBtn3Click();         // "&Sterge"

    QLineEdit* dxEdit4;          // "Filtru..."
    QComboBox* cxComboBox1;      // "Optiuni filtru"
    QPushButton* LMDButton25;    // "&Deschide fisier"
    QPushButton* AdvGlowButton9; // "&Actualizare"
    QPushButton* BitBtn3;
    QPushButton* LMDButton6;
    QPushButton* LMDButton1;
    QPushButton* LMDButton3;
    platform::ui::Grid* grid;
    platform::ui::FloatingPanel* panouTip;
    QComboBox* cxComboBox2;
    platform::ui::FloatingPanel* panouFolder;
    QLineEdit* cale;
    QComboBox* cxComboBox8;
    QCheckBox* cxCheckBox7;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QList<int> randuriSelectate() const;

    shell::Services& s_;
    platform::db::Transaction wTr_;
    bool toateFisierele_ = false;
};

} // namespace receptions
