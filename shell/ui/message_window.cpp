/*
 * Holds a text label and a close button that callers fill first and then show, blocking through
 * Execute or without blocking through ExecuteShow. Closing by either route ends in done, which
 * empties the label, so the text has to be set again before each showing.
 */
#include "shell/ui/message_window.h"
#include "shell/text/small_routines.h"
#include "shell/ui/message_layout.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

Teroare::Teroare(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Teroare"));
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    cxLabel1 = new QLabel(this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setWordWrap(true);
    // Plain text keeps characters such as < and > in a message visible instead of being read as
    // markup.
    cxLabel1->setTextFormat(Qt::PlainText);
    cxLabel1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cxButton1 = new QPushButton(QStringLiteral("&Inchide"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setDefault(true);
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::accept);
    shell::AsazaFereastraMesaj(this, picture, cxLabel1, {cxButton1});
}

void Teroare::text(const QString& msg)
{
    cxLabel1->setText(shell::RanduriNoi(msg));
}

void Teroare::titlu(const QString& title)
{
    setWindowTitle(title);
}

void Teroare::Execute()
{
    // A text set just before this call already stands in the open window, so returning avoids a
    // second, nested exec.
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
    // Only the text is cleared; a title set through titlu stays for later showings.
    cxLabel1->clear();
}
