#pragma once
// TForm753 "Vizualizare acces": read-only master/detail views of who reaches what.

#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QWidget>

class QTabWidget;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TForm753 : public QWidget {
    Q_OBJECT
public:
    explicit TForm753(shell::Services& services, QWidget* parent = nullptr);

    void InterogareOperatii();
    void InterogareUserOperatie();
    void InterogareRoluri();
    void InterogProfile();
    void InterogareProfileToate();
    void InterogareRoluriProfile();
    void InterogareUtilizatori();
    void InterogareDrepturi();
    void TiparesteClick();

    QTabWidget* pagini;
    QPushButton* bTipareste;
    // master and detail of each page, in page order; the masters keep each row's key in "ID"
    platform::ui::Grid* grilaOperatii;
    platform::ui::Grid* grilaUserOperatie;
    platform::ui::Grid* grilaRoluri;
    platform::ui::Grid* grilaProfileRol;
    platform::ui::Grid* grilaProfile;
    platform::ui::Grid* grilaRoluriProfil;
    platform::ui::Grid* grilaUtilizatori;   // the user's name in "NUMEPREN"
    platform::ui::Grid* grilaDrepturi;

protected:
    void showEvent(QShowEvent* e) override;

private:
    template <typename F> void citeste(F&& f);

    shell::Services& s_;
    platform::db::Transaction rTr_;
};

} // namespace admin
