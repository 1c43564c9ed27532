#pragma once
// "Notificare factura pe e-mail client": the register's current invoice printed
// to PDF and mailed to the client from the company's mail account.

#include <functional>

namespace platform::net { struct SmtpAccount; struct MailMessage; }
namespace shell { class Services; }

namespace sales {

class TForm51;

using TrimiteMesaj = std::function<void(const platform::net::SmtpAccount&, const platform::net::MailMessage&)>;

// Nothing when the register is empty, the company's mail is inactive or the
// client has no address; the print's own checks may refuse it.
void notificaFacturaPeEmail(TForm51& registru, shell::Services& services, const TrimiteMesaj& trimite);

}  // namespace sales
