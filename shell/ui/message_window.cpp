#include "shell/ui/message_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

Teroare::Teroare(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Teroare"));
    setWindowTitle(QStringLiteral("Korvane"));
    setMinimumWidth(420);
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    cxLabel1 = new QLabel(this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setWordWrap(true);
    cxLabel1->setTextFormat(Qt::PlainText);
    cxLabel1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cxButton1 = new QPushButton(QStringLiteral("&Inchide"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setDefault(true);
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(cxLabel1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cxButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

void Teroare::text(const QString& msg)
{
    // the texts use a lone carriage return as line break
    QString t = msg;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    cxLabel1->setText(t);
}

void Teroare::titlu(const QString& title)
{
    setWindowTitle(title);
}

void Teroare::Execute()
{
    if (isVisible())
        return;
    raise();
    activateWindow();
    cxButton1->setFocus();
    exec();
}

void Teroare::ExecuteShow()
{
    if (isVisible())
        return;
    show();
}

void Teroare::done(int r)
{
    QDialog::done(r);
    cxLabel1->clear();
}
