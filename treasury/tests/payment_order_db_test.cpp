// The outgoing payment order's save against the suppliers' open items, its
// status log and approval, the register's reload and its delete.

#include "treasury/payment_order_checks.h"
#include "treasury/payment_order_dates.h"
#include "treasury/payment_order_save.h"
#include "treasury/payment_orders.h"
#include "treasury/tests/order_fixture.h"

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

// Saves payment orders through the same two steps in each test, the write in one transaction and
// then the work after it, and reads the tables back with SQL. One save touches the order, its
// allocations in PTREZORERIE, the status log and, when genereazaNota is set, the month's journals,
// all tied together by idDoc and idJurnCont. The other tests start from such a saved order and
// reload, reverse, delete, post, move or re-date it. The payables' remainders, read through rest,
// show whether the allocations were added, replaced or removed correctly.
class PaymentOrderDb : public OrderFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it opens the transactions and fills the accounts and
        // partner items that the rows below build on.
        OrderFixture::SetUp();
        // Alfa SRL's payables on 401: 9002 untouched, 9003 of 200 EUR
        admin::test::runAll(t->db, {
            QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, VALINVALUTA, CURSVALUTAR, SIMBOLMONEDA, "
                           "FELDOCUMENT, IDPARTENER, IDCONT) values (303, '9002', '2024-11-03', 1200, 1200, 1, 'RON', "
                           "'De plata', 1, 10)"),
            QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, VALINVALUTA, CURSVALUTAR, SIMBOLMONEDA, "
                           "FELDOCUMENT, IDPARTENER, IDCONT) values (304, '9003', '2024-11-03', 995.28, 200, 4.9764, 'EUR', "
                           "'De plata', 1, 10)"),
        });
    }

    // An order paying Alfa SRL from 5121, 401 debit.
    PaymentOrder ordinPlata(double suma)
    {
        PaymentOrder o;
        // Copies only the IncomingOrder part, so it must precede the lines below, which turn the
        // receipt into a payment: 401 goes on debit and 5121 on credit.
        static_cast<IncomingOrder&>(o) = ordinNou(suma);
        o.idContDebit = 10;
        o.contDebit = QStringLiteral("401");
        o.idContCredit = 30;
        o.contCredit = QStringLiteral("5121");
        o.dinContul = QStringLiteral("RO02ALFA");
        o.reprezentand = QStringLiteral("plata facturi");
        return o;
    }

    AllocationLine datorie(int iddocfact, double curent, double curentval = 0)
    {
        // linie puts the lei amount in place of a currency amount of 0, so a line built with two
        // arguments has the same figure in both.
        AllocationLine l = linie(iddocfact, curent, curentval);
        l.factCont = QStringLiteral("401");
        return l;
    }

    bool salveazaPlata(PaymentOrder& o)
    {
        // The context is shared by both steps. When the write fails, the function returns before
        // dupaSalvareOrdinPlata, so the later step never runs for an order that was not saved.
        ContextSalvare c{t->db, *w, *r, QStringLiteral("11"), QStringLiteral("2024"), QStringLiteral("Ion Pop"),
                         QStringLiteral("statie"), 0, jurnal, mesaje};
        if (!shell::ScrieInBazaServer(*w, mesaje, QStringLiteral("Ordine de plata/incasare"), [&] { scrieOrdinPlata(o, c); }))
            return false;
        dupaSalvareOrdinPlata(o, c);
        return true;
    }

    PaymentOrder incarca(int idDoc, Predare varianta)
    {
        // A transaction of its own, so the order is read as the earlier steps committed it.
        // varianta decides what the loaded order is for: changing the same document or starting a
        // reversal.
        platform::db::Transaction tr(t->db);
        return incarcaOrdinPlata(tr, idDoc, varianta);
    }
};

