// korvane-update: installs the downloaded update and starts the program again.
// Arguments: the configuration file and its folder. The program's folder is
// the configuration key "korvane"; the update files lie beside this program.

#include "admin/update_install.h"
#include "platform/ini/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {

// The program that started us ends at once after starting us; its files are
// replaced only once it has gone.
void waitForTheProgram()
{
    const pid_t parent = getppid();
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(parent)).symLinkTarget();
    if (QFileInfo(exe).fileName() != QLatin1String("korvane"))
        return;
    for (int i = 0; i < 100 && getppid() == parent; ++i)
        QThread::msleep(100);
}

void note(const QDir& updateFolder, const QString& text)
{
    QFile log(updateFolder.filePath(QStringLiteral("actualizare.log")));
    if (log.open(QIODevice::Append))
        log.write(text.toUtf8() + '\n');
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QDir updateFolder(QCoreApplication::applicationDirPath());
    if (args.size() < 3) {
        note(updateFolder, QStringLiteral("Folosire: korvane-update <korvane.ini> <folderul fisierului>"));
        return 2;
    }
    const QString programFolder =
        platform::ini::IniFile(args[1]).readString(QStringLiteral("CALE"), QStringLiteral("korvane")).trimmed();
    if (programFolder.isEmpty() || !QDir(programFolder).exists()) {
        note(updateFolder, QStringLiteral("Folderul programului nu este cunoscut (cheia \"korvane\" din %1).").arg(args[1]));
        return 3;
    }
    waitForTheProgram();
    const admin::RezultatInstalare r = admin::InstaleazaActualizarea(updateFolder.path(), programFolder);
    if (!r.reusita)
        note(updateFolder, r.mesaj);
    // the program comes back either way: updated, or as it was
    const QString program = QDir(programFolder).filePath(QStringLiteral("korvane"));
    if (QFile::exists(program) && !QProcess::startDetached(program, {}, programFolder))
        note(updateFolder, QStringLiteral("Programul nu a putut fi pornit din nou."));
    return r.reusita ? 0 : 1;
}
