// Remittances of couriers and platforms: the proposed note, the journal lines
// grouped from it, the settlement and category rows, the justified part, and
// the deletion.

#include "shell/core/write_pattern.h"
#include "treasury/remittance.h"
#include "treasury/tests/order_fixture.h"

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

// Carries one remittance through its whole life in the test company: a proposed note, the check of
// that note, the final write, a rewrite and the deletion. remitere() builds the document in
// memory, salveaza() runs the save in the order it needs, and the tests then read the tables back
// with scalar() and rest().
class RemittanceDb : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        // Category 7 has to exist because remitere() names it in its header and the tests split
        // amounts on it.
        admin::test::runAll(t->db, {QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values "
                                                   "(7, 'CUR', 'Incasari curier', 'Incasari')")});
    }

    RemittanceInvoice factura(int id, double curent)
    {
        RemittanceInvoice l;
        // Copies only the inherited AllocationLine part from linie(); the account and the document
        // total are set afterwards on top of it.
        static_cast<AllocationLine&>(l) = linie(id, curent);
        // Account 20 is 4111, the side that the grouped journal line sets against 581.
        l.factIdCont = 20;
        l.totdoc = 1000;
        return l;
    }

    // Beta SA's payment of three of Alfa's invoices into the bank, cleared on 581.
    Remittance remitere()
    {
        Remittance b;
        b.idDocTmp = QStringLiteral("TMP42");
        b.nrDoc = QStringLiteral("BD1");
        b.data = QDate(2024, 11, 18);
        b.dataText = QStringLiteral("18.11.2024");
        // Larger than the invoices on purpose: 1000 + 500 + 400 = 1900, so 100 stays unjustified
        // and the two totals can be told apart in the assertions.
        b.suma = 2000;
        b.idContDebit = 30;
        b.contDebit = QStringLiteral("5121");
        b.idContCredit = 50;
        b.contCredit = QStringLiteral("581");
        b.idContBancar = 5;
        b.contBancar = QStringLiteral("RO49BTRL0000");
        b.idNota = 1;
        b.nrNota = 1;
        b.idPartener = 2;
        b.partener = QStringLiteral("Beta SA");
        b.explicatii = QStringLiteral("ramburs");
        // Set in the header while categorii stays empty, which leads to the single category row
        // checked later.
        b.idCategorie = 7;
        b.facturi = {factura(101, 1000), factura(102, 500), factura(103, 400)};
        return b;
    }

    // Saves in two stages and stops at the first that fails. The argument is a reference because
    // the tests read idDoc and idJurnCont from it afterwards, and remitere() does not set them.
    bool salveaza(Remittance& b)
    {
        if (!shell::ScrieInBazaServer(*w, mesaje, QString(), [&] { scrieNotaPropusa(*w, b); }))
            return false;
        // Reads the note back through the reading transaction by its temporary id, so it can only
        // come after the block that wrote it.
        if (!notaPropusaValida(*r, b.idDocTmp))
            return false;
        // Ends the read that looked at the proposed note before the same transaction is handed to
        // the save in ctx.
        r->commit();
        const ContextSalvare ctx{t->db, *w, *r, QStringLiteral("11"), QStringLiteral("2024"), QStringLiteral("Ion Pop"),
                                 QStringLiteral("statie"), 0, jurnal, mesaje};
        if (!shell::ScrieInBazaServer(*w, mesaje, QString(), [&] { scrieRemitere(b, ctx); }))
            return false;
        // Runs outside the write block, and only once that block has succeeded.
        dupaSalvareRemitere(b, ctx);
        return true;
    }
};

