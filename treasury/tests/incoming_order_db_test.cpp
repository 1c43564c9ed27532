// The incoming payment order's save, reload, modify and delete against the
// open items, the allocations and the journal.

#include "treasury/incoming_orders.h"
#include "treasury/order_amounts.h"
#include "treasury/tests/order_fixture.h"

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

using IncomingOrderDb = OrderFixture;

// Follows one posted receipt through the tables it touches: open items, allocations, journal, the
// order itself, and the management and budget rows of its commission.
TEST_F(IncomingOrderDb, AReceiptInLeiSettlesTwoInvoicesFullyAndOnePartlyAndPostsItsLines)
{
    IncomingOrder o = ordinNou(1800);
    o.idContComision = 40;
    o.contComision = QStringLiteral("627");
    o.comision = 10;
    o.comisionVal = 10;
    // The allocations add up to the order's 1800, so nothing is left unjustified. The commission
    // of 10 is not part of that sum.
    o.facturi = {linie(101, 1000, 200), linie(102, 500, 100), linie(103, 300, 60)};
    ASSERT_TRUE(salveaza(o)) << mesaje.lastText().toStdString();

    // Both ids start out unset and are filled in by the save; the queries below depend on them.
    EXPECT_NE(o.idDoc, 0);
    EXPECT_NE(o.idJurnCont, 0);
    EXPECT_EQ(rest(101), "0.00 0.00");
    EXPECT_EQ(rest(102), "0.00 0.00");
    EXPECT_EQ(rest(103), "100.00 100.00");   // 800 - 400 earlier - 300 now; 160 - 0 - 60 in currency
    // POZITIA follows the order of the facturi list, starting from 1.
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA || ':' || IDDOCFACT || ':' || SUMA || ':' || FELDOC || ':' || TIPDOC, '|') "
                                    "from (select * from PTREZORERIE where IDDOCTREZ = %1 order by POZITIA)").arg(o.idDoc)),
              "1:101:1000.00:Incasare:Ordin de plata de incasat|2:102:500.00:Incasare:Ordin de plata de incasat|"
              "3:103:300.00:Incasare:Ordin de plata de incasat");
    // The receipt debits 30 and credits 20 with the full 1800. The commission is a second line,
    // which debits its own account 40 and takes the 10 out of 30.
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA || ':' || IDCONTD || '/' || IDCONTC || ':' || VALOARE || ':' || REFERINTA "
                                    "|| ':' || TIPDOC || ':' || IDDOC, '|') from (select * from JURNCONT112024 "
                                    "where IDJURNCONT = %1 order by POZITIA)").arg(o.idJurnCont)),
              QStringLiteral("1:30/20:1800.00:Referinta 4111:OPI:%1|2:40/30:10.00:Referinta 5121:OPI:%1").arg(o.idDoc));
    EXPECT_EQ(scalar(QStringLiteral("select TIPORDIN || ':' || STATUSORDIN || ':' || ISOPERAT || ':' || SUMAINLITERE "
                                    "from ORDINEDEPLATA where IDDOC = %1").arg(o.idDoc)),
              "Ordin de plata de incasat:Autorizat:1: RON");
    // the commission's own account is an expense: its management-journal and budget rows, not the receipt's
    EXPECT_EQ(scalar(QStringLiteral("select list(TIPDOCUMENT || ':' || VALOARE) from JURNGEST112024")), "Comision bancar:10.0000");
    EXPECT_EQ(scalar(QStringLiteral("select list(INCADRARECHELT || ':' || SUMACHELT) from BUGETACHIZITII")), "Comision bancar:10.00");
    EXPECT_EQ(count(QStringLiteral("select count(*) from LOGINREGISTRARI")), 1);
}

