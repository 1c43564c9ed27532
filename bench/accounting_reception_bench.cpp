// An accounting reception of 300 goods lines from quantitative receptions,
// 20 services lines and a cash payment, against its statements replayed bare
// with the same transaction boundaries, in the same run:
//   the new reception's write transaction / its statements bare          goal <= 1.5
//   the modification (marks, then the write transaction) / likewise      goal <= 1.5
#include "admin/month_template.h"
#include "bench/median_collector.h"
#include "ledger/document_posting.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "receptions/accounting_reception_posting.h"
#include "receptions/accounting_reception_quantitative.h"
#include "receptions/accounting_reception_rows.h"
#include "receptions/accounting_reception_save.h"
#include "receptions/accounting_reception_values.h"
#include "shell/core/transactions.h"
#include "treasury/open_items_store.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace receptions;
using platform::db::Query;

// Measures what the receptions code adds on top of its own SQL, for a new accounting reception and
// for a modified one. Two benchmarks go through the receptions functions; their Bare pairs issue
// the statements directly, with the same transaction boundaries. The four share one temporary
// company database, built on first use, and its write transaction, so they run one after another
// on data that grows. A fresh reception is made for each iteration while the clock is paused.
// main() collects the medians, prints the two ratios and drops the database before the application
// object goes.
constexpr int kLines = 300;
constexpr int kServices = 20;

// Nobody is there to answer during a run: a question gets yes at once, and an error goes to
// stderr, apart from the results on stdout.
class QuietMessages : public shell::Mesaje {
public:
    void eroare(const QString& titlu, const QString& text) override { fprintf(stderr, "%s: %s\n", qPrintable(titlu), qPrintable(text)); }
    bool confirma(const QString&, const QString&, int) override { return true; }
};

// The order of the members matters, as they are destroyed from last to first: m, which is built on
// the others, goes before the transactions, those before the database, and the folder with the
// database file goes last.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
    std::unique_ptr<platform::db::Transaction> w, r;
    QuietMessages mesaje;
    std::unique_ptr<MediuReceptie> m;
    // Raised before use, so the first reception gets 1001. It is never reset, which keeps document
    // numbers and temporary keys distinct across the benchmarks.
    int nextQuantitative = 1000;
};

// Runs one statement in a transaction of its own and commits it, so the transactions started later
// see the row. The text goes in raw because the execute blocks use :i for their own variable,
// while setSql() takes such names as parameters.
void exec(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    Query q(tr);
    q.setRawSql(sql);
    q.execute();
    q.close();
    tr.commit();
}

// Hands out the pointer itself, so that company() can fill it and main() can empty it at a chosen
// moment instead of leaving that to the end of the process.
std::unique_ptr<Company>& companyHolder()
{
    static std::unique_ptr<Company> c;
    return c;
}

