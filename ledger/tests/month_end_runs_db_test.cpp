// The month-end runs on a fixture month: the income and expense closing, the
// VAT closing, the coefficient-K discharge and the exchange differences, each
// giving its Part's lines, and the guard that keeps a second run out.

#include "ledger/month_end_closing.h"
#include "ledger/month_end_exchange.h"
#include "ledger/month_end_guard.h"
#include "ledger/month_end_k.h"
#include "ledger/month_end_vat.h"
#include "ledger/tests/month_end_fixture.h"

using namespace ledger;
using namespace ledger::test;

namespace {

class MonthEndRunsDb : public MonthEndFixture {
protected:
    // Sets the two columns the closings choose accounts by: CONTINCHIDSOLD, the account a balance
    // closes into, and RELATIECONT, a tied account, each 0 for none. The table suffix is fixed at
    // 112024, so a test that calls this has to work in November 2024.
    void cont(int id, const QString& simbol, const QString& tip, int inchidere, int relatie, const QString& altTip = {})
    {
        QStringList sql = contul(QStringLiteral("112024"), id, simbol, tip, altTip.isEmpty() ? QString() : altTip);
        // Runs last in the list because it finds the account by IDCONT; with no such row yet it
        // would change nothing and raise no error.
        sql << QStringLiteral("update NCONT112024 set CONTINCHIDSOLD=%1, RELATIECONT=%2 where IDCONT=%3")
                   .arg(inchidere).arg(relatie).arg(id);
        runAll(t->db, sql);
    }
};

// The type decides the side of each line. "Activ" accounts close as 121/account with debits less
// credits, "Pasiv" ones as account/121, and "Bifunctional" ones by the side their balance is on. A
// one-sided account keeps its side even when the result is negative: 602 has only 50 credited, so
// it gives 121/602 with -50, not 602/121 with 50.
TEST_F(MonthEndRunsDb, InchidereaVeniturilorSiCheltuielilorPeTipuri)
{
    cont(121, "121", "Bifunctional", 0, 0);
    cont(601, "601", "Activ", 121, 0);          // expense: 1,000 debited, 200 credited
    cont(602, "602", "Activ", 121, 0);          // more credits than debits: a negative line
    cont(707, "707", "Pasiv", 121, 0);          // income: 500 credited
    cont(766, "766", "Bifunctional", 121, 0);   // debit balance 30
    cont(767, "767", "Bifunctional", 121, 0);   // credit balance 40
    cont(768, "768", "Bifunctional", 121, 0);   // balance 0: nothing
    cont(609, "609", "Activ", 0, 0);            // not closed
    cont(608, "608", "Activ", 121, 5);          // tied to another account: not closed
    // The automatic note takes its IDNOTA from this row: 10 here is the value the journal lines
    // are checked for below.
    runAll(t->db, {"insert into CONTARITREZO (ID, IDNOTA) values (16, 10)"});
    // The debit account comes first, then the credit account and the amount. With the next line,
    // 601 holds 1000 - 200 = 800, the amount expected on 121/601.
    posteaza(601, 30, 1000);
    posteaza(30, 601, 200);
    posteaza(30, 602, 50);
    posteaza(30, 707, 500);
    posteaza(766, 30, 30);
    posteaza(30, 767, 40);
    posteaza(768, 30, 5);
    posteaza(30, 768, 5);
    posteaza(609, 30, 7);
    posteaza(608, 30, 9);

    ASSERT_TRUE(InchidCheltVen(mediuInchidere()));
    // a second run removes the first note before summing: the same lines, one note
    ASSERT_TRUE(InchidCheltVen(mediuInchidere()));
    // These are the amounts of a first run. Had the earlier note still been counted, the accounts
    // would already stand at zero and the second run would have found nothing to close.
    EXPECT_EQ(liniile(QStringLiteral("AUT")),
              QStringLiteral("121/601:800.00 | 121/602:-50.00 | 121/766:30.00 | 707/121:500.00 | 767/121:40.00"));
    EXPECT_EQ(count("select count(distinct IDJURNCONT) from JURNCONT112024 where TIPDOC='AUT'"), 1);
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='AUT' and IDNOTA=10 and NRDOC='Inchidere automat.' "
                    "and DATA='2024-11-30' and ISDELL='F'"), 5);
    // Only a lower bound: five lines were replaced by the second run, and the test does not fix
    // how many history rows a replaced line leaves.
    EXPECT_GE(count("select count(*) from ISTORICJURNAL"), 5);
    EXPECT_TRUE(mesaje.empty());

    ASSERT_TRUE(AnuleazaInchidereaCheltVen(mediuInchidere()));
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='AUT'"), 0);
}

