/*
 * Follows a program update through its three stages: comparing the published version with the
 * running one, downloading the files, and installing them from an update folder. A local HTTP
 * server plays the update server, and temporary folders stand for the program and update folders.
 * What links the stages is LastVersion.xml, which gives the version and the SHA-256 of each file.
 * The download checks what arrives against it and leaves it in the folder, where the installer
 * checks the files once more before replacing anything.
 */
#include "platform/net/testing/test_files.h"
#include "admin/download_progress_text.h"
#include "admin/published_version.h"
#include "admin/update_check.h"
#include "admin/update_download.h"
#include "admin/update_install.h"

#include "platform/net/net_error.h"
#include "platform/net/online.h"
#include "platform/net/testing/local_http_server.h"
#include "platform/net/testing/test_certificate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::net::testing::fileContent;
using platform::net::testing::writeFile;

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;
using R = admin::VerificareVersiune::Rezultat;

namespace {

QByteArray hexSha(const QByteArray& b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex();
}

// Builds LastVersion.xml with the hash of each given content. Names and version go in unescaped,
// so they must hold no characters special to XML.
QByteArray versionFile(const QString& version, const QMap<QString, QByteArray>& files)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<Korvane><Versiune>" + version.toUtf8() + "</Versiune>";
    for (auto it = files.begin(); it != files.end(); ++it)
        xml += "<Fisier nume=\"" + it.key().toUtf8() + "\" sha256=\"" + hexSha(it.value()) + "\"/>";
    return xml + "</Korvane>";
}

// An update server on 127.0.0.1 publishing a version and its files.
struct UpdateServer {
    explicit UpdateServer(bool tls = true) : http(tls)
    {
        // The address is known only once the server runs; http is declared before settings and so
        // is already built here. The certificate file lets the client accept the server's own test
        // certificate.
        settings.updateServer = http.url();
        settings.caFile = platform::net::testing::testCertificate().caFile;
    }
    // The hashes are those of files, but the content sent can be replaced by name through served.
    // With korvane served as "program modificat", the list still carries the hash of "program
    // nou", as for a file altered on its way.
    void publish(const QString& version, const QMap<QString, QByteArray>& files,
                 const QMap<QString, QByteArray>& served = {})
    {
        http.route("/files/Versiuni/LastVersion.xml", Reply::text(200, versionFile(version, files)));
        for (auto it = files.begin(); it != files.end(); ++it)
            http.route("/files/Versiuni/KorvaneUpdate/" + it.key().toUtf8(),
                       Reply::text(200, served.value(it.key(), it.value())));
    }
    LocalHttpServer http;
    shell::NetworkSettings settings;
};

// The set needed for a client update. A QMap is walked in key order, which is not the order in
// which the files are downloaded.
const QMap<QString, QByteArray> kProgramFiles = {{QStringLiteral("korvane"), "program nou"},
                                                 {QStringLiteral("korvane-update"), "instalator nou"},
                                                 {QStringLiteral("korvane-oauth"), "autentificare noua"}};

class UpdateCheck : public ::testing::Test {
protected:
    // The forced state belongs to the whole process. TearDown clears it, or the test that forces
    // offline would affect the ones after it.
    void SetUp() override { platform::net::forceOnline(true); }
    void TearDown() override { platform::net::forceOnline(std::nullopt); }
    // Runs the check with the given running version and saves the version file in the temporary
    // folder. The flag is the setting that turns the check on or off.
    admin::VerificareVersiune check(const QString& running, bool flag = true)
    {
        return admin::VerificaVersiunea(flag, server.settings, running, dir.filePath(QStringLiteral("LastVersion.xml")));
    }
    QTemporaryDir dir;
    // Plain HTTP is enough here: the version check accepts it, whereas the download refuses it, as
    // a later test shows.
    UpdateServer server{false};
};

} // namespace

TEST_F(UpdateCheck, ANewerMajorIsAnnouncedWithBothVersions)
{
    server.publish(QStringLiteral("843.0.1"), {});
    // 843 is greater than 842, so the version is new; both texts must carry the published and the
    // running number in full.
    const auto v = check(QStringLiteral("842.4.25"));
    EXPECT_EQ(v.rezultat, R::VersiuneNoua);
    EXPECT_EQ(v.MesajVersiuneNoua, QStringLiteral("A aparut o noua versiunea de Korvane, noua versiune este 843.0.1 iar "
                                                  "versiunea utilizata este 842.4.25. Doriti actualizarea programului ?"));
    EXPECT_EQ(v.titluAlerta, QStringLiteral("Versiune noua de Korvane"));
    EXPECT_EQ(v.textAlerta, QStringLiteral("A aparut o versiune noua de Korvane, versiunea actuala este 842.4.25  iar "
                                           "versiunea noua este 843.0.1"));
}

