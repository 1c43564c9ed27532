/*
 * Asks a yes/no question in a modal window and takes the answer from a flag set by the buttons,
 * not from the dialog's result code. A caller sets the text, the title and IndexIcoana, then calls
 * Execute, which blocks until the window closes; the icon is picked while the window is being
 * shown. The object can be used again, because Execute clears the flag and the text, and both
 * buttons put the icon index back to 0.
 */
#include "shell/ui/confirm_window.h"
#include "shell/text/small_routines.h"
#include "shell/ui/message_layout.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
QStyle::StandardPixmap icoana(int index)
{
    switch (index) {
    case 1: return QStyle::SP_MessageBoxCritical;
    case 2: return QStyle::SP_MessageBoxWarning;
    case 3: return QStyle::SP_MessageBoxQuestion;
    case 4: return QStyle::SP_MessageBoxInformation;
    case 5: return QStyle::SP_DialogSaveButton;
    default: return QStyle::SP_MessageBoxQuestion;
    }
}
} // namespace

Tconf::Tconf(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tconf"));
    cxImage1 = new QLabel(this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxLabel1 = new QLabel(this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setWordWrap(true);
    cxLabel1->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(16);
    cxLabel1->setFont(f);
    AdvGlowButton2 = new QPushButton(QStringLiteral("&Da"), this);
    AdvGlowButton2->setObjectName(QStringLiteral("AdvGlowButton2"));
    AdvGlowButton1 = new QPushButton(QStringLiteral("&Nu"), this);
    AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
    connect(AdvGlowButton2, &QPushButton::clicked, this, [this] {
        raspuns_ = true;
        IndexIcoana = 0;
        accept();
    });
    connect(AdvGlowButton1, &QPushButton::clicked, this, [this] {
        raspuns_ = false;
        IndexIcoana = 0;
        reject();
    });
    shell::AsazaFereastraMesaj(this, cxImage1, cxLabel1, {AdvGlowButton2, AdvGlowButton1});
}

void Tconf::text(const QString& msg)
{
    cxLabel1->setText(shell::RanduriNoi(msg));
}

void Tconf::titlu(const QString& title)
{
    setWindowTitle(title);
}

void Tconf::showEvent(QShowEvent* e)
{
    // An index outside 0 to 5 keeps the icon of the previous showing: after a 2, a 9 still shows
    // the warning icon. A 0 is accepted and gives the question icon through the default branch.
    if (IndexIcoana >= 0 && IndexIcoana <= 5)
        icoanaAfisata_ = IndexIcoana;
    cxImage1->setPixmap(style()->standardIcon(icoana(icoanaAfisata_)).pixmap(48, 48));
    AdvGlowButton2->setFocus();
    QDialog::showEvent(e);
}

bool Tconf::Execute()
{
    // Cleared first, so that Escape or the title bar's close button, which run neither click
    // handler, answer false.
    raspuns_ = false;
    raise();
    activateWindow();
    exec();
    const bool r = raspuns_;
    raspuns_ = false;
    cxLabel1->setText(QStringLiteral(" "));
    return r;
}