TEST_F(IncomingOrderDb, TheJournalLinesFollowTheTransferAccountTheExpenseAccountsAndTheSwitch)
{
    // A viramente of 0 means that no transfer account is used. With 50, the receipt is split into
    // 30/50 and 50/20, both at POZITIA 1, and the commission stays at 2.
    struct Caz {
        const char* nume;
        int viramente;
        int credit;
        bool nota;
        const char* linii;
        // Rows expected both in JURNGEST112024 and in BUGETACHIZITII: one for the commission on
        // 627, a second when the credit account 658 is an expense as well, and none when the order
        // is not posted.
        int gestiune;
    } cazuri[] = {
        {"through 581", 50, 20, true, "1:30/50:Referinta 4111|1:50/20:Referinta 5121|2:40/30:Referinta 5121", 1},
        {"credit on an expense account", 0, 60, true, "1:30/60:Referinta 658|2:40/30:Referinta 5121", 2},
        {"not posted", 0, 20, false, "", 0},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        IncomingOrder o = ordinNou(100);
        o.idContViramente = c.viramente;
        o.idContCredit = c.credit;
        // The id and the text of the credit account are separate fields and must be changed
        // together.
        o.contCredit = c.credit == 60 ? QStringLiteral("658") : QStringLiteral("4111");
        o.idContComision = 40;
        o.contComision = QStringLiteral("627");
        o.comision = 5;
        o.comisionVal = 5;
        o.idCategComision = 0;
        o.genereazaNota = c.nota;
        ASSERT_TRUE(salveaza(o)) << mesaje.lastText().toStdString();
        // An order that was not posted has idJurnCont 0, and the second condition then makes the
        // list empty whatever the table holds. Sorting by ID as well is needed because the two
        // transfer lines share a position.
        EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA || ':' || IDCONTD || '/' || IDCONTC || ':' || REFERINTA, '|') "
                                        "from (select * from JURNCONT112024 where IDJURNCONT = %1 and %1 <> 0 "
                                        "order by POZITIA, ID)").arg(o.idJurnCont)),
                  QString::fromLatin1(c.linii));
        // The orders of earlier cases stay in the database, so the rows are counted per document.
        EXPECT_EQ(count(QStringLiteral("select count(*) from JURNGEST112024 where IDDOC = %1").arg(o.idDoc)), c.gestiune);
        EXPECT_EQ(count(QStringLiteral("select count(*) from BUGETACHIZITII where IDINDEXDOC = %1").arg(o.idDoc)), c.gestiune);
        // the order keeps its commission whether posted or not
        EXPECT_EQ(scalar(QStringLiteral("select COMISION from ORDINEDEPLATA where IDDOC = %1").arg(o.idDoc)), "5.00");
    }
}

TEST_F(IncomingOrderDb, AReceiptInEurosSettlesInCurrencyAtTheOrdersRate)
{
    // The amount is given in currency: 150 EUR at 4.9764 make 746.46 lei, and the 100 EUR
    // allocated make 497.64.
    IncomingOrder o = ordinNou(0);
    o.simbolMoneda = QStringLiteral("EUR");
    o.curs = 4.9764;
    o.sumaValuta = 150;
    o.sumaRon = 746.46;
    o.facturi = {linie(201, 497.64, 100)};
    ASSERT_TRUE(salveaza(o)) << mesaje.lastText().toStdString();
    // The invoice stood at 200 EUR and 995.28 lei, so half of it stays open in both.
    EXPECT_EQ(rest(201), "497.64 100.00");
    // The journal carries the whole 150 EUR, including the 50 that were not allocated to an
    // invoice.
    EXPECT_EQ(scalar(QStringLiteral("select VALINVALUTA || ' ' || CURSVAL || ' ' || SIMBOLMONEDA from JURNCONT112024 "
                                    "where IDJURNCONT = %1").arg(o.idJurnCont)),
              "150.0000 4.9764 EUR");
}

