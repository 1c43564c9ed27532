// The administration windows from the keyboard and on a 1366x768 screen: the
// cards, pickers and panels the registered windows open themselves, Enter and a
// double click in the users register, the new-company window's pages and its
// question before Esc drops typed data, and a profile card opened over modal
// windows.

#include "admin/tests/links_fixture.h"
#include "admin/tests/users_fixture.h"
#include "admin/ui/admin_commands.h"
#include "admin/ui/companies_window.h"
#include "admin/ui/company_rights_window.h"
#include "admin/ui/new_company_window.h"
#include "admin/ui/operations_window.h"
#include "admin/ui/profile_card_window.h"
#include "admin/ui/profiles_window.h"
#include "admin/ui/quick_menu_editor_window.h"
#include "admin/ui/role_card_window.h"
#include "admin/ui/role_picker_window.h"
#include "admin/ui/role_profiles_window.h"
#include "admin/ui/user_card_window.h"
#include "admin/ui/users_window.h"
#include "platform/ini/ini_file.h"
#include "platform/testing/window_checks.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/command_registry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace admin;

namespace {

struct Ferestre : admin::test::LegaturiTest {
    Ferestre() { deschideUseri(f.t.path); }
    admin::test::UsersDb f;
};

std::string probleme(QWidget* w)
{
    QCoreApplication::processEvents();
    return platform::testing::windowProblems(w).join(u'\n').toStdString();
}

} // namespace

TEST(AdminKeyboardUi, CardsPickersAndPanelsFitAndKeepTheirAcceleratorsApart)
{
    Ferestre x;
    // the windows the registers open themselves
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> ferestre = {
        {"TfUtilizatori", [&] { return new TfUtilizatori(x.services); }},
        {"TfRoluri", [&] { return new TfRoluri(x.services); }},
        {"TfRoluriSelect", [&] { return new TfRoluriSelect(x.services); }},
        {"TfRoluriProfile", [&] { return new TfRoluriProfile(x.services); }},
    };
    for (const auto& [nume, creeaza] : ferestre) {
        SCOPED_TRACE(nume);
        std::unique_ptr<QWidget> w(creeaza());
        w->show();
        EXPECT_EQ(probleme(w.get()), "");
    }

    // the panels they show on demand, beside their own buttons
    TfUtilizatoriD utilizatori(x.services);
    utilizatori.show();
    for (QAction* a : {utilizatori.aRol, utilizatori.aImport}) {
        SCOPED_TRACE(a->text().toStdString());
        a->trigger();
        EXPECT_EQ(probleme(&utilizatori), "");
    }
    EXPECT_FALSE(utilizatori.panouRol->isVisible());   // one panel at a time

    TForm437 firme(x.services);
    firme.show();
    firme.aModificari.first()->trigger();
    EXPECT_EQ(probleme(&firme), "");

    TForm444 drepturi(x.services);
    drepturi.show();
    drepturi.aAdaugaFirme->trigger();
    EXPECT_EQ(probleme(&drepturi), "");
    drepturi.pagini->setCurrentIndex(1);
    drepturi.aAdaugaUtilizatori->trigger();
    EXPECT_EQ(probleme(&drepturi), "");

    TForm341 operatii(x.services);
    operatii.show();
    operatii.bNou->click();
    EXPECT_EQ(probleme(&operatii), "");

    TForm632 meniu(x.services);
    meniu.show();
    meniu.bAdauga->click();
    EXPECT_EQ(probleme(&meniu), "");
}

