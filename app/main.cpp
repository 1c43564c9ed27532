// korvane: start-up in a fixed order, then the main window's message loop.

#include "shell/configuration.h"
#include "shell/data_module.h"
#include "shell/ui/confirm_window.h"
#include "shell/ui/dialog_messages.h"
#include "shell/ui/login_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/message_window.h"
#include "shell/ui/progress_window.h"
#include "shell/working_context.h"

#include <QApplication>
#include <QFileDialog>
#include <QProgressBar>
#include <memory>

namespace {
constexpr int kVersiuneMajora = 1;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvane"));

    auto form1 = std::make_unique<TForm1>(ctx);
    auto tg = std::make_unique<shell::Tg>(shell::CredentialeInstalare(ctx.CaleIni));
    auto teroare = std::make_unique<Teroare>();
    auto conf = std::make_unique<Tconf>();
    shell::DialogMesaje mesaje(*teroare, *conf);

    TForm32::Legaturi legaturi{ctx, *tg, mesaje, shell::CredentialeInstalare(ctx.CaleIni), shell::FolderProgram(),
                               kVersiuneMajora, {}, {}};
    if (!shell::Autentificare(legaturi)) {
        form1.reset();
        tg.reset();
        teroare.reset();
        return 0;
    }

    {
        TForm63 progres;
        progres.show();
        progres.gg->setRange(0, 25);
        progres.gg->setValue(0);
        QApplication::processEvents();
        for (int i = 1; i <= 25; ++i)
            progres.gg->setValue(i);
    }

    form1->CompleteazaBaraDeStare();
    form1->show();
    return app.exec();
}