TEST_F(RemittanceDb, PostsTheNoteGroupedAndSettlesTheInvoices)
{
    Remittance b = remitere();
    // salveaza() calls neither of these two checks, so the test makes sure beforehand that the
    // document is acceptable.
    ASSERT_EQ(verificaRemitere(b, QStringLiteral("11"), QStringLiteral("2024")), std::nullopt);
    ASSERT_EQ(refuzNotaPropusa(b), std::nullopt);
    ASSERT_TRUE(salveaza(b)) << mesaje.lastText().toStdString();
    // the header line and the three invoice lines of Alfa on 581/4111 summed into one, after the invoices' positions
    EXPECT_EQ(scalar(QStringLiteral("select min(POZITIA) || ' ' || max(POZITIA) || ' ' || count(*) || ' ' || sum(VALOARE) from "
                                    "JURNCONT112024 where IDJURNCONT = %1").arg(b.idJurnCont)),
              QStringLiteral("4 5 2 3900.00"));
    // The debit side carries 581 (id 50) with partner 1, whose invoices are settled, and not
    // partner 2, who sent the money.
    EXPECT_EQ(scalar(QStringLiteral("select VALOARE from JURNCONT112024 where IDJURNCONT = %1 and IDCONTD = 50 and IDPARTD = 1")
                         .arg(b.idJurnCont)),
              QStringLiteral("1900.00"));
    // The first word of rest() is the amount still open: invoice 101 had 1000 and received 1000.
    EXPECT_EQ(rest(101).section(u' ', 0, 0), QStringLiteral("0.00"));
    EXPECT_EQ(rest(103).section(u' ', 0, 0), QStringLiteral("0.00"));
    // The whole document against its justified part, 2000 and 1900.
    EXPECT_EQ(scalar(QStringLiteral("select VALDOC || ' ' || VALREZ from BORDEROU_JUSTIFICATE1 where IDDOC = %1").arg(b.idDoc)),
              QStringLiteral("2000.00 1900.00"));
    // a header category alone becomes one category row with the whole amount
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || ' ' || max(CURENT) || ' ' || max(INCADRARE) from TREZORERIEPOZ "
                                    "where IDDOCTREZ = %1").arg(b.idDoc)),
              QStringLiteral("1 2000.00 Incasari bordeou"));
    // Without a split the header keeps its own category.
    EXPECT_EQ(scalar(QStringLiteral("select IDCATEGORIE from BORDEROUINCASARI where ID = %1").arg(b.idDoc)), QStringLiteral("7"));

    // rewritten with a split and one invoice: replaced, not merged
    b.modificare = 1;
    // b still holds the ids of the first save, so this save addresses the same document, now with
    // one invoice instead of three.
    b.facturi = {factura(102, 500)};
    b.categorii = {{7, QStringLiteral("CUR"), QString(), 2000, 0}};
    ASSERT_TRUE(salveaza(b)) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PTREZORERIE where IDDOCTREZ = %1").arg(b.idDoc)), QStringLiteral("1"));
    // One invoice takes position 1, so the two journal lines move up from positions 4 and 5 to 2
    // and 3.
    EXPECT_EQ(scalar(QStringLiteral("select min(POZITIA) || ' ' || count(*) from JURNCONT112024 where IDJURNCONT = %1").arg(b.idJurnCont)),
              QStringLiteral("2 2"));
    // With a split the header category is stored as 0, although b.idCategorie is still 7.
    EXPECT_EQ(scalar(QStringLiteral("select IDCATEGORIE from BORDEROUINCASARI where ID = %1").arg(b.idDoc)), QStringLiteral("0"));
    // Invoice 101 is no longer in the remittance, so its settlement is gone and the full 1000 is
    // open again.
    EXPECT_EQ(rest(101).section(u' ', 0, 0), QStringLiteral("1000.00"));

    ASSERT_TRUE(shell::ScrieInBaza(*w, mesaje, QString(), [&] {
        stergeRemitere(*w, QStringLiteral("11"), QStringLiteral("2024"), b.idDoc, b.idJurnCont);
    }));
    // The header is found by ID, the settlements and category rows by IDDOCTREZ; all three must be
    // empty.
    for (const char* sql : {"select count(*) from BORDEROUINCASARI where ID = %1", "select count(*) from PTREZORERIE where IDDOCTREZ = %1",
                            "select count(*) from TREZORERIEPOZ where IDDOCTREZ = %1"})
        EXPECT_EQ(scalar(QString::fromLatin1(sql).arg(b.idDoc)), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT = %1").arg(b.idJurnCont)), QStringLiteral("0"));
}

TEST_F(RemittanceDb, RefusesWhatCannotBePosted)
{
    Remittance b = remitere();
    b.categorii = {{7, QStringLiteral("CUR"), QString(), 1999.6, 0}};
    EXPECT_EQ(verificaRemitere(b, QStringLiteral("11"), QStringLiteral("2024")), std::nullopt);   // to whole lei
    // 1999.4 rounds to 1999 and misses the 2000 of the document, while 1999.6 above rounds to 2000
    // and passes.
    b.categorii[0].suma = 1999.4;
    EXPECT_EQ(verificaRemitere(b, QStringLiteral("11"), QStringLiteral("2024"))->mesaj,
              QStringLiteral("Suma in RON repartizata pe categorii nu corespunde cu suma documentului"));
    // The day before the working month begins. The split is still wrong too, and the refusal
    // expected is the one that points at the date.
    b.data = QDate(2024, 10, 31);
    EXPECT_TRUE(verificaRemitere(b, QStringLiteral("11"), QStringLiteral("2024"))->focusData);

    b = remitere();
    // An invoice without an account leaves its journal line without a counterpart; the message
    // names the invoice, 102.
    b.facturi[1].factIdCont = 0;
    EXPECT_EQ(refuzNotaPropusa(b), QStringLiteral("Contul corespondent pentru factura 102 nu exista. Nu pot genera nota contabila !!! "));

    // an account with analytics makes the proposed note unfit
    admin::test::runAll(t->db, {QStringLiteral("update NCONT set FELCONT = 'P' where IDCONT = 50")});
    b = remitere();
    // Writing the unfit note succeeds; it is the separate check below that turns it down.
    ASSERT_TRUE(shell::ScrieInBazaServer(*w, mesaje, QString(), [&] { scrieNotaPropusa(*w, b); }));
    EXPECT_FALSE(notaPropusaValida(*r, b.idDocTmp));
    r->commit();
    // A refused note stays in NCTEMP under its temporary id until it is deleted explicitly.
    ASSERT_TRUE(shell::ScrieInBazaServer(*w, mesaje, QString(), [&] { stergeNotaPropusa(*w, b.idDocTmp); }));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from NCTEMP where IDDOC = 'TMP42'")), QStringLiteral("0"));
}

} // namespace
} // namespace treasury::test
