/*
 * Shows a small form for one e-mail and hands its contents to TrimiteEmailNou. The constructor
 * builds the fields and wires the buttons. Sending packs the address, subject and text as they
 * stand and adds the mail settings of the working context, and the dialog closes only when the
 * send reports success.
 */
#include "admin/ui/new_mail_window.h"
#include "shell/commands/network_access.h"
#include "admin/mail_sending.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

TForm126::TForm126(shell::Services& services, QWidget* parent) : QDialog(parent), services_(services)
{
    setObjectName(QStringLiteral("TForm126"));
    setWindowTitle(QStringLiteral("E-mail nou"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(720, 480);
    dxEdit2 = new QLineEdit(this);
    dxEdit2->setObjectName(QStringLiteral("dxEdit2"));
    dxEdit2Button = new QPushButton(QStringLiteral("..."), this);
    dxEdit2Button->setObjectName(QStringLiteral("dxEdit2Button"));
    dxEdit2Button->setToolTip(QStringLiteral("Adrese din dosarul de personal"));
    dxEdit2Button->setEnabled(false);   // the employee register is not part of the program yet
    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    cxMemo1 = new QPlainTextEdit(this);
    cxMemo1->setObjectName(QStringLiteral("cxMemo1"));
    cxButton2 = new QPushButton(QStringLiteral("&Trimite"), this);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    cxButton1 = new QPushButton(QStringLiteral("&Iesire"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    // Push buttons in a QDialog are auto-default, so Enter in the address or subject field could
    // press one of them. With this off, a message goes out only when the send button itself is
    // used.
    cxButton2->setAutoDefault(false);
    cxButton1->setAutoDefault(false);

    auto* to = new QHBoxLayout;
    to->addWidget(dxEdit2, 1);
    to->addWidget(dxEdit2Button);
    auto* form = new QFormLayout;
    auto* toLabel = new QLabel(QStringLiteral("&Catre"), this);
    // The row's field is a layout, not a widget, so the form cannot pick a buddy by itself;
    // without this line Alt+C would not reach the address field.
    toLabel->setBuddy(dxEdit2);
    form->addRow(toLabel, to);
    form->addRow(QStringLiteral("Su&biect"), dxEdit1);
    form->addRow(QStringLiteral("&Mesaj"), cxMemo1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cxButton2);
    buttons->addWidget(cxButton1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form, 1);
    lay->addLayout(buttons);

    connect(dxEdit2Button, &QPushButton::clicked, this, &TForm126::dxEdit2PropertiesButtonClick);
    connect(cxButton2, &QPushButton::clicked, this, &TForm126::cxButton2Click);
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm126::dxEdit2PropertiesButtonClick()
{
    // opens the employee register in picker mode 121 once that register exists
}

void TForm126::cxButton2Click()
{
    // The fields are passed as typed, in the order address, subject, text. An exception from the
    // send skips close(), as does a false result, so the text stays on screen for another try.
    const admin::EmailNou email{dxEdit2->text(), dxEdit1->text(), cxMemo1->toPlainText()};
    if (admin::TrimiteEmailNou(services_.context().ConstanteMail, email, services_.messages(), shell::networkSettings(services_).caFile))
        close();
}

} // namespace admin
