/*
 * Posts and deletes the accounting notes of issued invoices on a test database and checks the rows
 * and messages each command leaves behind. Most tests store invoices without a note, run a command
 * through one helper that supplies two transactions and a scripted yes, and then read the note id
 * and the journal lines back with separate queries. Two tests reach further down: one swaps the
 * template tables for each case to see which template wins, the other calls the single-line
 * posting function on a hand-made source row. The journal tables carry the month in their names,
 * so the dates and the working month 11/2024 have to agree.
 */
#include "sales/invoice_notes.h"
#include "sales/tests/invoice_fixture.h"

#include <QMap>

namespace sales::test {
namespace {

class InvoiceNotesDb : public InvoiceFixture {
protected:
    // The base SetUp has to run first, because the inserts use the database it prepares. The two
    // added accounts serve one test each: 411 (id 21) is the client account of the template
    // search, and 70, marked 'P', is the parent account that gets an invoice rejected.
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        admin::test::runAll(t->db, {
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                           "values (21, '411', 'Clienti', 4, 41, 0, 'F', 0, 1)"),
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                           "values (41, '70', 'Venituri', 7, 70, 0, 'P', 0, 0)"),
        });
    }

    // A stored invoice of `cantitate` units at `pret`, without its note.
    int facturaSalvata(double cantitate = 6, double pret = 20, const QString& tmp = QStringLiteral("T1"))
    {
        // With notaContabila off, saving leaves IDJURNCONT empty, so each test decides itself when
        // the note is generated.
        Factura f = factura(tmp);
        f.notaContabila = false;
        adaugaMarfa(f, cantitate, pret);
        // An ASSERT cannot be used in a function that returns a value, so a failed save is
        // reported with its last message and the helper still returns an id.
        EXPECT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
        // The same key that built the invoice is passed here. Tests that store several invoices
        // give each its own key: T1, T2, T3.
        t->exec(QStringLiteral("execute procedure DELETE_IESTMP('%1')").arg(tmp));
        return f.idDoc;
    }

    // The month "11" and year "2024" match the suffix of JURNCONT112024 and JURNGEST112024, which
    // the tests query by name. The key generator captures this and increments before it returns,
    // so the first key of a test is 7001 and none repeats within the test.
    MediuNote mediu(platform::db::Transaction& w, platform::db::Transaction& r)
    {
        return MediuNote{t->db, w, r, mesaje, postare, QStringLiteral("Ion Pop"), QStringLiteral("11"), QStringLiteral("2024"),
                         false, {901, 902}, [this] { return QString::number(++cheie_); }, {}};
    }

    // Runs a command the way the window would, with the invoices read through r and the command
    // given both transactions. Being a template, it takes generation, deletion and revalidation
    // alike, and lunaInchisa lets a test pretend that the month is closed.
    template <typename Comanda>
    RezultatComanda ruleaza(Comanda comanda, const QList<int>& ids, bool lunaInchisa = false)
    {
        platform::db::Transaction w(t->db), r(t->db);
        MediuNote m = mediu(w, r);
        m.lunaInchisa = lunaInchisa;
        // Emptying the log makes the message counts in the tests refer to this run alone.
        mesaje.log.clear();
        mesaje.answer(true);
        const RezultatComanda rez = comanda(citesteFacturiEmise(r, ids), m);
        // A command that refuses before its question never uses the prepared yes. Dropping it here
        // keeps it from answering a question of a later run.
        mesaje.answers.clear();
        return rez;
    }
    RezultatComanda genereaza(const QList<int>& ids) { return ruleaza(Genereazanotelecontabile, ids); }
    RezultatComanda sterge(const QList<int>& ids) { return ruleaza(Stergenotelecontabilegenerate, ids); }

    // An invoice without a note has a null IDJURNCONT, which reads as 0 here, so 0 means "no note"
    // throughout the tests.
    int notaFacturii(int idDoc) { return count(QStringLiteral("select coalesce(IDJURNCONT, 0) from DOCIES where IDDOC = %1").arg(idDoc)); }

    // The invoice's journal lines: "debit/credit value currency tax journal position note-type".
    QStringList linii(int idDoc)
    {
        QStringList r;
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        // The left joins keep a line whose account id has no match in NCONT and show "?" for it,
        // so a wrong account appears in the comparison instead of dropping the line. Rows are
        // chosen by invoice and not by note, which also brings up lines of the invoice filed under
        // another note.
        q.setSql(QStringLiteral("select coalesce(d.DENCONT, '?') D, coalesce(c.DENCONT, '?') C, j.* from JURNCONT112024 j "
                                "left join NCONT d on d.IDCONT = j.IDCONTD left join NCONT c on c.IDCONT = j.IDCONTC "
                                "where j.IDDOC = :d"));
        q.set("d", idDoc);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1/%2 %3 %4 %5 j%6 p%7 n%8 %9 %10")
                     .arg(q.field("D").asString(), q.field("C").asString())
                     .arg(q.field("VALOARE").asDouble())
                     .arg(q.field("VALINVALUTA").asDouble())
                     .arg(q.field("TAXAMOUNT").asDouble())
                     .arg(q.field("IDJURNAL").asInt())
                     .arg(q.field("POZITIA").asInt())
                     .arg(q.field("IDNOTA").asInt())
                     .arg(q.field("TIPDOC").asString().trimmed(), q.field("OBSERVATII").asString());
        // The query has no order, so the lines are sorted as text and expected lists must be
        // written in that order: "4111/4427" comes before "4111/707", because '4' sorts before
        // '7', and "607/371" comes last.
        r.sort();
        return r;
    }

    // The fixture object is built anew for each test, so the keys start again after 7000.
    int cheie_ = 7000;
};

