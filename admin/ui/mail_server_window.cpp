/*
 * Edits the single set of mail server settings kept in the company database. The base dialog calls
 * FormShow once per showing, which loads the stored settings into the fields; saving gathers every
 * field into a new structure and writes it whole. Closing hides the dialog and so rearms the base
 * class, which makes the next showing read the settings again. Reading and writing share one
 * transaction object.
 */
#include "admin/ui/mail_server_window.h"
#include "admin/mail_settings.h"
#include "platform/ui/enter_moves_focus.h"
#include "shell/core/write_pattern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

TForm119::TForm119(shell::Services& services, QWidget* parent) : FirstShowDialog(parent), services_(services), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm119"));
    setWindowTitle(QStringLiteral("Constante server e-mail"));
    // Replaces the dialog's default flags: a window of its own with a system menu and a close
    // button, but no minimize or maximize buttons. Set before the first show, since changing flags
    // on a visible window hides it.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    dxEdit1 = edit("dxEdit1");
    dxEdit2 = edit("dxEdit2");
    dxEdit3 = edit("dxEdit3");
    dxEdit4 = edit("dxEdit4");
    dxEdit5 = edit("dxEdit5");
    dxEdit6 = edit("dxEdit6");
    // Only the display is masked; text() still returns the real characters, which saving relies
    // on.
    dxEdit6->setEchoMode(QLineEdit::Password);
    const auto check = [this](const char* name, const char* caption) {
        auto* c = new QCheckBox(QString::fromLatin1(caption), this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    cxCheckBox1 = check("cxCheckBox1", "Send email &Korvane");
    cxCheckBox2 = check("cxCheckBox2", "UseS&asl");
    cxCheckBox3 = check("cxCheckBox3", "Start&Tls");
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    // The position in this list is the value that is stored: 0 for ctAutomatic up to 3 for ctNone.
    // Inserting or reordering entries would change the meaning of settings already saved.
    cxComboBox1->addItems({QStringLiteral("ctAutomatic"), QStringLiteral("ctExplicit"), QStringLiteral("ctImplicit"),
                           QStringLiteral("ctNone")});
    AdvGlowButton2 = new QPushButton(QStringLiteral("&Salveaza"), this);
    AdvGlowButton2->setObjectName(QStringLiteral("AdvGlowButton2"));
    AdvGlowButton1 = new QPushButton(QStringLiteral("&Iesire"), this);
    AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
    // Push buttons in a QDialog are auto-default, so Enter in a text field would press one of
    // them. Here Enter is meant to move between the fields.
    AdvGlowButton2->setAutoDefault(false);
    AdvGlowButton1->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Or&ganization name"), dxEdit1);
    form->addRow(QStringLiteral("Se&rver"), dxEdit2);
    form->addRow(QStringLiteral("IP Server &e-mail"), dxEdit3);
    form->addRow(QStringLiteral("P&ort"), dxEdit4);
    form->addRow(QStringLiteral("&User name"), dxEdit5);
    form->addRow(QStringLiteral("Pass&word"), dxEdit6);
    form->addRow(QString(), cxCheckBox1);
    form->addRow(QString(), cxCheckBox2);
    form->addRow(QString(), cxCheckBox3);
    form->addRow(QStringLiteral("UseT&LS"), cxComboBox1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AdvGlowButton2);
    buttons->addWidget(AdvGlowButton1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(buttons);

    platform::ui::enterMovesFocus(this, {dxEdit1, dxEdit2, dxEdit3, dxEdit4, dxEdit5, dxEdit6});
    connect(AdvGlowButton2, &QPushButton::clicked, this, &TForm119::AdvGlowButton2Click);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the form from the stored settings, overwriting whatever was typed and not saved earlier.
void TForm119::FormShow()
{
    const auto s = admin::CitesteSetariServerEmail(services_.tg().dgest, wTrans_);
    // With nothing stored yet, the form proposes SASL ticked and entry 3, ctNone; the remaining
    // fields are left as they are.
    if (!s) {
        cxCheckBox2->setChecked(true);
        cxComboBox1->setCurrentIndex(3);
        return;
    }
    dxEdit1->setText(s->ORGANIZATIE);
    dxEdit2->setText(s->DOMENIU);
    dxEdit3->setText(s->IPSERVER);
    dxEdit4->setText(s->port);
    dxEdit5->setText(s->SENDER);
    dxEdit6->setText(s->PAROLA);
    cxCheckBox1->setChecked(s->activ);
    cxCheckBox2->setChecked(s->usesasl);
    cxCheckBox3->setChecked(s->starttls);
    cxComboBox1->setCurrentIndex(s->usetls);
}

// Values are taken exactly as typed, without trimming or checks; the port too is handled as text.
void TForm119::AdvGlowButton2Click()
{
    admin::SetariServerEmail s;
    s.ORGANIZATIE = dxEdit1->text();
    s.DOMENIU = dxEdit2->text();
    s.IPSERVER = dxEdit3->text();
    s.port = dxEdit4->text();
    s.SENDER = dxEdit5->text();
    s.PAROLA = dxEdit6->text();
    s.activ = cxCheckBox1->isChecked();
    s.usesasl = cxCheckBox2->isChecked();
    s.starttls = cxCheckBox3->isChecked();
    s.usetls = cxComboBox1->currentIndex();
    // The dialog closes only after a successful write. Otherwise it stays open with the entries
    // intact, so they can be corrected and saved again.
    if (shell::ScrieInBaza(wTrans_, services_.messages(), QStringLiteral("Parametrii server e-mail !!!"),
                           [&] { admin::SalveazaSetariServerEmail(services_.tg().dgest, wTrans_, s); }))
        close();
}

} // namespace admin
