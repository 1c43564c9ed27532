// A thousand invoices in one month, each two units taken from the stock lots
// by item code and saved with its series number, issue rows and receivable:
//   mean of the saves 901-1000 / mean of the saves 1-100                    goal <= 1.2
// (the invoices' number, issue, work-row and open-item look-ups stay indexed
// as the month fills).
// A 200-line invoice saved (without its journal note, which the posting
// bench measures) against its statements replayed bare, prepared once, with
// the same units: the checks' reads, the series number, the invoice with its
// issue rows and receivable, then the audit row:
//   TwoHundredLines / TwoHundredLinesBare                                   goal <= 1.5
#include "bench/bench_support.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "sales/invoice_save.h"
#include "sales/line_values.h"
#include "sales/lot_lines.h"
#include "sales/invoice_store.h"
#include "shell/core/transactions.h"
#include "treasury/open_items_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace sales;

constexpr int kInvoices = 1000;

// Makes an invoice header without lines. The partner, account, warehouse and series ids must match
// the rows fillCompany() inserts. Only the work key idDocTmp depends on i, so callers must pass a
// different i for each invoice in a database.
Factura factura(int i)
{
    Factura f;
    f.idDocTmp = QStringLiteral("B%1").arg(i);
    f.idPartener = 1;
    f.client = f.cumparator = QStringLiteral("Client");
    f.idContClient = 20;
    f.contClient = QStringLiteral("4111");
    f.idGestiune = 3;
    // The date must lie in the month and year handed to MediuSalvare ("12", "2026") and after the
    // lot's own date, 2026-11-01.
    f.data = f.dataDoc = QDate(2026, 12, 15);
    f.modIncasare = QStringLiteral("Transfer bancar");
    f.idSerieFactura = 1;
    f.nrDinSerie = true;
    f.nrDocument = QStringLiteral("1");
    f.seria = QStringLiteral("B");
    f.notaContabila = false;
    f.tvaImplicit.cota = 19;
    return f;
}

// A client, a warehouse, one item in one large lot and `numbers` free numbers of series B.
void fillCompany(platform::db::Database& db, int numbers)
{
    // The single lot holds 10,000,000 units, far above what the benchmarks take: 1,000 invoices of
    // 2 units, or 40 invoices of 600.
    for (const char* sql : {
             "update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER)",
             "insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Client')",
             "insert into PARTENERI (IDPARTENER, DENUMIRE) values (3, 'Depozit')",
             "insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (3, 'Depozit', 0)",
             "insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('M', 'Marfa', 0)",
             "insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
             "values (20, '4111', 'Clienti', 4, 41, 0, 0, 1)",
             "insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
             "values (30, '371', 'Marfuri', 3, 37, 0, 0, 1)",
             "insert into INART (ID, IDPROD, IDINDEX, CANTITATE, IDGESTIONAR, DATA, PRETUNITAR, IDGESTCONT) "
             "values (1, 'M', 1, 10000000, 3, '2026-11-01', 10, 30)",
             "insert into SERIIDOCUMENTENEW (ID, SERIA, TIPDOCUMENT) values (1, 'B', 'Factura')"})
        bench::run(db, QString::fromUtf8(sql));
    // The loop runs inside the server as one statement, which spares a round trip per number. It
    // gives ids and numbers 1 to `numbers`, all of them free.
    bench::run(db, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                  "insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE) values (:i, 1, 'B', :i); "
                                  "i = i + 1; end end").arg(numbers));
}

