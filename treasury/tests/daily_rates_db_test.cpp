/*
 * Runs CursuriZilei against a local HTTP server and a company test database and checks which rates
 * end up in CURSVALNEW. A request for a date asks the service for the day before, and the rates in
 * the answer are stored under the date asked. The server's route hands out the fixture's reply
 * member, so a test changes the answer by assigning it before the next call. The timer tests at
 * the end cover Timer4Timer, which asks while today's EUR rate is missing and stays quiet while
 * another request is waiting.
 */
#include "treasury/daily_rates.h"

#include "platform/db/query.h"
#include "platform/net/net_error.h"
#include "platform/net/online.h"
#include "platform/net/testing/local_http_server.h"
#include "platform/testing/test_databases.h"
#include "shell/text/conversion.h"
#include "shell/text/json_text.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTimer>
#include <gtest/gtest.h>

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;
using treasury::CursuriZilei;

namespace {

// Mixes the forms a rate may take: text with a point, a bare number, text with a comma, a nested
// object and an object inside an array. Five of the values have a usable name; the "7.1" in the
// list has none.
const QByteArray kAnswer = R"({"date":"2024-02-29","query_date":"2024-03-01T10:15:00+02:00",
  "rates":{"EUR":"4.9768","USD":4.6,"GBP":"5,8123","nested":{"CHF":"5.1"}},
  "list":["7.1",{"HUF":"0.0127"}]})";

class DailyRatesDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Overrides the connection check for the whole process, so the tests do not depend on the
        // machine's network. TearDown lifts the override again.
        platform::net::forceOnline(true);
        ctx.DataFirma.CheieApi = QStringLiteral("cheie-api");
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        // The service's answers are saved as files in this folder, here the test database's
        // temporary one.
        ctx.CaleJsonXMLFile = db.dir.path();
        settings.ratesService = server.url();
        // The handler reads reply when a request arrives, not when the route is set, so later
        // assignments take effect.
        server.route("/api/exchange/all", [this](const platform::net::testing::SeenRequest&) { return reply; });
    }
    void TearDown() override { platform::net::forceOnline(std::nullopt); }

    // The timer tests take an empty result to mean that no rate is stored for that day.
    QString rate(const QString& simbol, const QDate& d)
    {
        return db.scalar(QStringLiteral("select CURS from CURSVALNEW where SIMBOL='%1' and DATACURS='%2'")
                             .arg(simbol, d.toString(Qt::ISODate)));
    }
    int rows() { return db.scalar(QStringLiteral("select count(*) from CURSVALNEW")).toInt(); }

    // Declared before the transactions so that it is destroyed after them.
    platform::testing::TestDb db{QStringLiteral("company")};
    platform::db::Transaction wTrans{db.db};
    platform::db::Transaction rTrans{db.db};
    shell::WorkingContext ctx;
    shell::NetworkSettings settings;
    LocalHttpServer server;
    Reply reply = Reply::json(kAnswer);
    // The object is expected to follow later changes of ctx: tests clear the key or switch
    // AccesWeb after calling this and look for the effect.
    CursuriZilei rates() { return CursuriZilei(db.db, wTrans, rTrans, ctx, settings); }
};

} // namespace

TEST_F(DailyRatesDb, RatesOfTheDayBeforeAreStoredUnderTheDateAsked)
{
    CursuriZilei c = rates();
    // The day after a leap day, so the date sent must be 2024-02-29.
    const QDate martie(2024, 3, 1);
    c.CautaCursValutar(martie);

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].query(QStringLiteral("date")), QStringLiteral("2024-02-29"));
    EXPECT_EQ(seen[0].header("x-api-key"), "cheie-api");
    // The saved answer is named after the date sent to the service, not after the date the caller
    // asked for.
    EXPECT_TRUE(QFile::exists(QDir(db.dir.path()).filePath(QStringLiteral("2024-02-29.json"))));

    // nested objects count, unnamed array elements do not; "." and "," read alike
    EXPECT_EQ(rate(QStringLiteral("EUR"), martie).toDouble(), 4.9768);
    EXPECT_EQ(rate(QStringLiteral("USD"), martie).toDouble(), 4.6);
    EXPECT_EQ(rate(QStringLiteral("GBP"), martie).toDouble(), 5.8123);
    EXPECT_EQ(rate(QStringLiteral("CHF"), martie).toDouble(), 5.1);
    EXPECT_EQ(rate(QStringLiteral("HUF"), martie).toDouble(), 0.0127);
    // The texts under date and query_date have names too, yet must not become rates.
    EXPECT_EQ(rows(), 5);
    // DATABNR keeps the date given in the answer, while DATACURS holds the date asked.
    EXPECT_EQ(db.scalar(QStringLiteral("select DATABNR from CURSVALNEW where SIMBOL='EUR'")), QStringLiteral("2024-02-29"));
    EXPECT_EQ(db.scalar(QStringLiteral("select OPERATOR from CURSVALNEW where SIMBOL='EUR'")), QStringLiteral("Ion Pop"));
    EXPECT_EQ(c.raspuns().DataInterogarii, QDate(2024, 3, 1));

    // the same date again updates the rows
    reply = Reply::json(R"({"date":"2024-02-29","query_date":"2024-03-01","EUR":"4.9800"})");
    c.CautaCursValutar(martie);
    EXPECT_EQ(rate(QStringLiteral("EUR"), martie).toDouble(), 4.98);
    // Still five: the EUR row is overwritten, and the four currencies absent from the second
    // answer keep their rows.
    EXPECT_EQ(rows(), 5);
}