// Generates the note of one invoice twice, with a foreign line planted in between. The second run
// has to end with the same note id and the same rows as the first; only the history grows.
TEST_F(InvoiceNotesDb, GeneratingTwiceKeepsTheNoteIdAndLinesAndAddsAHistoryVersion)
{
    // The default invoice is 6 units at 20, hence the sale value of 120 and, at 19%, the VAT of
    // 22.80 expected below.
    const int id = facturaSalvata();
    ASSERT_EQ(notaFacturii(id), 0);

    EXPECT_EQ(genereaza({id}), RezultatComanda::Rulat);
    EXPECT_EQ(mesaje.log.front().text, QStringLiteral("Sigur generez notele contabile aferente facturilor selectate  ?"));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Prelucrare terminata !!!"));
    const int nota = notaFacturii(id);
    // The remaining queries filter on this id, so going on with 0 would only produce misleading
    // failures.
    ASSERT_NE(nota, 0);
    EXPECT_EQ(scalar(QStringLiteral("select ISOPERAT from DOCIES where IDDOC = %1").arg(id)), QStringLiteral("T"));
    // sale 120 + VAT 22.80 to the client, the stock value 66 to the cost account; every line at position 1
    const QString obs = QStringLiteral("Alfa SRL /Data 15.11.2024");
    // Read the second entry as debit 4111, credit 707, value 120, currency value 120, tax 22.8,
    // VAT journal 1, position 1, note type 1. The stock line has journal 0 and no tax.
    const QStringList asteptat{"4111/4427 22.8 22.8 0 j2 p1 n1 T " + obs, "4111/707 120 120 22.8 j1 p1 n1 T " + obs,
                               "607/371 66 66 0 j0 p1 n1 T " + obs};
    EXPECT_EQ(linii(id), asteptat);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNGEST112024 where IDJURNCONT = %1").arg(nota)), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNALTVA where IDJURNCONT = %1").arg(nota)), 2);
    // The count after the first run is kept as a baseline, so the later check asks for exactly one
    // more version without fixing how many the first run writes.
    const int versiuni = count(QStringLiteral("select count(distinct NRVERSIUNE) from ISTORICJURNAL where IDJURNCONT = %1").arg(nota));
    EXPECT_GE(versiuni, 1);

    // a stray line of the invoice under another note goes with the repost
    t->exec(QStringLiteral("insert into JURNCONT112024 (ID, IDJURNCONT, IDDOC, VALOARE, POZITIA, IDNOTA, NRDOC, TIPDOC, DATA, IDCONTD, "
                           "IDCONTC, IDPARTD, IDPARTC, ISDELL) values (999999, 424242, %1, 5, 1, 1, '101', 'T', '2024-11-15', 20, 40, "
                           "1, 1, 'F')").arg(id));
    EXPECT_EQ(genereaza({id}), RezultatComanda::Rulat);
    EXPECT_EQ(notaFacturii(id), nota);
    // The planted row has this invoice's IDDOC but note 424242. Had it survived, linii() would
    // return it as a fourth line.
    EXPECT_EQ(linii(id), asteptat);
    // Still one stock row and, below, two VAT rows: the second run replaces the rows of the note
    // and does not add to them.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNGEST112024 where IDJURNCONT = %1").arg(nota)), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNALTVA where IDJURNCONT = %1").arg(nota)), 2);
    EXPECT_EQ(count(QStringLiteral("select count(distinct NRVERSIUNE) from ISTORICJURNAL where IDJURNCONT = %1").arg(nota)),
              versiuni + 1);
    // the scratch rows are gone
    for (const char* tabela : {"CONTARIAUTOMATE", "NCTEMP", "CACHESABLOANE"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))), 0) << tabela;
}