// Builds the database on the first call and returns the same one afterwards. The steps depend on
// each other: the tables first, then the month's tables, then the rows, and last the transactions
// and the environment the receptions code works in.
Company& company()
{
    std::unique_ptr<Company>& c = companyHolder();
    if (c)
        return *c;
    c = std::make_unique<Company>();
    const QString path = c->dir.filePath(QStringLiteral("firma.fdb"));
    platform::db::createFromSteps(path, QStringLiteral("company"));
    c->db = std::make_unique<platform::db::Database>(path);
    c->db->open();
    platform::db::Database& db = *c->db;
    {
        platform::db::Transaction tr(db);
        Query q(tr);
        // Makes the tables of November 2024, such as JURNCONT112024. The month in the environment
        // below, the dates of the documents and the table names in the bare statements must stay
        // in step with it.
        for (const auto& st : admin::monthStatements(QStringLiteral("112024"), QString(), false)) {
            q.setRawSql(st.sql);
            q.execute();
            q.close();
        }
        tr.commit();
    }
    // Template 1 serves the goods (401 with 371) and template 2 the services (401 with 628); each
    // has one row for the value without VAT and one for the VAT on 4426. The last statement makes
    // products A0 to A49, which the lots refer to.
    QStringList sql{
        QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE, TIPPARTINT, IDCONTFURNIZOR) values (1, 'Alfa SRL', 1, 10) matching (IDPARTENER)"),
        QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (3, 'Depozit') matching (IDPARTENER)"),
        QStringLiteral("update or insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (3, 'Depozit', 0) matching (IDGESTIONAR)"),
        QStringLiteral("update or insert into NOMNOTE (IDNOTA, NRNOTA) values (1, 1) matching (IDNOTA)"),
        QStringLiteral("insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, IDNOTA) values (1, '401', '371', 'Receptie', 1)"),
        QStringLiteral("insert into PSABLOANE (ID, IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) values (11, 1, 1, '371', '401', 'Valoare fara TVA', 1)"),
        QStringLiteral("insert into PSABLOANE (ID, IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) values (12, 1, 2, '4426', '401', 'Valoare TVA', 1)"),
        QStringLiteral("insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, IDNOTA) values (2, '401', '628', 'Servicii', 1)"),
        QStringLiteral("insert into PSABLOANE (ID, IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) values (21, 2, 1, '628', '401', 'Valoare fara TVA', 1)"),
        QStringLiteral("insert into PSABLOANE (ID, IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) values (22, 2, 2, '4426', '401', 'Valoare TVA', 1)"),
        QStringLiteral("execute block as declare i integer = 0; begin while (i < 50) do begin "
                       "insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('A' || :i, 'Articol ' || :i, 0); i = i + 1; end end"),
    };
    // The accounts go into both the general chart and the month's one under the same ids. The bare
    // statements write these ids as plain numbers: 10 is 401, 73 is 628 and 74 is 5311.
    for (const char* tabela : {"NCONT", "NCONT112024"})
        for (const auto& [id, simbol] : {std::pair{10, "401"}, {71, "371"}, {72, "4426"}, {73, "628"}, {74, "5311"}})
            sql << QStringLiteral("update or insert into %1 (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
                                  "values (%2, '%3', '%3', 3, 37, 0, 0, 1, 'F') matching (IDCONT)")
                       .arg(QLatin1String(tabela)).arg(id).arg(QLatin1String(simbol));
    for (const QString& s : sql)
        exec(db, s);
    c->w = std::make_unique<platform::db::Transaction>(db);
    c->r = std::make_unique<platform::db::Transaction>(db);
    c->m = std::make_unique<MediuReceptie>(MediuReceptie{db, *c->w, *c->r, c->mesaje, QStringLiteral("Bench"), QStringLiteral("PC"),
                                                         QStringLiteral("11"), QStringLiteral("2024")});
    c->m->partide = treasury::partideDeschise();
    c->m->postare = ledger::postareDocumente(db);
    return *c;
}

CodTvaLinie tva19()
{
    CodTvaLinie t;
    t.cota = 19;
    t.idLista = 1;
    t.idJurnalBaza = 6;
    t.idJurnalTva = 7;
    return t;
}

