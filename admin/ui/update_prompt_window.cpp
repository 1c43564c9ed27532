/*
 * Asks whether to fetch a new version and, on yes, opens the download window. The caller sets the
 * question in cxLabel1 and the web flag before exec; the flag is passed on to TForm547.
 */
#include "admin/ui/update_prompt_window.h"
#include "admin/ui/update_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

TForm539::TForm539(shell::Services& services, QWidget* parent) : QDialog(parent), services_(services)
{
    setObjectName(QStringLiteral("TForm539"));
    setWindowTitle(QStringLiteral("Versiune noua Korvane"));
    cxLabel1 = new QLabel(this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setWordWrap(true);
    cxLabel1->setMinimumWidth(420);
    BitBtn1 = new QPushButton(QStringLiteral("&Da"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Nu"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxLabel1);
    lay->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm539::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm539::SeteazaActualizareWeb(int Web)
{
    web_ = Web != 0;
}

void TForm539::BitBtn1Click()
{
    // Hides the question before the download window opens. The prompt's own exec does not return
    // until this handler ends, so services_ and web_ stay valid during the nested exec below.
    accept();
    TForm547 download(services_);
    download.SeteazaActualizareWeb(web_);
    download.exec();
}

} // namespace admin
