/*
 * Drives the user and profile windows through their own widgets and then checks the result in the
 * database, in the grid or in the scripted message log. The windows work on the users database
 * through the shared links, while the checks read the same file through the fixture's own
 * connection, so they see only what a window has committed. Answers to questions are scripted
 * before the click that raises them.
 */
#include "admin/tests/links_fixture.h"
#include "admin/tests/users_fixture.h"
#include "admin/ui/admin_commands.h"
#include "admin/ui/profile_card_window.h"
#include "admin/ui/profiles_window.h"
#include "admin/ui/user_card_window.h"
#include "admin/ui/users_window.h"
#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"
#include "shell/core/passwords.h"
#include "shell/testing/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using admin::test::UsersDb;
using admin::TfProfileD;
using admin::TfProfileUseri;
using admin::TfUtilizatori;
using admin::TfUtilizatoriD;

namespace {

// The fixture's database is a member, so it already exists when the constructor body passes its
// path to the links; the windows and the direct queries then work on one file.
struct UiFixture : admin::test::LegaturiTest {
    UiFixture() { deschideUseri(f.t.path); }
    UsersDb f;
};

} // namespace

// Saves one card three times. The first try has no role and a login already in use, and the role
// is reported first; adding the role brings up the login message; a new login lets the save
// through. The password typed at the start is kept across both refusals.
TEST(UsersCardUi, NewUserIsValidatedThenSavedWithHashedPasswordAndRole)
{
    UiFixture u;
    TfUtilizatori card(u.services);
    card.SeteazaModificare(1);
    card.show();
    card.eNume->setText(QStringLiteral(" Ion Pop "));
    card.eLogin->setText(QStringLiteral("ADMIN"));
    card.eParola->setText(QStringLiteral("p1"));
    card.bSalveaza->click();
    EXPECT_EQ(u.mesaje.lastText(), admin::kMesajFaraRol);
    card.SeteazaIdRol(1, QStringLiteral("Administratori"));
    card.bSalveaza->click();
    EXPECT_EQ(u.mesaje.lastText(), admin::kMesajUtilizatorExistent);
    // A widget has focus only while its window is active, so the check lets an inactive window
    // pass, as happens where the test platform does not activate windows.
    EXPECT_TRUE(card.eLogin->hasFocus() || !card.isActiveWindow());
    // The spaces here and around the name must be trimmed before the save: the query below looks
    // for exactly 'ion' and expects 'Ion Pop'.
    card.eLogin->setText(QStringLiteral(" ion "));
    card.cSchimbaParola->setChecked(true);
    card.eCodAcces->setText(QStringLiteral("12"));
    card.bSalveaza->click();
    ASSERT_EQ(card.result(), QDialog::Accepted);
    // Still the two refusals: the successful save adds no message.
    EXPECT_EQ(u.mesaje.log.size(), 2u);
    // In SQL, joining with a null gives null, so this text also proves that all five columns are
    // filled.
    EXPECT_EQ(u.f.s(QStringLiteral("select NUMEPREN || '|' || USERNAME || '|' || CHANGEPASWD || '|' || CODACCES || '|' "
                                   "|| ACTIV from UTILIZATORI where USERNAME = 'ion'")),
              QStringLiteral("Ion Pop|ion|T|12|1"));
    EXPECT_TRUE(shell::VerificaParola(QStringLiteral("p1"),
                                      u.f.s(QStringLiteral("select PAROLA from UTILIZATORI where USERNAME = 'ion'"))));
    EXPECT_EQ(u.f.s(QStringLiteral("select l.IDROLURI from LEG_USER_ROLURI l join UTILIZATORI x on x.ID = l.IDUSER "
                                   "where x.USERNAME = 'ion'")),
              QStringLiteral("1"));
}

TEST(UsersCardUi, DatabaseErrorDuringTheCheckIsReportedNotSwallowed)
{
    UiFixture u;
    TfUtilizatori card(u.services);
    card.SeteazaModificare(1);
    card.show();
    card.eNume->setText(QStringLiteral("Ion Pop"));
    card.eLogin->setText(QStringLiteral("ion"));
    card.eParola->setText(QStringLiteral("p1"));
    card.SeteazaIdRol(1, QStringLiteral("Administratori"));
    // the users database goes away between opening the card and saving
    u.tg.useri.forceClose();
    // The new path names a file that was never created, so the reopening during the save fails.
    // The card's fields are all valid, which leaves the database as the only cause of the message.
    u.tg.useri.setPath(u.f.t.dir.filePath(QStringLiteral("mutata.fdb")));
    card.bSalveaza->click();
    EXPECT_NE(card.result(), QDialog::Accepted);
    ASSERT_EQ(u.mesaje.log.size(), 1u);
    EXPECT_EQ(u.mesaje.last().titlu, QStringLiteral("Korvane"));
    EXPECT_TRUE(u.mesaje.lastText().startsWith(QStringLiteral("Baza de date inexistenta! "))) << u.mesaje.lastText().toStdString();
}

