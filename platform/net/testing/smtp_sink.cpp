/*
 * Plays the server side of SMTP and stores what it receives. Each connection gets a session on the
 * server's thread that collects bytes in a buffer, cuts them into lines and lets the current mode
 * decide whether a line is a command or a login answer, or whether the bytes are message text.
 * Finished messages go into a state shared with the sink, from which the test copies them.
 */
#include "platform/net/testing/smtp_sink.h"

#include <QMutex>
#include <QSslSocket>

namespace platform::net::testing {

struct SmtpSink::State {
    // Filled in before the server thread starts and only read afterwards, so the mutex guards just
    // the received list.
    SmtpSinkOptions options;
    mutable QMutex mutex;
    QList<ReceivedMail> received;
};

namespace {

// Takes the text between the first "<" and the last ">", so "FROM:<x@y> SIZE=10" gives "x@y".
// Without brackets, or with "<>", the result is empty.
QString addressIn(const QByteArray& line)
{
    const qsizetype lt = line.indexOf('<'), gt = line.lastIndexOf('>');
    return lt >= 0 && gt > lt ? QString::fromUtf8(line.mid(lt + 1, gt - lt - 1)) : QString();
}

class Session : public QObject {
public:
    // The session is a child of its socket and is deleted together with it.
    Session(QSslSocket* s, std::shared_ptr<SmtpSink::State> state) : QObject(s), s_(s), state_(std::move(state))
    {
        connect(s_, &QIODevice::readyRead, this, [this] { onRead(); });
        // The server speaks first in SMTP, but under implicit TLS the greeting waits until the
        // handshake is done.
        if (state_->options.implicitTls)
            connect(s_, &QSslSocket::encrypted, this, [this] { say("220 localhost ESMTP"); });
        else
            say("220 localhost ESMTP");
    }

private:
    enum class Mode { Command, Data, AuthPlain, AuthUser, AuthPassword };

    void say(const QByteArray& line) { s_->write(line + "\r\n"); }

    // One read may bring half a line or several commands at once, so the loop runs until no
    // complete piece is left and the rest stays in the buffer.
    void onRead()
    {
        buffer_ += s_->readAll();
        for (;;) {
            if (mode_ == Mode::Data) {
                // The five-byte end mark may be split between reads, so the search backs up four
                // bytes. With 10 bytes scanned and ending in CR LF dot, the next search starts at
                // 6 and finds the mark at 7.
                const qsizetype end = buffer_.indexOf("\r\n.\r\n", qMax<qsizetype>(0, scanned_ - 4));
                if (end < 0) {
                    scanned_ = buffer_.size();
                    return;
                }
                // The line end before the dot belongs to the message. For "Hi" CR LF dot CR LF the
                // mark is at 2: four bytes are kept and seven leave the buffer.
                QByteArray data = buffer_.left(end + 2);
                buffer_.remove(0, end + 5);
                scanned_ = 0;
                data.replace("\r\n..", "\r\n.");
                // The replacement above needs a preceding line end, which the very first line
                // lacks.
                if (data.startsWith(".."))
                    data.remove(0, 1);
                mail_.data = data;
                mail_.user = user_;
                mail_.encrypted = s_->isEncrypted();
                {
                    // messages() may be copying the list on the test's thread at this moment.
                    QMutexLocker lock(&state_->mutex);
                    state_->received.append(mail_);
                }
                mail_ = {};
                mode_ = Mode::Command;
                say("250 OK queued");
                continue;
            }
            const qsizetype eol = buffer_.indexOf("\r\n");
            if (eol < 0)
                return;
            const QByteArray line = buffer_.left(eol);
            buffer_.remove(0, eol + 2);
            if (!handle(line))
                return;
        }
    }

    // Either result ends the login exchange and returns to command mode; only a success records
    // the user for later messages.
    bool checkLogin(const QString& user, const QString& password)
    {
        const bool ok = user == state_->options.user && password == state_->options.password;
        if (ok)
            user_ = user;
        say(ok ? "235 Authentication successful" : "535 Authentication failed");
        mode_ = Mode::Command;
        return true;
    }