TEST_F(IncomingOrderDb, ModifyRewritesAllocationsInPlaceAndDeleteRestoresTheRemainders)
{
    IncomingOrder o = ordinNou(1800);
    o.facturi = {linie(101, 1000, 200), linie(102, 500, 100), linie(103, 300, 60)};
    ASSERT_TRUE(salveaza(o));
    // Remembered to show later that the allocation kept by the modification is the same row, not a
    // new one.
    const QString idKept = scalar(QStringLiteral("select ID from PTREZORERIE where IDDOCTREZ = %1 and IDDOCFACT = 102").arg(o.idDoc));

    IncomingOrder m;
    {
        // The order is read in a transaction of its own, confined to this block, so it does not
        // stay open over the save that follows.
        platform::db::Transaction tr(t->db);
        m = incarcaOrdinIncasare(tr, o.idDoc, Predare::Modificare);
    }
    ASSERT_EQ(m.facturi.size(), 3);
    EXPECT_TRUE(m.areNotaContabila);
    // The order's own 500 must not be counted here, or the invoice would look already settled
    // while its order is being modified.
    EXPECT_EQ(m.facturi[1].plinc, 0);   // what the others settled on 1002
    EXPECT_EQ(m.facturi[2].plinc, 400); // 1003 was half paid before
    // Drops 101 and 103, moves 102 up to first place and adds a negative open item. The
    // allocations now give 500 - 50 = 450, matching the amount set on the next line.
    m.facturi = {m.facturi[1], linie(105, -50, -10)};
    m.sumaRon = m.sumaValuta = 450;
    ASSERT_TRUE(salveaza(m)) << mesaje.lastText().toStdString();

    // Only the first entry is compared, since the second row is new and its ID is not known in
    // advance. The row for 102 keeps its ID while its position changes from 2 to 1.
    EXPECT_EQ(scalar(QStringLiteral("select list(ID || ':' || POZITIA || ':' || IDDOCFACT || ':' || UPG, '|') from "
                                    "(select * from PTREZORERIE where IDDOCTREZ = %1 order by POZITIA)").arg(o.idDoc)).section(u'|', 0, 0),
              idKept + QStringLiteral(":1:102:T"));
    EXPECT_EQ(rest(101), "1000.00 200.00");
    // An item of -50 settled with -50 closes at zero just as a positive one does.
    EXPECT_EQ(rest(105), "0.00 0.00");
    // The 1800 line is replaced, leaving one line with the new amount.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || ' ' || sum(VALOARE) from JURNCONT112024 where IDJURNCONT = %1").arg(o.idJurnCont)),
              "1 450.00");

    platform::db::Transaction tr(t->db);
    // Called directly on a transaction rather than through ScrieInBaza, so the commit has to be
    // made here.
    stergeOrdinIncasare(tr, QStringLiteral("112024"), o.idDoc, o.idJurnCont, false);
    tr.commit();
    // The items return to their state before this order. 103 goes back to 400 and not 800, because
    // the earlier payment of 400 is not this order's to undo.
    for (const auto& [id, r] : {std::pair{101, "1000.00 200.00"}, {102, "500.00 100.00"}, {103, "400.00 160.00"}, {105, "-50.00 -10.00"}})
        EXPECT_EQ(rest(id), r) << id;
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ORDINEDEPLATA")), 0);
}

TEST_F(IncomingOrderDb, ACloneInsertsNewRowsAndAReversalNegatesTheAmounts)
{
    IncomingOrder o = ordinNou(1000);
    o.facturi = {linie(101, 600, 120), linie(102, 400, 80)};
    o.categorii = {{0, "X", "x", 1000, 1000}};
    admin::test::runAll(t->db, {QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (7, 'INC', 'Incasari', 'Incasari')")});
    // The split has to point to the category just inserted, so its id replaces the 0 given above.
    o.categorii[0].idCategorie = 7;
    ASSERT_TRUE(salveaza(o)) << mesaje.lastText().toStdString();
    // A snapshot of the source's allocations, compared again after the clone is saved.
    const QString sursa = scalar(QStringLiteral("select list(ID || ':' || SUMA) from PTREZORERIE where IDDOCTREZ = %1").arg(o.idDoc));

    platform::db::Transaction tr(t->db);
    // The same stored order is loaded in two ways: Clonare leaves modificare at 0, so that saving
    // inserts a new document, while Stornare turns the amounts negative.
    IncomingOrder clona = incarcaOrdinIncasare(tr, o.idDoc, Predare::Clonare);
    IncomingOrder storno = incarcaOrdinIncasare(tr, o.idDoc, Predare::Stornare);
    tr.commit();
    EXPECT_EQ(clona.modificare, 0);
    EXPECT_EQ(storno.sumaRon, -1000);
    EXPECT_EQ(storno.facturi[0].curent, -600);
    EXPECT_EQ(storno.categorii[0].suma, 1000);   // the split keeps its sign
    // -1000 against allocations of -600 and -400 leaves nothing to justify. The tolerance absorbs
    // floating-point residue.
    EXPECT_NEAR(ramasDeJustificatRon(storno), -0.0, 1e-9);

    clona.data = QDate(2024, 11, 20);
    ASSERT_TRUE(salveaza(clona)) << mesaje.lastText().toStdString();
    EXPECT_NE(clona.idDoc, o.idDoc);
    // Same IDs and same amounts, so the clone has neither taken over nor changed the source's
    // rows.
    EXPECT_EQ(scalar(QStringLiteral("select list(ID || ':' || SUMA) from PTREZORERIE where IDDOCTREZ = %1").arg(o.idDoc)), sursa);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PTREZORERIE where IDDOCTREZ = %1").arg(clona.idDoc)), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TREZORERIEPOZ where IDDOCTREZ = %1").arg(clona.idDoc)), 1);
    // Invoice 101 is settled twice: 1000 - 600 - 600 = -200 lei and 200 - 120 - 120 = -40 in
    // currency. The save does not refuse to go below zero.
    EXPECT_EQ(rest(101), "-200.00 -40.00");
}