TEST_F(UpdateCheck, OnlyTheMajorNumberCountsWhateverItsLength)
{
    // Only the part before the first point is compared. 842.9.9 against 842.4.25 is 842 against
    // 842, so up to date. For 1000.0.0, three characters would give 100, less than 842, and the
    // new version would be missed. Text that is no number counts as nothing new.
    const struct {
        const char* published;
        const char* running;
        R expected;
    } cases[] = {
        {"842.9.9", "842.4.25", R::LaZi},
        {"841.0.0", "842.4.25", R::LaZi},
        {"1000.0.0", "842.4.25", R::VersiuneNoua},   // read up to the point, not three characters
        {"2.0.0", "1.0.0", R::VersiuneNoua},
        {"1.5.0", "1.0.0", R::LaZi},
        {"noua", "842.4.25", R::LaZi},
    };
    for (const auto& c : cases) {
        server.publish(QString::fromLatin1(c.published), {});
        EXPECT_EQ(check(QString::fromLatin1(c.running)).rezultat, c.expected) << c.published << " / " << c.running;
    }
}

TEST_F(UpdateCheck, NothingIsAskedOfflineOrWhenTheCheckIsOff)
{
    server.publish(QStringLiteral("843.0.1"), {});
    // With the check off the answer is Oprita even though the connection is up.
    EXPECT_EQ(check(QStringLiteral("842.4.25"), false).rezultat, R::Oprita);
    platform::net::forceOnline(false);
    EXPECT_EQ(check(QStringLiteral("842.4.25")).rezultat, R::Offline);
    // Covers both calls above: neither a switched-off nor an offline check may reach the server.
    EXPECT_TRUE(server.http.requests().isEmpty());
}

TEST_F(UpdateCheck, AMissingOrUnreadableVersionFile)
{
    // no file on the server: the "no connection" alert (the download says it failed)
    auto v = check(QStringLiteral("842.4.25"));
    EXPECT_EQ(v.rezultat, R::FaraConexiune);
    EXPECT_EQ(v.titluAlerta, QStringLiteral("Versiune Korvane"));
    // Broken XML, good XML without a version, and an empty body. In each case the server did
    // answer, so the result is "up to date" and not "no connection".
    for (const QByteArray& body : {QByteArray("nu este xml <"), QByteArray("<Korvane><Alta>1</Alta></Korvane>"),
                                   QByteArray()}) {
        server.http.route("/files/Versiuni/LastVersion.xml", Reply::text(200, body));
        EXPECT_EQ(check(QStringLiteral("842.4.25")).rezultat, R::LaZi) << body.constData();
    }
}

TEST(UpdateDownload, TheProgramSetArrivesCheckedAndExecutable)
{
    UpdateServer server;
    server.publish(QStringLiteral("843.0.1"), kProgramFiles);
    QTemporaryDir dir;
    // A file left in the folder by an earlier download. It must be announced with the reset flag
    // and then replaced, not kept or continued.
    writeFile(dir.filePath(QStringLiteral("korvane")), "ramas de data trecuta");
    QStringList started, resets;
    admin::UrmarireDescarcare watch;
    watch.laInceput = [&](const admin::FisierActualizare& f, bool reset) {
        started << f.nume;
        if (reset)
            resets << f.nume;
    };
    admin::DescarcaActualizarea(server.settings, dir.path(), true, watch);
    // The order is set by the downloader: the main program comes last, although it is first in the
    // map.
    EXPECT_EQ(started, (QStringList{QStringLiteral("korvane-update"), QStringLiteral("korvane-oauth"),
                                    QStringLiteral("korvane")}));
    EXPECT_EQ(resets, QStringList{QStringLiteral("korvane")});
    for (auto it = kProgramFiles.begin(); it != kProgramFiles.end(); ++it) {
        EXPECT_EQ(fileContent(dir.filePath(it.key())), it.value());
        EXPECT_TRUE(QFileInfo(dir.filePath(it.key())).isExecutable());
    }
    // The version file has to stay beside the programs, because the installer takes the hashes
    // from it.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("LastVersion.xml"))));
    // Entry 1 is the second request made; value() gives an empty request instead of stopping the
    // test if there was none. The agent text is compared letter by letter.
    EXPECT_EQ(server.http.requests().value(1).header("User-Agent"), "Google Crome");
}

