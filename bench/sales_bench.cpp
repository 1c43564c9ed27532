// A thousand invoices in one month, each two units taken from the stock lots
// by item code and saved with its series number, issue rows and receivable:
//   mean of the saves 901-1000 / mean of the saves 1-100                    goal <= 1.2
// (the invoices' number, issue, work-row and open-item look-ups stay indexed
// as the month fills).
#include "bench/bench_support.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "sales/invoice_save.h"
#include "sales/line_values.h"
#include "sales/lot_lines.h"
#include "treasury/open_items_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace sales;

constexpr int kInvoices = 1000;

Factura factura(int i)
{
    Factura f;
    f.idDocTmp = QStringLiteral("B%1").arg(i);
    f.idPartener = 1;
    f.client = f.cumparator = QStringLiteral("Client");
    f.idContClient = 20;
    f.contClient = QStringLiteral("4111");
    f.idGestiune = 3;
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

void ThousandInvoices(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("firma.fdb"));
    platform::db::createFromSteps(path, QStringLiteral("company"));
    {
        platform::db::Database db(path);
        db.open();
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
                 "values (1, 'M', 1, 100000, 3, '2026-11-01', 10, 30)",
                 "insert into SERIIDOCUMENTENEW (ID, SERIA, TIPDOCUMENT) values (1, 'B', 'Factura')",
                 "execute block as declare i integer = 1; begin while (i <= 1000) do begin "
                 "insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE) values (:i, 1, 'B', :i); i = i + 1; end end"})
            bench::run(db, QString::fromUtf8(sql));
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
            platform::db::Transaction r(db), w(db);
            QElapsedTimer t;
            t.start();
            RezultatCautare rez = CautaDupaCodArticol(r, w, QStringLiteral("M"), 2, {3, 0, f.idDocTmp}, 0,
                                                      [&f] {
                                                          LinieMarfa l;
                                                          l.tva.cota = f.tvaImplicit.cota;
                                                          return l;
                                                      },
                                                      mesaje);
            r.commit();
            for (LinieMarfa& l : rez.linii)
                editeazaValoare(l, CelulaValoare::PretFaraTva, 15, 1);
            f.linii = rez.linii;
            MediuSalvare m{db, w, r, mesaje, QStringLiteral("Bench"), QStringLiteral("B"), QStringLiteral("12"),
                           QStringLiteral("2026"), postare, partide, jurnal, {}};
            if (!salveazaFactura(f, m))
                state.SkipWithError(mesaje.last.toStdString().c_str());
            platform::db::Query close(w);
            close.setSql(QStringLiteral("execute procedure DELETE_IESTMP(:k)"));
            close.set("k", f.idDocTmp);
            close.execute();
            w.commit();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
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
BENCHMARK(ThousandInvoices)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