TEST_F(PaymentOrderDb, AnOrderSettlingPayablesLowersTheirRemaindersLogsItsStatusAndPosts)
{
    PaymentOrder o = ordinPlata(1700);
    o.idContComision = 40;
    o.contComision = QStringLiteral("627");
    o.comision = 5;
    o.comisionVal = 5;
    // The lines add up to the order, 700 + 1000 = 1700. The commission of 5 is on top and has no
    // line.
    o.facturi = {datorie(302, 700), datorie(303, 1000)};
    ASSERT_TRUE(salveazaPlata(o)) << mesaje.lastText().toStdString();

    EXPECT_EQ(rest(302), "0.00 -560.00");   // the fixture's 9001 keeps 140 in currency; the order pays 700 in lei terms
    // 1200 - 1000 = 200 in lei, and the same in currency, because this payable was entered with
    // equal amounts.
    EXPECT_EQ(rest(303), "200.00 200.00");
    EXPECT_EQ(scalar(QStringLiteral("select TIPORDIN || ':' || STATUSORDIN || ':' || ISOPERAT || ':' || SUMAINLITERE || ':' "
                                    "|| coalesce(APROBAT, '-') from ORDINEDEPLATA where IDDOC = %1").arg(o.idDoc)),
              "Ordin de plata emis:In curs de autorizare:1: RON:-");
    // The log takes the order's amount without the commission, and batch code 0 because the order
    // is in no batch.
    EXPECT_EQ(scalar(QStringLiteral("select list(STATUS || ':' || BENEFICIAR || ':' || SUMAOP || ':' || MONEDA || ':' || OPERATOR "
                                    "|| ':' || coalesce(CODBORDEROU, 0)) from LOGOP where IDDOC = %1").arg(o.idDoc)),
              "In curs de autorizare:Alfa SRL:1700.00:RON:Ion Pop:0");
    // One row per settled invoice, both carrying the journal id of the order's single note.
    EXPECT_EQ(scalar(QStringLiteral("select list(FELDOC || ':' || TIPDOC || ':' || IDJURNCONTNEW, '|') from PTREZORERIE "
                                    "where IDDOCTREZ = %1").arg(o.idDoc)),
              QStringLiteral("Plata:Ordin de plata emis:%1|Plata:Ordin de plata emis:%1").arg(o.idJurnCont));
    // the payment from the bank account, the commission on it too
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA || ':' || IDCONTD || '/' || IDCONTC || ':' || VALOARE || ':' || REFERINTA "
                                    "|| ':' || TIPDOC || ':' || IDPARTD || '/' || IDPARTC || ':' || OBSERVATII, '|') from "
                                    "(select * from JURNCONT112024 where IDJURNCONT = %1 order by POZITIA)").arg(o.idJurnCont)),
              "1:10/30:1700.00:Referinta 401:OPP:1/1:plata facturi|2:40/30:5.00:Referinta 627:OPP:1/1:Alfa SRL plata facturi");
    // The whole table is read, so this also proves that the payment on 401 puts nothing in the
    // management journal; only the commission does.
    EXPECT_EQ(scalar(QStringLiteral("select list(TIPDOCUMENT || ':' || VALOARE) from JURNGEST112024")), "Comision bancar:5.0000");
}

TEST_F(PaymentOrderDb, AnOrderInEurosSettlesInCurrencyAndLogsTheCurrencyAmount)
{
    // 100 EUR at 4.9764 is 497.64 lei, half of the payable's 200 EUR and 995.28 lei, so the
    // remainders are again 497.64 and 100.00.
    PaymentOrder o = ordinPlata(497.64);
    o.simbolMoneda = QStringLiteral("EUR");
    o.curs = 4.9764;
    o.sumaValuta = 100;
    o.facturi = {datorie(304, 497.64, 100)};
    ASSERT_TRUE(salveazaPlata(o)) << mesaje.lastText().toStdString();
    EXPECT_EQ(rest(304), "497.64 100.00");
    EXPECT_EQ(scalar(QStringLiteral("select SUMAOP || ' ' || MONEDA from LOGOP where IDDOC = %1").arg(o.idDoc)), "100.00 EUR");

    // the bank file takes the lei amount and the partner's current name
    admin::test::runAll(t->db, {QStringLiteral("update PARTENERI set DENUMIRE = 'Alfa Nou SRL' where IDPARTENER = 1")});
    // Started after the partner was renamed, so it sees the new name. The order itself still has
    // the old one in platitor.
    platform::db::Transaction tr(t->db);
    const QList<RandFisierBanca> randuri = randuriFisierBanca(tr, {o.idDoc});
    ASSERT_EQ(randuri.size(), 1);
    EXPECT_EQ(randuri[0].valoare, 497.64);
    EXPECT_EQ(randuri[0].beneficiar, "Alfa Nou SRL");
    EXPECT_EQ(randuri[0].moneda, "EUR");
    // The beneficiary's account comes from dinContul, not from contBancar, which holds
    // RO49BTRL0000.
    EXPECT_EQ(randuri[0].contBeneficiar, "RO02ALFA");
}

