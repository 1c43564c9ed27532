/*
 * Checks how an invoice and its immediate receipt get their numbers, either from a chosen range or
 * from numbers generated beforehand. Choosing a number just notes it in the invoice object; the
 * row is marked as taken when the invoice is saved. The two sources exclude each other, so picking
 * one clears the other. A last test, without a database, covers the conversion and rounding of
 * receipt amounts.
 */
#include "sales/invoice_series.h"
#include "sales/tests/invoice_fixture.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

// Beside the fixture's FV range: the invoice range FX (numbers 501-502, 501
// taken), an exhausted range FZ, an archived range FA, a range of user 5, and
// the receipt range CH with the pre-generated receipt numbers of users 11 and 12.
class InvoiceSeriesDb : public test::InvoiceFixture {
protected:
    void SetUp() override
    {
        // The fixture goes first: it creates the tables and range 1, which the statements below
        // update and extend.
        InvoiceFixture::SetUp();
        // Ranges 3, 4 and 5 each miss one condition for being offered: 3 has reached its last
        // number, 599; 4 is archived; 5 belongs to one user. Number 21 is stored with spaces
        // around series and number, and the tests expect them trimmed.
        admin::test::runAll(t->db, {
            QStringLiteral("update SERIIDOCUMENTENEW set IDINDEXDOC = 0, IDUSER = 0, NRPINALA = 199, ARHIVAT = 0 where ID = 1"),
            QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA, TIPDOCUMENT, NRCURENT, NRPINALA, IDINDEXDOC, IDUSER, ARHIVAT) "
                           "values (2, 'FX', 'Factura', 500, 599, 0, 0, 0)"),
            QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA, TIPDOCUMENT, NRCURENT, NRPINALA, IDINDEXDOC, IDUSER, ARHIVAT) "
                           "values (3, 'FZ', 'Factura', 599, 599, 0, 0, 0)"),
            QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA, TIPDOCUMENT, NRCURENT, NRPINALA, IDINDEXDOC, IDUSER, ARHIVAT) "
                           "values (4, 'FA', 'Factura', 1, 599, 0, 0, 1)"),
            QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA, TIPDOCUMENT, NRCURENT, NRPINALA, IDINDEXDOC, IDUSER, ARHIVAT) "
                           "values (5, 'FU', 'Factura', 1, 599, 0, 5, 0)"),
            QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA, TIPDOCUMENT, NRCURENT, NRPINALA, IDINDEXDOC, IDUSER, ARHIVAT) "
                           "values (6, 'CH', 'Chitanta', 6, 99, 2, 0, 0)"),
            QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC, ISALOCAT) "
                           "values (20, 2, 'FX', '501', 0, 'T')"),
            QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC) values (21, 2, ' FX ', ' 502 ', 0)"),
            QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC, IDUSER) values (30, 6, 'CH', '7', 2, 12)"),
            QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC, IDUSER) values (31, 6, 'CH', '8', 2, 11)"),
            QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC, IDUSER) values (32, 6, 'CH', '9', 2, 11)"),
            QStringLiteral("update or insert into CONTARITREZO (ID, IDCONTDEBIT, IDNOTA) values (7, 70, 1) matching (ID)"),
        });
    }

    QList<int> serii(DocSerie fel)
    {
        platform::db::Transaction r(t->db);
        platform::db::Query q(r);
        // The call prepares the query and opens it as well, so the loop starts straight at the
        // first row.
        interogareSerii(q, fel);
        QList<int> ids;
        for (; !q.eof(); q.next())
            ids << q.field("ID").asInt();
        return ids;
    }
};

TEST_F(InvoiceSeriesDb, TheListsOfferTheOpenCommonRangesOfTheirDocument)
{
    // The lists are compared in order, so the ranges must also come sorted as shown. The receipt
    // range 6 differs by its document index, 2 instead of 0.
    EXPECT_EQ(serii(DocSerie::Factura), (QList<int>{1, 2}));
    EXPECT_EQ(serii(DocSerie::Incasare), (QList<int>{6}));
}

TEST_F(InvoiceSeriesDb, ChoosingARangeTakesItsFirstFreeNumber)
{
    platform::db::Transaction r(t->db);
    Factura f = factura();
    // A number generated earlier. Choosing a range must reset it to 0, or the invoice would hold
    // two claims to a number.
    f.idNrGenerat = 40;
    ASSERT_TRUE(alegeSerieFactura(r, f, 2));
    EXPECT_EQ(f.idSerieFactura, 2);
    EXPECT_TRUE(f.nrDinSerie);
    // Row 20, number 501, is already taken, so the first free one is row 21 with 502.
    EXPECT_EQ(f.idNrSerieFactura, 21);
    EXPECT_EQ(f.nrDocument, "502");
    EXPECT_EQ(f.seria, "FX");
    EXPECT_EQ(f.idNrGenerat, 0);

    // no free number: the earlier choice stays
    EXPECT_FALSE(alegeSerieFactura(r, f, 3));
    EXPECT_EQ(f.idSerieFactura, 2);
    EXPECT_EQ(f.nrDocument, "502");
}