// A quantitative reception of 300 lots, loaded into a new accounting
// reception with 20 services and a cash payment; its proposal made.
ReceptieContabila prepared()
{
    Company& c = company();
    // One number names everything in the iteration: 1001 gives the quantitative document Q1001,
    // the temporary key B1001, the invoice F-1001 and the payment C1001.
    const int id = ++c.nextQuantitative;
    exec(*c.db, QStringLiteral("insert into INDOCTMP (IDDOCTMP, NRDOC, DATA, DATAR, IDPART, NRNIR, IDGESTIUNE) "
                               "values (%1, 'Q%1', '2024-11-05', '2024-11-05', 1, '%1', 3)").arg(id));
    // The lots go round the 50 products, six lots each, with quantities from 1 to 7. Lot 57, for
    // example, is product A7 with quantity 1 + 57 mod 7 = 2, worth 5 at the price of 2.5. The 300
    // lots hold 1197 pieces, worth 2992.5 together.
    exec(*c.db, QStringLiteral("execute block as declare i integer = 0; begin while (i < %2) do begin "
                               "insert into INART (ID, IDPROD, UM, CANTITATE, PRETUNITAR, IDGESTIONAR, IDGESTCONT, IDDOCTMP, POZITIADOCTEMP) "
                               "values (gen_id(INARTGEN, 1), 'A' || mod(:i, 50), 'buc', 1 + mod(:i, 7), 2.5, 3, 71, %1, :i); "
                               "i = i + 1; end end").arg(id).arg(kLines));
    ReceptieContabila r;
    // The proposal's rows are found again by this key in NCTEMP, so it must differ between
    // iterations, or the journal would also add up the rows of earlier receptions.
    r.idDocTmp = QStringLiteral("B%1").arg(id);
    r.tvaImplicit = tva19();
    r.cotaTva = 19;
    incarcaReceptieCantitativa(*c.m, r, id);
    r.nrdoc = QStringLiteral("F-%1").arg(id);
    r.tipDocument = QStringLiteral("Factura normala");
    for (int i = 0; i < kServices; ++i) {
        LinieServiciu s;
        s.serviciu = QStringLiteral("Serviciu %1").arg(i);
        s.cantitate = 1;
        // Prices run from 10 to 29, so the 20 services come to 390 before VAT.
        s.pretunitar = 10 + i;
        s.contconsum = QStringLiteral("628");
        s.idcontconsum = 73;
        s.tva = tva19();
        calculServiciu(s, 1);
        r.servicii << s;
    }
    r.plata.activa = true;
    r.plata.nrdoc = QStringLiteral("C%1").arg(id);
    r.plata.data = QDate(2024, 11, 8);
    // A part payment: the goods and services are worth 3382.5 before VAT. The two amounts are
    // equal because the payment is in RON.
    r.plata.sumaRon = r.plata.sumaValuta = 100;
    r.plata.idContTrezorerie = 74;
    r.plata.contTrezorerie = QStringLiteral("5311");
    r.plata.idPartener = r.plata.idNota = 1;
    // The totals come before the proposal, and both come after the last change to the lines;
    // stored() keeps the same order after its edits.
    CalculSume(r);
    EfectuareNotaContabilaPeLinie(r, *c.m);
    // Ends the read transaction if the loading or the proposal left it open, so that it does not
    // run on into the timed write.
    if (c.r->inTransaction())
        c.r->commit();
    return r;
}

// The timed unit of NewReception: begin, write and commit, the same boundaries as in replayNew().
// stored() uses it untimed, to have a reception to modify.
void scrieNoua(Company& c, ReceptieContabila& r)
{
    shell::IncepeTranzactie(*c.w, true);
    scrieReceptieNoua(r, *c.m, false);
    shell::CommitTranzactie(*c.w, false);
}

// The marks of a modified reception's lots and issues, in a transaction of their own.
void stergeMarcajele(platform::db::Transaction& tr, int idDoc)
{
    shell::IncepeTranzactie(tr, true);
    Query q(tr);
    // A null mark means not rewritten yet. The rewrite sets UPG to 'T' on the lots it keeps, and
    // the rows still null are then deleted as lines no longer in the document. Without this step
    // the marks of an earlier save would protect removed lines.
    for (const char* sql : {"update inart set upg=null where iddoc=:d", "update outart set upg=null where iddoc=:d"}) {
        q.setSql(QString::fromLatin1(sql));
        q.set("d", idDoc);
        q.execute();
    }
    shell::CommitTranzactie(tr, false);
}

// Preparation is outside the clock. The reception is destroyed inside it, at the end of the loop
// body, and the bare pair pays for that as well.
void NewReception(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        ReceptieContabila r = prepared();
        state.ResumeTiming();
        scrieNoua(c, r);
    }
}

// One row for each services line, on debit account 73 and credit account 10. Both bare replays use
// it, and the month is fixed in the table name.
const QString kJurnGest = QStringLiteral(
    "insert into JURNGEST112024 (IDJURNCONT, NRDOC, DATA, VALOARE, IDCONTD, IDCONTC, ISCONTA, IDPARTD, IDPARTC, OBS, "
    "IDCONTDEBIT, IDCONTCREDIT, TIPDOCUMENT, IDDOC, CODDOC) values (:j, :n, :d, :v, 0, 0, 'T', 1, 1, :o, 73, 10, "
    "'Receptie gestiune', :i, 1)");

