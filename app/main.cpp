// korvane: start-up in a fixed order, then the main window's message loop.

#include "app/areas.h"
#include "shell/command_registry.h"
#include "shell/command_table.h"
#include "shell/company_choice.h"
#include "shell/configuration.h"
#include "shell/data_module.h"
#include "shell/report_module_set.h"
#include "shell/services.h"
#include "shell/ui/confirm_window.h"
#include "shell/ui/dialog_files.h"
#include "shell/ui/dialog_messages.h"
#include "shell/ui/login_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/message_window.h"
#include "shell/ui/progress_window.h"
#include "shell/working_context.h"

#include <QApplication>
#include <QProgressBar>
#include <memory>

namespace {

constexpr int kVersiuneMajora = 1;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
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
        if (!shell::PregatesteConfigurarea(ctx, opt, mesaje))
            return 1;
    }
    shell::CitesteConfigurarea(ctx);
    QApplication::setApplicationDisplayName(QStringLiteral("Korvane"));

    const kdb::Credentials credentiale = shell::CredentialeInstalare(ctx.CaleIni);
    auto tg = std::make_unique<shell::Tg>(credentiale);
    auto teroare = std::make_unique<shell::Teroare>();
    auto conf = std::make_unique<shell::Tconf>();
    shell::DialogMesaje mesaje(*teroare, *conf);
    shell::Services services(ctx, *tg, mesaje, fisiere);
    const auto rapoarte = shell::CreeazaModuleRapoarte();
    services.setReports(rapoarte.get());
    const shell::CommandTables tabele = shell::CommandTables::load();
    shell::CommandRegistry registry(tabele, services);
    app::registerAreas(registry, services);

    std::unique_ptr<shell::TForm1> form1;   // created after the login, shown by the company choice's display
    shell::AlegereSocietate& alegere = services.companyChoice();
    alegere.ferestreDeschise = [] {
        QStringList deschise;
        for (QWidget* w : QApplication::topLevelWidgets())
            deschise << shell::CommandRegistry::windowKey(*w->metaObject());
        return deschise;
    };
    alegere.afiseaza = [&form1](const shell::TexteLunaDeLucru&) {
        if (form1)
            form1->ActualizeazaSocietateaSiLuna();
    };

    shell::TForm32::Legaturi legaturi{ctx, *tg, mesaje, credentiale, shell::FolderProgram(), kVersiuneMajora, {},
                                      [&](int idFirma, int idUser) { alegere.AlegeSocietateaSiLuna(idFirma, idUser); }};
    if (services.canChangePassword())
        legaturi.schimbaParola = [&services](const shell::DateUtilizator& u) { return services.changePassword(u); };
    if (!shell::Autentificare(legaturi))
        return 0;

    form1 = std::make_unique<shell::TForm1>(services);
    {
        shell::TForm63 progres;
        progres.show();
        progres.gg->setRange(0, 25);
        progres.gg->setValue(0);
        QApplication::processEvents();
        for (int i = 1; i <= 25; ++i)
            progres.gg->setValue(i);
    }

    form1->ActualizeazaComenzile();
    form1->ActualizeazaSocietateaSiLuna();
    form1->CompleteazaBaraDeStare();
    form1->showMaximized();
    return app.exec();
}
