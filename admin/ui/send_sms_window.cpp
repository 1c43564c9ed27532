/*
 * Sends one typed message to one number through a gateway picked from a list. FormShow fills the
 * list and preselects the main gateway; BitBtn5Click checks the fields in turn, reads the chosen
 * gateway again by id, maps its credentials into a request and reports the outcome in lStatus. The
 * list keeps only names and ids, so credentials are fetched at the moment of sending. rTrans_
 * serves the reads, and wTrans_ is handed to the sending call.
 */
#include "admin/ui/send_sms_window.h"
#include "shell/commands/network_access.h"
#include "admin/sms_sending.h"
#include "shell/core/transactions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitle = QStringLiteral("Trimite SMS");
}

TForm394::TForm394(shell::Services& services, QWidget* parent)
    : FirstShowDialog(parent), services_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm394"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    dxEdit1->setToolTip(QStringLiteral("Numai un singur numar in format international "));
    cxMemo1 = new QPlainTextEdit(this);
    cxMemo1->setObjectName(QStringLiteral("cxMemo1"));
    lNrCaractere = new QLabel(QStringLiteral("Nr. caractere : 0"), this);
    lNrCaractere->setObjectName(QStringLiteral("lNrCaractere"));
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    lStatus = new QLabel(this);
    lStatus->setObjectName(QStringLiteral("lStatus"));
    BitBtn5 = new QPushButton(QStringLiteral("&Trimite SMS"), this);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn1 = new QPushButton(QStringLiteral("&Iesire"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the number
    // field would then press one of them.
    BitBtn5->setAutoDefault(false);
    BitBtn1->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Catre"), dxEdit1);
    form->addRow(QStringLiteral("&Mesaj"), cxMemo1);
    form->addRow(QString(), lNrCaractere);
    form->addRow(QStringLiteral("&Server SMS"), cxComboBox1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lStatus, 1);
    buttons->addWidget(BitBtn5);
    buttons->addWidget(BitBtn1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(buttons);

    connect(cxMemo1, &QPlainTextEdit::textChanged, this, [this] {
        // Counts the trimmed text, which is what BitBtn5Click sends: two spaces, Salut and a line
        // break count as 5. size() counts UTF-16 units, so most emoji count as 2.
        lNrCaractere->setText(QStringLiteral("Nr. caractere : %1").arg(cxMemo1->toPlainText().trimmed().size()));
    });
    connect(BitBtn5, &QPushButton::clicked, this, &TForm394::BitBtn5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm394::FormShow()
{
    shell::RestartTranzactie(rTrans_);
    cxComboBox1->clear();
    for (const auto& c : admin::ConexiuniSms(services_.tg().dgest, rTrans_, true))
        cxComboBox1->addItem(c.NUMEPROVIDER, c.id);
    // Adding items to an empty combo box selects the first one; this undoes it, so only the main
    // gateway is ever preselected. findData also gives -1 when the main gateway is not in the
    // list.
    cxComboBox1->setCurrentIndex(-1);
    if (const auto main = admin::ConexiuneSmsPrincipala(services_.tg().dgest, rTrans_))
        cxComboBox1->setCurrentIndex(cxComboBox1->findData(main->id));
}

void TForm394::BitBtn5Click()
{
    const QString to = dxEdit1->text().trimmed();
    const QString text = cxMemo1->toPlainText().trimmed();
    if (to.isEmpty()) {
        services_.messages().eroare(kTitle, QStringLiteral("Introduceti nr.de mobil !!!"));
        return;
    }
    if (text.isEmpty()) {
        services_.messages().eroare(kTitle, QStringLiteral("Introduceti mesajul !!!"));
        return;
    }
    if (cxComboBox1->currentIndex() < 0) {
        services_.messages().eroare(kTitle, QStringLiteral("Selectati serverul SMS  !!! Nu pot trimite SMS-ul !!!"));
        return;
    }
    // Cleared first, so an early return or an exception while sending leaves the line blank
    // instead of showing the previous message's result.
    lStatus->clear();
    shell::RestartTranzactie(rTrans_);
    const auto c = admin::ConexiuneSmsDupaId(services_.tg().dgest, rTrans_, cxComboBox1->currentData().toInt());
    // The gateway may have been deleted since the list was filled, and an ISTOKEN other than 0 or
    // 1 names neither kind of login.
    if (!c || (c->ISTOKEN != 0 && c->ISTOKEN != 1))
        return;
    admin::CerereSms r;
    const bool token = c->ISTOKEN == 1;
    // One pair of request fields serves both logins: with ISTOKEN 1 they carry the token and the
    // secret key, with 0 the user name and password, and TipAutentificare tells which.
    r.Utilizator = token ? c->TOKEN : c->UTILIZATOR;
    r.Parola = token ? c->SECRETKEY : c->PAROLA;
    r.Mesaj = text;
    r.Catre = to;
    r.DeLa = c->NUMESURSA;
    r.Gateway = c->SERVERGATEWAY;
    r.Referinta = QStringLiteral("SMS normal");
    r.TipAutentificare = token ? QStringLiteral("Token") : QStringLiteral("NoToken");
    const bool sent = admin::TrimiteSMS(services_.tg().dgest, wTrans_, r, services_.context().NumePrenumeUtilizator, shell::networkSettings(services_).caFile);
    lStatus->setText(sent ? QStringLiteral("SMS trimis cu succes !!!") : QStringLiteral("SMS nu a fost trimis !!!"));
}

} // namespace admin
