/*
 * Saves invoices made up of service lines into the fixture's test database and reads the resulting
 * rows back with SQL. The tests build an invoice in memory, save it, and where a change matters
 * reload it, edit the lines and save again. The rows under test refer to each other by id: a
 * service line, its advance, the reversal of that advance, the client order settlement and the
 * journal entry. Most checks are therefore about those links still matching after a second save.
 * Refused saves are checked through the last message shown.
 */
#include "sales/invoice_advances.h"
#include "sales/invoice_checks.h"
#include "sales/invoice_read.h"
#include "sales/invoice_services_values.h"
#include "sales/tests/invoice_fixture.h"

namespace sales::test {
namespace {

// Helpers that build, save and reload service invoices. Posting is switched off in them, so a test
// that needs journal entries or the account check turns notaContabila on itself.
class InvoiceServicesDb : public InvoiceFixture {
protected:
    // A service line of `valoare` lei without VAT, quantity 1, revenue account 707.
    LinieServiciu serviciu(const Factura& f, const QString& nume, double valoare, const QString& avans = kNespecificat)
    {
        // The position is the number of lines already on the invoice plus one. In a chain such as
        // f.servicii << serviciu(f, ...) << serviciu(f, ...), C++17 evaluates the left side first,
        // so the second call already counts the first line and gets position 2.
        LinieServiciu l = pozitieVidaServicii(int(f.servicii.size()) + 1, f.tvaImplicit, QStringLiteral("H87"));
        l.denumire = nume;
        l.avans = avans;
        l.idContCoresp = 40;
        // The quantity goes in while the line has no price, which changes the quantity alone; the
        // price then derives the values. For 200 lei at 19% that gives 200 without VAT, 38 VAT and
        // 238 with it.
        editeazaServiciu(l, CelulaServiciu::Cantitate, 1.0, f.curs);
        editeazaServiciu(l, CelulaServiciu::PretUnitar, valoare, f.curs);
        return l;
    }
    Factura facturaServicii(const QString& nr)
    {
        Factura f = factura(QStringLiteral("T") + nr);
        f.nrDinSerie = false;
        f.nrDocument = nr;
        f.notaContabila = false;
        return f;
    }
    QList<AvansRamas> ramase()
    {
        // A new transaction for each call, so the list reflects the saves made before it.
        platform::db::Transaction r(t->db);
        return avansuriRamase(r, 1);
    }
    Factura redeschide(int idDoc)
    {
        // Loading takes a read and a write transaction. The write one may already be finished when
        // the call returns, so it is committed only if it is still open.
        platform::db::Transaction r(t->db), w(t->db);
        std::optional<Factura> g = incarcaFactura(r, w, idDoc, QStringLiteral("M1"), mesaje);
        EXPECT_TRUE(g);
        r.commit();
        if (w.inTransaction())
            w.commit();
        // The loaded flag is overwritten so that saving the returned invoice again does not ask
        // for a posting.
        g->notaContabila = false;
        return *g;
    }
};

TEST_F(InvoiceServicesDb, AnAdvanceAndItsReversalLeaveNothingOfIt)
{
    Factura a = facturaServicii(QStringLiteral("120"));
    a.servicii << serviciu(a, QStringLiteral("Montaj"), 200) << serviciu(a, QStringLiteral("Avans lucrare"), 1000, kAvans);
    ASSERT_TRUE(salveaza(a)) << mesaje.lastText().toStdString();
    // the unknown services were created before the invoice, coded by their ids
    EXPECT_EQ(count(QStringLiteral("select count(*) from SERVICIIFACTURATE where CODSERVICIU = cast(ID as varchar(20)) and COST = 0")), 2);
    // UPG stays null on rows written by a first save; after a modification the next test expects
    // 'T'.
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESSERVICII where IDDOC = %1 and UPG is null").arg(a.idDoc)), 2);
    // 200 + 1000 = 1200 without VAT, and 1200 * 1.19 = 1428.
    EXPECT_EQ(scalar(QStringLiteral("select VALCTVA from DOCIES where IDDOC = %1").arg(a.idDoc)).toDouble(), 1428);
    // count() returns whatever integer the query selects, so it also serves to fetch ids. The link
    // is checked both ways: the line holds the advance's id and the advance holds the line's id.
    const int idAvans = count(QStringLiteral("select IDAVANS from IESSERVICII where IDDOC = %1 and POZITIA = 2").arg(a.idDoc));
    EXPECT_EQ(count(QStringLiteral("select IDINDEXDINFACTURA from AVANSURICONTABILE where ID = %1").arg(idAvans)),
              count(QStringLiteral("select ID from IESSERVICII where IDDOC = %1 and POZITIA = 2").arg(a.idDoc)));

    QList<AvansRamas> r = ramase();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].id, idAvans);
    EXPECT_EQ(r[0].ramasRon, 1000);

