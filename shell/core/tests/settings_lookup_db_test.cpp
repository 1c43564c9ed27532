/*
 * Runs the settings lookups against a small database created for each test in a temporary folder.
 * SetUp creates the file, opens it, and commits the tables and rows through setup; the tests then
 * call the lookups through tr. What a save really committed is read back through a fresh
 * transaction, so changes still pending in tr do not count. Tests that write blobs or drop a table
 * do that through setup as well.
 */
#include "shell/core/settings_lookup.h"

#include "platform/db/query.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// A small company database holding only the tables these lookups read.
class SettingsLookupDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::db::Database::create(dir.filePath(QStringLiteral("firma.fdb")));
        db.setPath(dir.filePath(QStringLiteral("firma.fdb")));
        db.open();
        for (const char* ddl : {
                 "create table CONSTANTE (ID integer not null primary key, DENUMIRE varchar(100), "
                 "VALOARE varchar(20), CONSTTIP integer)",
                 "create table RAPORT (ID integer not null primary key, TEXT blob sub_type text, DEN_MACHETA varchar(100))",
                 "create table FORMULAREKORVANE (ID integer not null primary key, COD varchar(30), REVIZIE varchar(30))",
                 "create table SIGLA (SIGLA blob)",
                 "create table SIGLAFACT (ID integer not null primary key, SIGLA blob)",
                 "create table ATRIBUTE (COLOANA varchar(50), MODUL varchar(50), VALOARE varchar(100))",
                 "create table NCONT (IDCONT integer not null primary key, DENCONT varchar(20))",
             })
            run(ddl);
        // The values serve the edge cases: 'Da' beside 'DA' for the yes/no test, 'abc' for a
        // number that cannot be read, and four CONSTANTE rows in all, which later tests count to
        // see that nothing was added or deleted.
        for (const char* row : {
                 "insert into CONSTANTE values (1, 'Nr coduri bare print', '44', 3)",
                 "insert into CONSTANTE values (2, 'Trasabilitate pe cod UIC', 'Da', 6)",
                 "insert into CONSTANTE values (3, 'Curs BNR alterat', 'DA', 6)",
                 "insert into CONSTANTE values (4, 'x-api-key', 'abc', 1)",
                 "insert into RAPORT values (7, 'Stimate client,', 'Email factura')",
                 "insert into FORMULAREKORVANE values (3, 'F-12', 'Rev.2')",
                 "insert into ATRIBUTE values ('ATRIBUT1', 'PRODUSE', 'Culoare')",
                 "insert into NCONT values (4011, '401.01')",
             })
            run(row);
    }

    // Runs one statement and commits it at once, on setup unless t is given. The commit after each
    // create table matters: the inserts that follow need the table to be committed.
    void run(const QString& sql, platform::db::Transaction* t = nullptr)
    {
        platform::db::Transaction& use = t ? *t : setup;
        platform::db::Query q(use);
        q.setSql(sql);
        q.execute();
        q.close();
        use.commit();
    }
    // Reads in a transaction of its own, which sees committed data only; a value still pending in
    // tr comes back as its old one.
    QString valueSeenElsewhere(const QString& denumire)
    {
        platform::db::Transaction other(db);
        return CautaValoare(db, other, "constante", "valoare", "denumire", denumire);
    }
    int constanteRows()
    {
        platform::db::Transaction other(db);
        platform::db::Query q(other);
        q.setSql(QStringLiteral("select count(*) as n from constante"));
        q.open();
        return q.field("n").asInt();
    }

    // Members are destroyed in reverse order: both transactions before db, and db before the
    // folder that holds its file.
    QTemporaryDir dir;
    platform::db::Database db;
    platform::db::Transaction setup{db};
    platform::db::Transaction tr{db};
};

} // namespace

