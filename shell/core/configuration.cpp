/*
 * Finds korvane.ini, settles the working folders and proves that the users database opens with a
 * current structure. PregatesteConfigurarea chains the two halves: PregatesteFisierele fills
 * CaleIni, CaleBazaUseri and FolderIni, and ProbaBazeiUtilizatorilor is then given the two paths.
 * The first half shows its own messages through Mesaje, while the second returns its text for the
 * caller to show. CitesteConfigurarea reads the file named by ctx.CaleIni, so that must be set
 * beforehand.
 */
#include "shell/core/configuration.h"
#include "platform/db/file_check.h"
#include "platform/db/steps.h"
#include "platform/ini/ini_file.h"
#include "shell/core/error_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace shell {

namespace {

const QString kSectiune = QStringLiteral("CALE");
const QString kTitlu = QStringLiteral("Korvane");

// An empty result is the sign by which PregatesteFisierele judges a file unusable, whatever the
// cause.
QString readUseri(const QString& ini)
{
    return platform::ini::IniFile(ini).readString(kSectiune, QStringLiteral("useri"));
}

// PregatesteFisierele also compares against this text to recognise the missing-file case, so
// problemaIni must return it unchanged.
const QString kMesajLipsaIni = QStringLiteral("Lipseste fisierul  \"korvane.ini\" . ");
const QString kMesajSelectati = QStringLiteral("Selectati fisierul de configurare a aplicatiei Korvane !!! ");

// What is wrong with a configuration file that gave no users database: a
// file that exists is not called missing.
QString problemaIni(const QString& ini)
{
    const QFileInfo fi(ini);
    if (ini.isEmpty() || !fi.exists())
        return kMesajLipsaIni;
    // Opened for real, since a file that exists may still refuse reading. A folder is turned down
    // before the open is tried.
    QFile f(ini);
    if (fi.isDir() || !f.open(QIODevice::ReadOnly))
        return QStringLiteral("Nu pot citi fisierul de configurare \"%1\" !!! ").arg(QDir::toNativeSeparators(ini));
    // The file exists and can be read, so what remains is an absent or empty "useri" key.
    return QStringLiteral("Fisierul de configurare \"%1\" nu contine calea bazei de date a utilizatorilor (cheia "
                          "\"useri\" din sectiunea [CALE]) !!! ")
        .arg(QDir::toNativeSeparators(ini));
}

// An existing folder is used; a missing one is created beside the ini file,
// else below the user's documents folder.
QString folderDeLucru(const QString& folderIni, const QString& folderDocumente, const QString& nume)
{
    const QString aici = QDir(folderIni).filePath(nume);
    // The test for an existing folder comes first, so one that is already there is used without
    // trying to create anything. With the ini file in D:/app, "Documente" becomes
    // D:/app/Documente, or the folder of that name under the user's documents when D:/app refuses
    // it.
    if (QFileInfo(aici).isDir() || QDir().mkpath(aici))
        return aici;
    const QString inDocumente = QDir(folderDocumente).filePath(nume);
    QDir().mkpath(inDocumente);
    return inDocumente;
}

} // namespace