TEST(UsersCardUi, RegisterModifyShowsNoPasswordAndKeepsIt)
{
    UiFixture u;
    const int id = u.f.utilizator(QStringLiteral("dan"), QStringLiteral("secret"), 1, true);
    TfUtilizatoriD reg(u.services);
    int mod = 0;
    // Stands in for the register's own way of opening the card: it loads the user, edits and saves
    // in one go, and returns true only if the card was accepted.
    reg.deschideCard = [&](TfUtilizatoriD&, int m, int idCard) {
        mod = m;
        TfUtilizatori card(u.services);
        card.SeteazaModificare(m);
        card.SeteazaIdUtilizator(idCard);
        // Loading has its own transaction, committed before the card is saved on the same
        // connection.
        platform::db::Transaction tr(u.tg.useri);
        card.IncarcaUtilizator(*admin::CitesteUtilizator(u.tg.useri, tr, idCard));
        tr.commit();
        card.show();
        EXPECT_TRUE(card.eParola->text().isEmpty());
        EXPECT_EQ(card.eRol->text(), QStringLiteral("Administratori"));
        EXPECT_TRUE(card.cSchimbaParola->isChecked());
        // Was ticked because the user was created with the flag set; clearing it must store null
        // or an empty text, which the query below reads as nothing after the |.
        card.cSchimbaParola->setChecked(false);
        card.eEmail->setText(QStringLiteral("dan@firma.ro"));
        card.bSalveaza->click();
        return card.result() == QDialog::Accepted;
    };
    reg.show();
    ASSERT_EQ(reg.grila->data().rowCount(), 1);   // user 0 is never listed
    EXPECT_EQ(reg.grila->value(0, QStringLiteral("ROL")).toString(), QStringLiteral("Administratori"));
    EXPECT_EQ(reg.grila->value(0, QStringLiteral("ACTIV")), QVariant(true));
    u.mesaje.answer(true);
    reg.bModifica->click();
    EXPECT_EQ(mod, 2);
    EXPECT_EQ(u.mesaje.log.at(0).text, QStringLiteral("Sigur modificati inregistrarea?"));
    EXPECT_EQ(u.f.s(QStringLiteral("select EMAIL || '|' || coalesce(CHANGEPASWD, '') from UTILIZATORI where ID = %1")
                        .arg(id)),
              QStringLiteral("dan@firma.ro|"));
    // The password field was left empty, so the stored hash must still match the first password.
    EXPECT_TRUE(shell::VerificaParola(QStringLiteral("secret"),
                                      u.f.s(QStringLiteral("select PAROLA from UTILIZATORI where ID = %1").arg(id))));

    // deactivation from the popup, then deletion after the question
    reg.aInactiv->trigger();
    // An inactive user stays in the list: the row is still there and the footer still reads 1.
    EXPECT_EQ(reg.grila->value(0, QStringLiteral("ACTIV")), QVariant(false));
    EXPECT_EQ(reg.grila->footerText(0), QStringLiteral("1"));
    u.mesaje.answer(true);
    reg.bSterge->click();
    EXPECT_EQ(reg.grila->data().rowCount(), 0);
    EXPECT_EQ(u.f.s(QStringLiteral("select count(*) from UTILIZATORI where ID = %1").arg(id)), QStringLiteral("0"));
}

TEST(UsersCardUi, ProfilesRegisterAndItsCommandShareOneProfileCardFreedOnClose)
{
    UiFixture u;
    // Grants every right, so that the commands below are not refused for lack of one.
    u.services.setRightsCheck([](int) { return true; });
    admin::registerWindows(u.registry, u.services);
    ASSERT_EQ(u.registry.runHandler(QStringLiteral("dxBarButton1Click")), shell::CommandOutcome::Opened);
    TfProfileD* registru = u.registry.window<TfProfileD>();
    ASSERT_TRUE(registru);

    registru->bNou->click();
    QPointer<TfProfileUseri> card = u.registry.window<TfProfileUseri>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    // The command finds the card that the register opened and reports Opened for it instead of
    // making a second one.
    EXPECT_EQ(u.registry.runHandler(QStringLiteral("dxBarLargeButton457Click")), shell::CommandOutcome::Opened);
    EXPECT_EQ(u.registry.window<TfProfileUseri>(), card.data());

    card->close();
    // A deferred delete waits for an event loop, and none runs here, so it is delivered by hand.
    // The QPointer then turns null, and the registry must no longer return the card either.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(card.isNull());
    EXPECT_EQ(u.registry.window<TfProfileUseri>(), nullptr);
    registru->close();
}
