// The open-invoice picker's list for one partner and the register of incoming
// orders (its remainders from OP_REZ), in a company of 200,000 open items and
// 1,000,000 allocations against the same in a company holding only that
// partner's 200 items and their allocations:
//   big company / small company, for each listing   goal <= 1.5
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "treasury/incoming_orders.h"
#include "treasury/open_items.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include "bench/median_collector.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The block in company() numbers partners from 1 and writes the orders with the literals 1 and
// 'Partener 1', so another value here would pick a partner who has no orders.
constexpr int kPartner = 1;          // the partner both companies hold
constexpr int kItemsPerPartner = 200;
// Must stay at 10 or below: an allocation's IDDOCTREZ is 1000000 + d * 10 + a, so item 1 takes
// 1000010 to 1000014, and an eleventh allocation would run into the numbers of item 2.
constexpr int kAllocationsPerItem = 5;
// Order i gets the number 1000000 + i * 10, so the 40 orders run from 1000000 to 1000390. For i
// from 1 to 39 that is also the IDDOCTREZ of item i's first allocation, which puts 100 of SUMA
// against an order of 500; order 0 has no such row.
constexpr int kOrdersOfTheMonth = 40;

// Members are destroyed in reverse order, so the database object goes before the temporary
// directory removes the file under it. Keep dir declared first.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
};

// `partners` partners of 200 items each, every item settled by 5 allocations
// of earlier orders; the partner's orders of November 2024 on top.
std::unique_ptr<Company> company(int partners)
{
    auto c = std::make_unique<Company>();
    const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
    platform::db::createFromSteps(path, QStringLiteral("company"));
    c->db = std::make_unique<platform::db::Database>(path);
    c->db->open();
    platform::db::Transaction tr(*c->db);
    platform::db::Query q(tr);
    // One block builds all the rows inside the server, which spares a round trip per insert; :p,
    // :d, :i and :a are its own variables, not values to bind. d keeps counting across partners,
    // so partner 1 owns documents 1 to 200 in both companies. With 1000 partners this gives
    // 200,000 items and 1,000,000 allocations. Each item has 5 * 100 = 500 allocated out of a
    // TOTAL of 1000.
    q.setRawSql(QStringLiteral(
        "execute block as declare p integer = 1; declare i integer; declare a integer; declare d integer = 0; "
        "begin "
        "  insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) values (20, '4111', 'Clienti', 4, 41, 0, 0, 1); "
        "  insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) values (30, '5121', 'Banca', 5, 51, 0, 0, 1); "
        "  while (p <= %1) do begin "
        "    insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC) values (:p, 'Partener ' || :p, 'RO' || :p); "
        "    i = 0; "
        "    while (i < %2) do begin "
        "      d = d + 1; "
        "      insert into DOCUMENTE (IDDOC, NRDOC, DATA, DATASCADENTEI, TOTAL, VALINVALUTA, SIMBOLMONEDA, FELDOCUMENT, IDPARTENER, IDCONT) "
        "        values (:d, 'F' || :d, '2024-10-01', '2024-10-31', 1000, 200, 'RON', 'De incasat', :p, 20); "
        "      a = 0; "
        "      while (a < %3) do begin "
        "        insert into PTREZORERIE (IDDOC, IDDOCFACT, IDPARTENER, SUMA, VALINVALUTA, IDDOCTREZ, DATA, TIPDOC, FELDOC) "
        "          values (-1, :d, :p, 100, 20, 1000000 + :d * 10 + :a, '2024-10-15', 'Ordin de plata de incasat', 'Incasare'); "
        "        a = a + 1; "
        "      end "
        "      i = i + 1; "
        "    end "
        "    p = p + 1; "
        "  end "
        "  i = 0; "
        "  while (i < %4) do begin "
        "    insert into ORDINEDEPLATA (IDDOC, NROP, TIPORDIN, DATA, VALOARE, IDCONTD, IDCONTC, IDPART, BENEFICIAR) "
        "      values (1000000 + :i * 10, :i, 'Ordin de plata de incasat', '2024-11-10', 500, 30, 20, 1, 'Partener 1'); "
        "    i = i + 1; "
        "  end "
        "end").arg(partners).arg(kItemsPerPartner).arg(kAllocationsPerItem).arg(kOrdersOfTheMonth));
    q.execute();
    q.close();
    tr.commit();
    return c;
}

// Built on the first call and kept until the program exits, so later calls cost only the check of
// the static.
platform::db::Database& big()
{
    static std::unique_ptr<Company> c = company(1000);
    return *c->db;
}

platform::db::Database& small()
{
    static std::unique_ptr<Company> c = company(1);
    return *c->db;
}

// One complete listing as a user would wait for it: a new transaction, the query, and a fetch of
// every row to the end. The row count it returns becomes a benchmark counter, which shows whether
// both companies listed equally many rows.
int listOpenItems(platform::db::Database& db)
{
    treasury::FiltruFacturi f;
    f.modAlegere = 16;
    // These filters repeat what the block inserts: FELDOCUMENT 'De incasat', currency 'RON' and
    // account 20, whose DENCONT is '4111'. Change one side without the other and the listing may
    // time an empty result.
    f.fel = QStringLiteral("De incasat");
    f.idPartener = kPartner;
    f.simbolMoneda = QStringLiteral("RON");
    f.contPartener = QStringLiteral("4111");
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    treasury::InterogareDocumente(q, f);
    int rows = 0;
    for (; !q.eof(); q.next(), ++rows)
        benchmark::DoNotOptimize(q.field("REST").asDouble());
    q.close();
    tr.commit();
    return rows;
}

// Works like listOpenItems. Month and year are passed as text and cover the 40 orders, which are
// all dated 2024-11-10.
int listOrders(platform::db::Database& db)
{
    treasury::FiltruOPuri f;
    f.luna = QStringLiteral("11");
    f.an = QStringLiteral("2024");
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    treasury::interogareOPuri(q, f);
    int rows = 0;
    for (; !q.eof(); q.next(), ++rows)
        benchmark::DoNotOptimize(q.field("RAMASDEREZOLVAT").asDouble());
    q.close();
    tr.commit();
    return rows;
}

void OpenItemsBig(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["rows"] = listOpenItems(big());
}
void OpenItemsSmall(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["rows"] = listOpenItems(small());
}
void OrdersBig(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["rows"] = listOrders(big());
}
void OrdersSmall(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["rows"] = listOrders(small());
}

// each the median of its repetitions: other work on the machine shows as noise, not as a ratio
BENCHMARK(OpenItemsSmall)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(7)->ReportAggregatesOnly(true);
// The function names matter: main looks up the medians under these same names as strings, so a
// renamed benchmark needs its ratio call changed too.
BENCHMARK(OpenItemsBig)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(OrdersSmall)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(OrdersBig)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Both companies are built before any benchmark runs. Otherwise the first timed iteration
    // would include creating the database and inserting its rows.
    small();
    big();
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // A baseline of zero gives 0.0 instead of a division by zero. With medians of 12 ms and 10 ms
    // the result is 1.20, within the goal. The goal is only printed, and the exit code is 0
    // whatever the ratio.
    const auto ratio = [&collector](const char* a, const char* b) {
        const double x = collector.times[a], y = collector.times[b];
        return y > 0 ? x / y : 0.0;
    };
    printf("\nopen-invoice picker, one partner, big / small company: %.2f (goal <= 1.5)\n", ratio("OpenItemsBig", "OpenItemsSmall"));
    printf("register of incoming orders with OP_REZ, big / small company: %.2f (goal <= 1.5)\n", ratio("OrdersBig", "OrdersSmall"));
    return 0;
}