// An invoice that cannot be posted must neither stop the batch nor produce a message. Each
// unusable invoice is saved as a normal one and then spoilt by a direct update of its stored line.
TEST_F(InvoiceNotesDb, IncompleteInvoicesAndInvoicesWithoutAUsableTemplateAreSkippedSilently)
{
    const int buna = facturaSalvata(2, 20, QStringLiteral("T1"));
    const int faraPret = facturaSalvata(1, 20, QStringLiteral("T2"));
    t->exec(QStringLiteral("update OUTART set PRETUNITAR = 0 where IDDOC = %1").arg(faraPret));
    const int faraSablon = facturaSalvata(1, 20, QStringLiteral("T3"));
    t->exec(QStringLiteral("update OUTART set IDCONTCLIENT = 10 where IDDOC = %1").arg(faraSablon));   // 371 -> 401: no template

    // The good invoice comes last on purpose: its note proves that the loop went on past the two
    // skipped ones.
    EXPECT_EQ(genereaza({faraPret, faraSablon, buna}), RezultatComanda::Rulat);
    ASSERT_EQ(mesaje.log.size(), 2u);   // the question and the final message, nothing about the skipped ones
    EXPECT_NE(notaFacturii(buna), 0);
    EXPECT_EQ(notaFacturii(faraPret), 0);
    EXPECT_EQ(notaFacturii(faraSablon), 0);

    // a proposal on a parent account ("P") rejects the invoice
    t->exec(QStringLiteral("update PSABLOANE set CREDIT = '70' where CREDIT = '707'"));
    // Clearing the processed mark, the note id and, next, the journal lines puts the invoice back
    // to its unposted state. Otherwise the note of the first run would still be found and the
    // check for 0 would say nothing about the rejection.
    t->exec(QStringLiteral("update DOCIES set ISOPERAT = null, IDJURNCONT = null where IDDOC = %1").arg(buna));
    t->exec(QStringLiteral("delete from JURNCONT112024 where IDDOC = %1").arg(buna));
    EXPECT_EQ(genereaza({buna}), RezultatComanda::Rulat);
    EXPECT_EQ(notaFacturii(buna), 0);
    // The rejected proposal must not stay behind in the scratch table either.
    EXPECT_EQ(count(QStringLiteral("select count(*) from NCTEMP")), 0);
}

