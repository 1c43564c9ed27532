#include "month_fixture.h"

#include "admin/month_check.h"
#include "admin/month_create.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <array>
#include <atomic>
#include <thread>

using admin::test::MonthFixture;

namespace {

QList<QStringList> readTsv(const QString& name)
{
    QFile f(QStringLiteral(KORVANE_TEST_DIR "/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    QList<QStringList> rows;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            rows << line.split(u'\t');
    }
    return rows;
}

// Type text of a column as the system tables hold it.
QString typeOf(const platform::db::Query& q)
{
    const int type = q.field("T").asInt(), sub = q.field("SUB").asInt(), scale = q.field("SC").asInt();
    const int prec = q.field("PR").asInt(), len = q.field("LEN").asInt();
    if ((type == 7 || type == 8 || type == 16) && sub > 0)
        return QStringLiteral("%1(%2,%3)").arg(sub == 1 ? "NUMERIC" : "DECIMAL").arg(prec).arg(-scale);
    switch (type) {
    case 7: return QStringLiteral("SMALLINT");
    case 8: return QStringLiteral("INTEGER");
    case 10: return QStringLiteral("FLOAT");
    case 12: return QStringLiteral("DATE");
    case 13: return QStringLiteral("TIME");
    case 37: return QStringLiteral("VARCHAR(%1)").arg(len);
    case 261: return QStringLiteral("BLOB SUB_TYPE %1 SEGMENT SIZE %2").arg(sub).arg(q.field("SEG").asInt());
    }
    return QStringLiteral("?%1").arg(type);
}

QString normalisedExpectedType(const QString& t)
{
    return t == u"BLOB" ? QStringLiteral("BLOB SUB_TYPE 0 SEGMENT SIZE 80") : t;
}

// Compares one month in the system tables with the definitions kept beside the tests.
void expectMonthMatchesDefinitions(platform::db::Database& db, const QString& s)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "select trim(rf.rdb$field_name) as nume, rf.rdb$field_position as pos, coalesce(rf.rdb$null_flag, 0) as nn, "
        "coalesce(rf.rdb$default_source, '') as dflt, f.rdb$field_type as t, coalesce(f.rdb$field_sub_type, 0) as sub, "
        "coalesce(f.rdb$field_scale, 0) as sc, coalesce(f.rdb$field_precision, 0) as pr, "
        "coalesce(f.rdb$character_length, 0) as len, coalesce(f.rdb$segment_length, 0) as seg, "
        "coalesce(f.rdb$character_set_id, 0) as cs "
        "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where rf.rdb$relation_name = :t order by rf.rdb$field_position"));
    QMap<QString, QList<QStringList>> perTable;
    for (const QStringList& r : readTsv(QStringLiteral("month_expected_columns.tsv")))
        perTable[r[0]] << r;
    ASSERT_EQ(perTable.size(), 15);
    for (auto it = perTable.begin(); it != perTable.end(); ++it) {
        const QString table = it.key() + s;
        q.set("t", table);
        q.open();
        int i = 0;
        for (; !q.eof(); q.next(), ++i) {
            ASSERT_LT(i, it->size()) << table.toStdString() << " has an extra column " << q.field("NUME").asString().toStdString();
            const QStringList& e = (*it)[i];
            const std::string where = (table + u'.' + e[1]).toStdString();
            EXPECT_EQ(q.field("NUME").asString(), e[1]) << where;
            EXPECT_EQ(typeOf(q), normalisedExpectedType(e[2])) << where;
            const QString dflt = q.field("DFLT").asString().trimmed();
            EXPECT_EQ(dflt, e[3].isEmpty() ? QString() : QStringLiteral("DEFAULT ") + e[3]) << where;
            EXPECT_EQ(q.field("NN").asInt(), e[4].toInt()) << where;
            if (e[2].startsWith(u"VARCHAR")) {
                EXPECT_EQ(q.field("CS").asInt(), 4) << where << " is not UTF8";
            }
        }
        q.close();
        EXPECT_EQ(i, it->size()) << table.toStdString();
    }

    platform::db::Query seg(tr);
    seg.setSql(QStringLiteral("select list(trim(rdb$field_name), ',') as cols from (select rdb$field_name from "
                              "rdb$index_segments where rdb$index_name = :i order by rdb$field_position)"));
    auto columnsOf = [&](const QString& index) {
        seg.set("i", index);
        seg.open();
        const QString c = seg.field("COLS").asString();
        seg.close();
        return c;
    };
    for (QStringList e : readTsv(QStringLiteral("month_expected_keys.tsv"))) {
        for (QString& v : e)
            v.replace(QStringLiteral("{S}"), s);
        const QString table = e[1] + s, name = e[2];
        const std::string where = name.toStdString();
        if (e[0] == u"PRIMARY KEY" || e[0] == u"FOREIGN KEY") {
            q.setSql(QStringLiteral(
                "select trim(c.rdb$constraint_type) as tip, trim(c.rdb$relation_name) as tabela, trim(c.rdb$index_name) as idx, "
                "trim(r.rdb$delete_rule) as del, trim(r.rdb$update_rule) as upd, trim(u.rdb$relation_name) as ref, "
                "trim(u.rdb$index_name) as refidx from rdb$relation_constraints c "
                "left join rdb$ref_constraints r on r.rdb$constraint_name = c.rdb$constraint_name "
                "left join rdb$relation_constraints u on u.rdb$constraint_name = r.rdb$const_name_uq "
                "where c.rdb$constraint_name = :n"));
            q.set("n", name);
            q.open();
            ASSERT_FALSE(q.eof()) << where << " missing";
            EXPECT_EQ(q.field("TIP").asString(), e[0]) << where;
            EXPECT_EQ(q.field("TABELA").asString(), table) << where;
            const QString idx = q.field("IDX").asString(), refIdx = q.field("REFIDX").asString();
            if (e[0] == u"FOREIGN KEY") {
                EXPECT_EQ(q.field("REF").asString(), e[4]) << where;
                EXPECT_EQ(q.field("DEL").asString(), e[6]) << where;
                EXPECT_EQ(q.field("UPD").asString(), e[7]) << where;
            }
            q.close();
            EXPECT_EQ(columnsOf(idx), e[3]) << where;
            if (e[0] == u"FOREIGN KEY")
                EXPECT_EQ(columnsOf(refIdx), e[5]) << where;
        } else if (e[0].endsWith(u"INDEX")) {
            q.setSql(QStringLiteral("select trim(rdb$relation_name) as tabela, coalesce(rdb$unique_flag, 0) as u "
                                    "from rdb$indices where rdb$index_name = :n"));
            q.set("n", name);
            q.open();
            ASSERT_FALSE(q.eof()) << where << " missing";
            EXPECT_EQ(q.field("TABELA").asString(), table) << where;
            EXPECT_EQ(q.field("U").asInt(), e[0] == u"UNIQUE INDEX" ? 1 : 0) << where;
            q.close();
            EXPECT_EQ(columnsOf(name), e[3]) << where;
        } else if (e[0] == u"TRIGGER") {
            q.setSql(QStringLiteral("select trim(rdb$relation_name) as tabela, rdb$trigger_type as t, rdb$trigger_sequence as p, "
                                    "coalesce(rdb$trigger_inactive, 0) as inactiv, rdb$trigger_source as src "
                                    "from rdb$triggers where rdb$trigger_name = :n"));
            q.set("n", name);
            q.open();
            ASSERT_FALSE(q.eof()) << where << " missing";
            EXPECT_EQ(q.field("TABELA").asString(), table) << where;
            EXPECT_EQ(q.field("T").asInt(), 1) << where;   // before insert
            EXPECT_EQ(q.field("P").asInt(), 0) << where;
            EXPECT_EQ(q.field("INACTIV").asInt(), 0) << where;
            EXPECT_TRUE(q.field("SRC").asString().contains(QStringLiteral("GEN_ID(%1, 1)").arg(e[4]), Qt::CaseInsensitive)) << where;
            q.close();
        }
    }
    q.setSql(QStringLiteral("select count(*) as n from rdb$relation_fields where rdb$relation_name = :v"));
    for (const auto& [view, columns] : {std::pair{"INTEROGAREFISACONT", 20}, std::pair{"JURNALGEST", 41}}) {
        q.set("v", QLatin1String(view) + s);
        q.open();
        EXPECT_EQ(q.field("N").asInt(), columns) << view;
        q.close();
    }
    tr.commit();
}

} // namespace

