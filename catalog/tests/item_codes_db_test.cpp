// Automatic item codes and the length-unit factors.

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "catalog/item_codes.h"
#include "catalog/length_units.h"
#include "shell/testing/scripted_messages.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <thread>

namespace {

// The number is filled with zeros up to the width in the last argument, and the prefix does not
// count towards it. A number already wider than that is kept whole instead of cut: 100000 at width
// 5 gives M100000.
TEST(ItemCode, Padding)
{
    EXPECT_EQ(catalog::FormeazaCodArticol("M", 42, 5), "M00042");
    EXPECT_EQ(catalog::FormeazaCodArticol("M", 10, 5), "M00010");
    EXPECT_EQ(catalog::FormeazaCodArticol("M", 100000, 5), "M100000");
    EXPECT_EQ(catalog::FormeazaCodArticol("", 42, 6), "000042");
    EXPECT_EQ(catalog::FormeazaCodArticol("A", 42, 0), "A42");
    EXPECT_EQ(catalog::FormeazaCodArticol("TV", 1000, 3), "TV1000");
}

// A unit outside the list gets the index of "m", and so does "CM", as letter case counts. A caller
// therefore cannot tell an unknown unit from metres by the index; LengthFactors below shows the
// effect on the factors.
TEST(LengthUnits, IndexOfAUnit)
{
    EXPECT_EQ(catalog::IndexUnitateLungime("m"), 0);
    EXPECT_EQ(catalog::IndexUnitateLungime("cm"), 1);
    EXPECT_EQ(catalog::IndexUnitateLungime("mm"), 2);
    EXPECT_EQ(catalog::IndexUnitateLungime("km"), 0);
    EXPECT_EQ(catalog::IndexUnitateLungime("CM"), 0);
}

class ItemCodesDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    shell::ScriptedMessages mesaje;

    void SetUp() override { t.exec("delete from ALFABET"); }   // each test sets the counters it needs

    // Takes one code in a fresh pair of transactions. The commit comes before the return, so the
    // next call and the t.scalar checks see the raised counter.
    QString cod(const QString& litera)
    {
        platform::db::Transaction r(t.db), w(t.db, platform::db::LockTimeout{5});
        const QString c = catalog::CodArticolUrmator(litera, t.db, r, w, mesaje);
        w.commit();
        return c;
    }
};

// CONTOR holds the last number given, so 41 makes M00042 the next code. The letter is matched
// without regard to case, and the '@' row stays at 7 because the company-wide constant is not set
// here.
TEST_F(ItemCodesDb, PerLetterCounters)
{
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('M', 41, 5)");
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('@', 7, 4)");
    EXPECT_EQ(cod("m"), "M00042");
    EXPECT_EQ(cod("M"), "M00043");
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA='M'"), "43");
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA='@'"), "7");
    // A letter without a counter row gives an empty code and shows no message, so the caller has
    // to test the result itself.
    EXPECT_EQ(cod("z"), "");
    EXPECT_TRUE(mesaje.empty());
}

// With the constant set to 'Da' the '@' row serves all letters and the code has no prefix. 99999 +
// 1 outgrows the width 5 and becomes 100000, while the counter of M stays at 41.
TEST_F(ItemCodesDb, CompanyWideSequence)
{
    t.exec("insert into CONSTANTE (DENUMIRE, VALOARE) values ('Cod articol automat pe baza unui nr. de ordine', 'Da')");
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('M', 41, 5)");
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('@', 99999, 5)");
    EXPECT_EQ(cod("m"), "100000");
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA='M'"), "41");
}

TEST_F(ItemCodesDb, TwoConnectionsNeverShareACode)
{
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('A', 0, 4)");
    constexpr int perFir = 15;
    QStringList coduri[2];
    // Each thread has its own connection, transactions and message log, and fills its own list.
    // The database file is all they share, so the counter row alone has to keep the numbers apart.
    auto fir = [&](QStringList& rezultat) {
        platform::db::Database db(t.path);
        db.open();
        platform::db::Transaction r(db), w(db, platform::db::LockTimeout{5});
        shell::ScriptedMessages m;
        for (int i = 0; i < perFir; ++i)
            rezultat << catalog::CodArticolUrmator("a", db, r, w, m);
        w.commit();
    };
    // std::thread copies its arguments; std::ref makes it write into coduri itself.
    std::thread f1(fir, std::ref(coduri[0]));
    std::thread f2(fir, std::ref(coduri[1]));
    f1.join();
    f2.join();
    QStringList toate = coduri[0] + coduri[1];
    // An empty code would mean a failed reservation, and QString() equals any empty text. It is
    // ruled out before the duplicates are removed.
    EXPECT_FALSE(toate.contains(QString()));
    toate.removeDuplicates();
    EXPECT_EQ(toate.size(), 2 * perFir);
    // Starting from 0, thirty codes must leave the counter at 30, which shows that no number was
    // skipped either.
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA='A'"), QString::number(2 * perFir));
}