TEST_F(PaymentOrderDb, ModifyKeepsTheStatusLogsItAgainAndRewritesTheAllocations)
{
    PaymentOrder o = ordinPlata(1700);
    o.genereazaNota = false;
    o.facturi = {datorie(302, 700), datorie(303, 1000)};
    ASSERT_TRUE(salveazaPlata(o));
    // Without a note no journal id is given out, so 0 marks an order that is not posted.
    EXPECT_EQ(o.idJurnCont, 0);
    {
        platform::db::Transaction tr(t->db);
        // The status is changed outside the save, which makes it possible to see that a later save
        // keeps it and does not go back to the initial one.
        aplicaStatus(tr, {o.idDoc}, QStringLiteral("Adaugat in platforma"), QStringLiteral("Ana"));
        tr.commit();
    }

    PaymentOrder m = incarca(o.idDoc, Predare::Modificare);
    ASSERT_EQ(m.facturi.size(), 2);
    EXPECT_EQ(m.statusOrdin, "Adaugat in platforma");
    // Drops the payable 302. The amounts are lowered to 1000 to match the line that is left.
    m.facturi.removeFirst();
    m.sumaRon = m.sumaValuta = 1000;
    m.genereazaNota = true;   // posted now, under a new journal id
    ASSERT_TRUE(salveazaPlata(m)) << mesaje.lastText().toStdString();

    EXPECT_NE(m.idJurnCont, 0);
    // 302 is fully open again. 303 stays at 1200 - 1000 = 200, which shows that the old
    // allocations were replaced; had they been added to, it would stand at -800.
    EXPECT_EQ(rest(302), "700.00 140.00");
    EXPECT_EQ(rest(303), "200.00 200.00");
    EXPECT_EQ(scalar(QStringLiteral("select STATUSORDIN || ':' || ISOPERAT || ':' || IDJURNCONT from ORDINEDEPLATA where IDDOC = %1")
                         .arg(o.idDoc)),
              QStringLiteral("Adaugat in platforma:1:%1").arg(m.idJurnCont));
    // Three entries: the first save, the change by aplicaStatus, and the second save, which logs
    // the status it found.
    EXPECT_EQ(scalar(QStringLiteral("select list(STATUS, '|') from (select STATUS from LOGOP where IDDOC = %1 order by ID)").arg(o.idDoc)),
              "In curs de autorizare|Adaugat in platforma|Adaugat in platforma");
    // The remaining line was second in the list and is now numbered 1.
    EXPECT_EQ(scalar(QStringLiteral("select POZITIA || ':' || UPG from PTREZORERIE where IDDOCTREZ = %1").arg(o.idDoc)), "1:T");
}

TEST_F(PaymentOrderDb, AReversalNegatesAndACloneStartsAwaitingAuthorisation)
{
    PaymentOrder o = ordinPlata(1000);
    o.facturi = {datorie(303, 1000)};
    ASSERT_TRUE(salveazaPlata(o));
    {
        platform::db::Transaction tr(t->db);
        // Stamps the original, so that the reversal loaded next can be shown not to inherit the
        // stamp.
        stampileazaOrdine(tr, {o.idDoc}, Stampila::Blocare, QStringLiteral("Ana"));
        tr.commit();
    }
    PaymentOrder s = incarca(o.idDoc, Predare::Stornare);
    // modificare 0 makes the next save create a new document, which the differing idDoc confirms
    // further down.
    EXPECT_EQ(s.modificare, 0);
    EXPECT_FALSE(s.aprobat);
    EXPECT_EQ(s.sumaRon, -1000);
    ASSERT_EQ(s.facturi.size(), 1);
    EXPECT_EQ(s.facturi[0].curent, -1000);
    ASSERT_TRUE(salveazaPlata(s)) << mesaje.lastText().toStdString();
    EXPECT_NE(s.idDoc, o.idDoc);
    // The reversal's -1000 cancels the original's 1000, so the payable is back to its full 1200.
    EXPECT_EQ(rest(303), "1200.00 1200.00");
    EXPECT_EQ(scalar(QStringLiteral("select STATUSORDIN || ':' || coalesce(APROBAT, '-') from ORDINEDEPLATA where IDDOC = %1").arg(s.idDoc)),
              "In curs de autorizare:-");
}