class MonthCreateDb : public MonthFixture {
protected:
    bool open(QStringList* log = nullptr)
    {
        admin::CreareLunaNoua op(t->db, ctx, mesaje);
        op.jurnal = [log](const QString& l) { if (log) *log << l; };
        return op.executa();
    }
    QStringList objectsOf(const QString& s)
    {
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral(
            "select trim(rdb$relation_name) as n from rdb$relations where rdb$relation_name like :p "
            "union all select trim(rdb$procedure_name) from rdb$procedures where rdb$procedure_name like :p "
            "union all select trim(rdb$trigger_name) from rdb$triggers where rdb$trigger_name like :p "
            "union all select trim(rdb$index_name) from rdb$indices where rdb$index_name like :p "
            "union all select trim(rdb$constraint_name) from rdb$relation_constraints where rdb$constraint_name like :p"));
        q.set("p", QStringLiteral("%") + s + u'%');
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.field("N").asString();
        return out;
    }
};

TEST_F(MonthCreateDb, TwoConsecutiveMonthsMatchTheirDefinitions)
{
    QStringList log;
    ASSERT_TRUE(open(&log)) << mesaje.lastText().toStdString();
    EXPECT_EQ(mesaje.lastText(), u"Luna a fost creata  !!! ");
    EXPECT_EQ(mesaje.last().titlu, u"Luna noua");
    ASSERT_TRUE(open()) << mesaje.lastText().toStdString();

    for (const QString s : {QStringLiteral("112024"), QStringLiteral("122024"), QStringLiteral("012025")}) {
        SCOPED_TRACE(s.toStdString());
        expectMonthMatchesDefinitions(t->db, s);
        platform::db::Transaction tr(t->db);
        const bool january = s.startsWith(u"01");
        const auto diff = admin::verificaLuna(t->db, tr, s, s != u"112024", january);
        for (const auto& d : diff)
            ADD_FAILURE() << d.descriere.toStdString();
        EXPECT_EQ(count(QStringLiteral("select count(*) from rdb$procedures where rdb$procedure_name = 'UPSOLDINI%1'").arg(s)),
                  january ? 1 : 0);
    }

    // the log: the checks, one line per object, then the records
    ASSERT_GE(log.size(), 5);
    EXPECT_EQ(log[0], u"Am verificat daca sunteti pozitionat in ultima luna ....");
    EXPECT_EQ(log[1], u"Verific daca luna Decembrie din anul 2024 este disponibila ...");
    EXPECT_EQ(log[2], u"Am creat  tabela BAZACALCSAL122024");
    EXPECT_TRUE(log.contains(u"Am creat  trigger-ul TRCONTRIBUTII122024"));
    EXPECT_TRUE(log.contains(u"Am creat  cheia primara pentru tabela SPORSALARIATI122024"));
    EXPECT_TRUE(log.contains(u"Am creat  cheia secundara pentru tabela PONTAJtim in tabela SALARIATI122024"));
    EXPECT_TRUE(log.contains(u"Am creat  indexul IDX_SALARIATI_MARCA  pentru tabela SALARIATI122024"));
    EXPECT_TRUE(log.contains(u"Am creat  view  JURNALGEST122024"));
    EXPECT_TRUE(log.contains(u"Am creat  procedura  UPSOLDP122024"));
    EXPECT_EQ(log.filter(QStringLiteral("Am creat  ")).size(), 15 + 7 + 10 + 49 + 10 + 2 + 10);
    EXPECT_EQ(log.mid(log.size() - 3), (QStringList{QStringLiteral("Setez parametrii pentru luna Decembrie din anul 2024 ..."),
                                                    QStringLiteral("Adaug  luna Decembrie din anul 2024 ..."),
                                                    QStringLiteral("Actualizez planul de conturi ...")}));

    // records of the two months and the working context
    EXPECT_EQ(scalar(QStringLiteral("select list(trim(simbol) || '/' || trim(anul) || '/' || trim(luna) || '/' || "
                                    "coalesce(isprima, '-') || '/' || seria, ' ') from (select * from idluna order by idluna)")),
              u"11/2024/Noiembrie/T/10000 12/2024/Decembrie/-/20000 01/2025/Ianuarie/T/20000");
    EXPECT_EQ(ctx.LunaCurenta, u"01");
    EXPECT_EQ(ctx.AnulCurent, u"2025");
    EXPECT_EQ(ctx.LunaStr, u"Ianuarie");
    EXPECT_EQ(ctx.IdLunaCurenta, scalar(QStringLiteral("select max(idluna) from idluna")).toInt());
    EXPECT_EQ(ctx.sufixLuna(), u"012025");
    EXPECT_EQ(scalar(QStringLiteral("select valnumar || '/' || valstr1 || '/' || valstr from constfirm where denumire = 'ultima'")),
              u"1/2025/Ianuarie");
    EXPECT_EQ(scalar(QStringLiteral("select lunacur || '/' || anulcur || '/' || lunastr from datefirma where idfirma = 7")),
              u"01/2025/Ianuarie");
}

