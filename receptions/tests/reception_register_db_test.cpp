// The register of quantitative receptions on a real company database: its
// filters, the deletion with its checks, blocking and statuses with their
// reasons and the release notice, the side registers, the note and labels as
// text and picture, and the Word documents of a reception.

#include "platform/files/docx_template.h"
#include "receptions/barcode_generator.h"
#include "receptions/barcode_labels.h"
#include "platform/files/zip_extract.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/report/document.h"
#include "receptions/notice_mail.h"
#include "receptions/reception_ctc_reports.h"
#include "receptions/reception_delete.h"
#include "receptions/reception_documents.h"
#include "receptions/reception_print.h"
#include "receptions/reception_quality_reports.h"
#include "receptions/reception_register.h"
#include "receptions/reception_side_registers.h"
#include "receptions/reception_status.h"
#include "receptions/tests/docx_fixture.h"
#include "receptions/tests/reception_fixture.h"
#include "shell/reports/query_rows.h"

#include <QDir>
#include <QFile>

namespace receptions::test {
namespace {

// Shared helpers for the database tests. Writing goes through write(), which commits; the reading
// helpers open a transaction of their own and let it end without a commit. A test is therefore a
// chain of short transactions, each working on what the earlier ones committed.
class ReceptionRegisterDb : public ReceptionFixture {
public:
    // A stored reception of two lots (SURUB 10, PIULITA 6); its key.
    int stored(const QString& nr = QStringLiteral("F-100"), const QString& date = QStringLiteral("2026-12-05"))
    {
        Reception r = reception(nr);
        r.header.dinData = date;
        // Several expected values further down come from these numbers: 10 × 2.5 + 6 × 1 gives the
        // 31,00 printed on the reception note, and 10 + 6 gives the 16.0000 summed in the
        // production stock. Change a quantity or a price here and those checks change with it.
        r.lines = {line(QStringLiteral("SURUB"), 10, 2.5, account371), line(QStringLiteral("PIULITA"), 6, 1, account371)};
        yes();
        // A fatal assertion needs a function returning void, so a failed save is recorded with the
        // last message shown and the key is returned anyway. The test then goes on, and later
        // failures may just follow from this one.
        EXPECT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
        return r.header.idDocTmp;
    }
    // The lot keys of a reception in the order of their position, so with stored() index 0 is the
    // SURUB lot and index 1 the PIULITA lot. Splitting an empty text gives one empty piece, which
    // would come out as a single 0 and not as an empty list.
    QList<int> lots(int id)
    {
        QList<int> ids;
        // The rows are ordered in the inner select because list() only joins them in the order in
        // which they arrive.
        for (const QString& s : scalar("select list(ID) from (select ID from INART where IDDOCTMP = " + QString::number(id) +
                                       " order by POZITIADOCTEMP)")
                                    .split(u','))
            ids << s.toInt();
        return ids;
    }
    // Runs f in a transaction and commits afterwards. If f throws, the commit is not reached.
    template <typename F>
    void write(F f)
    {
        platform::db::Transaction w(ts.tg.dgest);
        f(w);
        // The called function may have ended the transaction itself; a second commit is then
        // skipped.
        if (w.inTransaction())
            w.commit();
    }
    // Runs the register's query and returns "number/partner" for each row. The result is sorted
    // here, so the tests check which receptions are listed and not the order in which the register
    // shows them.
    QStringList listed(const RegisterFilter& f)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        prepareReceptionList(q, f);
        QStringList nr;
        for (q.execute(); !q.eof(); q.next())
            nr << q.field("NRDOC").asString() + u'/' + q.field("DENPART").asString();
        nr.sort();
        return nr;
    }
    // Builds the argument of the deletion from the stored row. It is read again at each call, so a
    // flag changed by SQL just before is seen by the checks.
    ReceptionToDelete toDelete(int id)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select ISPREL, IDJURNCONT, DOCVALIDAT, IDJURNCONTSIMPLU from INDOCTMP where IDDOCTMP = :id"));
        q.set("id", id);
        q.execute();
        // Null stays an invalid QVariant while an empty text or a 0 becomes a set value. The
        // refusal cases depend on this difference: ISPREL = '' and IDJURNCONT = 0 both have to
        // count as filled in.
        const auto v = [&](int i) { return q.field(i).isNull() ? QVariant() : QVariant(q.field(i).asString()); };
        return {id, v(0), v(1), v(2), v(3)};
    }
    // The answer of the checks alone, with nothing deleted; an empty optional means that the
    // deletion may go ahead.
    std::optional<Refusal> refusal(int id)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        return deletionRefusal(tr, toDelete(id));
    }
    // A fixed user and time, so that what the functions write into the operator, date and time
    // columns can be compared exactly. Functions without a stamp parameter get its two parts
    // separately.
    const StatusStamp stamp{QStringLiteral("Ion Pop"), QDateTime(QDate(2026, 12, 10), QTime(9, 30))};
};