// An account and its pair are set off first for the smaller of their two balances, and what is
// left goes to the closing account of the side that has the remainder. Here 190 against 300 gives
// 190 on 4427/4426 and 300 - 190 = 110 on 4427/4423.
TEST_F(MonthEndRunsDb, InchidereaTvaCompenseazaPerechileSiInchideRestul)
{
    cont(4423, "4423", "Pasiv", 0, 0);
    cont(4424, "4424", "Activ", 0, 0);
    // The pair is declared from both sides, 4426 naming 4427 and the next line naming 4426 back.
    // Unlike in the income and expense closing, a tied account is not left out here.
    cont(4426, "4426.1", "Activ", 4424, 4427);
    cont(4427, "4427", "Pasiv", 4423, 4426);
    cont(4428, "4428.1", "Activ", 4424, 4429);   // its pair nets to 0 this month
    cont(4429, "4429", "Pasiv", 4423, 4428);
    runAll(t->db, {"insert into CONTARITREZO (ID, IDNOTA) values (17, 11)"});
    posteaza(4426, 10, 190);   // deductible VAT 190
    posteaza(20, 4427, 300);   // collected VAT 300
    posteaza(4428, 10, 25);
    posteaza(20, 4429, 10);
    // Brings 4429 back to 10 - 10 = 0, so there is nothing to set off against the 25 on 4428 and
    // the whole 25 closes into 4424.
    posteaza(4429, 20, 10);

    ASSERT_TRUE(InchidTVANou(mediuInchidere()));
    // Kept to tell the two runs apart: the second must leave a single note with a higher
    // IDJURNCONT, which shows that it was written anew and the first one not merely left in place.
    const int prima = scalar("select max(IDJURNCONT) from JURNCONT112024 where TIPDOC='TVA'").toInt();
    ASSERT_TRUE(InchidTVANou(mediuInchidere()));
    // 4427 / 4426.1 offsets 190, the rest of 4427 goes to 4423; 4428.1 alone closes into 4424
    EXPECT_EQ(liniile(QStringLiteral("TVA")),
              QStringLiteral("4424/4428:25.00 | 4427/4423:110.00 | 4427/4426:190.00"));
    EXPECT_EQ(count("select count(distinct IDJURNCONT) from JURNCONT112024 where TIPDOC='TVA'"), 1);
    EXPECT_GT(scalar("select max(IDJURNCONT) from JURNCONT112024 where TIPDOC='TVA'").toInt(), prima);
    // The three lines share POZITIA 1, so position does not identify a line within the VAT note.
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='TVA' and POZITIA=1 and IDNOTA=11"), 3);

    ASSERT_TRUE(AnuleazaInchidereaTva(mediuInchidere()));
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='TVA'"), 0);

    // The refusal is read from the working context, and it has to reach the user as a message as
    // well as through the false result.
    ctx.LunaInchisa = true;
    EXPECT_FALSE(InchidTVANou(mediuInchidere()));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Luna este inchisa  !!! Nu se pot face modificari !"));
}

