// A chart change and the creation of a new month take the same lock, so the
// new month never misses an account saved meanwhile: whichever comes second
// fails at once and writes nothing, and a retry after the first finished
// sees its work.

#include "chart_fixture.h"

#include "admin/tests/next_month.h"
#include "setup/account_save.h"
#include "setup/month_charts.h"

namespace {

class AccountMonthLockDb : public setup::test::ChartFixture {
protected:
    bool createMonth()
    {
        return admin::test::createNextMonth(t->db, ctx, mesaje);
    }

    setup::AccountSaveResult saveSynthetic(platform::db::Database& db, const QString& simbol)
    {
        setup::AccountFields f;
        f.sintetic = true;
        f.analitic = simbol;
        f.denumire = QStringLiteral("Cheltuieli");
        f.functiune = 0;
        mesaje.answer(true);
        platform::db::Transaction rTr(db), wTr(db);
        const auto r = setup::saveAccount(db, rTr, wTr, mesaje, ctx, f);
        if (wTr.inTransaction())
            wTr.commit();
        return r;
    }

    bool januaryExists() { return count(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'NCONT012025'")) > 0; }
};

TEST_F(AccountMonthLockDb, ANewMonthWaitsForAnAccountBeingSavedAndThenCopiesIt)
{
    {
        platform::db::Database other(t->path);
        other.open();
        // another user's save holds the lock between its first write and its commit
        platform::db::Transaction saving(other);
        setup::lockedMonthSuffixes(other, saving);
        EXPECT_FALSE(createMonth());
        EXPECT_FALSE(januaryExists());
        EXPECT_EQ(count(QStringLiteral("select count(*) from IDLUNA")), 2);
        saving.rollback();

        ASSERT_TRUE(saveSynthetic(other, QStringLiteral("607")).saved) << mesaje.lastText().toStdString();
    }
    mesaje.log.clear();
    ASSERT_TRUE(createMonth()) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select IDCONT from NCONT012025 where DENCONT = '607'")), u"101");
}

TEST_F(AccountMonthLockDb, AnAccountSavedWhileAMonthIsBeingCreatedFailsAndWritesNothing)
{
    platform::db::Database other(t->path);
    other.open();
    platform::db::Transaction creating(other);
    setup::lockedMonthSuffixes(other, creating);

    const auto refused = saveSynthetic(t->db, QStringLiteral("607"));
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(mesaje.last().titlu, u"Planul de conturi ");
    EXPECT_EQ(count(QStringLiteral("select count(*) from NCONT where DENCONT = '607'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from NCONT112024 where DENCONT = '607'")), 0);

    creating.commit();
    EXPECT_TRUE(saveSynthetic(t->db, QStringLiteral("607")).saved);
    EXPECT_EQ(inEveryChart(QStringLiteral("count(*)"), QStringLiteral("607")), QStringList(3, QStringLiteral("1")));
}

} // namespace