// Another workstation's reservation of the same counter, open until it commits.
struct RezervareStraina {
    explicit RezervareStraina(const QString& path) : db(path), tr(db)
    {
        platform::db::Query q(tr);
        q.setSql("update ALFABET set CONTOR = CONTOR + 1 where LITERA = 'A'");
        // Left uncommitted on purpose: the changed row stays locked for other transactions until
        // tr ends.
        q.execute();
    }
    // The order matters: tr is built on db, so db has to be constructed before it and destroyed
    // after it.
    platform::db::Database db;
    platform::db::Transaction tr;
};

TEST_F(ItemCodesDb, ALockedCounterIsWaitedForAndPastTheTimeoutGivesNoCode)
{
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('A', 0, 4)");
    {
        // held past the wait: no code, and none that the other workstation also gets
        RezervareStraina alta(t.path);
        platform::db::Transaction r(t.db), w(t.db, platform::db::LockTimeout{1});
        EXPECT_EQ(catalog::CodArticolUrmator("a", t.db, r, w, mesaje), "");
        // Stops the test here if no message came, since the next line reads the last one.
        ASSERT_EQ(mesaje.log.size(), 1u);
        EXPECT_EQ(mesaje.last().titlu, " ");
        alta.tr.commit();
    }
    // The 1 comes from the other workstation's update; the attempt that timed out added nothing.
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA='A'"), "1");

    // released while waited for: the next number after the other workstation's
    RezervareStraina alta(t.path);
    // The commit has to come from a second thread, because cod("a") blocks this one while it waits
    // for the row.
    std::thread elibereaza([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        alta.tr.commit();
    });
    // The counter stood at 1, the other workstation raised it to 2, and the code after the wait
    // takes 3.
    EXPECT_EQ(cod("a"), "A0003");
    elibereaza.join();
    EXPECT_EQ(mesaje.log.size(), 1u);
}

TEST_F(ItemCodesDb, LengthFactors)
{
    catalog::ConversiiLungime c;
    // 0 stands for "no factor known", here because nothing has been loaded yet.
    EXPECT_EQ(c.FactorConversieUM("cm", "m"), 0);
    t.exec("insert into UMTRANSFORM (ID, TIP, UM1, UM2, UNIT2) values (1, 0, 'cm', 'm', 0.01)");
    t.exec("insert into UMTRANSFORM (ID, TIP, UM1, UM2, UNIT2) values (2, 0, 'm', 'mm', 1000)");
    t.exec("insert into UMTRANSFORM (ID, TIP, UM1, UM2, UNIT2) values (3, 1, 'cm', 'm', 5)");   // a mass row
    t.exec("insert into UMTRANSFORM (ID, TIP, UM1, UM2, UNIT2) values (4, 0, 'km', 'mm', 1000000)");
    platform::db::Transaction r(t.db);
    c.IncarcaConversiiLungime(t.db, r);
    // Row 3 names the same pair of units with factor 5, but its TIP is 1, so it must not replace
    // 0.01.
    EXPECT_DOUBLE_EQ(c.FactorConversieUM("cm", "m"), 0.01);
    EXPECT_DOUBLE_EQ(c.FactorConversieUM("m", "mm"), 1000000);   // "km" counts as "m"
    // No factor is worked out from others: a unit to itself gives 0 and not 1, and mm to cm gives
    // 0 although cm to m and m to mm are loaded. A caller has to check for 0 before multiplying.
    EXPECT_EQ(c.FactorConversieUM("m", "m"), 0);
    EXPECT_EQ(c.FactorConversieUM("mm", "cm"), 0);
}

} // namespace
