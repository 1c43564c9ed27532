// Delivery dispositions taken over by an invoice and the customer-order
// settlement of its goods lines, against dispositions whose issue rows
// already took stock from the fixture's lots.

#include "sales/invoice_dispositions_takeover.h"
#include "sales/invoice_read.h"
#include "sales/tests/invoice_fixture.h"

namespace sales::test {
namespace {

// Two dispositions that already issued goods, seen from the invoice that takes them over. Their
// three rows in OUTART hold the stock, so an invoice must reuse these rows and not issue the goods
// a second time.
class InvoiceDispositionsDb : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        // disposition 1 (loading order 7): 2 from lot L1 and 1 from L2; disposition 2:
        // 2 from L2 for order position 77, whose settlement row 66 the disposition made
        admin::test::runAll(t->db, {
            QStringLiteral("insert into COMENZICLIENTI (ID, IDCOMANDA, NRCOMANDA, NRCOMCLIENT, IDCLIENT, IDPROD, POZITIA, PRETINLEI) "
                           "values (77, 40, '40', 'C-9', 1, 'MARFA1', 3, 20)"),
            QStringLiteral("insert into COMANDAINCARCARE (ID, ISLIVRAT) values (7, 2)"),
            QStringLiteral("insert into DISPLIV (IDDISP, IDPARTENER, DATA, IDCOMINCARCARE) values (1, 1, '2024-11-10', 7)"),
            QStringLiteral("insert into DISPLIV (IDDISP, IDPARTENER, DATA) values (2, 1, '2024-11-12')"),
            QStringLiteral("insert into OUTART (ID, IDDOC, IDINDEX, IDPROD, CANTITATE, CODBARE, TIPDOC, DATA) "
                           "values (501, 9001, 101, 'MARFA1', 2, 'L1', 20, '2024-11-10')"),
            QStringLiteral("insert into OUTART (ID, IDDOC, IDINDEX, IDPROD, CANTITATE, CODBARE, TIPDOC, DATA) "
                           "values (502, 9001, 102, 'MARFA1', 1, 'L2', 20, '2024-11-10')"),
            QStringLiteral("insert into OUTART (ID, IDDOC, IDINDEX, IDPROD, CANTITATE, CODBARE, TIPDOC, DATA, IDINDEXCOMCLIENT, "
                           "NRCOMCLIENT, IDREZOLVCOM) values (503, 9002, 102, 'MARFA1', 2, 'L2', 20, '2024-11-12', 77, '40', 66)"),
            QStringLiteral("insert into PDISPLIV (ID, IDDISP, POZITIA, IDINDEXOUT, IDPROD, CANTITATE) values (11, 1, 2, 502, 'MARFA1', 1)"),
            QStringLiteral("insert into PDISPLIV (ID, IDDISP, POZITIA, IDINDEXOUT, IDPROD, CANTITATE) values (10, 1, 1, 501, 'MARFA1', 2)"),
            QStringLiteral("insert into PDISPLIV (ID, IDDISP, POZITIA, IDINDEXOUT, IDPROD, CANTITATE) values (12, 2, 1, 503, 'MARFA1', 2)"),
            QStringLiteral("insert into REZOLVCOM (ID, IDDOC, IDINDEX, IDPROD, CANTITATE, ISDINFACT) values (66, 9002, 77, 'MARFA1', 2, 0)"),
        });
    }

    // Called after a save, before the invoice is opened again under another key, to clear the work
    // rows of the key just used.
    void inchide(const QString& tmp) { t->exec(QStringLiteral("execute procedure DELETE_IESTMP('%1')").arg(tmp)); }

    // Both transactions last only for this call. The callback supplies an empty line with the
    // invoice's default VAT, which the takeover fills in; the caller must add the returned lines
    // to the invoice itself.
    QList<LinieMarfa> preia(const Factura& f, const QList<int>& dispozitii)
    {
        platform::db::Transaction w(t->db), r(t->db);
        return preiaDispozitii(w, r, f, dispozitii, [&f] {
            LinieMarfa l;
            l.tva = f.tvaImplicit;
            return l;
        }, mesaje);
    }

    // An invoice of both dispositions, their lines priced at 15 where the order gave none.
    Factura facturaDinDispozitii()
    {
        Factura f = factura();
        f.linii = preia(f, {2, 1});
        // Only the line linked to order position 77 arrives with a price, 20. The two lines of
        // disposition 1 have 0 and get 15 here.
        for (LinieMarfa& l : f.linii)
            if (l.pretVinz == 0)
                editeazaValoare(l, CelulaValoare::PretFaraTva, 15, 1);
        return f;
    }
};

