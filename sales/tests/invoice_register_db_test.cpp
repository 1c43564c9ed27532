// Issued invoices after their save: deleted or cancelled against the rows the
// save wrote, refused by the register's checks, reopened and saved again over
// the same invoice, corrected in bulk, and with files attached.

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "sales/invoice_attachments.h"
#include "sales/invoice_bulk_edit.h"
#include "sales/invoice_delete.h"
#include "sales/invoice_read.h"
#include "sales/invoice_register_query.h"
#include "sales/invoice_reopen.h"
#include "sales/tests/invoice_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace sales::test {
namespace {

// Each test starts from an invoice written by the real save, so the checks run against the rows
// that the save produces and not against hand-made ones.
class InvoiceRegisterDb : public InvoiceFixture {
protected:
    // A saved invoice of 2 units at 20 lei, its work rows closed.
    Factura salvata(double cantitate = 2)
    {
        // Uses EXPECT because the ASSERT macros need a function returning void; a failed save is
        // therefore reported here and the test goes on. The work rows are dropped at the end by
        // the invoice's temporary id.
        Factura f = factura();
        adaugaMarfa(f, cantitate, 20);
        EXPECT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
        t->exec(QStringLiteral("execute procedure DELETE_IESTMP('%1')").arg(f.idDocTmp));
        return f;
    }
    // Builds the register row that the delete and cancel functions take, from the saved invoice. A
    // zero idJurnCont becomes a null QVariant, which the checks read as an invoice not posted.
    FacturaEmisa emisa(const Factura& f)
    {
        FacturaEmisa e;
        e.idDoc = f.idDoc;
        e.data = f.data;
        e.nrDoc = f.nrDocument;
        e.seria = f.seria;
        e.client = f.client;
        e.idJurnCont = f.idJurnCont ? QVariant(f.idJurnCont) : QVariant();
        return e;
    }
    // A null result counts as 0, so a check for 0 does not tell a zero from a missing value.
    int n(const QString& sql) { return t->scalar(sql).toInt(); }
    // Current month November 2024, the month of the saved invoices, with all rights granted and
    // the restriction on changes off. Tests pass a predicate of their own to take a right away.
    ContextStergere context(std::function<bool(int)> drept = [](int) { return true; })
    {
        return {QStringLiteral("11"), QStringLiteral("2024"), std::move(drept), false};
    }
    // Runs one step in its own write transaction. The commit is conditional because the called
    // function may already have ended the transaction itself; if it throws, the commit is not
    // reached.
    template <typename F>
    void scrie(F&& f)
    {
        platform::db::Transaction w(t->db);
        f(w);
        if (w.inTransaction())
            w.commit();
    }
};

TEST_F(InvoiceRegisterDb, DeletingRemovesWhatTheSaveWroteAndCancelsTheNumber)
{
    // The save takes 2 units out of the lots. After the delete the stock query must give 8 again,
    // the full quantity of both lots.
    Factura f = salvata();
    // Without a posting the ledger counts after the delete would be 0 whatever the delete did.
    ASSERT_NE(f.idJurnCont, 0);
    // The serial number and the delivery note are linked to the invoice by hand, so the delete has
    // something to release in both tables.
    t->exec(QStringLiteral("insert into SERIIUNICE (SERIA, IDPROD, IDDOCFACT, NRFACTURA, IDPARTENER, ISFACTURAT) "
                           "values ('S-1', 'MARFA1', %1, '101', 1, 1)").arg(f.idDoc));
    t->exec(QStringLiteral("insert into DISPLIV (IDDISP, IDPARTENER, IDDOCFACT, ISFACTURAT) values (5, 1, %1, 'T')").arg(f.idDoc));
    // The ledger tables carry month and year in their names, here 11 and 2024; the delete gets the
    // same two values as text.
    ASSERT_GT(n(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT = %1").arg(f.idJurnCont)), 0);

    scrie([&](auto& w) { stergeFactura(w, emisa(f), QStringLiteral("11"), QStringLiteral("2024")); });

    // For the serial and the delivery the queries also count rows that still hold an invoice
    // number or an invoiced flag, so clearing the link alone is not enough.
    for (const QString& sql :
         {QStringLiteral("select count(*) from DOCIES where IDDOC = %1"), QStringLiteral("select count(*) from OUTART where IDDOC = %1"),
          QStringLiteral("select count(*) from DOCUMENTE where IDDOCFACT = %1"),
          QStringLiteral("select count(*) from SERIIUNICE where IDDOCFACT = %1 or NRFACTURA is not null"),
          QStringLiteral("select count(*) from DISPLIV where IDDOCFACT = %1 or ISFACTURAT is not null")})
        EXPECT_EQ(n(sql.arg(f.idDoc)), 0) << sql.toStdString();
    // The posting is followed by its journal id through the accounting, stock and VAT journals.
    // Cancelling, tested next, differs here because it keeps the stock journal.
    for (const char* tabela : {"JURNCONT112024", "JURNGEST112024", "JURNALTVA"})
        EXPECT_EQ(n(QStringLiteral("select count(*) from %1 where IDJURNCONT = %2").arg(QLatin1String(tabela)).arg(f.idJurnCont)), 0)
            << tabela;
    // the number stays taken, cancelled; the serial row itself stays
    EXPECT_EQ(n(QStringLiteral("select ISANULAT from SERIIGENERATENEW where NRSERIE = '101'")), 1);
    EXPECT_EQ(n(QStringLiteral("select count(*) from SERIIUNICE")), 1);
    // the lots are whole again
    EXPECT_DOUBLE_EQ(t->scalar(QStringLiteral("select sum(STOC) from ONLINESTOCCODIDART1('MARFA1', 3, 0, 'X')")).toDouble(), 8);
}

TEST_F(InvoiceRegisterDb, CancellingKeepsTheHeaderAtZeroAndTheStockLedger)
{
    Factura f = salvata();
    // Counted before cancelling, so the test can require the same number afterwards. The check for
    // more than 0 keeps that comparison from passing on an empty journal.
    const int gest = n(QStringLiteral("select count(*) from JURNGEST112024 where IDJURNCONT = %1").arg(f.idJurnCont));
    ASSERT_GT(gest, 0);
    scrie([&](auto& w) { anuleazaFactura(w, emisa(f), QStringLiteral("11"), QStringLiteral("2024"), QStringLiteral("Ion Pop")); });

    // The columns are joined into one string, so the flag and three amounts are checked at once.
    // The zeros show each column's scale: two decimals for the lei values and four for the
    // currency value.
    EXPECT_EQ(t->scalar(QStringLiteral("select ISANULAT || '/' || VALFTVA || '/' || VALCTVA || '/' || VALINVALUTA from DOCIES "
                                       "where IDDOC = %1").arg(f.idDoc)),
              QStringLiteral("1/0.00/0.00/0.0000"));
    // The header survives, but its lines, its open item and its accounting entries are gone.
    EXPECT_EQ(n(QStringLiteral("select count(*) from OUTART where IDDOC = %1").arg(f.idDoc)), 0);
    EXPECT_EQ(n(QStringLiteral("select count(*) from DOCUMENTE where IDDOCFACT = %1").arg(f.idDoc)), 0);
    EXPECT_EQ(n(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT = %1").arg(f.idJurnCont)), 0);
    EXPECT_EQ(n(QStringLiteral("select count(*) from JURNGEST112024 where IDJURNCONT = %1").arg(f.idJurnCont)), gest);
    // The number is marked cancelled, 1, stays allocated, T, and carries the name of the user
    // passed to anuleazaFactura.
    EXPECT_EQ(t->scalar(QStringLiteral("select ISANULAT || ISALOCAT || OPERATOR from SERIIGENERATENEW where NRSERIE = '101'")),
              QStringLiteral("1TIon Pop"));
}

TEST_F(InvoiceRegisterDb, DeleteAndCancelChecks)
{
    Factura f = salvata();
    // Financing refers to the invoice's row in DOCUMENTE and not to its header, so the "financed"
    // case needs this id.
    const int partida = f.idDocument;
    struct Caz {
        const char* nume;
        // Puts the case in place, by changing the register row or by writing to the database.
        std::function<void(FacturaEmisa&)> pregatire;
        const char* stergere;   // nullptr: allowed
        const char* anulare;
    };
    // Status 3, errors, is the one e-Factura state here that still lets the invoice be deleted or
    // cancelled; 1, 2 and 4 refuse both. Deleting and cancelling are refused in the same cases,
    // and the texts differ only in the verb.
    const std::vector<Caz> cazuri{
        {"e-Factura errors", [](FacturaEmisa& e) { e.statusRoFact = 3; }, nullptr, nullptr},
        {"valid", [](FacturaEmisa& e) { e.statusRoFact = 4; }, "Factura este valida si transmisa in E-factura. Nu poate fi stearsa !!!",
         "Factura este valida si transmisa in E-factura. Nu poate fi anulata !!!"},
        {"sent", [](FacturaEmisa& e) { e.statusRoFact = 1; }, "Factura este  transmisa in E-factura. Nu poate fi stearsa !!!",
         "Factura este  transmisa in E-factura. Nu poate fi anulata !!!"},
        {"processing", [](FacturaEmisa& e) { e.statusRoFact = 2; }, "Factura este in prelucrare  in E-factura. Nu poate fi stearsa !!!",
         "Factura este in prelucrare  in E-factura. Nu poate fi anulata !!!"},
        {"other month", [](FacturaEmisa& e) { e.data = QDate(2024, 10, 31); }, "Nu sunteti in luna curenta", "Nu sunteti in luna curenta"},
        {"financed",
         [&](FacturaEmisa&) { t->exec(QStringLiteral("insert into FINANTAREFACT (IDDOCFACT, SUMA) values (%1, 10)").arg(partida)); },
         "Factura este implicata in finantari banca !!! Nu poate fi stearsa !!!Stergeti finantarea ca sa puteti sterge factura !!!",
         "Factura este implicata in finantari banca !!! Nu poate fi anulata !!!Stergeti finantarea ca sa puteti sterge factura !!!"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // A fresh copy for each case, so a status or date set by one does not leak into the next.
        FacturaEmisa e = emisa(f);
        // Runs before the transaction r is opened, so the checks can see the rows it wrote.
        c.pregatire(e);
        platform::db::Transaction r(t->db);
        const auto s = refuzStergere(r, e, context());
        const auto a = refuzAnulare(r, e, context());
        // No refusal is compared as an empty text, which is what a nullptr in the table stands
        // for.
        EXPECT_EQ(s ? s->text : QString(), c.stergere ? QString::fromUtf8(c.stergere) : QString());
        EXPECT_EQ(a ? a->text : QString(), c.anulare ? QString::fromUtf8(c.anulare) : QString());
        // Removes the financing row, which would otherwise also refuse the checks that follow the
        // loop.
        t->exec(QStringLiteral("delete from FINANTAREFACT"));
    }
    // a posted invoice needs right 1109; with the restriction on, an authorisation or right 1207
    platform::db::Transaction r(t->db);
    // Builds a rights check that grants everything except the one right given.
    const auto fara = [](int lipsa) { return [lipsa](int op) { return op != lipsa; }; };
    EXPECT_EQ(refuzStergere(r, emisa(f), context(fara(1109)))->titlu, QStringLiteral("Vanzari"));
    ContextStergere c = context(fara(1207));
    c.restrictieModificare = true;
    EXPECT_TRUE(refuzStergere(r, emisa(f), c)->text.startsWith(QStringLiteral("Pentru a modifica documentul va trebuie autorizare")));
    FacturaEmisa autorizata = emisa(f);
    // The authorisation alone lifts the refusal: right 1207 is still missing in c.
    autorizata.autorizare = 1;
    EXPECT_FALSE(refuzStergere(r, autorizata, c));
    // The same missing right 1109 no longer matters once the invoice has no posting.
    FacturaEmisa faraNota = emisa(f);
    faraNota.idJurnCont = QVariant();
    EXPECT_FALSE(refuzStergere(r, faraNota, context(fara(1109))));
}

TEST_F(InvoiceRegisterDb, ModifyChecksInOrder)
{
    Factura f = salvata();
    // Opens a new transaction on each call, so it sees the changes made just before. gasita must
    // be true each time, because an empty text could otherwise also mean that the invoice was not
    // found.
    const auto refuz = [&](ContextModificare c) {
        platform::db::Transaction r(t->db);
        bool gasita = false;
        const auto x = refuzModificare(r, f.idDoc, c, gasita);
        EXPECT_TRUE(gasita);
        return x ? x->text : QString();
    };
    ContextModificare c{QStringLiteral("11"), QStringLiteral("2024"), [](int) { return true; }, false, false};
    // Starting point: with nothing in the way the invoice may be changed, so each refusal below
    // comes from the step just before it.
    EXPECT_EQ(refuz(c), QString());
    c.lunaInchisa = true;
    EXPECT_EQ(refuz(c), QStringLiteral("Luna este inchisa  !!! "));
    c.lunaInchisa = false;
    // The endorsement is tied to the invoice's row in DOCUMENTE, through idDocument.
    t->exec(QStringLiteral("insert into PTREZORERIE (ID, IDDOCFACT, IDPARTENER, FELDOC, SUMA) values (900, %1, 1, 'Girare', 5)")
                .arg(f.idDocument));
    EXPECT_EQ(refuz(c), QStringLiteral(" Documentul este implicat in girari !!! Nu se mai poate modifica "));
    // The endorsement row is still there, so the next check proves that the cancelled state is
    // reported ahead of it.
    t->exec(QStringLiteral("update DOCIES set ISANULAT = 1 where IDDOC = %1").arg(f.idDoc));
    EXPECT_EQ(refuz(c), QStringLiteral(" Factura este anulata nu poate fi modificata !!!"));
    // a posted invoice of another month: the month comes first, even when cancelled
    c.luna = QStringLiteral("12");
    EXPECT_EQ(refuz(c), QStringLiteral("Nu sunteti in luna curenta"));
    // The context still says month 12, but without a posting the month is not checked. The
    // cancelled flag and the endorsement are cleared as well, so nothing is left to refuse.
    t->exec(QStringLiteral("update DOCIES set IDJURNCONT = null, ISANULAT = 0 where IDDOC = %1").arg(f.idDoc));
    t->exec(QStringLiteral("delete from PTREZORERIE"));
    EXPECT_EQ(refuz(c), QString());
}

// An invoice that took every unit of both lots, reopened and saved unchanged:
// its own issues do not count against it, so the lots still cover it.
TEST_F(InvoiceRegisterDb, AReopenedInvoiceThatEmptiedItsLotsSavesAgainUnchanged)
{
    Factura f = salvata(8);
    // 8 units do not fit in one lot, so the save splits them into two lines.
    ASSERT_EQ(f.linii.size(), 2);
    t->exec(QStringLiteral("update PARTENERI set JUDET = 'Cluj', CODJUDETROM = 'CJ' where IDPARTENER = 1"));
    // Fills the delivery fields with values unlike the client's own: county Alba for delivery
    // against Cluj on the card. The load must keep the two apart. It also leaves no null among the
    // columns that stare joins, since one null would empty the whole string.
    t->exec(QStringLiteral("update DOCIES set LOCCLIENT = 'Dej', JUDCLIENTLIV = 'Alba', CODJUDETLIV = 'AB', ADRESALIVRARE = 'Str. A 1' "
                           "where IDDOC = %1").arg(f.idDoc));
    const QString coloane = QStringLiteral("NRDOC, SERIADOC, DATA, VALFTVA, VALTVA, VALCTVA, IDJURNCONT, JUDCLIENTLIV, CODJUDETLIV, "
                                           "LOCCLIENT, ADRESALIVRARE");
    // Takes a picture of the header, lines and open item as text, to compare before and after. The
    // lines are read in ID order, but the IDs are left out, so lines written again under new IDs
    // still compare equal.
    const auto stare = [&] {
        QStringList r;
        r << t->scalar(QStringLiteral("select list(%1, '|') from (select %2 from DOCIES where IDDOC = %3)")
                           .arg(QStringLiteral("NRDOC || SERIADOC || DATA || VALFTVA || VALTVA || VALCTVA || IDJURNCONT || JUDCLIENTLIV || "
                                               "CODJUDETLIV || LOCCLIENT || ADRESALIVRARE"),
                                coloane)
                           .arg(f.idDoc));
        r << t->scalar(QStringLiteral("select list(IDINDEX || ':' || CANTITATE || ':' || VALOAREVINZ, ',') from "
                                      "(select * from OUTART where IDDOC = %1 order by ID)").arg(f.idDoc));
        r << t->scalar(QStringLiteral("select list(TOTAL, ',') from DOCUMENTE where IDDOCFACT = %1").arg(f.idDoc));
        return r;
    };
    const QStringList inainte = stare();

    platform::db::Transaction r(t->db), w(t->db);
    std::optional<Factura> g = incarcaFactura(r, w, f.idDoc, QStringLiteral("M1"), mesaje);
    // Ends the reading transaction before the save starts, as the loaded invoice is now complete
    // in g.
    r.commit();
    ASSERT_TRUE(g);
    // The client's county comes from its card, while the town and the delivery address come from
    // the invoice header.
    EXPECT_EQ(g->judetul, QStringLiteral("Cluj"));
    EXPECT_EQ(g->codJudet, QStringLiteral("CJ"));
    EXPECT_EQ(g->localitate, QStringLiteral("Dej"));
    EXPECT_EQ(g->judetLivrare, QStringLiteral("Alba"));
    EXPECT_EQ(g->codJudetLivrare, QStringLiteral("AB"));
    ASSERT_EQ(g->linii.size(), 2);
    // Each loaded line must have a work row, which is what shows that its stock could be taken
    // again.
    for (const LinieMarfa& l : g->linii)
        EXPECT_NE(l.idIesTmp, 0) << "the lot's own issue must not count against its work row";
    ASSERT_TRUE(salveaza(*g)) << mesaje.lastText().toStdString();
    // The save must write over the same invoice; a new id would mean a second one.
    EXPECT_EQ(g->idDoc, f.idDoc);
    EXPECT_EQ(stare(), inainte);
}

TEST_F(InvoiceRegisterDb, BulkEditsOfSelectedInvoices)
{
    Factura f = salvata();
    FacturaSelectata s;
    // Copies only the base part of the selected row; the fields that the derived type adds are set
    // one by one after it.
    static_cast<FacturaEmisa&>(s) = emisa(f);
    s.idClient = 1;
    s.curs = 1;
    s.valFtva = 40;
    struct Caz {
        double zile;
        const char* scadenta;
    };
    // Half days round to the even number: 10.5 becomes 10 and gives 25 November from the 15th,
    // while 11.5 becomes 12 and gives the 27th. Rounding halves up would make the first one the
    // 26th.
    for (const Caz& c : {Caz{10.5, "2024-11-25"}, Caz{11.5, "2024-11-27"}}) {
        scrie([&](auto& w) { aplicaScadentaZile(w, {s}, c.zile); });
        EXPECT_EQ(t->scalar(QStringLiteral("select cast(SCADENTA as varchar(10)) from DOCIES where IDDOC = %1").arg(f.idDoc)),
                  QLatin1String(c.scadenta));
        // The due date is held twice, in the header and in the open item, and both must move
        // together.
        EXPECT_EQ(t->scalar(QStringLiteral("select cast(DATASCADENTEI as varchar(10)) from DOCUMENTE where IDDOCFACT = %1").arg(f.idDoc)),
                  QLatin1String(c.scadenta));
    }
    // a processed invoice keeps its client account
    FacturaSelectata prelucrata = s;
    prelucrata.isOperat = QStringLiteral("T");
    scrie([&](auto& w) { aplicaContClient(w, {prelucrata}, 30); });
    // Account 20 from the save is still there; the same call on the unprocessed row then changes
    // it to 30 in the line and in the open item.
    EXPECT_EQ(n(QStringLiteral("select IDCONTCLIENT from DOCIES where IDDOC = %1").arg(f.idDoc)), 20);
    scrie([&](auto& w) { aplicaContClient(w, {s}, 30); });
    EXPECT_EQ(n(QStringLiteral("select count(*) from OUTART where IDDOC = %1 and IDCONTCLIENT = 30").arg(f.idDoc)), 1);
    EXPECT_EQ(n(QStringLiteral("select IDCONT from DOCUMENTE where IDDOCFACT = %1").arg(f.idDoc)), 30);
    // the euro rate of the invoice's day, and none on a day without one
    t->exec(QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('EUR', '2024-11-15', 5)"));
    bool scris = false;
    scrie([&](auto& w) { scris = recalculeazaCursEuro(w, s); });
    EXPECT_TRUE(scris);
    // The invoice's 40 lei at a rate of 5 make 8 euro.
    EXPECT_EQ(t->scalar(QStringLiteral("select CURSVAL || '/' || VALINVALUTA from DOCIES where IDDOC = %1").arg(f.idDoc)),
              QStringLiteral("5.0000/8.0000"));
    FacturaSelectata altaZi = s;
    altaZi.data = QDate(2024, 11, 16);
    // The only rate stored is for the 15th. For an invoice of the 16th the earlier rate is not
    // used, and the function returns false.
    scrie([&](auto& w) { scris = recalculeazaCursEuro(w, altaZi); });
    EXPECT_FALSE(scris);
    scrie([&](auto& w) { aplicaMarcaj(w, {s}, marcaj(QStringLiteral("Aplica factura invizibila ..."))); });
    // Adds the flag of the header and that of the open item, so 2 means that both were set.
    EXPECT_EQ(n(QStringLiteral("select INVIZIBIL + (select INVIZIBIL from DOCUMENTE where IDDOCFACT = %1) from DOCIES where IDDOC = %1")
                    .arg(f.idDoc)),
              2);
    EXPECT_EQ(codIncasare(QStringLiteral("Bilet la ordin")), QStringLiteral("60"));
}

TEST_F(InvoiceRegisterDb, TheRegisterListsInvoicesWithoutAContractAndNamesTheirOpportunity)
{
    Factura f = salvata();
    t->exec(QStringLiteral("insert into OPORTUNITATI (ID, DENUMIRE, IDPARTENER) values (4, 'Licitatie', 1)"));
    // Without a contract the row would drop out of the list if the query required one; the
    // opportunity is set so that its name can be looked up.
    t->exec(QStringLiteral("update DOCIES set IDCONTRACT = null, IDOPORTUNITATE = 4 where IDDOC = %1").arg(f.idDoc));
    platform::db::Transaction r(t->db);
    platform::db::Query q(r);
    // Only the year is set; the other conditions keep their defaults and must not hide the
    // invoice.
    FiltruFacturi fl;
    fl.anul = 2024;
    InterogareFacturi(q, fl);
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("DENOPORT").asString(), QStringLiteral("Licitatie"));
}

TEST_F(InvoiceRegisterDb, FilesAreAttachedListedAndRemoved)
{
    platform::testing::TestDb doc(QStringLiteral("documents"));
    QTemporaryDir dir;
    QStringList cai;
    // Each file contains its own name, so reading the content back shows which file it came from.
    for (const char* nume : {"a.pdf", "b.txt", "c.xml"}) {
        QFile fis(dir.filePath(QLatin1String(nume)));
        ASSERT_TRUE(fis.open(QIODevice::WriteOnly));
        fis.write(nume);
        cai << fis.fileName();
    }
    // Each file is attached and committed in a transaction of its own, before the list is read in
    // a new one.
    for (const QString& c : cai) {
        platform::db::Transaction tr(doc.db);
        ataseazaFisierFactura(tr, 42, c, QStringLiteral(" contract "), QStringLiteral("Ion Pop"));
        tr.commit();
    }
    platform::db::Transaction tr(doc.db);
    const auto lista = fisiereFacturi().list(doc.db, tr, 42);
    ASSERT_EQ(lista.size(), 3);
    // The list keeps the order in which the files were attached, and the extension includes its
    // dot.
    EXPECT_EQ(lista[1].name, QStringLiteral("b.txt"));
    EXPECT_EQ(lista[1].extension, QStringLiteral(".txt"));
    // The remark was passed with spaces around it; one distinct trimmed value proves that all
    // three rows were stored alike.
    EXPECT_EQ(doc.scalar(QStringLiteral("select list(distinct OBS) from FISFACTURI")), QStringLiteral("contract"));
    EXPECT_EQ(fisiereFacturi().content(doc.db, tr, lista[2].id), QByteArray("c.xml"));
    // Takes away the first file only; the commit makes the removal visible to the count, which
    // must find the other two.
    fisiereFacturi().remove(doc.db, tr, lista[0].id);
    tr.commit();
    EXPECT_EQ(doc.scalar(QStringLiteral("select count(*) from FISFACTURI where IDDOC = 42")).toInt(), 2);
}

}  // namespace
}  // namespace sales::test