TEST_F(MonthCreateDb, CarriesContributionsAndChartOfAccountsOver)
{
    ASSERT_TRUE(open()) << mesaje.lastText().toStdString();
    // same contributions with the same ids
    EXPECT_EQ(scalar(QStringLiteral("select list(id || ':' || denumire || ':' || valoare, ' ') from "
                                    "(select * from contributii122024 order by id)")),
              u"9:Risc accident:0.1500 12:CAS:25.0000");
    // same accounts and opening balances; every turnover, total and final balance back to 0
    EXPECT_EQ(scalar(QStringLiteral(
                  "select list(idcont || ':' || dencont || ':' || soldid || ':' || soldic || ':' || "
                  "(rulajpd + rulajpc + rulajcd + rulajcc + totruld + totrulc + totsumed + totsumec + soldfd + soldfc) || ':' || "
                  "soldfdp || ':' || soldfcp || ':' || coalesce(alttip, '-'), ' ') from (select * from ncont122024 order by idcont)")),
              u"10:401:0.00:500.00:0.00:0.00:480.00:2 20:4111:300.00:0.00:0.00:0.00:0.00:-");
    // nothing else is carried over
    for (const char* table : {"SP", "JURNCONT", "JURNGEST", "MIFIX", "SALARIATI", "SALARII", "PONTAJ"})
        EXPECT_EQ(count(QLatin1String("select count(*) from ") + QLatin1String(table) + QLatin1String("122024")), 0) << table;
    // the previous month is untouched
    EXPECT_EQ(scalar(QStringLiteral("select rulajcd from ncont112024 where idcont = 10")), u"30.00");
}

