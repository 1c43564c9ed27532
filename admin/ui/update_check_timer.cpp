#include "admin/ui/update_check_timer.h"
#include "admin/ui/update_prompt_window.h"
#include "admin/update_check.h"

#include "shell/program_version.h"
#include "shell/small_routines.h"
#include "shell/ui/alert_window.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace admin {

bool VersiuneTimerTimer(LegaturiRetea& l, const QString& copieLocala)
{
    QString running;
    shell::VersiuneProgram(running);
    VerificareVersiune v;
    try {
        v = VerificaVersiunea(l.ctx.VerificaUpdateActiv, l.retea, running, copieLocala);
    } catch (...) {
        return true;   // every error of the check is silent
    }
    using R = VerificareVersiune::Rezultat;
    if (v.rezultat == R::Offline)
        return false;
    if (v.rezultat != R::FaraConexiune && v.rezultat != R::VersiuneNoua)
        return true;
    auto* alert = new FereastraAlerta(v.titluAlerta, v.textAlerta);
    alert->arata();
    if (v.rezultat == R::VersiuneNoua) {
        // the prompt comes once the alert is up
        QTimer::singleShot(0, alert, [&l, message = v.MesajVersiuneNoua] {
            TForm539 prompt(l);
            prompt.cxLabel1->setText(message);
            prompt.SeteazaActualizareWeb(l.ctx.AccesWeb ? 1 : 0);
            prompt.exec();
        });
    }
    return true;
}

QTimer* PornesteVerificareaVersiunii(LegaturiRetea& l, QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QStringLiteral("VersiuneTimer"));
    timer->setInterval(9000);
    const QString copy =
        QDir(shell::CaleFolderSpecial(shell::FolderSpecial::Documente)).filePath(QStringLiteral("LastVersion.xml"));
    QObject::connect(timer, &QTimer::timeout, timer, [&l, timer, copy] {
        timer->stop();   // a modal prompt may keep this tick running for long
        if (!VersiuneTimerTimer(l, copy))
            timer->start();
    });
    timer->start();
    return timer;
}

} // namespace admin