// One invoice from another month, or a closed month, makes the command return Nimic for the whole
// selection, before it asks anything or changes a row.
TEST_F(InvoiceNotesDb, MonthChecksRefuseBeforeTheQuestion)
{
    const int id = facturaSalvata();
    // 31 October is the last day before the working month, the closest date that must still be
    // refused.
    t->exec(QStringLiteral("update DOCIES set DATA = '2024-10-31' where IDDOC = %1").arg(id));
    const int alta = facturaSalvata(1, 20, QStringLiteral("T2"));
    // The November invoice stands first in the list, so the check at the end that it has no note
    // shows that the months are compared before any posting starts.
    EXPECT_EQ(genereaza({alta, id}), RezultatComanda::Nimic);
    // A single message means the refusal alone, without the question.
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Se pot genera notele contabile doar pentru luna curenta"));
    EXPECT_EQ(sterge({alta, id}), RezultatComanda::Nimic);
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Se pot sterge notele contabile doar din luna curenta"));
    // Only the November invoice is passed, so its date is in order and the refusal can come from
    // nothing but the closed month.
    EXPECT_EQ(ruleaza(Genereazanotelecontabile, {alta}, true), RezultatComanda::Nimic);
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Luna este inchisa  !!! Nu se pot genera notele contabile !"));
    EXPECT_EQ(notaFacturii(alta), 0);
    // nothing selected: still the question and the final message
    EXPECT_EQ(genereaza({}), RezultatComanda::Rulat);
    EXPECT_EQ(mesaje.log.size(), 2u);
}

TEST_F(InvoiceNotesDb, DeletionRemovesTheNotesOfProcessedInvoicesOnly)
{
    const int a = facturaSalvata(2, 20, QStringLiteral("T1"));
    const int b = facturaSalvata(1, 20, QStringLiteral("T2"));
    // The result is not looked at here; the two assertions on the note ids below stop the test if
    // nothing was generated.
    genereaza({a, b});
    const int notaA = notaFacturii(a), notaB = notaFacturii(b);
    ASSERT_NE(notaA, 0);
    ASSERT_NE(notaB, 0);
    // b carries a note id but is not marked processed: passed over
    t->exec(QStringLiteral("update DOCIES set ISOPERAT = null where IDDOC = %1").arg(b));

    // Both invoices have notes, but only a is still marked as processed, so the mark and not the
    // note id decides what is deleted.
    EXPECT_EQ(sterge({a, b}), RezultatComanda::Rulat);
    // A finished deletion logs one message, where a finished generation logs two.
    EXPECT_EQ(mesaje.log.size(), 1u);
    // Joining both columns into one string checks with a single query that the mark and the note
    // id are null again.
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(ISOPERAT, 'null') || coalesce(IDJURNCONT, 'null') from DOCIES where IDDOC = %1").arg(a)),
              QStringLiteral("nullnull"));
    EXPECT_TRUE(linii(a).isEmpty());
    for (const char* sql : {"select count(*) from JURNGEST112024 where IDJURNCONT = %1", "select count(*) from JURNALTVA where IDJURNCONT = %1"})
        EXPECT_EQ(count(QString::fromLatin1(sql).arg(notaA)), 0) << sql;
    EXPECT_EQ(notaFacturii(b), notaB);
    // The sale, VAT and stock lines of b are all still there.
    EXPECT_EQ(linii(b).size(), 3);
}

// The invoice that already has a note must keep its registration price, since its journal lines
// were computed from it; the other one takes the price of the lot.
TEST_F(InvoiceNotesDb, RevalidationTakesTheLotDataForInvoicesWithoutANote)
{
    const int fara = facturaSalvata(2, 20, QStringLiteral("T1"));
    const int cu = facturaSalvata(1, 20, QStringLiteral("T2"));
    genereaza({cu});
    t->exec(QStringLiteral("update INART set PRETUNITAR = 11 where ID = 101"));
    t->exec(QStringLiteral("update OUTART set PRETUNITAR = 10 where IDINDEX = 101"));

    ruleaza(Valideazagestiuneasipretuldeinregistrare, {fara, cu});
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Vanzari "));
    // 2 units at the lot's 11: stock value 22, markup 40 - 22
    EXPECT_EQ(scalar(QStringLiteral("select VALOARE || ' ' || VALOAREADAOS || ' ' || VALCTVA from OUTART where IDDOC = %1").arg(fara)),
              QStringLiteral("22.0000 18.00 26.1800"));
    EXPECT_EQ(scalar(QStringLiteral("select PRETUNITAR from OUTART where IDDOC = %1").arg(cu)), QStringLiteral("10.0000"));
}

