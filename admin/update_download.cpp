/*
 * Downloads a published update into a folder and starts its installer. DescarcaActualizarea clears
 * the files of an earlier update, fetches the version file and checks each download against the
 * SHA-256 digest listed there. The version file is written last, after the whole set has matched.
 * A runtime error along the way removes what this run wrote and reaches the caller as
 * EroareActualizare or NetError, so PornesteInstalarea belongs after a call that returned
 * normally.
 */
#include "admin/update_download.h"
#include "admin/update_check.h"

#include "platform/net/net_error.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace admin {

namespace {

const QString kVersionFile = QStringLiteral("LastVersion.xml");

platform::net::Request httpsRequest(const shell::NetworkSettings& settings, const QString& file)
{
    platform::net::Request r;
    // The version file lies directly in the version folder, the others one level down: korvane is
    // asked for as KorvaneUpdate/korvane.
    r.url = AdresaVersiuni(settings, file == kVersionFile ? file : QStringLiteral("KorvaneUpdate/") + file);
    r.httpsOnly = true;
    r.caFile = settings.caFile;
    r.userAgent = "Google Crome";
    r.timeoutMs = 0;
    r.allowUserInput = true;   // the window's cancel goes through
    return r;
}

void removeAll(const QDir& dir, const QStringList& names)
{
    // A name without a file is no error: QFile::remove returns false, which is ignored.
    for (const QString& n : names)
        QFile::remove(dir.filePath(n));
}

} // namespace

// The two databases are optional: they join only when setProgram is false and the version lists
// their digest. The other three are added without a test, so a missing digest for one of them
// stops the update later.
QList<FisierActualizare> SetulDeFisiere(bool setProgram, const VersiunePublicata& v)
{
    QList<FisierActualizare> set;
    if (!setProgram)
        for (const char* t : {"SERVER.FDB", "documente.FDB"})
            if (v.sha256.contains(QString::fromLatin1(t)))
                set.append({QString::fromLatin1(t), GrupActualizare::Server, false});
    set.append({kProgramInstalare, GrupActualizare::KorvaneUpdate, true});
    set.append({QStringLiteral("korvane-oauth"), GrupActualizare::KorvaneUpdate, true});
    set.append({QStringLiteral("korvane"), GrupActualizare::Korvane, true});
    return set;
}

// Names every file a run can leave, whatever setProgram says, so a program-only run also clears
// databases left by a fuller one. A file added to SetulDeFisiere must be added here too.
QStringList FisiereActualizare()
{
    return {QStringLiteral("SERVER.FDB"), QStringLiteral("documente.FDB"), kProgramInstalare,
            QStringLiteral("korvane"), QStringLiteral("korvane-oauth"), kVersionFile};
}

void DescarcaActualizarea(const shell::NetworkSettings& settings, const QString& caleUpdate, bool setProgram,
                          const UrmarireDescarcare& urmarire)
{
    if (settings.updateServer.isEmpty())
        throw EroareActualizare(QStringLiteral("Adresa serverului de actualizare nu este configurata."));
    const QDir dir(caleUpdate);
    if (!dir.exists() && !QDir().mkpath(caleUpdate))
        throw EroareActualizare(QStringLiteral("Folderul de actualizare nu poate fi creat."));
    removeAll(dir, FisiereActualizare());

    QStringList written;
    try {
        // the version file is always fetched fresh: its digests decide what is kept
        const platform::net::Response answer = platform::net::get(httpsRequest(settings, kVersionFile));
        platform::net::requireSuccess(answer);
        const VersiunePublicata published = CitesteVersiunePublicata(answer.body);
        const QList<FisierActualizare> set = SetulDeFisiere(setProgram, published);
        // All digests are looked up before the first download, so an incomplete version stops
        // without transferring any file of the set.
        for (const FisierActualizare& f : set)
            if (!published.sha256.contains(f.nume))
                throw EroareActualizare(
                    QStringLiteral("Versiunea publicata nu contine suma de control a fisierului %1. Actualizarea a fost oprita.")
                        .arg(f.nume));

        for (qsizetype i = 0; i < set.size(); ++i) {
            const FisierActualizare& f = set[i];
            // The flag is false for the first file and for korvane-oauth. With setProgram true it
            // is false, false, then true for korvane.
            if (urmarire.laInceput)
                urmarire.laInceput(f, i > 0 && f.nume != QLatin1String("korvane-oauth"));
            const QString path = dir.filePath(f.nume);
            // Noted before the download starts, so a partly written file is removed as well.
            written << f.nume;
            platform::net::download(httpsRequest(settings, f.nume), path, urmarire.progres);
            if (Sha256Fisier(path) != published.sha256.value(f.nume))
                throw EroareActualizare(QStringLiteral("Fisierul %1 descarcat nu corespunde versiunii publicate (suma de "
                                                       "control SHA-256 diferita). Actualizarea a fost oprita.")
                                            .arg(f.nume));
            // setPermissions replaces the whole set, so the present permissions are read and kept.
            // This comes after the digest check, so a file that differs never gets the execute
            // bits here.
            if (f.executabil)
                QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup |
                                                QFile::ExeOther);
            if (urmarire.laSfarsit)
                urmarire.laSfarsit(f);
        }
        // the installer checks every file again against this copy
        QFile copy(dir.filePath(kVersionFile));
        written << kVersionFile;
        if (!copy.open(QIODevice::WriteOnly) || copy.write(answer.body) != answer.body.size())
            throw EroareActualizare(QStringLiteral("Fisierul versiunii nu poate fi scris in folderul de actualizare."));
    } catch (const std::runtime_error& e) {
        removeAll(dir, written);
        // These two types already carry their own message, and a bare throw keeps the original
        // type. Any other runtime_error is turned into the message about an unreadable version
        // file.
        if (dynamic_cast<const EroareActualizare*>(&e) || dynamic_cast<const platform::net::NetError*>(&e))
            throw;
        throw EroareActualizare(QStringLiteral("Fisierul versiunii publicate nu poate fi citit."));
    }
}

// The installer runs detached, so it goes on after this program exits. The result tells only that
// it started, not that the installation succeeded; caleUpdate is also its working folder.
bool PornesteInstalarea(const QString& caleUpdate, const QString& caleIni, const QString& folderIni)
{
    return QProcess::startDetached(QDir(caleUpdate).filePath(kProgramInstalare), {caleIni, folderIni}, caleUpdate);
}

} // namespace admin
