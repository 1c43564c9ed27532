// The opening balances read from a workbook of 5,000 accounts against the same
// per-row lookup and update replayed bare through Query in one transaction,
// on the same month's chart in the same run.
//   import of 5,000 rows / bare lookup and update of the same rows   goal <= 1.5

#include "admin/month_template.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/files/workbook.h"
#include "setup/opening_import.h"
#include "shell/core/messages.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <memory>

namespace {

// Measures an import of opening balances from a workbook, and the same lookups and updates sent as
// plain statements. A shared fixture, built on first use, creates the company, fills the month's
// chart and writes a workbook whose rows name the same accounts in the same order. Both benchmarks
// then update that one chart, each pass in a single transaction that it commits. The values in the
// plain version are worked out to equal the workbook's cells, so a change to one side has to be
// made on the other too.
constexpr int kRows = 5000;
const QString kMonth = QStringLiteral("012025");

class Silent : public shell::Mesaje {
public:
    // Keeps the message text, which becomes the reason shown when the import fails.
    void eroare(const QString&, const QString& text) override { last = text; }
    bool confirma(const QString&, const QString&, int) override { return true; }
    QString last;
};

// Pads the number to five digits: 42 gives Cont00042 and 5000 gives Cont05000.
QString symbol(int k)
{
    return QStringLiteral("Cont%1").arg(k, 5, 10, QLatin1Char('0'));
}

// A company with one month whose chart holds the 5,000 accounts, and the workbook.
struct Fixture {
    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("firma.fdb"));
        platform::db::createFromSteps(path, QStringLiteral("company"));
        db = std::make_unique<platform::db::Database>(path);
        db->open();
        {
            // The month's tables get a transaction of their own, because Firebird accepts rows in
            // a new table only after its creation is committed.
            platform::db::Transaction ddl(*db);
            platform::db::Query q(ddl);
            for (const auto& st : admin::monthStatements(kMonth, QString(), false)) {
                q.setRawSql(st.sql);
                q.execute();
                q.close();
            }
            ddl.commit();
        }
        platform::db::Transaction tr(*db);
        platform::db::Query q(tr);
        // The month is part of the table's name, which SQL cannot take as a parameter, so it is
        // put into the text.
        q.setSql(QStringLiteral("insert into NCONT%1 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                                "values (:ID, :DEN, 6, 60, 0, 'F', 0, 0)")
                     .arg(kMonth));
        for (int k = 1; k <= kRows; ++k) {
            q.set("ID", k);
            q.set("DEN", symbol(k));
            q.execute();
        }
        q.close();
        tr.commit();

        file = dir.filePath(QStringLiteral("solduri.xlsx"));
        lxw_workbook* book = workbook_new(file.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        // Account k goes on row k - 1, as the library counts rows from 0. For k = 3, row 2 holds
        // cont00003, 4.5, the text 1.234,50 and 7.
        for (int k = 1; k <= kRows; ++k) {
            // lower case, as a sheet typed by hand may hold it; amounts as numbers and as text
            worksheet_write_string(sheet, k - 1, 0, symbol(k).toLower().toUtf8().constData(), nullptr);
            worksheet_write_number(sheet, k - 1, 1, k * 1.5, nullptr);
            // A point for thousands and a comma for decimals: the bare update writes this amount
            // as 1234.5.
            worksheet_write_string(sheet, k - 1, 2, "1.234,50", nullptr);
            worksheet_write_number(sheet, k - 1, 3, 7, nullptr);
        }
        // The file is written only here, so a reader opened earlier would find no workbook.
        workbook_close(book);
    }
    // Declared before the database, so it is destroyed after it: the connection closes before the
    // directory is deleted.
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
    QString file;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_OpeningImport(benchmark::State& state)
{
    Fixture& f = fixture();
    // Opened once before the loop, so opening the workbook is not part of the measured time.
    platform::files::Workbook book(f.file);
    platform::files::Worksheet& sheet = book.firstSheet();
    Silent mesaje;
    for (auto _ : state) {
        platform::db::Transaction wTrans(*f.db);
        const setup::OpeningImport r = setup::importOpeningBalances(wTrans, mesaje, sheet, {}, kMonth, {});
        // A partial import counts as a failure too, since fewer rows would make the pass look
        // faster.
        if (!r.ok || r.imported != kRows)
            state.SkipWithError(mesaje.last.toStdString().c_str());
        wTrans.commit();
    }
}

void BM_OpeningBareLookupAndUpdate(benchmark::State& state)
{
    Fixture& f = fixture();
    QStringList symbols;
    // Lower case as in the workbook, which lets these symbols match lower(DENCONT).
    for (int k = 1; k <= kRows; ++k)
        symbols << symbol(k).toLower();
    for (auto _ : state) {
        platform::db::Transaction tr(*f.db);
        platform::db::Query lookup(tr), update(tr);
        // The text of both statements is set once per pass; each row only binds new values.
        lookup.setSql(QStringLiteral("select first 1 IDCONT from NCONT%1 where lower(DENCONT) = :s").arg(kMonth));
        update.setSql(QStringLiteral("update NCONT%1 set SOLDID = :a, SOLDIC = :b, RULAJPD = :c, RULAJPC = :d where IDCONT = :id")
                          .arg(kMonth));
        for (int k = 0; k < kRows; ++k) {
            lookup.set("s", symbols.at(k));
            lookup.open();
            const int id = lookup.field(0).asInt();
            lookup.close();
            // k counts from 0 here and from 1 in the workbook, so k + 1 gives account 1 its 1.5.
            update.set("a", (k + 1) * 1.5);
            update.set("b", 1234.5);
            update.set("c", 7.0);
            // The workbook has no fifth column, so the last amount is zero.
            update.set("d", 0.0);
            update.set("id", id);
            update.execute();
        }
        tr.commit();
    }
}

} // namespace

BENCHMARK(BM_OpeningImport)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OpeningBareLookupAndUpdate)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
