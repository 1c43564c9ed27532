/*
 * Drives the update window against a local HTTP server that plays the update site. publish()
 * serves a version list and the files it names; the tests then press the window's button and check
 * the messages, the window's state and the files in the update folder. The settings and paths are
 * filled in by the fixture's constructor, so they are in place before a test builds its window.
 */
#include "admin/tests/network_fixture.h"
#include "admin/ui/update_prompt_window.h"
#include "admin/ui/update_window.h"

#include "platform/net/testing/local_http_server.h"
#include "platform/net/testing/test_certificate.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QThread>

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;

namespace {

class UpdateWindowUi : public network_test::CompanyLinks {
protected:
    UpdateWindowUi() : server(true)
    {
        retea.updateServer = server.url();
        retea.caFile = platform::net::testing::testCertificate().caFile;
        ctx.CaleUpdateKorvane = dir.filePath(QStringLiteral("UpdateKorvane"));
        ctx.CaleIni = dir.filePath(QStringLiteral("korvane.ini"));
        ctx.FolderIni = dir.path();
    }
    // Each hash is taken from the same bytes that are served, so the list and the files agree. The
    // names go unescaped into the XML and the route, so they must hold no quote, & or similar
    // character.
    void publish(const QMap<QString, QByteArray>& files)
    {
        QByteArray xml = "<Korvane><Versiune>843.0.1</Versiune>";
        for (auto it = files.begin(); it != files.end(); ++it) {
            xml += "<Fisier nume=\"" + it.key().toUtf8() + "\" sha256=\"" +
                   QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex() + "\"/>";
            server.route("/files/Versiuni/KorvaneUpdate/" + it.key().toUtf8(), Reply::text(200, it.value()));
        }
        server.route("/files/Versiuni/LastVersion.xml", Reply::text(200, xml + "</Korvane>"));
    }
    QString updateFile(const QString& n) const { return QDir(ctx.CaleUpdateKorvane).filePath(n); }

    LocalHttpServer server;
};

// Writes its two arguments, joined by |, to pornit in the script's own folder, so the file shows
// both that the installer ran and what it was given.
const QByteArray kInstaller = "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > \"$(dirname \"$0\")/pornit\"\n";

} // namespace

TEST_F(UpdateWindowUi, TheWebFlagFixesTheProgramSet)
{
    admin::TForm547 w(services);
    w.SeteazaActualizareWeb(1);
    EXPECT_TRUE(w.cxCheckBox1->isChecked());
    EXPECT_FALSE(w.cxCheckBox1->isEnabled());
    // Hides the fixture's server inside this test, which needs no route because it never presses
    // the download button.
    admin::TForm547 server(services);
    server.SeteazaActualizareWeb(0);
    EXPECT_FALSE(server.cxCheckBox1->isChecked());
    EXPECT_TRUE(server.cxCheckBox1->isEnabled());

    admin::TForm539 prompt(services);
    prompt.cxLabel1->setText(QStringLiteral("Sigur doriti verificarea unei versiuni noi ?"));
    EXPECT_EQ(prompt.BitBtn1->text(), QStringLiteral("&Da"));
}

TEST_F(UpdateWindowUi, YesStartsTheInstallerWithTheConfigurationAndEndsTheProgram)
{
    publish({{QStringLiteral("korvane-update"), kInstaller},
             {QStringLiteral("korvane-oauth"), "oauth"},
             {QStringLiteral("korvane"), "program"}});
    admin::TForm547 w(services);
    w.SeteazaActualizareWeb(1);
    bool ended = false;
    w.inchideProgramul = [&] { ended = true; };
    w.show();
    // The answer is scripted before the click because the question is asked and answered inside
    // the handler.
    mesaje.answer(true);
    w.AdvGlowButton2Click();
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_TRUE(mesaje.last().question);
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Actualizare Korvane"));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(w.cxLabel2->isVisible());   // the program set has no server group
    EXPECT_TRUE(w.mark3->isVisible());
    EXPECT_TRUE(w.mark4->isVisible());
    EXPECT_TRUE(w.lDescarcat->text().startsWith(QStringLiteral("Descarcat: ")));
    // the installer runs on its own; wait for the file it writes
    const QString started = updateFile(QStringLiteral("pornit"));
    for (QDeadlineTimer d(10000); !QFile::exists(started) && !d.hasExpired();)
        QThread::msleep(20);
    QFile f(started);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // First the ini file's path, then its folder: the order in which the script prints $1 and $2.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), ctx.CaleIni + QLatin1Char('|') + ctx.FolderIni);
}

TEST_F(UpdateWindowUi, NoKeepsTheFilesAndAFailureIsReported)
{
    publish({{QStringLiteral("korvane-update"), kInstaller},
             {QStringLiteral("korvane-oauth"), "oauth"},
             {QStringLiteral("korvane"), "program"}});
    admin::TForm547 w(services);
    w.SeteazaActualizareWeb(1);
    w.inchideProgramul = [] { FAIL() << "the program must go on"; };
    w.show();
    // No answer is scripted this time, and the checks below expect that to count as a no: the
    // window closes but the downloaded files stay.
    w.AdvGlowButton2Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QFile::exists(updateFile(QStringLiteral("korvane"))));

    // Only this reply changes; the published list still names the file with its old hash. The
    // window must stay open with its button enabled for another try, and no installer may remain
    // in the folder, although the first window downloaded to the same place.
    server.route("/files/Versiuni/KorvaneUpdate/korvane", Reply::text(404, "lipsa"));
    admin::TForm547 failing(services);
    failing.SeteazaActualizareWeb(1);
    failing.show();
    failing.AdvGlowButton2Click();
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Actualizare Korvane"));
    EXPECT_FALSE(mesaje.last().question);
    EXPECT_TRUE(failing.isVisible());
    EXPECT_TRUE(failing.AdvGlowButton2->isEnabled());
    EXPECT_FALSE(QFile::exists(updateFile(QStringLiteral("korvane-update"))));
}
