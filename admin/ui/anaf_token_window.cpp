/*
 * Obtains, refreshes and stores the tokens for the ANAF service. FormShow loads the stored values,
 * the first button starts a separate helper program, and the second reads the answer file it
 * leaves and saves the tokens. Refresh asks the service directly for a new pair, and the save
 * button stores what stands in the fields. The handlers share clientId_, secret_ and
 * clientEntered_, the last telling whether the client is being typed here and must be saved too.
 */
#include "admin/ui/anaf_token_window.h"
#include "shell/commands/network_access.h"
#include "admin/anaf_token.h"

#include "platform/net/net_error.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitle = QStringLiteral("Korvane");
const QString kExpira = QStringLiteral("Token-ul expira la data : ");
}

TForm1046::TForm1046(shell::Services& services, QWidget* parent)
    : FirstShowDialog(parent), services_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm1046"));
    setWindowTitle(QStringLiteral("Autentificare Anaf"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The helper is expected beside the main executable, not searched for on the path. Its answer
    // goes to the user's own application data folder, since the program folder may not be
    // writable.
    programAutentificare = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korvane-oauth"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    fisierRaspuns = QDir(folder).filePath(QStringLiteral("anaf/raspuns.txt"));

    const auto edit = [this](const char* name, bool masked) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        if (masked)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    dxEdit1 = edit("dxEdit1", false);
    dxEdit2 = edit("dxEdit2", true);
    cxTextEdit1 = edit("cxTextEdit1", true);
    cxTextEdit2 = edit("cxTextEdit2", true);
    cxLabel1 = new QLabel(kExpira, this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setWordWrap(true);
    const auto button = [this](const char* name, const QString& text, const QString& hint) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        // Push buttons in a QDialog are auto-default, so Enter in a text field could press one of
        // them and start an authentication or a save.
        b->setAutoDefault(false);
        return b;
    };
    cxButton1 = button("cxButton1", QStringLiteral("&1. Autentificare"), QStringLiteral("Token nou"));
    cxButton2 = button("cxButton2", QStringLiteral("&2. Obtine token"), QStringLiteral("Token nou"));
    cxButton35 = button("cxButton35", QStringLiteral("&Refresh Token"), QStringLiteral("Refresh token"));
    cxButton3 = button("cxButton3", QStringLiteral("&Salveaza token"), QStringLiteral("Salveaza token"));
    cxButton4 = button("cxButton4", QStringLiteral("&Iesire"), {});
    // There is no answer to fetch until the first step has started the helper, which is what
    // enables this button.
    cxButton2->setEnabled(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Client I&D"), dxEdit1);
    form->addRow(QStringLiteral("Secret&Client"), dxEdit2);
    form->addRow(QStringLiteral("&Token ANAF"), cxTextEdit1);
    form->addRow(QStringLiteral("R&efresh Token ANAF"), cxTextEdit2);
    form->addRow(cxLabel1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cxButton1, cxButton2, cxButton35, cxButton3})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cxButton4);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(buttons);
    setMinimumWidth(640);

    connect(cxButton1, &QPushButton::clicked, this, &TForm1046::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TForm1046::cxButton2Click);
    connect(cxButton35, &QPushButton::clicked, this, &TForm1046::cxButton35Click);
    connect(cxButton3, &QPushButton::clicked, this, &TForm1046::cxButton3Click);
    connect(cxButton4, &QPushButton::clicked, this, &QDialog::reject);
}

TForm1046::~TForm1046()
{
    // The process object is a child of the dialog and would be destroyed while still running.
    // Stopping it first gives the helper a chance to end in an orderly way.
    stopHelper();
}

void TForm1046::FormShow()
{
    shell::RestartTranzactie(rTrans_);
    const admin::ValoriAnaf v = admin::CitesteValoriAnaf(services_.tg().dgest, rTrans_);
    cxTextEdit1->setText(v.TokenANAF);
    cxTextEdit2->setText(v.RefreshTokenANAF);
    clientId_ = v.ClientIDTokenAnaf;
    secret_ = v.SecretClientTokenAnaf;
    dxEdit1->setText(clientId_);
    dxEdit2->setText(secret_);
    // no other window writes the client: while none is kept it is entered here
    clientEntered_ = clientId_.isEmpty() && secret_.isEmpty();
    dxEdit1->setReadOnly(!clientEntered_);
    dxEdit2->setReadOnly(!clientEntered_);
    cxLabel1->setText(kExpira + v.ExpiraTokenAnaf);
}