TEST_F(InvoiceDispositionsDb, TakenOverLinesComeGroupedByDispositionWithTheirIssueRowsAndOrderPrices)
{
    Factura f = factura();
    // Asked for as 2, 1, and in the setup position 2 of disposition 1 is inserted before position
    // 1. The result must still be sorted by disposition and position.
    f.linii = preia(f, {2, 1});
    ASSERT_EQ(f.linii.size(), 3);
    QStringList randuri;
    for (const LinieMarfa& l : f.linii)
        randuri << QStringLiteral("%1:%2:%3:%4:%5:%6").arg(l.idDisp).arg(l.idIndexDisp).arg(l.idStocIn).arg(l.cantitate).arg(l.pretVinz).arg(l.pretUnitar);
    // Each text is disposition:issue row:lot:quantity:sale price:unit price. The sale price 20
    // comes from the order position, and 10 and 12 are the prices of lots 101 and 102.
    EXPECT_EQ(randuri, (QStringList{QStringLiteral("1:501:101:2:0:10"), QStringLiteral("1:502:102:1:0:12"), QStringLiteral("2:503:102:2:20:12")}));
    for (const LinieMarfa& l : f.linii) {
        EXPECT_TRUE(l.isDisp);
        EXPECT_EQ(l.idIesTmp, 0);
    }
    // Built from the client's own order number C-9 and position 3, not from the internal number
    // 40.
    EXPECT_EQ(f.linii[2].observatii, u"C-9 Poz. 3");
    EXPECT_EQ(f.linii[2].idRezCom, 66);
    // The goods left stock with the disposition, so no work rows are made, which is also why
    // idIesTmp is 0 on each line.
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESTMP")), 0);

    // the panel lists both; a disposition given back is offered again and taken anew
    platform::db::Transaction w(t->db), r(t->db);
    EXPECT_EQ(dispozitiiIncarcate(r, f.idDocTmp).size(), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from DISPTEMPPREL where ISPRELUAT = 'T'")), 2);
    // Giving back disposition 1 must leave disposition 2 loaded, and the last check shows that
    // both lines of disposition 1 can be taken again.
    ASSERT_TRUE(stergeDispozitia(w, r, f, 1, mesaje));
    const QList<DispozitieIncarcata> ramase = dispozitiiIncarcate(r, f.idDocTmp);
    ASSERT_EQ(ramase.size(), 1);
    EXPECT_EQ(ramase[0].nrDisp, 2);
    EXPECT_EQ(ramase[0].partener, u"Alfa SRL");
    EXPECT_EQ(preia(f, {1}).size(), 2);
}

TEST_F(InvoiceDispositionsDb, TheSaveMovesTheIssueRowsAndMarksDispositionsLoadingOrderAndSettlement)
{
    // the technical offers' positions (their register's own table) that a disposition line delivers
    t->exec(QStringLiteral("insert into PREGISTRUOFTEHNIC (ID, STATUS) values (5, 7)"));
    // Position 6 is linked to no disposition line. It is the control row: after the save 5 must
    // move from status 7 to 8 while 6 stays at 7.
    t->exec(QStringLiteral("insert into PREGISTRUOFTEHNIC (ID, STATUS) values (6, 7)"));
    t->exec(QStringLiteral("update PDISPLIV set IDOFTEHNICA = 5 where ID = 10"));
    Factura f = facturaDinDispozitii();
    f.monedaCom = QStringLiteral("EUR");   // the orders' closing currency, not the invoice's
    // Counted before the save to prove that the three issue rows are moved to the invoice, with
    // type 7 in place of 20, and no new ones are added.
    const int iesiri = count(QStringLiteral("select count(*) from OUTART"));
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from OUTART")), iesiri);
    EXPECT_EQ(count(QStringLiteral("select count(*) from OUTART where IDDOC = %1 and TIPDOC = 7").arg(f.idDoc)), 3);
    // The sale value is worked out at the save: quantity 2 x order price 20 = 40.
    EXPECT_EQ(scalar(QStringLiteral("select VALOAREVINZ from OUTART where ID = 503")).toDouble(), 40);
    EXPECT_EQ(count(QStringLiteral("select count(*) from DISPLIV where LIVRAT = 'T' and IDFACT = %1 and NRFACTURA = '101' "
                                   "and DATAFACTURA = '2024-11-15'").arg(f.idDoc)), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PDISPLIV where IDFACT = %1").arg(f.idDoc)), 3);
    // The inner select sorts the rows so that the joined text has a fixed order.
    EXPECT_EQ(scalar(QStringLiteral("select list(ID || ':' || STATUS) from (select * from PREGISTRUOFTEHNIC order by ID)")), u"5:8,6:7");
    EXPECT_EQ(count(QStringLiteral("select ISLIVRAT from COMANDAINCARCARE where ID = 7")), 2)
        << "a disposition taken over in the invoice carries no loading order";
    // the disposition's settlement row became the invoice's, not a second one
    EXPECT_EQ(count(QStringLiteral("select count(*) from REZOLVCOM")), 1);
    // Row 66 keeps its id and its order position 77 but now belongs to the invoice, is flagged as
    // coming from it and points to issue row 503. Joining the columns into one text checks them
    // together.
    EXPECT_EQ(scalar(QStringLiteral("select IDDOC || '|' || ISDINFACT || '|' || IDOUTART || '|' || NRFACTURA || '|' || MONEDA "
                                    "|| '|' || IDINDEX || '|' || IDCLIENT from REZOLVCOM where ID = 66")),
              QStringLiteral("%1|1|503|101|EUR|77|1").arg(f.idDoc));
}

TEST_F(InvoiceDispositionsDb, AnInvoicePreparedFromDispositionsSetsTheirLoadingOrderInvoiced)
{
    Factura f = factura();
    // Here the dispositions are listed under the invoice's work key before the save, one with
    // loading order 7 and one with none. The goods line is an ordinary one, so whatever gets
    // marked comes from these rows alone.
    t->exec(QStringLiteral("insert into DISPTEMPPREL (IDDOC, NRDISP, IDCOMINCARCARE) values ('%1', 1, 7)").arg(f.idDocTmp));
    t->exec(QStringLiteral("insert into DISPTEMPPREL (IDDOC, NRDISP, IDCOMINCARCARE) values ('%1', 2, 0)").arg(f.idDocTmp));
    adaugaMarfa(f, 1, 15);
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    // The query returns the status itself, not a number of rows: it goes from 2 to 3. A takeover
    // inside the invoice, as in the test before, leaves it at 2.
    EXPECT_EQ(count(QStringLiteral("select ISLIVRAT from COMANDAINCARCARE where ID = 7")), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from DISPLIV where LIVRAT = 'T'")), 2);
    // the save leaves the key's rows to the window's close
    EXPECT_EQ(count(QStringLiteral("select count(*) from DISPTEMPPREL")), 2);
}

TEST_F(InvoiceDispositionsDb, AModifiedInvoiceKeepsDropsOrRefusesItsSettlementsAndDispositionLines)
{
    Factura f = factura();
    adaugaMarfa(f, 1, 15);
    // Linking an ordinary line to order position 77 makes the save create a settlement row for it.
    f.linii[0].idIndexComClient = 77;
    f.linii[0].nrComClient = 40;
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    inchide(f.idDocTmp);
    // Reads the id of the new row, with 0 standing for none. It must differ from 66, which belongs
    // to disposition 2 and has to survive all the steps below.
    const int idRez = count(QStringLiteral("select ID from REZOLVCOM where IDDOC = %1").arg(f.idDoc));
    ASSERT_NE(idRez, 0);
    ASSERT_NE(idRez, 66);

    // Loads the saved invoice under a fresh work key, as each reopening needs its own. The result
    // is dereferenced unchecked, so the invoice must load.
    const auto redeschide = [&](const QString& cheie) {
        platform::db::Transaction r(t->db), w(t->db);
        std::optional<Factura> g = incarcaFactura(r, w, f.idDoc, cheie, mesaje);
        r.commit();
        return *g;
    };
    // unchanged: the same settlement id; a line without its position loses its row
    Factura g = redeschide(QStringLiteral("M1"));
    ASSERT_TRUE(salveaza(g)) << mesaje.lastText().toStdString();
    inchide(QStringLiteral("M1"));
    EXPECT_EQ(count(QStringLiteral("select ID from REZOLVCOM where IDDOC = %1").arg(f.idDoc)), idRez);
    g = redeschide(QStringLiteral("M2"));
    // Clearing the position on the line is enough for the next save to delete the settlement row.
    g.linii[0].idIndexComClient = 0;
    ASSERT_TRUE(salveaza(g)) << mesaje.lastText().toStdString();
    inchide(QStringLiteral("M2"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from REZOLVCOM where IDDOC = %1").arg(f.idDoc)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from REZOLVCOM where ID = 66")), 1) << "another document's row";

    // a disposition taken over later, then its line removed: refused, its issue row stays
    g = redeschide(QStringLiteral("M3"));
    g.linii << preia(g, {1});
    ASSERT_TRUE(salveaza(g)) << mesaje.lastText().toStdString();
    inchide(QStringLiteral("M3"));
    g = redeschide(QStringLiteral("M4"));
    // One ordinary line plus the two of disposition 1. The removal below relies on the
    // disposition's lines being last.
    ASSERT_EQ(g.linii.size(), 3);
    {
        platform::db::Transaction w(t->db), r(t->db);
        // Loading the invoice also lists its invoiced dispositions under the new key, so the panel
        // can show one that it must refuse to remove.
        const QList<DispozitieIncarcata> d = dispozitiiIncarcate(r, QStringLiteral("M4"));
        ASSERT_EQ(d.size(), 1);
        EXPECT_FALSE(stergeDispozitia(w, r, g, 1, mesaje));
        EXPECT_EQ(mesaje.lastText(), u"Dispozitia de livrare este facturata cu aceasta factura si nu poate fi scoasa din factura !!!");
    }
    // Takes the line out directly, past the check in stergeDispozitia, so the save has to refuse
    // by itself.
    g.linii.removeLast();
    EXPECT_FALSE(salveaza(g));
    EXPECT_EQ(mesaje.lastText(), u"Liniile dispozitiei de livrare nr. 1 nu pot fi scoase din factura !!!");
    // The refused save changed nothing: both issue rows still belong to the invoice, including the
    // one whose line was removed.
    EXPECT_EQ(count(QStringLiteral("select count(*) from OUTART where ID in (501, 502) and IDDOC = %1").arg(f.idDoc)), 2);
}

} // namespace
} // namespace sales::test