TEST_F(PaymentOrderDb, DeleteRefusesApprovedOrdersAndOtherMonthsAndRemovesWhatTheSaveWrote)
{
    PaymentOrder o = ordinPlata(1000);
    o.idContDebit = 60;   // an expense paid directly: management-journal and budget rows too
    o.contDebit = QStringLiteral("658");
    // The dividend flag and the category are set so that the dividend, category and budget tables
    // listed below also have rows to delete.
    o.dividend = true;
    o.categorii = {{1, QStringLiteral("C1"), QStringLiteral("Cat"), 1000, 1000}};
    o.facturi = {datorie(303, 1000)};
    admin::test::runAll(t->db, {QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (1, 'C1', 'Cat', 'Plati')"),
                                QStringLiteral("insert into DATORIISTAT (IDJURNCONT) values (1)")});
    ASSERT_TRUE(salveazaPlata(o)) << mesaje.lastText().toStdString();
    // The DATORIISTAT row was inserted beforehand for journal id 1, so the test holds only if the
    // save was given exactly that id.
    ASSERT_EQ(o.idJurnCont, 1);

    struct Caz {
        QDate data;
        bool aprobat;
        const char* refuz;
    } cazuri[] = {{QDate(2024, 11, 30), true, "OP-ul nu poate fi sters .Ordinul de plata/incasare este blocat !!!"},
                  {QDate(2024, 10, 31), false, "Nu sunteti in luna curenta"},
                  {QDate(2024, 11, 1), false, ""}};
    // The blocked order is refused although its date is in the working month. The first day of the
    // month with no block gives no refusal.
    for (const Caz& c : cazuri)
        EXPECT_EQ(refuzStergereOrdinPlata(c.data, c.aprobat, QStringLiteral("11"), QStringLiteral("2024")).value_or(QString()), c.refuz);

    // Each condition takes the order id through %1. Where the rows are found by journal id, "%1 >
    // 0" is added only to use up that argument, so that one helper serves all the tables.
    const char* tabele[][2] = {{"JURNCONT112024", "IDJURNCONT = 1 and %1 > 0"}, {"DATORIISTAT", "IDJURNCONT = 1 and %1 > 0"},
                               {"JURNGEST112024", "IDJURNCONT = 1 and %1 > 0"}, {"BUGETACHIZITII", "IDINDEXDOC = %1"},
                               {"ORDINEDEPLATA", "IDDOC = %1"},    {"PTREZORERIE", "IDDOCTREZ = %1"},
                               {"TREZORERIEPOZ", "IDDOCTREZ = %1"}, {"OPERATIIDIVIDENDE", "IDDOCTREZ = %1"}};
    const auto numar = [&](const char* tabela, const char* unde) {
        return count(QStringLiteral("select count(*) from %1 where %2").arg(QLatin1String(tabela), QString::fromLatin1(unde).arg(o.idDoc)));
    };
    // Each table must have rows before the delete; otherwise finding none afterwards would prove
    // nothing.
    for (const auto& [tabela, unde] : tabele)
        EXPECT_GT(numar(tabela, unde), 0) << tabela;
    platform::db::Transaction tr(t->db);
    stergeOrdinPlata(tr, QStringLiteral("112024"), o.idDoc, o.idJurnCont, o.dividend);
    tr.commit();
    for (const auto& [tabela, unde] : tabele)
        EXPECT_EQ(numar(tabela, unde), 0) << tabela;
    // With the allocation gone the payable is fully open again.
    EXPECT_EQ(rest(303), "1200.00 1200.00");
    // the status log stays
    EXPECT_EQ(count(QStringLiteral("select count(*) from LOGOP where IDDOC = %1").arg(o.idDoc)), 1);
}

