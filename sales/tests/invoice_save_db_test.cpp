/*
 * Saves invoices against a test database and compares the stored rows with values worked out by
 * hand. A test builds an invoice through the fixture, adds goods (which reserves stock in work
 * rows under the invoice's temporary id), then saves it. The save fills the invoice object with
 * its number and row ids, and these select the rows to read back from the document, issue,
 * journal, receivable and stock data. Later tests reopen and modify a saved invoice, make the save
 * fail at different stages, and run twenty savers at once. The expected amounts rest on the
 * fixture's stock: lot 101 with 3 pieces at 10 lei and lot 102 with 5 at 12.
 */
#include "sales/invoice_checks.h"
#include "sales/invoice_read.h"
#include "sales/number_allocation.h"
#include "sales/tests/invoice_fixture.h"

#include <QMap>

#include <thread>

namespace sales::test {
namespace {

// Helpers that read the result back as text, so one list comparison covers a whole row and a
// failure prints all the columns side by side. They need the ids that a successful save puts into
// the invoice, so call them after the save has been asserted.
class InvoiceSaveDb : public InvoiceFixture {
protected:
    // The invoice's journal lines by "debit/credit": value, currency value, tax amount, VAT journal.
    QMap<QString, QStringList> liniiNota(int idJurnCont)
    {
        // Keyed by account pair, so a second line on the same pair replaces the first. The size of
        // the map therefore counts distinct pairs, not journal rows.
        QMap<QString, QStringList> r;
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        // The table name ends in month and year, 112024, so only notes posted for November 2024
        // are found. A test that posts in another month needs another table name here.
        q.setSql(QStringLiteral("select d.DENCONT as D, c.DENCONT as C, j.VALOARE, j.VALINVALUTA, j.TAXAMOUNT, j.IDJURNAL, "
                                "j.MONEDA, j.TIPDOC, j.TIPDOCSIR, j.IDPARTD, j.IDDOC from JURNCONT112024 j "
                                "join NCONT d on d.IDCONT = j.IDCONTD join NCONT c on c.IDCONT = j.IDCONTC "
                                "where j.IDJURNCONT = :id"));
        q.set("id", idJurnCont);
        for (q.open(); !q.eof(); q.next())
            r.insert(q.field("D").asString() + u'/' + q.field("C").asString(),
                     {QString::number(q.field("VALOARE").asDouble()), QString::number(q.field("VALINVALUTA").asDouble()),
                      QString::number(q.field("TAXAMOUNT").asDouble()), q.field("IDJURNAL").asString(),
                      q.field("MONEDA").asString(), q.field("TIPDOC").asString() + u'|' + q.field("TIPDOCSIR").asString()});
        return r;
    }
    // "column=value" of one row, for the columns asked.
    QStringList rand(const QString& tabela, const QString& conditie, const QStringList& coloane)
    {
        // Only the first row found is read and the query has no order, so the condition must
        // single out one row. An id from the saved invoice, with the lot where there are two
        // lines, does that.
        QStringList r;
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        // Table, columns and condition are joined into the statement as they come, so the caller
        // fills in the ids and quotes any text values itself.
        q.setRawSql(QStringLiteral("select ") + coloane.join(u',') + QStringLiteral(" from ") + tabela + QStringLiteral(" where ") +
                    conditie);
        q.execute();
        // With no row the list is empty, so the comparison in the test fails on a missing row and
        // no field is read past the end.
        if (q.eof())
            return {};
        for (const QString& c : coloane) {
            // A null column reads as the word null, which keeps it apart from zero and from empty
            // text. The tests rely on this, for example to prove that an invoice without a note
            // has IDJURNCONT=null and not 0.
            QString v = q.field(c).isNull() ? QStringLiteral("null") : q.field(c).asString();
            bool numar = false;
            // Text that parses as a number is written again in the shortest form, so 22.80 and
            // 22.8 compare equal whatever the column's scale. Six significant digits are kept:
            // 29.605415 shows as 29.6054. Dates such as 2024-11-15 and numbers such as CH 7 do not
            // parse and stay as stored.
            const double d = v.toDouble(&numar);
            r << c + u'=' + (numar ? QString::number(d) : v);
        }
        return r;
    }
    void inchide(const QString& tmp)
    {
        // Plays the closing of the invoice window: the work rows held under this temporary id go,
        // and from then on just the saved issue rows weigh on the stock.
        t->exec(QStringLiteral("execute procedure DELETE_IESTMP('%1')").arg(tmp));
    }
    double disponibil(const QString& tmp, int lot)
    {
        // Stock of one lot as seen by the holder of the given temporary id. The 0 stands where a
        // reopened invoice would pass its own document id, so no saved issues are given back. A
        // lot the procedure does not list counts as 0 through the coalesce.
        return t->scalar(QStringLiteral("select coalesce(sum(STOC), 0) from ONLINESTOCCODIDART1('MARFA1', 3, 0, '%1') "
                                        "where ID = %2").arg(tmp).arg(lot)).toDouble();
    }
};

TEST_F(InvoiceSaveDb, ALeiInvoiceOverTwoLotsWritesEveryTable)
{
    // Six pieces do not fit in lot 101, which holds 3, so the goods are split into two lines of 3
    // and 3. Everything below follows from that: sale 6 x 20 = 120, VAT 22.80, cost 3 x 10 + 3 x
    // 12 = 66.
    Factura f = factura();
    adaugaMarfa(f, 6, 20);
    ASSERT_EQ(f.linii.size(), 2);
    // oldest lot first, each line holding its quantity in a work row others see
    EXPECT_EQ(f.linii[0].idStocIn, 101);
    EXPECT_EQ(f.linii[0].cantitate, 3);
    EXPECT_EQ(f.linii[1].idStocIn, 102);
    EXPECT_EQ(f.linii[1].cantitate, 3);
    EXPECT_EQ(f.linii[1].pozitia, 2);
    EXPECT_NE(f.linii[0].idIesTmp, 0);
    // Asked under a foreign temporary id before anything is saved: lot 102 has 5 pieces and the
    // work row holds 3, so another user may still take 2.
    EXPECT_EQ(disponibil(QStringLiteral("ALT"), 102), 2);

    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    // The last message logged is the save question, so nothing was reported after the user agreed.
    EXPECT_EQ(mesaje.log.back().text, QStringLiteral("Sigur salvez factura in baza de date"));
    EXPECT_EQ(f.nrDocument, QStringLiteral("101"));
    // The header carries the totals of both lines: 120 without VAT, 22.8 at 19%, 142.8 together.
    // In lei the currency columns repeat the lei values. IDJURNCONT must be the id returned in the
    // invoice, since the later checks find the note through it.
    EXPECT_EQ(rand(QStringLiteral("DOCIES"), QStringLiteral("IDDOC = %1").arg(f.idDoc),
                   {"NRDOC", "SERIADOC", "IDCLIENT", "VALFTVA", "VALTVA", "VALCTVA", "VALINVALUTA", "VALTVAVALUTA", "COTATVA",
                    "ISOPERAT", "IDJURNCONT", "CODFACTURA", "TIPFORMART", "SCADENTA", "MONEDA", "OPERATOR", "SAPTAMINA"}),
              (QStringList{"NRDOC=101", "SERIADOC=FV", "IDCLIENT=1", "VALFTVA=120", "VALTVA=22.8", "VALCTVA=142.8",
                           "VALINVALUTA=120", "VALTVAVALUTA=22.8", "COTATVA=19", "ISOPERAT=T",
                           "IDJURNCONT=" + QString::number(f.idJurnCont), "CODFACTURA=380", "TIPFORMART=A4",
                           "SCADENTA=2024-11-15", "MONEDA=RON", "OPERATOR=Ion Pop", "SAPTAMINA=null"}));
    const QStringList coloane{"CANTITATE", "PRETUNITAR", "VALOARE", "PREVINZFTVA", "PRETVINZCTVA", "VALOAREVINZ", "VALTVAVINZ",
                              "VALCTVA", "VALOAREADAOS", "TIPDOC", "TIPDOCSIR", "DESTINATIE", "COTATVA", "IDJURNBAZA",
                              "IDREZOLVCOM", "IDCLIENT", "NRDOC", "POZITIA"};
    // The issue row keeps cost and sale apart: 3 pieces at a cost of 10 give VALOARE 30, at a
    // price of 20 they give VALOAREVINZ 60, and VALOAREADAOS is the difference, 30. The price with
    // VAT is 20 x 1.19 = 23.8.
    EXPECT_EQ(rand(QStringLiteral("OUTART"), QStringLiteral("IDDOC = %1 and IDINDEX = 101").arg(f.idDoc), coloane),
              (QStringList{"CANTITATE=3", "PRETUNITAR=10", "VALOARE=30", "PREVINZFTVA=20", "PRETVINZCTVA=23.8",
                           "VALOAREVINZ=60", "VALTVAVINZ=11.4", "VALCTVA=71.4", "VALOAREADAOS=30", "TIPDOC=7",
                           "TIPDOCSIR=Factura fiscala", "DESTINATIE=Vinzare", "COTATVA=19", "IDJURNBAZA=1", "IDREZOLVCOM=0",
                           "IDCLIENT=1", "NRDOC=101", "POZITIA=1"}));
    // The second lot costs 12 a piece, so the same sale of 60 leaves a smaller margin: 60 - 36 =
    // 24. A cost taken from the first lot for both lines would show here.
    EXPECT_EQ(rand(QStringLiteral("OUTART"), QStringLiteral("IDDOC = %1 and IDINDEX = 102").arg(f.idDoc),
                   {"CANTITATE", "VALOARE", "VALOAREADAOS", "POZITIA"}),
              (QStringList{"CANTITATE=3", "VALOARE=36", "VALOAREADAOS=24", "POZITIA=2"}));

    // sale 120 + VAT 22.80 to the client, cost 66 out of stock
    const QMap<QString, QStringList> j = liniiNota(f.idJurnCont);
    ASSERT_EQ(j.size(), 3);
    // The sale line names its VAT, 22.8, in the tax amount, while the VAT line and the cost line
    // carry 0 there. The two lines on 4111 add up to the 142.8 the client owes.
    EXPECT_EQ(j.value("4111/707"), (QStringList{"120", "120", "22.8", "1", "RON", "T|Vanzari pe facturi"}));
    EXPECT_EQ(j.value("4111/4427"), (QStringList{"22.8", "22.8", "0", "2", "RON", "T|Vanzari pe facturi"}));
    EXPECT_EQ(j.value("607/371"), (QStringList{"66", "66", "0", "0", "RON", "T|Vanzari pe facturi"}));
    // Both lots are summed into one stock journal row of 66, tied to the note by IDJURNCONT. The
    // accounts appear as ids here: 60 and 30 are the pair 607/371 of the cost line.
    EXPECT_EQ(rand(QStringLiteral("JURNGEST112024"), QStringLiteral("IDJURNCONT = %1").arg(f.idJurnCont),
                   {"VALOARE", "IDCONTDEBIT", "IDCONTCREDIT", "IDCONTD", "IDCONTC", "OBS", "CODDOC", "TIPDOCUMENT"}),
              (QStringList{"VALOARE=66", "IDCONTDEBIT=60", "IDCONTCREDIT=30", "IDCONTD=901", "IDCONTC=902", "OBS=Factura vanzare nr. 101",
                           "CODDOC=10", "TIPDOCUMENT=Factura vanzare"}));
    // One history row for each of the three journal lines.
    EXPECT_EQ(count(QStringLiteral("select count(*) from ISTORICJURNAL where IDJURNCONT = %1").arg(f.idJurnCont)), 3);

    // the receivable: the total with VAT, to collect from the client
    EXPECT_EQ(rand(QStringLiteral("DOCUMENTE"), QStringLiteral("IDDOC = %1").arg(f.idDocument),
                   {"IDDOCFACT", "TOTAL", "FELDOCUMENT", "TIPDOCUMENT", "IDPARTENER", "IDCONT", "VALINVALUTA", "NRZILE",
                    "DATASCADENTEI", "IDJURNCONT", "ISEXTERN", "OBS"}),
              (QStringList{"IDDOCFACT=" + QString::number(f.idDoc), "TOTAL=142.8", "FELDOCUMENT=De incasat", "TIPDOCUMENT=4",
                           "IDPARTENER=1", "IDCONT=20", "VALINVALUTA=142.8", "NRZILE=0", "DATASCADENTEI=2024-11-15",
                           "IDJURNCONT=" + QString::number(f.idJurnCont), "ISEXTERN=null", "OBS=Alfa SRL /Data 15.11.2024"}));

    // the number is taken and the series advanced
    EXPECT_EQ(scalar(QStringLiteral("select ISALOCAT || IDPARTENER from SERIIGENERATENEW where ID = 10")), QStringLiteral("T1"));
    EXPECT_EQ(scalar(QStringLiteral("select NRCURENT from SERIIDOCUMENTENEW where ID = 1")), QStringLiteral("101"));

    // once the window has closed the stock shows the issues alone
    inchide(f.idDocTmp);
    // Had the issue rows not taken over from the work rows, closing would have put the goods back
    // and the lots would show 3 and 5 again.
    EXPECT_EQ(disponibil(QStringLiteral("ALT"), 101), 0);
    EXPECT_EQ(disponibil(QStringLiteral("ALT"), 102), 2);
}

TEST_F(InvoiceSaveDb, AEuroInvoiceCarriesItsCurrencyIntoTheRowsAndTheJournal)
{
    // Two pieces at 5 EUR make 10 EUR. At 4.9757 that is 49.757, stored as 49.76 lei; the VAT is
    // 19% of it, 9.4544, stored as 9.45, which gives 59.21 with VAT.
    Factura f = factura();
    f.moneda = f.denumireMoneda = QStringLiteral("EUR");
    f.curs = 4.9757;
    adaugaMarfa(f, 2, 5);
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    // a domestic sale in a currency is asked about
    EXPECT_EQ(mesaje.log[mesaje.log.size() - 2].text,
              QStringLiteral("Vanzare cu livrare interna dar moneda este nu este in  RON !!! Continuati ???"));
    EXPECT_EQ(rand(QStringLiteral("DOCIES"), QStringLiteral("IDDOC = %1").arg(f.idDoc),
                   {"VALFTVA", "VALTVA", "VALCTVA", "VALINVALUTA", "VALTVAVALUTA", "CURSVAL", "MONEDA"}),
              (QStringList{"VALFTVA=49.76", "VALTVA=9.45", "VALCTVA=59.21", "VALINVALUTA=10", "VALTVAVALUTA=1.9",
                           "CURSVAL=4.9757", "MONEDA=EUR"}));
    // Unit prices in lei keep four decimals and are not rounded to cents like the values: 5 x
    // 4.9757 = 24.8785, and with VAT 29.6054.
    EXPECT_EQ(rand(QStringLiteral("OUTART"), QStringLiteral("IDDOC = %1").arg(f.idDoc),
                   {"PRETINVALUTA", "VALINVALUTA", "CURSVALUTAR", "VALTVAVALUTA", "PREVINZFTVA", "PRETVINZCTVA"}),
              (QStringList{"PRETINVALUTA=5", "VALINVALUTA=10", "CURSVALUTAR=4.9757", "VALTVAVALUTA=1.9",
                           "PREVINZFTVA=24.8785", "PRETVINZCTVA=29.6054"}));
    // the sale takes the line's own currency value; the others the lei value / the rate
    // the receivable in the currency: 59.21 / 4.9757 = 11.8998 to the even cent
    EXPECT_EQ(rand(QStringLiteral("DOCUMENTE"), QStringLiteral("IDDOC = %1").arg(f.idDocument), {"TOTAL", "VALINVALUTA", "SIMBOLMONEDA"}),
              (QStringList{"TOTAL=59.21", "VALINVALUTA=11.9", "SIMBOLMONEDA=EUR"}));
    const QMap<QString, QStringList> j = liniiNota(f.idJurnCont);
    // The first five entries leave out the document type, which the lei invoice has already
    // checked. The sale shows 10 EUR, the line's own value.
    EXPECT_EQ(j.value("4111/707").mid(0, 5), (QStringList{"49.76", "10", "9.45", "1", "EUR"}));
    EXPECT_EQ(j.value("4111/4427").mid(0, 2), (QStringList{"9.45", "1.9"}));
    // The cost is a lei amount, 2 pieces of lot 101 at 10, turned into currency through the rate:
    // 20 / 4.9757 = 4.0195, so 4.02. The VAT above goes the same way: 9.45 / 4.9757 = 1.899, so
    // 1.9.
    EXPECT_EQ(j.value("607/371").mid(0, 2), (QStringList{"20", "4.02"}));
}

TEST_F(InvoiceSaveDb, AnImmediateReceiptSettlesTheReceivable)
{
    Factura f = factura();
    adaugaMarfa(f, 2, 50);   // 100 + 19 VAT
    // A reference into the invoice, not a copy: the save writes the receipt's document and journal
    // ids there, and the checks below read them through the same name.
    IncasareImediata& i = f.incasare;
    i.activa = true;
    i.idContIncasare = 70;
    i.contIncasare = QStringLiteral("5311");
    i.idNota = 1;
    i.nrDocument = QStringLiteral("CH 7");
    i.data = QDate(2024, 11, 16);
    // The receipt covers the whole invoice, 119 lei. As the currency is the leu, both amounts are
    // equal.
    i.sumaRon = i.sumaValuta = 119;
    i.explicatii = QStringLiteral("Incasat la livrare");
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    // The cash document credits account id 20, the same client account the receivable is kept on,
    // and points back to the invoice through IDDOCFACTURA.
    EXPECT_EQ(rand(QStringLiteral("OPERATIUNICASA"), QStringLiteral("IDDOC = %1").arg(i.idDoc),
                   {"NRDOC", "TIPOPERATIE", "VALOARE", "IDCONTD", "IDCONTC", "IDPARTENER", "IDJURNCONT", "IDDOCFACTURA", "DIFCURS"}),
              (QStringList{"NRDOC=CH 7", "TIPOPERATIE=Incasare prin casa", "VALOARE=119", "IDCONTD=70", "IDCONTC=20",
                           "IDPARTENER=1", "IDJURNCONT=" + QString::number(i.idJurnCont),
                           "IDDOCFACTURA=" + QString::number(f.idDoc), "DIFCURS=F"}));
    // This row is what ties the receipt to the receivable. IDDOCFACT holds the id of the
    // receivable here (idDocument), not that of the invoice (idDoc); IDDOCTREZ and IDJURNCONTNEW
    // lead to the cash document and its note.
    EXPECT_EQ(rand(QStringLiteral("PTREZORERIE"), QStringLiteral("IDDOCFACT = %1").arg(f.idDocument),
                   {"SUMA", "FELDOC", "TIPDOC", "IDDOCTREZ", "IDJURNCONTNEW", "TOTALDOC", "CONTDEBIT", "CONTCREDIT"}),
              (QStringList{"SUMA=119", "FELDOC=Incasare", "TIPDOC=Incasare prin casa", "IDDOCTREZ=" + QString::number(i.idDoc),
                           "IDJURNCONTNEW=" + QString::number(i.idJurnCont), "TOTALDOC=119", "CONTDEBIT=5311",
                           "CONTCREDIT=4111"}));
    // the receipt's own note: cash to the client
    EXPECT_EQ(liniiNota(i.idJurnCont).value("5311/4111"), (QStringList{"119", "119", "0", "0", "RON", "CS|Incasari prin casa"}));
    // nothing left to collect
    platform::db::Transaction tr(t->db);
    // The date asked for lies after the receipt of 16 November, so the receipt falls within the
    // period looked at.
    const shell::Remainder rest = partide.rest(tr, f.idDocument, QDate(2024, 11, 30));
    EXPECT_DOUBLE_EQ(rest.lei, 0);
    // The receipt has a note id of its own, with a single journal line and so a single history
    // row, apart from the invoice's three.
    EXPECT_EQ(count(QStringLiteral("select count(*) from ISTORICJURNAL where IDJURNCONT = %1").arg(i.idJurnCont)), 1);
}

// Reopened on connection A, the invoice holds its issues again as work rows
// while its issue rows stay: B still sees each lot's remainder once.
TEST_F(InvoiceSaveDb, PaymentsReceivedBeforeSettleTheReceivableWithTheirOwnCalendar)
{
    Factura f = factura();
    adaugaMarfa(f, 1, 100);   // 119 with VAT
    // A payment already booked elsewhere: it brings the ids of its treasury document and note, 77
    // and 78, and the save is expected to copy them into the settlement row as they are.
    PlataAnterioara p;
    p.tipDocument = QStringLiteral("Efect de incasare");
    p.nrDoc = QStringLiteral("BO 12");
    // Chosen in another year than the invoice so that the two dates cannot be confused: 31 March
    // 2026 gives month 3, quarter 1 and ISO week 14, while the invoice is of November 2024.
    p.data = QDate(2026, 3, 31);
    // The payment document is worth 500, of which 100 goes to this invoice. The remainder must use
    // the 100.
    p.totalDoc = 500;
    p.suma = p.sumaValuta = 100;
    p.idPartener = 1;
    p.idDocTrezorerie = 77;
    p.idJurnCont = 78;
    p.contDebit = QStringLiteral("5113");
    p.contCredit = QStringLiteral("4111");
    f.plati << p;
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    // Calendar and number come from the payment, but EXPLICATII names the invoice being settled,
    // 101/15.11.2024.
    EXPECT_EQ(rand(QStringLiteral("PTREZORERIE"), QStringLiteral("IDDOCFACT = %1").arg(f.idDocument),
                   {"SUMA", "TIPDOC", "NRDOC", "IDDOCTREZ", "IDJURNCONTNEW", "LUNA", "TRIMESTRU", "AN", "SAPTAMINA", "EXPLICATII"}),
              (QStringList{"SUMA=100", "TIPDOC=Efect de incasare", "NRDOC=BO 12", "IDDOCTREZ=77", "IDJURNCONTNEW=78", "LUNA=3",
                           "TRIMESTRU=1", "AN=2026", "SAPTAMINA=14", "EXPLICATII=101/15.11.2024"}));
    platform::db::Transaction tr(t->db);
    // 119 - 100 = 19 is left. The date is the end of 2026 because the payment itself is dated in
    // that year.
    EXPECT_DOUBLE_EQ(partide.rest(tr, f.idDocument, QDate(2026, 12, 31)).lei, 19);
}

TEST_F(InvoiceSaveDb, AReopenedInvoiceCountsItsLotsOnceForOthers)
{
    Factura f = factura();
    adaugaMarfa(f, 6, 20);
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    // The first window's work rows must go first. Otherwise they would weigh on the lots together
    // with the saved issues and hide what reopening does.
    inchide(f.idDocTmp);

    // A second connection to the same database reopens the invoice, while the stock is read
    // through the fixture's own connection, as another user would. It is declared before its
    // transactions, so it is destroyed after them.
    platform::db::Database a;
    a.setPath(t->path);
    a.open();
    platform::db::Transaction ra(a), wa(a);
    // Loading also reserves the lines again under the new temporary id R1, hence the write
    // transaction beside the read one. An empty result means the invoice could not be loaded.
    const std::optional<Factura> g = incarcaFactura(ra, wa, f.idDoc, QStringLiteral("R1"), mesaje);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->mod, ModDeschidere::Modificare);
    EXPECT_EQ(g->nrDocInitial, QStringLiteral("101"));
    EXPECT_EQ(g->idDocument, f.idDocument);
    EXPECT_EQ(g->idJurnCont, f.idJurnCont);
    ASSERT_EQ(g->linii.size(), 2);
    EXPECT_EQ(g->linii[1].idStocIn, 102);
    // Cost and sale must not change places on loading: 36 is 3 pieces at the cost of 12, 60 is 3
    // pieces at the price of 20.
    EXPECT_EQ(g->linii[1].valoareFtva, 36);
    EXPECT_EQ(g->linii[1].valVinzFtva, 60);
    // A reopened line carries two links: to the saved issue row, which a later save rewrites, and
    // to the new work row that holds the stock meanwhile.
    EXPECT_NE(g->linii[1].idIndexOut, 0);
    EXPECT_NE(g->linii[1].idIesTmp, 0);
    ra.commit();

