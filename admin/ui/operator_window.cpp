/*
 * Lets the current user change the login name and password, and marks the session as authenticated
 * once the change is saved. Showing the dialog clears that mark; Button1Click sets it again only
 * after SchimbaParolaOperator has accepted the data and the transaction is committed. A refusal or
 * a database error is shown as a message and leaves the dialog open.
 */
#include "admin/ui/operator_window.h"
#include "admin/operator_password.h"
#include "platform/ui/enter_moves_focus.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

TForm70::TForm70(shell::Services& services, QWidget* parent)
    : QDialog(parent), s_(services), wTrans_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm70"));
    setWindowTitle(QStringLiteral("Operator program"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const auto edit = [this](const char* nume, bool parola) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nume));
        if (parola)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    Edit2 = edit("Edit2", false);
    Edit2->setReadOnly(true);
    dxEdit1 = edit("dxEdit1", false);
    dxMaskEdit1 = edit("dxMaskEdit1", true);
    dxMaskEdit2 = edit("dxMaskEdit2", true);
    dxMaskEdit3 = edit("dxMaskEdit3", true);
    Button1 = new QPushButton(QStringLiteral("&Salveaza"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("&Iesire"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Auto-default is off so that Enter in a field moves on through enterMovesFocus instead of
    // pressing a button.
    Button1->setAutoDefault(false);
    Button3->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Operator"), Edit2);
    form->addRow(QStringLiteral("Nume pentru intrarea in program"), dxEdit1);
    form->addRow(QStringLiteral("Parola veche"), dxMaskEdit1);
    form->addRow(QStringLiteral("Parola noua"), dxMaskEdit2);
    form->addRow(QStringLiteral("Confirmare parola noua"), dxMaskEdit3);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(Button1);
    butoane->addWidget(Button3);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(butoane);

    platform::ui::enterMovesFocus(this, {Edit2, dxEdit1, dxMaskEdit1, dxMaskEdit2, dxMaskEdit3});
    connect(Button1, &QPushButton::clicked, this, &TForm70::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm70::showEvent(QShowEvent* e)
{
    // Cleared on every showing, so a dialog left without saving ends with the user not
    // authenticated.
    s_.context().Autentificat = false;
    QDialog::showEvent(e);
}

void TForm70::Button1Click()
{
    admin::SchimbareParola s;
    // The user is identified by the id in the working context, not by the login name typed here,
    // which may be the new one.
    s.idUtilizator = s_.context().IdUtilizator;
    s.login = dxEdit1->text();
    s.parolaVeche = dxMaskEdit1->text();
    s.parolaNoua = dxMaskEdit2->text();
    s.confirmare = dxMaskEdit3->text();
    try {
        // the shared users connection is not open yet during the login
        if (!s_.tg().useri.isOpen()) {
            // With no path in the context, the connection is opened with the path it already has.
            // The path has to be set before open().
            if (!s_.context().CaleBazaUseri.isEmpty())
                s_.tg().useri.setPath(s_.context().CaleBazaUseri);
            s_.tg().useri.open();
        }
        // The handler can run several times while the dialog is open, so each attempt starts with
        // a renewed transaction.
        shell::RestartTranzactie(wTrans_);
        const auto r = admin::SchimbaParolaOperator(s_.tg().useri, wTrans_, s);
        // Any result other than Salvata is a refusal, not a database error: the transaction is
        // rolled back, the reason is shown and the typed values stay for another attempt.
        if (r != admin::RezultatSchimbare::Salvata) {
            shell::AnuleazaTranzactie(wTrans_);
            s_.messages().eroare(admin::kTitluOperator, admin::MesajSchimbareParola(r));
            return;
        }
        shell::ConfirmaTranzactie(wTrans_);
    } catch (const platform::db::DbError& e) {
        // The text is taken from the error before the rollback, and the message is shown after it,
        // so the transaction does not stay open while the user reads.
        const QString text = shell::MesajEroareBD(e);
        shell::undoFailedWrite(wTrans_);
        s_.messages().eroare(QStringLiteral("Operator program"), text);
        return;
    }
    // Reached only after the commit; the refusal and error branches return earlier and leave the
    // flag false.
    s_.context().Autentificat = true;
    accept();
}

} // namespace admin
