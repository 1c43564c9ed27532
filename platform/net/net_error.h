#pragma once
// The one error every network routine raises. Its text is Romanian and never
// carries the address or the headers of the request: SMS passwords travel in
// the query and API keys in headers.

#include <QString>
#include <stdexcept>

namespace platform::net {

class NetError : public std::runtime_error {
public:
    enum class Kind {
        Offline,       // no network, or the server's name cannot be resolved
        Connection,    // the server refused or dropped the connection
        Timeout,       // no answer within the request's time
        Tls,           // the secure connection failed (certificate, protocol)
        Http,          // the server answered with an error status
        TooLarge,      // the answer exceeds what the caller accepts
        Cancelled,     // the caller stopped the transfer
        File,          // the local file cannot be written or read
        Insecure,      // an address that must be https is not
        Mail,          // the mail server refused the login, a recipient or the message
        Other,
    };

    NetError(Kind kind, const QString& text, long status = 0);

    Kind kind() const { return kind_; }
    // The HTTP status for Kind::Http, else 0.
    long status() const { return status_; }
    QString text() const { return text_; }

private:
    Kind kind_;
    QString text_;
    long status_;
};

} // namespace platform::net
