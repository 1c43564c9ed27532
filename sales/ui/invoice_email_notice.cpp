/*
 * Mails the register's current invoice to its client as a PDF attachment, using the sender and
 * server settings from the context. Without a current row, an active mail account or an address it
 * ends silently. The sending itself is the caller's function, so the message can be built without
 * a real server.
 */
#include "sales/ui/invoice_email_notice.h"

#include "platform/net/net_error.h"
#include "platform/net/smtp.h"
#include "platform/ui/grid.h"
#include "sales/ui/invoice_print_actions.h"
#include "sales/ui/invoice_register_window.h"
#include "shell/commands/services.h"
#include "shell/core/mail_routines.h"

#include <QFileInfo>

namespace sales {

void notificaFacturaPeEmail(TForm51& registru, shell::Services& s, const TrimiteMesaj& trimite) {
    platform::ui::Grid* facturi = registru.facturi;
    if (facturi->currentRow() < 0) return;
    const shell::ConstanteEmail& cont = s.context().ConstanteMail;
    const QString adresa = facturi->currentValue(QStringLiteral("ADRESAEMAIL")).toString().trimmed();
    if (!cont.Activ || adresa.isEmpty()) return;
    // Made only after the address and account checks, so no PDF is produced for an invoice that
    // cannot be mailed.
    const QString pdf = pdfFacturaPentruEmail(registru, facturi->currentValue(QStringLiteral("IDDOC")).toInt());
    if (pdf.isEmpty()) return;   // refused by the print's checks, message shown
    platform::net::MailMessage m;
    m.from = cont.Sender.trimmed();
    m.to << adresa;
    // Number 125 of 3 February 2024 gives "Factura nr. 125 din data 03.02.2024", after a leading
    // space.
    m.subject = QStringLiteral(" Factura nr. ") + facturi->currentValue(QStringLiteral("NRDOC")).toString().trimmed() +
                QStringLiteral(" din data ") + facturi->currentValue(QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd.MM.yyyy"));
    m.text = QStringLiteral("Atasat aveti factura emisa de catre ") + s.context().DataFirma.denumire.trimmed() +
             QStringLiteral(" pentru produsele si serviciile solicitate");
    m.attachments << platform::net::MailAttachment{pdf, QFileInfo(pdf).fileName(), "application/pdf"};
    try {
        trimite(shell::ClientSmtp(cont), m);
    } catch (const platform::net::NetError& e) {
        // a message that did not leave is said, not passed over
        s.messages().eroare(QStringLiteral("Notificare factura"), e.text());
    }
}

}  // namespace sales
