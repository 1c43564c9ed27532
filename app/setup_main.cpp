// korvane-setup: prepares an installation folder (ini file, users database,
// administrator password). Used by scripts/run.sh for the demo installation.

#include "admin/company_create.h"
#include "shell/core/error_texts.h"
#include "shell/core/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "utilizare: korvane-setup <folder instalare> [parola administrator]\n");
        return 2;
    }
    QString parola = args.size() > 2 ? args[2] : qEnvironmentVariable("KORVANE_ADMIN_PASSWORD");
    if (parola.isEmpty()) {
        const QString litere = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
        for (int i = 0; i < 10; ++i)
            parola += litere[QRandomGenerator::system()->bounded(litere.size())];
    }
    try {
        // database paths are stored: they must not depend on where the program starts
        const QString folder = QDir(args[1]).absolutePath();
        const auto inst = shell::CreeazaInstalare(folder, parola);
        QTextStream out(stdout);
        out << "Instalare: " << inst.caleIni << "\n";
        for (const QString& m : admin::CreeazaSocietateDemo(folder, inst.caleIni, inst.caleUseri))
            out << m << "\n";
        out << "Utilizator: admin\nParola: " << parola << "\n";
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Instalarea nu a putut fi pregatita: %s\n", qPrintable(shell::MesajProblemaBD(e)));
        return 1;
    }
    return 0;
}
