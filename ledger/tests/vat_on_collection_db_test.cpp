// VAT on collection at month end, both sides, against hand-computed rows:
// payments and collections of every kind, a credit note, a payment outside
// the month, reruns, the supplier side's reversals and the 90-day rule of 2013.

#include "ledger/tests/month_end_fixture.h"
#include "ledger/vat_on_collection.h"

#include <gtest/gtest.h>

namespace ledger::test {
namespace {

// Builds invoices, settlements and VAT accounts in a test database, runs the month-end routines
// for VAT on collection and compares the stored rows and journal lines with figures worked out by
// hand. factura writes an invoice and decontare settles part of it; a test then calls a run, an
// undo, a reversal or a delete. randuri and suma read the results back as one string each, so a
// single comparison covers kind, order and amounts. The account pairs written in SetUp are a
// precondition of the runs.
class VatOnCollectionDb : public MonthEndFixture {
protected:
    void SetUp() override
    {
        // The base goes first because it provides the database that the statements below write to.
        MonthEndFixture::SetUp();
        conturiTva(QStringLiteral("112024"));
        // Row 9 serves the payments side, debit 50 and credit 55; row 10 the collections side,
        // debit 55 and credit 56. Matching on ID overwrites a row that already has the number
        // instead of failing on it.
        runAll(t->db, {
            "update or insert into CONTARITREZO (ID, DENUMIRE, IDCONTDEBIT, IDCONTCREDIT) "
            "values (9, 'TVA la incasare privind platile', 50, 55) matching (ID)",
            "update or insert into CONTARITREZO (ID, DENUMIRE, IDCONTDEBIT, IDCONTCREDIT) "
            "values (10, 'TVA la incasare privind incasarile', 55, 56) matching (ID)",
        });
    }

    // Accounts are written under a suffix of month and year, such as 112024, so a test that works
    // in another month has to call this again with its own suffix.
    void conturiTva(const QString& sufix)
    {
        QStringList sql;
        sql << contul(sufix, 55, "4428", "Bifunctional", QString()) << contul(sufix, 56, "4427", "Pasiv", QString());
        runAll(t->db, sql);
    }

    // An invoice under VAT on collection (1190 = 1000 + 190 at 19 % unless told).
    void factura(int id, const QString& fel, const QString& data, double total = 1190, int tva = 1)
    {
        // The note id is 500 plus the invoice number here and 700 plus the document number in
        // decontare, which keeps the two ranges apart for the small ids used in these tests.
        runAll(t->db, {QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, FELDOCUMENT, IDPARTENER, "
                                      "TVALAINCASARE, COTATVA, IDJURNCONT) values (%1, 'F%1', '%2', %3, '%4', 1, %5, 19, %6)")
                           .arg(id).arg(data).arg(total).arg(fel).arg(tva).arg(500 + id)});
    }

    // A payment document of `tabela` settling `suma` of invoice `idFactura`.
    void decontare(const QString& tabela, int idDoc, int idFactura, const QString& data, double suma,
                   const QString& tipDoc, const QString& felDoc, const QString& coloanaValoare = QStringLiteral("VALOARE"))
    {
        QStringList sql;
        // An empty table name means a settlement with no document of its own, as for a credit
        // note: only the PTREZORERIE row is written. COMPENSARI holds its amount in SUMA, hence
        // the column parameter.
        if (!tabela.isEmpty())
            sql << QStringLiteral("insert into %1 (IDDOC, %2, IDJURNCONT) values (%3, %4, %5)")
                       .arg(tabela, coloanaValoare).arg(idDoc).arg(suma).arg(700 + idDoc);
        sql << QStringLiteral("insert into PTREZORERIE (IDDOCFACT, IDDOCTREZ, NRDOC, DATA, SUMA, TIPDOC, FELDOC, IDPARTENER) "
                              "values (%1, %2, 'D%2', '%3', %4, '%5', '%6', 1)")
                   .arg(idFactura).arg(idDoc).arg(data).arg(suma).arg(tipDoc, felDoc);
        runAll(t->db, sql);
    }

    // The month's rows of a side: "kind:base/VAT" in id order.
    QString randuri(const QString& tabela, const QString& tip, const QString& luna = QStringLiteral("11"),
                    const QString& anul = QStringLiteral("2024"))
    {
        // tip is pasted in as an SQL expression, so a caller can join more columns to the kind, as
        // the 2013 test does with DATADOC. The casts fix two decimals in the text to compare.
        return scalar(QStringLiteral("select list(r, ' | ') from (select %1||':'||cast(BAZATVA as numeric(15,2))||'/'||"
                                     "cast(TVACALC as numeric(15,2)) as r from %2 where LUNA=%3 and ANUL=%4 order by ID)")
                          .arg(tip, tabela, luna, anul));
    }