// Posts an order that was saved without its note, then takes the note back, and checks that the
// order returns to its unposted state without being deleted.
TEST_F(IncomingOrderDb, TheRegisterPostsAnUnpostedOrderAndTakesItsNoteBack)
{
    IncomingOrder o = ordinNou(300);
    // With the switch off, the save stores the order and its allocation but writes no journal
    // line.
    o.genereazaNota = false;
    o.idPartenerCorespondent = 2;
    o.idContComision = 40;
    o.contComision = QStringLiteral("627");
    o.comision = 4;
    o.idCategComision = 9;
    o.facturi = {linie(102, 300, 60)};
    admin::test::runAll(t->db, {QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (9, 'COM', 'Comisioane', 'Plati')")});
    ASSERT_TRUE(salveaza(o));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024")), 0);

    platform::db::Transaction tr(t->db);
    IncomingOrder p = incarcaOrdinIncasare(tr, o.idDoc, Predare::Modificare);
    EXPECT_EQ(verificaGenerareNota(p, "11", "2024"), std::nullopt);
    // 30 is also the debit account, so this must be refused. The valid credit account is put back
    // before the note is generated.
    p.idContCredit = 30;
    EXPECT_EQ(verificaGenerareNota(p, "11", "2024").value_or(QString()),
              "Pentru OP 77 contul creditor si debitor este acelasi. Nu are sens generarea notelor contabile !!! ");
    p.idContCredit = 20;
    // The transaction that loaded the order also serves as the write transaction, so a single
    // commit covers the note and the links to it.
    ContextSalvare c{t->db, tr, *r, "11", "2024", "Ion Pop", "s", 0, jurnal, mesaje};
    genereazaNotaOrdin(p, c);
    tr.commit();
    // the corresponding partner stands on the debit side of every generated line
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA || ':' || IDPARTD || '/' || IDPARTC || ':' || coalesce(REFERINTA, ''), '|') "
                                    "from (select * from JURNCONT112024 where IDJURNCONT = %1 order by POZITIA)").arg(p.idJurnCont)),
              "1:2/1:|2:2/1:");
    EXPECT_EQ(scalar(QStringLiteral("select ISOPERAT || ' ' || IDJURNCONT from ORDINEDEPLATA where IDDOC = %1").arg(o.idDoc)),
              QStringLiteral("1 %1").arg(p.idJurnCont));
    // The allocations written earlier must also learn the journal id, not just the order.
    EXPECT_EQ(scalar(QStringLiteral("select IDJURNCONTNEW from PTREZORERIE where IDDOCTREZ = %1").arg(o.idDoc)), QString::number(p.idJurnCont));
    // The commission's category row is created together with the note and removed together with it
    // below.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TREZORERIEPOZ where INCADRARE = 'Comision'")), 1);

    platform::db::Transaction tr2(t->db);
    stergeNotaOrdin(tr2, o.idDoc, p.idJurnCont, o.data);
    tr2.commit();
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024")), 0);
    // Both marks go back to 0 while the order stays in the table, ready to be posted again.
    EXPECT_EQ(scalar(QStringLiteral("select ISOPERAT || ' ' || IDJURNCONT from ORDINEDEPLATA where IDDOC = %1").arg(o.idDoc)), "0 0");
    EXPECT_EQ(count(QStringLiteral("select count(*) from TREZORERIEPOZ where INCADRARE = 'Comision'")), 0);
}

TEST_F(IncomingOrderDb, APercentageSplitReplacesTheOrdersSplitShareByShare)
{
    // The code and name of the category are left empty, since these checks look at the id and the
    // percentage.
    const auto p = [](int id, double procent) { return ProcentCategorie{id, QString(), QString(), procent}; };
    EXPECT_EQ(verificaProcente({p(7, 33.33), p(8, 33.33), p(9, 33.34)}), std::nullopt);
    // 99.99 is already too little, so whatever tolerance the sum has is smaller than 0.01.
    EXPECT_EQ(verificaProcente({p(7, 50), p(8, 49.99)}).value_or(EroareOrdin{}).text,
              "Procentul de repartizare pe categorii predefinite trebuie sa fie 100% !!!");
    // The percentages add up to 100 here; it is the missing category id in the second row, counted
    // from 1, that is refused.
    EXPECT_EQ(verificaProcente({p(7, 50), p(0, 50)}).value_or(EroareOrdin{}).text,
              "La pozitia  2 nu ati introdus nu ati introdus categoria !!!");

    IncomingOrder o = ordinNou(1000);
    o.idPartenerCorespondent = 2;
    o.idContComision = 40;
    o.comision = 5;
    o.idCategComision = 9;
    ASSERT_TRUE(salveaza(o));
    platform::db::Transaction tr(t->db);
    // Takes a list of orders and applies the same shares to each. For 1000, 33.335% gives 333.35
    // and 66.665% gives 666.65, which together make up the whole amount.
    aplicaRepartizareProcentuala(tr, {o}, {p(7, 33.335), p(8, 66.665)}, QStringLiteral("Ion Pop"));
    tr.commit();
    // each share rounded by itself, the commission's row gone with the old split
    EXPECT_EQ(scalar(QStringLiteral("select list(IDCATEGORIE || ':' || CURENT || ':' || IDPARTD || '/' || IDPARTC, '|') "
                                    "from (select * from TREZORERIEPOZ where IDDOCTREZ = %1 order by IDCATEGORIE)").arg(o.idDoc)),
              "7:333.35:2/1|8:666.65:2/1");
}

