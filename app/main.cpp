// korvane: start-up in a fixed order, then the main window's message loop.

#include "admin/ui/admin_commands.h"
#include "admin/ui/company_commands.h"
#include "admin/ui/month_commands.h"
#include "admin/ui/network_commands.h"
#include "admin/ui/update_check_timer.h"
#include "admin/ui/quick_menu_editor_commands.h"
#include "shell/command_registry.h"
#include "shell/company_choice.h"
#include "shell/command_table.h"
#include "shell/configuration.h"
#include "shell/data_module.h"
#include "shell/main_window_setup.h"
#include "shell/network_settings.h"
#include "shell/periodic_timer.h"
#include "shell/rights.h"
#include "shell/session_end.h"
#include "shell/ui/company_list_window.h"
#include "shell/ui/confirm_window.h"
#include "shell/ui/dialog_messages.h"
#include "shell/ui/guarded_application.h"
#include "shell/ui/login_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/message_window.h"
#include "shell/ui/month_list_window.h"
#include "shell/ui/progress_window.h"
#include "shell/working_context.h"
#include "treasury/daily_rates.h"

#include <QApplication>
#include <QPointer>
#include <QFileDialog>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <memory>

namespace {

constexpr int kVersiuneMajora = 1;

// The special commands the shell runs itself.
void inregistreazaComenzileSpeciale(shell::CommandRegistry& registry, shell::Tg& tg, shell::WorkingContext& ctx,
                                    shell::Mesaje& mesaje)
{
    registry.registerAction(QStringLiteral("exit"), [] { TForm1::KillProcessNow(); });
    registry.registerAction(QStringLiteral("reconnect"), [&] {
        for (const QString& m : shell::ReconecteazaBazele(tg, ctx))
            mesaje.eroare(QStringLiteral("Korvane"), m);
    });
    registry.registerAction(QStringLiteral("calculator"), [&] {
        for (const char* p : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
            const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(p));
            if (!exe.isEmpty() && QProcess::startDetached(exe, {}))
                return;
        }
        mesaje.eroare(QStringLiteral("Korvane"), QStringLiteral("Nu gasesc un calculator instalat pe statia de lucru."));
    });
}

// Everything before the message loop, then the loop itself.
int run()
{
    shell::WorkingContext ctx;

    {
        // the main windows do not exist yet: a message window just for this step
        Teroare teroare;
        Tconf conf;
        shell::DialogMesaje mesaje(teroare, conf);
        shell::OptiuniConfigurare opt;
        opt.folderProgram = shell::FolderProgram();
        opt.folderDocumente = shell::FolderDocumente();
        opt.alegeFisierIni = [] {
            return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Selectati fisierul korvane.ini"), QString(),
                                                QStringLiteral("korvane.ini (korvane.ini);;*.ini (*.ini)"));
        };
        if (!shell::PregatesteConfigurarea(ctx, opt, mesaje))
            return 1;
    }
    shell::CitesteConfigurarea(ctx);
    QApplication::setApplicationDisplayName(QStringLiteral("Korvane"));

    const kdb::Credentials credentiale = shell::CredentialeInstalare(ctx.CaleIni);
    auto tg = std::make_unique<shell::Tg>(credentiale);
    const shell::SessionEndOnQuit sessionEnd(*tg, ctx);
    auto teroare = std::make_unique<Teroare>();
    auto conf = std::make_unique<Tconf>();
    shell::DialogMesaje mesaje(*teroare, *conf);

    TForm1* form1 = nullptr;   // created after the login, shown by the company choice's display
    shell::AlegereSocietate alegere(ctx, *tg, mesaje);
    alegere.ferestreDeschise = [] {
        QStringList deschise;
        for (QWidget* w : QApplication::topLevelWidgets())
            deschise << QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
        return deschise;
    };
    alegere.afiseaza = [&](const shell::TexteLunaDeLucru&) {
        if (form1)
            form1->ActualizeazaSocietateaSiLuna();
    };
    auto legaturiAdmin = std::make_shared<admin::LegaturiAdmin>(admin::LegaturiAdmin{ctx, *tg, mesaje, {}, {}});

    TForm32::Legaturi legaturi{ctx, *tg, mesaje, credentiale, shell::FolderProgram(), kVersiuneMajora,
                               [legaturiAdmin](const shell::DateUtilizator& u) {
                                   return admin::SchimbaParolaLaConectare(*legaturiAdmin, u);
                               },
                               [&](int idFirma, int idUser) { alegere.AlegeSocietateaSiLuna(idFirma, idUser); }};
    if (!shell::Autentificare(legaturi))
        return 0;

    const shell::CommandTables tabele = shell::CommandTables::load();
    shell::CommandRegistry registry(tabele, ctx, [&](int operatie) {
        return shell::VerificaDrept(operatie, ctx.IdUtilizator, tg->useri, tg->tranzuseri);
    });
    shell::CommandRegistry::setWindowActivator([](QObject* o) {
        if (auto* w = qobject_cast<QWidget*>(o))
            w->activateWindow();
    });
    inregistreazaComenzileSpeciale(registry, *tg, ctx, mesaje);
    admin::InregistreazaFerestreAdministrare(registry, legaturiAdmin);
    admin::InregistreazaLunaNoua(registry, legaturiAdmin, alegere);
    admin::InregistreazaEditorMeniuRapid(registry, legaturiAdmin);
    admin::InregistreazaFerestreSocietati(registry, legaturiAdmin, alegere);
    auto legaturiRetea = std::make_shared<admin::LegaturiRetea>(
        admin::LegaturiRetea{ctx, *tg, mesaje, shell::readNetworkSettings(ctx.CaleIni)});
    admin::InregistreazaFerestreRetea(registry, legaturiRetea);

    auto fereastra = std::make_unique<TForm1>(ctx, *tg, mesaje, registry);
    form1 = fereastra.get();
    // the company and month windows: from the navigation bar and the "Utile" items
    registry.registerWindow(QStringLiteral("TForm511"), {[&]() -> QObject* { return new TForm511(alegere); }, {}, {}});
    registry.registerWindow(QStringLiteral("TForm510"), {[&]() -> QObject* { return new TForm510(alegere); }, {}, {}});
    form1->deschideSocietati = [&] { registry.runComponent(QStringLiteral("dxNavBar1Item14")); };
    form1->deschideLuna = [&] { registry.runComponent(QStringLiteral("dxNavBar1Item13")); };
    // the exchange rates of the day (Timer4) and the update check (VersiuneTimer)
    treasury::CursuriZilei cursuriZilei(tg->dgest, tg->wtrans, tg->rTrans, ctx, legaturiRetea->retea);
    form1->laAfisare.push_back([&] {
        shell::PornesteTimer(form1, 20000, [&] { cursuriZilei.Timer4Timer(); });
        admin::PornesteVerificareaVersiunii(*legaturiRetea, form1);
    });
    {
        TForm63 progres;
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
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    shell::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    shell::quitOnSignals();
    Teroare teroare;
    Tconf conf;
    shell::DialogMesaje mesaje(teroare, conf);
    return app.run(mesaje, run);
}
