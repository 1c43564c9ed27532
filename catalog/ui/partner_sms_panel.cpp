// The register's advertising SMS: one message to every selected partner
// through one of the active gateways, one status line per partner.

#include "catalog/partner_sms.h"
#include "platform/ui/floating_panel.h"
#include "catalog/ui/partner_register_columns.h"
#include "catalog/ui/partner_register_window.h"

#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

void TForm68::addSmsPanel()
{
    // The panel and the menu action are only built here. The action is kept in trimiteSms_ until
    // arrangeContextMenu gives it its place, and TrimiteSMS1Click shows the panel.
    panouSms = new FloatingPanel(this, QStringLiteral("panouSms"));
    mesajSms = new QPlainTextEdit(panouSms);
    mesajSms->setObjectName(QStringLiteral("mesajSms"));
    // Starts with the count for an empty text, because textChanged first fires when something is
    // typed.
    nrCaractere = new QLabel(smsCharacterCount({}), panouSms);
    nrCaractere->setObjectName(QStringLiteral("nrCaractere"));
    serverSms = new QComboBox(panouSms);
    serverSms->setObjectName(QStringLiteral("serverSms"));
    serverSms->setMinimumContentsLength(20);
    statusSms = new platform::ui::Grid(panouSms, smsStatusColumns());
    statusSms->setObjectName(QStringLiteral("statusSms"));
    statusSms->setMinimumWidth(320);
    auto* stanga = new QVBoxLayout;
    stanga->addWidget(new QLabel(QStringLiteral("Mesaj  SMS (publicitar/anunt/noutati)"), panouSms));
    stanga->addWidget(mesajSms, 1);
    stanga->addWidget(nrCaractere);
    stanga->addWidget(new QLabel(QStringLiteral("Server SMS"), panouSms));
    stanga->addWidget(serverSms);
    auto* rand = new QHBoxLayout;
    rand->addLayout(stanga, 1);
    rand->addWidget(statusSms, 1);
    panouSms->body()->addLayout(rand);
    panouSms->setMinimumSize(760, 320);
    connect(panouSms->addButton("trimiteSms", QStringLiteral("&Trimite SMS")), &QPushButton::clicked, this,
            &TForm68::TrimiteSMSClick);
    panouSms->addExitButton("iesireSms");
    connect(mesajSms, &QPlainTextEdit::textChanged, this,
            [this] { nrCaractere->setText(smsCharacterCount(mesajSms->toPlainText())); });

    trimiteSms_ = new QAction(QStringLiteral("Trimite SMS (publicitar/anunt/noutati)"), this);
    trimiteSms_->setObjectName(QStringLiteral("TrimiteSMS1"));
    connect(trimiteSms_, &QAction::triggered, this, &TForm68::TrimiteSMS1Click);
}

// Opens the panel for a new send: the gateways are read again and the status lines of earlier
// sends are dropped, while the message typed before stays in its box.
void TForm68::TrimiteSMS1Click()
{
    QList<SmsGateway> servere;
    // The result is not tested: if no gateway comes back, the panel still opens with an empty
    // combo, and TrimiteSMSClick stops at its server check.
    shell::readScoped(rTrans_, s_.messages(), QStringLiteral("SMS"), [&] { servere = activeSmsGateways(rTrans_); });
    serverSms->clear();
    for (const SmsGateway& g : servere)
        serverSms->addItem(g.numeProvider, g.id);
    const std::optional<int> implicit = defaultSmsGateway(servere);
    // The default is found by the gateway id kept as item data. Without one the index goes back to
    // -1, since Qt selects the first item added to an empty combo, and the user must then choose.
    serverSms->setCurrentIndex(implicit ? serverSms->findData(*implicit) : -1);
    statusSms->data().clearRows();
    statusSms->refresh();
    panouSms->showCentred();
}

void TForm68::TrimiteSMSClick()
{
    const QString mesaj = mesajSms->toPlainText().trimmed();
    if (mesaj.isEmpty()) {
        s_.messages().eroare(QStringLiteral("SMS"), QStringLiteral("Introduceti mesajul !!!"));
        return;
    }
    if (serverSms->currentIndex() < 0) {
        s_.messages().eroare(QStringLiteral("Trimite SMS"), QStringLiteral("Selectati serverul SMS  !!! Nu pot trimite SMS-ul !!!"));
        return;
    }
    // Stays empty when the gateway has no credentials, so a failed read and an empty answer both
    // end the send before any recipient is gathered.
    std::optional<shell::CerereSmsPartener> credentiale;
    if (!shell::readScoped(rTrans_, s_.messages(), QStringLiteral("SMS"),
                           [&] { credentiale = smsCredentials(rTrans_, serverSms->currentData().toInt()); })
        || !credentiale)
        return;
    // Names and phones are the values in the listing, not a new read, so a phone changed since the
    // last refresh is not seen. Rows with an empty phone are passed on too.
    QList<SmsRecipient> destinatari;
    for (int r : cxGridDBTableView2->selectedRows())
        destinatari << SmsRecipient{cxGridDBTableView2->value(r, QStringLiteral("DENUMIRE")).toString(),
                                    cxGridDBTableView2->value(r, QStringLiteral("SMSPHONE")).toString()};
    // Declared outside the try so that the lines gathered before an exception can still be shown.
    QList<SmsStatusLine> linii;
    auto show = [&] {
        platform::ui::GridData& d = statusSms->data();
        // Lines are appended, never replaced: two sends of three lines each from the same open
        // panel leave six.
        for (const SmsStatusLine& l : linii) {
            const int r = d.appendRow();
            d.setValue(r, d.columnIndex(QStringLiteral("PARTENER")), l.partener);
            d.setValue(r, d.columnIndex(QStringLiteral("STATUS")), l.status);
        }
        statusSms->refresh();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        TrimiteSmsParteneri(s_.state<shell::TrimitereSms>(), wTrans_, *credentiale, mesaj, destinatari, linii);
    } catch (...) {
        // Qt stacks override cursors, so the wait cursor must be taken off on this path too before
        // the exception goes on.
        QApplication::restoreOverrideCursor();
        show();
        throw;
    }
    QApplication::restoreOverrideCursor();
    show();
    // in a picker the send closes the window, as its OK result did
    if (mod_ != 0)
        accept();
}

} // namespace catalog
