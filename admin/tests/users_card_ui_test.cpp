#include "admin/tests/links_fixture.h"
#include "admin/tests/users_fixture.h"
#include "admin/ui/admin_commands.h"
#include "admin/ui/user_card_window.h"
#include "admin/ui/users_window.h"
#include "shell/commands/command_registry.h"
#include "shell/core/passwords.h"
#include "shell/testing/scripted_messages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

using admin::test::UsersDb;

namespace {

struct UiFixture : admin::test::LegaturiTest {
    UiFixture() { deschideUseri(f.t.path); }
    UsersDb f;
};

} // namespace

TEST(UsersCardUi, NewUserIsValidatedThenSavedWithHashedPasswordAndRole)
{
    UiFixture u;
    TfUtilizatori card(*u.l);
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
    EXPECT_TRUE(card.eLogin->hasFocus() || !card.isActiveWindow());
    card.eLogin->setText(QStringLiteral(" ion "));
    card.cSchimbaParola->setChecked(true);
    card.eCodAcces->setText(QStringLiteral("12"));
    card.bSalveaza->click();
    ASSERT_EQ(card.result(), QDialog::Accepted);
    EXPECT_EQ(u.mesaje.log.size(), 2u);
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
    TfUtilizatori card(*u.l);
    card.SeteazaModificare(1);
    card.show();
    card.eNume->setText(QStringLiteral("Ion Pop"));
    card.eLogin->setText(QStringLiteral("ion"));
    card.eParola->setText(QStringLiteral("p1"));
    card.SeteazaIdRol(1, QStringLiteral("Administratori"));
    // the users database goes away between opening the card and saving
    u.tg.useri.forceClose();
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
    TfUtilizatoriD reg(*u.l);
    int mod = 0;
    reg.deschideCard = [&](TfUtilizatoriD&, int m, int idCard) {
        mod = m;
        TfUtilizatori card(*u.l);
        card.SeteazaModificare(m);
        card.SeteazaIdUtilizator(idCard);
        platform::db::Transaction tr(u.tg.useri);
        card.IncarcaUtilizator(*admin::CitesteUtilizator(u.tg.useri, tr, idCard));
        tr.commit();
        card.show();
        EXPECT_TRUE(card.eParola->text().isEmpty());
        EXPECT_EQ(card.eRol->text(), QStringLiteral("Administratori"));
        EXPECT_TRUE(card.cSchimbaParola->isChecked());
        card.cSchimbaParola->setChecked(false);
        card.eEmail->setText(QStringLiteral("dan@firma.ro"));
        card.bSalveaza->click();
        return card.result() == QDialog::Accepted;
    };
    reg.show();
    ASSERT_EQ(reg.model->rowCount(), 1);   // user 0 is never listed
    EXPECT_EQ(reg.model->item(0, 2)->text(), QStringLiteral("Administratori"));
    u.mesaje.answer(true);
    reg.bModifica->click();
    EXPECT_EQ(mod, 2);
    EXPECT_EQ(u.mesaje.log.at(0).text, QStringLiteral("Sigur modificati inregistrarea?"));
    EXPECT_EQ(u.f.s(QStringLiteral("select EMAIL || '|' || coalesce(CHANGEPASWD, '') from UTILIZATORI where ID = %1")
                        .arg(id)),
              QStringLiteral("dan@firma.ro|"));
    EXPECT_TRUE(shell::VerificaParola(QStringLiteral("secret"),
                                      u.f.s(QStringLiteral("select PAROLA from UTILIZATORI where ID = %1").arg(id))));

    // deactivation from the popup, then deletion after the question
    reg.aInactiv->trigger();
    EXPECT_EQ(reg.model->item(0, 6)->text(), QStringLiteral("0"));
    u.mesaje.answer(true);
    reg.bSterge->click();
    EXPECT_EQ(reg.model->rowCount(), 0);
    EXPECT_EQ(u.f.s(QStringLiteral("select count(*) from UTILIZATORI where ID = %1").arg(id)), QStringLiteral("0"));
}

TEST(UsersCardUi, EveryRibbonCommandFindsItsWindowAndSetters)
{
    UiFixture u;
    const shell::CommandTables tables = shell::CommandTables::load();
    shell::CommandRegistry registry(tables, u.ctx, [](int) { return true; });
    admin::InregistreazaFerestreAdministrare(registry, u.l);
    for (const char* cls : {"TfUtilizatoriD", "TfRoluriD", "TfProfileD", "TfProfileUseri", "TForm341", "TForm402",
                            "TForm753", "TForm70"}) {
        EXPECT_TRUE(registry.isWindowRegistered(QString::fromLatin1(cls))) << cls;
        EXPECT_EQ(registry.checkWindowClass(QString::fromLatin1(cls)), QStringList()) << cls;
    }
}
