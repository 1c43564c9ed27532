// The journal note's save and the account sheet's reload against the bare
// statements they stand on, in the same run:
// - a note of 1,000 lines saved as the note window saves it (question, checks
//   of the transaction, side rows, state debts, audit and history after the
//   commit) against the same JURNCONT/JURNGEST inserts with one GEN_ID per line
//   through Query in one transaction; goal 1.5x;
// - the account sheet of an account with 50,000 of a month's 1,000,000 lines,
//   read whole, against one SELECT of those lines with the correspondents
//   computed by CASE; goal 1.3x.

#include "admin/month_template.h"
#include "ledger/account_sheet.h"
#include "ledger/note_save.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "shell/core/working_context.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNoteLines = 1000;
constexpr int kMonthLines = 1000000;
constexpr int kSheetAccount = 7;   // every 20th line debits or credits it

// Lets the save go through without a user: each question gets yes, and the last error is kept for
// SkipWithError.
class Yes : public shell::Mesaje {
public:
    void eroare(const QString&, const QString& text) override { last = text; }
    bool confirma(const QString&, const QString&, int) override { return true; }
    QString last;
};

// Runs the statements in order in one transaction, committed only after the last. The text goes in
// raw and nothing is bound, as the execute block in Company uses names such as :i for its own
// variables.
void run(platform::db::Database& db, const QStringList& sql)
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

// A company built from the steps with November 2024, twenty accounts (those
// from 11 up are expense accounts, whose lines the management journal takes
// too), fifty partners and the "-" item.
struct Company {
    // Builds the database in stages, each committed by its own run(). With monthLines = 0 the
    // journal of the month stays empty.
    explicit Company(int monthLines)
    {
        const QString path = dir.filePath(QStringLiteral("firma.fdb"));
        platform::db::createFromSteps(path, QStringLiteral("company"));
        db = std::make_unique<platform::db::Database>(path);
        db->open();
        QStringList sql;
        for (const auto& st : admin::monthStatements(QStringLiteral("112024"), QString(), false))
            sql << st.sql;
        // The month's tables must be committed before rows go into them, since Firebird does not
        // let a transaction fill a table it has just created.
        run(*db, sql);
        sql = {QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA) values (1, 'Noiembrie', '11', '2024', 'T')"),
               QStringLiteral("update or insert into PRODUSE (IDPROD) values ('-') matching (IDPROD)")};
        // Each account goes into both the general and the month's table. Accounts up to 10 get
        // symbols starting with 4 and the rest with 6: 7 becomes "47" and 12 becomes "612". line()
        // builds its symbols by the same rule and has to stay in step.
        for (int a = 1; a <= 20; ++a)
            for (const QString& t : {QStringLiteral("NCONT"), QStringLiteral("NCONT112024")})
                sql << QStringLiteral("insert into %1 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, "
                                      "NIVEL, FELCONT) values (%2, '%3', 'Cont %2', 'Activ', 4, 40, 0, 0, 1, 'F')")
                           .arg(t).arg(a).arg(a > 10 ? QStringLiteral("6%1").arg(a) : QStringLiteral("4%1").arg(a));
        for (int p = 1; p <= 50; ++p)
            sql << QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (%1, 'Partener %1')").arg(p);
        run(*db, sql);
        // The lines are generated inside the server, with no round trip for each. Five lines make
        // a note: i = 12 gives IDJURNCONT 3, POZITIA 3. Where i divides by 20 the sheet's account
        // is forced in, on the debit side if i also divides by 40 and on the credit side if not: i
        // = 0 gives 7 against 6, i = 20 gives 1 against 7. When both sides come out equal, the
        // credit moves to the next account, with 20 wrapping to 1.
        if (monthLines > 0)
            run(*db, {QStringLiteral(
                         "execute block as declare i integer = 0; declare d integer; declare c integer; begin "
                         "while (i < %1) do begin "
                         "d = 1 + mod(i * 7, 20); c = 1 + mod(i * 13 + 5, 20); if (c = d) then c = 1 + mod(c, 20); "
                         "if (mod(i, 20) = 0) then begin if (mod(i, 40) = 0) then d = %2; else c = %2; end "
                         "if (c = d) then c = 1 + mod(c, 20); "
                         "insert into JURNCONT112024 (IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, IDCONTD, "
                         "IDCONTC, VALOARE, IDPARTD, IDPARTC, ISDELL, OBSERVATII, ID, MONEDA, SIMBOLMONEDA, TIPDOCSIR) values "
                         "(1 + :i / 5, 1 + mod(:i, 5), mod(:i, 12), 0, 'N' || (:i / 5), 'NCD', dateadd(mod(:i, 30) day to date "
                         "'2024-11-01'), :d, :c, mod(:i * 7919, 1000000) / 100.0, mod(:i, 51), mod(:i * 3, 51), 'T', "
                         "'Linia ' || :i, :i + 1, 'Leul romanesc', 'RON', 'Nota contabila'); i = i + 1; end end")
                         .arg(monthLines).arg(kSheetAccount)});
    }
    // Comes before db so that the database object is destroyed first and the directory with its
    // file last.
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
};