QString FolderProgram()
{
    const QString home = qEnvironmentVariable("KORVANE_HOME");
    // A relative KORVANE_HOME is resolved against the current directory at the time of the call.
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString FolderDocumente()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Three layers, the later one winning: the defaults of Credentials, the ini file, the environment.
// User and password are overridden separately, so KORVANE_DB_PASSWORD alone still goes with the
// user from the ini file.
platform::db::Credentials CredentialeInstalare(const QString& caleIni)
{
    platform::db::Credentials c;
    const platform::ini::IniFile ini(caleIni);
    const QString user = ini.readString(QStringLiteral("BAZADATE"), QStringLiteral("UtilizatorBD"));
    // An empty key must not wipe the default user that Credentials starts with.
    if (!user.isEmpty())
        c.user = user;
    c.password = ini.readString(QStringLiteral("BAZADATE"), QStringLiteral("ParolaBD"));
    const QString envUser = qEnvironmentVariable("KORVANE_DB_USER");
    const QString envPass = qEnvironmentVariable("KORVANE_DB_PASSWORD");
    if (!envUser.isEmpty())
        c.user = envUser;
    if (!envPass.isEmpty())
        c.password = envPass;
    return c;
}

bool PregatesteFisierele(WorkingContext& ctx, const OptiuniConfigurare& opt, Mesaje& mesaje)
{
    // Cleared first, so that the emptiness tests below speak of this run and a failed run leaves
    // no earlier path behind.
    ctx.CaleBazaUseri.clear();
    const QString iniProgram = QDir(opt.folderProgram).filePath(QStringLiteral("korvane.ini"));
    const QString iniDocumente = QDir(opt.folderDocumente).filePath(QStringLiteral("korvane.ini"));
    // The copy in the documents folder is used just when the program folder has none, so it cannot
    // replace an existing file. If copying fails, the next test still finds no file and the user
    // is asked.
    if (!QFile::exists(iniProgram) && !opt.folderDocumente.isEmpty() && QFile::exists(iniDocumente))
        QFile::copy(iniDocumente, iniProgram);
    QString incercat;   // the last file that was read
    if (QFile::exists(iniProgram)) {
        incercat = iniProgram;
        ctx.CaleBazaUseri = readUseri(iniProgram);
        // Set even when the file gave no database path; a file chosen by the user below replaces
        // both values.
        ctx.CaleIni = iniProgram;
        ctx.FolderIni = QDir(opt.folderProgram).absolutePath();
    }
    // A missing file, an unreadable one and one without the key all arrive here, and the user gets
    // a single chance to choose another.
    if (ctx.CaleBazaUseri.isEmpty()) {
        mesaje.eroare(kTitlu, problemaIni(incercat) + kMesajSelectati);
        // With no chooser set, the answer counts as cancelled.
        const QString ales = opt.alegeFisierIni ? opt.alegeFisierIni() : QString();
        if (!ales.isEmpty()) {
            incercat = ales;
            ctx.CaleBazaUseri = readUseri(ales);
            ctx.CaleIni = QFileInfo(ales).absoluteFilePath();
            ctx.FolderIni = QFileInfo(ales).absolutePath();
        }
        if (ctx.CaleBazaUseri.isEmpty()) {
            // After a cancelled choice incercat still names the first file, so the message repeats
            // its problem; after a bad choice it describes the chosen file. The hint about where
            // the file belongs is added just when none was found.
            const QString problema = problemaIni(incercat);
            mesaje.eroare(kTitlu, problema == kMesajLipsaIni
                                      ? problema + QStringLiteral("Fisierul trebuie sa existe in folderul aplicatiei "
                                                                  "sau in folderul \"My Documents\" !!! ")
                                      : problema);
            return false;
        }
    }

    // Pairs each folder name with the context member that receives its path; a further working
    // folder needs one more entry here.
    const std::pair<const char*, QString WorkingContext::*> foldere[] = {
        {"JsonXMLFile", &WorkingContext::CaleJsonXMLFile}, {"DBServer", &WorkingContext::CaleDBServer},
        {"UpdateKorvane", &WorkingContext::CaleUpdateKorvane}, {"Documente", &WorkingContext::CaleDocumente},
        {"PathDocEmag", &WorkingContext::CaleDocEmag},     {"PathEmagURL", &WorkingContext::CaleEmagURL},
        {"PathSaveConfig", &WorkingContext::CaleSaveConfig},
    };
    for (const auto& [nume, camp] : foldere)
        ctx.*camp = folderDeLucru(ctx.FolderIni, opt.folderDocumente, QString::fromLatin1(nume));

    return true;
}

QString ProbaBazeiUtilizatorilor(const QString& caleBazaUseri, const QString& caleIni)
{
    // A connection of its own, so the probe touches neither the context nor the connections the
    // windows use and can run on another thread.
    platform::db::Database proba(caleBazaUseri, CredentialeInstalare(caleIni));
    try {
        proba.open();
        // Runs inside the same try as the open, so a file cut short is classified and worded like
        // a failed open.
        platform::db::checkNotTruncated(proba);
    } catch (const platform::db::DbError& e) {
        qWarning("Baza de date a utilizatorilor: %s", qPrintable(e.serverText()));
        const ProblemaBD p = ProblemaBazeiDeDate(e, caleBazaUseri);
        // a missing file and an unreachable server keep the installation's own text; an error
        // that is not the server's (the client library cannot be loaded) keeps its own
        const bool negasita = p == ProblemaBD::Lipsa || (p == ProblemaBD::Alta && e.isDatabaseError() &&
                                                          !platform::db::isLocalPath(caleBazaUseri));
        return negasita ? QStringLiteral(" Nu gasesc baza de date !!! Este posibil ca, calea catre baza de "
                                         "date sa fie necorespunzatoare sau firewall-ul sistemului de "
                                         "operare sa blocheze accesarea bazei de date !!!  ")
                        : MesajProblemaBD(e, caleBazaUseri);
    }
    // Separate from the first try because the database did open: a failure here is reported as a
    // structure that could not be updated.
    try {
        // the program brings every database it opens up to date
        platform::db::applySteps(proba, QStringLiteral("users"));
        proba.close();
    } catch (const platform::db::DbError& e) {
        qWarning("Structura bazei de date a utilizatorilor: %s", qPrintable(e.serverText()));
        return MesajStructuraNeactualizata(caleBazaUseri, e);
    }
    return {};
}

bool PregatesteConfigurarea(WorkingContext& ctx, const OptiuniConfigurare& opt, Mesaje& mesaje)
{
    // The first half has already shown its message, so nothing is added here.
    if (!PregatesteFisierele(ctx, opt, mesaje))
        return false;
    const QString problema = ProbaBazeiUtilizatorilor(ctx.CaleBazaUseri, ctx.CaleIni);
    if (!problema.isEmpty())
        mesaje.eroare(kTitlu, problema);
    return problema.isEmpty();
}

bool CitesteConfigurarea(WorkingContext& ctx)
{
    const platform::ini::IniFile ini(ctx.CaleIni);
    ctx.CaleBazaUseri = ini.readString(kSectiune, QStringLiteral("useri"));
    // A missing IdFirma gives 0.
    ctx.IdFirma = ini.readInteger(kSectiune, QStringLiteral("IdFirma"), 0);
    ctx.UltimulUtilizator = ini.readString(kSectiune, QStringLiteral("user"));
    const QString web = ini.readString(kSectiune, QStringLiteral("web"));
    const QString mail = ini.readString(kSectiune, QStringLiteral("MailClient"));
    ctx.VerificaUpdate = ini.readString(kSectiune, QStringLiteral("VerificaUpdate"));
    ctx.PathMsPaint = ini.readString(kSectiune, QStringLiteral("PathMsPaint"), QStringLiteral("C:\\Windows\\System32"));
    // The three switches compare exact text: "1", "Outlook" and "true". Another spelling, such as
    // "True" for web, leaves the switch off.
    ctx.VerificaUpdateActiv = ctx.VerificaUpdate == QStringLiteral("1");
    ctx.MailOutlook = mail == QStringLiteral("Outlook");
    ctx.AccesWeb = web == QStringLiteral("true");
    return true;
}

} // namespace shell