    Factura b = facturaServicii(QStringLiteral("121"));
    // The value of 1 is a placeholder: aplicaStornoAvans overwrites quantity, price and values
    // once an advance is chosen.
    LinieServiciu storno = serviciu(b, QStringLiteral("Storno"), 1, kStornoAvans);
    // 0 stands for no advance chosen, which the save must refuse before the reversal can be
    // written.
    storno.idPozStornoAvans = 0;
    b.servicii << storno;
    // no advance chosen yet: refused
    EXPECT_FALSE(salveaza(b));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Selectati factura pentru care faceti storno avans la pozitia 1"));
    // Fills the line from the advance still open: quantity -1 at 1000 lei, so -1000 cancels the
    // 1000 received.
    aplicaStornoAvans(b.servicii[0], r[0], QStringLiteral("RON"), 1);
    ASSERT_TRUE(salveaza(b)) << mesaje.lastText().toStdString();
    // The reversal is a row of its own in the same table, tied to the original through IDAVANS and
    // carrying the number of the advance invoice, not of invoice 121.
    EXPECT_EQ(count(QStringLiteral("select count(*) from AVANSURICONTABILE where ISSTORNO = 1 and IDAVANS = %1 and DOCSTORNO = '120' "
                                   "and SUMAAVANS = -1000 and CANTITATE = -1 and TIPAVANS = 'Primit'").arg(idAvans)),
              1);
    // An advance reversed in full drops out of the list instead of staying in it with 0 left.
    EXPECT_TRUE(ramase().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select AVANS from SOLDAVANS1('Primit', 1)")).toDouble(), 0);

    // reopened, the reversal line comes back as one
    const Factura c = redeschide(b.idDoc);
    ASSERT_EQ(c.servicii.size(), 1);
    EXPECT_EQ(c.servicii[0].avans, kStornoAvans);
    EXPECT_EQ(c.servicii[0].idPozStornoAvans, idAvans);
    EXPECT_EQ(c.servicii[0].stornoAvans, QStringLiteral("120"));
}

TEST_F(InvoiceServicesDb, AModificationRewritesKeptLinesAndDropsRemovedOnes)
{
    Factura f = facturaServicii(QStringLiteral("130"));
    f.inchideCantitate = true;
    f.servicii << serviciu(f, QStringLiteral("Unu"), 10) << serviciu(f, QStringLiteral("Doi"), 20, kAvans)
               << serviciu(f, QStringLiteral("Trei"), 30, kAvans);
    // Only the third line is tied to a client order, so exactly one settlement row is expected.
    f.servicii[2].idIndexComClient = 55;
    f.servicii[2].nrComClient = 7;
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from AVANSURICONTABILE")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from REZOLVCOMSERV where ISDINFACT = 1 and INCHIDECANT = 1 and CANTITATE = 1 "
                                   "and IDCOMANDA = 7 and IDINDEXCOMCLIENT = 55")),
              1);
    // Remembered to prove that the kept line is updated in place and the settlement is not.
    const int idTrei = count(QStringLiteral("select ID from IESSERVICII where POZITIA = 3"));
    const int rezolvInainte = count(QStringLiteral("select ID from REZOLVCOMSERV"));

    Factura g = redeschide(f.idDoc);
    ASSERT_EQ(g.servicii.size(), 3);
    EXPECT_EQ(g.servicii[1].avans, kAvans);
    const int avansTrei = g.servicii[2].idAvans;
    g.servicii.removeAt(1);          // its service and advance rows go
    g.servicii[0].avans = kAvans;    // an ordinary line becomes an advance
    // After the removal index 1 is the former third line, 'Trei'. It was an advance already, so
    // its advance row must survive, while 'Unu' at index 0 needs a new one.
    g.servicii[1].avans = kAvans;
    ASSERT_TRUE(salveaza(g)) << mesaje.lastText().toStdString();

    EXPECT_EQ(count(QStringLiteral("select count(*) from IESSERVICII where IDDOC = %1 and UPG = 'T'").arg(f.idDoc)), 2);
    // The row keeps its id and moves from position 3 to 2, since the save numbers lines by their
    // order in the list.
    EXPECT_EQ(count(QStringLiteral("select POZITIA from IESSERVICII where ID = %1").arg(idTrei)), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESSERVICII where DENUMIRE = 'Doi'")), 0);
    // the kept advance keeps its id, the new one points to its line's row
    EXPECT_EQ(count(QStringLiteral("select count(*) from AVANSURICONTABILE")), 2);
    EXPECT_EQ(count(QStringLiteral("select IDAVANS from IESSERVICII where ID = %1").arg(idTrei)), avansTrei);
    EXPECT_EQ(count(QStringLiteral("select count(*) from AVANSURICONTABILE a join IESSERVICII s on s.ID = a.IDINDEXDINFACTURA "
                                   "and s.IDAVANS = a.ID")),
              2);
    // the settlement replaced under a new id
    EXPECT_EQ(count(QStringLiteral("select count(*) from REZOLVCOMSERV")), 1);
    EXPECT_NE(count(QStringLiteral("select ID from REZOLVCOMSERV")), rezolvInainte);

    // an advance turned back into an ordinary line loses its advance row
    Factura h = redeschide(f.idDoc);
    h.servicii[0].avans = kNespecificat;
    ASSERT_TRUE(salveaza(h)) << mesaje.lastText().toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from AVANSURICONTABILE")), 1);
    // The line itself stays; its advance id reads as 0 once the advance row is gone.
    EXPECT_EQ(count(QStringLiteral("select IDAVANS from IESSERVICII where POZITIA = 1 and IDDOC = %1").arg(f.idDoc)), 0);
}

