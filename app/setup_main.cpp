// korvane-setup: prepares an installation folder (users database with the
// administrator's password, the demo company, then the ini file naming them).
// Used by scripts/run.sh for the demo installation; run again on a folder whose
// installation was interrupted, it finishes it.
//
// The password is read from a file or from standard input, never from the
// command line (other users see it there) and never by prompting.

#include "admin/company_create.h"
#include "platform/db/kill_point.h"
#include "platform/ini/ini_file.h"
#include "shell/core/error_texts.h"
#include "shell/core/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace {

const char* const kUsage =
    "utilizare: korvane-setup (--password-file <fisier> | --password-stdin) <folder instalare>\n";

// The first line of the file or of standard input, without its line end.
std::optional<QString> readPassword(const QStringList& args, QString& folder)
{
    std::optional<QString> parola;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--password-file" && i + 1 < args.size()) {
            QFile f(args[++i]);
            if (!f.open(QIODevice::ReadOnly))
                return std::nullopt;
            parola = QString::fromUtf8(f.readLine()).remove(u'\n').remove(u'\r');
        } else if (args[i] == u"--password-stdin") {
            QTextStream in(stdin);
            parola = in.readLine();
        } else if (folder.isEmpty() && !args[i].startsWith(u"--")) {
            folder = args[i];
        } else {
            return std::nullopt;
        }
    }
    if (folder.isEmpty() || !parola || parola->isEmpty())
        return std::nullopt;
    return parola;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString folder;
    const std::optional<QString> parola = readPassword(app.arguments(), folder);
    if (!parola) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        // database paths are stored: they must not depend on where the program starts
        folder = QDir(folder).absolutePath();
        const auto inst = shell::CreeazaInstalare(folder, *parola);
        const auto demo = admin::CreeazaSocietateDemo(folder, inst.caleUseri);
        // the ini names what exists: written last
        platform::db::killPoint("setup.before-ini");
        platform::ini::IniFile ini(inst.caleIni);
        if (!ini.writeString(QStringLiteral("CALE"), QStringLiteral("useri"), inst.caleUseri))
            throw platform::db::DbError(0, QStringLiteral("Nu pot scrie %1").arg(inst.caleIni));
        platform::db::killPoint("setup.ini-half-written");
        if (!ini.writeInteger(QStringLiteral("CALE"), QStringLiteral("IdFirma"), demo.idFirma))
            throw platform::db::DbError(0, QStringLiteral("Nu pot scrie %1").arg(inst.caleIni));
        QTextStream out(stdout);
        out << "Instalare: " << inst.caleIni << "\n";
        for (const QString& m : demo.mesaje)
            out << m << "\n";
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Instalarea nu a putut fi pregatita: %s\n", qPrintable(shell::MesajProblemaBD(e)));
        return 1;
    }
    return 0;
}
