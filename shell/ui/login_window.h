#pragma once
// TForm32 "Autentificare": the login dialog.

#include "platform/db/database.h"
#include "shell/core/login.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace shell {

class Tg;

class TForm32 : public QDialog {
    Q_OBJECT
public:
    struct Legaturi {
        shell::WorkingContext& ctx;
        shell::Tg& tg;
        shell::Mesaje& mesaje;
        platform::db::Credentials credentiale;
        QString folderProgram;
        int versiuneMajora = 1;
        // The forced password change; returns whether a new password was saved.
        // Empty while no password-change window exists: such logins are refused.
        std::function<bool(const shell::DateUtilizator&)> schimbaParola;
        // The company and month choice that follows a login.
        std::function<void(int idFirma, int idUtilizator)> alegeSocietateaSiLuna;
        // Waits for the users database check started before this window and
        // shows its message; false = the program ends. Empty = nothing to wait for.
        std::function<bool()> bazaUtilizatorilorVerificata;
    };

    explicit TForm32(Legaturi legaturi, QWidget* parent = nullptr);

    void VerificaUserPassword();

    QLineEdit* cxTextEdit1;   // "Nume utilizator"
    QLineEdit* cxMaskEdit1;   // "Parola"
    QPushButton* cxButton1;   // "&Validare"
    QPushButton* cxButton2;   // "&Renunta"

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // False (and the window closed) when the users database cannot be used.
    bool bazaUtilizatorilorBuna();

    Legaturi l_;
    bool painted_ = false;
};

// Shows the login modally; true when a user logged in (Autentificat).
bool Autentificare(TForm32::Legaturi legaturi);
extern const QString kMesajSchimbareParolaIndisponibila;
} // namespace shell