TEST_F(MonthCreateDb, RefusesWhenTheMonthCannotFollow)
{
    struct Case {
        const char* name;
        std::function<void(MonthCreateDb&)> arrange;
        QString message;
    };
    const QString notLast = QStringLiteral("Nu sunteti pozitionat pe ultima luna !!! Puteti crea o luna noua numai daca "
                                           "sunteti in ultima luna creata !!!! ");
    const std::vector<Case> cases = {
        {"no months", [](MonthCreateDb& f) { f.t->exec(QStringLiteral("delete from idluna")); },
         QStringLiteral("Eroare !!!! Nu sunt create luni ,contactati administratorul programului !!! ")},
        {"older month", [](MonthCreateDb& f) { f.ctx.IdLunaCurenta = 0; }, notLast},
        {"context elsewhere", [](MonthCreateDb& f) { f.ctx.LunaCurenta = QStringLiteral("10"); }, notLast},
        {"month exists", [](MonthCreateDb& f) { f.t->exec(QStringLiteral("create table SP122024 (X integer)")); },
         QStringLiteral("Luna Decembrie din anul 2024 exista deja in baza de date !!! Nu a fost creat nimic.")},
        {"previous month incomplete", [](MonthCreateDb& f) { f.t->exec(QStringLiteral("drop table PONTAJTIP112024")); },
         QStringLiteral("Luna anterioara (112024) nu este completa: lipsesc tabelele PONTAJTIP112024. Nu a fost creat nimic.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange(*this);
        const auto before = ctx.sufixLuna();
        const QString gen = scalar(QStringLiteral("select gen_id(GIDLUNA, 0) from rdb$database"));
        EXPECT_FALSE(open());
        EXPECT_EQ(mesaje.lastText(), c.message);
        EXPECT_EQ(mesaje.last().titlu, u"Luna noua");
        EXPECT_EQ(ctx.sufixLuna(), before);
        EXPECT_EQ(count(QStringLiteral("select count(*) from rdb$relations where trim(rdb$relation_name) like '%122024'")),
                  QString::fromLatin1(c.name) == u"month exists" ? 1 : 0);
        EXPECT_EQ(scalar(QStringLiteral("select gen_id(GIDLUNA, 0) from rdb$database")), gen);
    }
}

TEST_F(MonthCreateDb, FailureInEitherStageLeavesNothingBehind)
{
    struct Case {
        const char* name;
        const char* arrange;
    };
    // an index name taken elsewhere fails the structure midway; a previous
    // month whose contributions table has an extra column fails the copy
    for (const Case c : {Case{"structure", "create index IDX_NCONT122024_3 on NCONT (CLASA)"},
                         Case{"data copy", "alter table CONTRIBUTII112024 add EXTRA integer"}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        t->exec(QString::fromLatin1(c.arrange));
        const QString gen = scalar(QStringLiteral("select gen_id(GIDLUNA, 0) from rdb$database"));
        const int rows = count(QStringLiteral("select count(*) from idluna"));
        EXPECT_FALSE(open());
        EXPECT_FALSE(mesaje.lastText().isEmpty());
        EXPECT_NE(mesaje.lastText(), u"Luna a fost creata  !!! ");
        QStringList left = objectsOf(QStringLiteral("122024"));
        left.removeAll(QStringLiteral("IDX_NCONT122024_3"));
        EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
        EXPECT_EQ(count(QStringLiteral("select count(*) from idluna")), rows);
        EXPECT_EQ(scalar(QStringLiteral("select gen_id(GIDLUNA, 0) from rdb$database")), gen);
        EXPECT_EQ(scalar(QStringLiteral("select valnumar from constfirm where denumire = 'ultima'")), QString());
        EXPECT_EQ(scalar(QStringLiteral("select lunacur from datefirma")), u"11");
        EXPECT_EQ(ctx.sufixLuna(), u"112024");
        // the previous month still works as before
        EXPECT_EQ(count(QStringLiteral("select count(*) from ncont112024")), 2);
    }
}

// Another user holding a table the new keys reference, or creating a month
// himself (he holds the creation lock), stops the run before anything stays
// behind; once he is done the run goes through.
TEST_F(MonthCreateDb, AnotherUserAtWorkStopsTheRunUntilHeIsDone)
{
    struct Case {
        const char* name;
        const char* held;
        QString message;   // the start of it
    };
    const Case cases[] = {
        {"a referenced table in use", "insert into parteneri (idpartener, denumire) values (99, 'In lucru')",
         QStringLiteral("Luna noua nu poate fi creata acum: alt utilizator")},
        {"another creator", "select id from blocare_luna_noua where id = 1 with lock",
         QStringLiteral("Alt utilizator creeaza chiar acum o luna noua. Reincercati dupa ce acesta termina. "
                        "Nu a fost creat nimic.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        platform::db::Database other(t->path);
        other.open();
        platform::db::Transaction otherTr(other);
        platform::db::Query held(otherTr);
        held.setSql(QString::fromLatin1(c.held));
        held.execute();
        held.close();
        const QString gen = scalar(QStringLiteral("select gen_id(GIDLUNA, 0) from rdb$database"));

        EXPECT_FALSE(open());
        EXPECT_TRUE(mesaje.lastText().startsWith(c.message)) << mesaje.lastText().toStdString();
        EXPECT_TRUE(objectsOf(QStringLiteral("122024")).isEmpty());
        EXPECT_EQ(scalar(QStringLiteral("select gen_id(GIDLUNA, 0) from rdb$database")), gen);
        EXPECT_EQ(ctx.sufixLuna(), u"112024");

        otherTr.commit();
        other.close();
        EXPECT_TRUE(open()) << mesaje.lastText().toStdString();
    }
}

// Two users open the same month at the same moment, round after round: one
// creates it, the other gets a Romanian message, and ids stay in step.
TEST_F(MonthCreateDb, ConcurrentCreatorsOfOneMonth)
{
    const QStringList allowed = {
        QStringLiteral("Alt utilizator creeaza chiar acum o luna noua. Reincercati dupa ce acesta termina. Nu a fost creat nimic."),
        QStringLiteral("Nu sunteti pozitionat pe ultima luna !!! Puteti crea o luna noua numai daca sunteti in ultima luna "
                       "creata !!!! ")};
    for (const QString& expected : {QStringLiteral("122024"), QStringLiteral("012025"), QStringLiteral("022025")}) {
        SCOPED_TRACE(expected.toStdString());
        struct User {
            platform::db::Database db;
            shell::WorkingContext ctx;
            shell::ScriptedMessages mesaje;
            bool created = false;
        };
        std::array<User, 2> users;
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (User& u : users) {
            u.db.setPath(t->path);
            u.db.open();
            u.ctx = ctx;
            threads.emplace_back([&u, &ready] {
                ++ready;
                while (ready < 2) {
                }
                admin::CreareLunaNoua op(u.db, u.ctx, u.mesaje);
                u.created = op.executa();
            });
        }
        for (auto& th : threads)
            th.join();
        ASSERT_NE(users[0].created, users[1].created) << users[0].mesaje.lastText().toStdString() << " / "
                                                      << users[1].mesaje.lastText().toStdString();
        const User& loser = users[0].created ? users[1] : users[0];
        const User& winner = users[0].created ? users[0] : users[1];
        ASSERT_EQ(loser.mesaje.log.size(), 1u);
        EXPECT_TRUE(allowed.contains(loser.mesaje.lastText())) << loser.mesaje.lastText().toStdString();
        EXPECT_EQ(winner.ctx.sufixLuna(), expected);
        EXPECT_EQ(scalar(QStringLiteral("select gen_id(GIDLUNA, 0) from rdb$database")),
                  scalar(QStringLiteral("select max(idluna) from idluna")));
        ctx = winner.ctx;
        for (User& u : users)
            u.db.close();
    }
}
