/*
 * Sends mail through the client to a local SMTP sink and checks what arrived: envelope, headers,
 * text, attachments, login and encryption. The helpers build an account that fits the sink's
 * default login and a message with non-ASCII text, and each test changes just the part it is
 * about. Failures are checked by the kind of error raised and by the sink staying empty.
 */
#include "platform/net/net_error.h"
#include "platform/net/tests/net_error_kind.h"
#include "platform/net/smtp.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_certificate.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::net;
using platform::net::testing::SmtpSink;
using platform::net::testing::SmtpSinkOptions;

namespace {

// The user and password equal the defaults of SmtpSinkOptions, so a login succeeds unless a test
// changes one side. The test certificate is named as trusted because the system's list does not
// hold it.
SmtpAccount accountFor(const SmtpSink& sink, SmtpSecurity security = SmtpSecurity::StartTls)
{
    SmtpAccount a;
    a.server = QStringLiteral("127.0.0.1");
    a.port = sink.port();
    a.user = QStringLiteral("expeditor@firma.ro");
    a.password = QStringLiteral("parola-smtp");
    a.security = security;
    a.caFile = platform::net::testing::testCertificate().caFile;
    return a;
}

MailMessage simpleMessage()
{
    MailMessage m;
    m.from = QStringLiteral("expeditor@firma.ro");
    // The second recipient has a comma inside the quoted name, which must not be taken for a
    // separator between two addresses.
    m.to = {QStringLiteral("ana@client.ro"), QStringLiteral("\"Pop, Ion\" <ion@client.ro>")};
    m.subject = QStringLiteral("Factură scadentă");
    m.text = QStringLiteral("Bună ziua, găsiți în anexă situația țării.\nO zi bună!");
    m.highPriority = true;
    return m;
}

// Soft line breaks go first, since they may fall in the middle of a word. Then each "=XX" becomes
// one byte, so "=C4=83" gives the two UTF-8 bytes of "ă". An equals sign without two characters
// after it is copied as it is.
QByteArray quotedPrintableDecoded(QByteArray in)
{
    in.replace("=\r\n", "");
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size()) {
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += in[i];
        }
    }
    return out;
}

} // namespace

TEST(Smtp, StartTlsLoginAndUtf8TextReachTheServer)
{
    SmtpSink sink;
    sendMail(accountFor(sink), simpleMessage());
    const auto received = sink.messages();
    ASSERT_EQ(received.size(), 1);
    const auto& m = received[0];
    EXPECT_TRUE(m.encrypted);
    EXPECT_EQ(m.user, QStringLiteral("expeditor@firma.ro"));
    EXPECT_EQ(m.from, QStringLiteral("expeditor@firma.ro"));
    // The envelope carries bare addresses, while the To header checked below keeps the display
    // name.
    EXPECT_EQ(m.to, (QStringList{QStringLiteral("ana@client.ro"), QStringLiteral("ion@client.ro")}));
    EXPECT_TRUE(m.data.contains("Subject: =?UTF-8?B?" + QStringLiteral("Factură scadentă").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(m.data.contains("To: ana@client.ro, \"Pop, Ion\" <ion@client.ro>"));
    EXPECT_TRUE(m.data.contains("X-Priority: 1"));
    EXPECT_TRUE(m.data.contains("text/plain; charset=UTF-8"));
    // The headers pass through the decoder too and may come out garbled; that does not matter, as
    // only a sentence of the body is looked for.
    const QString body = QString::fromUtf8(quotedPrintableDecoded(m.data));
    EXPECT_TRUE(body.contains(QStringLiteral("Bună ziua, găsiți în anexă situația țării.")));
}

TEST(Smtp, ImplicitTlsAndAttachments)
{
    SmtpSinkOptions o;
    o.implicitTls = true;
    o.offerStartTls = false;
    SmtpSink sink(o);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("factura.pdf"));
    QByteArray content;
    // 5000 bytes run through all 256 values many times, including NUL, CR and LF, so any text
    // conversion on the way would show.
    for (int i = 0; i < 5000; ++i)
        content += char(i % 256);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    MailMessage m = simpleMessage();
    m.html = QStringLiteral("<p>Bună ziua</p>");
    // The name is left empty, and the file name expected below is the last part of the path.
    m.attachments = {{path, {}, "application/pdf"}};
    sendMail(accountFor(sink, SmtpSecurity::Implicit), m);
    const auto received = sink.messages();
    ASSERT_EQ(received.size(), 1);
    const QByteArray data = received[0].data;
    EXPECT_TRUE(received[0].encrypted);
    EXPECT_TRUE(data.contains("multipart/alternative"));
    EXPECT_TRUE(data.contains("text/html; charset=UTF-8"));
    EXPECT_TRUE(data.contains("filename=\"factura.pdf\""));
    // the attachment's base64 lines, joined, give the file back
    const qsizetype start = data.indexOf("\r\n\r\n", data.indexOf("filename=\"factura.pdf\"")) + 4;
    // The next boundary starts with two hyphens, which the standard base64 alphabet does not
    // contain, so the content cannot end the search early.
    const qsizetype end = data.indexOf("\r\n--", start);
    QByteArray b64 = data.mid(start, end - start);
    b64.replace("\r\n", "");
    EXPECT_EQ(QByteArray::fromBase64(b64), content);
}

TEST(Smtp, RefusalsAndMissingTlsAreErrors)
{
    SmtpSinkOptions o;
    o.refusedRecipients = {QStringLiteral("nimeni@client.ro")};
    SmtpSink sink(o);
    SmtpAccount wrong = accountFor(sink);
    // Differs from the sink's password, so the login is answered with 535.
    wrong.password = QStringLiteral("gresita");
    EXPECT_EQ(kindOf([&] { sendMail(wrong, simpleMessage()); }), NetError::Kind::Mail);

    MailMessage toNobody = simpleMessage();
    // The only recipient is the one the sink refuses, so nobody is left to send to.
    toNobody.to = {QStringLiteral("nimeni@client.ro")};
    EXPECT_EQ(kindOf([&] { sendMail(accountFor(sink), toNobody); }), NetError::Kind::Mail);

    // a server without STARTTLS never gets the password in clear, even in automatic mode
    SmtpSinkOptions plainOptions;
    plainOptions.offerStartTls = false;
    SmtpSink plain(plainOptions);
    EXPECT_EQ(kindOf([&] { sendMail(accountFor(plain, SmtpSecurity::Automatic), simpleMessage()); }),
              NetError::Kind::Tls);
    // without a login the automatic mode goes on unencrypted
    SmtpAccount anonymous = accountFor(plain, SmtpSecurity::Automatic);
    // The sink itself does not insist on a login, so the message is accepted, and no password is
    // at risk on the open connection.
    anonymous.authenticate = false;
    sendMail(anonymous, simpleMessage());
    ASSERT_EQ(plain.messages().size(), 1);
    EXPECT_FALSE(plain.messages()[0].encrypted);
    // Both failed attempts on the first sink must have stopped before a message was stored.
    EXPECT_TRUE(sink.messages().isEmpty());
}

TEST(Smtp, AddressOfARecipient)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ana@client.ro", "ana@client.ro"},
        {"  ana@client.ro ", "ana@client.ro"},
        {"\"Pop, Ion\" <ion@client.ro>", "ion@client.ro"},
        {"Ion <ion@client.ro>", "ion@client.ro"},
    };
    // The input is added to the failure text to show which case broke.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(mailAddress(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}