TEST_F(SettingsLookupDb, CautaValoareByTextAndById)
{
    EXPECT_EQ(CautaValoare(db, tr, "constante", "valoare", "denumire", "x-api-key"), QStringLiteral("abc"));
    EXPECT_EQ(CautaValoare(db, tr, "constante", "valoare", "denumire", "X-API-KEY"), QString()) << "names compare exactly";
    EXPECT_EQ(CautaValoare(db, tr, "constante", "valoare", "denumire", "lipsa"), QString());
    // The argument order differs from CautaValoare: here the wanted column comes first and the
    // table second.
    EXPECT_EQ(CautaValoareDupaId(db, tr, "denumire", "constante", "id", 4), QStringLiteral("x-api-key"));
    EXPECT_EQ(CautaValoareDupaId(db, tr, "denumire", "constante", "id", 99), QString());
    // a key that looks like SQL is only ever a value
    EXPECT_EQ(CautaValoare(db, tr, "constante", "valoare", "denumire", "x' or '1'='1"), QString());
}

TEST_F(SettingsLookupDb, NamesPastedIntoTheStatementAreChecked)
{
    // Table and column names cannot be bound as parameters, so SQL is put in each such position:
    // the table, the wanted column and the key column.
    EXPECT_THROW(CautaValoare(db, tr, "constante; delete from constante", "valoare", "denumire", "x"), platform::db::DbError);
    EXPECT_THROW(CautaValoare(db, tr, "constante", "valoare from constante --", "denumire", "x"), platform::db::DbError);
    EXPECT_THROW(CautaValoareDupaId(db, tr, "valoare", "constante", "id=id or 1", 1), platform::db::DbError);
    EXPECT_EQ(constanteRows(), 4);
}

TEST_F(SettingsLookupDb, YesNoAndNumericSettings)
{
    EXPECT_TRUE(ConstantaDa(db, tr, "Trasabilitate pe cod UIC"));
    EXPECT_FALSE(ConstantaDa(db, tr, "Curs BNR alterat")) << "\"DA\" is not \"Da\"";
    EXPECT_FALSE(ConstantaDa(db, tr, "lipsa"));

    EXPECT_EQ(ConstantaNumerica(db, tr, "Nr coduri bare print"), 44);
    EXPECT_EQ(ConstantaNumerica(db, tr, "lipsa"), 0);
    // A missing setting counts as 0, but a text that is not a number must raise an error and not
    // pass as 0.
    EXPECT_THROW(ConstantaNumerica(db, tr, "x-api-key"), platform::db::DbError);
}

TEST_F(SettingsLookupDb, SavingUpdatesExistingSettingsAndCommits)
{
    EXPECT_TRUE(SalveazaConstantaNumerica(db, tr, "Nr coduri bare print", 60));
    EXPECT_EQ(valueSeenElsewhere("Nr coduri bare print"), QStringLiteral("60"));
    EXPECT_TRUE(SalveazaConstantaText(db, tr, "x-api-key", QString::fromUtf8("cheie-ș")));
    EXPECT_EQ(valueSeenElsewhere("x-api-key"), QString::fromUtf8("cheie-ș"));

    // a setting without a row stays without one
    EXPECT_TRUE(SalveazaConstantaNumerica(db, tr, "Nu exista", 5));
    EXPECT_TRUE(SalveazaConstantaText(db, tr, "Nu exista", "x"));
    EXPECT_EQ(constanteRows(), 4);
    EXPECT_EQ(valueSeenElsewhere("Nu exista"), QString());
}

TEST_F(SettingsLookupDb, SavingFailsQuietlyAndRollsBack)
{
    // the caller's pending work on the same transaction is committed by the restart
    platform::db::Query pending(tr);
    // Left uncommitted in tr: the save below commits it on restart, before its own update fails.
    pending.setSql(QStringLiteral("update constante set valoare='45' where id=1"));
    pending.execute();

    // 50 characters do not fit VALOARE, a varchar(20), so the update fails and only that update is
    // rolled back; the '45' was already committed.
    EXPECT_FALSE(SalveazaConstantaText(db, tr, "x-api-key", QString(50, u'z')));  // longer than the column
    EXPECT_EQ(valueSeenElsewhere("x-api-key"), QStringLiteral("abc"));
    EXPECT_EQ(valueSeenElsewhere("Nr coduri bare print"), QStringLiteral("45"));
    // the transaction is usable afterwards
    EXPECT_TRUE(SalveazaConstantaText(db, tr, "x-api-key", "nou"));
    EXPECT_EQ(valueSeenElsewhere("x-api-key"), QStringLiteral("nou"));
}