// Keeps two companies, each built when first asked for. The note is saved into the one with an
// empty journal; only the sheet needs the full month, so only its benchmark waits for those lines.
Company& company(bool bigMonth)
{
    static std::unique_ptr<Company> small, big;
    // A reference, so that the new company is stored in the static pointer itself and found on the
    // next call.
    auto& c = bigMonth ? big : small;
    if (!c)
        c = std::make_unique<Company>(bigMonth ? kMonthLines : 0);
    return *c;
}

shell::WorkingContext context()
{
    shell::WorkingContext ctx;
    // Month and year must name the same month as the 112024 tables that Company creates and the
    // bare statements write to.
    ctx.LunaCurenta = QStringLiteral("11");
    ctx.AnulCurent = QStringLiteral("2024");
    ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    ctx.NumeCalculator = QStringLiteral("statia1");
    return ctx;
}

ledger::LinieNota line(int i)
{
    ledger::LinieNota l;
    l.idcontd = 1 + i % 20;
    l.idcontc = 1 + (i + 7) % 20;
    l.contdebitor = l.idcontd > 10 ? QStringLiteral("6%1").arg(l.idcontd) : QStringLiteral("4%1").arg(l.idcontd);
    l.contcreditor = l.idcontc > 10 ? QStringLiteral("6%1").arg(l.idcontc) : QStringLiteral("4%1").arg(l.idcontc);
    // Spreads the amounts between 0 and 999.99: i = 15 gives 118785, of which 18785 remains, so
    // 187.85.
    l.valoare = (i * 7919 % 100000) / 100.0;
    l.idpartd = 1 + i % 50;
    l.explicatii = QStringLiteral("Linia %1").arg(i);
    l.mon = QStringLiteral("Leul romanesc");
    return l;
}