    // One line; false when the session stops reading (TLS switch, quit).
    bool handle(const QByteArray& line)
    {
        switch (mode_) {
        case Mode::AuthPlain: {
            // The decoded answer is three fields separated by NUL bytes, with the user second and
            // the password third. value() gives an empty field when one is missing, so a malformed
            // answer is compared like any other.
            const QList<QByteArray> parts = QByteArray::fromBase64(line).split('\0');
            return checkLogin(QString::fromUtf8(parts.value(1)), QString::fromUtf8(parts.value(2)));
        }
        case Mode::AuthUser:
            pendingUser_ = QString::fromUtf8(QByteArray::fromBase64(line));
            mode_ = Mode::AuthPassword;
            say("334 UGFzc3dvcmQ6");
            return true;
        case Mode::AuthPassword:
            return checkLogin(pendingUser_, QString::fromUtf8(QByteArray::fromBase64(line)));
        default:
            break;
        }
        const QByteArray verb = line.split(' ').value(0).toUpper();
        if (verb == "EHLO" || verb == "HELO") {
            // STARTTLS is listed only while the connection is still in clear, so a client greeting
            // again after the switch no longer sees it.
            if (state_->options.offerStartTls && !s_->isEncrypted())
                say("250-localhost\r\n250-STARTTLS\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME");
            else
                say("250-localhost\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME");
        } else if (verb == "STARTTLS" && state_->options.offerStartTls && !s_->isEncrypted()) {
            // The client reads this go-ahead in clear, so it is written before encryption starts.
            // Anything buffered behind the command arrived unencrypted and must not run as part of
            // the encrypted session.
            say("220 Ready to start TLS");
            buffer_.clear();
            s_->startServerEncryption();
        } else if (verb == "AUTH") {
            const QList<QByteArray> words = line.split(' ');
            const QByteArray mech = words.value(1).toUpper();
            if (mech == "PLAIN" && words.size() > 2) {
                mode_ = Mode::AuthPlain;
                // The client put its answer on the AUTH line itself; with the mode already set, it
                // is handled as if it had come on a line of its own.
                return handle(words.value(2));
            }
            if (mech == "PLAIN") {
                mode_ = Mode::AuthPlain;
                say("334 ");
            } else if (mech == "LOGIN" && words.size() > 2) {
                mode_ = Mode::AuthUser;
                return handle(words.value(2));
            } else if (mech == "LOGIN") {
                mode_ = Mode::AuthUser;
                say("334 VXNlcm5hbWU6");
            } else {
                say("504 Unrecognized authentication type");
            }
        } else if (verb == "MAIL") {
            mail_ = {};
            mail_.from = addressIn(line);
            say("250 OK");
        } else if (verb == "RCPT") {
            const QString to = addressIn(line);
            // A refused recipient is left out of the envelope, while those accepted earlier stay.
            if (state_->options.refusedRecipients.contains(to)) {
                say("550 No such user");
            } else {
                mail_.to << to;
                say("250 OK");
            }
        } else if (verb == "DATA") {
            mode_ = Mode::Data;
            say("354 End data with <CR><LF>.<CR><LF>");
        } else if (verb == "RSET" || verb == "NOOP") {
            say("250 OK");
        } else if (verb == "QUIT") {
            say("221 Bye");
            s_->disconnectFromHost();
            return false;
        } else {
            say("502 Command not implemented");
        }
        return true;
    }

    QSslSocket* s_;
    std::shared_ptr<SmtpSink::State> state_;
    QByteArray buffer_;
    Mode mode_ = Mode::Command;
    qsizetype scanned_ = 0;
    ReceivedMail mail_;
    QString user_, pendingUser_;
};

} // namespace

SmtpSink::SmtpSink(SmtpSinkOptions options) : state_(std::make_shared<State>())
{
    state_->options = std::move(options);
    // The callback and every session hold their own reference to the state, so it lives as long as
    // any of them.
    thread_ = std::make_unique<ServerThread>(state_->options.implicitTls,
                                             [state = state_](QSslSocket* s) { new Session(s, state); });
}

SmtpSink::~SmtpSink() = default;

QList<ReceivedMail> SmtpSink::messages() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->received;
}

} // namespace platform::net::testing