// Nothing locks an open item: two receipts that both take its whole remainder
// both commit, and the remainder goes negative.
TEST_F(IncomingOrderDb, TwoConcurrentReceiptsOverSettleOneInvoice)
{
    IncomingOrder a = ordinNou(400);
    a.facturi = {linie(103, 400, 80)};
    // Copied before the first save, so it carries no ids and becomes an order of its own.
    IncomingOrder b = a;
    b.nrDoc = QStringLiteral("78");
    // Each receipt gets its own pair of write and read transactions, as two separate users would
    // have.
    platform::db::Transaction wa(t->db), wb(t->db), ra(t->db), rb(t->db);
    ContextSalvare ca{t->db, wa, ra, "11", "2024", "A", "s", 0, jurnal, mesaje};
    ContextSalvare cb{t->db, wb, rb, "11", "2024", "B", "s", 0, jurnal, mesaje};
    // Both transactions begin before either receipt is written, so neither starts from the other's
    // committed result.
    wa.start();
    wb.start();
    scrieOrdinIncasare(a, ca);
    scrieOrdinIncasare(b, cb);
    wa.commit();
    wb.commit();
    // The item had 400 lei and 160 in currency open. Two receipts of 400 and 80 leave -400 and 0.
    EXPECT_EQ(rest(103), "-400.00 0.00");
}

TEST_F(IncomingOrderDb, TheRegisterListsTheMonthsOrdersWithWhatTheyJustified)
{
    IncomingOrder a = ordinNou(1000);
    a.facturi = {linie(101, 600)};
    IncomingOrder b = ordinNou(50);
    b.data = QDate(2024, 11, 30);
    ASSERT_TRUE(salveaza(a));
    ASSERT_TRUE(salveaza(b));
    // Moves the second order into December and renumbers it directly in the table, so that the
    // month filter has something to leave out and the lists can tell the two apart.
    admin::test::runAll(t->db, {QStringLiteral("update ORDINEDEPLATA set DATA = '2024-12-01', NROP = '99' where IDDOC = %1").arg(b.idDoc)});

    // Returns the matching orders as number, amount justified and amount still to justify. The
    // flag toateLunile lifts the restriction to November 2024.
    const auto lista = [&](OptiuneFiltruOP optiune, const QString& text, bool toateLunile) {
        FiltruOPuri f{optiune, text, toateLunile, QStringLiteral("11"), QStringLiteral("2024")};
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        interogareOPuri(q, f);
        QStringList r;
        // The query already stands on its first row when the loop begins, so next() is called only
        // after a row has been read.
        for (; !q.eof(); q.next())
            r << q.field("NROP").asString() + u':' + q.field("REZOLVAT").asString() + u':' + q.field("RAMASDEREZOLVAT").asString();
        return r.join(u'|');
    };
    // 600 of the 1000 were allocated, leaving 400. The December order is absent until all months
    // are requested, and then shows its whole 50 as open.
    EXPECT_EQ(lista(OptiuneFiltruOP::NrOrdin, QString(), false), "77:600.00:400.00");
    EXPECT_EQ(lista(OptiuneFiltruOP::NrOrdin, QString(), true), "77:600.00:400.00|99:0.00:50.00");
    // Part of the partner's name is enough to match.
    EXPECT_EQ(lista(OptiuneFiltruOP::Partener, QStringLiteral("Alf"), true), "77:600.00:400.00|99:0.00:50.00");
    // Without a week number the week filter matches nothing, rather than everything.
    EXPECT_EQ(lista(OptiuneFiltruOP::Saptamina, QString(), true), "");
    // The week of 15 November is 46, while the order moved to 1 December falls in week 48 and is
    // left out.
    EXPECT_EQ(lista(OptiuneFiltruOP::Saptamina, QString::number(QDate(2024, 11, 15).weekNumber()), true), "77:600.00:400.00");
}

} // namespace
} // namespace treasury::test