// The pure calculation behind the set-off, without a database. Each account is given as its id,
// its pair's id, its closing account, its balance and its type. The "Pasiv" account is debited and
// the "Activ" one credited for min(300, 190) = 190; the 110 left on account 1 goes to its closing
// account 11. Account 12 does not appear because account 2 has nothing left.
TEST(MonthEndTva, LiniilePerechii)
{
    const ContPereche activ{1, 2, 11, 300, QStringLiteral("Activ")}, pasiv{2, 1, 12, 190, QStringLiteral("Pasiv")};
    const auto text = [](const QVector<LiniePereche>& l) {
        QStringList r;
        for (const LiniePereche& x : l)
            r << QStringLiteral("%1/%2:%3").arg(x.idContD).arg(x.idContC).arg(x.valoare);
        return r.join(QStringLiteral(" | "));
    };
    EXPECT_EQ(text(LiniilePerechii(activ, pasiv)), QStringLiteral("2/1:190 | 11/1:110"));
    // met from the other side, the same lines
    EXPECT_EQ(text(LiniilePerechii(pasiv, activ)), QStringLiteral("2/1:190 | 11/1:110"));
    // With equal balances the set-off uses up both, and no second line with a zero amount may
    // follow.
    ContPereche egal = pasiv;
    egal.valoare = 300;
    EXPECT_EQ(text(LiniilePerechii(activ, egal)), QStringLiteral("2/1:300"));
}

TEST(MonthEndK, CoeficientulSiRotunjirile)
{
    const DescarcareK d = CalculDescarcareK(2500, 12000, 1916, 1000, 19);
    EXPECT_DOUBLE_EQ(d.adaos, 247.92);
    EXPECT_DOUBLE_EQ(d.cost, 752.08);
    EXPECT_DOUBLE_EQ(d.tva, 190);
    // The stock value equals its VAT, so the divisor is 500 - 500 = 0. The coefficient then falls
    // to 0 and the whole 80 of sales becomes cost.
    const DescarcareK fara = CalculDescarcareK(100, 500, 500, 80, 19);
    EXPECT_EQ(fara.k, 0);
    EXPECT_EQ(fara.adaos, 0);
    EXPECT_EQ(fara.cost, 80);
    // exact halves go to the even hundredth
    EXPECT_DOUBLE_EQ(CalculDescarcareK(1, 2, 0, 246.89, 0).adaos, 123.44);
    // With a coefficient of 1/2 the markups are 123.445 and 123.455 before rounding. Rounding
    // halves up would also give 123.46 here, so the 123.44 above is the check that tells the two
    // rules apart.
    EXPECT_DOUBLE_EQ(CalculDescarcareK(1, 2, 0, 246.91, 0).adaos, 123.46);
}