TEST_F(PaymentOrderDb, NotesGeneratedInBulkPostTheStoredOrderAndDeletingThemLeavesTheStatus)
{
    // An unposted order of 200 EUR at 5, that is 1000 lei, with a commission of 2 EUR or 10 lei.
    // Partner 2 is the corresponding partner, distinct from the order's partner 1, so the two
    // sides of the journal lines can be told apart.
    PaymentOrder o = ordinPlata(1000);
    o.genereazaNota = false;
    o.simbolMoneda = QStringLiteral("EUR");
    o.curs = 5;
    o.sumaValuta = 200;
    o.idPartenerCorespondent = 2;
    o.idContComision = 40;
    o.contComision = QStringLiteral("627");
    o.comision = 10;
    o.comisionVal = 2;
    o.facturi = {datorie(303, 1000, 200)};
    ASSERT_TRUE(salveazaPlata(o)) << mesaje.lastText().toStdString();

    PaymentOrder g = incarca(o.idDoc, Predare::Modificare);
    // An empty result means that the note may be generated.
    EXPECT_FALSE(verificaGenerareNota(g, QStringLiteral("11"), QStringLiteral("2024")));
    ContextSalvare c{t->db, *w, *r, QStringLiteral("11"), QStringLiteral("2024"), QStringLiteral("Ion Pop"),
                     QStringLiteral("statie"), 0, jurnal, mesaje};
    // Works on the reloaded g and fills in g.idJurnCont. The first object o still has journal id
    // 0, so the checks below take the id from g and the document id from o.
    ASSERT_TRUE(shell::ScrieInBazaServer(*w, mesaje, QString(), [&] { genereazaNotaOrdinPlata(g, c, 0); }));

    // no document id, no reference, the symbol as currency, the corresponding partner on every debit side
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA || ':' || IDCONTD || '/' || IDCONTC || ':' || IDPARTD || '/' || IDPARTC "
                                    "|| ':' || MONEDA || ':' || coalesce(IDDOC, 0) || ':' || coalesce(REFERINTA, '') || ':' "
                                    "|| OBSERVATII, '|') from (select * from JURNCONT112024 where IDJURNCONT = %1 order by POZITIA)")
                         .arg(g.idJurnCont)),
              "1:10/30:2/1:EUR:0::Alfa SRL plata facturi|2:40/30:2/1:EUR:0::Alfa SRL plata facturi");
    EXPECT_EQ(scalar(QStringLiteral("select STATUSORDIN || ':' || ISOPERAT || ':' || IDJURNCONT from ORDINEDEPLATA where IDDOC = %1")
                         .arg(o.idDoc)),
              QStringLiteral("OP decontat:1:%1").arg(g.idJurnCont));
    EXPECT_EQ(scalar(QStringLiteral("select list(IDJURNCONTNEW) from PTREZORERIE where IDDOCTREZ = %1").arg(o.idDoc)),
              QString::number(g.idJurnCont));
    // Only the newest entry is read. The log says Note contabile generate while the order itself
    // becomes OP decontat, and the amount is the one in currency.
    EXPECT_EQ(scalar(QStringLiteral("select STATUS || ':' || SUMAOP || ':' || MONEDA from LOGOP where IDDOC = %1 order by ID desc rows 1")
                         .arg(o.idDoc)),
              "Note contabile generate:200.00:EUR");
    // posted orders are refused a second time
    EXPECT_EQ(verificaGenerareNota(incarca(o.idDoc, Predare::Modificare), QStringLiteral("11"), QStringLiteral("2024")).value_or(QString()),
              "Pentru OP 77 sunt generate notele contabile !!! ");

    platform::db::Transaction tr(t->db);
    // Takes the order's date as well as the two ids. Afterwards the journal lines are gone and
    // both the posted mark and the journal id are 0, so the order counts as unposted again.
    stergeNotaOrdin(tr, o.idDoc, g.idJurnCont, o.data);
    tr.commit();
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT = %1").arg(g.idJurnCont)), 0);
    EXPECT_EQ(scalar(QStringLiteral("select STATUSORDIN || ':' || ISOPERAT || ':' || IDJURNCONT from ORDINEDEPLATA where IDDOC = %1")
                         .arg(o.idDoc)),
              "OP decontat:0:0");
}

