/*
 * Lets the user name two database files, try a connection to either, and copy data from the first
 * into the second. Each path field is paired with one Database member, which serves both the
 * connection test and the import. The members start without a path; the text in the field is
 * handed over at each opening, so a path changed after a test is the one the import uses. Failures
 * arrive as exceptions and end as messages in the handlers.
 */
#include "admin/ui/data_transfer_window.h"

#include "admin/data_transfer.h"
#include "admin/ui/tool_controls.h"
#include "platform/ui/window_keys.h"
#include "shell/core/configuration.h"
#include "shell/core/file_dialogs.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kKorvane = QStringLiteral("Korvane");
} // namespace

// Both databases take their credentials from the same installation ini file, so source and
// destination are opened with the same login.
TForm284::TForm284(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), sursa_(QString(), shell::CredentialeInstalare(services.context().CaleIni)),
      destinatie_(QString(), shell::CredentialeInstalare(services.context().CaleIni))
{
    setObjectName(QStringLiteral("TForm284"));
    setWindowTitle(QStringLiteral("Transfer date de pe un server Korvane"));
    platform::ui::closeOnEscape(this);
    resize(720, 200);
    cxButtonEdit10 = new QLineEdit(this);
    cxButtonEdit10->setObjectName(QStringLiteral("cxButtonEdit10"));
    cxButtonEdit1 = new QLineEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    alegeSursa = butonNumit(this, "alegeSursa", QStringLiteral("..."));
    alegeDestinatie = butonNumit(this, "alegeDestinatie", QStringLiteral("..."));
    // The two test buttons share a caption but differ in shortcut letter, T for the source and C
    // for the destination.
    cxButton1 = butonNumit(this, "cxButton1", QStringLiteral("&Test conexiune"));
    cxButton2 = butonNumit(this, "cxButton2", QStringLiteral("Test &conexiune"));
    cxButton8 = butonNumit(this, "cxButton8", QStringLiteral("I&mport"));
    cxButton3 = butonNumit(this, "cxButton3", QStringLiteral("&Iesire"));
    cxProgressBar1 = new QProgressBar(this);
    cxProgressBar1->setObjectName(QStringLiteral("cxProgressBar1"));
    // Stays out of sight until an import has opened both databases.
    cxProgressBar1->hide();

    auto* grila = new QGridLayout;
    auto* eticheta1 = new QLabel(QStringLiteral("Serverul &sursa"), this);
    eticheta1->setBuddy(cxButtonEdit10);
    auto* eticheta2 = new QLabel(QStringLiteral("Serverul &destinatie"), this);
    eticheta2->setBuddy(cxButtonEdit1);
    grila->addWidget(eticheta1, 0, 0);
    grila->addWidget(cxButtonEdit10, 0, 1);
    grila->addWidget(alegeSursa, 0, 2);
    grila->addWidget(cxButton1, 0, 3);
    grila->addWidget(eticheta2, 1, 0);
    grila->addWidget(cxButtonEdit1, 1, 1);
    grila->addWidget(alegeDestinatie, 1, 2);
    grila->addWidget(cxButton2, 1, 3);
    auto* jos = new QHBoxLayout;
    jos->addWidget(cxButton8);
    jos->addStretch();
    jos->addWidget(cxButton3);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grila);
    lay->addWidget(cxProgressBar1);
    lay->addStretch();
    lay->addLayout(jos);

    // Cancelling the file dialog gives an empty name, and the path already in the field is then
    // kept. The click handlers hold their own copy of this lambda, since the local one ends with
    // the constructor.
    const auto alege = [this](QLineEdit* e) {
        const QString f = s_.files().openFile(windowTitle(), QString(), QStringLiteral("Baze de date (*.fdb *.FDB);;Toate (*)"));
        if (!f.isEmpty())
            e->setText(f);
    };
    connect(alegeSursa, &QPushButton::clicked, this, [this, alege] { alege(cxButtonEdit10); });
    connect(alegeDestinatie, &QPushButton::clicked, this, [this, alege] { alege(cxButtonEdit1); });
    connect(cxButton1, &QPushButton::clicked, this, &TForm284::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TForm284::cxButton2Click);
    connect(cxButton8, &QPushButton::clicked, this, &TForm284::cxButton8Click);
    connect(cxButton3, &QPushButton::clicked, this, &QWidget::close);
}

void TForm284::testeaza(platform::db::Database& db, QLineEdit* cale)
{
    try {
        DeschideBazaFirmei(db, cale->text());
        s_.messages().eroare(kKorvane, QStringLiteral("Conexiune realizata cu succes"));
    } catch (const std::exception&) {
        s_.messages().eroare(kKorvane, QStringLiteral("Nu ma pt conecta la baza de date ") + cale->text().trimmed());
    }
}

void TForm284::cxButton1Click()
{
    testeaza(sursa_, cxButtonEdit10);
}

void TForm284::cxButton2Click()
{
    testeaza(destinatie_, cxButtonEdit1);
}

// Both databases are opened before anything is copied, so a bad destination path stops the import
// while the source is still only open.
void TForm284::cxButton8Click()
{
    try {
        DeschideBazaFirmei(sursa_, cxButtonEdit10->text());
        DeschideBazaFirmei(destinatie_, cxButtonEdit1->text());
        cxProgressBar1->show();
        TransferaDate(sursa_, destinatie_, [this](int pozitie, int maxim) {
            // The maximum goes first because QProgressBar ignores a value outside its range: 150
            // of 200 would be lost against the default 100. A total of 0 is raised to 1, as a 0 to
            // 0 range shows the endless busy bar.
            cxProgressBar1->setMaximum(std::max(maxim, 1));
            cxProgressBar1->setValue(pozitie);
            // The copy runs on the UI thread, so the bar repaints only if events are handled here.
            // Clicks and keys are held back, otherwise a second import could start inside this
            // one.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception&) {
        s_.messages().eroare(kKorvane, QStringLiteral("Nu exista conexiune la bazele de date sursa sau destinatie !!! "));
    }
}
} // namespace admin
