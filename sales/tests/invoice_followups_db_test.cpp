/*
 * Checks what can be done with an invoice after it is stored: allocating its deliveries to
 * customer orders, entering lines in custody or in the product guarantees, and marking serials as
 * sold. Each test stores an invoice through salvata(), adds the orders or other rows it needs with
 * plain SQL, and calls the function under test. The results are then read back from the tables,
 * often joined by SQL into one string, so that a single comparison covers several rows or columns.
 * Because salvata() splits 6 units over two lots, tests address a line through linie() and its
 * lot.
 */
#include "sales/invoice_followups.h"
#include "sales/invoice_serials.h"
#include "sales/tests/invoice_fixture.h"

namespace sales::test {
namespace {

class InvoiceFollowupsDb : public InvoiceFixture {
protected:
    // The base SetUp comes first because it prepares the database queried here. The table is
    // created only when the catalogue lacks it, since creating an existing one would fail;
    // unquoted names are stored there in upper case, hence the spelling in the query.
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        // the serials table comes with the register's deletion; a stand-in until then
        if (count(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'SERIIUNICE'")) == 0)
            admin::test::runAll(t->db, {QStringLiteral("create generator GSERIIUNICE"),
                                        QStringLiteral("create table SERIIUNICE (ID integer not null primary key, SERIA varchar(100), "
                                                       "IDDISPLIV integer, NRFACTURA varchar(30), DATAVINZ date, CLIENT varchar(250), "
                                                       "IDPARTENER integer, IDDOCFACT integer, ISFACTURAT integer, IDCONTRACT integer, "
                                                       "IDINDEXCOMCLIENT integer, IDINDEXOUT integer)")});
    }

    // A stored invoice of 6 units: 3 from lot 101 (line 1) and 3 from lot 102 (line 2).
    int salvata(const QString& tmp = QStringLiteral("T1"))
    {
        Factura f = factura(tmp);
        f.notaContabila = false;
        // The first invoice keeps 101 from the series; the second becomes 502 and the third 503,
        // typed in by hand. This keeps the numbers apart, as factura() hands out 101 each time.
        if (++facturi_ > 1) {   // the series has three numbers
            f.nrDinSerie = false;
            f.nrDocument = QString::number(500 + facturi_);
        }
        adaugaMarfa(f, 6, 20);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // After a failed save the id is still returned, so later failures in the test may only be
        // consequences.
        EXPECT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
        return f.idDoc;
    }
    // `lot` is the ID of the INART row (101 or 102), not its IDINDEX (1 or 2). count() serves here
    // to fetch one integer, the id of the line.
    int linie(int idDoc, int lot)
    {
        return count(QStringLiteral("select ID from OUTART where IDDOC = %1 and IDINDEX = %2").arg(idDoc).arg(lot));
    }
    // A customer-order position of client 1 for the item.
    void comanda(int id, double cantitate, const char* livrare, int idClient = 1)
    {
        // arg() replaces every occurrence of the same marker, so id 5 also gives order number '5'
        // and the client's number 'C-5'.
        t->exec(QStringLiteral("insert into COMENZICLIENTI (ID, NRCOMANDA, NRCOMCLIENT, IDCLIENT, IDPROD, CANTITATE, DATALIV) "
                               "values (%1, '%1', 'C-%1', %2, 'MARFA1', %3, '%4')")
                    .arg(id).arg(idClient).arg(cantitate).arg(QLatin1String(livrare)));
    }
    // The allocations as "position:quantity" in the order of their ids; empty when the invoice has
    // none.
    QString alocari(int idDoc)
    {
        return scalar(QStringLiteral("select list(IDCOMLIV || ':' || cast(CANTREZ as integer), ' ') from "
                                     "(select IDCOMLIV, CANTREZ from COMENZILIVRATE where IDDOC = %1 order by ID)").arg(idDoc));
    }
    // The allocation state, a slash, then the allocated quantity of each line by position, such as
    // "1/3,3". An empty state shows as -1, because joining a null would make the whole string
    // null.
    QString stare(int idDoc)
    {
        return scalar(QStringLiteral("select coalesce(ISREPARTIZAT, -1) || '/' || (select list(cast(CANTREP as integer), ',') "
                                     "from (select CANTREP from OUTART where IDDOC = %1 order by POZITIA)) from DOCIES where IDDOC = %1")
                          .arg(idDoc));
    }
    // Counts the invoices of one test; the framework builds a new fixture object for each test, so
    // it starts from 0 again.
    int facturi_ = 0;

    // Each run has its own transaction, which ends before the caller reads the tables.
    void repartizeaza(const QList<int>& ids)
    {
        platform::db::Transaction w(t->db);
        RepartizeazaLivrari(w, mesaje, ids, QStringLiteral("Ion Pop"));
    }
};

TEST_F(InvoiceFollowupsDb, DeliveriesGoToTheEarliestOpenPositionsOfTheClient)
{
    const int id = salvata();
    comanda(1, 8, "2024-11-20");
    comanda(2, 4, "2024-11-05");   // promised earlier: served first
    // It has the earliest date and the largest quantity, so it would be served first if the client
    // were not considered.
    comanda(3, 50, "2024-11-01", 2);   // another client's
    repartizeaza({id});
    // line 1 (3) from position 2; line 2 (3): 1 more from position 2, then 2 from position 1
    EXPECT_EQ(alocari(id), QStringLiteral("2:3 2:1 1:2"));
    // State 1 goes with both lines covered in full, 3 of 3 each.
    EXPECT_EQ(stare(id), QStringLiteral("1/3,3"));
    // The pieces are joined without blanks: Factura, type 2, client 1, number 101. Only one
    // allocation points to position 1, so the query yields one row.
    EXPECT_EQ(scalar(QStringLiteral("select TIPDOCUMENT || IDTIPDOC || IDCLIENT || NRDOCLIV from COMENZILIVRATE where IDCOMLIV = 1")),
              QStringLiteral("Factura21101"));

    // a second run passes over an allocated invoice
    repartizeaza({id});
    EXPECT_EQ(alocari(id), QStringLiteral("2:3 2:1 1:2"));

    // the undo removes only the invoice's rows of type 2
    t->exec(QStringLiteral("insert into COMENZILIVRATE (ID, IDCOMLIV, CANTREZ, IDDOC, IDTIPDOC) values (900, 1, 1, %1, 5)").arg(id));
    {
        platform::db::Transaction w(t->db);
        AnuleazaRepartizarea(w, mesaje, {id});
    }
    // What is left is the row of type 5 inserted by hand; the three allocations of type 2 are
    // gone.
    EXPECT_EQ(alocari(id), QStringLiteral("1:1"));
    // The undo also resets the state and the quantities on the lines, not just the allocation
    // rows.
    EXPECT_EQ(stare(id), QStringLiteral("0/0,0"));
}

TEST_F(InvoiceFollowupsDb, TheAllocationStateFollowsWhatWasAllocated)
{
    struct Caz {
        double deschis;       // open on the one position
        const char* stare;
    };
    // 6 units now fit in lot 101, so stare() shows one quantity instead of two. The four invoices
    // of this test take 24 units together.
    t->exec(QStringLiteral("update INART set CANTITATE = 300 where ID = 101"));   // each invoice one line from lot 101
    // Of 6 units sold, nothing open leaves state 0, 4 open gives the partial state 2, and 6 open
    // gives the full state 1.
    for (const Caz& c : {Caz{0, "0/0"}, Caz{4, "2/4"}, Caz{6, "1/6"}}) {
        SCOPED_TRACE(c.stare);
        // Clears the previous case, so that position 1 can be entered again with nothing allocated
        // to it.
        t->exec(QStringLiteral("delete from COMENZILIVRATE"));
        t->exec(QStringLiteral("delete from COMENZICLIENTI"));
        const int id = salvata(QStringLiteral("T%1").arg(c.deschis));
        // The case with 0 has no order position at all, rather than one with a zero quantity.
        if (c.deschis > 0)
            comanda(1, c.deschis, "2024-11-05");
        repartizeaza({id});
        EXPECT_EQ(stare(id), QLatin1String(c.stare));
    }
    // an invoice whose state is empty is passed over
    const int id = salvata(QStringLiteral("TN"));
    t->exec(QStringLiteral("update DOCIES set ISREPARTIZAT = null where IDDOC = %1").arg(id));
    // 10 units are open for the 6 sold, so only the empty state can explain that nothing is
    // allocated.
    comanda(7, 10, "2024-11-05");
    repartizeaza({id});
    EXPECT_EQ(alocari(id), QString());
}

TEST_F(InvoiceFollowupsDb, CustodyRowsComeAndGoWithTheirLines)
{
    const int id = salvata();
    const int l1 = linie(id, 101);
    platform::db::Transaction w(t->db);
    mesaje.answer(false);
    EXPECT_FALSE(AdaugaInCustodie(w, mesaje, id, {l1}, QStringLiteral("Ion Pop")));
    EXPECT_EQ(mesaje.last().icoana, 4);
    // Entering the same line twice is accepted and makes two rows. Each call asks again, so the
    // answer is queued inside the loop.
    for (int i = 0; i < 2; ++i) {
        mesaje.answer(true);
        EXPECT_TRUE(AdaugaInCustodie(w, mesaje, id, {l1}, QStringLiteral("Ion Pop")));
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from CUSTODIE where IDINDEXOUT = %1").arg(l1)), 2);
    // One of the two like rows is enough. The quantity is the line's 3, not the invoice's 6.
    EXPECT_EQ(scalar(QStringLiteral("select first 1 IDPROD || ' ' || cast(CANTITATE as integer) || ' ' || STATUSCUSTODIE || ' ' || "
                                    "TIPDOC || ' ' || DATADOC || ' ' || IDCLIENT from CUSTODIE")),
              QStringLiteral("MARFA1 3 In custodie Factura 2024-11-15 1"));
    EXPECT_EQ(count(QStringLiteral("select ISCUSTODIE from OUTART where ID = %1").arg(l1)), 1);
    mesaje.answer(true);
    // One removal takes both rows of the line and clears its flag.
    EXPECT_TRUE(StergeDinCustodie(w, mesaje, {l1}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from CUSTODIE")), 0);
    EXPECT_EQ(count(QStringLiteral("select ISCUSTODIE from OUTART where ID = %1").arg(l1)), 0);
}

TEST_F(InvoiceFollowupsDb, AGuaranteeRowNeedsACustomerOrderAndIsEnteredOnce)
{
    const int id = salvata();
    const int l1 = linie(id, 101);
    platform::db::Transaction w(t->db);
    // Refused because the line is not yet tied to a customer order; the update of IDINDEXCOMCLIENT
    // below provides that link.
    EXPECT_FALSE(AdaugaInGarantiiProduse(w, mesaje, id, l1, QStringLiteral("Ion Pop")));
    EXPECT_EQ(mesaje.lastText(),
              QStringLiteral("Pozitia selectata nu este inchisa cu o comanda client !!! Nu pot continua prelucrarile !!! "));

    // delivered on 31 January with a one-month term: the guarantee ends on the last day of February
    comanda(5, 3, "2024-01-31");
    t->exec(QStringLiteral("update COMENZICLIENTI set TERMENGARANTIE = 1 where ID = 5"));
    // The line's bar code ends in a blank and the one in COMENZI does not; the 44 and 9 expected
    // below show that they still match.
    t->exec(QStringLiteral("update OUTART set IDINDEXCOMCLIENT = 5, CODBARE = 'SN1 ' where ID = %1").arg(l1));
    t->exec(QStringLiteral("insert into COMENZI (IDCOMANDA, CODBARE, IDLUCRARE) values (44, 'SN1', 9)"));
    // The source of the last amounts in the row: SUMA 250 and its due date are expected as VALPIF
    // and DATASCADPIF.
    t->exec(QStringLiteral("insert into GARANTIINEW (IDDOC, IDFACTURA, IDPARTENER, FAZA, SUMA, DATASCADENTA) "
                           "values (61, %1, 1, 1, 250, '2025-01-15')").arg(id));
    EXPECT_TRUE(AdaugaInGarantiiProduse(w, mesaje, id, l1, QStringLiteral("Ion Pop"))) << mesaje.lastText().toStdString();
    // A null in any of these columns would make the whole string null, so the comparison also
    // proves that each one is filled.
    EXPECT_EQ(scalar(QStringLiteral(
                  "select NRFACT || ' ' || SERIEFACT || ' ' || IDOUTART || ' ' || cast(PRETVANZARE as integer) || ' ' || "
                  "IDCOMANDAPROD || ' ' || IDLUCRARE || ' ' || IDINDEXCOMCLIENT || ' ' || NRCOMANDACLIENT || ' ' || NRCOMEXTERN || "
                  "' ' || TERMENGARANTIE || ' ' || DATAIESGARANTIE || ' ' || cast(VALPIF as integer) || ' ' || DATASCADPIF || ' ' || "
                  "IDPARTENER || ' ' || DENUMIREARTICOL from GARANTIIPRODUSE")),
              QStringLiteral("101 FV %1 20 44 9 5 5 C-5 1 2024-02-29 250 2025-01-15 1 Marfa unu").arg(l1));
    EXPECT_EQ(count(QStringLiteral("select ISEVIDGARANTIE from OUTART where ID = %1").arg(l1)), 1);

    // entered already: by its flag, or by a row of the register
    EXPECT_FALSE(AdaugaInGarantiiProduse(w, mesaje, id, l1, QStringLiteral("Ion Pop")));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Articolul selectat este deja in dosar garantii produse !!!"));
    // With the flag cleared, the row already in GARANTIIPRODUSE is the only ground left for the
    // refusal.
    t->exec(QStringLiteral("update OUTART set ISEVIDGARANTIE = 0 where ID = %1").arg(l1));
    EXPECT_FALSE(AdaugaInGarantiiProduse(w, mesaje, id, l1, QStringLiteral("Ion Pop")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from GARANTIIPRODUSE")), 1);
}

TEST_F(InvoiceFollowupsDb, TheDispositionsSerialsAreSoldOnTheInvoice)
{
    const int id = salvata();
    const int l1 = linie(id, 101), l2 = linie(id, 102);
    t->exec(QStringLiteral("update OUTART set IDINDEXCOMCLIENT = 33 where ID = %1").arg(l1));
    // Only disposition 5 points to the invoice. S3 names a line of the invoice too but hangs on
    // disposition 6, so it must stay untouched.
    t->exec(QStringLiteral("insert into DISPLIV (IDDISP, IDPARTENER, IDDOCFACT) values (5, 1, %1)").arg(id));
    t->exec(QStringLiteral("insert into DISPLIV (IDDISP, IDPARTENER, IDDOCFACT) values (6, 1, 0)"));
    t->exec(QStringLiteral("update DOCIES set IDCONTRACT = 12 where IDDOC = %1").arg(id));
    for (const auto& [serie, disp, out] : {std::tuple{"S1", 5, l1}, {"S2", 5, l2}, {"S3", 6, l1}})
        t->exec(QStringLiteral("insert into SERIIUNICE (ID, SERIA, IDDISPLIV, IDINDEXOUT) values (gen_id(GSERIIUNICE, 1), '%1', %2, %3)")
                    .arg(QLatin1String(serie)).arg(disp).arg(out));
    // Each serial as "serial:invoice number:sold flag:customer order". The defaults matter because
    // LIST leaves out nulls, and S3 would vanish from the result.
    const QString sql = QStringLiteral("select list(SERIA || ':' || coalesce(NRFACTURA, '-') || ':' || coalesce(ISFACTURAT, 0) || ':' || "
                                       "coalesce(IDINDEXCOMCLIENT, -1), ' ') from (select * from SERIIUNICE order by SERIA)");
    const QString asteptat = QStringLiteral("S1:101:1:33 S2:101:1:-1 S3:-:0:-1");
    for (int i = 0; i < 2; ++i) {   // twice: the same values again
        platform::db::Transaction w(t->db);
        EXPECT_TRUE(AlocaSeriiDispuse(w, mesaje, {id}));
        EXPECT_EQ(scalar(sql), asteptat);
    }
    EXPECT_EQ(scalar(QStringLiteral("select CLIENT || ' ' || IDPARTENER || ' ' || IDCONTRACT || ' ' || DATAVINZ from SERIIUNICE where SERIA = 'S1'")),
              QStringLiteral("Alfa SRL 1 12 2024-11-15"));
}

} // namespace
} // namespace sales::test