// The proposal's rows grouped into the month's journal.
void replayJournal(platform::db::Transaction& tr, const ReceptieContabila& r)
{
    Query q(tr);
    // Proposal rows that agree on accounts, note, journal and VAT become one journal row: values
    // of 5 and 7.5 give a single row of 12.5. The sum is done by the server, so no proposal row
    // travels to the client. The document and journal ids must already be in r.
    q.setSql(QStringLiteral(
        "insert into JURNCONT112024 (IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, IDCONTD, IDCONTC, VALOARE, "
        "IDPARTD, IDPARTC, ISDELL, VALINVALUTA, CURSVAL, IDDOC, TAXAMOUNT) "
        "select :j, 1, IDNOTA, IDJURNAL, :n, 'IF', :dt, IDCONTD, IDCONTC, sum(VALOARE), 1, 1, 'F', sum(VALINVALUTA), CURSVALUTAR, :d, "
        "sum(TAXAMOUNT) from NCTEMP where IDDOC=:k group by DEBIT, CREDIT, IDCONTD, IDCONTC, IDJURNAL, IDNOTA, ISDISTINCT, "
        "CURSVALUTAR, TAXTYPE, TAXCODE, COTATVA, TAXDEBITCREDIT"));
    q.set("j", r.idJurnCont).set("n", r.nrdoc).set("dt", r.dataInreg).set("d", r.idDoc).set("k", r.idDocTmp);
    q.execute();
}