TEST(UpdateDownload, TheServerSetTakesTheTemplatesOnlyWhenPublished)
{
    UpdateServer server;
    QMap<QString, QByteArray> files = kProgramFiles;
    // A database template added to the published list; with false as the third argument the
    // downloader takes it too, ahead of the programs.
    files.insert(QStringLiteral("SERVER.FDB"), "sablon firma");
    server.publish(QStringLiteral("843.0.1"), files);
    QTemporaryDir dir;
    QStringList started;
    // Only the start callback is given. The other two stay empty, so the downloader has to work
    // without them.
    admin::DescarcaActualizarea(server.settings, dir.path(), false,
                                {[&](const admin::FisierActualizare& f, bool) { started << f.nume; }, {}, {}});
    EXPECT_EQ(started, (QStringList{QStringLiteral("SERVER.FDB"), QStringLiteral("korvane-update"),
                                    QStringLiteral("korvane-oauth"), QStringLiteral("korvane")}));
    EXPECT_EQ(fileContent(dir.filePath(QStringLiteral("SERVER.FDB"))), "sablon firma");
}

TEST(UpdateDownload, ATamperedFileOrPlainHttpInstallsNothing)
{
    UpdateServer server;
    // The list promises "program nou" but the server sends "program modificat" for korvane.
    server.publish(QStringLiteral("843.0.1"), kProgramFiles, {{QStringLiteral("korvane"), "program modificat"}});
    QTemporaryDir dir;
    try {
        admin::DescarcaActualizarea(server.settings, dir.path(), true, {});
        FAIL();
    } catch (const admin::EroareActualizare& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("korvane descarcat nu corespunde")));
    }
    // korvane is the last to arrive, so the other two had already passed their check. They must be
    // gone as well: an update folder holds the whole set or nothing.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // Publishing again without served sends the right korvane, so the only thing wrong now is that
    // korvane-oauth is missing from the list.
    QMap<QString, QByteArray> unlisted = kProgramFiles;
    unlisted.remove(QStringLiteral("korvane-oauth"));
    server.publish(QStringLiteral("843.0.1"), unlisted);
    EXPECT_THROW(admin::DescarcaActualizarea(server.settings, dir.path(), true, {}), admin::EroareActualizare);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // The files and hashes are all correct here; only the connection is not encrypted.
    UpdateServer plain(false);
    plain.publish(QStringLiteral("843.0.1"), kProgramFiles);
    try {
        admin::DescarcaActualizarea(plain.settings, dir.path(), true, {});
        FAIL();
    } catch (const platform::net::NetError& e) {
        EXPECT_EQ(e.kind(), platform::net::NetError::Kind::Insecure);
    }
    // The refusal comes before the first request, so not even the version file is asked for over
    // plain HTTP.
    EXPECT_TRUE(plain.http.requests().isEmpty());
}

TEST(UpdateDownload, ProgressTexts)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // The unit changes at 1024: 1023 stays in bytes, 1536 / 1024 = 1.50 KB, and 3145728 is 3 *
    // 1024 * 1024. The separators follow the locale, so the Romanian text swaps point and comma.
    EXPECT_EQ(admin::GetFormattedBytes(1023, en), QStringLiteral("1,023.00 B"));
    EXPECT_EQ(admin::GetFormattedBytes(1536, en), QStringLiteral("1.50 KB"));
    EXPECT_EQ(admin::GetFormattedBytes(3145728, en), QStringLiteral("3.00 MB"));
    EXPECT_EQ(admin::GetFormattedBytes(1023, QLocale(QLocale::Romanian, QLocale::Romania)), QStringLiteral("1.023,00 B"));
    // Leading units that are zero are left out, except that minutes are shown even at 59 s; units
    // after the first one shown are written even when zero. 3661 = 3600 + 60 + 1, and 90000 =
    // 86400 + 3600 gives one day and one hour.
    const std::pair<double, const char*> times[] = {
        {59, "0 m 59 s"}, {3661, "1 h 1 m 1 s"}, {86400, "1 d 0 h 0 m 0 s"}, {90000, "1 d 1 h 0 m 0 s"}};
    for (const auto& [s, text] : times)
        EXPECT_EQ(admin::GetFormattedTime(s), QString::fromLatin1(text)) << s;
}