TEST_F(SettingsLookupDb, TextTemplatesAndFormCodes)
{
    EXPECT_EQ(TextMacheta(db, tr, "Email factura"), QStringLiteral("Stimate client,"));
    EXPECT_EQ(TextMacheta(db, tr, "lipsa"), QString());
    EXPECT_EQ(TextRaport(db, tr, 7), QStringLiteral(" Stimate client,"));
    EXPECT_EQ(TextRaport(db, tr, 8), QStringLiteral(" "));
    // Built as space, code, space, revision; with no row both parts are empty and the two spaces
    // remain.
    EXPECT_EQ(CodRevizieFormular(db, tr, 3), QStringLiteral(" F-12 Rev.2"));
    EXPECT_EQ(CodRevizieFormular(db, tr, 4), QStringLiteral("  "));
}

TEST_F(SettingsLookupDb, LogosComeBackByteForByte)
{
    EXPECT_TRUE(SiglaSocietate(db, tr).isEmpty());
    EXPECT_TRUE(SiglaFactura(db, tr, 1).isEmpty());

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // 31 is odd, so i * 31 % 256 runs through all 256 byte values, zero included, and the 70008
    // bytes in total exceed the 64 KB that one blob segment can hold.
    for (int i = 0; i < 70000; ++i)
        png += static_cast<char>(i * 31 % 256);
    platform::db::Query q(setup);
    q.setSql(QStringLiteral("insert into SIGLA (SIGLA) values (:s)"));
    q.setBlob("s", png);
    q.execute();
    q.setSql(QStringLiteral("insert into SIGLAFACT (ID, SIGLA) values (2, :s)"));
    q.setBlob("s", png.left(100));
    q.execute();
    setup.commit();

    EXPECT_EQ(SiglaSocietate(db, tr), png);
    EXPECT_EQ(SiglaFactura(db, tr, 2), png.left(100));
    EXPECT_TRUE(SiglaFactura(db, tr, 1).isEmpty());
}

TEST_F(SettingsLookupDb, ServerClock)
{
    // Two seconds of slack on each side absorb rounding of the server's time and small differences
    // between the clocks.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const DataOra server = DataOraServer(db, tr);
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);
    ASSERT_TRUE(server.data.isValid());
    ASSERT_TRUE(server.ora.isValid());
    const QDateTime t(server.data, server.ora);
    EXPECT_GE(t, before);
    EXPECT_LE(t, after);
}

TEST_F(SettingsLookupDb, ColumnCaptionsSwallowErrors)
{
    EXPECT_EQ(CitesteAtribut(db, tr, "ATRIBUT1", "PRODUSE"), QStringLiteral("Culoare"));
    EXPECT_EQ(CitesteAtribut(db, tr, "ATRIBUT1", "SALARIATI"), QString());
    // tr read ATRIBUTE above; ending it releases the table for the drop.
    tr.commit();
    db.clearStatementCache();  // a cached statement keeps the table in use
    run(QStringLiteral("drop table ATRIBUTE"));
    EXPECT_EQ(CitesteAtribut(db, tr, "ATRIBUT1", "PRODUSE"), QString());
}

TEST_F(SettingsLookupDb, AccountIdBySymbol)
{
    EXPECT_EQ(IdContDupaSimbol(db, tr, "401.01"), 4011);
    // 401 is the start of 401.01; only the whole symbol matches, and no match gives 0.
    EXPECT_EQ(IdContDupaSimbol(db, tr, "401"), 0);
}
