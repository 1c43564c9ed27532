// korvane's quit and guard machinery on given databases, run as a child
// process by session_quit_test.cpp. Every message shown is printed on stdout.
//
// korvane-session-probe <mode> <users.fdb> <company.fdb>
//   signal   an open edit and a modal dialog nobody answers, until SIGTERM or SIGINT
//   close    the main window shown with an open edit, then closed
//   guard    exceptions thrown from event handlers (users database unreachable)
//   startup  the start-up itself throws
//   proof    the start-up's users database check, its message printed as "proba|<text>"

#include "platform/process/termination_signals.h"
#include "platform/db/db_error.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/command_table.h"
#include "shell/commands/services.h"
#include "shell/testing/scripted_file_dialogs.h"
#include "shell/core/configuration.h"
#include "shell/core/data_module.h"
#include "shell/core/main_window_setup.h"
#include "shell/core/messages.h"
#include "shell/core/session_end.h"
#include "shell/ui/guarded_application.h"
#include "shell/ui/main_window.h"
#include "shell/core/working_context.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class PrintedMessages : public shell::Mesaje {
public:
    // one line per message: its own line breaks are printed as "\n"
    void eroare(const QString& titlu, const QString& text) override
    {
        say(QStringLiteral("eroare|%1|%2").arg(titlu, QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
    }
    bool confirma(const QString& titlu, const QString& text, int) override
    {
        say(QStringLiteral("confirma|%1|%2").arg(titlu, text));
        return false;
    }
};

QString documents;   // attached when given

int probe(const QString& mode, const QString& users, const QString& company, shell::Mesaje& mesaje)
{
    if (mode == QLatin1String("startup"))
        throw platform::db::DbError(0, QStringLiteral("pornire esuata"));
    if (mode == QLatin1String("proof")) {
        say(QStringLiteral("proba|") + shell::ProbaBazeiUtilizatorilor(users, QString()));
        return 0;
    }

    shell::WorkingContext ctx;
    ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    shell::Tg tg;
    tg.useri.setPath(users);
    tg.dgest.setPath(company);
    tg.dgest.open();
    if (!documents.isEmpty()) {
        tg.dbDoc.setPath(documents);
        tg.dbDoc.open();
    }
    const shell::SessionEndOnQuit sessionEnd(tg, ctx);
    // an edit nobody saves, on the transaction the "Iesire" row is written with
    auto editNotSaved = [&] {
        shell::ScrieJurnalLogin(tg.dgest, tg.wtrans, ctx.NumePrenumeUtilizator, QStringLiteral("Nesalvat"));
    };

    if (mode == QLatin1String("signal")) {
        editNotSaved();
        QTimer::singleShot(0, [] {
            say(QStringLiteral("ready"));
            QMessageBox intrebare(QMessageBox::Question, QStringLiteral("Korvane"), QStringLiteral("Salvati?"),
                                  QMessageBox::Yes | QMessageBox::No);
            intrebare.exec();
            say(QStringLiteral("answered"));
        });
        QApplication::exec();
        return 3;   // only a quit ends this probe
    }

    const shell::CommandTables tabele = shell::CommandTables::load();
    shell::ScriptedFileDialogs fisiere;
    shell::Services services(ctx, tg, mesaje, fisiere);
    services.setRightsCheck([](int) { return true; });
    shell::CommandRegistry registry(tabele, services);
    shell::TForm1 form(services);
    form.show();
    if (mode == QLatin1String("close")) {
        QTimer::singleShot(0, &form, [&] {
            editNotSaved();
            form.close();
        });
        QApplication::exec();
        return 3;
    }
    // guard: the quick search on an unreachable users database, then a slot that throws
    form.cxPopupEdit1->setText(QStringLiteral("client"));
    QCoreApplication::postEvent(form.cxPopupEdit1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QTimer::singleShot(0, [] { throw std::runtime_error("proba din slot"); });
    QTimer::singleShot(0, [] {
        say(QStringLiteral("going on"));
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    platform::blockTerminationSignals();
    shell::GuardedApplication app(argc, argv);
    shell::quitOnSignals();
    if (argc != 5)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString users = QString::fromLocal8Bit(argv[2]);
    const QString company = QString::fromLocal8Bit(argv[3]);
    documents = QString::fromLocal8Bit(argv[4]);
    PrintedMessages mesaje;
    return app.run(mesaje, [&] { return probe(mode, users, company, mesaje); });
}