TEST(AdminKeyboardUi, EnterOrADoubleClickOnAUserOpensTheCardOrChoosesInPickerMode)
{
    Ferestre x;
    const int id = x.f.utilizator(QStringLiteral("ana"), QStringLiteral("parola1"), x.f.rol(QStringLiteral("Contabili"), 1, {}));
    TfUtilizatoriD registru(x.services);
    std::vector<std::pair<int, int>> carduri;
    registru.deschideCard = [&](TfUtilizatoriD&, int mod, int idCard) {
        carduri.emplace_back(mod, idCard);
        return false;
    };
    registru.show();
    ASSERT_EQ(registru.grila->data().rowCount(), 1);

    // as "&Modifica": its question first, then the card in mode 2
    x.mesaje.answer(true);
    QTest::keyClick(registru.grila->view(), Qt::Key_Return);
    EXPECT_EQ(x.mesaje.lastText(), QStringLiteral("Sigur modificati inregistrarea?"));
    x.mesaje.answer(true);
    const QRect rand = registru.grila->view()->visualRect(registru.grila->model().indexOfDataRow(0));
    QTest::mouseClick(registru.grila->view()->viewport(), Qt::LeftButton, {}, rand.center());
    QTest::mouseDClick(registru.grila->view()->viewport(), Qt::LeftButton, {}, rand.center());
    EXPECT_EQ(carduri, (std::vector<std::pair<int, int>>{{2, id}, {2, id}}));

    // a picker chooses and closes
    TfUtilizatoriD picker(x.services);
    picker.SeteazaModAlegere(1);
    std::pair<int, QString> ales;
    picker.SeteazaAlegere([&](int i, const QString& nume) { ales = {i, nume}; });
    picker.show();
    QTest::keyClick(picker.grila->view(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(ales, std::make_pair(id, QStringLiteral("Nume ana")));
    EXPECT_FALSE(picker.isVisible());
}

TEST(AdminKeyboardUi, NewCompanyWindowShowsTheFieldItNeedsAndAsksBeforeEscDropsTypedData)
{
    Ferestre x;
    x.ctx.CaleIni = x.f.t.dir.filePath(QStringLiteral("korvane.ini"));
    platform::ini::IniFile(x.ctx.CaleIni).writeString(QStringLiteral("CALE"), QStringLiteral("PathServer"), x.f.t.dir.path());
    TForm42 w(x.services);
    w.show();
    EXPECT_EQ(w.cxButton2->text(), QStringLiteral("Salveaza &calea"));
    EXPECT_EQ(w.pagini->currentIndex(), 0);

    // a required field on another page: its page comes up
    w.cxTextEdit13->setText(QStringLiteral("Alfa SRL"));
    w.cxTextEdit6->setText(QStringLiteral("12345678"));
    w.cxLookupComboBox1->setEditText(QStringLiteral("6201"));
    w.cxTextEdit3->setText(QStringLiteral("Str. Lunga 1"));
    w.BitBtn1->click();
    EXPECT_EQ(x.mesaje.lastText(), QStringLiteral("Introduceti contul bancar principal !!!"));
    EXPECT_TRUE(w.pagini->currentWidget()->isAncestorOf(w.cxTextEdit9));
    // Enter walks on to the next field, onto its page
    w.pagini->setCurrentIndex(0);
    QTest::keyClick(w.cxCheckBox2, Qt::Key_Return);
    EXPECT_TRUE(w.pagini->currentWidget()->isAncestorOf(w.cxTextEdit9));

    // Esc with typed data asks; "&Nu" keeps the window and the data
    x.mesaje.log.clear();
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_EQ(x.mesaje.log.size(), 1u);
    EXPECT_TRUE(x.mesaje.last().question);
    EXPECT_EQ(x.mesaje.last().titlu, QStringLiteral("Societate noua"));
    EXPECT_EQ(x.mesaje.lastText(), QStringLiteral("Sigur renuntati la modificarile nesalvate ? "));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.cxTextEdit13->text(), QStringLiteral("Alfa SRL"));
    x.mesaje.answer(true);
    QTest::keyClick(w.cxTextEdit13, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST(AdminKeyboardUi, ANewProfileCardOpenedFromTheRoleCardsProfileListTakesInput)
{
    Ferestre x;
    admin::registerWindows(x.registry, x.services);
    TfRoluri rol(x.services);
    rol.SeteazaModificare(1);

    bool lista = false;
    QString activ;
    QString tastat;
    // inside the role card's loop: its profile list, modal over it
    QTimer::singleShot(0, &rol, [&] {
        QTimer::singleShot(0, &rol, [&] {
            auto* profile = qobject_cast<TfProfileD*>(QApplication::activeModalWidget());
            lista = profile != nullptr;
            TfProfileUseri* card = nullptr;
            if (profile) {
                profile->bNou->click();
                card = x.registry.window<TfProfileUseri>();
            }
            if (QWidget* m = QApplication::activeModalWidget())
                activ = QString::fromLatin1(m->metaObject()->className());
            if (card) {
                // typed as the keyboard would: into the window, which drops keys while modal windows block it
                card->eDenumire->setFocus();
                for (char c : std::string("Profil nou"))
                    QTest::keyClick(card->windowHandle(), c);
                tastat = card->eDenumire->text();
                x.mesaje.answer(true);   // typed, not saved: closing asks
                card->close();
            }
            if (profile)
                profile->reject();
            rol.reject();
        });
        rol.bAdauga->click();
    });
    // nothing waits forever when the windows do not come up as expected
    QTimer::singleShot(5000, &rol, [] {
        while (QWidget* m = QApplication::activeModalWidget())
            m->close();
    });
    rol.exec();

    ASSERT_TRUE(lista);
    EXPECT_EQ(activ, QStringLiteral("admin::TfProfileUseri"));
    EXPECT_EQ(tastat, QStringLiteral("Profil nou"));
    EXPECT_EQ(x.mesaje.lastText(), QStringLiteral("Sigur renuntati la modificarile nesalvate ? "));
}
