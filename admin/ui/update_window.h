#pragma once
// TForm547 "Actualizare Korvane": downloads the update with its progress and
// hands over to the installer.

#include "shell/commands/services.h"
#include "platform/net/http.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace admin { struct FisierActualizare; }

namespace admin {

class TForm547 : public QDialog {
    Q_OBJECT
public:
    explicit TForm547(shell::Services& services, QWidget* parent = nullptr);

    // True (1): the box "Actualizare Korvane" is ticked and cannot be changed.
    Q_INVOKABLE void SeteazaActualizareWeb(int Web);

    void AdvGlowButton2Click();   // "&Start"
    void AdvGlowButton1Click();   // "&Renunta": stops a download under way, closes
    // Esc and the close button too: a download under way stops first.
    void reject() override;

    // Ends the program once the installer runs (tests replace it).
    std::function<void()> inchideProgramul;

    QCheckBox* cxCheckBox1;       // "Actualizare Korvane": the program set
    QPushButton* AdvGlowButton2;
    QPushButton* AdvGlowButton1;
    QLabel* cxLabel2;             // "Actualizez  serverul ....."
    QLabel* cxLabel3;             // "Actualizez  korvane ....."
    QLabel* cxLabel4;             // "Actualizez  korvane update ....."
    QLabel* mark2;
    QLabel* mark3;
    QLabel* mark4;
    QProgressBar* pb;
    QLabel* lDescarcat;
    QLabel* lViteza;
    QLabel* lTimpTrecut;
    QLabel* lTimpRamas;

private:
    void DownloadFileDataItemProceed(const platform::net::Progress& p);
    void resetProgress();
    void groupStarts(const admin::FisierActualizare& f);
    void groupDone(const admin::FisierActualizare& f);

    shell::Services& services_;
    bool web_ = false;
    bool running_ = false;
    bool cancel_ = false;
};

} // namespace admin
