/*
 * Runs the login dialog: it checks the name and password, records the login in the shared context,
 * opens the users connection and starts the choice of company and month. The outcome travels
 * through ctx.Autentificat, which showing the window clears and Autentificare returns, not through
 * the dialog's result code. The callbacks in Legaturi may be empty, and each is tested before it
 * is called.
 */
#include "shell/ui/login_window.h"
#include "shell/core/data_module.h"
#include "platform/db/kill_point.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

const QString kMesajSchimbareParolaIndisponibila = QStringLiteral(
    "Parola acestui utilizator trebuie schimbata la conectare, dar schimbarea parolei nu este disponibila in "
    "aceasta versiune. Contactati administratorul programului.");

// Legaturi holds the context, the connections and the messages by reference, so these must outlive
// the dialog; the rest is moved in.
TForm32::TForm32(Legaturi legaturi, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), l_(std::move(legaturi))
{
    setObjectName(QStringLiteral("TForm32"));
    setWindowTitle(QStringLiteral("Autentificare"));
    setMinimumWidth(380);
    auto* titlu = new QLabel(QStringLiteral("Korvane %1").arg(l_.versiuneMajora), this);
    QFont f = titlu->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    titlu->setFont(f);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxMaskEdit1 = new QLineEdit(this);
    cxMaskEdit1->setObjectName(QStringLiteral("cxMaskEdit1"));
    cxMaskEdit1->setEchoMode(QLineEdit::Password);
    cxButton1 = new QPushButton(QStringLiteral("&Validare"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("&Renunta"), this);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    cxTextEdit1->installEventFilter(this);
    cxMaskEdit1->installEventFilter(this);
    connect(cxButton1, &QPushButton::clicked, this, &TForm32::VerificaUserPassword);
    connect(cxButton2, &QPushButton::clicked, this, [this] {
        l_.ctx.Autentificat = false;
        reject();
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nume utilizator"), cxTextEdit1);
    form->addRow(QStringLiteral("Parola"), cxMaskEdit1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlu);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void TForm32::showEvent(QShowEvent* e)
{
    l_.ctx.Autentificat = false;
    cxTextEdit1->setText(l_.ctx.UltimulUtilizator);
    cxTextEdit1->setFocus();
    QDialog::showEvent(e);
}

void TForm32::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    if (painted_)
        return;
    // Set before the timer is queued, so that later repaints do not queue the check again.
    painted_ = true;
    // the start-up benchmark stops the program here: the zero timer runs once
    // this first paint, children included, has finished
    QTimer::singleShot(0, this, [this] {
        platform::db::killPoint("startup.login-shown");
        // The result is not needed, since on failure the function has already closed the window.
        bazaUtilizatorilorBuna();
    });
}

bool TForm32::bazaUtilizatorilorBuna()
{
    // An empty callback counts as a usable database. The callback is asked after the first paint
    // and again at each validation, so it has to stand repeated calls.
    if (!l_.bazaUtilizatorilorVerificata || l_.bazaUtilizatorilorVerificata())
        return true;
    l_.ctx.Autentificat = false;
    reject();
    return false;
}

// Enter in the name field moves to the password, and in the password field it starts the check.
// Returning true consumes the key, so the dialog's default button does not react to it as well.
bool TForm32::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (o == cxTextEdit1)
                cxMaskEdit1->setFocus();
            else
                VerificaUserPassword();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TForm32::VerificaUserPassword()
{
    if (!bazaUtilizatorilorBuna())
        return;
    shell::DateUtilizator u;
    const auto r = shell::VerificaUtilizator(l_.ctx.CaleBazaUseri, l_.credentiale, cxTextEdit1->text(),
                                             cxMaskEdit1->text(), u);
    // The window stays open after this message, so the user can try again.
    if (r == shell::RezultatVerificare::FaraConexiune) {
        l_.mesaje.eroare(QStringLiteral("Korvane"), shell::kMesajFaraConexiune);
        return;
    }
    if (r == shell::RezultatVerificare::Respins) {
        l_.ctx.Autentificat = false;
        l_.mesaje.eroare(QStringLiteral("Korvane"), shell::kMesajLoginGresit);
        cxTextEdit1->setFocus();
        return;
    }
    // Refused before InregistreazaAutentificarea, so a login that needs a new password is not
    // recorded when nothing can change it.
    if (u.schimbaParola && !l_.schimbaParola) {
        l_.ctx.Autentificat = false;
        l_.mesaje.eroare(QStringLiteral("Korvane"), shell::kMesajSchimbareParolaIndisponibila);
        return;
    }
    shell::InregistreazaAutentificarea(l_.ctx, u, l_.folderProgram, l_.versiuneMajora);
    // The callback's answer replaces the flag: if no new password was saved, the company choice
    // below is skipped and the dialog is rejected.
    if (u.schimbaParola)
        l_.ctx.Autentificat = l_.schimbaParola(u);

    try {
        // The path is set before opening, and a connection that is already open is not opened
        // again.
        if (!l_.ctx.CaleBazaUseri.isEmpty())
            l_.tg.useri.setPath(l_.ctx.CaleBazaUseri);
        if (!l_.tg.useri.isOpen())
            l_.tg.useri.open();
    } catch (const platform::db::DbError& e) {
        // the company choice that follows reports a users database it cannot use
        platform::db::logSkippedError("opening the shared users connection", e);
    }
    // A company id of 0 is passed on as -1; an id of 7 is passed as 7.
    if (l_.ctx.Autentificat && l_.alegeSocietateaSiLuna)
        l_.alegeSocietateaSiLuna(l_.ctx.IdFirma != 0 ? l_.ctx.IdFirma : -1, l_.ctx.IdUtilizator);
    // Read again after the company choice, so a choice that clears the flag in the shared context
    // turns the login into a rejection.
    if (l_.ctx.Autentificat)
        accept();
    else
        reject();
}

bool Autentificare(TForm32::Legaturi legaturi)
{
    // Taken before the move; it stays valid afterwards because Legaturi refers to the context and
    // does not own it.
    WorkingContext& ctx = legaturi.ctx;
    TForm32 f(std::move(legaturi));
    f.exec();
    return ctx.Autentificat;
}

} // namespace shell
