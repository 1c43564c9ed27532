/*
 * Tests the mail account settings, the list of attachments and small file helpers. The account
 * goes from a row in EMAILNEW into ConstanteEmail and from there into the SMTP client's settings,
 * so the first test checks both steps.
 */
#include "shell/core/file_routines.h"
#include "shell/core/mail_routines.h"

#include "platform/testing/test_databases.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using shell::ConstanteEmail;

TEST(MailAccountDb, ReadFromTheFirstRowOfEmailnew)
{
    platform::testing::TestDb db(QStringLiteral("company"));
    ConstanteEmail cont;
    // An old value is put in to show that an empty table leaves the account's fields alone and
    // reports it as not active.
    cont.Server = QStringLiteral("vechi");
    shell::CitesteConstanteEmail(db.db, db.tr, cont);
    EXPECT_FALSE(cont.Activ);
    EXPECT_EQ(cont.Server, QStringLiteral("vechi"));

    // USETLS 2 stands for implicit TLS, and SENDER serves as the login name too.
    db.exec(QStringLiteral("insert into EMAILNEW (DOMENIU, PORT, SENDER, PAROLA, ACTIV, USESASL, STARTTLS, USETLS) "
                           "values ('mail.firma.ro', 465, 'ion@firma.ro', 'p', 1, 1, 0, 2)"));
    shell::CitesteConstanteEmail(db.db, db.tr, cont);
    EXPECT_TRUE(cont.Activ);
    EXPECT_EQ(cont.Server, QStringLiteral("mail.firma.ro"));
    EXPECT_EQ(cont.ModTls, ConstanteEmail::TipTls::Implicit);
    const auto smtp = shell::ClientSmtp(cont);
    EXPECT_EQ(smtp.port, 465);
    EXPECT_EQ(smtp.user, QStringLiteral("ion@firma.ro"));
    EXPECT_TRUE(smtp.authenticate);
    EXPECT_EQ(smtp.security, platform::net::SmtpSecurity::Implicit);

    // an unknown TLS value keeps the mode; no port gives 587
    db.exec(QStringLiteral("update EMAILNEW set USETLS = 7, PORT = null"));
    shell::CitesteConstanteEmail(db.db, db.tr, cont);
    EXPECT_EQ(cont.ModTls, ConstanteEmail::TipTls::Implicit);
    EXPECT_EQ(shell::ClientSmtp(cont).port, 587);
}

TEST(MailRoutines, ExistingAttachmentsKeepTheirPositionInTheList)
{
    QTemporaryDir dir;
    for (const char* n : {"a.pdf", "b.pdf", "cu blanc.pdf"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString a = dir.filePath(QStringLiteral("a.pdf")), b = dir.filePath(QStringLiteral("b.pdf")),
                  c = dir.filePath(QStringLiteral("cu blanc.pdf")), m = dir.filePath(QStringLiteral("lipsa.pdf"));
    using L = QList<QPair<int, QString>>;
    // The number in each pair is the position in the list as written, not in the result: with the
    // middle file missing, b.pdf keeps 2.
    EXPECT_EQ(shell::AtasamenteExistente(a + "," + m + "," + b), (L{{0, a}, {2, b}}));
    // Quotes hold a path with a blank together, and blanks around the comma are dropped.
    EXPECT_EQ(shell::AtasamenteExistente("\"" + c + "\" , " + b), (L{{0, c}, {1, b}}));
    EXPECT_EQ(shell::AtasamenteExistente(QString()), L{});
}

TEST(FileRoutines, TimeStampBase64AndTextFile)
{
    QString r;
    // Day, month and year, then the time, each part padded with zeros: 5 March 2024, 07:04:09.
    shell::MarcaTimpFisier(r, QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9)));
    EXPECT_EQ(r, QStringLiteral("_05032024_070409"));

    // The text is encoded as UTF-8 first: four letters, two of them taking two bytes, make 6 bytes
    // and so 8 Base64 characters.
    shell::CodificareBase64(QStringLiteral("Țară"), r);
    EXPECT_EQ(r, QString::fromLatin1(QStringLiteral("Țară").toUtf8().toBase64()));
    QString back;
    shell::DecodificareBase64(r, back);
    EXPECT_EQ(back, QStringLiteral("Țară"));

    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("t.txt"));
    shell::SalveazaTextInFisier(f, QStringLiteral("lung text"));
    // The second text is shorter on purpose: without truncating the file, "scurttext" would
    // remain.
    shell::SalveazaTextInFisier(f, QStringLiteral("scurt"));
    QFile in(f);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), "scurt");
    EXPECT_THROW(shell::SalveazaTextInFisier(dir.filePath(QStringLiteral("nu/exista/t.txt")), QStringLiteral("x")),
                 std::runtime_error);
}