// The discharge has two steps: generating fills NOTADESCGESTTMP with the proposed lines, and
// saving turns them into a DGA note in the journal. The second configuration row has the same
// accounts but ISACTIV 0, so counting it would show up as extra lines.
TEST_F(MonthEndRunsDb, DescarcareaKGenereazaSiSalveazaNotaDga)
{
    cont(371, "371.1", "Activ", 0, 0);
    cont(378, "378", "Pasiv", 0, 0);
    cont(4428, "4428", "Pasiv", 0, 0);
    cont(707, "707", "Pasiv", 0, 0);
    cont(607, "607", "Activ", 0, 0);
    runAll(t->db, {"insert into DESCGESTK (ID, DENUMIRE, IDCONTDIF, IDCONTGEST, IDCONTVEN, IDCONTNEEXIG, IDCONTCHET, ISACTIV) "
                   "values (1, 'Magazin', 378, 371, 707, 4428, 607, 1)",
                   "insert into DESCGESTK (ID, DENUMIRE, IDCONTDIF, IDCONTGEST, IDCONTVEN, IDCONTNEEXIG, IDCONTCHET, ISACTIV) "
                   "values (2, 'Inactiv', 378, 371, 707, 4428, 607, 0)"});
    // The four postings build the same figures as the calculation test above, on the accounts
    // DESCGESTK names: stock 12000, price difference 2500, VAT not yet due 1916 and sales 1000.
    posteaza(371, 10, 12000);
    posteaza(30, 378, 2500);
    posteaza(30, 4428, 1916);
    posteaza(20, 707, 1000);

    ASSERT_TRUE(GenereazaDescarcareK(mediuInchidere()));
    EXPECT_EQ(scalar("select list(IDCONTD||'/'||IDCONTC||':'||SUMA, ' | ') from NOTADESCGESTTMP"),
              QStringLiteral("607/371:752.08 | 378/371:247.92 | 4428/371:190.00"));
    const QString titlu = QStringLiteral("K");
    ASSERT_TRUE(SalveazaDescarcareK(mediuInchidere(), titlu));
    ASSERT_TRUE(SalveazaDescarcareK(mediuInchidere(), titlu));
    // Saving twice still gives these three lines in one note, so a repeated save replaces the
    // earlier note instead of adding to it.
    EXPECT_EQ(liniile(QStringLiteral("DGA")), QStringLiteral("378/371:247.92 | 607/371:752.08 | 4428/371:190.00"));
    EXPECT_EQ(count("select count(distinct IDJURNCONT) from JURNCONT112024 where TIPDOC='DGA'"), 1);
    ASSERT_TRUE(StergeDescarcareK(mediuInchidere(), titlu));
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='DGA'"), 0);
    EXPECT_TRUE(mesaje.empty());
}