// The bare statements of the same note: one GEN_ID and one line per row, the
// management row where an expense account takes part, one transaction.
void bareNote(platform::db::Database& db, const ledger::NotaContabila& n)
{
    platform::db::Transaction tr(db);
    platform::db::Query gen(tr), jc(tr), jg(tr);
    gen.setSql(QStringLiteral("select gen_id(IDJURNCONT, 1) from RDB$DATABASE"));
    // What is the same on every line is written as a literal. :DATA is named three times but bound
    // once, so the line, operation and document dates are equal.
    jc.setSql(QStringLiteral(
        "insert into JURNCONT112024 (IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, IDCONTARE, IDCONTD, IDCONTC, "
        "VALOARE, IDPARTD, IDPARTC, ISDELL, OBSERVATII, IDEFECT, ID, UPG, MONEDA, VALINVALUTA, CURSVAL, OPERATOR, DATAOP, "
        "ORAOP, DATADOC, SIMBOLMONEDA, TIPDOCSIR, REFERINTA, TAXTYPE, TAXCODE, COTATVA, TAXAMOUNT, DEBITCREDITINDICATOR, "
        "IDDOC) values (:IDJURNCONT, :POZITIA, 0, 0, 'NC-1', 'NCD', :DATA, 0, :IDCONTD, :IDCONTC, :VALOARE, :IDPARTD, 0, 'T', "
        ":OBSERVATII, 0, :ID, 'T', 'Leul romanesc', 0, 1, 'Ion Pop', :DATA, :ORA, :DATA, 'RON', 'Nota contabila', '', '', '', "
        "0, 0, '', 0)"));
    jg.setSql(QStringLiteral(
        "insert into JURNGEST112024 (ID, IDJURNCONT, NRDOC, DATA, VALOARE, IDCOMANDA, CODBARE, IDCONTD, IDCLASIFD, IDGESTD, "
        "IDPRODD, IDCONTC, IDCLASIFC, IDGESTC, IDPRODC, ISCONTA, IDPARTD, IDPARTC, OBS, IDCONTDEBIT, IDCONTCREDIT, "
        "TIPDOCUMENT, IDDOC, CODDOC, OPERATOR, DATAOP, ORAOP) values (:ID, :IDJURNCONT, 'NC-1', :DATA, :VALOARE, 0, '', 0, 0, "
        "0, '-', 0, 0, 0, '-', 'F', :IDPARTD, 0, :OBS, :IDCONTD, :IDCONTC, 'Note contabile', :IDJURNCONT, 2, 'Ion Pop', :DATA, "
        ":ORA)"));
    // The note takes its number from the same generator as its lines, so n lines draw n + 1
    // numbers. If the generator stands at 100, the note is 101 and its lines start at 102.
    gen.open();
    const int note = gen.field(0).asInt();
    const QTime ora = QTime::currentTime();
    for (int i = 0; i < n.linii.size(); ++i) {
        const ledger::LinieNota& l = n.linii[i];
        // Opening the query again runs it again, and each run draws a new number. Firebird
        // generators stand outside transactions, so a number drawn is not given back on a
        // rollback.
        gen.open();
        const int id = gen.field(0).asInt();
        jc.set("IDJURNCONT", note).set("POZITIA", i + 1).set("DATA", n.data).set("IDCONTD", l.idcontd);
        jc.set("IDCONTC", l.idcontc).set("VALOARE", l.valoare).set("IDPARTD", l.idpartd).set("OBSERVATII", l.explicatii);
        jc.set("ID", id).set("ORA", ora);
        jc.execute();
        // The symbol decides, not the id: one side starting with 6 is enough. The management row
        // takes the same ID as its journal line and the same note number.
        if (l.contdebitor.startsWith(QLatin1Char('6')) || l.contcreditor.startsWith(QLatin1Char('6'))) {
            jg.set("ID", id).set("IDJURNCONT", note).set("DATA", n.data).set("VALOARE", l.valoare).set("IDPARTD", l.idpartd);
            jg.set("OBS", l.explicatii).set("IDCONTD", l.idcontd).set("IDCONTC", l.idcontc).set("ORA", ora);
            jg.execute();
        }
    }
    tr.commit();
}

// The two take turns, each going first every other time, so that the load of
// a shared machine falls on both alike.
template <typename Measured, typename Baseline>
void compare(benchmark::State& state, Measured measured, Baseline baseline)
{
    // Time is added up separately for the two sides over all the turns. The time the library
    // reports for the benchmark covers both together, so the counters below are the figures to
    // compare.
    Clock::duration base{}, ours{};
    bool oursFirst = false;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            // With oursFirst false, turn 0 gives true == false, so the baseline runs, and turn 1
            // gives false == false, so the measured code does. With oursFirst true the order is
            // reversed. Each side therefore runs exactly once per iteration.
            const bool runOurs = (turn == 0) == oursFirst;
            const auto start = Clock::now();
            runOurs ? measured() : baseline();
            (runOurs ? ours : base) += Clock::now() - start;
        }
        oursFirst = !oursFirst;
    }
    const double n = static_cast<double>(state.iterations());
    // Averages for one run of each side. The ratio is taken from the totals, as the count would
    // cancel out; 1.5 means the measured code took half as long again as the baseline.
    state.counters["baseline_ms"] = std::chrono::duration<double, std::milli>(base).count() / n;
    state.counters["ours_ms"] = std::chrono::duration<double, std::milli>(ours).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(ours) / std::chrono::duration<double>(base);
}

