#pragma once
// A company database with its first month (November 2024) made from the
// template, a few accounts, partners and contributions, and the working
// context set on that month.

#include "admin/month_template.h"
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/testing/scripted_messages.h"
#include "shell/core/working_context.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace admin::test {

inline void runAll(platform::db::Database& db, const QStringList& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    for (const QString& s : sql) {
        q.setRawSql(s);
        q.execute();
        q.close();
    }
    tr.commit();
}

class MonthFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = std::make_unique<platform::testing::TestDb>(QStringLiteral("company"));
        createFirstMonth(QStringLiteral("11"), QStringLiteral("2024"));
        runAll(t->db, {
            QStringLiteral("insert into DATEFIRMA (IDFIRMA, LUNACUR, ANULCUR, LUNASTR) values (7, '11', '2024', 'Noiembrie')"),
            QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC) values (1, 'Alfa SRL', 'RO1')"),
            QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC) values (2, 'Beta SA', 'RO2')"),
            QStringLiteral("update or insert into NOMNOTE (IDNOTA, NRNOTA) values (1, 1) matching (IDNOTA)"),
            // account 0 is the root that unset account columns (default 0) point to
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                           "values (0, '0', 'Plan de conturi', 0, 0, 0, 0, 0)"),
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                           "values (10, '401', 'Furnizori', 'Pasiv', 4, 40, 0, 0, 1)"),
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                           "values (20, '4111', 'Clienti', 'Activ', 4, 41, 0, 0, 1)"),
            QStringLiteral("insert into NCONT112024 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, "
                           "SOLDID, SOLDIC, RULAJPD, RULAJPC, RULAJCD, RULAJCC, TOTRULD, TOTRULC, TOTSUMED, TOTSUMEC, "
                           "SOLDFD, SOLDFC, SOLDFDP, SOLDFCP, ALTTIP) values (10, '401', 'Furnizori', 'Pasiv', 4, 40, 0, 0, 1, "
                           "0, 500, 10, 20, 30, 40, 40, 60, 40, 560, 0, 520, 0, 480, '2')"),
            QStringLiteral("insert into NCONT112024 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, "
                           "SOLDID, SOLDIC, RULAJCD) values (20, '4111', 'Clienti', 'Activ', 4, 41, 0, 0, 1, 300, 0, 75)"),
            QStringLiteral("insert into CONTRIBUTII112024 (ID, DENUMIRE, VALOARE, IDCONTD, IDCONTC) values (9, 'Risc accident', 0.15, 10, 20)"),
            QStringLiteral("insert into CONTRIBUTII112024 (ID, DENUMIRE, VALOARE, PLATITOR) values (12, 'CAS', 25, 'Angajat')"),
        });
        ctx.IdFirma = 7;
        ctx.LunaCurenta = QStringLiteral("11");
        ctx.AnulCurent = QStringLiteral("2024");
        ctx.LunaStr = QStringLiteral("Noiembrie");
        ctx.IdLunaCurenta = t->scalar(QStringLiteral("select max(idluna) from idluna")).toInt();
    }

    // What the new-company window does for its first month.
    void createFirstMonth(const QString& luna, const QString& an)
    {
        const QString s = luna + an;
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        for (const auto& st : admin::monthStatements(s, QString(), false)) {
            q.setRawSql(st.sql);
            q.execute();
            q.close();
        }
        tr.commit();
        runAll(t->db, {QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA, SERIA) "
                                      "values (gen_id(GIDLUNA, 1), 'Noiembrie', '%1', '%2', 'T', 10000)").arg(luna, an)});
    }

public:
    QString scalar(const QString& sql) { return t->scalar(sql); }
    int count(const QString& sql) { return t->scalar(sql).toInt(); }

    std::unique_ptr<platform::testing::TestDb> t;
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;
};

} // namespace admin::test