// Each invoice goes through the whole path: lots found by item code, price set, invoice saved,
// work rows closed. The database is created and filled before the loop, in its own scope, so that
// connection is gone when the measured one opens.
void ThousandInvoices(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("firma.fdb"));
    platform::db::createFromSteps(path, QStringLiteral("company"));
    {
        platform::db::Database db(path);
        db.open();
        fillCompany(db, 1000);
    }
    for (auto _ : state) {
        platform::db::Database db(path);
        db.open();
        bench::AnswersYes mesaje;
        const shell::PostareDocumente postare;
        const shell::PartideDeschise partide = treasury::partideDeschise();
        const shell::JurnalDocumente jurnal;
        std::vector<double> ms;
        for (int i = 0; i < kInvoices; ++i) {
            Factura f = factura(i);
            // New transactions for every invoice, made before the timer starts, so their
            // construction is not counted.
            platform::db::Transaction r(db), w(db);
            QElapsedTimer t;
            t.start();
            // Asks for 2 units of item M from warehouse 3 under this invoice's work key. The
            // callback supplies the blank line to fill, already carrying the invoice's VAT rate;
            // it holds f by reference, which outlives the call.
            RezultatCautare rez = CautaDupaCodArticol(r, w, QStringLiteral("M"), 2, {3, 0, f.idDocTmp}, 0,
                                                      [&f] {
                                                          LinieMarfa l;
                                                          l.tva.cota = f.tvaImplicit.cota;
                                                          return l;
                                                      },
                                                      mesaje);
            // Ends the look-up's read transaction before the save receives r through m.
            r.commit();
            for (LinieMarfa& l : rez.linii)
                editeazaValoare(l, CelulaValoare::PretFaraTva, 15, 1);
            f.linii = rez.linii;
            MediuSalvare m{db, w, r, mesaje, QStringLiteral("Bench"), QStringLiteral("B"), QStringLiteral("12"),
                           QStringLiteral("2026"), postare, partide, jurnal, {}};
            if (!salveazaFactura(f, m))
                state.SkipWithError(mesaje.last.toStdString().c_str());
            // The work key is released in w and committed before the time is taken, so this
            // clean-up counts as part of each invoice.
            platform::db::Query close(w);
            close.setSql(QStringLiteral("execute procedure DELETE_IESTMP(:k)"));
            close.set("k", f.idDocTmp);
            close.execute();
            w.commit();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        // Compares ms[0..99] with ms[900..999]. Both windows hold 100 values, so the ratio of the
        // sums equals the ratio of the means; kInvoices must stay at 100 or more.
        double first = 0, last = 0;
        for (int i = 0; i < 100; ++i) {
            first += ms[i];
            last += ms[kInvoices - 100 + i];
        }
        state.counters["first100_ms"] = first / 100;
        state.counters["last100_ms"] = last / 100;
        state.counters["ratio"] = last / first;
    }
}
// One iteration uses up all 1,000 free numbers, one per invoice. More iterations or a larger
// kInvoices need more numbers in fillCompany().
BENCHMARK(ThousandInvoices)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kLines = 200;

// The database shared by the two 200-line benchmarks. dir is declared before db, so on destruction
// the connection goes first and the directory with its file after it. next counts invoices across
// both benchmarks, which keeps their work keys distinct.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
    int next = 0;
};

// Built on the first call and kept until exit, so the second benchmark runs on a database that
// already holds the first one's invoices.
Company& company()
{
    static std::unique_ptr<Company> c;
    if (c)
        return *c;
    c = std::make_unique<Company>();
    const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
    platform::db::createFromSteps(path, QStringLiteral("company"));
    c->db = std::make_unique<platform::db::Database>(path);
    c->db->open();
    // 2,000 numbers cover the 40 invoices of the two benchmarks (20 iterations each) with room for
    // more iterations.
    fillCompany(*c->db, 2000);
    return *c;
}

Factura facturaMare()
{
    Company& c = company();
    Factura f = factura(++c.next);
    f.idDocTmp = QStringLiteral("M%1").arg(c.next);
    for (int i = 0; i < kLines; ++i) {
        LinieMarfa l;
        l.tva.cota = 19;
        l.idStocIn = 1;
        l.idGestiune = 3;
        l.idContGest = 30;
        l.contGest = QStringLiteral("371");
        l.codArticol = QStringLiteral("M");
        l.pretUnitar = 10;
        l.cantitate = 1 + i % 5;
        l.valoareFtva = l.pretUnitar * l.cantitate;
        l.pozitia = i + 1;
        editeazaValoare(l, CelulaValoare::PretFaraTva, 15, 1);
        f.linii << l;
    }
    return f;
}

void TwoHundredLines(benchmark::State& state)
{
    Company& c = company();
    bench::AnswersYes mesaje;
    const shell::PostareDocumente postare;
    const shell::PartideDeschise partide = treasury::partideDeschise();
    const shell::JurnalDocumente jurnal;
    platform::db::Transaction r(*c.db), w(*c.db);
    for (auto _ : state) {
        // A saved invoice cannot serve again, so a new one is built for each iteration with the
        // clock stopped.
        state.PauseTiming();
        Factura f = facturaMare();
        MediuSalvare m{*c.db, w, r, mesaje, QStringLiteral("Bench"), QStringLiteral("B"), QStringLiteral("12"),
                       QStringLiteral("2026"), postare, partide, jurnal, {}};
        state.ResumeTiming();
        if (!salveazaFactura(f, m))
            state.SkipWithError(mesaje.last.toStdString().c_str());
    }
}

