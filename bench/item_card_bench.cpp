// The item card's save of a modified item whose code is renamed, with 200
// supplier prices and 50 rows in each other grid, against the same statements
// replayed bare through Query in one transaction, in the same run.

#include "catalog/item_card_rows.h"
#include "catalog/item_card_save.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Sizes of the card that firma() fills. The bare benchmark takes its prices from f.preturi but
// writes its other rows from loops up to kRanduri, so both benchmarks handle the same number of
// rows only while they share these constants.
constexpr int kPreturi = 200;
constexpr int kRanduri = 50;

// Answers every question with yes, so a save runs with nobody at the screen, and keeps the text of
// the latest error for the caller to report. The text is not cleared between saves.
class Yes : public shell::Mesaje {
public:
    void eroare(const QString&, const QString& text) override { last = text; }
    bool confirma(const QString&, const QString&, int) override { return true; }
    QString last;
};

// A company database with the item "A" saved with full grids; `f` is its card in mode 2.
struct Firma {
    // Declared before db so that it is destroyed after it: the database object goes first, then
    // the directory that holds its file.
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
    catalog::FisaArticol f;
};

// Builds a company on the first call with a given name and returns the same one afterwards. Each
// benchmark passes its own name, so neither sees the rows or the renamed card of the other, and
// both call it before their timed loop, which keeps the setup out of the figures.
Firma& firma(const char* nume)
{
    static std::map<std::string, std::unique_ptr<Firma>> toate;
    // operator[] adds an empty pointer for a name not met before, which is how the test below
    // tells a first call from a later one.
    auto& c = toate[nume];
    if (c)
        return *c;
    c = std::make_unique<Firma>();
    const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
    platform::db::createFromSteps(path, QStringLiteral("company"));
    c->db = std::make_unique<platform::db::Database>(path);
    c->db->open();
    catalog::FisaArticol& f = c->f;
    f.cod = QStringLiteral("A");
    f.denumire = QStringLiteral("Tabla");
    f.idUm = 1;
    for (int i = 0; i < kPreturi; ++i) {
        catalog::RandPretFurnizor p;
        // Partners cycle through 1 to 7 (i = 7 gives partner 1 again), while the prices run from
        // 10 to 209, so no two rows are equal.
        p.idPartener = 1 + i % 7;
        p.lei = 10 + i;
        f.preturi.push_back(p);
    }
    for (int i = 0; i < kRanduri; ++i) {
        f.grupe.push_back({i + 1, QStringLiteral("G")});
        f.parametri.push_back({0, QStringLiteral("P%1").arg(i), QStringLiteral("v")});
        f.caracCpv.push_back({i + 1, QString(), QString()});
        catalog::RandContare r;
        // Numbered from 0 to 49, unlike the group, code and service ids, which start at 1. The
        // bare benchmark binds plain i for this grid for the same reason.
        r.idGestiune = i;
        f.contare.push_back(r);
        catalog::RandCodExtern e = catalog::RandCodExtern::nou();
        e.idPartener = 1;
        f.coduriFurnizori.push_back(e);
        f.coduriClienti.push_back(e);
        f.servicii.push_back({i + 1, QString(), QString(), 1});
        catalog::RandGenerator g;
        g.parametru = QStringLiteral("P");
        g.valoare = QStringLiteral("1");
        f.generator.push_back(g);
    }
    Yes mesaje;
    platform::db::Transaction r(*c->db), w(*c->db);
    catalog::MediuFisa m{*c->db, r, w, mesaje, QStringLiteral("Ion Pop"), QStringLiteral("statia")};
    // A setup that fails throws with the message caught by Yes, because neither benchmark could
    // run on a card that is not stored.
    if (catalog::SalveazaArticol(f, m) != catalog::RezultatSalvare::Salvat)
        throw std::runtime_error(mesaje.last.toStdString());
    // Ends the transaction that the save read through, so the query for the keys starts after the
    // save.
    r.commit();
    // the card in mode 2, its price rows with their keys as the register loads them
    f.mod = 2;
    f.codInitial = f.cod;
    f.denumireInitiala = f.denumire;
    platform::db::Query q(r);
    // The i-th key is given to the i-th price of the card, which relies on keys that ascend in the
    // order the prices were inserted. The query must not return more rows than f.preturi holds.
    // The bare benchmark later finds each price row by this key.
    q.setSql(QStringLiteral("select IDPRETCATALOG from PRETCATALOG where IDPROD = 'A' order by IDPRETCATALOG"));
    int i = 0;
    for (q.open(); !q.eof(); q.next())
        f.preturi[static_cast<std::size_t>(i++)].idPretCatalog = q.field(0).asInt();
    q.close();
    r.commit();
    return *c;
}

