/*
 * Runs the audit functions against a test company database and reads the written rows back with
 * SQL. Each test gets its own fixture, with a database, a transaction w for writing and r for
 * reading; the journal history tests first call jurnal() to build their source data. Several
 * columns are joined with || into one expected text, and a null in any of them would make the
 * whole joined value null.
 */
#include "shell/core/audit.h"
#include "shell/testing/company_fixture.h"

#include <QDate>

using namespace shell::test;

namespace {

class AuditTrailDb : public ::testing::Test {
protected:
    // Declared before w and r, so it is built first and destroyed last: the transactions never
    // outlive their database.
    platform::testing::TestDb t{QStringLiteral("company")};
    platform::db::Transaction w{t.db}, r{t.db};

    // a month journal with one entry (id 77) of two lines; the second line's
    // partner is unknown, so only the first can be copied
    void jurnal()
    {
        t.exec(QStringLiteral(
            "create table JURNCONT112024 (ID integer, IDJURNCONT integer, POZITIA integer, IDNOTA integer, IDJURNAL "
            "integer, NRDOC varchar(30), TIPDOC varchar(3), DATA date, IDCONTD integer, IDCONTC integer, VALOARE "
            "decimal(15,2), IDPARTD integer, IDPARTC integer, OBSERVATII varchar(200), IDEFECT integer, VALINVALUTA "
            "decimal(15,4), CURSVAL decimal(15,4), OPERATOR varchar(50), DATAOP date, ORAOP time, OPERATORM "
            "varchar(50), DATAOPM date, ORAOPM time, SIMBOLMONEDA varchar(10), TIPDOCSIR varchar(50), REFERINTA "
            "varchar(100), IDDOC integer, TAXTYPE varchar(5), TAXCODE varchar(10), COTATVA decimal(15,2), TAXAMOUNT "
            "decimal(15,2), DEBITCREDITINDICATOR varchar(15))"));
        for (const char* s : {
                 "insert into NCONT (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) values (1, '4111', 4, 41, 0, 0, 0)",
                 "insert into NCONT (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) values (2, '707', 7, 70, 0, 0, 0)",
                 "update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER)",
                 "insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Alfa SRL')",
                 "update or insert into NOMNOTE (IDNOTA, NRNOTA) values (3, 3) matching (IDNOTA)",
                 "update or insert into NOMJURNALE (IDJURNAL, NRJURNAL, DENUMIRE) values (4, 1, 'Vanzari') matching (IDJURNAL)",
                 "insert into JURNCONT112024 (ID, IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, IDCONTD, "
                 "IDCONTC, VALOARE, IDPARTD, IDPARTC) values (501, 77, 1, 3, 4, 'F1', 'FE', '2024-11-05', 1, 2, 100, 1, 0)",
                 "insert into JURNCONT112024 (ID, IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, IDCONTD, "
                 "IDCONTC, VALOARE, IDPARTD, IDPARTC) values (502, 77, 2, 3, 4, 'F1', 'FE', '2024-11-05', 1, 2, 19, 9, 0)",
             })
            t.exec(QString::fromLatin1(s));
    }
};

TEST_F(AuditTrailDb, OperationLogRowCarriesItsArguments)
{
    // All six texts are of the same type and all differ, so two arguments swapped on their way to
    // the columns would show in the comparison below.
    shell::JurnalOperatie(QStringLiteral("Ion Pop"), QStringLiteral("statia1"), QStringLiteral("Blocare luna"),
                          QStringLiteral("Blocare"), QStringLiteral("Luna Martie Anul 2026"),
                          QStringLiteral("Prelucrare"), t.db, w);
    EXPECT_EQ(t.scalar(QStringLiteral("select UTILIZATOR||'|'||STATIADELUCRU||'|'||MODUL||'|'||REFERIRE||'|'||"
                                      "DESCRIERE||'|'||OPERATIE from LOGINREGISTRARI")),
              QStringLiteral("Ion Pop|statia1|Blocare luna|Blocare|Luna Martie Anul 2026|Prelucrare"));
    EXPECT_EQ(t.scalar(QStringLiteral("select DATAOP from LOGINREGISTRARI")), QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(AuditTrailDb, LoggingIntoADatabaseWithoutTheLogChangesNothing)
{
    QTemporaryDir d;
    // A newly created database has no LOGINREGISTRARI, so the log row cannot be written; the test
    // requires that no exception leaves JurnalOperatie. The temporary directory is declared first
    // and therefore removed last, after the database and transaction objects are gone.
    platform::db::Database::create(d.filePath(QStringLiteral("gol.fdb")));
    platform::db::Database gol(d.filePath(QStringLiteral("gol.fdb")));
    gol.open();
    platform::db::Transaction tr(gol);
    EXPECT_NO_THROW(shell::JurnalOperatie(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                          QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"), gol, tr));
}

TEST_F(AuditTrailDb, JournalHistoryKeepsNumberedVersionsOfCompleteLines)
{
    jurnal();
    const QString tabela = QStringLiteral("JURNCONT112024");
    // Ids -1 and 0 stand for no entry: the history must still be empty after both calls.
    shell::IstoricJurnal(-1, tabela, t.db, w, r);
    shell::IstoricJurnal(0, tabela, t.db, w, r);
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ISTORICJURNAL")), u"0");
    for (int i = 0; i < 3; ++i)
        shell::IstoricJurnal(77, tabela, t.db, w, r);
    r.commit();
    EXPECT_EQ(t.scalar(QStringLiteral("select list(NRVERSIUNE, ',') from (select NRVERSIUNE from ISTORICJURNAL "
                                      "order by NRVERSIUNE)")),
              QStringLiteral("1,2,3"));
    // The three versions hold the same line, so max merely reduces them to one text. It shows ids
    // replaced by names: account 1 became 4111, account 2 became 707, partner 1 Alfa SRL, partner
    // 0 '-', and journal 4 Vanzari.
    EXPECT_EQ(t.scalar(QStringLiteral("select max(ID||' '||DEBIT||' '||CREDIT||' '||PARTD||' '||PARTC||' '||NRNOTA||"
                                      "' '||DENUMIRE) from ISTORICJURNAL")),
              QStringLiteral("501 4111 707 Alfa SRL - 3 Vanzari"));
}

TEST_F(AuditTrailDb, JournalHistoryRefusesAForeignTableName)
{
    jurnal();
    // The name starts like a valid month table but carries a second statement. An empty history
    // shows that nothing was copied, and the count of 2 shows that NCONT still exists with the two
    // accounts jurnal() inserted.
    shell::IstoricJurnal(77, QStringLiteral("JURNCONT112024 a; drop table NCONT"), t.db, w, r);
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ISTORICJURNAL")), u"0");
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from NCONT")), u"2");
}

TEST_F(AuditTrailDb, OrderCommentNamesItsOperator)
{
    // The expected text has its own order: id 9 lands in IDINDEX_COM, CMD-9 in REFERINTA and the
    // name in OPERATOR.
    shell::AdaugaComentariuComanda(QStringLiteral("Livrare amanata"), QStringLiteral("CMD-9"), 9,
                                   QStringLiteral("Ion Pop"), t.db, w);
    EXPECT_EQ(t.scalar(QStringLiteral("select IDINDEX_COM||' '||REFERINTA||' '||OPERATOR from COMENZICLIENTICOMENT")),
              QStringLiteral("9 CMD-9 Ion Pop"));
}

} // namespace