// The same statements bare: each prepared once, the values ready.
void TwoHundredLinesBare(benchmark::State& state)
{
    Company& c = company();
    platform::db::Transaction r(*c.db), w(*c.db);
    for (auto _ : state) {
        state.PauseTiming();
        Factura f = facturaMare();
        // The time stamp and the totals are computed while the clock is stopped, so the bare run
        // pays for statements and not for arithmetic.
        const Stampila st{QStringLiteral("Bench")};
        const Totaluri t = calculValori(f.linii, 0, 0);
        state.ResumeTiming();
        using platform::db::Query;
        // A generator's name cannot be a bound parameter, so it goes into the text. Each call
        // prepares its own query, once per line in the loop below.
        const auto gen = [](platform::db::Transaction& tr, const char* g) {
            Query q(tr);
            q.setRawSql(QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE").arg(QLatin1String(g)));
            q.execute();
            return q.field(0).asInt();
        };
        // Builds the insert from the column names, with parameters p0, p1 and so on by position,
        // when `prepare` is true. Later calls only bind new values, so they must pass the same
        // columns in the same order as the call that prepared q.
        const auto insert = [](Query& q, const QString& table, const platform::db::ColumnValues& v, bool prepare) {
            if (prepare) {
                QStringList cols, params;
                for (int i = 0; i < v.size(); ++i) {
                    cols << v[i].first;
                    params << QStringLiteral(":p%1").arg(i);
                }
                q.setSql(QStringLiteral("insert into ") + table + u'(' + cols.join(u',') + QStringLiteral(") values (") +
                         params.join(u',') + u')');
            }
            for (int i = 0; i < v.size(); ++i)
                q.setVariant(QStringLiteral("p%1").arg(i), v[i].second);
            q.execute();
        };
        // the checks' reads
        r.start();
        {
            Query q(r);
            q.setSql(QStringLiteral("select count(*) from SERIIGENERATENEW where ID_SERIE = 1 and ISALOCAT is null and ISANULAT is null"));
            q.execute();
        }
        r.commit();
        // the series number
        shell::IncepeTranzactie(w, true);
        int idNr = 0;
        {
            // Takes the lowest free number. The update repeats the ISALOCAT condition, so a row
            // already allotted would not be claimed twice.
            Query q(w);
            q.setSql(QStringLiteral("select first 1 ID, NRSERIE, SERIE from SERIIGENERATENEW where ID_SERIE = 1 and ISALOCAT is null "
                                    "and ISANULAT is null order by ID"));
            q.execute();
            idNr = q.field("ID").asInt();
            f.nrDocument = q.field("NRSERIE").asString();
            Query u(w);
            u.setSql(QStringLiteral("update SERIIGENERATENEW set ISALOCAT = 'T', IDPARTENER = 1 where ID = :id and ISALOCAT is null"));
            u.set("id", idNr);
            u.execute();
        }
        // The number is committed on its own, before the invoice, so the bare run has three write
        // commits per invoice: number, invoice, audit row.
        shell::CommitTranzactie(w, false);
        // the invoice
        shell::IncepeTranzactie(w, true);
        // The invoice id is drawn first because the header, the issue rows and the receivable's
        // IDDOCFACT all carry it.
        f.idDoc = gen(w, "iddoc");
        Query h(w), o(w), d(w);
        platform::db::ColumnValues antet{{QStringLiteral("IDDOC"), f.idDoc}};
        antet << coloaneAntetFactura(f, t);
        insert(h, QStringLiteral("DOCIES"), antet, true);
        for (int i = 0; i < f.linii.size(); ++i) {
            platform::db::ColumnValues v{{QStringLiteral("ID"), gen(w, "OUTARTG")}};
            v << coloaneIesire(f, f.linii[i], i, st, true);
            // Prepared for the first line alone; the other 199 reuse the statement, which is why o
            // lives outside the loop.
            insert(o, QStringLiteral("OUTART"), v, i == 0);
        }
        // :d fills both the document date and the due date, and :t both the total and the currency
        // value. The receivable gets its own id from DIDDOC.
        d.setSql(QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, DATASCADENTEI, TOTAL, FELDOCUMENT, IDPARTENER, IDDOCFACT, "
                                "IDCONT, VALINVALUTA, SIMBOLMONEDA, TIPDOCUMENT) values (:i, :n, :d, :d, :t, 'De incasat', 1, :f, 20, :t, "
                                "'RON', 4)"));
        d.set("i", gen(w, "DIDDOC")).set("n", f.nrDocument).set("d", f.data).set("t", t.cuTva).set("f", f.idDoc);
        d.execute();
        // Header, issue rows and receivable become permanent together, or not at all.
        shell::CommitTranzactie(w, false);
        // the audit row
        shell::IncepeTranzactie(w, true);
        Query a(w);
        a.setSql(QStringLiteral("insert into LOGINREGISTRARI (UTILIZATOR, DATAOP, ORAOP, STATIADELUCRU, MODUL, REFERIRE, DESCRIERE, "
                                "OPERATIE) values ('Bench', :d, :o, 'B', 'Vanzari', 'Client', :r, 'Adaugare')"));
        a.set("d", st.acum.date()).set("o", st.acum.time()).set("r", f.nrDocument);
        a.execute();
        shell::CommitTranzactie(w, false);
    }
}
// The goal's ratio is not computed here: it is read by dividing the two reported times. Equal
// iteration counts keep the two runs comparable as the shared database grows.
BENCHMARK(TwoHundredLines)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoHundredLinesBare)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