// The same statements, prepared once per iteration with their values ready.
void replayNew(Company& c, ReceptieContabila& r)
{
    platform::db::Transaction& tr = *c.w;
    // Parameters are named by position: the columns NRDOC and DATA give "(NRDOC,DATA) values
    // (:p0,:p1)" for an insert and "NRDOC=:p0,DATA=:p1 where ID=:k" for an update. The text is
    // made from the first row alone, so later rows must bring the same columns in the same order.
    const auto prepare = [&](Query& q, const QString& table, const platform::db::ColumnValues& v, bool update) {
        QStringList cols, params;
        for (int i = 0; i < v.size(); ++i) {
            cols << v[i].first;
            params << QStringLiteral(":p%1").arg(i);
        }
        if (update) {
            QStringList pairs;
            for (int i = 0; i < v.size(); ++i)
                pairs << cols[i] + u'=' + params[i];
            q.setSql(QStringLiteral("update ") + table + QStringLiteral(" set ") + pairs.join(u',') + QStringLiteral(" where ID=:k"));
        } else {
            q.setSql(QStringLiteral("insert into ") + table + u'(' + cols.join(u',') + QStringLiteral(") values (") + params.join(u',') + u')');
        }
    };
    // Fills the parameters by the same positions. The key :k of an update is not among them and is
    // set by the caller.
    const auto bind = [](Query& q, const platform::db::ColumnValues& v) {
        for (int i = 0; i < v.size(); ++i)
            q.setVariant(QStringLiteral("p%1").arg(i), v[i].second);
    };
    shell::IncepeTranzactie(tr, true);
    Query gen(tr);
    // RDB$DATABASE has exactly one row, so the select moves the generator by one step. The query
    // is closed before its next use. A number taken this way is not given back by a rollback.
    const auto next = [&](const char* g) {
        gen.setRawSql(QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE").arg(QLatin1String(g)));
        gen.execute();
        const int v = gen.field(0).asInt();
        gen.close();
        return v;
    };
    // Both ids are taken first, because the header, the lots, the journals and the payable
    // document refer to them.
    r.idDoc = next("iddoc");
    r.idJurnCont = next("gidjurncont");
    platform::db::ColumnValues antet = coloaneAntet(r, false, QStringLiteral("Bench"));
    // The two ids are added here and not in the shared header columns: the modification uses those
    // same columns in an update, where the document id is the key.
    antet << std::pair{QStringLiteral("IDDOC"), QVariant(r.idDoc)} << std::pair{QStringLiteral("IDJURNCONT"), QVariant(r.idJurnCont)};
    Query h(tr);
    prepare(h, QStringLiteral("INDOC"), antet, false);
    bind(h, antet);
    h.execute();
    Query lot(tr);
    for (int i = 0; i < r.marfuri.size(); ++i) {
        // The lots are already in INART from the quantitative reception, so they are updated by
        // their stock id, not inserted. Positions count from 1.
        const auto v = coloaneLot(r, r.marfuri[i], i + 1, ScriereLot::Cantitativ, QStringLiteral("Bench"));
        if (i == 0)
            prepare(lot, QStringLiteral("INART"), v, true);
        bind(lot, v);
        lot.set("k", r.marfuri[i].idstoc);
        lot.execute();
    }
    // Ties the quantitative documents picked for this reception to the new document and journal,
    // and flags them as taken. The picks are found by the temporary key.
    Query mark(tr);
    mark.setSql(QStringLiteral("update INDOCTMP set IDDOC=:d, ISPREL='T', IDJURNCONT=:j where IDDOCTMP in "
                               "(select IDDOCTMP from DOCTEMPPREL where IDDOC=:k)"));
    mark.set("d", r.idDoc).set("j", r.idJurnCont).set("k", r.idDocTmp);
    mark.execute();
    replayJournal(tr, r);
    // The payable document has a generator of its own, so its id differs in origin from that of
    // the reception. It points back through IDDOCFACT, and the payment below settles this id, not
    // the reception's.
    r.idDocDinDocumente = next("DIDDOC");
    Query doc(tr);
    doc.setSql(QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, DATASCADENTEI, TOTAL, FELDOCUMENT, IDJURNCONT, IDPARTENER, "
                              "IDDOCFACT, IDCONT, VALINVALUTA, SIMBOLMONEDA, TIPDOCUMENT) values (:i, :n, :d, :d, :t, 'De plata', :j, 1, "
                              ":f, 10, :t, 'RON', 1)"));
    doc.set("i", r.idDocDinDocumente).set("n", r.nrdoc).set("d", r.dataInreg).set("t", r.totalCuTva).set("j", r.idJurnCont).set("f", r.idDoc);
    doc.execute();
    Query serv(tr), gest(tr);
    gest.setSql(kJurnGest);
    for (int i = 0; i < r.servicii.size(); ++i) {
        auto v = coloaneServiciu(r, r.servicii[i], 0);
        // The id is put in front for each line, not just the first, so that it stays :p0 and the
        // other values keep the positions the statement was prepared with.
        v.prepend({QStringLiteral("IDUNIC"), next("G_PSERVICIIFACTNIR")});
        if (i == 0)
            prepare(serv, QStringLiteral("PSERVICIIFACTNIR"), v, false);
        bind(serv, v);
        serv.execute();
        gest.set("j", r.idJurnCont).set("n", r.nrdoc).set("d", r.dataInreg).set("v", r.servicii[i].valftva).set("o", r.nrdoc).set("i", r.idDoc);
        gest.execute();
    }
    // The payment is a document with its own journal entry, so it takes a second pair of ids from
    // the same generators as the reception.
    const int op = next("iddoc");
    const int jp = next("gidjurncont");
    Query casa(tr), pt(tr), jc(tr);
    casa.setSql(QStringLiteral("insert into OPERATIUNICASA (IDDOC, NRDOC, TIPOPERATIE, DATA, VALOARE, IDCONTD, IDCONTC, IDPARTENER, "
                               "IDPARTENERCREDITOR, IDJURNCONT, TIPDOC) values (:i, :n, 'Plata prin casa', :d, 100, 10, 74, 1, 1, :j, 'Plata')"));
    casa.set("i", op).set("n", r.plata.nrdoc).set("d", r.plata.data).set("j", jp);
    casa.execute();
    // The literals 8, 11, 4, 2024 and 45 are the day, month, quarter, year and week of the payment
    // date, 8 November 2024. They must change together with the date set in prepared(), as must
    // the amount of 100 in the three statements.
    pt.setSql(QStringLiteral("insert into PTREZORERIE (ID, IDDOC, NRDOC, POZITIA, IDDOCFACT, IDPARTENER, SUMA, FELDOC, IDJURNCONT, ZI, "
                             "LUNA, TRIMESTRU, AN, SAPTAMINA, IDDOCTREZ, TIPDOC, IDJURNCONTNEW, DATA) values (gen_id(GEN_PTREZORERIE_ID, 1), "
                             "-1, :n, 1, :f, 1, 100, 'Plata', -1, 8, 11, 4, 2024, 45, :o, 'Plata prin casa', :j, :d)"));
    pt.set("n", r.plata.nrdoc).set("f", r.idDocDinDocumente).set("o", op).set("j", jp).set("d", r.plata.data);
    pt.execute();
    jc.setSql(QStringLiteral("insert into JURNCONT112024 (IDJURNCONT, POZITIA, IDNOTA, NRDOC, TIPDOC, DATA, IDCONTD, IDCONTC, VALOARE, "
                             "IDPARTD, IDPARTC, ISDELL, IDDOC) values (:j, 1, 1, :n, 'CS', :d, 10, 74, 100, 1, 1, 'F', :o)"));
    jc.set("j", jp).set("n", r.plata.nrdoc).set("d", r.plata.data).set("o", op);
    jc.execute();
    shell::CommitTranzactie(tr, false);
}

