/*
 * Downloads the update, shows its progress and then starts the installer and ends the program.
 * AdvGlowButton2Click drives the whole sequence and gets its news through three callbacks: a file
 * starts, data arrives, a file is done. Cancelling is cooperative: reject sets cancel_ while
 * running_ is true, the progress callback reports it, and the window closes after the download
 * call has returned. The flags running_ and cancel_ tie these steps together.
 */
#include "admin/ui/update_window.h"
#include "shell/commands/network_access.h"
#include "admin/download_progress_text.h"
#include "admin/update_download.h"

#include "platform/net/net_error.h"
#include "platform/process/quit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitle = QStringLiteral("Actualizare Korvane");
}

TForm547::TForm547(shell::Services& services, QWidget* parent)
    : QDialog(parent), inchideProgramul([] { platform::quitNow(); }), services_(services)
{
    setObjectName(QStringLiteral("TForm547"));
    setWindowTitle(kTitle);
    cxCheckBox1 = new QCheckBox(QStringLiteral("&Actualizare Korvane"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    cxLabel2 = label("cxLabel2", QStringLiteral("Actualizez  serverul ....."));
    cxLabel3 = label("cxLabel3", QStringLiteral("Actualizez  korvane ....."));
    cxLabel4 = label("cxLabel4", QStringLiteral("Actualizez  korvane update ....."));
    mark2 = label("mark2", QStringLiteral("\u2714"));
    mark3 = label("mark3", QStringLiteral("\u2714"));
    mark4 = label("mark4", QStringLiteral("\u2714"));
    // The group lines and their check marks start hidden; groupStarts and groupDone reveal them as
    // the download reaches each group.
    for (QLabel* w : {cxLabel2, cxLabel3, cxLabel4, mark2, mark3, mark4})
        w->hide();
    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->hide();
    lDescarcat = label("lDescarcat", {});
    lViteza = label("lViteza", {});
    lTimpTrecut = label("lTimpTrecut", {});
    lTimpRamas = label("lTimpRamas", {});
    // Needs the bar and the four labels above to exist already, since it writes to all of them.
    resetProgress();
    AdvGlowButton2 = new QPushButton(QStringLiteral("&Start"), this);
    AdvGlowButton2->setObjectName(QStringLiteral("AdvGlowButton2"));
    AdvGlowButton1 = new QPushButton(QStringLiteral("&Renunta"), this);
    AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
    AdvGlowButton2->setAutoDefault(false);
    AdvGlowButton1->setAutoDefault(false);

    auto* groups = new QGridLayout;
    groups->addWidget(cxLabel2, 0, 0);
    groups->addWidget(mark2, 0, 1);
    groups->addWidget(cxLabel4, 1, 0);
    groups->addWidget(mark4, 1, 1);
    groups->addWidget(cxLabel3, 2, 0);
    groups->addWidget(mark3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AdvGlowButton2);
    buttons->addWidget(AdvGlowButton1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxCheckBox1);
    lay->addLayout(groups);
    lay->addWidget(pb);
    for (QLabel* w : {lDescarcat, lViteza, lTimpTrecut, lTimpRamas})
        lay->addWidget(w);
    lay->addLayout(buttons);
    setMinimumWidth(460);

    connect(AdvGlowButton2, &QPushButton::clicked, this, &TForm547::AdvGlowButton2Click);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TForm547::AdvGlowButton1Click);
}

// A non-zero value ticks the box and locks it; zero unticks it and leaves the choice to the user.
// The flag is kept so that the box can return to the right state after a download.
void TForm547::SeteazaActualizareWeb(int Web)
{
    web_ = Web != 0;
    cxCheckBox1->setChecked(web_);
    cxCheckBox1->setEnabled(!web_);
}

void TForm547::resetProgress()
{
    lDescarcat->setText(QStringLiteral("Descarcat:"));
    lViteza->setText(QStringLiteral("Viteza Descarcare:"));
    lTimpTrecut->setText(QStringLiteral("Timp Trecut:"));
    lTimpRamas->setText(QStringLiteral("Timp Ramas:"));
    pb->setRange(0, 100);
    pb->setValue(0);
}

void TForm547::DownloadFileDataItemProceed(const platform::net::Progress& p)
{
    lDescarcat->setText(QStringLiteral("Descarcat: %1").arg(admin::GetFormattedBytes(double(p.received))));
    lViteza->setText(QStringLiteral("Viteza Descarcare: %1/s").arg(admin::GetFormattedBytes(p.bytesPerSecond)));
    lTimpTrecut->setText(QStringLiteral("Timp Trecut: %1").arg(admin::GetFormattedTime(p.elapsedSeconds)));
    // Time left is the remaining bytes divided by the speed: 1000 in total, 400 received and 100
    // per second give 6 seconds. An unknown total or zero speed gives 0 and avoids dividing by
    // zero.
    const double left = p.total > 0 && p.bytesPerSecond > 0 ? (p.total - p.received) / p.bytesPerSecond : 0;
    lTimpRamas->setText(QStringLiteral("Timp Ramas: %1").arg(admin::GetFormattedTime(left)));
    // The bar moves only when the total is known; 500 of 2000 bytes sets it to 25.
    if (p.total > 0)
        pb->setValue(int(p.received * 100 / p.total));
}

void TForm547::groupStarts(const admin::FisierActualizare& f)
{
    switch (f.grup) {
    case admin::GrupActualizare::Server: cxLabel2->show(); break;
    case admin::GrupActualizare::KorvaneUpdate: cxLabel4->show(); break;
    case admin::GrupActualizare::Korvane: cxLabel3->show(); break;
    }
}

void TForm547::groupDone(const admin::FisierActualizare& f)
{
    switch (f.grup) {
    case admin::GrupActualizare::Server: mark2->show(); break;
    case admin::GrupActualizare::KorvaneUpdate: mark4->show(); break;
    case admin::GrupActualizare::Korvane: mark3->show(); break;
    }
}

void TForm547::AdvGlowButton1Click()
{
    reject();
}

// Overrides QDialog so that all ways of closing share one rule. During a download the request is
// just noted, because the callbacks still use this window and its labels.
void TForm547::reject()
{
    if (running_)
        cancel_ = true;   // the download stops at its next block; the window closes then
    else
        QDialog::reject();
}

void TForm547::AdvGlowButton2Click()
{
    // The start button is locked for the whole run, so a second download cannot begin while the
    // first one is handling events.
    AdvGlowButton2->setEnabled(false);
    cxCheckBox1->setEnabled(false);
    pb->show();
    resetProgress();
    running_ = true;
    // Clears a cancel left from an earlier attempt; otherwise the first progress call would stop
    // the new download.
    cancel_ = false;
    admin::UrmarireDescarcare watch;
    // The downloader decides through reset whether the figures start again for this file or carry
    // on from the one before.
    watch.laInceput = [this](const admin::FisierActualizare& f, bool reset) {
        if (reset)
            resetProgress();
        groupStarts(f);
    };
    // Returning false asks the downloader to stop, so a cancel takes effect at the next progress
    // call.
    watch.progres = [this](const platform::net::Progress& p) {
        DownloadFileDataItemProceed(p);
        return !cancel_;
    };
    watch.laSfarsit = [this](const admin::FisierActualizare& f) { groupDone(f); };
    QString failure;
    try {
        admin::DescarcaActualizarea(shell::networkSettings(services_), services_.context().CaleUpdateKorvane, cxCheckBox1->isChecked(), watch);
    } catch (const admin::EroareActualizare& e) {
        failure = e.text();
    } catch (const platform::net::NetError& e) {
        failure = e.text();
    }
    // Must come before the reject calls below: with running_ still true they would merely set
    // cancel_ again and leave the window open.
    running_ = false;
    AdvGlowButton2->setEnabled(true);
    cxCheckBox1->setEnabled(!web_);
    // Tested before the failure text, so an error caught during a cancelled download is not shown
    // to the user who asked to stop.
    if (cancel_) {
        reject();
        return;
    }
    // After a failure the window stays open with the start button enabled, so the user can try
    // again.
    if (!failure.isEmpty()) {
        services_.messages().eroare(kTitle, failure);
        return;
    }
    // Declining closes the window without starting the installer, and the program goes on running.
    if (!services_.messages().confirma(kTitle, QStringLiteral(" Pentru continuarea actualizarii programului trebuie inchisa "
                                                   "aplicatia Korvane. Doriti actualizarea programului ?"))) {
        reject();
        return;
    }
    // The program is ended only once the installer has been started; if that fails, the message is
    // shown and the program stays open.
    if (!admin::PornesteInstalarea(services_.context().CaleUpdateKorvane, services_.context().CaleIni, services_.context().FolderIni)) {
        services_.messages().eroare(kTitle, QStringLiteral("Programul de instalare nu a putut fi pornit."));
        return;
    }
    inchideProgramul();
}

} // namespace admin