TEST_F(DailyRatesDb, AnUnreadableRateOrAnOverlongNameCostsOnlyThatCurrency)
{
    reply = Reply::json(R"({"date":"2024-02-29","query_date":"2024-03-01",
        "EUR":"4.97","XAU":"n/a","flag":true,"NUME_PREA_LUNG":"1.5","USD":"4.6"})");
    rates().CautaCursValutar(QDate(2024, 3, 1));
    // EUR and USD remain. USD stands last in the answer, so the reading must carry on past the
    // entries it skips.
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(rate(QStringLiteral("USD"), QDate(2024, 3, 1)).toDouble(), 4.6);
}

TEST_F(DailyRatesDb, NothingIsAskedOfflineAfterTomorrowOrWithoutAKey)
{
    CursuriZilei c = rates();
    // The three calls are stopped by one condition each, the others being met: first the date,
    // then the connection, then the key.
    c.CautaCursValutar(QDate::currentDate().addDays(2));
    platform::net::forceOnline(false);
    c.CautaCursValutar(QDate::currentDate());
    platform::net::forceOnline(true);
    ctx.DataFirma.CheieApi.clear();
    c.CautaCursValutar(QDate::currentDate());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(rows(), 0);

    // tomorrow is still asked
    ctx.DataFirma.CheieApi = QStringLiteral("cheie-api");
    c.CautaCursValutar(QDate::currentDate().addDays(1));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(DailyRatesDb, FailedRequestsAndBadAnswersReachTheCallerAndStoreNothing)
{
    CursuriZilei c = rates();
    // Three failures at successive stages: the HTTP status, then a body that is not JSON under
    // status 200, then valid JSON whose date is not in the expected form.
    reply = Reply::json(R"({"error":"invalid key"})", 401);
    EXPECT_THROW(c.CautaCursValutar(QDate(2024, 3, 1)), platform::net::NetError);
    reply = Reply::text(200, "<html>not json</html>");
    EXPECT_THROW(c.CautaCursValutar(QDate(2024, 3, 1)), shell::EJsonError);
    reply = Reply::json(R"({"date":"01.03.2024","EUR":"4.97"})");
    EXPECT_THROW(c.CautaCursValutar(QDate(2024, 3, 1)), shell::ConversionError);
    // The last answer did contain a EUR rate, so its unreadable date must stop the work before a
    // row is written.
    EXPECT_EQ(rows(), 0);
}

TEST_F(DailyRatesDb, Timer4AsksOnlyWhileTodaysEuroRateIsMissing)
{
    CursuriZilei c = rates();
    // With AccesWeb set, the tick sends nothing even though today's rate is missing.
    ctx.AccesWeb = true;
    c.Timer4Timer();
    EXPECT_TRUE(server.requests().isEmpty());

    ctx.AccesWeb = false;
    c.Timer4Timer();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].query(QStringLiteral("date")),
              QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd")));
    // The canned answer is dated 2024-02-29, but its rates are still filed under today, the date
    // asked.
    EXPECT_FALSE(rate(QStringLiteral("EUR"), QDate::currentDate()).isEmpty());

    // today's EUR rate is there now: the tick only looks it up
    c.Timer4Timer();
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(DailyRatesDb, ATickThatComesWhileARequestWaitsDoesNothing)
{
    // the answer leaves only after a tick of Timer4 has run on the waiting thread
    QSemaphore ticked;
    server.route("/api/exchange/all", [&](const platform::net::testing::SeenRequest&) {
        // The wait is limited to 10 seconds, so a tick that never comes ends in a 500 answer and a
        // failed test instead of a hang.
        return ticked.tryAcquire(1, 10000) ? Reply::json(kAnswer) : Reply::text(500, "fara tick");
    });
    CursuriZilei c = rates();
    QTimer timer4;
    // Runs in the middle of the outer request. The nested call must return without asking again;
    // the timer then stops, so that one tick is tested, and the semaphore lets the answer go.
    QObject::connect(&timer4, &QTimer::timeout, [&] {
        EXPECT_TRUE(c.cererInCurs());
        c.Timer4Timer();
        timer4.stop();
        ticked.release();
    });
    // With an interval of 0 the timer fires as soon as events are processed, which first happens
    // while the next call waits for its answer.
    timer4.start(0);
    c.Timer4Timer();
    EXPECT_EQ(server.requests().size(), 1);
    // The flag must be lowered once the request ends, or later ticks would be ignored.
    EXPECT_FALSE(c.cererInCurs());
    EXPECT_FALSE(rate(QStringLiteral("EUR"), QDate::currentDate()).isEmpty());
}