TEST_F(InvoiceSeriesDb, GeneratingTakesAnyonesFirstFreeNumberOnANewInvoiceOnly)
{
    platform::db::Transaction r(t->db);
    // Assigns all the range's numbers to user 9. Row 10 must still be offered, since the owner
    // does not count for invoices.
    t->exec(QStringLiteral("update SERIIGENERATENEW set IDINDEXDOC = 0, IDUSER = 9 where ID_SERIE = 1"));
    Factura f = factura();
    ASSERT_TRUE(genereazaNumarDocument(r, f));
    EXPECT_EQ(f.idNrGenerat, 10);
    EXPECT_FALSE(f.nrDinSerie);
    EXPECT_EQ(f.nrDocument, "101");

    Factura m = factura();
    // A modified invoice keeps the number it was stored with, so generating is refused and 55
    // stays.
    m.mod = ModDeschidere::Modificare;
    m.nrDocument = QStringLiteral("55");
    EXPECT_FALSE(genereazaNumarDocument(r, m));
    EXPECT_EQ(m.nrDocument, "55");
}

TEST_F(InvoiceSeriesDb, AnImmediateReceiptIsPreparedOnlyForAnInvoiceWithATotal)
{
    platform::db::Transaction r(t->db);
    Factura f = factura();
    // With a total of 0 there is nothing to collect, and no receipt number is looked up.
    EXPECT_FALSE(pregatesteIncasare(r, f, 0, 0, 11, QDate(2024, 11, 20)));
    EXPECT_EQ(f.incasare.idNrGenerat, 0);

    for (int i = 0; i < 2; ++i) {   // nothing is reserved: the same number again
        ASSERT_TRUE(pregatesteIncasare(r, f, 119, 23.8, 11, QDate(2024, 11, 20)));
        // For user 11 the rows are 31 and 32, and the lower number, 8, wins. Row 30 has the
        // smaller number 7 but belongs to user 12.
        EXPECT_EQ(f.incasare.idNrGenerat, 31);
        EXPECT_EQ(f.incasare.nrDocument, "8");
    }
    EXPECT_EQ(f.incasare.sumaRon, 119);
    EXPECT_EQ(f.incasare.sumaValuta, 23.8);
    EXPECT_EQ(f.incasare.explicatii, "Incasare factura nr. 101");
    // Account and note type come from the treasury settings row added in the set-up, which links
    // account 70 to note 1.
    EXPECT_EQ(f.incasare.idContIncasare, 70);
    EXPECT_EQ(f.incasare.contIncasare, "5311");
    EXPECT_EQ(f.incasare.nrNota, 1);
}

TEST_F(InvoiceSeriesDb, AReceiptNumberFromARangeIsTakenWithTheInvoice)
{
    Factura f = factura();
    adaugaMarfa(f, 2, 50);
    {
        // The inner block ends the read transaction before the save starts its own work.
        platform::db::Transaction r(t->db);
        ASSERT_TRUE(pregatesteIncasare(r, f, 119, 119, 11, QDate(2024, 11, 16)));
        ASSERT_TRUE(alegeSerieIncasare(r, f, 6));
    }
    // the range's first free number, whoever it was generated for
    EXPECT_EQ(f.incasare.idNrSerieIncasare, 30);
    EXPECT_EQ(f.incasare.nrDocument, "7");
    EXPECT_EQ(f.incasare.idNrGenerat, 0);
    f.incasare.activa = true;
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    EXPECT_EQ(t->scalar(QStringLiteral("select ISALOCAT from SERIIGENERATENEW where ID = 30")), "T");
    // Row 31 was offered first and then given up. It must stay free, since the save takes just the
    // number finally chosen.
    EXPECT_TRUE(t->scalar(QStringLiteral("select ISALOCAT from SERIIGENERATENEW where ID = 31")).isEmpty());
    // Taking number 7 moves the range's current number on from 6.
    EXPECT_EQ(t->scalar(QStringLiteral("select NRCURENT from SERIIDOCUMENTENEW where ID = 6")), "7");
}

TEST(InvoiceSeries, ReceiptAmountsFollowTheRate)
{
    // 100 x 4.9 = 490, and dividing 490 by the same rate leads back to 100.
    EXPECT_EQ(sumaIncasareInRon(100, 4.9), 490);
    EXPECT_EQ(valoareInValutaCreanta(490, 4.9), 100);
    // 0.125 and 0.375 are exact in binary, so both are true ties: the first goes down to 0.12 and
    // the second up to 0.38, each to the even cent.
    EXPECT_EQ(sumaIncasareInRon(0.125, 1), 0.12);   // half to even
    EXPECT_EQ(sumaIncasareInRon(0.375, 1), 0.38);
}

} // namespace
} // namespace sales
