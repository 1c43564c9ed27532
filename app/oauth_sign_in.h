#pragma once
// The tax authority's sign-in, as the token window's helper does it: the
// authorisation page in the desktop's browser, the redirect received on
// 127.0.0.1 only and checked against the request's state, the code exchanged
// at the token endpoint, and the answer file written for the window.

#include <QObject>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

struct SignInOptions {
    QString clientId;
    QString clientSecret;   // read from standard input, never an argument
    QUrl redirect;          // http://127.0.0.1:<port>/<path>
    QUrl authorize;
    QString tokenUrl;
    QString answerFile;
    QString caFile;
    bool openBrowser = true;   // false: the address is only printed
};

class SignIn : public QObject {
    Q_OBJECT
public:
    explicit SignIn(SignInOptions options, QObject* parent = nullptr);

    // Listens and sends the user to the authorisation page; false (the answer
    // file says why) when the redirect address cannot be served.
    bool start();
    // The address of the authorisation page, with this run's state.
    QUrl authorizationUrl() const;

signals:
    void done();

private:
    void onConnection(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const QByteArray& target);
    // The answer of the exchange: "ok;<token>;<refresh>" or an error word.
    QString exchange(const QString& code);
    void writeAnswer(const QString& text);

    SignInOptions options_;
    QString state_;
    QTcpServer* server_;
    bool finished_ = false;
};
