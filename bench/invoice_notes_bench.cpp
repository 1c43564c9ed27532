// "Genereaza notele contabile ..." over a thousand stored invoices of one
// month, each with two goods lines on one stock and one client account:
//   mean of invoices 901-1000 / mean of invoices 1-100                      goal <= 1.2
// (the source rows, proposal, note and VAT-journal rows of an invoice are
// reached by its own keys, so the month filling up costs nothing per invoice).
#include "admin/month_template.h"
#include "bench/bench_support.h"
#include "ledger/document_posting.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "sales/invoice_notes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The SQL block that stores the invoices has its own literal 1000, which must change together with
// this value.
constexpr int kInvoices = 1000;

// Creates the tables of December 2026 in one transaction. It has to run before the test data is
// stored, which includes a copy of the accounts into NCONT122026.
void createMonth(platform::db::Database& db)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    for (const auto& st : admin::monthStatements(QStringLiteral("122026"), QString(), false)) {
        q.setRawSql(st.sql);
        q.execute();
        q.close();
    }
    tr.commit();
}

void ThousandInvoiceNotes(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("firma.fdb"));
    // Builds the company schema once, ahead of the timed loop.
    platform::db::createFromSteps(path, QStringLiteral("company"));
    {
        // The inner scope closes this connection before the timed part opens its own.
        platform::db::Database db(path);
        db.open();
        createMonth(db);
        for (const char* sql : {
                 "update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER)",
                 "insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Client')",
                 "insert into PARTENERI (IDPARTENER, DENUMIRE) values (3, 'Depozit')",
                 "insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (3, 'Depozit', 0)",
                 "insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('M', 'Marfa', 0)",
                 "update or insert into NOMNOTE (IDNOTA, NRNOTA) values (1, 1) matching (IDNOTA)",
                 "insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                 "values (20, '4111', 'Clienti', 4, 41, 0, 0, 1)",
                 "insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                 "values (30, '371', 'Marfuri', 3, 37, 0, 0, 1)",
                 "insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                 "values (40, '707', 'Venituri', 7, 70, 0, 0, 1)",
                 "insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                 "values (50, '4427', 'TVA colectata', 4, 44, 0, 0, 1)",
                 "insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                 "values (60, '607', 'Cheltuieli', 6, 60, 0, 0, 1)",
                 "insert into NCONT122026 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                 "select IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL from NCONT where IDCONT > 0",
                 "insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP) values (1, '37*', '4111', 'Vinzari')",
                 "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, TAXDEBITCREDIT) "
                 "values (1, 1, '4111', '707', 'Valoare fara TVA la vinzare', 1, 'Credit')",
                 "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) "
                 "values (1, 2, '4111', '4427', 'Valoare TVA la vinzare', 1)",
                 "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) "
                 "values (1, 3, '607', '37*', 'Valoare fara TVA', 1)",
                 "insert into INART (ID, IDPROD, IDINDEX, CANTITATE, IDGESTIONAR, DATA, PRETUNITAR, IDGESTCONT) "
                 "values (1, 'M', 1, 100000, 3, '2026-11-01', 10, 30)",
                 "execute block as declare i integer = 1; begin while (i <= 1000) do begin "
                 "insert into DOCIES (IDDOC, NRDOC, DATA, IDCLIENT, CURSVAL, MONEDA, COTATVA, IDCONTCLIENT) "
                 "values (:i, :i, '2026-12-15', 1, 1, 'RON', 19, 20); "
                 "insert into OUTART (ID, IDINDEX, IDDOC, NRDOC, DATA, IDPROD, CANTITATE, PRETUNITAR, VALOARE, IDGESTCONT, "
                 "IDCONTCLIENT, IDCLIENT, VALOAREVINZ, VALTVAVINZ, VALCTVAVINZ, VALOAREADAOS, IDJURNBAZA, IDJURNTVA, COTATVA, "
                 "POZITIA, IDGESTIONAR) values (2 * :i, 1, :i, :i, '2026-12-15', 'M', 2, 10, 20, 30, 20, 1, 30, 5.7, 35.7, "
                 "10, 1, 2, 19, 1, 3); "
                 "insert into OUTART (ID, IDINDEX, IDDOC, NRDOC, DATA, IDPROD, CANTITATE, PRETUNITAR, VALOARE, IDGESTCONT, "
                 "IDCONTCLIENT, IDCLIENT, VALOAREVINZ, VALTVAVINZ, VALCTVAVINZ, VALOAREADAOS, IDJURNBAZA, IDJURNTVA, COTATVA, "
                 "POZITIA, IDGESTIONAR) values (2 * :i + 1, 1, :i, :i, '2026-12-15', 'M', 1, 10, 10, 30, 20, 1, 15, 1.35, "
                 "16.35, 5, 1, 2, 9, 2, 3); "
                 "i = i + 1; end end"})
            bench::run(db, QString::fromUtf8(sql));
    }
    for (auto _ : state) {
        platform::db::Database db(path);
        db.open();
        // Keeps the last message shown, which the error texts below quote when invoices are left
        // over.
        bench::AnswersYes mesaje;
        const shell::PostareDocumente postare = ledger::postareDocumente(db);
        platform::db::Transaction w(db), r(db);
        // The IDs 1 to 1000 are the ones the SQL block gave to the invoices.
        QList<int> ids;
        for (int i = 1; i <= kInvoices; ++i)
            ids << i;
        // The key counter, the list of times and the timer are captured by reference in the
        // callbacks of m, so they must outlive the generation call.
        int cheie = 0;
        std::vector<double> ms;
        QElapsedTimer t;
        // Filled by position, so the values must follow the order in which the struct declares its
        // members. The first callback hands out the keys "1", "2", "3" and so on; the second
        // records a time whenever it is called.
        sales::MediuNote m{db, w, r, mesaje, postare, QStringLiteral("Bench"), QStringLiteral("12"),
                           QStringLiteral("2026"), false, {}, [&cheie] { return QString::number(++cheie); },
                           [&](int) {
                               // Nanoseconds to milliseconds: 2,500,000 becomes 2.5. The restart
                               // comes after the entry is stored, so storing it is counted for
                               // neither invoice.
                               ms.push_back(t.nsecsElapsed() / 1e6);
                               t.restart();
                           }};
        // Reading the invoices comes before the timer starts; otherwise the first invoice would
        // carry the cost of loading all of them.
        const QList<sales::FacturaDeContat> facturi = sales::citesteFacturiEmise(r, ids);
        t.start();
        sales::Genereazanotelecontabile(facturi, m);
        // The means of the first and last hundred make sense only with one time per invoice, so a
        // run that stopped early is reported as an error, with the number reached and the last
        // message.
        if (ms.size() != size_t(kInvoices)) {
            const std::string e = "processed " + std::to_string(ms.size()) + ": " + mesaje.last.toStdString();
            state.SkipWithError(e.c_str());
            break;
        }
        platform::db::Query posted(r);
        // A second check, against the database itself: the callback may have come a thousand
        // times, yet only rows marked 'T' count as posted.
        posted.setSql(QStringLiteral("select count(*) N from DOCIES where ISOPERAT = 'T'"));
        posted.open();
        if (posted.field("N").asInt() != kInvoices) {
            const std::string e = "posted " + std::to_string(posted.field("N").asInt()) + ": " + mesaje.last.toStdString();
            state.SkipWithError(e.c_str());
            // Leaves the loop at once, so no means are computed from a failed run.
            break;
        }
        // The figure comes from the times per invoice; the benchmark's own time also includes
        // opening the database, reading the invoices and the check above.
        bench::firstAndLast100(state, ms);
    }
}
// One iteration only, because the run changes the invoices it works on and the setup outside the
// loop is not repeated.
BENCHMARK(ThousandInvoiceNotes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
