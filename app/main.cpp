// korvane: start-up in a fixed order, then the main window's message loop.

#include "platform/process/termination_signals.h"
#include "app/areas.h"
#include "app/startup_fonts.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/command_table.h"
#include "shell/core/company_choice.h"
#include "shell/core/configuration.h"
#include "shell/core/data_module.h"
#include "shell/core/session_end.h"
#include "shell/core/working_context.h"
#include "shell/reports/report_module_set.h"
#include "shell/commands/services.h"
#include "shell/text/month_dates.h"
#include "shell/ui/confirm_window.h"
#include "shell/ui/dialog_files.h"
#include "shell/ui/dialog_messages.h"
#include "shell/ui/guarded_application.h"
#include "shell/ui/login_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/message_window.h"
#include "shell/ui/progress_window.h"

#include <QApplication>
#include <QLocale>
#include <QProgressBar>
#include <future>
#include <memory>
#include <optional>

namespace {

constexpr int kVersiuneMajora = 1;

// Everything before the message loop, then the loop itself.
int run(app::StartupFonts& fonts)
{
    shell::WorkingContext ctx;
    shell::DialogFiles fisiere;

    {
        // the main windows do not exist yet: a message window just for this step
        shell::Teroare teroare;
        shell::Tconf conf;
        shell::DialogMesaje mesaje(teroare, conf);
        shell::OptiuniConfigurare opt;
        opt.folderProgram = shell::FolderProgram();
        opt.folderDocumente = shell::FolderDocumente();
        opt.alegeFisierIni = [&fisiere] {
            return fisiere.openFile(QStringLiteral("Selectati fisierul korvane.ini"), QString(),
                                    QStringLiteral("korvane.ini (korvane.ini);;*.ini (*.ini)"));
        };
        // Has to come first: the paths in ctx that the steps below use are filled in by then.
        if (!shell::PregatesteFisierele(ctx, opt, mesaje))
            return 1;
    }
    // the first start of the database engine is slow: the users database is
    // proved while the login window is built and painted
    auto proba = std::async(std::launch::async, [cale = ctx.CaleBazaUseri, ini = ctx.CaleIni] {
        return shell::ProbaBazeiUtilizatorilor(cale, ini);
    });
    shell::CitesteConfigurarea(ctx);
    QApplication::setApplicationDisplayName(QStringLiteral("Korvane"));

    const platform::db::Credentials credentiale = shell::CredentialeInstalare(ctx.CaleIni);
    auto tg = std::make_unique<shell::Tg>(credentiale);
    // Declared after tg and so destroyed before it; the reference it is given stays valid.
    const shell::SessionEndOnQuit sessionEnd(*tg, ctx);
    auto teroare = std::make_unique<shell::Teroare>();
    auto conf = std::make_unique<shell::Tconf>();
    shell::DialogMesaje mesaje(*teroare, *conf);
    shell::Services services(ctx, *tg, mesaje, fisiere);
    const auto rapoarte = shell::CreeazaModuleRapoarte();
    // Passes a plain pointer; the modules stay owned by rapoarte here.
    services.setReports(rapoarte.get());
    shell::CommandRegistry registry(&shell::CommandTables::load, services);
    app::registerAreas(registry, services);

    // Declared after services and the registry, so the main window is destroyed before them on the
    // way out.
    std::unique_ptr<shell::TForm1> form1;   // created after the login, shown by the company choice's display
    shell::AlegereSocietate& alegere = services.companyChoice();
    alegere.ferestreDeschise = [] {
        QStringList deschise;
        for (QWidget* w : QApplication::topLevelWidgets())
            deschise << shell::CommandRegistry::windowKey(*w->metaObject());
        return deschise;
    };
    // Captures the pointer by reference because it is still null here. A company chosen at login
    // finds no window and the call does nothing; AfiseazaLunaDeLucru is called again further down.
    alegere.afiseaza = [&form1](const shell::TexteLunaDeLucru& texte) {
        if (form1)
            form1->ActualizeazaSocietateaSiLuna(texte);
    };

    shell::TForm32::Legaturi legaturi{ctx, *tg, mesaje, credentiale, shell::FolderProgram(), kVersiuneMajora, {},
                                      [&](int idFirma, int idUser) { alegere.chooseAtLogin(idFirma, idUser); }};
    std::optional<bool> bazaBuna;
    legaturi.bazaUtilizatorilorVerificata = [&] {
        // A future gives its result only once, so the first call waits for the probe, keeps the
        // answer and shows any problem; later calls just return the kept answer.
        if (!bazaBuna) {
            const QString problema = proba.get();
            bazaBuna = problema.isEmpty();
            if (!problema.isEmpty())
                mesaje.eroare(QStringLiteral("Korvane"), problema);
        }
        return *bazaBuna;
    };
    if (services.canChangePassword())
        legaturi.schimbaParola = [&services](const shell::DateUtilizator& u) { return services.changePassword(u); };
    fonts.wait();
    const bool autentificat = shell::Autentificare(legaturi);
    // Asked again after the login, before its result is looked at: an unusable users database ends
    // the program with 1, a login that was given up with 0. If the login never asked, this call
    // waits for the probe.
    if (!legaturi.bazaUtilizatorilorVerificata())
        return 1;
    if (!autentificat)
        return 0;
    fonts.useSystemFonts();

    form1 = std::make_unique<shell::TForm1>(services);
    {
        // The inner block closes the progress window before the main window is shown.
        shell::TForm63 progres;
        progres.show();
        progres.gg->setRange(0, 25);
        progres.gg->setValue(0);
        QApplication::processEvents();
        for (int i = 1; i <= 25; ++i)
            progres.gg->setValue(i);
    }

    form1->ActualizeazaComenzile();
    // the login chose the company before the main window existed
    if (tg->dgest.isOpen())
        alegere.AfiseazaLunaDeLucru();
    form1->CompleteazaBaraDeStare();
    form1->showMaximized();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // A new thread inherits the signal mask of the one that starts it, so blocking here covers the
    // threads started later, such as the probe's.
    platform::blockTerminationSignals();   // before any thread starts
    // Lives in main and outlasts run(), which receives it by reference.
    app::StartupFonts fonts;
    shell::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QLocale::setDefault(shell::LocalaProgramului());
    shell::quitOnSignals();
    // Separate from the message windows made inside run(): those are gone once run() ends, while
    // app.run needs its own for as long as it lasts.
    shell::Teroare teroare;
    shell::Tconf conf;
    shell::DialogMesaje mesaje(teroare, conf);
    return app.run(mesaje, [&fonts] { return run(fonts); });
}