TEST_F(PaymentOrderDb, MovingToTheNextMonthTakesTheJournalLinesAlongWithTheirIds)
{
    PaymentOrder o = ordinPlata(1000);
    o.idContComision = 40;
    o.contComision = QStringLiteral("627");
    o.comision = 5;
    o.comisionVal = 5;
    o.facturi = {datorie(303, 1000)};
    ASSERT_TRUE(salveazaPlata(o)) << mesaje.lastText().toStdString();
    // Lists id, position and value, so comparing the text before and after the move shows that the
    // lines kept their ids and were not written anew. %1 is the month's table and %2 the journal
    // id.
    const QString linii = QStringLiteral("select list(ID || ':' || POZITIA || ':' || VALOARE, '|') from "
                                         "(select * from %1 where IDJURNCONT = %2 order by ID)");
    const QString inainte = scalar(linii.arg(QStringLiteral("JURNCONT112024")).arg(o.idJurnCont));
    {
        platform::db::Transaction tr(t->db);
        EXPECT_FALSE(lunaUrmatoareExista(tr, o.data));   // December has no tables yet
    }
    // Creates the December tables. The chart of accounts is then copied from November, since the
    // journal lines point to accounts in their own month's chart.
    createFirstMonth(QStringLiteral("12"), QStringLiteral("2024"));
    admin::test::runAll(t->db, {QStringLiteral("insert into NCONT122024 select * from NCONT112024")});

    platform::db::Transaction tr(t->db);
    ASSERT_TRUE(lunaUrmatoareExista(tr, o.data));
    // The order goes to the last day of the next month, not to the same day: 15 November becomes
    // 31 December.
    mutaInLunaUrmatoare(tr, o.idDoc, o.idJurnCont, o.data);
    tr.commit();

    EXPECT_EQ(scalar(linii.arg(QStringLiteral("JURNCONT122024")).arg(o.idJurnCont)), inainte);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT = %1").arg(o.idJurnCont)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNGEST112024")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select list(distinct DATA) from JURNCONT122024")), "2024-12-31");
    EXPECT_EQ(scalar(QStringLiteral("select list(distinct DATA) from JURNGEST122024")), "2024-12-31");
    EXPECT_EQ(scalar(QStringLiteral("select DATA || ':' || SAPTAMINA from ORDINEDEPLATA where IDDOC = %1").arg(o.idDoc)),
              "2024-12-31:1");
    // The week is 1 although the year stays 2024: 31 December 2024 falls in ISO week 1 of the
    // following year. Day, month, quarter and week are stored columns, so a move has to rewrite
    // them along with the date.
    EXPECT_EQ(scalar(QStringLiteral("select DATA || ':' || ZI || ':' || LUNA || ':' || AN || ':' || TRIMESTRU || ':' || SAPTAMINA "
                                    "from PTREZORERIE where IDDOCTREZ = %1").arg(o.idDoc)),
              "2024-12-31:31:12:2024:4:1");
    EXPECT_EQ(scalar(QStringLiteral("select list(LUNA || '/' || ANUL) from BUGETACHIZITII where IDINDEXDOC = %1").arg(o.idDoc)),
              "12/2024");
}