// Which template the search takes for stock 371 and client 411: the exact
// pair, then (after the first-character check) every source pattern with
// 411, 41*, 4* and *, then every destination pattern with 371, 37*, ...
TEST_F(InvoiceNotesDb, TheTemplateSearchFollowsTheDestinationThenTheSourceLadder)
{
    // This invoice needs client account 411 instead of the fixture's usual one, so it is built
    // here and not by facturaSalvata(). The lambda is called at once, which lets id stay const.
    const int id = [&] {
        Factura f = factura();
        f.notaContabila = false;
        f.idContClient = 21;
        f.contClient = QStringLiteral("411");
        adaugaMarfa(f, 1, 20);
        EXPECT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
        return f.idDoc;
    }();
    // Each pair is a source pattern and a destination pattern. Since template k carries note type
    // 10 + k, an expected 11 means that the second pair won.
    struct Caz {
        QList<QPair<const char*, const char*>> sabloane;   // template k has note type 10 + k
        int nota;                                          // 0: none found
    };
    const QList<Caz> cazuri = {
        {{{"371", "41*"}, {"371", "411"}}, 11},            // exact first
        {{{"371", "41*"}, {"37*", "411"}}, 11},            // phase A before phase B
        {{{"371", "41*"}, {"3*", "41*"}}, 11},             // the whole of 411 before 41*
        {{{"37*", "4*"}, {"371", "4*"}}, 10},              // the source ladder before the exact source
        {{{"371", "*"}, {"39", "49"}}, 10},                // phase B alone finds it
        {{{"371", "*"}}, 0},                               // a bare "*" fails the first-character check
        {{{"*", "*"}}, 0},                                 // no template begins with 3 and 4
        {{{"*", "*"}, {"3", "4"}}, 10},                    // now one does
        {{{"4*", "371"}}, 0},
    };
    for (int c = 0; c < cazuri.size(); ++c) {
        SCOPED_TRACE(c);
        t->exec(QStringLiteral("delete from PSABLOANE"));
        t->exec(QStringLiteral("delete from SABLOANE"));
        // The same invoice serves every case, so the result of the previous one is wiped first. A
        // leftover line would break the cases that expect none.
        t->exec(QStringLiteral("update DOCIES set ISOPERAT = null, IDJURNCONT = null where IDDOC = %1").arg(id));
        t->exec(QStringLiteral("delete from JURNCONT112024 where IDDOC = %1").arg(id));
        for (int k = 0; k < cazuri[c].sabloane.size(); ++k) {
            const auto& [s, d] = cazuri[c].sabloane[k];
            // NOMNOTE is not emptied between cases, so the note types may already exist and a
            // plain insert could not be repeated.
            t->exec(QStringLiteral("update or insert into NOMNOTE (IDNOTA, NRNOTA) values (%1, %1) matching (IDNOTA)").arg(10 + k));
            t->exec(QStringLiteral("insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP) values (%1, '%2', '%3', 'Vinzari')")
                        .arg(100 + k).arg(QLatin1String(s), QLatin1String(d)));
            // Each template has a single line, identical but for the note type, so the one journal
            // line it yields identifies its template.
            t->exec(QStringLiteral("insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) "
                                   "values (%1, 1, '4111', '707', 'Valoare fara TVA la vinzare', %2)").arg(100 + k).arg(10 + k));
        }
        genereaza({id});
        const QStringList l = linii(id);
        if (cazuri[c].nota == 0) {
            EXPECT_TRUE(l.isEmpty());
            continue;
        }
        ASSERT_EQ(l.size(), 1);
        // The spaces around the number make the whole note type match, so n1 could not pass for
        // n10.
        EXPECT_TRUE(l[0].contains(QStringLiteral(" n%1 ").arg(cazuri[c].nota))) << l[0].toStdString();
    }
}


