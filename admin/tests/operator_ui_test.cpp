/*
 * Drives the operator window in two ways: opened directly, and through SchimbaParolaLaConectare,
 * which shows it modally during login. Both work on one operator with the password "vechi" and a
 * forced change. The tests fill the fields, press the buttons and then read the outcome in three
 * places: the messages, the working context and the stored password.
 */
#include "admin/tests/users_fixture.h"
#include "admin/ui/admin_commands.h"
#include "admin/ui/operator_window.h"
#include "shell/core/passwords.h"
#include "shell/testing/scripted_messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using admin::test::UsersDb;

namespace {

// The window's surroundings without the shell. l is built from ctx, tg and mesaje, so it has to be
// declared after them; what the window does to the context and the messages is read back from
// these same objects.
struct OperatorFixture {
    OperatorFixture()
    {
        id = f.utilizator(QStringLiteral("ion"), QStringLiteral("vechi"), 1, true);
        // Points the context at the test's users database and at the operator created above.
        ctx.CaleBazaUseri = f.t.path;
        ctx.IdUtilizator = id;
    }
    QString parola() { return f.s(QStringLiteral("select PAROLA from UTILIZATORI where ID = %1").arg(id)); }

    UsersDb f;
    int id = 0;
    shell::WorkingContext ctx;
    shell::Tg tg;
    shell::ScriptedMessages mesaje;
    admin::LegaturiAdmin l{ctx, tg, mesaje, {}, {}};
};

// Takes the old password, the new one and its confirmation, in the order of the three fields.
void completeaza(TForm70& w, const QString& veche, const QString& noua, const QString& confirmare)
{
    w.dxMaskEdit1->setText(veche);
    w.dxMaskEdit2->setText(noua);
    w.dxMaskEdit3->setText(confirmare);
}

} // namespace

TEST(OperatorUi, WrongOldPasswordIsRefusedAndTheWindowStaysOpen)
{
    OperatorFixture o;
    TForm70 w(o.l);
    w.show();
    // The login is typed by the test here; when the window is opened for a forced change, it
    // arrives already filled in.
    w.dxEdit1->setText(QStringLiteral("ion"));
    completeaza(w, QStringLiteral("gresit"), QStringLiteral("nou"), QStringLiteral("nou"));
    w.Button1->click();
    ASSERT_EQ(o.mesaje.log.size(), 1u);
    EXPECT_EQ(o.mesaje.last().titlu, QStringLiteral("Operator program "));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(o.ctx.Autentificat);
    // The refused attempt left the stored password as it was.
    EXPECT_TRUE(shell::VerificaParola(QStringLiteral("vechi"), o.parola()));

    // Now only the confirmation is wrong, and only in case, "nou" against "NOU". This adds the
    // second message to the log.
    completeaza(w, QStringLiteral("vechi"), QStringLiteral("nou"), QStringLiteral("NOU"));
    w.Button1->click();
    EXPECT_EQ(o.mesaje.lastText(),
              QStringLiteral("Parola introdusa la confirmare nu corespunde !!! Introduceti din nou parola !!!!"));

    completeaza(w, QStringLiteral("vechi"), QStringLiteral("nou"), QStringLiteral("nou"));
    w.Button1->click();
    // Still two messages: a successful save closes the window without a word.
    EXPECT_EQ(o.mesaje.log.size(), 2u);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(o.ctx.Autentificat);
    EXPECT_TRUE(shell::VerificaParola(QStringLiteral("nou"), o.parola()));
    EXPECT_EQ(o.f.s(QStringLiteral("select coalesce(CHANGEPASWD, 'null') from UTILIZATORI where ID = %1").arg(o.id)),
              QStringLiteral("null"));
}

TEST(OperatorUi, ForcedChangeAtLoginSucceedsOnlyWhenSaved)
{
    OperatorFixture o;
    shell::DateUtilizator u;
    u.id = o.id;
    u.username = QStringLiteral(" ion ");
    u.numePren = QStringLiteral(" Nume ion ");
    u.schimbaParola = true;

    // leaving the window without saving fails the login
    QTimer::singleShot(0, [] {
        // Runs inside the event loop of the modal window. SchimbaParolaLaConectare returns only
        // when that window closes, so the clicks have to be queued before the call.
        auto* w = qobject_cast<TForm70*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        // Name and login come from the login data with outer spaces removed, while the old
        // password must still be typed.
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("Nume ion"));
        EXPECT_EQ(w->dxEdit1->text(), QStringLiteral("ion"));
        EXPECT_TRUE(w->dxMaskEdit1->text().isEmpty());
        w->Button3->click();
    });
    // Button3 leaves without saving, and the result is false, so the login cannot go on with the
    // old password.
    EXPECT_FALSE(admin::SchimbaParolaLaConectare(o.l, u));

    // The window is opened a second time for the same operator; "vechi" is still valid because
    // nothing was saved the first time.
    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<TForm70*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        completeaza(*w, QStringLiteral("vechi"), QStringLiteral("noua"), QStringLiteral("noua"));
        w->Button1->click();
    });
    EXPECT_TRUE(admin::SchimbaParolaLaConectare(o.l, u));
    EXPECT_TRUE(shell::VerificaParola(QStringLiteral("noua"), o.parola()));
    EXPECT_TRUE(o.mesaje.empty());
}