TEST_F(ReceptionRegisterDb, TheListKeepsToTheWorkingMonthTheUsersWarehousesAndTheFilterPrefix)
{
    // Three receptions, one per case of the period filter: December 2026, November 2026 and
    // December 2025. The last shares the month of the first, so a filter on the month alone would
    // show it.
    stored(QStringLiteral("F-100"));
    stored(QStringLiteral("F-200"), QStringLiteral("2026-11-20"));
    stored(QStringLiteral("G-300"), QStringLiteral("2025-12-01"));
    RegisterFilter f;
    f.year = 2026;
    f.month = 12;
    EXPECT_EQ(listed(f), QStringList{"F-100/Furnizor SRL"});
    // The year still counts here, so G-300 from 2025 stays out.
    f.allMonths = true;
    EXPECT_EQ(listed(f), (QStringList{"F-100/Furnizor SRL", "F-200/Furnizor SRL"}));
    f.allYears = true;
    EXPECT_EQ(listed(f).size(), 3);
    // "Toti anii" alone changes nothing: the month decides
    f.allMonths = false;
    EXPECT_EQ(listed(f), QStringList{"F-100/Furnizor SRL"});
    // Both period filters are open from here on, so the following checks start from all three
    // receptions.
    f.allMonths = true;
    f.field = 0;
    // The blanks around the text and the lower case must not matter: " f-2 " finds F-200.
    f.text = QStringLiteral(" f-2 ");
    EXPECT_EQ(listed(f), QStringList{"F-200/Furnizor SRL"});
    f.field = 2;   // "Partener"
    f.text = QStringLiteral("furn");
    EXPECT_EQ(listed(f).size(), 3);
    // The quote has to reach the query as part of the searched text. Pasted into the statement,
    // the "or 1=1" would let all three receptions through instead of none.
    f.text = QStringLiteral("%' or 1=1 --");
    EXPECT_EQ(listed(f).size(), 0);
    // without right 1215 only the user's warehouses
    f.text.clear();
    f.allWarehouses = false;
    // User 7 has no row in PERMISIUNI_GESTIUNI yet, so the list is empty; the row for warehouse 1
    // inserted next brings back all three.
    f.userId = 7;
    EXPECT_EQ(listed(f).size(), 0);
    exec(QStringLiteral("insert into PERMISIUNI_GESTIUNI (IDUSER, IDGESTIUNE) values (7, 1)"));
    EXPECT_EQ(listed(f).size(), 3);
    // the accounting reception's picker leaves out processed receptions
    exec(QStringLiteral("update INDOCTMP set ISPREL = 'T' where NRDOC = 'F-100'"));
    f.mode = 1;
    f.callerKey = QStringLiteral("500");
    EXPECT_EQ(listed(f), (QStringList{"F-200/Furnizor SRL", "G-300/Furnizor SRL"}));
    // taken by another accounting reception: hidden while that window's key lives
    exec(QStringLiteral("insert into DOCTEMPPREL (IDDOC, IDDOCTMP) select '777', IDDOCTMP from INDOCTMP where NRDOC = 'F-200'"));
    EXPECT_EQ(listed(f), QStringList{"G-300/Furnizor SRL"});
    exec(QStringLiteral("insert into IESTMPCHEI (IDDOCTMP, IDDOC, IDCONEXIUNE) values ('777', 0, 1)"));
    // F-200 was left out while 777 had no row in IESTMPCHEI and is listed again once the row
    // exists, so the link in DOCTEMPPREL does not decide alone.
    EXPECT_EQ(listed(f), (QStringList{"F-200/Furnizor SRL", "G-300/Furnizor SRL"}));
    f.callerKey = QStringLiteral("777");   // already linked to the caller itself
    EXPECT_EQ(listed(f), QStringList{"G-300/Furnizor SRL"});
}