// A to B, then B to A.
void redenumeste(catalog::FisaArticol& f)
{
    // The old code has to be kept before cod is overwritten. With cod "A" the card becomes
    // codInitial "A" and cod "B"; the next call gives codInitial "B" and cod "A". The card thus
    // follows the database only if the save after each call succeeds, since the next one looks for
    // its rows under codInitial.
    f.codInitial = f.cod;
    f.cod = f.cod == u"A" ? QStringLiteral("B") : QStringLiteral("A");
}

void BM_ItemCardRenameSave(benchmark::State& state)
{
    Firma& c = firma("save");
    Yes mesaje;
    // Both transactions are created once and serve all the iterations, unlike the bare benchmark,
    // which creates a pair in each.
    platform::db::Transaction r(*c.db), w(*c.db);
    catalog::MediuFisa m{*c.db, r, w, mesaje, QStringLiteral("Ion Pop"), QStringLiteral("statia")};
    for (auto _ : state) {
        redenumeste(c.f);
        // SkipWithError marks the run as failed but does not leave the loop body, so the commit
        // below still runs.
        if (catalog::SalveazaArticol(c.f, m) != catalog::RezultatSalvare::Salvat)
            state.SkipWithError(mesaje.last.toStdString().c_str());
        r.commit();
    }
}

// Replaces the rows of one grid: deletes those under the old code, then runs the insert n times,
// with lega binding row i, counted from 0. The table name is put into the text because a parameter
// cannot stand for an identifier. With n = 0 only the delete runs, and q is left holding the
// insert.
void stergeSiInsereaza(platform::db::Query& q, const QString& tabela, const QString& vechi, const QString& insert, int n,
                       const std::function<void(platform::db::Query&, int)>& lega)
{
    q.setSql(QStringLiteral("delete from %1 where IDPROD = :cod").arg(tabela));
    q.set("cod", vechi);
    q.execute();
    // Set once before the loop, so the rows differ only in their bound values and the text is not
    // set again for each.
    q.setSql(insert);
    for (int i = 0; i < n; ++i) {
        lega(q, i);
        q.execute();
    }
}

