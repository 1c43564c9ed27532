// The administrator's tools on a real company database: generator values and
// their setting, the query window's own statement, the log searches, the
// structure script run statement by statement, and the data transfer.

#include "admin/data_transfer.h"
#include "admin/generators.h"
#include "admin/log_viewer.h"
#include "admin/query_statement.h"
#include "admin/structure_script.h"
#include "admin/tests/month_fixture.h"

#include <stdexcept>

namespace admin::test {
namespace {

// Short helpers for the generator tests. Each opens its own transaction on the fixture's database,
// so a read after `seteaza` starts afresh and depends on no transaction left open by an earlier
// step.
class AdminToolsDb : public MonthFixture {
protected:
    QVector<ValoareGenerator> generatori()
    {
        platform::db::Transaction tr(t->db);
        return InterogareGeneratori(tr);
    }
    qint64 valoare(const QString& nume)
    {
        for (const ValoareGenerator& g : generatori())
            if (g.nume == nume)
                return g.valoare;
        // Stands for a name that is not listed. It cannot be confused with a value stored through
        // `seteaza`, since negative values are refused.
        return -1;
    }
    void seteaza(const QString& nume, qint64 v)
    {
        platform::db::Transaction tr(t->db);
        SeteazaGenerator(tr, nume, v);
        // Reached only when the value was accepted; a refused name or value throws on the line
        // before, and there is no commit.
        tr.commit();
    }
};

TEST_F(AdminToolsDb, GeneratoriiSeCitescSiSeSeteazaNumaiCuNumeSiValoareBune)
{
    ASSERT_GE(valoare(QStringLiteral("GIDLUNA")), 1);
    EXPECT_EQ(valoare(QStringLiteral("RDB$BACKUP_HISTORY")), -1) << "system generators are not listed";
    seteaza(QStringLiteral("GIDLUNA"), 0);   // 0 is accepted
    EXPECT_EQ(valoare(QStringLiteral("GIDLUNA")), 0);
    seteaza(QStringLiteral("GIDLUNA"), 5000000000LL);   // beyond 32 bits, kept whole
    EXPECT_EQ(valoare(QStringLiteral("GIDLUNA")), 5000000000LL);
    // Three kinds of refusal: a negative value, a name carrying extra SQL, and a well-formed name
    // that does not exist. The checks after the loop show that the earlier value and the IDLUNA
    // table survived all of them.
    for (const auto& [nume, v] : {std::pair{QStringLiteral("GIDLUNA"), qint64(-1)},
                                  std::pair{QStringLiteral("GIDLUNA to 1; drop table IDLUNA"), qint64(1)},
                                  std::pair{QStringLiteral("NU_EXISTA"), qint64(1)}})
        EXPECT_THROW(seteaza(nume, v), std::invalid_argument) << nume.toStdString();
    EXPECT_EQ(valoare(QStringLiteral("GIDLUNA")), 5000000000LL);
    EXPECT_EQ(count("select count(*) from IDLUNA"), 1);
}

TEST_F(AdminToolsDb, InterogareaCiteste_DarNuScrieSiNuRuleazaDouaInstructiuni)
{
    // A closing semicolon followed by spaces is accepted as part of a single statement. The column
    // headings take the alias where there is one, so SIMBOL appears as LUNA.
    const auto r = ExecutaInterogare(t->db, QStringLiteral("select IDLUNA, SIMBOL as LUNA from IDLUNA;  "));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->coloane, (QStringList{QStringLiteral("IDLUNA"), QStringLiteral("LUNA")}));
    ASSERT_EQ(r->randuri.size(), 1);
    EXPECT_EQ(r->randuri[0][1].toString(), QStringLiteral("11"));
    // Refused texts give an empty result and not an exception. They cover data and structure
    // changes, a second statement, a procedure call, a syntax error and an empty text. The two
    // selects that advance a generator matter most: generators stand outside transaction control,
    // so a rollback would not bring the old value back.
    for (const char* sql : {"update IDLUNA set SIMBOL = '12'", "delete from IDLUNA", "drop table LOGURIUSERI",
                            "select 1 from RDB$DATABASE; delete from IDLUNA", "set generator GIDLUNA to 9",
                            "select gen_id(GIDLUNA, 100) from RDB$DATABASE", "select next value for GIDLUNA from RDB$DATABASE",
                            "execute procedure TEST_LIPSA", "selec 1", ""})
        EXPECT_FALSE(ExecutaInterogare(t->db, QString::fromLatin1(sql))) << sql;
    EXPECT_EQ(scalar("select SIMBOL from IDLUNA"), QStringLiteral("11"));
    // A step of 0 reads the generator without moving it, so the value 1 proves that none of the
    // attempts above advanced it.
    EXPECT_EQ(count("select gen_id(GIDLUNA, 0) from RDB$DATABASE"), 1);
    EXPECT_EQ(count("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'LOGURIUSERI'"), 1);
}

TEST_F(AdminToolsDb, JurnaleleSeCautaDupaOptiuneInceputSiDate)
{
    runAll(t->db, {
        "insert into LOGINREGISTRARI (ID, UTILIZATOR, DATAOP, MODUL, OPERATIE) values (1, 'Ion', '2024-11-02', 'Facturi', 'Adaugare')",
        "insert into LOGINREGISTRARI (ID, UTILIZATOR, DATAOP, MODUL, OPERATIE) values (2, 'Ana', '2024-11-20', 'Facturi', 'Stergere')",
        "insert into LOGINREGISTRARI (ID, UTILIZATOR, DATAOP, MODUL, OPERATIE) values (3, 'Ion', '2024-11-25', 'Note', 'Adaugare')",
        "insert into LOGURIUSERI (ID, NUME, DATAOP, TIPLOG) values (1, 'Adi', '2024-11-01', 'Intrare')",
        "insert into LOGURIUSERI (ID, NUME, DATAOP, TIPLOG) values (2, 'Ion', '2024-11-30', 'Intrare')",
    });
    // Runs one of the two searches and returns the found IDs as "1,3". The IDs are sorted here, so
    // the test checks which rows are found and not their order.
    const auto ids = [&](bool operatii, const FiltruJurnal& f) {
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        operatii ? InterogareOperatii(q, f) : InterogareIntrari(q, f);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.field("ID").asString();
        out.sort();
        return out.join(u',');
    };
    const struct {
        FiltruJurnal f;
        const char* operatii;
        const char* intrari;
    } cazuri[] = {
        {{}, "1,2,3", "1,2"},
        {{QStringLiteral("Operatie"), QStringLiteral(" ADAU ")}, "1,3", ""},   // the login log looks at names only
        {{QStringLiteral("Operator"), QStringLiteral("io")}, "1,3", "2"},
        {{QStringLiteral("Modul"), QString(), QDate(), QDate(2024, 11, 20)}, "1,2", "1"},
        {{QStringLiteral("Modul"), QStringLiteral("f"), QDate(2024, 11, 10), QDate(), true}, "2", ""},
        {{QStringLiteral("Modul') or 1=1 --"), QStringLiteral("note")}, "3", ""},   // an unknown option searches "Modul"
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(ids(true, c.f), QLatin1String(c.operatii)) << c.f.optiune.toStdString() << " " << c.f.text.toStdString();
        EXPECT_EQ(ids(false, c.f), QLatin1String(c.intrari)) << c.f.optiune.toStdString() << " " << c.f.text.toStdString();
    }
}

TEST_F(AdminToolsDb, ScriptulSeAplicaInstructiuneCuInstructiuneSiPeLuni)
{
    QStringList jurnal;
    const auto scrie = [&](const QString& l) { jurnal << l; };
    // The second statement fails on purpose. The insert after it must still find TEST_A, committed
    // by the first, and the procedure needs "^" as terminator because its body contains
    // semicolons.
    RuleazaScript(t->db,
                  QStringLiteral("create table TEST_A (ID integer);\n"
                                 "insert into TABELA_LIPSA values (1);\n"
                                 "insert into TEST_A values (7);\n"
                                 "set term ^ ;\n"
                                 "create procedure TEST_P returns (X integer) as begin X = 1; suspend; end^\n"
                                 "set term ; ^\n"),
                  scrie);
    EXPECT_EQ(scalar("select ID from TEST_A"), QStringLiteral("7"));
    EXPECT_EQ(scalar("select X from TEST_P"), QStringLiteral("1"));
    // The one log line is the failed insert; statements that succeed are not logged.
    ASSERT_EQ(jurnal.size(), 1);
    EXPECT_TRUE(jurnal[0].contains(QStringLiteral("TABELA_LIPSA"), Qt::CaseInsensitive)) << jurnal[0].toStdString();

    jurnal.clear();
    // For the fixture's month 11 of 2024 this becomes "alter table NCONT112024 add OBS_TEST
    // varchar(10)".
    CerereActualizare c;
    c.tabeleLunare = true;
    c.baza = QStringLiteral("NCONT");
    c.inainte = QStringLiteral("alter table");
    c.dupa = QStringLiteral("add OBS_TEST varchar(10)");
    c.numaiServerulCurent = true;
    c.caleBazaCurenta = t->path;
    // ActualizeazaSocietatile opens its own connection by path, so the fixture's is closed for the
    // run and opened again to look at the changed table.
    t->db.close();
    // The company list may be empty because the current database alone is updated; true is the
    // answer for monthly mode.
    EXPECT_TRUE(ActualizeazaSocietatile(c, {}, {}, scrie));
    t->db.open();
    EXPECT_EQ(count("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'NCONT112024' "
                    "and RDB$FIELD_NAME = 'OBS_TEST'"), 1);
    // The exact list also proves that no error was logged between the month's line and the
    // company's.
    EXPECT_EQ(jurnal, (QStringList{QStringLiteral("Actualizez luna 11 2024"), QStringLiteral("Actualizez firma ") + t->path}));
    // IDLUNA is a real table but not one of the monthly bases, so the name is refused before any
    // statement is built.
    EXPECT_THROW(InstructiuneLunara(QString(), QStringLiteral("IDLUNA"), QStringLiteral("11"), QStringLiteral("2024"), QString()),
                 std::invalid_argument);
}

TEST_F(AdminToolsDb, TransferulCopiazaGestiunileSiInlocuiestePlanulDeConturi)
{
    platform::testing::TestDb dest(QStringLiteral("company"));
    // a warehouse is a partner of its own in both databases
    for (platform::db::Database* db : {&t->db, &dest.db})
        runAll(*db, {"update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (71, 'Depozit') matching (IDPARTENER)"});
    runAll(t->db, {"insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ISGEST, COD, ARHIVAT) values (71, 'Depozit', 'T', 'D1', 0)"});
    // An account that the source does not have. The chart of accounts is to be replaced and not
    // merged, so number 55 must be gone after the transfer.
    runAll(dest.db, {"insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                     "values (55, '999', 'Vechi', 9, 99, 0, 0, 1)"});
    // The second pass runs on a destination that already holds the data: it must neither fail nor
    // add the warehouse again, yet still report copied rows.
    for (int i = 0; i < 2; ++i) {
        const RezultatTransfer r = TransferaDate(t->db, dest.db);
        EXPECT_GT(r.copiate, 0);
    }
    EXPECT_EQ(dest.scalar("select count(*) from GESTIONAR where IDGESTIONAR = 71 and COD = 'D1'"), QStringLiteral("1"));
    // Both account lists are ordered in the inner select and joined into one text, so a single
    // comparison finds accounts missing from or left over in the destination.
    EXPECT_EQ(dest.scalar("select list(IDCONT, ',') from (select IDCONT from NCONT order by IDCONT)"),
              scalar("select list(IDCONT, ',') from (select IDCONT from NCONT order by IDCONT)"));
}

} // namespace
} // namespace admin::test