TEST_F(MonthEndRunsDb, DiferenteleDeCursDupaSalvareNuMaiPropunNimic)
{
    cont(765, "765", "Pasiv", 0, 0);
    cont(665, "665", "Activ", 0, 0);
    cont(5124, "5124.1", "Activ", 0, 0, "0");       // a bank account in euro
    cont(401, "401.1", "Pasiv", 0, 0, "12");        // suppliers revalued per partner
    runAll(t->db, {"insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA) values (5124, 'EUR')",
                   "insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA) values (401, 'EUR')",
                   "insert into DIFVALCONST (ID, IDCONT, DENCONT, TIPCONT, IDFORMA) values (1, 765, '765', "
                   "'Diferente favorabile de curs valutar', 1)",
                   "insert into DIFVALCONST (ID, IDCONT, DENCONT, TIPCONT, IDFORMA) values (2, 665, '665', "
                   "'Diferente nefavorabile de curs valutar', 1)"});
    posteaza(5124, 30, 497.68, QStringLiteral("EUR"), 100);        // 100 EUR at 4.9768
    posteaza(30, 401, 995.36, QStringLiteral("EUR"), 200, 0, 1);   // 200 EUR owed to partner 1

    const ConturiDiferente conturi = CitesteConturiDiferente(*rTrans);
    rTrans->commit();
    const QVector<CursMoneda> cursuri = {{QStringLiteral("EUR"), 5.0}};
    const auto r = CalculeazaDiferente(mediuInchidere(), cursuri, conturi);
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->size(), 2);
    // the bank balance rises: favourable; the debt rises: unfavourable, with the partner on both sides
    EXPECT_EQ((*r)[0].idContDebit, 5124);
    EXPECT_EQ((*r)[0].idContCredit, 765);
    EXPECT_NEAR((*r)[0].suma, 2.32, 1e-9);
    EXPECT_EQ((*r)[1].idContDebit, 665);
    EXPECT_EQ((*r)[1].idContCredit, 401);
    EXPECT_NEAR((*r)[1].suma, 4.64, 1e-9);
    EXPECT_EQ((*r)[1].idPartener, 1);

    int id = 0;
    ASSERT_TRUE(SalveazaDiferente(mediuInchidere(), {QDate(2024, 11, 30), QString(), 0}, *r, &id));
    // The difference lines carry VALINVALUTA 0: they move the lei balance and leave the currency
    // balance alone, while still recording the currency and the rate used.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT=%1 and TIPDOC='DIF' and "
                                   "NRDOC='N/A' and VALINVALUTA=0 and CURSVAL=5 and SIMBOLMONEDA='EUR'").arg(id)), 2);
    EXPECT_EQ(scalar(QStringLiteral("select OBSERVATII from JURNCONT112024 where IDJURNCONT=%1 and POZITIA=0").arg(id)),
              QStringLiteral("Diferente favorabile de curs valutar la cursul  5"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT=%1 and IDPARTD=1 and IDPARTC=1").arg(id)), 1);

    // With the note saved, the bank stands at 497.68 + 2.32 = 500.00 lei for 100 EUR at 5, so the
    // same rate leaves no difference. A line that also changed the currency balance would break
    // this.
    const auto dinNou = CalculeazaDiferente(mediuInchidere(), cursuri, conturi);
    ASSERT_TRUE(dinNou.has_value());
    EXPECT_TRUE(dinNou->isEmpty());
    EXPECT_TRUE(mesaje.empty()) << mesaje.lastText().toStdString();
}

// The figures after the type are the currency balance on debit and on credit, then the lei balance
// on debit and on credit. The rate 5 and the revalued account 7 follow.
TEST(MonthEndExchange, ReevaluareaPeTipuriDeCont)
{
    const ConturiDiferente c{{765, QStringLiteral("765")}, {665, QStringLiteral("665")}};
    // no currency left, lei left on the debit side: unfavourable for the whole lei balance
    auto r = Reevalueaza({QStringLiteral("Activ"), 0, 0, 12.5, 0}, 5, 7, QStringLiteral("X"), c);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->idContDebit, 665);
    EXPECT_EQ(r->suma, 12.5);
    // a two-sided account without a debit currency balance is revalued on the credit side
    r = Reevalueaza({QStringLiteral("Bifunctional"), 0, 10, 0, 40}, 5, 7, QStringLiteral("X"), c);
    // 10 units at 5 are worth 50 lei against 40 in the books, so the debt grows by 10 and the loss
    // account is debited.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->idContDebit, 665);
    EXPECT_EQ(r->idContCredit, 7);
    EXPECT_EQ(r->suma, 10);
    // 10 units at 5 equal the 50 lei already booked, so there is no line. The next case has a
    // balance to revalue but an unknown account type, which also gives none.
    EXPECT_FALSE(Reevalueaza({QStringLiteral("Pasiv"), 0, 10, 0, 50}, 5, 7, QStringLiteral("X"), c));
    EXPECT_FALSE(Reevalueaza({QStringLiteral("Altul"), 10, 0, 0, 0}, 5, 7, QStringLiteral("X"), c));
}

TEST_F(MonthEndRunsDb, GardaRefuzaORulareSimultana)
{
    // Holds the lock until the end of the test, so the checks below all run while the income and
    // expense closing counts as in progress.
    GardaInchidere prima(t->db, {blocare::VenituriCheltuieli}, QStringLiteral("Ana"));
    ASSERT_TRUE(prima.obtinuta());
    EXPECT_FALSE(InchidCheltVen(mediuInchidere()));
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Inchiderea conturilor de venituri si cheltuieli"));
    EXPECT_EQ(mesaje.lastText(), MesajInchidereInCurs());
    // another kind of work is not held up
    GardaInchidere tva(t->db, {blocare::Tva}, QStringLiteral("Ion"));
    EXPECT_TRUE(tva.obtinuta());
    // the re-closing takes every kind at once: refused while one is held
    GardaInchidere toate(t->db, {blocare::SolduriLuna, blocare::VenituriCheltuieli}, QStringLiteral("Dan"));
    EXPECT_FALSE(toate.obtinuta());
    // SolduriLuna can still be taken although the refused guard had asked for it too: a guard that
    // cannot get every lock keeps none of them.
    EXPECT_TRUE(GardaInchidere(t->db, {blocare::SolduriLuna}, QStringLiteral("Dan")).obtinuta());
}

} // namespace