// Does nothing when no helper was started or it has already ended. Otherwise it asks first and
// kills only after two seconds, during which the window does not respond.
void TForm1046::stopHelper()
{
    if (helper_ && helper_->state() != QProcess::NotRunning) {
        helper_->terminate();
        if (!helper_->waitForFinished(2000))
            helper_->kill();
    }
}

void TForm1046::cxButton1Click()
{
    // Checked before anything is changed, so a missing helper leaves the earlier answer file and
    // the buttons as they were.
    if (!QFileInfo(programAutentificare).isExecutable()) {
        services_.messages().eroare(kTitle, QStringLiteral("Lipseste fisierul pentru autentificarea la ANAF !!!"));
        return;
    }
    // Only a client typed in this window is taken from the fields; a stored one is already in the
    // members from FormShow.
    if (clientEntered_) {
        clientId_ = dxEdit1->text().trimmed();
        secret_ = dxEdit2->text().trimmed();
    }
    QDir().mkpath(QFileInfo(fisierRaspuns).absolutePath());
    // The answer file will hold tokens, so its folder is closed to other users before the helper
    // can write there. The folder must exist by then, hence the mkpath first.
    QFile::setPermissions(QFileInfo(fisierRaspuns).absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An answer left from an earlier attempt would be taken by the second button for the result of
    // this one.
    QFile::remove(fisierRaspuns);
    // Two helpers would write to the same answer file, so the previous one has to end before
    // helper_ is replaced.
    stopHelper();
    helper_ = new QProcess(this);
    // Each option and its value are separate list entries that QProcess passes on without a shell,
    // so spaces in a path or address need no quoting.
    QStringList args{QStringLiteral("--client-id"), clientId_,
                     QStringLiteral("--redirect"),  shell::networkSettings(services_).anafRedirect,
                     QStringLiteral("--authorize"), shell::networkSettings(services_).anafAuthorize,
                     QStringLiteral("--token"),     shell::networkSettings(services_).anafToken,
                     QStringLiteral("--answer"),    fisierRaspuns};
    // Without a configured certificate file the option is left out entirely, so the helper does
    // not receive an empty path.
    if (!shell::networkSettings(services_).caFile.isEmpty())
        args << QStringLiteral("--ca-file") << shell::networkSettings(services_).caFile;
    helper_->start(programAutentificare, args);
    // Waits up to five seconds for the start. On failure the method returns before the buttons
    // change, so the first step can be tried again.
    if (!helper_->waitForStarted(5000)) {
        services_.messages().eroare(kTitle, QStringLiteral("Lipseste fisierul pentru autentificarea la ANAF !!!"));
        return;
    }
    // the secret never stands on a command line other users can read
    helper_->write(secret_.toUtf8() + '\n');
    helper_->waitForBytesWritten(2000);
    // Closing the channel marks the end of input, so a helper that reads until the end does not
    // wait for more after the secret line.
    helper_->closeWriteChannel();
    // The buttons swap roles only once the helper is running. A second click on the first button
    // would stop the helper in the middle of the user's authentication.
    cxButton2->setEnabled(true);
    cxButton1->setEnabled(false);
}

void TForm1046::cxButton2Click()
{
    QFile f(fisierRaspuns);
    // No answer yet is reported before anything is stopped or deleted, so the helper keeps running
    // and the user can press the button again once it has finished.
    if (!f.open(QIODevice::ReadOnly)) {
        services_.messages().eroare(kTitle, QStringLiteral("Ceva nu functioneaza , nu pot primi fisierul cu token !!!"));
        return;
    }
    stopHelper();
    const QString text = QString::fromUtf8(f.readAll());
    f.close();
    f.remove();   // it held the tokens; they now live in the database only
    // The answer is sorted into three outcomes. Two of them report and return, and only Ok goes on
    // to the write, so an error text or half a pair never replaces the stored tokens.
    const admin::RaspunsAutentificare r = admin::CitesteRaspunsAutentificare(text);
    switch (r.fel) {
    case admin::RaspunsAutentificare::Fel::Incomplet:
        services_.messages().eroare(kTitle, QStringLiteral("Raspunsul autentificarii nu contine token-ul si refresh token-ul. "
                                                "Nu am salvat nimic !!!"));
        return;
    case admin::RaspunsAutentificare::Fel::Eroare:
        // Only the first word of the helper's answer is shown as the reason.
        services_.messages().eroare(kTitle, QStringLiteral("Nu am obtinut token-ul !!! Mesajul este urmatorul ") + r.primulCuvant);
        return;
    case admin::RaspunsAutentificare::Fel::Ok:
        break;
    }
    // Tokens and client go into one write, so they share a single outcome. The client values are
    // the ones the helper was started with, not whatever the fields contain by now.
    const bool saved = shell::ScrieInBaza(wTrans_, services_.messages(), QString(), [&] {
        admin::ScrieTokenuriAnaf(services_.tg().dgest, wTrans_, r.token, r.refresh);
        if (clientEntered_) {
            admin::ScrieValoareAnaf(services_.tg().dgest, wTrans_, QStringLiteral("ClientIDTokenAnaf"), clientId_);
            admin::ScrieValoareAnaf(services_.tg().dgest, wTrans_, QStringLiteral("SecretClientTokenAnaf"), secret_);
        }
    });
    if (!saved)
        return;
    // The fields change only after a successful write, so they do not show a pair that failed to
    // reach the database.
    cxTextEdit1->setText(r.token);
    cxTextEdit2->setText(r.refresh);
    // The new pair is already stored, so saving or refreshing again has no purpose at this point.
    cxButton3->setEnabled(false);
    cxButton35->setEnabled(false);
    cxLabel1->setText(QStringLiteral("Token obtinut cu succes !!! Puteti efectua operatiuni pentru E-factura si "
                                     "E-transport "));
}

void TForm1046::cxButton35Click()
{
    admin::RezultatRefresh r;
    try {
        // The refresh token comes from the field, so a pasted one is used without saving it first.
        // The client comes from the members, which FormShow and the authenticate and save buttons
        // set; text merely typed in the client fields is not seen here.
        r = admin::CerereRefreshToken(shell::networkSettings(services_), clientId_, secret_, cxTextEdit2->text());
    } catch (const platform::net::NetError& e) {
        services_.messages().eroare(kTitle, QStringLiteral("Serviciul ANAF nu a putut fi contactat. ") + e.text());
        return;
    }
    // A refusal carries the service's own description, while an invalid answer simply lacks the
    // token. Both return before the write and keep the stored pair.
    if (r.fel == admin::RezultatRefresh::Fel::Refuzat) {
        services_.messages().eroare(kTitle, QStringLiteral("Sa primit urmatorul mesaje de eroare ") + r.descriereEroare);
        return;
    }
    if (r.fel == admin::RezultatRefresh::Fel::RaspunsInvalid) {
        services_.messages().eroare(kTitle, QStringLiteral("Raspunsul serviciului ANAF nu contine token-ul. Nu am salvat nimic !!!"));
        return;
    }
    if (!shell::ScrieInBaza(wTrans_, services_.messages(), QString(),
                            [&] { admin::ScrieTokenuriAnaf(services_.tg().dgest, wTrans_, r.token, r.refresh); }))
        return;
    cxTextEdit1->setText(r.token);
    cxTextEdit2->setText(r.refresh);
    // The service's answer gives a lifetime in days, not a date: 90 means today plus 90. The
    // resulting text is what FormShow finds as ExpiraTokenAnaf and appends to the same label.
    const QString expira = admin::TextDataExpirare(QDate::currentDate().addDays(r.zile));
    shell::SalveazaConstantaText(services_.tg().dgest, wTrans_, QStringLiteral("Expira Token Anaf"), expira);
    cxLabel1->setText(kExpira + expira);
    services_.messages().eroare(kTitle, QStringLiteral("Token-ul  a fost actualizat si va expira in ") + expira);
}

void TForm1046::cxButton3Click()
{
    const bool saved = shell::ScrieInBaza(wTrans_, services_.messages(), QString(), [&] {
        // Saves the fields as they stand, without asking the service, so tokens obtained elsewhere
        // can be pasted in. Trimming removes spaces and line ends picked up while copying.
        admin::ScrieTokenuriAnaf(services_.tg().dgest, wTrans_, cxTextEdit1->text().trimmed(), cxTextEdit2->text().trimmed());
        // An empty client ID leaves both client values unwritten and the members unchanged, so
        // tokens can be saved alone. With an ID present, the secret is written even if it is
        // blank.
        if (clientEntered_ && !dxEdit1->text().trimmed().isEmpty()) {
            clientId_ = dxEdit1->text().trimmed();
            secret_ = dxEdit2->text().trimmed();
            admin::ScrieValoareAnaf(services_.tg().dgest, wTrans_, QStringLiteral("ClientIDTokenAnaf"), clientId_);
            admin::ScrieValoareAnaf(services_.tg().dgest, wTrans_, QStringLiteral("SecretClientTokenAnaf"), secret_);
        }
    });
    // On failure the label keeps its previous text, so the success message appears only for a
    // completed write.
    if (saved)
        cxLabel1->setText(QStringLiteral("Token  a fost salvat cu succes !!! "));
}

} // namespace admin
