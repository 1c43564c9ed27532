// The month re-closing killed between its steps and at random instants:
// every database file validates, and the next run leaves exactly what a run
// never interrupted leaves (one closing note of each kind, the carried
// balances, the assets once).

#include "ledger/tests/month_reclose_fixture.h"
#include "platform/testing/kill_driver.h"

#include <QFile>

using namespace ledger::test;

namespace {

// Checks that a re-closing stopped part way can be run again to the same end. SetUp builds
// November and December with the accounts, postings and fixed asset whose effects rezultat reads,
// then closes the database and keeps its file as a pristine copy. The runs happen in a child
// process, on a second copy, and rezultat boils the outcome down to one line of text. An
// uninterrupted run fills asteptat first; the kill runs made from plan are then compared with it.
class MonthRecloseKillDb : public MonthRecloseFixture {
protected:
    void SetUp() override
    {
        MonthRecloseFixture::SetUp();
        // December's tables have to exist before posteazaIn writes to its journal further down.
        lunaNoua(QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("112024"), false);
        cont(121, "121", "Bifunctional", 0, 0);
        cont(601, "601", "Activ", 121, 0);
        cont(4424, "4424", "Activ", 0, 0);
        cont(4426, "4426.1", "Activ", 4424, 4427);
        cont(4427, "4427", "Pasiv", 4424, 4426);
        runAll(t->db, {"insert into CONTARITREZO (ID, IDNOTA) values (16, 10)",
                       "insert into CONTARITREZO (ID, IDNOTA) values (17, 11)",
                       "update NCONT112024 set SOLDID=100, RULAJPD=1000, RULAJPC=400 where IDCONT=30",
                       "insert into MIFIX112024 (IDMIJLFIX, IDCONTMF, IDCONTAMO, IDCLASIF, VECHI, CHECKAMORT, AMORTCUR, "
                       "VALAMORTIZ, VALRAMASA) values (1, null, null, null, 'V', 'T', 100, 1000, 5000)"});
        posteaza(601, 30, 700);
        posteaza(4426, 30, 190);
        posteaza(30, 4427, 300);
        posteaza(30, 40, 200);
        // December gets a turnover of its own, so that the result tells it apart from what
        // November carries over: 70 shows in RULAJCD and is not part of the 310 in SOLDFDP.
        posteazaIn(QStringLiteral("122024"), 30, 40, 70);
        t->db.close();   // the child has the database to itself
        original = t->dir.filePath(QStringLiteral("original.fdb"));
        work = t->dir.filePath(QStringLiteral("work.fdb"));
        ASSERT_TRUE(QFile::copy(t->path, original));
    }

    void cont(int id, const char* simbol, const char* tip, int inchidere, int relatie)
    {
        QStringList sql = contul(QStringLiteral("112024"), id, QLatin1String(simbol), QLatin1String(tip), QString());
        sql << QStringLiteral("update NCONT112024 set CONTINCHIDSOLD=%1, RELATIECONT=%2 where IDCONT=%3")
                   .arg(inchidere).arg(relatie).arg(id);
        runAll(t->db, sql);
    }

    // What a re-closing leaves, in one line.
    QString rezultat()
    {
        // Opens the file through a connection of its own and closes it before returning, since the
        // same path is removed and copied again for other runs.
        platform::db::Database db(work);
        db.open();
        const auto s = [&](const char* sql) { return shell::test::scalar(db, QLatin1String(sql)); };
        const QString r = QStringList{
            s("select count(*) from JURNCONT112024 where TIPDOC='AUT'"), s("select count(*) from JURNCONT112024 where TIPDOC='TVA'"),
            s("select count(distinct IDJURNCONT) from JURNCONT112024 where TIPDOC in ('AUT', 'TVA')"),
            s("select SOLDID||'/'||RULAJPD||'/'||RULAJPC||'/'||RULAJCD||'/'||SOLDFDP from NCONT122024 where IDCONT=30"),
            s("select list(IDMIJLFIX||':'||VALAMORTIZ) from MIFIX122024"), s("select count(*) from MIFIX"),
        }.join(u' ');
        db.close();
        return r;
    }

    platform::testing::KillPlan plan()
    {
        return {[this] {
                    // QFile::copy refuses to overwrite, so the copy left by the preceding run is
                    // removed first.
                    QFile::remove(work);
                    ASSERT_TRUE(QFile::copy(original, work));
                },
                [this] { return platform::testing::KillDriver(QStringLiteral(KILL_CHILD), {QStringLiteral("reclose"), work}); },
                [this](const std::string& where) {
                    platform::testing::expectValid(work, where);
                    return true;
                },
                [this](const std::string& where) { EXPECT_EQ(rezultat(), asteptat) << where; }};
    }

    QString original, work, asteptat;
};

TEST_F(MonthRecloseKillDb, UnaRulareOpritaOriundeEsteRefacutaDeUrmatoarea)
{
    QFile::remove(work);
    ASSERT_TRUE(QFile::copy(original, work));
    platform::testing::KillDriver clean(QStringLiteral(KILL_CHILD), {QStringLiteral("reclose"), work});
    const platform::testing::ChildRun r = clean.run();
    ASSERT_TRUE(r.succeeded()) << r.output.toStdString();
    asteptat = rezultat();
    // For account 30 the debit turnover is 1000 + 300 + 200 = 1500, the credit one 400 + 700 + 190
    // = 1290, and the balance 100 + 1500 - 1290 = 310. The asset goes from 1000 to 1100 with its
    // month of 100.
    EXPECT_EQ(asteptat.toStdString(), "1 2 2 100.00/1500.00/1290.00/70.00/310.00 1:1100.00 0");
    plan().atPoints({"reclose.step#1", "reclose.step#8", "reclose.step#18", "reclose.step#26"});
    plan().atRandomInstants(2);
}

} // namespace