    QString suma(const QString& tipDoc)
    {
        // Counts just the lines between the accounts of CONTARITREZO rows 9 and 10. coalesce turns
        // the null sum of an empty set into 0, so a cleared month reads "0 x 0.00".
        return scalar(QStringLiteral("select count(*)||' x '||cast(coalesce(sum(VALOARE), 0) as numeric(15,2)) from "
                                     "JURNCONT112024 where TIPDOC='%1' and IDCONTD in (50, 55) and IDCONTC in (55, 56)")
                          .arg(tipDoc));
    }
};

TEST_F(VatOnCollectionDb, PlatileLuniiMutaTvaPlatit)
{
    factura(1, QStringLiteral("De plata"), QStringLiteral("2024-10-10"));
    factura(2, QStringLiteral("De plata"), QStringLiteral("2024-10-10"), 1190, 0);   // not under the regime
    factura(3, QStringLiteral("De plata"), QStringLiteral("2024-10-10"), 0);         // a zero total: told, skipped
    // Half of F1: 595 of 1190 carries 595 x 19 / 119 = 95 of VAT.
    decontare("ORDINEDEPLATA", 11, 1, "2024-11-05", 595, "Ordin de plata emis", "Plata");
    decontare("OPERATIUNICASA", 12, 1, "2024-11-06", 119, "Plata prin casa", "Plata");
    decontare("COMPENSARI", 13, 1, "2024-11-07", 238, "Compensare", "Compensare", "SUMA");
    decontare("GIRARI", 14, 1, "2024-11-08", 119, "Girare", "Girare");
    decontare("EFECTE", 15, 1, "2024-11-09", 59.5, "Efect de plata", "Plata");
    decontare(QString(), 16, 1, "2024-11-10", -119, "Storno factura", "");
    decontare("ORDINEDEPLATA", 17, 1, "2024-10-20", 59.5, "Ordin de plata emis", "Plata");   // October
    decontare("ORDINEDEPLATA", 18, 2, "2024-11-05", 595, "Ordin de plata emis", "Plata");
    decontare("ORDINEDEPLATA", 19, 3, "2024-11-05", 10, "Ordin de plata emis", "Plata");
    decontare("ORDINEDEPLATA", 20, 1, "2024-11-25", 119, "Ordin de plata emis", "Plata");   // after the zero-total one

    ASSERT_TRUE(PrelucreazaPlatiTvaLaIncasare(mediuInchidere()));
    // Rows come out grouped by kind, not by date: both payment orders stand first although the
    // second is dated 25 November. The October payment and those for F2 and F3 are absent.
    const QString asteptat = QStringLiteral(
        "Ordin de plata emis:595.00/95.00 | Ordin de plata emis:119.00/19.00 | Plata prin casa:119.00/19.00 | "
        "Compensare:238.00/38.00 | Girare:119.00/19.00 | Efect de plata:59.50/9.50 | Storno factura:-119.00/-19.00");
    EXPECT_EQ(randuri("PLATITVAINCASARE", "TIPPLATA"), asteptat);
    // the credit note's row gives no line
    EXPECT_EQ(suma("TVP"), QStringLiteral("6 x 199.50"));
    // The six amounts 95 + 19 + 19 + 38 + 19 + 9.50 make the 199.50 above, and all six lines share
    // one note id.
    EXPECT_EQ(scalar("select count(distinct IDJURNCONT) from JURNCONT112024 where TIPDOC='TVP'"), QStringLiteral("1"));
    // The single message is about the zero total; the payment outside the month and the one
    // outside the regime are passed over without one.
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_TRUE(mesaje.log.front().text.contains(QStringLiteral("F3")));

    // a rerun replaces the month, never doubles it
    ASSERT_TRUE(PrelucreazaPlatiTvaLaIncasare(mediuInchidere()));
    EXPECT_EQ(randuri("PLATITVAINCASARE", "TIPPLATA"), asteptat);
    EXPECT_EQ(suma("TVP"), QStringLiteral("6 x 199.50"));

    // The undo has to clear both the rows and their journal lines.
    ASSERT_TRUE(AnuleazaPlatiTvaLaIncasare(mediuInchidere()));
    EXPECT_EQ(count("select count(*) from PLATITVAINCASARE"), 0);
    EXPECT_EQ(suma("TVP"), QStringLiteral("0 x 0.00"));
}

TEST_F(VatOnCollectionDb, StornareaPlatiiRamaneLaReluare)
{
    factura(1, QStringLiteral("De plata"), QStringLiteral("2024-10-10"));
    decontare("ORDINEDEPLATA", 11, 1, "2024-11-05", 595, "Ordin de plata emis", "Plata");
    ASSERT_TRUE(PrelucreazaPlatiTvaLaIncasare(mediuInchidere()));
    // The run left one row, so count simply reads its id here.
    const int generat = count("select ID from PLATITVAINCASARE");

    // Month id 0 stands for no choice. It must leave no row behind, as the query below expects
    // exactly one row besides the generated one.
    EXPECT_FALSE(StorneazaPlatile(mediuInchidere(), {generat}, 0));
    EXPECT_EQ(mesaje.log.back().text, QStringLiteral("Nu ati selectat nici o luna !!!"));
    ASSERT_TRUE(StorneazaPlatile(mediuInchidere(), {generat}, ctx.IdLunaCurenta));
    // The reversal is dated to the last day of the month, not to the payment's 5 November, and its
    // NOTDELETE of 1 is what lets it outlive reruns and undo.
    EXPECT_EQ(scalar("select DATADOC||' '||NOTDELETE||' '||cast(TVACALC as numeric(15,2)) from PLATITVAINCASARE "
                     "where ID<>" + QString::number(generat)),
              QStringLiteral("2024-11-30 1 -95.00"));

    // rerun and undo keep the reversal; the rerun journals it
    ASSERT_TRUE(PrelucreazaPlatiTvaLaIncasare(mediuInchidere()));
    // 95.00 from the payment and -95.00 from the reversal: two lines that cancel out.
    EXPECT_EQ(suma("TVP"), QStringLiteral("2 x 0.00"));
    ASSERT_TRUE(AnuleazaPlatiTvaLaIncasare(mediuInchidere()));
    EXPECT_EQ(count("select count(*) from PLATITVAINCASARE where NOTDELETE=1"), 1);

    // "Sterge documentul" takes only rows added apart from the runs
    ASSERT_TRUE(PrelucreazaPlatiTvaLaIncasare(mediuInchidere()));
    // Both calls below get the same two ids: with true just the NOTDELETE row goes, with false the
    // generated one goes too.
    QVector<int> toate;
    for (const QString& id : scalar("select list(ID) from PLATITVAINCASARE").split(QLatin1Char(',')))
        toate << id.toInt();
    ASSERT_TRUE(StergePlatile(mediuInchidere(), toate, true));
    EXPECT_EQ(count("select count(*) from PLATITVAINCASARE where NOTDELETE=1"), 0);
    EXPECT_EQ(count("select count(*) from PLATITVAINCASARE"), 1);
    ASSERT_TRUE(StergePlatile(mediuInchidere(), toate, false));
    EXPECT_EQ(count("select count(*) from PLATITVAINCASARE"), 0);
}

TEST_F(VatOnCollectionDb, IncasarileLuniiDin2014)
{
    factura(1, QStringLiteral("De incasat"), QStringLiteral("2024-10-01"));
    factura(2, QStringLiteral("De incasat"), QStringLiteral("2013-09-01"));   // before the cut-off: never counted
    decontare("ORDINEDEPLATA", 11, 1, "2024-11-05", 119, "Ordin de plata de incasat", "Incasare");
    decontare("OPERATIUNICASA", 12, 1, "2024-11-06", 238, "Incasare prin casa", "Incasare");
    decontare("COMPENSARI", 13, 1, "2024-11-07", 59.5, "Compensare", "Compensare", "SUMA");
    decontare("EFECTE", 15, 1, "2024-11-09", 357, "Efect de incasat", "Incasare");
    decontare(QString(), 16, 1, "2024-11-10", -119, "Storno factura", "");
    decontare("OPERATIUNICASA", 17, 2, "2024-11-06", 119, "Incasare prin casa", "Incasare");
    // the bill was collected through a note with two lines carrying its id
    posteaza(90, 20, 200);
    // 200 and 157 make up the bill's 357. Both lines get IDEFECT 15, and the run yields one row
    // per matching line, each with the full 357, hence the two equal rows expected below.
    posteaza(90, 20, 157);
    runAll(t->db, {"update JURNCONT112024 set IDEFECT=15 where TIPDOC='NCD'"});

    ASSERT_TRUE(PrelucreazaIncasariTvaLaIncasare(mediuInchidere()));
    EXPECT_EQ(randuri("INCASARITVAINCASARE", "TIPINCASARE"),
              QStringLiteral("Ordin de plata de incasat:119.00/19.00 | Incasare prin casa:238.00/38.00 | "
                             "Compensare:59.50/9.50 | Efect de incasat:357.00/57.00 | Efect de incasat:357.00/57.00 | "
                             "Storno factura:-119.00/-19.00"));
    // 19 + 38 + 9.50 + 57 + 57 = 180.50; as in the payments test, the credit note's row gets no
    // journal line.
    EXPECT_EQ(suma("TVI"), QStringLiteral("5 x 180.50"));
    EXPECT_TRUE(mesaje.log.empty());

    ASSERT_TRUE(PrelucreazaIncasariTvaLaIncasare(mediuInchidere()));
    EXPECT_EQ(count("select count(*) from INCASARITVAINCASARE"), 6);
    EXPECT_EQ(suma("TVI"), QStringLiteral("5 x 180.50"));
    ASSERT_TRUE(AnuleazaIncasariTvaLaIncasare(mediuInchidere()));
    EXPECT_EQ(count("select count(*) from INCASARITVAINCASARE"), 0);
    EXPECT_EQ(suma("TVI"), QStringLiteral("0 x 0.00"));
}

TEST_F(VatOnCollectionDb, RegulaCelor90DeZileIn2013)
{
    // The run takes its month from ctx, so the month's tables, its accounts and both ctx fields
    // have to agree on October 2013.
    createFirstMonth(QStringLiteral("10"), QStringLiteral("2013"));
    conturiTva(QStringLiteral("102013"));
    ctx.LunaCurenta = QStringLiteral("10");
    ctx.AnulCurent = QStringLiteral("2013");
    factura(1, QStringLiteral("De incasat"), QStringLiteral("2013-07-20"));   // 90th day: 18 October
    factura(2, QStringLiteral("De incasat"), QStringLiteral("2013-06-01"));   // past 90 days at the month's end
    factura(3, QStringLiteral("De incasat"), QStringLiteral("2013-09-15"));
    decontare("OPERATIUNICASA", 11, 1, "2013-09-01", 300, "Incasare prin casa", "Incasare");
    decontare("OPERATIUNICASA", 12, 2, "2013-10-05", 119, "Incasare prin casa", "Incasare");
    decontare("OPERATIUNICASA", 13, 3, "2013-10-06", 238, "Incasare prin casa", "Incasare");

    ASSERT_TRUE(PrelucreazaIncasariTvaLaIncasare(mediuInchidere()));
    // F1 had 300 of 1190 collected earlier, so on its 90th day the remaining 890 falls due at
    // once: 890 x 19 / 119 = 142.10. F2 reached 90 days on 30 August, so its 119 collected in
    // October gives no row. F3 is still within its 90 days and counts as collected: 238 with 38 of
    // VAT.
    EXPECT_EQ(randuri("INCASARITVAINCASARE", "TIPINCASARE||' '||DATADOC", "10", "2013"),
              QStringLiteral("Exigibil dupa 90 zile 2013-10-18:890.00/142.10 | Incasare prin casa 2013-10-06:238.00/38.00"));
    // 142.10 + 38.00 = 180.10, queried directly because suma reads the journal of November 2024.
    EXPECT_EQ(scalar("select count(*)||' x '||cast(sum(VALOARE) as numeric(15,2)) from JURNCONT102013 where TIPDOC='TVI'"),
              QStringLiteral("2 x 180.10"));
}

TEST_F(VatOnCollectionDb, FaraConturiSauInLunaInchisaNuRuleaza)
{
    // Without row 9 the payments run has no pair of accounts to post to, so it stops with a
    // message that names the entry.
    runAll(t->db, {"delete from CONTARITREZO where ID=9"});
    EXPECT_FALSE(PrelucreazaPlatiTvaLaIncasare(mediuInchidere()));
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_TRUE(mesaje.log.front().text.contains(QStringLiteral("TVA la incasare privind platile")));
    // A closed month blocks the run and the undo alike.
    ctx.LunaInchisa = true;
    EXPECT_FALSE(PrelucreazaIncasariTvaLaIncasare(mediuInchidere()));
    EXPECT_FALSE(AnuleazaIncasariTvaLaIncasare(mediuInchidere()));
    EXPECT_EQ(mesaje.log.back().text, QStringLiteral("Luna este inchisa  !!! Nu se pot face modificari !"));
}

} // namespace
} // namespace ledger::test