TEST_F(InvoiceServicesDb, ServiceChecksAndVatRateRounding)
{
    Factura f = facturaServicii(QStringLiteral("140"));
    f.notaContabila = true;
    LinieServiciu l = serviciu(f, QStringLiteral("Transport"), 100);
    // With posting on, a line without a corresponding account cannot be posted and the save is
    // refused.
    l.idContCoresp = 0;
    f.servicii << l;
    EXPECT_FALSE(salveaza(f));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Nu poate fi efectuata nota contabila deorece nu este introdus contul corespondent "
                                                "pentru servicii la pozitia 1"));
    // With posting off the missing account no longer matters: the last save below succeeds with
    // idContCoresp still 0.
    f.notaContabila = false;
    f.servicii[0].denumire.clear();
    EXPECT_FALSE(salveaza(f));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Introduceti denumirea serviciului la pozitia 1"));
    f.servicii[0].denumire = QStringLiteral("Transport");
    f.servicii[0].tva.cota = 8.5;
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    // The rate is stored as a whole number, and 8.5 ends up as 8, not 9.
    EXPECT_EQ(scalar(QStringLiteral("select COTATVA from IESSERVICII where IDDOC = %1").arg(f.idDoc)).toDouble(), 8);
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESSERVICII where IDJURNCONT is null")), 1);
}

TEST_F(InvoiceServicesDb, AServiceLineIsPostedFromItsCorrespondingAccount)
{
    // A posting template for sales from 707 to 4111 with two entries, one for the value without
    // VAT and one for the VAT. The posting needs it to turn a line into journal rows.
    admin::test::runAll(t->db, {
        QStringLiteral("insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, TVALAINCASARE) values (2, '707', '4111', 'Vinzari', 0)"),
        QStringLiteral("insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) "
                       "values (2, 1, '4111', '707', 'Valoare fara TVA', 1)"),
        QStringLiteral("insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) "
                       "values (2, 2, '4111', '4427', 'Valoare TVA', 1)"),
    });
    Factura f = facturaServicii(QStringLiteral("150"));
    f.notaContabila = true;
    LinieServiciu l = serviciu(f, QStringLiteral("Consultanta"), 100);
    // The helper sets only the account id; the account's text is given here and matches the source
    // account of the template above.
    l.contCoresp = QStringLiteral("707");
    f.servicii << l;
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    // A line of 100 lei credits 707 with 100 and 4427 with 19, the VAT at 19%. The journal table
    // is the one for month 11 of 2024.
    EXPECT_EQ(scalar(QStringLiteral("select sum(VALOARE) from JURNCONT112024 j join NCONT c on c.IDCONT = j.IDCONTC "
                                    "where j.IDJURNCONT = %1 and c.DENCONT = '707'").arg(f.idJurnCont)).toDouble(),
              100);
    EXPECT_EQ(scalar(QStringLiteral("select sum(VALOARE) from JURNCONT112024 j join NCONT c on c.IDCONT = j.IDCONTC "
                                    "where j.IDJURNCONT = %1 and c.DENCONT = '4427'").arg(f.idJurnCont)).toDouble(),
              19);
    EXPECT_EQ(count(QStringLiteral("select IDJURNCONT from IESSERVICII where IDDOC = %1").arg(f.idDoc)), f.idJurnCont);
    // reopened, the line knows its account again
    EXPECT_EQ(redeschide(f.idDoc).servicii.value(0).contCoresp, QStringLiteral("707"));
}

} // namespace
} // namespace sales::test
