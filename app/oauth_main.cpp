// korvane-oauth: the tax authority's sign-in for the token window.
//   korvane-oauth --client-id ID --redirect URL --authorize URL --token URL --answer FILE [--ca-file FILE] [--no-browser]
// The client secret comes on standard input (one line), never as an argument.
// The answer file holds "ok;<token>;<refresh token>" or an error word.

#include "app/oauth_sign_in.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvane-oauth"));
    QCommandLineParser p;
    const QCommandLineOption clientId(QStringLiteral("client-id"), {}, QStringLiteral("id"));
    const QCommandLineOption redirect(QStringLiteral("redirect"), {}, QStringLiteral("url"));
    const QCommandLineOption authorize(QStringLiteral("authorize"), {}, QStringLiteral("url"));
    const QCommandLineOption token(QStringLiteral("token"), {}, QStringLiteral("url"));
    const QCommandLineOption answer(QStringLiteral("answer"), {}, QStringLiteral("file"));
    const QCommandLineOption caFile(QStringLiteral("ca-file"), {}, QStringLiteral("file"));
    const QCommandLineOption noBrowser(QStringLiteral("no-browser"));
    p.addOptions({clientId, redirect, authorize, token, answer, caFile, noBrowser});
    p.process(app);
    if (!p.isSet(answer) || !p.isSet(redirect) || !p.isSet(token) || !p.isSet(authorize))
        return 2;

    SignInOptions o;
    o.clientId = p.value(clientId);
    o.clientSecret = QTextStream(stdin).readLine().trimmed();
    o.redirect = QUrl(p.value(redirect));
    o.authorize = QUrl(p.value(authorize));
    o.tokenUrl = p.value(token);
    o.answerFile = p.value(answer);
    o.caFile = p.value(caFile);
    o.openBrowser = !p.isSet(noBrowser);

    SignIn signIn(o);
    QObject::connect(&signIn, &SignIn::done, &app, &QCoreApplication::quit);
    if (!signIn.start())
        return 1;
    // a sign-in nobody finishes ends by itself; the window can also close it
    QTimer::singleShot(15 * 60 * 1000, &app, [&] { QCoreApplication::quit(); });
    return QGuiApplication::exec();
}