// The save's statements: the code looked up, the PRODUSE row updated, every
// grid's rows deleted and inserted (the prices marked, updated and swept), the
// commit, the audit row.
void BM_ItemCardBareStatements(benchmark::State& state)
{
    Firma& c = firma("bare");
    catalog::FisaArticol& f = c.f;
    for (auto _ : state) {
        redenumeste(f);
        // The deletes and the where clauses use vechi, the inserted rows carry nou. The rows
        // written here are therefore the ones the next iteration finds under its own vechi.
        const QString nou = f.cod, vechi = f.codInitial;
        const catalog::Stampila st{QStringLiteral("Ion Pop"), QDate::currentDate(), QTime::currentTime()};
        platform::db::Transaction r(*c.db), w(*c.db);
        {
            // The inner block destroys this query before its transaction is committed. Only the
            // lookup itself is wanted, so the result is not read.
            platform::db::Query q(r);
            q.setSql(QStringLiteral("select 1 from PRODUSE where IDPROD = :v"));
            q.set("v", nou);
            q.open();
        }
        r.commit();
        platform::db::Query q(w);
        auto coloane = catalog::ColoaneProduse(f, st);
        // The operator, date and time of the change join the columns built from the card, and one
        // list then supplies both the set clause and the bindings, so the two cannot drift apart.
        coloane.insert(coloane.end(), {{"OPERATORMOD", st.utilizator}, {"DATAOPMOD", st.azi}, {"ORAOPMOD", st.acum}});
        QStringList set;
        for (const auto& [n, v] : coloane)
            set << n + QStringLiteral("=:") + n;
        // Each column becomes NAME=:NAME, for example OPERATORMOD=:OPERATORMOD. The old code has a
        // parameter name of its own, because the others are named after the columns they fill.
        q.setSql(QStringLiteral("update PRODUSE set %1 where IDPROD = :CODINITIAL").arg(set.join(u',')));
        q.set("CODINITIAL", vechi);
        for (const auto& [n, v] : coloane)
            q.setVariant(n, v);
        q.execute();
        stergeSiInsereaza(q, "PGRUPA", vechi, "insert into PGRUPA (IDGRUPA, IDPROD) values (:IDGRUPA, :IDPROD)", kRanduri,
                          [&](platform::db::Query& s, int i) {
                              // i counts from 0 and the ids from 1, which gives the ids 1 to 50
                              // that firma() put on the card.
                              s.set("IDGRUPA", i + 1);
                              s.set("IDPROD", nou);
                          });
        stergeSiInsereaza(q, "PARAMETRIIPROD", vechi,
                          "insert into PARAMETRIIPROD (IDPROD, DENUMIRE, VALOARE, POZITIA) values (:IDPROD, :DENUMIRE, :VALOARE, :POZITIA)",
                          kRanduri, [&](platform::db::Query& s, int i) {
                              s.set("IDPROD", nou);
                              s.set("DENUMIRE", QStringLiteral("P%1").arg(i));
                              s.set("VALOARE", QStringLiteral("v"));
                              s.set("POZITIA", i + 1);
                          });
        stergeSiInsereaza(q, "CARACCPVPROD", vechi, "insert into CARACCPVPROD (IDPROD, IDCOD) values (:IDPROD, :IDCOD)", kRanduri,
                          [&](platform::db::Query& s, int i) {
                              s.set("IDPROD", nou);
                              s.set("IDCOD", i + 1);
                          });
        stergeSiInsereaza(q, "CONTARIPRODUSE", vechi,
                          "insert into CONTARIPRODUSE (IDPROD, IDGESTIUNE, CONTRECEPTIE, CONTCONSUM, CONTTRANSFER, CONTVENIT, "
                          "CONTPRODUCTIE, CONTGESTPROD, CONTCLASIFICARE, CENTRUCOST) values (:IDPROD, :G, 0, 0, 0, 0, 0, 0, 0, 0)",
                          kRanduri, [&](platform::db::Query& s, int i) {
                              s.set("IDPROD", nou);
                              s.set("G", i);
                          });
        // First step of a mark and sweep: clears the mark on all the prices of the old code. It
        // has to come before the updates, which set UPG to 'T' on the rows that stay, and those
        // before the delete, which removes what is still unmarked under the old code.
        q.setSql(QStringLiteral("update PRETCATALOG set UPG = null where IDPROD = :cod"));
        q.set("cod", vechi);
        q.execute();
        q.setSql(QStringLiteral("update PRETCATALOG set IDPARTENER=:IDPARTENER, PRETINLEI=:PRETINLEI, EURO=:EURO, PRETPERKGRON=:PRETPERKGRON, "
                                "PRETPERKGEURO=:PRETPERKGEURO, BAZAPRET=:BAZAPRET, CANTMIN=:CANTMIN, CANTMAX=:CANTMAX, IMPLICIT=:IMPLICIT, "
                                "IDPROD=:IDPROD, NRZILELIV=:NRZILELIV, UPG='T', OPERATOR=:OPERATOR, DATAOP=:DATAOP, ORAOP=:ORAOP "
                                "where IDPRETCATALOG = :IDPRETCATALOG"));
        for (const catalog::RandPretFurnizor& p : f.preturi) {
            q.set("IDPARTENER", p.idPartener);
            q.set("PRETINLEI", p.lei);
            q.set("EURO", p.euro);
            q.set("PRETPERKGRON", p.leiPeKg);
            q.set("PRETPERKGEURO", p.euroPeKg);
            q.set("BAZAPRET", p.bazaPret);
            q.set("CANTMIN", p.cantMin);
            q.set("CANTMAX", p.cantMax);
            q.set("IMPLICIT", p.implicit);
            q.set("IDPROD", nou);
            q.set("NRZILELIV", p.nrZileLiv);
            q.setVariant("OPERATOR", p.operatorPret);
            q.setVariant("DATAOP", p.dataPret);
            q.setVariant("ORAOP", p.oraPret);
            // The key does not change when the item is renamed, so the keys read once in firma()
            // serve every iteration.
            q.set("IDPRETCATALOG", p.idPretCatalog);
            q.execute();
        }
        q.setSql(QStringLiteral("delete from PRETCATALOG where IDPROD = :cod and UPG is null"));
        q.set("cod", vechi);
        q.execute();
        for (const char* tabela : {"CODURIEXTERNE", "CODURIEXTERNEC"}) {
            q.setSql(QStringLiteral("delete from %1 where IDPROD = :cod").arg(QLatin1String(tabela)));
            q.set("cod", vechi);
            q.execute();
        }
        for (const char* tabela : {"CODURIEXTERNE", "CODURIEXTERNEC"}) {
            q.setSql(QStringLiteral("insert into %1 (IDPROD, POZITIA, IDPARTENER, CODBARE, CODEXTERN, IDUM, PARITATE, CANTITATE, "
                                    "DENPROD) values (:IDPROD, :POZITIA, 1, '', '', 0, 1, 0, '')")
                         .arg(QLatin1String(tabela)));
            for (int i = 0; i < kRanduri; ++i) {
                q.set("IDPROD", nou);
                q.set("POZITIA", i + 1);
                q.execute();
            }
        }
        // Only the code is bound. The literals match the parameter "P" and value "1" that firma()
        // gives each generator row, so the same row is inserted 50 times.
        q.setSql(QStringLiteral("insert into GOOGLE (DENUMIRE, CODCLASA, IDCLASA, IDPROD, PARAMETRU, IDPARAM, VALOARE, CODPROPUS, PREFIX, "
                                "SUFIX, LUNGIME, TIP, COMP, COMPDEN, REVIZIE) values ('', '', 0, :IDPROD, 'P', 0, '1', '', '', '', 0, '', "
                                "'', '', 0)"));
        for (int i = 0; i < kRanduri; ++i) {
            q.set("IDPROD", nou);
            q.execute();
        }
        stergeSiInsereaza(q, "SERVARTICOLE", vechi, "insert into SERVARTICOLE (IDSERV, IDPROD, VALOARE) values (:IDSERV, :IDPROD, 1)",
                          kRanduri, [&](platform::db::Query& s, int i) {
                              s.set("IDSERV", i + 1);
                              s.set("IDPROD", nou);
                          });
        q.close();
        // The item is committed before the audit row is written, so an audit insert that fails
        // cannot undo the item's changes.
        w.commit();
        q.setSql(QStringLiteral("insert into LOGINREGISTRARI (UTILIZATOR, STATIADELUCRU, MODUL, REFERIRE, DESCRIERE, OPERATIE, DATAOP, "
                                "ORAOP) values ('Ion Pop', 'statia', 'Dosar articole', :cod, 'Tabla', 'Modificare', :D, :T)"));
        q.set("cod", nou);
        // The same stamp as on the PRODUSE row, so both carry one date and time.
        q.set("D", st.azi);
        q.set("T", st.acum);
        q.execute();
        q.close();
        w.commitRetaining();
    }
}

} // namespace

// A fixed count gives both benchmarks the same number of renames; as 30 is even, each card ends
// under the code it started with.
BENCHMARK(BM_ItemCardRenameSave)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ItemCardBareStatements)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_MAIN();