// One source row against one template line: the amount, currency, VAT
// journal and tax amount each formula proposes, with and without NEGATIV.
TEST_F(InvoiceNotesDb, EachFormulaProposesItsAmountsFromTheSourceRow)
{
    struct Caz {
        const char* formula;
        bool negativ, serviciu;
        const char* rand;   // value currency journal tax indicator, or "" for no line
    };
    // The goods row has stock value 100, sale value 200 and currency value 90, and the rate is 2.
    // The plain stock formula gives 100 / 2 = 50 in currency, while the sale formula takes the
    // row's own 90. For a service row the stock formula takes the row's own 40. The two formulas
    // that use base journal 7 are also the ones that carry the tax amount and the template's
    // "Credit".
    const Caz cazuri[] = {
        {"Valoare fara TVA", false, false, "100 50 0 0 "},        // goods: stock value, currency at the rate, no VAT data
        {"Valoare fara TVA", true, true, "-100 -40 7 -19 Credit"}, // services: own currency and the base journal
        {"Valoare TVA", true, true, "-19 -9.5 8 0 "},
        {"Valoare cu TVA", true, false, "119 59.5 0 0 "},          // NEGATIV has no effect here
        {"Valoare Adaos", false, true, ""},                        // nothing for services: no line
        {"Valoare TVA Neexigibil", false, false, "38 19 0 0 "},
        {"Valoare TVA la vinzare", true, false, "38 19 8 0 "},
        {"Valoare fara TVA la vinzare", true, false, "-200 -90 7 -38 Credit"},
        {"Valoare  cu TVA la vinzare", false, false, "238 119 0 0 "},
        {"Valoare necunoscuta", false, false, ""},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(std::string(c.formula) + (c.negativ ? " negativ" : "") + (c.serviciu ? " serviciu" : ""));
        t->exec(QStringLiteral("delete from CONTARIAUTOMATE"));
        // One template line and one source row must be the only candidates, so both tables are
        // emptied for each case.
        t->exec(QStringLiteral("delete from PSABLOANE"));
        t->exec(QStringLiteral("insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, NEGATIV, TAXDEBITCREDIT) "
                               "values (1, 1, '4111', '707', '%1', 1, %2, 'Credit')")
                    .arg(QLatin1String(c.formula), c.negativ ? QStringLiteral("'T'") : QStringLiteral("null")));
        // A service row has null markup and null sale values, which is why the markup formula is
        // expected to propose no line for it.
        t->exec(QStringLiteral("insert into CONTARIAUTOMATE (IDDOCGEN, CONTSURSA, CONTDEST, VALOARE, VALTVA, VALCTVA, VALOAREADAOS, "
                               "VALOAREVINZ, VALTVAVINZ, VALCTVAVINZ, VALINVALUTA, IDJURNBAZA, IDJURNTVA, TAXCODE, TAXTYPE, COTATVA, "
                               "ISSERV) values (55, '371', '4111', 100, 19, 119, %1, 7, 8, '310309', '300', 19, %2)")
                    .arg(c.serviciu ? QStringLiteral("null, null, null, null, 40") : QStringLiteral("100, 200, 38, 238, 90"))
                    .arg(c.serviciu ? QStringLiteral("1") : QStringLiteral("null")));
        platform::db::Transaction w(t->db), r(t->db);
        MediuNote m = mediu(w, r);
        // The function returns whether it proposed a line. An expected text that begins with the
        // terminating zero is empty, which stands for false.
        EXPECT_EQ(EfectuareNotaContabilaPeLinie(m, QStringLiteral("55"), 2), *c.rand != 0);
        QString rand;
        {
            // The proposal is read through a transaction of its own, so it is visible only if it
            // has been committed. The inner block ends that transaction before NCTEMP is emptied.
            platform::db::Transaction tr(t->db);
            platform::db::Query q(tr);
            q.setSql(QStringLiteral("select * from NCTEMP where IDDOC = '55'"));
            q.open();
            // Without a row the text stays empty and equals the "" of the cases that expect no
            // line.
            if (!q.eof())
                rand = QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(q.field("VALOARE").asDouble())
                           .arg(q.field("VALINVALUTA").asDouble())
                           .arg(q.field("IDJURNAL").asInt())
                           .arg(q.field("TAXAMOUNT").asDouble())
                           .arg(q.field("TAXDEBITCREDIT").asString().trimmed());
        }
        EXPECT_EQ(rand, QLatin1String(c.rand));
        // A row left here would be read as the result of the next case.
        t->exec(QStringLiteral("delete from NCTEMP"));
    }
}

} // namespace
} // namespace sales::test