    // For others lot 102 stands at 5 - 3 = 2. Counting both the issue row and the work row would
    // give 5 - 3 - 3 = -1.
    EXPECT_EQ(disponibil(QStringLiteral("ALT"), 102), 2);
    EXPECT_EQ(disponibil(QStringLiteral("ALT"), 101), 0);
    // the invoice itself: its saved issues given back, its work rows taken
    EXPECT_EQ(t->scalar(QStringLiteral("select sum(STOC) from ONLINESTOCCODIDART1('MARFA1', 3, %1, 'R1') where ID = 102")
                            .arg(f.idDoc)).toDouble(), 2);
}

TEST_F(InvoiceSaveDb, AModifiedInvoiceRewritesItsRowsUnderTheSameIds)
{
    Factura f = factura();
    adaugaMarfa(f, 6, 20);
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    inchide(f.idDocTmp);
    // The count helper simply returns the first value as an integer, so here it fetches the id of
    // the issue row of lot 101 for comparison after the second save.
    const int idIesire = count(QStringLiteral("select ID from OUTART where IDINDEX = 101"));
    // Marks the stored invoice as authorised and made by someone else. The second save must keep
    // the first operator and put the authorisation back to 0.
    t->exec(QStringLiteral("update DOCIES set AUTORIZARE = 1, OPERATOR = 'Primul' where IDDOC = %1").arg(f.idDoc));

    platform::db::Transaction r(t->db), w(t->db);
    // The reopened copy has its own temporary id, M1, and it is this copy that is edited and
    // saved. The object f stays as first saved and serves as the reference for the ids.
    std::optional<Factura> g = incarcaFactura(r, w, f.idDoc, QStringLiteral("M1"), mesaje);
    ASSERT_TRUE(g);
    r.commit();
    // The first line keeps its 3 pieces and gets a price of 30, so the invoice goes from 142.8 to
    // 107.1. Taking out the last line also removes lot 102 and its cost of 36.
    editeazaValoare(g->linii[0], CelulaValoare::PretFaraTva, 30, 1);   // 90 + 17.10
    g->linii.removeLast();
    ASSERT_TRUE(salveaza(*g)) << mesaje.lastText().toStdString();
    EXPECT_EQ(mesaje.log.back().text, QStringLiteral("Sigur salvez modific factura in baza de date"));
    EXPECT_EQ(g->idDoc, f.idDoc);
    EXPECT_EQ(g->idJurnCont, f.idJurnCont);
    EXPECT_EQ(rand(QStringLiteral("DOCIES"), QStringLiteral("IDDOC = %1").arg(f.idDoc),
                   {"NRDOC", "VALFTVA", "VALTVA", "VALCTVA", "OPERATOR", "AUTORIZARE", "STATUSAUTORIZARE"}),
              (QStringList{"NRDOC=101", "VALFTVA=90", "VALTVA=17.1", "VALCTVA=107.1", "OPERATOR=Primul", "AUTORIZARE=0",
                           "STATUSAUTORIZARE=null"}));
    // the kept line keeps its issue row, the removed one loses it
    EXPECT_EQ(count(QStringLiteral("select count(*) from OUTART where IDDOC = %1").arg(f.idDoc)), 1);
    EXPECT_EQ(count(QStringLiteral("select ID from OUTART where IDDOC = %1").arg(f.idDoc)), idIesire);
    EXPECT_EQ(scalar(QStringLiteral("select UPG from OUTART where ID = %1").arg(idIesire)), QStringLiteral("T"));
    // the note written again under its id, the receivable rewritten
    const QMap<QString, QStringList> j = liniiNota(f.idJurnCont);
    ASSERT_EQ(j.size(), 3);
    // The first entry is the lei value. The cost drops from 66 to 30, the 3 pieces of lot 101 at
    // 10.
    EXPECT_EQ(j.value("4111/707").first(), QStringLiteral("90"));
    EXPECT_EQ(j.value("607/371").first(), QStringLiteral("30"));
    EXPECT_EQ(rand(QStringLiteral("JURNGEST112024"), QStringLiteral("IDJURNCONT = %1").arg(f.idJurnCont), {"VALOARE"}),
              QStringList{"VALOARE=30"});
    // Counted over the whole table: a rewrite that added a row and left the old 66 in place would
    // give 2.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNGEST112024")), 1);
    EXPECT_EQ(rand(QStringLiteral("DOCUMENTE"), QStringLiteral("IDDOC = %1").arg(f.idDocument), {"TOTAL", "IDDOCFACT"}),
              (QStringList{"TOTAL=107.1", "IDDOCFACT=" + QString::number(f.idDoc)}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOCUMENTE")), 1);
    // no number allocated by a modification
    EXPECT_EQ(count(QStringLiteral("select count(*) from SERIIGENERATENEW where ISALOCAT = 'T'")), 1);
}

TEST_F(InvoiceSaveDb, ShortageAndEmptyStockAddNothing)
{
    Factura f = factura();
    // The two lots hold 3 + 5 = 8 pieces. A request for 9 is refused as a whole: no line is added
    // for the 8 that could be served.
    adaugaMarfa(f, 9, 20);
    EXPECT_TRUE(f.linii.isEmpty());
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Pentru articolul MARFA1 stocul este de  8  !!!"));
    adaugaMarfa(f, 8, 20);
    ASSERT_EQ(f.linii.size(), 2);
    // All 8 pieces are now held by this invoice's own work rows though nothing has been saved, so
    // one more piece meets an empty stock, which has a message of its own.
    adaugaMarfa(f, 1, 20);
    EXPECT_EQ(f.linii.size(), 2);
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Pentru articolul MARFA1 stocul este zero ! "));
}

// An e-invoice with the client's place filled, delivered at the client's seat.
void efacturaLaSediu(Factura& f, const QString& judet, const QString& codJudet)
{
    // Fills in the collection code, the client's county, town and seat, leaving the county of
    // delivery and its code to the caller. Passing one of the two empty makes that field the sole
    // gap.
    f.efactura = f.livrareLaSediu = true;
    f.codIncasare = QStringLiteral("42");
    f.judetul = f.localitate = f.sediu = QStringLiteral("IASI");
    f.codJudet = QStringLiteral("IS");
    f.judetLivrare = judet;
    f.codJudetLivrare = codJudet;
}

TEST_F(InvoiceSaveDb, ChecksStopAtTheFirstFailureWithNothingWritten)
{
    // One way to spoil an otherwise valid invoice, with the title and text of the message the save
    // must stop at.
    struct Case {
        const char* name;
        std::function<void(Factura&)> change;
        QString titlu, text;
    };
    const QList<Case> cases = {
        {"no number", [](Factura& f) { f.nrDocument = QStringLiteral(" "); }, "Facturare", "Introduceti nr documentului"},
        {"another month", [](Factura& f) { f.data = QDate(2024, 12, 1); }, "KORVANE", "Trebuie introdus luna si anul curent"},
        {"no client", [](Factura& f) { f.idPartener = 0; }, "Facturare", "Introduceti datele privind destinatia."},
        {"no lines", [](Factura& f) { f.linii.clear(); }, "Facturare", "Nu sunt introduse articole sau servicii. Nu am ce salva"},
        {"no client account", [](Factura& f) { f.idContClient = 0; }, "Facturare",
         "Introduceti contul contabil corespunzator clientului !!!!"},
        {"no quantity on line 2", [](Factura& f) { f.linii[1].cantitate = 0; }, "Facturare",
         "Introduceti cantitatea la pozitia  2"},
        {"e-invoice seat, no county", [](Factura& f) { efacturaLaSediu(f, {}, QStringLiteral("IS")); },
         "Facturare", "Introduceti judetul de livrare a clientului  pentru E-factura (Ex: IS) "},
        {"e-invoice seat, no code", [](Factura& f) { efacturaLaSediu(f, QStringLiteral("IASI"), {}); },
         "Facturare", "Introduceti judetul de livrare a clientului  pentru E-factura (Ex: IS) "},
        {"receipt without account", [](Factura& f) { f.incasare.activa = true; }, "Facturare ",
         "Introduceti cont  trezorerie pentru incasare !!!"},
        {"number stored already", [](Factura& f) {
             // With the series switched off the typed number is used as it is, so it meets the
             // stored invoice 7 of series FV. With the series on, the save would take a number
             // from the range instead.
             f.nrDinSerie = false;
             f.nrDocument = QStringLiteral("7");
         }, "Facturi",
         " Factura cu nr. 7 si seria FV este in baza de date  "},
    };
    // The stored invoice the last case collides with. It is also the single row the count after
    // the loop expects.
    t->exec(QStringLiteral("insert into DOCIES (IDDOC, NRDOC, SERIADOC, IDCLIENT) values (999, '7', 'FV', 1)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so a message left by the case before cannot pass for this one's.
        mesaje.log.clear();
        Factura f = factura(QStringLiteral("K") + QString::fromLatin1(c.name));
        adaugaMarfa(f, 4, 20);
        c.change(f);
        EXPECT_FALSE(salveaza(f));
        ASSERT_FALSE(mesaje.log.empty());
        EXPECT_EQ(mesaje.last().titlu, c.titlu);
        EXPECT_EQ(mesaje.last().text, c.text);
        // Gives the 4 pieces back. Without it two cases would use up all 8, and from the third on
        // no line would be added.
        inchide(f.idDocTmp);
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOCIES")), 1);
    // The checks run before a number is taken: ten refused invoices leave the whole range free.
    EXPECT_EQ(count(QStringLiteral("select count(*) from SERIIGENERATENEW where ISALOCAT is not null")), 0);
}

TEST_F(InvoiceSaveDb, NoTemplateNoSave)
{
    // Without templates the accounts of the note cannot be found, and the save must stop before it
    // stores the invoice.
    t->exec(QStringLiteral("delete from SABLOANE"));
    Factura f = factura();
    adaugaMarfa(f, 1, 20);
    EXPECT_FALSE(salveaza(f));
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Nu pot efectua nota contabila . Nu gasesc un sablon sau sablonul este incorect !!! "));
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOCIES")), 0);
    // without the note the same invoice is stored, with no journal entry
    f.notaContabila = false;
    // The same object is saved again after the refusal, so the failed attempt must leave it fit
    // for another try.
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    EXPECT_EQ(rand(QStringLiteral("DOCIES"), QStringLiteral("IDDOC = %1").arg(f.idDoc), {"IDJURNCONT", "ISOPERAT"}),
              (QStringList{"IDJURNCONT=null", "ISOPERAT=null"}));
    EXPECT_EQ(rand(QStringLiteral("OUTART"), QStringLiteral("IDDOC = %1").arg(f.idDoc), {"IDJURNCONT", "OPERATORCONTAB"}),
              (QStringList{"IDJURNCONT=null", "OPERATORCONTAB=null"}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024")), 0);
}

// Each line takes its own template's note type, and the templates found are
// remembered for the invoice.
TEST_F(InvoiceSaveDb, EachLineTakesItsTemplatesNoteTypeAndTheTemplatesAreCached)
{
    // A second template for goods kept on account 345, whose sale line has note type 90. The
    // fixture's own template serves account 371 with note type 1.
    admin::test::runAll(t->db, {
        QStringLiteral("insert into NOMNOTE (IDNOTA, NRNOTA) values (90, 90)"),
        QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                       "values (35, '345', 'Produse finite', 3, 34, 0, 'F', 0, 1)"),
        QStringLiteral("insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, TVALAINCASARE) values (2, '345', '4111', 'Vinzari', 0)"),
        QStringLiteral("insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) "
                       "values (2, 1, '4111', '707', 'Valoare fara TVA la vinzare', 90)"),
    });
    Factura f = factura();
    adaugaMarfa(f, 1, 20);
    // A copy of the first line, differing just in its stock account, so the choice of template can
    // depend on nothing else.
    LinieMarfa produs = f.linii[0];
    produs.idContGest = 35;
    produs.contGest = QStringLiteral("345");
    f.linii << produs;
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select list(distinct IDNOTA) from NCTEMP where IDDOC = 'T1'")), u"1,90");
    // Reads as account asked for, template source that matched, template id. Account 371 is served
    // by the pattern 37* of template 1, account 345 by the exact source of template 2. The inner
    // order fixes the sequence in which the list is joined.
    EXPECT_EQ(scalar(QStringLiteral("select list(SURSA || '>' || VSURSA || ':' || IDSABLON, ' ') from "
                                    "(select * from CACHESABLOANE where IDDOC = 'T1' and DEST = '4111' order by IDSABLON)")),
              u"371>37*:1 345>345:2");
}

TEST_F(InvoiceSaveDb, TheSeriesNumberIsTakenAtSavingAndStaysTakenWhenTheInvoiceFails)
{
    // another user took 101 after this invoice showed it
    t->exec(QStringLiteral("update SERIIGENERATENEW set ISALOCAT = 'T' where ID = 10"));
    Factura f = factura();
    adaugaMarfa(f, 1, 20);
    f.linii[0].idStocIn = 999;   // a lot that is gone: the main unit fails
    EXPECT_FALSE(salveaza(f));
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Vanzari"));
    // 101 is gone, so the save moves on to the next free number and shows it in the invoice, even
    // though the rows themselves fail afterwards.
    EXPECT_EQ(f.nrDocument, QStringLiteral("102"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOCIES")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from OUTART")), 0);
    // The number is taken in a unit of its own, before the invoice rows are written. Undoing the
    // rows therefore does not free it, and no other user can have been given the same number
    // meanwhile.
    EXPECT_EQ(scalar(QStringLiteral("select ISALOCAT from SERIIGENERATENEW where ID = 11")), QStringLiteral("T"));

    f.linii[0].idStocIn = 101;
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    // The retry does not go back to 102, which stays used without an invoice. Gaps in the series
    // are accepted, doubles are not.
    EXPECT_EQ(f.nrDocument, QStringLiteral("103"));
    EXPECT_EQ(scalar(QStringLiteral("select NRDOC from DOCIES")), QStringLiteral("103"));

    // none left: nothing written
    Factura g = factura(QStringLiteral("T2"));
    // The fixture's range ends at 103 and all three numbers are now taken, so 104 has no row to
    // allocate.
    g.nrDocument = QStringLiteral("104");
    adaugaMarfa(g, 1, 20);
    EXPECT_FALSE(salveaza(g));
    EXPECT_EQ(mesaje.last().text,
              QStringLiteral("Nr. si seria aleasa din plaja de facturi nu mai este disponibila !!! Selectati alt de numar !!! "));
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOCIES")), 1);
}

// Twenty users save invoices of one series at once: each gets its own number,
// every invoice is stored.
TEST_F(InvoiceSaveDb, ConcurrentSaversOfOneSeriesNeverShareANumber)
{
    constexpr int kUsers = 20;
    // The 8 pieces of the fixture are too few for twenty invoices of one piece, so a lot of 100 is
    // added. A shortage must not be what makes a saver fail.
    admin::test::runAll(t->db, {QStringLiteral("insert into INART (ID, IDPROD, IDINDEX, CANTITATE, IDGESTIONAR, DATA, "
                                               "PRETUNITAR, IDGESTCONT, IDUM) values (103, 'MARFA1', 3, 100, 3, '2024-09-01', "
                                               "10, 30, 901)")});
    // Numbers 101 to 103 exist already under ids 10 to 12. The loop adds 104 to 123 under ids 13
    // to 32, so there are 23 numbers for 20 savers.
    for (int i = 3; i < kUsers + 3; ++i)
        t->exec(QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE) values (%1, 1, 'FV', '%2')")
                    .arg(10 + i).arg(101 + i));
    // The invoices are built on the main thread through the shared fixture, each under its own
    // temporary id. The list must not grow once the threads run, since each works on its own
    // element in place.
    QList<Factura> facturi;
    for (int i = 0; i < kUsers; ++i) {
        facturi << factura(QStringLiteral("U%1").arg(i));
        adaugaMarfa(facturi.last(), 1, 20);
    }
    // Integers and not booleans: a vector of bool packs several results into one word, and threads
    // writing neighbouring entries would race.
    std::vector<int> rezultate(kUsers, 0);
    std::vector<std::thread> fire;
    for (int i = 0; i < kUsers; ++i)
        fire.emplace_back([&, i] {
            // Each saver has its own connection, transactions and message log, as separate users
            // would. The posting, receivables and journal objects of the fixture are shared by all
            // threads.
            platform::db::Database db;
            db.setPath(t->path);
            db.open();
            shell::ScriptedMessages m;
            // Answers are queued beforehand because nobody can reply to a question inside a
            // thread.
            for (int k = 0; k < 8; ++k)
                m.answer(true);
            platform::db::Transaction w(db), r(db);
            MediuSalvare env{db, w, r, m, QStringLiteral("U%1").arg(i), QStringLiteral("STATIE"), QStringLiteral("11"),
                             QStringLiteral("2024"), postare, partide, jurnal, {901, 902}};
            rezultate[i] = salveazaFactura(facturi[i], env) ? 1 : 0;
            if (!rezultate[i] && !m.log.empty())
                ADD_FAILURE() << m.log.back().titlu.toStdString() << ": " << m.log.back().text.toStdString();
        });
    // The results, the invoices and the captured locals may be used again, or go out of scope,
    // only after the threads have ended.
    for (std::thread& f : fire)
        f.join();
    EXPECT_EQ(std::count(rezultate.begin(), rezultate.end(), 1), kUsers);
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOCIES")), kUsers);
    // The row count alone would not notice two invoices with one number. The distinct count does,
    // and the count of taken numbers below shows that none was spent without an invoice.
    EXPECT_EQ(count(QStringLiteral("select count(distinct NRDOC) from DOCIES")), kUsers);
    EXPECT_EQ(count(QStringLiteral("select count(*) from SERIIGENERATENEW where ISALOCAT = 'T'")), kUsers);
    EXPECT_EQ(count(QStringLiteral("select count(*) from OUTART")), kUsers);
}

} // namespace
} // namespace sales::test