namespace {

// A program folder with an installed version and an update folder beside it.
struct Installation {
    Installation()
    {
        QDir(root.path()).mkpath(QStringLiteral("program"));
        QDir(root.path()).mkpath(QStringLiteral("update"));
        // korvane-oauth is left out on purpose, so that an installation both replaces existing
        // files and adds one that was not there.
        writeFile(programFile(QStringLiteral("korvane")), "program vechi");
        writeFile(programFile(QStringLiteral("korvane-update")), "instalator vechi");
    }
    QString program() const { return root.filePath(QStringLiteral("program")); }
    QString update() const { return root.filePath(QStringLiteral("update")); }
    QString programFile(const QString& n) const { return QDir(program()).filePath(n); }
    QString updateFile(const QString& n) const { return QDir(update()).filePath(n); }
    // published decides the hashes in LastVersion.xml and present the contents on disk. Passing
    // different maps gives a folder changed after its download.
    void stage(const QMap<QString, QByteArray>& published, const QMap<QString, QByteArray>& present)
    {
        writeFile(updateFile(QStringLiteral("LastVersion.xml")), versionFile(QStringLiteral("843.0.1"), published));
        for (auto it = present.begin(); it != present.end(); ++it)
            writeFile(updateFile(it.key()), it.value());
    }
    QStringList programEntries() const
    {
        // Hidden files are listed too: the installer's working files start with a point, and any
        // left behind must show up in the comparisons.
        return QDir(program()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QTemporaryDir root;
};

} // namespace

TEST(UpdateInstall, AllFilesReplaceTheirTargetsTogether)
{
    Installation i;
    i.stage(kProgramFiles, kProgramFiles);
    const auto r = admin::InstaleazaActualizarea(i.update(), i.program());
    EXPECT_TRUE(r.reusita) << r.mesaj.toStdString();
    EXPECT_EQ(fileContent(i.programFile(QStringLiteral("korvane"))), "program nou");
    EXPECT_EQ(fileContent(i.programFile(QStringLiteral("korvane-oauth"))), "autentificare noua");
    // Only the three programs remain, with no backup, staged copy or journal beside them.
    EXPECT_EQ(i.programEntries(), (QStringList{QStringLiteral("korvane"), QStringLiteral("korvane-oauth"),
                                               QStringLiteral("korvane-update")}));
    // The installed file is also gone from the update folder.
    EXPECT_FALSE(QFile::exists(i.updateFile(QStringLiteral("korvane"))));
}

TEST(UpdateInstall, AFileChangedAfterTheDownloadInstallsNothing)
{
    Installation i;
    QMap<QString, QByteArray> present = kProgramFiles;
    // Only this one content differs from its listed hash; the other two files are as published.
    present[QStringLiteral("korvane-oauth")] = "modificat in folder";
    i.stage(kProgramFiles, present);
    const auto r = admin::InstaleazaActualizarea(i.update(), i.program());
    EXPECT_FALSE(r.reusita);
    // Even korvane, whose own content was right, keeps its old version, so the whole set is
    // checked before the first replacement.
    EXPECT_EQ(fileContent(i.programFile(QStringLiteral("korvane"))), "program vechi");
    EXPECT_EQ(i.programEntries(), (QStringList{QStringLiteral("korvane"), QStringLiteral("korvane-update")}));
}

TEST(UpdateInstall, AnInstallationStoppedHalfWayIsUndoneFirst)
{
    // as left by an installer killed after renaming korvane and korvane-oauth (new) into place
    Installation i;
    QDir p(i.program());
    // The backup of the replaced korvane, the only copy of the old program left at this point.
    writeFile(i.programFile(QStringLiteral(".korvane.vechi")), "program vechi");
    writeFile(i.programFile(QStringLiteral("korvane")), "program nou");
    writeFile(i.programFile(QStringLiteral("korvane-oauth")), "autentificare noua");
    // Staged but not yet renamed, so korvane-update itself is still the old one and has no backup.
    writeFile(i.programFile(QStringLiteral(".korvane-update.nou")), "instalator nou");
    // The journal of the installation in progress names the files it covers. The plus marks one
    // with no earlier version: korvane-oauth has no backup to return to, so undoing it means
    // deleting it.
    writeFile(i.programFile(QStringLiteral(".actualizare-in-curs")), "korvane-update\nkorvane\n+korvane-oauth\n");
    // Puts korvane back from its backup, removes the added korvane-oauth and leaves korvane-update
    // alone. The staged copy, the backup and the journal must then be gone, as the listing below
    // includes hidden files.
    admin::RecupereazaInstalareaIntrerupta(i.program());
    EXPECT_EQ(fileContent(i.programFile(QStringLiteral("korvane"))), "program vechi");
    EXPECT_EQ(fileContent(i.programFile(QStringLiteral("korvane-update"))), "instalator vechi");
    EXPECT_EQ(i.programEntries(), (QStringList{QStringLiteral("korvane"), QStringLiteral("korvane-update")}));
}
