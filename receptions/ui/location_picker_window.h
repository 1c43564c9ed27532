#pragma once
// TForm179 "Locatii valide": the storage locations whose full code starts with
// the filter; the choice is written into the caller of its mode (registered
// by the caller's area through the shell's pickers, "TForm179").

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace receptions {

class TForm179 : public QDialog {
    Q_OBJECT
public:
    explicit TForm179(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaModAlegere(int Mod) { mod_ = Mod; }
    void InterogareLocatii();
    void ValidareLocatie();

    QLineEdit* dxEdit1;          // "Filtru ..."
    platform::ui::Grid* grid;
    QPushButton* bValidare;
    QPushButton* bIesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_;
    int mod_ = 0;
};

// The opener of "TForm179": a new picker each time, shown modally.
void registerLocationPicker(shell::Services& services);

} // namespace receptions