// Takes its reception from the same preparation as NewReception, so the two differ only in the way
// the rows are written.
void NewReceptionBare(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        ReceptieContabila r = prepared();
        state.ResumeTiming();
        replayNew(c, r);
    }
}

// A stored reception opened for modification, its quantities changed.
ReceptieContabila stored()
{
    Company& c = company();
    ReceptieContabila r = prepared();
    // The reception has to be in the database first: the modification updates rows by the
    // document, lot and services ids this write leaves in r.
    scrieNoua(c, r);
    r.mod = ModReceptie::Modificare;
    r.trezorerieIncarcata = 1;
    // The payment was stored with the new reception. It is switched off here, and the bare replay
    // of the modification writes none either.
    r.plata.activa = false;
    // One more piece in each of the 300 lots, so every lot has a real change to write and the
    // total rises from 1197 to 1497 pieces.
    for (LinieMarfa& l : r.marfuri)
        editeazaMarfa(l, CelulaMarfa::Cantitate, l.cantitate + 1, 1);
    CalculSume(r);
    EfectuareNotaContabilaPeLinie(r, *c.m);
    return r;
}

// Two transactions are timed: the clearing of the marks, committed by itself, and then the
// rewrite. The bare pair commits at the same two points.
void ModifyReception(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        ReceptieContabila r = stored();
        state.ResumeTiming();
        stergeMarcajele(*c.w, r.idDoc);
        shell::IncepeTranzactie(*c.w, true);
        scrieReceptieModificata(r, *c.m, false);
        shell::CommitTranzactie(*c.w, false);
    }
}