// Puts a row into each table the deletion has to deal with, and stores a second reception beside
// it, so that both a forgotten table and a condition that is too wide show up in the counts.
TEST_F(ReceptionRegisterDb, DeletingRemovesTheReceptionItsLotsAndItsOwnRowsAndNothingElse)
{
    const int id = stored();
    const int other = stored(QStringLiteral("F-101"));
    const QString doc = QString::number(id);
    const QList<int> l = lots(id);
    // The reception points to its simple journal rows through IDJURNCONTSIMPLU, which is matched
    // with IDDOC there. The row gets ID 900 and IDDOC 77, two different numbers, so a deletion by
    // the wrong column would leave it behind.
    exec("update INDOCTMP set IDJURNCONTSIMPLU = 77 where IDDOCTMP = " + doc);
    exec("insert into JURNALCONTSIMPLU (ID, IDDOC, IDPARTENER) values (900, 77, 5)");
    exec("insert into JUSTFACTNEW (IDJUST, IDDOCTMP, IDINTRARE) values (901, " + doc + ", " + QString::number(l[0]) + ")");
    write([&](platform::db::Transaction& w) {
        addToProductionStock(w, id, false, stamp.user, stamp.now);
        addToNonTransfer(w, id, stamp.user, stamp.now);
    });

    // The simple journal note set above does not stand in the way of the deletion, unlike
    // IDJURNCONT, for which even a 0 is refused in the next test.
    EXPECT_FALSE(refusal(id));
    write([&](platform::db::Transaction& w) { deleteReception(w, toDelete(id)); });
    // Each entry is a table with its key column; the loop adds the value, as in "INART where
    // IDDOCTMP = 12".
    for (const char* t : {"INDOCTMP where IDDOCTMP", "INART where IDDOCTMP", "JUSTFACTNEW where IDDOCTMP",
                          "INTRARISTOC where IDDOC"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 = %2").arg(QLatin1String(t), doc)), 0) << t;
    EXPECT_EQ(count("select count(*) from JURNALCONTSIMPLU where IDDOC = 77"), 0);
    // the non-transfer register keeps its rows; the other reception is whole
    EXPECT_EQ(count("select count(*) from REGISTRUNONTRASFER where IDDOC = " + doc), 2);
    EXPECT_EQ(count("select count(*) from INART where IDDOCTMP = " + QString::number(other)), 2);
}

TEST_F(ReceptionRegisterDb, DeletionIsRefusedByEachCheckInOrder)
{
    struct Case {
        const char* what;
        const char* setup;   // %1 the reception, %2 its first lot
        const char* title;
        const char* text;
    };
    // Titles and texts are compared character by character, with their odd spacing, trailing
    // blanks and stray bracket. Tidying them here would break the comparison with what the checks
    // return.
    const Case cases[] = {
        {"processed, even as the empty text", "update INDOCTMP set ISPREL = '' where IDDOCTMP = %1",
         "Intrare Aviz de insotire /Factura (Fara receptie pe gestiuni)", "Este prelucrat la receptii .Documentul nu poate fi sters "},
        {"journal note 0", "update INDOCTMP set IDJURNCONT = 0 where IDDOCTMP = %1", "Dosar receptii)",
         "Acest document nu mai poate fi sters deoarece sunt efectuate note contabile !!!"},
        {"validated", "update INDOCTMP set DOCVALIDAT = 1 where IDDOCTMP = %1", "Dosar receptii",
         "Acest document nu mai poate fi sters deoarece este validat si verificat !!!  "},
        {"an issue of quantity 0", "insert into OUTART (ID, IDINDEX, IDPROD, CANTITATE) values (950, %2, 'SURUB', 0)",
         "Dosar receptii", "Documentul nu poate fi sters deorece sunt efectuate iesiri "},
        {"an issue typed in another open document",
         "insert into IESTMP (IDDOCTMP, IDUNIC, IDPROD, CANTITATE, ID) values ('555', 951, 'SURUB', 2, %2)", "Dosar receptii",
         "Documentul nu poate fi sters deorece sunt efectuate iesiri "},
        {"a return", "insert into INART (ID, IDINDEX, IDPROD, CANTITATE) values (952, %2, 'SURUB', -1)", "Dosar receptii",
         "Documentul nu poate fi sters deoarece sunt efectuate iesiri (Retur) !!!"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a reception of its own, R-1 to R-6, so the state set up for one case
        // cannot cause the refusal of the next.
        const int id = stored(QStringLiteral("R-%1").arg(++n));
        // Plain replacement is used because some setups have no %2; for those the second step
        // changes nothing, whereas arg() would complain about a missing marker.
        exec(QString::fromLatin1(c.setup)
                 .replace(QStringLiteral("%1"), QString::number(id))
                 .replace(QStringLiteral("%2"), QString::number(lots(id)[0])));
        const std::optional<Refusal> r = refusal(id);
        // Has to be fatal: the next lines read through the optional, which is not allowed when it
        // is empty.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->title, QString::fromUtf8(c.title));
        EXPECT_EQ(r->text, QString::fromUtf8(c.text));
    }
    // an issue saved after the checks makes the deletion fail on the lot's key, leaving all
    const int late = stored(QStringLiteral("R-late"));
    // The checks pass at this moment, and the issue is inserted only afterwards. This plays the
    // part of another user who saves between the question and the deletion, so deleteReception
    // cannot rely on the earlier answer.
    ASSERT_FALSE(refusal(late));
    exec("insert into OUTART (ID, IDINDEX, IDPROD, CANTITATE) values (960, " + QString::number(lots(late)[1]) + ", 'PIULITA', 1)");
    platform::db::Transaction w(ts.tg.dgest);
    EXPECT_ANY_THROW(deleteReception(w, toDelete(late)));
    // Throws away whatever the deletion had done before it failed. The count after it then finds
    // both lots still in place.
    w.rollback();
    EXPECT_EQ(count("select count(*) from INART where IDDOCTMP = " + QString::number(late)), 2);
}

TEST_F(ReceptionRegisterDb, BlockingReleasingAndStatusesLeaveAReasonPerLot)
{
    const int id = stored();
    const QList<int> l = lots(id);
    write([&](platform::db::Transaction& w) { blockReception(w, id, true, stamp); });
    // This lot is already blocked with the whole reception. Blocking it again leaves BLOCAT at 1
    // but writes another reason, which is why two are counted further down.
    write([&](platform::db::Transaction& w) { blockLot(w, l[0], true, stamp); });
    EXPECT_EQ(scalar("select list(BLOCAT) from INART where IDDOCTMP = " + QString::number(id)), QStringLiteral("1,1"));
    write([&](platform::db::Transaction& w) { blockLot(w, l[1], false, stamp); });
    // The columns are joined into one text: 0, the user, the date, a blank and the time with four
    // decimals. In SQL a null in any of them makes the whole text null, so one comparison also
    // proves that all are filled in.
    EXPECT_EQ(scalar("select BLOCAT || OPER_DEBLOC || DATA_DEBLOC || ' ' || ORA_DEBLOC from INART where ID = " +
                     QString::number(l[1])),
              QStringLiteral("0Ion Pop2026-12-10 09:30:00.0000"));
    // a lot blocked twice has two reasons
    EXPECT_EQ(count("select count(*) from INARTMOTIV where MOTIVATIE = 'Stoc blocat' and IDSTOC = " + QString::number(l[0])), 2);
    // The first status has no predecessor and leaves the plain reason "Schimbare status stoc"; the
    // second one names the status it replaces. The blanks typed around the first status are gone
    // when it is quoted as the previous one.
    write([&](platform::db::Transaction& w) { setStockStatus(w, l[0], QStringLiteral(" Documentatie partiala "), stamp); });
    write([&](platform::db::Transaction& w) { setStockStatus(w, l[0], QStringLiteral("Documentatie completa"), stamp); });
    // The blocking reasons of the same lot begin with "Stoc" and are filtered out, which leaves
    // the two status reasons in the order in which they were written.
    EXPECT_EQ(scalar("select list(MOTIVATIE, '|') from (select MOTIVATIE from INARTMOTIV where IDSTOC = " +
                     QString::number(l[0]) + " and MOTIVATIE not like 'Stoc%' order by ID)"),
              QStringLiteral("Schimbare status stoc|Status anterior Documentatie partiala"));
    EXPECT_EQ(scalar("select STATUSSTOC from INART where ID = " + QString::number(l[0])), QStringLiteral("Documentatie completa"));
    write([&](platform::db::Transaction& w) { setRestriction(w, {id}, true); });
    // Starts with a value the call must overwrite. Otherwise the empty result expected for a
    // reception without a status could not be told from a call that returned nothing.
    QString previous = QStringLiteral("x");
    write([&](platform::db::Transaction& w) { previous = setReceptionStatus(w, id, QStringLiteral(" PV generat ")); });
    EXPECT_EQ(previous, QString());
    EXPECT_EQ(scalar("select ISRESTRICTIE || STATUS from INDOCTMP where IDDOCTMP = " + QString::number(id)),
              QStringLiteral("1PV generat"));
}

TEST_F(ReceptionRegisterDb, TheReleaseNoticeGoesToTemplate30sRecipientsOnly)
{
    // The owner has to live as long as the test uses the reference taken from it on the next line.
    const auto sinkOwner = mailSink();
    auto& sink = *sinkOwner;
    // The name contains angle brackets on purpose: in the HTML body they have to appear as &lt;
    // and &gt;, or a mail reader would take <M8> for a tag.
    const QString body = releaseNoticeBody(ReleaseKind::Lots, {{"SURUB", "Surub <M8>", "buc", "10", "", "Depozit", "", ""}},
                                           QStringLiteral("Ion Pop"), stamp.now);
    EXPECT_TRUE(body.contains(QStringLiteral("<h1>Deblocare stocuri</h1><p>S-au deblocat urmatoarele pozitii din stocuri ")));
    EXPECT_TRUE(body.contains(QStringLiteral("<td>1</td><td>SURUB</td><td>Surub &lt;M8&gt;</td>")));
    // Each attempt uses a new transaction, so it can see the template as changed by the statement
    // before it.
    const auto send = [&] {
        platform::db::Transaction tr(ts.tg.dgest);
        return sendTemplateNotice(30, QStringLiteral("Deblocare stocuri  "), body, mail, tr);
    };
    EXPECT_FALSE(send());   // no template
    // The address field is not empty but holds just a separator and blanks, so a check for empty
    // text alone would not be enough.
    exec(QStringLiteral("update or insert into SABLONEMAIL (ID, AUTOMAT, ADRESE_EMAIL) values (30, 1, ' ; ') matching (ID)"));
    EXPECT_FALSE(send());   // no address in it
    // The addresses are separated by a comma and a line break; both must be taken off for the two
    // clean recipients expected below.
    exec(QStringLiteral("update SABLONEMAIL set ADRESE_EMAIL = 'calitate@firma.ro,\r\nmagazie@firma.ro' where ID = 30"));
    EXPECT_TRUE(send());
    // One message in total: the two refused attempts sent nothing, and the two addresses share a
    // single message.
    ASSERT_EQ(sink.messages().size(), 1);
    EXPECT_EQ(sink.messages().first().to, (QStringList{"calitate@firma.ro", "magazie@firma.ro"}));
}

TEST_F(ReceptionRegisterDb, SideRegistersTakeAReceptionOnceAndTheProductionStockIsReplacedOnUpdate)
{
    const int id = stored();
    const QString doc = QString::number(id);
    bool added = false;
    write([&](platform::db::Transaction& w) { added = addToNonTransfer(w, id, stamp.user, stamp.now); });
    EXPECT_TRUE(added);
    // A second call for the same reception returns false and adds nothing; the list below still
    // has one row per lot.
    write([&](platform::db::Transaction& w) { added = addToNonTransfer(w, id, stamp.user, stamp.now); });
    EXPECT_FALSE(added);
    EXPECT_EQ(scalar("select list(IDPROD || ':' || CANTITATE || ':' || ISPRIMIT || ':' || NRDOC) from REGISTRUNONTRASFER"),
              QStringLiteral("SURUB:10.0000:1:F-100,PIULITA:6.0000:1:F-100"));
    // Once its rows are removed, the reception can be entered again, so the refusal rests on the
    // rows present and not on a lasting mark.
    write([&](platform::db::Transaction& w) { removeFromNonTransfer(w, id); });
    write([&](platform::db::Transaction& w) { added = addToNonTransfer(w, id, stamp.user, stamp.now); });
    EXPECT_TRUE(added);

    write([&](platform::db::Transaction& w) { addToProductionStock(w, id, false, stamp.user, stamp.now); });
    // The lot is changed after it was entered in the production stock. This is what tells the two
    // modes apart: old rows add up to 10 + 6 = 16, replaced ones to 12 + 6 = 18.
    exec("update INART set CANTITATE = 12 where IDPROD = 'SURUB' and IDDOCTMP = " + doc);
    // With the flag false, rows already present are kept and the call returns false, so the sum
    // stays at 16.
    write([&](platform::db::Transaction& w) { added = addToProductionStock(w, id, false, stamp.user, stamp.now); });
    EXPECT_FALSE(added);
    EXPECT_EQ(scalar("select sum(CANTITATE) from INTRARISTOC where IDDOC = " + doc), QStringLiteral("16.0000"));
    // With the flag true the rows are written anew. The count of 2 shows that the old ones went;
    // added on top there would be 4.
    write([&](platform::db::Transaction& w) { addToProductionStock(w, id, true, stamp.user, stamp.now); });
    EXPECT_EQ(scalar("select sum(CANTITATE) || ':' || count(*) || ':' || max(TIPDOCUMENT) from INTRARISTOC where IDDOC = " + doc),
              QStringLiteral("18.0000:2:Factura"));
}

TEST_F(ReceptionRegisterDb, BulkValuesReachEveryLotOfTheSelectedReceptions)
{
    const int id = stored();
    const QList<int> l = lots(id);
    exec("update INDOCTMP set DATAR = '2026-12-07' where IDDOCTMP = " + QString::number(id));
    // These functions take a list of reception keys and act on all of them in one transaction. The
    // date is first set on the reception, and applyReceptionDate carries it down to the lots.
    write([&](platform::db::Transaction& w) {
        applyReceptionDate(w, {id});
        setProcessed(w, {id}, true);
        setContract(w, {id}, 0);
    });
    // list(distinct ...) gives a single date just when the lots agree; a lot with a different date
    // would add a second one.
    EXPECT_EQ(scalar("select list(distinct DATARECEPTIEI) from INART where IDDOCTMP = " + QString::number(id)),
              QStringLiteral("2026-12-07"));
    // One text and one date are filled in, the rest are left as they are by default. The result
    // shows how the blanks are stored: an unfilled text as an empty text, an unfilled date as
    // null.
    QualityDocuments q;
    q.texts[0] = QStringLiteral(" CC-1 ");
    q.dates[0] = QDate(2026, 12, 1);
    write([&](platform::db::Transaction& w) { applyQualityDocuments(w, {l[0]}, q); });
    // Just DATARAP is wrapped in coalesce. PRODUCATOR must be an empty text, since a null there
    // would turn the whole joined value into null.
    EXPECT_EQ(scalar("select CERTCALITATE || '|' || DATACERT || '|' || PRODUCATOR || '|' || coalesce(DATARAP, 'null') "
                     "from INART where ID = " + QString::number(l[0])),
              QStringLiteral("CC-1|2026-12-01||null"));
    // the item with its own barcode already, then a free item, then a barcode taken
    QStringList memo;
    write([&](platform::db::Transaction& w) {
        memo << fixItemBarcode(w, QStringLiteral("PIULITA"), QStringLiteral("Piulita M8"), QStringLiteral("111"));
        // The code asked for belongs to another item, so SURUB stays without one and the next call
        // can still give it 222.
        memo << fixItemBarcode(w, QStringLiteral("SURUB"), QStringLiteral("Surub M8"), QStringLiteral("5940000000017"));
        memo << fixItemBarcode(w, QStringLiteral("SURUB"), QStringLiteral("Surub M8"), QStringLiteral("222"));
    });
    EXPECT_EQ(memo, (QStringList{"Articolul Piulita M8 are prestabilit deja un cod unic pe lot !!! ",
                                 "Codul de bare  5940000000017 este alocat altui articol !!! ",
                                 "Articolul  Surub M8 a fost actualizat cu succes !!! Codul alocat este 222"}));
    EXPECT_EQ(scalar("select ISCODBAREUNIC || CODBARE from PRODUSE where IDPROD = 'SURUB'"), QStringLiteral("T222"));
}

TEST_F(ReceptionRegisterDb, TheReceptionNotePrintsItsLotsParametersAndTotals)
{
    loadReceptionLayouts();
    const int id = stored();
    exec("update INDOCTMP set COM1 = 'Maria Ion', DELEGAT = 'Vasile' where IDDOCTMP = " + QString::number(id));
    platform::db::Transaction tr(ts.tg.dgest);
    platform::db::Query h(tr);
    // One reception is stored and it lies in this month, so the first row of the register is the
    // one to print.
    RegisterFilter f;
    f.year = 2026;
    f.month = 12;
    prepareReceptionList(h, f);
    h.execute();
    // The note takes its data from a register row, not from a key. The row is copied into a map by
    // column name, with null kept apart from empty text, and then serves the line query, the
    // parameters and the statement below.
    QVariantMap row;
    for (int c = 0; c < h.columnCount(); ++c)
        row.insert(h.columnName(c), h.field(c).isNull() ? QVariant() : QVariant(h.field(c).asString()));
    h.close();
    platform::db::Query q(tr);
    prepareNirLines(q, row);
    // The rows are copied out of the query, so the transaction can be committed before the report
    // is generated. The report is bound to the plain pointer, so the buffer has to outlive
    // generate().
    auto lines = shell::bufferQueryRows(q);
    tr.commit();

    platform::report::Report r = platform::report::Report::fromResource(QStringLiteral("rv"), QStringLiteral("rnir"));
    applyParameters(r, nirParameters(row));
    r.bind(QStringLiteral("rvnir"), lines.get());
    const platform::report::Document doc = r.generate();
    // Collects the text drawn for one named item over all pages, in drawing order. An item in the
    // repeated line gives one entry per lot, a parameter printed once gives a single one.
    const auto texts = [&](const char* item) {
        QStringList out;
        for (const auto& page : doc.pages)
            for (const auto& op : page.ops)
                if (op.item == QLatin1String(item))
                    out << op.text;
        return out;
    };
    EXPECT_EQ(texts("DENPROD"), (QStringList{"Surub M8", "Piulita M8"}));
    EXPECT_EQ(texts("param_Nrnir"), QStringList{"17"});
    EXPECT_EQ(texts("param_Furnizor"), QStringList{"Furnizor SRL"});
    EXPECT_EQ(texts("param_com1"), QStringList{"Maria Ion"});
    EXPECT_EQ(texts("param_delegat"), QStringList{"Vasile"});
    // The total of the two lots, 10 × 2.5 + 6 × 1 = 31, printed with a decimal comma.
    EXPECT_EQ(texts("CalcText8"), QStringList{"31,00"});
    // the page is drawn, its table lines included
    const QImage page = platform::report::renderPage(doc, 0, 4);
    ASSERT_FALSE(page.isNull());
    int dark = 0;
    // Looks at every second pixel in both directions, which is a quarter of the page, and counts
    // those darker than middle grey. The limit of 500 merely tells a drawn page from a blank one;
    // it is no exact measure.
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 500);

    // the quantitative reception note: the item with its codes, the statement with the reception's people
    EXPECT_TRUE(receptionNoteStatement(row).contains(QStringLiteral("furnizate de Furnizor SRL ,cod fiscal ")));
    EXPECT_TRUE(receptionNoteStatement(row).contains(QStringLiteral(" ,delegat Vasile cu cartea de identitate ")));
    {
        platform::db::Transaction t(ts.tg.dgest);
        platform::db::Query n(t);
        prepareReceptionNoteLines(n, id);
        n.execute();
        EXPECT_EQ(n.field("DENARTICOL").asString().trimmed(), QStringLiteral("SURUB Surub M8"));
    }

    // processed, it prints the lines of the accounting document that took it
    row[QStringLiteral("ISPREL")] = QStringLiteral("T");
    // No lines exist for document 4242. The empty result therefore proves that the query has
    // stopped reading the reception's own lots, of which there are still two.
    row[QStringLiteral("IDDOC")] = 4242;
    platform::db::Transaction tr2(ts.tg.dgest);
    platform::db::Query p(tr2);
    prepareNirLines(p, row);
    p.execute();
    EXPECT_TRUE(p.eof());
}

TEST_F(ReceptionRegisterDb, LabelsAreRoundedHalfToEvenAndCarryTheLotsBarcodeAsBars)
{
    loadReceptionLayouts();
    const QList<LabelLot> two{{"SURUB", "Surub M8", "123456"}, {"PIULITA", "Piulita M8", ""}};
    struct Case {
        // The count is per lot and there are two lots: 2.5 rounds to 2 and gives 4 rows, 3.5
        // rounds to 4 and gives 8, and a negative count gives none. Ordinary rounding up of halves
        // would give 6 rows for 2.5.
        double count;
        int rows;
    } const cases[] = {{2.5, 4}, {3.5, 8}, {-1, 0}};
    int print = 100;
    for (const Case& c : cases) {
        // Every case fills a buffer under its own key, 101 to 103, so the rows of one case are not
        // counted in another. Key 101, with two labels per lot, is used for the printing below.
        write([&](platform::db::Transaction& w) { fillLabelBuffer(w, ++print, two, c.count, QStringLiteral("Furnizor SRL")); });
        EXPECT_EQ(count("select count(*) from PRINTETICHETE where IDRAPORT = " + QString::number(print)), c.rows) << c.count;
    }
    // The empty barcode of the second lot is stored as null, once for each of its two copies.
    EXPECT_EQ(count("select count(*) from PRINTETICHETE where IDRAPORT = 101 and CODBARE is null"), 2);
    platform::db::Transaction tr(ts.tg.dgest);
    platform::db::Query q(tr);
    prepareLabels(q, 101);
    auto rows = shell::bufferQueryRows(q);
    tr.commit();
    platform::report::Report r = platform::report::Report::fromResource(QStringLiteral("rv"), QStringLiteral("Eti5037mm"));
    r.bind(QStringLiteral("rvEti5037mmv"), rows.get());
    const platform::report::Document doc = r.generate();
    // One label per page: the 4 rows of key 101 become 4 pages of 50 × 37 mm.
    ASSERT_EQ(doc.pageCount(), 4);
    EXPECT_EQ(doc.page.sizeMm(), QSizeF(50, 37));
    int bars = 0;
    for (const auto& op : doc.pages[0].ops) {
        if (op.item == u"TEXT1")
            EXPECT_EQ(op.text, QStringLiteral("Cod articol SURUB\rDen. art. Surub M8\rFurnizor Furnizor SRL\r"));
        // Filled areas are counted as bars. The first page belongs to the SURUB lot, which has a
        // barcode; the limit of 10 shows that bars were drawn, not that they encode the right
        // digits.
        bars += op.kind == platform::report::DrawOp::Fill;
    }
    EXPECT_GT(bars, 10);
    write([&](platform::db::Transaction& w) { clearLabelBuffer(w, 101); });
    EXPECT_EQ(count("select count(*) from PRINTETICHETE where IDRAPORT = 101"), 0);
}

TEST_F(ReceptionRegisterDb, WordDocumentsAreFilledPerTemplateAndLotAndReplacedOnTheNextRun)
{
    // The blank in the number matters twice: it is dropped from the file name (F1) but must stay
    // in the text of the document (F 1).
    const int id = stored(QStringLiteral("F 1"));
    // Every item gets the same name, with characters that have to be escaped in the XML of a Word
    // document.
    exec("update PRODUSE set DENUMIRE = 'Surub & <M8>', GRUPA = 'Metale'");
    QTemporaryDir out;
    // In the second paragraph the placeholder {cantitate} is cut in two by a change to bold. Word
    // splits text into runs in this way, so searching run by run would not find the placeholder.
    const QByteArray templ = docxFixture(QStringLiteral(
        "<w:p><w:r><w:t>Articol: {DenumireArticol}</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>{can</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>titate} {um} de la {furnizor}</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>{titlu1}</w:t></w:r></w:p>"));
    platform::db::Transaction w(ts.tg.dgest);
    platform::db::Query ins(w);
    ins.setSql(QStringLiteral("insert into SABLONRESURSE (ID, DENSABLON, NUMEFISIER, EXTENSIE, DOCUMENT) "
                              "values (1, 'PV calitate', 'pv.docx', '.docx', :d)"));
    // The document is binary, so it goes in as a blob parameter and cannot be part of the
    // statement text like the other inserts.
    ins.setBlob("d", templ);
    ins.execute();
    w.commit();
    PanelTexts panel;
    panel.titluri[0] = QStringLiteral(" Proces verbal ");
    // Template 2 has no row in SABLONRESURSE. It is passed over without an error: the names below
    // contain files of the first template only.
    const QList<DocxTemplateRow> templates{{1, QStringLiteral("PV calitate"), QStringLiteral(".docx")},
                                           {2, QStringLiteral("lipsa"), QStringLiteral(".docx")}};
    QStringList names;
    // The second run writes the same names into the same folder, so two files, and not four, show
    // that the earlier ones were replaced.
    for (int run = 0; run < 2; ++run) {
        platform::db::Transaction tr(ts.tg.dgest);
        names = writeReceptionDocuments(tr, id, templates, panel, out.path());
        tr.commit();
    }
    const QList<int> l = lots(id);
    // One file per lot, named after the template, the reception number and the lot key, with the
    // blanks removed from "PV calitate" and "F 1".
    EXPECT_EQ(names, (QStringList{"PVcalitate_F1_" + QString::number(l[0]) + ".docx",
                                  "PVcalitate_F1_" + QString::number(l[1]) + ".docx"}));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 2);
    const QString xml = docxBody(QDir(out.path()).filePath(names[0]));
    EXPECT_TRUE(xml.contains(QStringLiteral("Articol: Surub &amp; &lt;M8&gt;"))) << xml.toStdString();
    // a split placeholder's value goes where it starts, its other pieces go
    EXPECT_TRUE(xml.contains(QStringLiteral(">10</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\"> buc de la "
                                            "Furnizor SRL</w:t>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral(">Proces verbal</w:t>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(">F 1</w:t>")));   // the header
    // With no brace left, no placeholder and no piece of a split one remained in the document.
    EXPECT_FALSE(xml.contains(u'{'));

    // a template that is not a .docx is reported and leaves no file
    exec(QStringLiteral("update SABLONRESURSE set DOCUMENT = 'not a zip' where ID = 1"));
    platform::db::Transaction tr(ts.tg.dgest);
    EXPECT_THROW(writeReceptionDocuments(tr, id, templates, panel, QDir(out.path()).filePath(QStringLiteral("nou"))),
                 platform::files::DocxTemplateError);
}

TEST_F(ReceptionRegisterDb, LotBarcodesAndTheBarcodeLabelBufferOfAUser)
{
    const int id = stored();
    const QString doc = QString::number(id);
    exec("update INART set CODBARE = null where IDDOCTMP = " + doc);
    // A third lot of SURUB that still has its old code, beside the first one without any. The two
    // test whether new codes are given per item or just to the lots that lack one.
    exec("insert into INART (ID, IDDOCTMP, IDPROD, CANTITATE, CODBARE, POZITIADOCTEMP) values (970, " + doc +
         ", 'SURUB', 1, 'VECHI', 3)");
    write([&](platform::db::Transaction& w) { generateLotBarcodes(w, id); });
    // every lot of an item without barcode gets one new code, the old one included
    EXPECT_EQ(count("select count(distinct CODBARE) from INART where IDPROD = 'SURUB' and IDDOCTMP = " + doc), 1);
    EXPECT_NE(scalar("select max(CODBARE) from INART where IDPROD = 'SURUB'"), QStringLiteral("VECHI"));
    // PIULITA has a barcode of its own, so its lot takes that one instead of a new number.
    EXPECT_EQ(scalar("select CODBARE from INART where IDPROD = 'PIULITA' and IDDOCTMP = " + doc), QStringLiteral("5940000000017"));

    exec("update INART set CODBARE = null where ID = 970");
    QList<BarcodeRow> rows;
    {
        platform::db::Transaction tr(ts.tg.dgest);
        rows = receptionBarcodes(tr, {id});
    }
    ASSERT_EQ(rows.size(), 2);   // the lot without barcode is left out
    EXPECT_EQ(rows[0].name, u"Surub M8");
    EXPECT_EQ(rows[1].supplier, u"Furnizor SRL");
    // The last two arguments are a date and an additional text. They appear in the dated format
    // below and are passed empty for the formats that do not print them.
    EXPECT_EQ(labelText(LabelFormat::Label5843, rows[1], {}, {}),
              QStringLiteral("Cod lot 5940000000017\rCod articol PIULITA\rPiulita M8"));
    EXPECT_EQ(labelText(LabelFormat::Label5774Date, rows[1], QStringLiteral("01.12.2026"), QStringLiteral("S1")),
              QStringLiteral("Cod lot 5940000000017 Data 01.12.2026\rCod articol PIULITA S1\rPiulita M8"));
    EXPECT_EQ(labelText(LabelFormat::Sheet40, rows[1], {}, {}), QStringLiteral("PIULITA-Piulita M8"));

    // Rows left from an earlier print, one for operator 7 and one for operator 8. Clearing the
    // buffer of 7 has to remove the first and leave the second.
    exec(QStringLiteral("insert into PRINTCODBARE (IDOPERATOR, CODBARE, POZITIA, IDDOC) values (7, 'VECHI', 1, 0)"));
    exec(QStringLiteral("insert into PRINTCODBARE (IDOPERATOR, CODBARE, POZITIA, IDDOC) values (8, 'ALTUL', 1, 0)"));
    rows[0].labels = 3;
    rows[1].labels = 2;
    write([&](platform::db::Transaction& w) {
        clearBarcodeBuffer(w, 7);
        int p = 0;
        // Each call returns the last position it used and the next one continues from there: 3
        // labels take 1 to 3, then 2 labels take 4 and 5. Starting again at 0 for each row would
        // repeat positions.
        for (const BarcodeRow& r : rows)
            p = writeBarcodeLabels(w, 7, id, r, LabelFormat::Sheet44, {}, {}, p);
    });
    platform::db::Transaction tr(ts.tg.dgest);
    platform::db::Query q(tr);
    prepareBarcodeBuffer(q, 7, id);
    QStringList printed;
    for (q.execute(); !q.eof(); q.next())
        printed << q.field(1).asString().left(4);
    // The code of SURUB was generated during the test, so the expected text is taken from the row;
    // that of PIULITA is known and begins with 5940.
    EXPECT_EQ(printed, (QStringList{rows[0].barcode.left(4), rows[0].barcode.left(4), rows[0].barcode.left(4), "5940", "5940"}));
    EXPECT_EQ(count("select count(*) from PRINTCODBARE where IDOPERATOR = 8"), 1);
    EXPECT_EQ(scalar("select list(POZITIA) from (select POZITIA from PRINTCODBARE where IDOPERATOR = 7 order by POZITIA)"),
              QStringLiteral("1,2,3,4,5"));
}

TEST_F(ReceptionRegisterDb, AQualityRunSumsItsReceptionsLotsPerItemAndMarksThemListed)
{
    const int a = stored(QStringLiteral("A-1")), b = stored(QStringLiteral("A-2")), other = stored(QStringLiteral("A-3"));
    // The third reception is there to be left out: it is added to run 55 before the run is
    // started, and to run 56. If either leaked in, the sums below would be 30 and 18 instead of 20
    // and 12.
    write([&](platform::db::Transaction& w) {
        addToQualityRun(w, 55, other, false);
        startQualityRun(w, 55);   // an earlier run of the key goes
        addToQualityRun(w, 55, a, true);
        addToQualityRun(w, 55, b, false);
        addToQualityRun(w, 56, other, false);
    });
    // Reads run 55; 0 stands for all its receptions together, another value narrows the lines to
    // that one reception.
    const auto lines = [&](int id) {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        prepareQualityLines(q, 55, id);
        QStringList out;
        for (q.execute(); !q.eof(); q.next())
            out << q.field("DENPROD").asString() + u'=' + q.field("CANTITATE").asString() + u' ' + q.field("UM").asString();
        out.sort();
        return out;
    };
    EXPECT_EQ(lines(0), (QStringList{"Piulita M8=12.0000 buc", "Surub M8=20.0000 buc"}));
    EXPECT_EQ(lines(b), (QStringList{"Piulita M8=6.0000 buc", "Surub M8=10.0000 buc"}));
    // The receptions come in the order in which they were stored. Just the first was added with
    // the flag true, and it alone has the status; being part of a run does not set it.
    EXPECT_EQ(scalar("select list(coalesce(STATUS, '-')) from (select STATUS from INDOCTMP order by IDDOCTMP)"),
              QStringLiteral("PV generat,-,-"));
}

TEST_F(ReceptionRegisterDb, QualityReportsAreCheckedSavedInPlaceAndThoseRemovedFromTheGridDeleted)
{
    const int id = stored();
    QList<CtcReport> rows;
    {
        platform::db::Transaction tr(ts.tg.dgest);
        // Nothing is saved yet, so the call offers one row per lot to fill in. The same call
        // further down returns the saved reports.
        rows = receptionCtcRows(tr, id, stamp.user, stamp.now);
    }
    ASSERT_EQ(rows.size(), 2);
    // The rows are still without quantities. The position in the message counts from 0.
    EXPECT_EQ(ctcRefusal(rows), QStringLiteral("La pozitia 0 nu este introdusa nici o neconformitate !!! Aceasta cantitate nu "
                                               "poate zero !!! "));
    for (CtcReport& r : rows) {
        r.rebut = 2;
        r.remedieri = 1;
        r.cauza = QStringLiteral("Ambalaj");
        r.descriere = QStringLiteral("Lovit");
        r.dateRnc = QDate(2026, 12, 4);
        r.codNeconformitate = QStringLiteral("N1");
        r.codCauza = QStringLiteral("C1");
        r.rnc = 7;
    }
    // The first row is complete and the second lacks its cause code, so the message has to name
    // position 1. It proves that the check goes on past the first row.
    rows[1].codCauza.clear();
    EXPECT_EQ(ctcRefusal(rows), QStringLiteral("La pozitia 1 nu este introdus cod cauza neconformitate !!! "));
    rows[1].codCauza = QStringLiteral("C2");
    EXPECT_FALSE(ctcRefusal(rows));
    const CtcReception h{id, 5, QStringLiteral("F-100"), QDate(2026, 12, 5)};
    // The order counts: the reports of the reception are unmarked first, and saving marks those
    // still in the list with UPG = 'T'. The second round below shows that a report missing from
    // the list is then deleted.
    write([&](platform::db::Transaction& w) { unmarkCtcReports(w, id); });
    write([&](platform::db::Transaction& w) { saveCtcReports(w, h, rows); });
    EXPECT_EQ(scalar("select list(CANTNECONF || ':' || UPG || ':' || coalesce(TERMENRETUR, 'null')) from RAPOARTECTC"),
              QStringLiteral("3.0000:T:null,3.0000:T:null"));
    // Saving writes the new key back into the row passed in. The second round needs it to
    // recognise the report.
    const int kept = rows[0].id;
    ASSERT_NE(kept, 0);

    // read back; the second row removed from the grid and the first changed
    {
        platform::db::Transaction tr(ts.tg.dgest);
        rows = receptionCtcRows(tr, id, stamp.user, stamp.now);
    }
    EXPECT_EQ(rows[0].id, kept);
    EXPECT_EQ(rows[0].cauza, u"Ambalaj");
    rows.removeLast();
    // Brings the total to 2 + 1 + 4 = 7. The same key with 7.0000 below shows that the report was
    // changed in place and not deleted and inserted again.
    rows[0].returnat = 4;
    write([&](platform::db::Transaction& w) { unmarkCtcReports(w, id); });
    write([&](platform::db::Transaction& w) { saveCtcReports(w, h, rows); });
    EXPECT_EQ(scalar("select list(ID || ':' || CANTNECONF) from RAPOARTECTC"), QString::number(kept) + ":7.0000");

    const QString body = ctcNoticeBody(rows, QStringLiteral("Ion Pop"));
    EXPECT_EQ(body, QStringLiteral("     S-a introdus raportul de neconformitate cu urmatorul continut:\r\n\r\n\r\n\r\n"
                                   "SURUB Surub M8\r\nNr. RNC 7\r\nCant. remediere 1\r\nS-a returnat la furnizor \r\n"
                                   "\r\n\r\nOperator Ion Pop"));
    const auto sinkOwner = mailSink();
    auto& sink = *sinkOwner;
    platform::db::Transaction tr(ts.tg.dgest);
    EXPECT_FALSE(sendCtcNotice(tr, QStringLiteral("ctc@firma.ro"), rows, QStringLiteral("Ion Pop")));   // no EMAIL row
    tr.commit();
    // The port of the test server is known only at run time, so the row with the mail settings is
    // written here.
    exec(QStringLiteral("insert into EMAIL (ID, IPSERVER, PORT, SENDER) values (1, '127.0.0.1', %1, 'firma@firma.ro')")
             .arg(sink.port()));
    // A new transaction, begun after the settings were inserted, so that it can see them.
    platform::db::Transaction tr2(ts.tg.dgest);
    EXPECT_TRUE(sendCtcNotice(tr2, QStringLiteral("ctc@firma.ro; sef@firma.ro"), rows, QStringLiteral("Ion Pop")));
    ASSERT_EQ(sink.messages().size(), 1);
    EXPECT_EQ(sink.messages().first().to, (QStringList{"ctc@firma.ro", "sef@firma.ro"}));
}

TEST_F(ReceptionRegisterDb, GeneratedBarcodesTakeOneBlockOfNumbersAndPrintOneLabelPerCopy)
{
    // The generator gives its next value after 41, so three codes take the numbers 42 to 44.
    exec(QStringLiteral("set generator gproductie to 41"));
    QPair<qint64, qint64> block;
    write([&](platform::db::Transaction& w) {
        block = generateItemBarcodes(w, QStringLiteral("SURUB"), 3, QStringLiteral(" A "), QStringLiteral("B"));
    });
    // The pair holds the first and the last number of the block, both included.
    EXPECT_EQ(block, qMakePair(qint64(42), qint64(44)));
    // A code is the prefix, the number and the suffix with the blanks trimmed: " A ", 42 and "B"
    // give A42B. The bare number is stored beside it.
    EXPECT_EQ(scalar("select list(CODBARE || ':' || CODBAREINT || ':' || ISALOCAT) from (select * from CODURIBAREARTICOLE "
                     "order by ID)"),
              QStringLiteral("A42B:42:0,A43B:43:0,A44B:44:0"));
    exec(QStringLiteral("update CODURIBAREARTICOLE set ISALOCAT = 1 where CODBAREINT = 44"));
    // Counts the listed codes: false leaves out the one marked as allocated above, true shows all
    // three.
    const auto listed = [&](bool all) {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        prepareItemBarcodes(q, all);
        int n = 0;
        for (q.execute(); !q.eof(); q.next())
            ++n;
        return n;
    };
    EXPECT_EQ(listed(false), 2);
    EXPECT_EQ(listed(true), 3);
    // The codes were inserted one after another, so the key of the second follows directly on the
    // first.
    const int first = count("select min(ID) from CODURIBAREARTICOLE"), second = first + 1;
    // Three copies are asked for the first code and 0 for the second. A count of 0 still prints
    // one label, so the queue holds four, and both codes are marked as printed by this user.
    write([&](platform::db::Transaction& w) { queueBarcodeLabels(w, {{first, 3}, {second, 0}}, QStringLiteral("Ion Pop")); });
    platform::db::Transaction tr(ts.tg.dgest);
    platform::db::Query q(tr);
    prepareQueuedLabels(q);
    QStringList labels;
    for (q.execute(); !q.eof(); q.next())
        labels << q.field("CODBARE").asString() + u'|' + q.field("ARTICOL").asString();
    EXPECT_EQ(labels, (QStringList{"A42B|SURUB Surub M8", "A42B|SURUB Surub M8", "A42B|SURUB Surub M8", "A43B|SURUB Surub M8"}));
    EXPECT_EQ(scalar("select list(ISTIPARIT || OPTIPARIRE) from CODURIBAREARTICOLE where ID in (" + QString::number(first) +
                     ", " + QString::number(second) + ")"),
              QStringLiteral("1Ion Pop,1Ion Pop"));
}

TEST(ReceptionFileNames, ReportFilesAreNamedWithoutBlanksOrFoldersAndCustodyChecksRunInOrder)
{
    EXPECT_EQ(MarcaTimpFisier(QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9))), QStringLiteral("_04032026_070809"));
    // In the number the blank is dropped and the slash becomes an underscore. "Alfa  SRL" keeps
    // one of its two blanks, and the two underscores at the end are the separator and the start of
    // "_x".
    EXPECT_EQ(receptionReportName(QStringLiteral("F 1/2"), QStringLiteral("Alfa  SRL"), QStringLiteral("_x")),
              QStringLiteral("PV_F1_2_Alfa SRL__x.pdf"));
    // The backslashes become underscores, so a partner name cannot lead the file into another
    // folder.
    EXPECT_EQ(cumulatedReportName(QStringLiteral("..\\..\\Alfa"), QStringLiteral("_x")), QStringLiteral("PV_.._.._Alfa__x.pdf"));
    EXPECT_EQ(custodyReportName(12), QStringLiteral("PV_custodie_nr_12.pdf"));
    EXPECT_EQ(custodyStart(QStringLiteral(" 12 ")), 12);
    // A text that is not a number falls back to 1.
    EXPECT_EQ(custodyStart(QStringLiteral("A12")), 1);

    QTemporaryDir dir;
    CustodyFields f{dir.path(), "12", "01.12.2026", "Alfa SRL", "Ion", "Maria"};
    EXPECT_FALSE(custodyRefusal(f));
    // Pairs a field, given as a pointer to member, with the number of the check that must refuse
    // it. The loop blanks one field at a time in a copy of the valid set.
    struct Case {
        QString CustodyFields::*field;
        int refused;
    } const cases[] = {{&CustodyFields::folder, 0}, {&CustodyFields::number, 1}, {&CustodyFields::date, 2},
                       {&CustodyFields::depositor, 3}, {&CustodyFields::depositorAgent, 4}, {&CustodyFields::custodianAgent, 5}};
    for (const Case& c : cases) {
        CustodyFields g = f;
        // A single blank is used instead of an empty text, so the checks must treat blanks alone
        // as not filled in.
        g.*c.field = QStringLiteral(" ");
        g.custodianAgent.clear();   // the last check fails as well: the first failing one tells
        const auto r = custodyRefusal(g);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->field, c.refused);
    }
    // A path inside the temporary folder that was never created. The folder field is filled in
    // this time, so the refusal comes from looking for the folder on disk.
    f.folder = dir.filePath(QStringLiteral("lipsa"));
    EXPECT_EQ(custodyRefusal(f)->text,
              QStringLiteral("Folderul introdus nu exista !!! Nu am unde salva fisierele pentru receptiile selectate !!! "));
}

// Going from left to right, a blank is dropped and the character after it is kept without a look
// at it. In "a   b" the first blank goes, the second stays and the third goes, which leaves "a b";
// four blanks leave two.
TEST(ReceptionFileNames, EliminSpatiiDropsOneBlankAndKeepsTheNext)
{
    const std::pair<const char*, const char*> cases[] = {
        {"PV calitate", "PVcalitate"}, {"a  b", "a b"}, {"a   b", "a b"}, {" x ", "x"}, {"", ""}, {"    ", "  "}};
    for (const auto& [in, want] : cases)
        EXPECT_EQ(EliminSpatii(QString::fromUtf8(in)), QString::fromUtf8(want)) << in;
}

} // namespace
} // namespace receptions::test