void NoteSave(benchmark::State& state)
{
    Company& c = company(false);
    const shell::WorkingContext ctx = context();
    ledger::NotaContabila note;
    note.nrDoc = QStringLiteral("NC-1");
    // Lies inside the month of context(), whose journal table the bare statements fill.
    note.data = QDate(2024, 11, 15);
    for (int i = 0; i < kNoteLines; ++i)
        note.linii << line(i);
    platform::db::Transaction r(*c.db), w(*c.db);
    Yes yes;
    compare(
        state,
        [&] {
            // Each save works on its own copy, so whatever it changes in the note reaches neither
            // the next save nor the baseline.
            ledger::NotaContabila n = note;
            if (ledger::SalveazaNota(n, {*c.db, w, r, ctx, yes}) != ledger::RezultatSalvare::Salvata)
                state.SkipWithError(yes.last.toStdString().c_str());
        },
        [&] { bareNote(*c.db, note); });
}

// What the sheet shows of each line, read from its row.
double readSheetRow(const platform::db::Query& q)
{
    // Adds up the fields so that each is really fetched and converted, as a sheet would need. The
    // sum has no meaning of its own.
    double sum = q.field("VALD").asDouble() - q.field("VALC").asDouble();
    sum += q.field("IDCONT").asInt() + q.field("IDPART").asInt() + q.field("IDJURNCONT").asInt();
    sum += q.field("NRDOC").asString().size() + q.field("OBSERVATII").asString().size() + q.field("DATA").asDate().day();
    return sum;
}

void AccountSheetReload(benchmark::State& state)
{
    Company& c = company(true);
    // One transaction serves both sides and all the iterations; nothing is written through it.
    platform::db::Transaction tr(*c.db);
    double total = 0;
    compare(
        state,
        [&] {
            // Takes the rows one at a time through the callback and reads their fields into total,
            // so this side also pays for using what it fetched.
            ledger::CitesteFisa(tr, QStringLiteral("112024"), kSheetAccount, 0, [&](const ledger::RandFisa& r) {
                total += r.vald - r.valc + r.idCont + r.idPart + r.idJurnCont + r.nrDoc.size() + r.observatii.size()
                         + r.data.day() + r.denCont.size() + r.denumire.size() + r.nrNota;
            });
        },
        [&] {
            platform::db::Query q(tr);
            // The account's side decides where the amount goes, and the other side gives the
            // correspondent. A line of 50 with debit 1 and credit 7, read for account 7, gives
            // VALD 0, VALC 50 and IDCONT 1.
            q.setSql(QStringLiteral(
                "select a.IDJURNCONT, a.IDNOTA, a.IDJURNAL, a.NRDOC, a.DATA, a.TIPDOC, a.IDCONTD, a.IDCONTC, a.IDPARTD, "
                "a.IDPARTC, a.VALOARE, a.OBSERVATII, a.ISDELL, a.OPERATOR, a.DATAOP, a.ORAOP, a.OPERATORM, a.DATAOPM, "
                "a.ORAOPM, a.SIMBOLMONEDA, a.TIPDOCSIR, a.REFERINTA, a.TAXTYPE, a.TAXCODE, a.COTATVA, a.TAXAMOUNT, "
                "a.DEBITCREDITINDICATOR, "
                "case when a.IDCONTD = :CONT then a.VALOARE else 0 end as VALD, "
                "case when a.IDCONTC = :CONT then a.VALOARE else 0 end as VALC, "
                "case when a.IDCONTC = :CONT then a.IDCONTD else a.IDCONTC end as IDCONT, "
                "case when a.IDCONTC = :CONT then a.IDPARTD else a.IDPARTC end as IDPART "
                "from JURNCONT112024 a where a.IDCONTD = :CONT or a.IDCONTC = :CONT order by a.DATA, a.IDJURNCONT"));
            q.set("CONT", kSheetAccount);
            for (q.open(); !q.eof(); q.next())
                total += readSheetRow(q);
        });
    // Both sides add to total, and using it here keeps the compiler from removing the reads.
    benchmark::DoNotOptimize(total);
}

// Ten iterations let each side go first five times. With the five of the sheet below, the baseline
// goes first three times and the measured code twice.
BENCHMARK(NoteSave)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(AccountSheetReload)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
