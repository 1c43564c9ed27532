#pragma once
// TrimiteSMS for the windows of every area, given by the area that owns the
// SMS settings and register when it registers its windows:
//
//   services.state<shell::TrimitereSms>().trimite = ...;
//
// Until then nothing can be sent.

#include <QString>
#include <functional>

namespace platform::db { class Transaction; }

namespace shell {

struct CerereSmsPartener {
    QString utilizator, parola;   // the key and the secret when tip is "Token"
    QString mesaj, catre, deLa, gateway, referinta, tip;
};

struct TrimitereSms {
    // True when the gateway reported the message as sent; the message is logged
    // in CENTRUSMS through `wTrans`. Errors while sending reach the caller.
    std::function<bool(platform::db::Transaction& wTrans, const CerereSmsPartener&)> trimite;
};

} // namespace shell