TEST_F(PaymentOrderDb, ReDatingStaysInsideTheWorkingMonth)
{
    const QString luna = QStringLiteral("11"), an = QStringLiteral("2024");
    struct Caz {
        QDate data;
        QList<QDate> ordine;
        const char* text;
    } cazuri[] = {{QDate(), {QDate(2024, 11, 3)}, "Introduceti data Op-ului !!!"},
                  {QDate(2024, 10, 31), {QDate(2024, 11, 3)}, "Trebuie introdusa o data din luna si anul curent"},
                  {QDate(2024, 11, 20), {QDate(2024, 11, 3), QDate(2024, 10, 3)}, "Trebuie selectate OP doar din luna si anul curent !!!"},
                  {QDate(2024, 11, 20), {QDate(2024, 11, 3)}, ""}};
    // The new date is judged first, for being present and then for its month, and only then the
    // dates of the selected orders. One order from October is enough to refuse the whole
    // selection.
    for (const Caz& c : cazuri) {
        const auto refuz = refuzDataOrdine(c.data, c.ordine, luna, an);
        EXPECT_EQ(refuz ? refuz->text : QString(), c.text);
    }

    PaymentOrder o = ordinPlata(1000);
    o.facturi = {datorie(303, 1000)};
    ASSERT_TRUE(salveazaPlata(o));
    platform::db::Transaction tr(t->db);
    // The month suffix names the journal table to update, so the new date has to stay in that
    // month. 2 November 2024 is in ISO week 44.
    aplicaDataOrdin(tr, o.idDoc, o.idJurnCont, QDate(2024, 11, 2), QStringLiteral("112024"));
    tr.commit();
    EXPECT_EQ(scalar(QStringLiteral("select list(distinct DATA) from JURNCONT112024 where IDJURNCONT = %1").arg(o.idJurnCont)),
              "2024-11-02");
    EXPECT_EQ(scalar(QStringLiteral("select ZI || ':' || SAPTAMINA from PTREZORERIE where IDDOCTREZ = %1").arg(o.idDoc)), "2:44");
}

TEST_F(PaymentOrderDb, TheChecksStopAtTheFirstFailureWithItsMessage)
{
    struct Caz {
        const char* nume;
        std::function<void(PaymentOrder&)> strica;
        const char* text;
    } cazuri[] = {
        {"no number", [](PaymentOrder& o) { o.nrDoc = QStringLiteral("  "); }, "Introduceti nr. OP "},
        {"last month", [](PaymentOrder& o) { o.data = QDate(2024, 10, 31); }, "Trebuie introdusa luna si anul curent"},
        {"commission without account", [](PaymentOrder& o) { o.comision = 3; }, "Ati introdus o suma pentru comisionul bancar , dar nu ati introdus contul !!! "},
        {"same accounts", [](PaymentOrder& o) { o.idContCredit = o.idContDebit; }, "Conturile sunt identice "},
        {"lei line without currency", [](PaymentOrder& o) { o.facturi[0].curentval = 0; },
         "La pozitia  1 nu ati introdus nici o operatiune in valuta curenta !!!!"},
        {"same invoice twice", [](PaymentOrder& o) { o.facturi[2].iddocfact = o.facturi[0].iddocfact; },
         "La pozitiile  1si 3 este introdus acelasi document !!!! "},
        {"categories short of the amount", [](PaymentOrder& o) { o.categorii = {{1, "C", "C", 100, 100}, {2, "D", "D", 200, 200}}; o.sumaRon = 300.01; },
         "Suma in RON repartizata pe categorii nu corespunde cu suma documentului"},
        {"categories matching", [](PaymentOrder& o) { o.categorii = {{1, "C", "C", 100, 100}, {2, "D", "D", 200, 200}}; o.sumaRon = 300; }, ""},
    };
    // Each case spoils a fresh order of 300 lei with three lines of 100. Positions in the messages
    // count from 1, so facturi[0] and facturi[2] are reported as 1 and 3. Categories of 100 + 200
    // against 300.01 fail over a single hundredth, while exactly 300 passes.
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        PaymentOrder o = ordinPlata(300);
        o.facturi = {datorie(302, 100), datorie(303, 100), datorie(304, 100)};
        // Applied after the lines are built: a currency amount of 0 passed to datorie would be
        // replaced by the lei amount, so the case has to set it on the finished line.
        c.strica(o);
        const auto e = verificaOrdinPlata(o, QStringLiteral("11"), QStringLiteral("2024"));
        EXPECT_EQ(e ? e->text : QString(), c.text);
    }
}

} // namespace
} // namespace treasury::test