void ModifyReceptionBare(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        ReceptieContabila r = stored();
        // The values of the lots and the text of their update are made before the clock starts;
        // those of the header and the services are made inside it. The text comes from the first
        // lot, so there must be at least one.
        QList<platform::db::ColumnValues> loturi;
        for (int i = 0; i < r.marfuri.size(); ++i)
            loturi << coloaneLot(r, r.marfuri[i], i + 1, ScriereLot::Cantitativ, QStringLiteral("Bench"));
        QStringList pairs;
        for (int i = 0; i < loturi.first().size(); ++i)
            pairs << loturi.first()[i].first + QStringLiteral("=:p%1").arg(i);
        state.ResumeTiming();
        platform::db::Transaction& tr = *c.w;
        stergeMarcajele(tr, r.idDoc);
        shell::IncepeTranzactie(tr, true);
        Query q(tr);
        const platform::db::ColumnValues antet = coloaneAntet(r, false, QStringLiteral("Bench"));
        QStringList hp;
        for (int i = 0; i < antet.size(); ++i)
            hp << antet[i].first + QStringLiteral("=:p%1").arg(i);
        Query h(tr);
        h.setSql(QStringLiteral("update INDOC set ") + hp.join(u',') + QStringLiteral(" where IDDOC=:k"));
        for (int i = 0; i < antet.size(); ++i)
            h.setVariant(QStringLiteral("p%1").arg(i), antet[i].second);
        h.set("k", r.idDoc);
        h.execute();
        Query lot(tr);
        // The mark is set in the same update as the values, which saves a second statement for
        // each lot and keeps the row from the delete that follows.
        lot.setSql(QStringLiteral("update INART set ") + pairs.join(u',') + QStringLiteral(",UPG='T' where ID=:k"));
        for (int l = 0; l < loturi.size(); ++l) {
            for (int i = 0; i < loturi[l].size(); ++i)
                lot.setVariant(QStringLiteral("p%1").arg(i), loturi[l][i].second);
            lot.set("k", r.marfuri[l].idstoc);
            lot.execute();
        }
        // Must come after the lots are rewritten, or the deletes would take them as unmarked, and
        // before the journals are written again, or their old rows would stay beside the new ones.
        // The services marks are cleared here, inside the write transaction, and not with the
        // others at the start.
        for (const char* sql : {"delete from outart where upg is null and iddoc=:d", "delete from inart where upg is null and iddoc=:d",
                                "delete from JURNCONT112024 where IDJURNCONT=:j", "delete from JURNGEST112024 where IDJURNCONT=:j",
                                "update PSERVICIIFACTNIR set UPG=null where IDINDEX=:d"}) {
            q.setSql(QString::fromLatin1(sql));
            // The statements take either the document id or the journal id, so a value is set only
            // where the text has that parameter.
            if (q.hasParam("d"))
                q.set("d", r.idDoc);
            if (q.hasParam("j"))
                q.set("j", r.idJurnCont);
            q.execute();
        }
        replayJournal(tr, r);
        // The payable document keeps its id, so the payment that settles it stays attached; only
        // its two amounts follow the new total.
        q.setSql(QStringLiteral("update DOCUMENTE set TOTAL=:t, VALINVALUTA=:t where IDDOC=:i"));
        q.set("t", r.totalCuTva).set("i", r.idDocDinDocumente);
        q.execute();
        Query serv(tr), gest(tr);
        gest.setSql(kJurnGest);
        for (int s = 0; s < r.servicii.size(); ++s) {
            const auto v = coloaneServiciu(r, r.servicii[s], 0);
            if (s == 0) {
                QStringList sp;
                for (int i = 0; i < v.size(); ++i)
                    sp << v[i].first + QStringLiteral("=:p%1").arg(i);
                // Here IDUNIC is the key and not a written column, unlike in the insert for a new
                // reception, so the positions start with the first column of coloaneServiciu().
                serv.setSql(QStringLiteral("update PSERVICIIFACTNIR set ") + sp.join(u',') + QStringLiteral(",UPG='T' where IDUNIC=:k"));
            }
            for (int i = 0; i < v.size(); ++i)
                serv.setVariant(QStringLiteral("p%1").arg(i), v[i].second);
            serv.set("k", r.servicii[s].idunic);
            serv.execute();
            gest.set("j", r.idJurnCont).set("n", r.nrdoc).set("d", r.dataInreg).set("v", r.servicii[s].valftva).set("o", r.nrdoc)
                .set("i", r.idDoc);
            gest.execute();
        }
        // Runs after the loop, when the services still present carry 'T' again; before it, the
        // whole list would be deleted.
        q.setSql(QStringLiteral("delete from PSERVICIIFACTNIR where UPG is null and IDINDEX=:d"));
        q.set("d", r.idDoc);
        q.execute();
        shell::CommitTranzactie(tr, false);
    }
}

// Benchmarks run in the order they are registered, so each bare one runs before its pair, on a
// slightly smaller database. The fixed count gives 5 repetitions of 3 receptions, 15 for each
// benchmark, and keeps the library from repeating the long untimed preparation until it has enough
// measured time. Only the aggregates are reported, the median among them.
BENCHMARK(NewReceptionBare)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true);
BENCHMARK(NewReception)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true);
BENCHMARK(ModifyReceptionBare)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true);
BENCHMARK(ModifyReception)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the database ahead of the run, so the first benchmark finds it ready.
    company();
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // A median of 12 ms against 10 ms gives 1.20. When the bare benchmark has no time, for
    // instance because a filter left it out, the result is 0.00, which means not measured and not
    // a goal reached.
    auto ratio = [&](const char* a, const char* b) {
        const double tb = collector.times[b];
        return tb > 0 ? collector.times[a] / tb : 0.0;
    };
    printf("\naccounting reception, new / its statements bare: %.2f (goal <= 1.5)\n", ratio("NewReception", "NewReceptionBare"));
    printf("accounting reception, modified / its statements bare: %.2f (goal <= 1.5)\n", ratio("ModifyReception", "ModifyReceptionBare"));
    // Closes the database and removes its folder while the application object still exists; left
    // to the static pointer, this would happen after main() has returned.
    companyHolder().reset();
    // The goals are only printed: a ratio above 1.5 does not change the exit code.
    return 0;
}
