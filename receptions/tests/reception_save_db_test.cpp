// The save of a quantitative reception on a real company database: the
// header and its lots, the reopened modification, the checks, the
// bookkeeping note and the second save after it failed, the reservations,
// the notice e-mail and the takeover of a mobile reception.

#include "platform/net/testing/smtp_sink.h"
#include "receptions/reception_read.h"
#include "receptions/tests/reception_fixture.h"

namespace receptions::test {
namespace {

// Adds nothing to the fixture but a suite name of its own. Many checks count whole tables, so each
// test needs to start from a database without receptions.
class ReceptionSaveDb : public ReceptionFixture {};

TEST_F(ReceptionSaveDb, ANewReceptionStoresItsHeaderAndOneLotPerLineThatTheStockListsAndReopens)
{
    Reception r = reception();
    // The values are 10 x 2.5 = 25, 4 x 3 = 12 and 6 x 1 = 6, which give the 43.00 expected in the
    // header. Two lines of the same item show that lots are not merged.
    r.lines = {line(QStringLiteral("SURUB"), 10, 2.5, account371), line(QStringLiteral("SURUB"), 4, 3, account371),
               line(QStringLiteral("PIULITA"), 6, 1)};
    yes();
    // save writes the new keys back into r, the document's into the header and the lot's into each
    // line, so the checks below can address the stored rows.
    ASSERT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(ts.mesaje.last().text, u"Sigur salvez documentul in baza de date");
    ASSERT_NE(r.header.idDocTmp, 0);
    const QString doc = QString::number(r.header.idDocTmp);
    // Joining the columns into one text checks them in a single comparison. A null in one of them
    // makes the whole result null, so a column left unfilled fails the check as well.
    EXPECT_EQ(scalar("select NRDOC || '|' || IDPART || '|' || VALFTVA || '|' || IDGESTIUNE || '|' || ISTERTI || '|' || "
                     "OPERATOR from INDOCTMP where IDDOCTMP = " + doc),
              QStringLiteral("F-100|5|43.00|1|F|Ion Pop"));
    // the document date gives year, month and day; "Factura" gives kind 0
    EXPECT_EQ(scalar("select list(POZITIADOCTEMP || ':' || CANTITATE || ':' || VALOARE || ':' || ANUL || '/' || LUNA || '/' "
                     "|| ZI || ':' || TIPDOCTMP || ':' || TIPDOCSIRTMP, ' ') from (select * from INART where IDDOCTMP = " +
                     doc + " order by POZITIADOCTEMP)"),
              QStringLiteral("1:10.0000:25.0000:2026/3/5:0:Factura fiscala 2:4.0000:12.0000:2026/3/5:0:Factura fiscala "
                             "3:6.0000:6.0000:2026/3/5:0:Factura fiscala"));
    // lots of one item share one new barcode; an item with a unique barcode gives its own
    EXPECT_EQ(count("select count(distinct CODBARE) from INART where IDPROD = 'SURUB' and IDDOCTMP = " + doc), 1);
    EXPECT_FALSE(scalar("select max(CODBARE) from INART where IDPROD = 'SURUB'").isEmpty());
    EXPECT_EQ(scalar("select CODBARE from INART where IDPROD = 'PIULITA'"), QStringLiteral("5940000000017"));
    // the stock picker's source lists the new lots
    EXPECT_EQ(scalar("select sum(RAMAS) from STOCGESTIONAR(1, '', 0) where IDPROD = 'SURUB'"), QStringLiteral("14.0000"));

    // reopened, one line removed and one added: exactly that lot goes, one comes
    platform::db::Transaction tr(ts.tg.dgest);
    // Reads the stored reception in a transaction of its own and commits before the save that
    // follows. The result is empty when nothing was read, hence the ASSERT before it is used.
    std::optional<Reception> again = readReception(tr, r.header.idDocTmp);
    tr.commit();
    ASSERT_TRUE(again);
    ASSERT_EQ(again->lines.size(), 3);
    // Mode 2 marks a reception that is already stored, so the save modifies it instead of adding
    // another.
    EXPECT_EQ(again->header.mode, 2);
    EXPECT_EQ(again->header.furnizor, u"Furnizor SRL");
    const int kept = again->lines[0].idstocuri, removed = again->lines[1].idstocuri;
    again->lines.removeAt(1);
    again->lines.append(line(QStringLiteral("PIULITA"), 2, 1));
    yes();
    ASSERT_EQ(save(*again), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(count("select count(*) from INART where ID = " + QString::number(removed)), 0);
    // Looking for the old key shows that the unchanged line kept its very row. A save that deleted
    // and rewrote all lots would still pass the count of 3 below, but would break whatever refers
    // to the lot by its ID.
    EXPECT_EQ(count("select count(*) from INART where ID = " + QString::number(kept)), 1);
    EXPECT_EQ(count("select count(*) from INART where IDDOCTMP = " + doc), 3);
    EXPECT_EQ(count("select count(*) from INDOCTMP"), 1);
    // The total is worked out again: 43 less the removed 12, plus 2 x 1 for the added line, gives
    // 33.
    EXPECT_EQ(scalar("select VALFTVA from INDOCTMP"), QStringLiteral("33.00"));
}

TEST_F(ReceptionSaveDb, TheChecksStopTheSaveWithTheirMessageAndWriteNothing)
{
    // One way to spoil an otherwise valid reception, with the title and text of the message it
    // must bring. Titles are compared exactly, and those of the header checks end in a space while
    // those of the line checks do not.
    struct Case {
        std::function<void(Reception&)> change;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {[](Reception& r) { r.header.nrDocument = QStringLiteral("  "); }, "Receptie intrari ", "Introduceti nr. documentului !!! "},
        {[](Reception& r) { r.header.dinData.clear(); }, "Receptie intrari ", "Introduceti data documentului !!! "},
        {[](Reception& r) { r.header.dataReceptiei.clear(); }, "Receptie intrari ", "Introduceti data nirului !!! "},
        {[](Reception& r) { r.header.nrNir = QStringLiteral(" "); }, "Receptie intrari ", "Introduceti nr. nir"},
        {[](Reception& r) { r.header.idGestionar = 0; }, "Receptie intrari ", "Introduceti gestiunea/depozitul !!! "},
        {[](Reception& r) { r.lines[1].idprod.clear(); }, "Receptie intrari", "La pozitia 2 nu este introdus articolul !!!!"},
        {[](Reception& r) { r.lines[0].cantitate = 0; }, "Receptie intrari", "La pozitia 1 nu este introdusa cantitatea !!!!"},
        {[](Reception& r) { r.header.notaContabila = true; }, "Receptie intrari",
         "La pozitia 2 trebuie introdus contul de gestiune !!!!"},
        {[](Reception& r) { r.lines[0].isRevizie = true; }, "Receptie intrari", "La pozitia 1 nu este introdusa revizia !!!!"},
    };
    for (const Case& c : cases) {
        Reception r = reception();
        // The second line has no stock account on purpose. That is accepted until a bookkeeping
        // note is asked for, and then the message must name position 2 and not 1.
        r.lines = {line(QStringLiteral("SURUB"), 1, 1, account371), line(QStringLiteral("SURUB"), 1, 1)};
        c.change(r);
        // Emptied for each case, so that a message left by the one before cannot satisfy the
        // check.
        ts.mesaje.log.clear();
        EXPECT_EQ(save(r), SaveOutcome::NotSaved);
        ASSERT_FALSE(ts.mesaje.empty());
        EXPECT_EQ(ts.mesaje.last().titlu, QString::fromUtf8(c.title));
        // The check's message is the last one logged, so no confirmation question came after it: a
        // reception that fails a check is never offered for saving.
        EXPECT_EQ(ts.mesaje.last().text, QString::fromUtf8(c.text));
    }
    // "Nu" to the confirmation writes nothing either
    Reception r = reception();
    // No yes was given in this test, so the question is answered with no.
    EXPECT_EQ(save(r), SaveOutcome::NotSaved);
    // Counted once at the end, the empty tables cover the nine spoiled receptions as well as the
    // declined one.
    EXPECT_EQ(count("select count(*) from INDOCTMP"), 0);
    EXPECT_EQ(count("select count(*) from INART"), 0);
}

TEST_F(ReceptionSaveDb, TheNoteSumsTheLotsPerStockAccountAndASaveAfterItFailedModifies)
{
    Reception r = reception();
    r.header.notaContabila = true;
    // Account 371 gets 10 x 2 + 5 x 1 = 25 and account 301 gets 3 x 4 = 12, so three lots must
    // give two note rows.
    r.lines = {line(QStringLiteral("SURUB"), 10, 2, account371), line(QStringLiteral("PIULITA"), 5, 1, account371),
               line(QStringLiteral("SURUB"), 3, 4, account301)};
    // The constraint rejects any positive debit, which makes the note fail while the header and
    // the lots can still be stored.
    exec(QStringLiteral("alter table JURNALCONTSIMPLU add constraint CK_NOTA_TEST check (SUMADEBIT < 0)"));
    yes();
    ASSERT_EQ(save(r), SaveOutcome::NoteFailed);
    EXPECT_EQ(ts.mesaje.last().titlu, QString());
    // stored once, and the window now modifies it
    EXPECT_EQ(count("select count(*) from INDOCTMP"), 1);
    // The save has turned r into a modification and filled in its lot keys although the note
    // failed. Without that, saving again would insert the same reception a second time.
    EXPECT_EQ(r.header.mode, 2);
    EXPECT_NE(r.lines[0].idstocuri, 0);

    exec(QStringLiteral("alter table JURNALCONTSIMPLU drop constraint CK_NOTA_TEST"));
    yes();
    ASSERT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(count("select count(*) from INDOCTMP"), 1);
    // Still the three lots of the first attempt: the second save found them by their keys.
    EXPECT_EQ(count("select count(*) from INART"), 3);
    EXPECT_EQ(scalar(QStringLiteral("select list(SUMADEBIT, ' ') from (select SUMADEBIT from JURNALCONTSIMPLU "
                                    "order by SUMADEBIT)")),
              QStringLiteral("12.00 25.00"));
    // DISTINCT folds the two note rows into one, as they share these values. Month 12 beside the
    // date 2026-03-05 shows that the period of the note is not taken from the document date.
    EXPECT_EQ(scalar(QStringLiteral("select distinct IDDOC || '|' || LUNA || '|' || ANUL || '|' || DATA || '|' || OBS "
                                    "from JURNALCONTSIMPLU")),
              QString::number(r.header.idJurnContSimplu) + QStringLiteral("|12|2026|2026-03-05|Receptie Furnizor SRL"));
    EXPECT_EQ(scalar(QStringLiteral("select ISNOTACONTSIMP || '|' || IDJURNCONTSIMPLU from INDOCTMP")),
              QStringLiteral("1|") + QString::number(r.header.idJurnContSimplu));

    // unticked on a modification: the note goes
    r.header.notaContabila = false;
    yes();
    ASSERT_EQ(save(r), SaveOutcome::Saved);
    EXPECT_EQ(count("select count(*) from JURNALCONTSIMPLU"), 0);
    // Header and note must change together: once the rows are gone, the flag and the key are both
    // back to 0, so the header does not point to a deleted note.
    EXPECT_EQ(scalar(QStringLiteral("select ISNOTACONTSIMP || '|' || IDJURNCONTSIMPLU from INDOCTMP")), QStringLiteral("0|0"));
}

TEST_F(ReceptionSaveDb, LotsServingOrdersAreReservedOncePerOrder)
{
    // Two lines of one customer order: both carry order 3 and number 77 for client 6, so the lots
    // received for them must end up in one reservation.
    exec(QStringLiteral("insert into COMENZICLIENTI (ID, IDCOMANDA, NRCOMANDA, IDCLIENT, IDLUCRARE) values (31, 3, '77', 6, 0)"));
    exec(QStringLiteral("insert into COMENZICLIENTI (ID, IDCOMANDA, NRCOMANDA, IDCLIENT, IDLUCRARE) values (32, 3, '77', 6, 0)"));
    exec(QStringLiteral("insert into COMENZI (IDCOMANDA, CODBARE) values (40, 'CP40')"));
    Reception r = reception();
    r.header.rezervare = true;
    r.lines = {line(QStringLiteral("SURUB"), 10, 2), line(QStringLiteral("PIULITA"), 5, 1),
               line(QStringLiteral("SURUB"), 3, 4), line(QStringLiteral("SURUB"), 1, 1)};
    r.lines[0].idComClient = 31;
    r.lines[1].idComClient = 32;
    r.lines[2].idComProductie = 40;
    yes();
    ASSERT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
    // The customer reservation names the partner and no production order, the production one the
    // reverse. Both run until 2026-04-04, which is 30 days after 2026-03-05.
    EXPECT_EQ(scalar(QStringLiteral("select list(TIPREZERVARE || ':' || IDPARTENER || ':' || IDCOMANDA || ':' || DATAMAXIMA, ' ') "
                                    "from (select * from REZERVARI order by TIPREZERVARE desc)")),
              QStringLiteral("Vanzare:6:0:2026-04-04 Consum:0:40:2026-04-04"));
    // Each reserved lot is booked out with its full quantity, as type 11 for the customer order
    // and 10 for production. The customer order's number 77 is carried along, and production has 0
    // there.
    EXPECT_EQ(scalar(QStringLiteral("select list(o.TIPDOC || ':' || o.CANTITATE || ':' || o.UM || ':' || o.NRCOMCLIENT, ' ') "
                                    "from (select * from OUTART order by TIPDOC desc, CANTITATE desc) o")),
              QStringLiteral("11:10.0000:buc:77 11:5.0000:buc:77 10:3.0000:buc:0"));
    // the customer-order lines are marked received, with their comment
    EXPECT_EQ(scalar(QStringLiteral("select list(TERMINAT || INLUCRU) from COMENZICLIENTI")),
              QStringLiteral("TReceptionat,TReceptionat"));
    EXPECT_EQ(count("select count(*) from COMENZICLIENTICOMENT where REFERINTA = 'Receptii cantitative'"), 2);
    // the reserved stock is no longer free for others
    EXPECT_EQ(scalar("select sum(RAMAS) from STOCGESTIONAR(1, '', 0) where IDPROD = 'SURUB'"), QStringLiteral("1.0000"));
}

TEST_F(ReceptionSaveDb, TheNoticeGoesToTheTemplatesRecipientsWithThePositiveLines)
{
    const auto sinkOwner = mailSink();
    auto& sink = *sinkOwner;
    // Sets the template whether or not row 24 exists already. Two addresses in one field, parted
    // by a semicolon and a space, check that the list is split and trimmed.
    exec(QStringLiteral("update or insert into SABLONEMAIL (ID, AUTOMAT, ADRESE_EMAIL) values (24, 1, "
                        "'magazie@firma.ro; achizitii@firma.ro') matching (ID)"));
    Reception r = reception();
    r.header.notificare = true;
    r.lines = {line(QStringLiteral("SURUB"), 5, 1), line(QStringLiteral("PIULITA"), 3, 1)};
    yes();
    ASSERT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
    // The one logged message is the question before the save: sending the notice reports nothing
    // to the user.
    EXPECT_TRUE(ts.mesaje.log.size() == 1) << ts.mesaje.lastText().toStdString();
    ASSERT_EQ(sink.messages().size(), 1);
    const auto m = sink.messages().first();
    EXPECT_EQ(m.to, (QStringList{QStringLiteral("magazie@firma.ro"), QStringLiteral("achizitii@firma.ro")}));
    const QString data = QString::fromUtf8(m.data);
    EXPECT_TRUE(data.contains(QStringLiteral("Receptie materiale doc. nr F-100/Furnizor SRL")));

    // without an automatic template nothing is sent and nothing said
    exec(QStringLiteral("update SABLONEMAIL set AUTOMAT = 0 where ID = 24"));
    // A second document number and a cleared log keep this save apart from the first. The sink is
    // not emptied, so its count must stay at 1.
    Reception quiet = reception(QStringLiteral("F-101"));
    quiet.header.notificare = true;
    quiet.lines = {line(QStringLiteral("SURUB"), 1, 1)};
    ts.mesaje.log.clear();
    yes();
    ASSERT_EQ(save(quiet), SaveOutcome::Saved);
    EXPECT_EQ(ts.mesaje.log.size(), 1u);
    EXPECT_EQ(sink.messages().size(), 1);
}

// Two reception windows took the same scan; the second save finds it taken
// over and stores nothing.
TEST_F(ReceptionSaveDb, AMobileReceptionIsTakenOverByOneReceptionOnly)
{
    exec(QStringLiteral("insert into RECEPTIICODBARE (ID, IDPROD, CANTITATE, IDPARTENER, CODBARELOT, ISPRELUAT) "
                        "values (70, 'SURUB', 8, 5, 'LOT70', 0)"));
    // The second save goes through its own connection to the same database file, as a second
    // user's window would.
    platform::db::Database other(path);
    other.open();
    Reception first = reception(QStringLiteral("F-1"));
    Reception second = reception(QStringLiteral("F-2"));
    for (Reception* r : {&first, &second}) {
        r->lines = {line(QStringLiteral("SURUB"), 8, 1)};
        // Both receptions name the same scan. Neither knows of the other, so the clash can be
        // found only in the database during the save.
        r->lines[0].idReceptMobile = 70;
    }
    yes();
    ASSERT_EQ(save(first), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
    yes();
    // The yes was given, so the refusal comes from the takeover and not from the question. The
    // message must contain the scan's number, 70.
    EXPECT_EQ(save(second, &other), SaveOutcome::NotSaved);
    EXPECT_EQ(ts.mesaje.last().titlu, u"Receptie intrari");
    EXPECT_TRUE(ts.mesaje.last().text.contains(QStringLiteral("70"))) << ts.mesaje.lastText().toStdString();
    // A save that stored nothing must leave no lot key in the line, or a later attempt would take
    // the line for one already stored.
    EXPECT_EQ(second.lines[0].idstocuri, 0);
    EXPECT_EQ(count("select count(*) from INDOCTMP"), 1);
    // The scan row records who took it: the document number and the lot of the first reception,
    // untouched by the second attempt.
    EXPECT_EQ(scalar(QStringLiteral("select ISPRELUAT || '|' || NRDOCPREL || '|' || IDINART from RECEPTIICODBARE")),
              QStringLiteral("1|F-1|") + QString::number(first.lines[0].idstocuri));
}

// A lot issued meanwhile keeps its line: removing it fails the whole
// modification with the server's text and leaves the reception as it was.
TEST_F(ReceptionSaveDb, RemovingALineWhoseLotWasIssuedRollsTheModificationBack)
{
    Reception r = reception();
    r.lines = {line(QStringLiteral("SURUB"), 10, 2), line(QStringLiteral("PIULITA"), 5, 1)};
    yes();
    ASSERT_EQ(save(r), SaveOutcome::Saved);
    // An issue row whose IDINDEX is the lot's key is what makes the PIULITA lot impossible to
    // remove.
    exec(QStringLiteral("insert into OUTART (ID, IDINDEX, IDPROD, CANTITATE) values (1, %1, 'PIULITA', 2)")
             .arg(r.lines[1].idstocuri));
    platform::db::Transaction tr(ts.tg.dgest);
    std::optional<Reception> again = readReception(tr, r.header.idDocTmp);
    tr.commit();
    ASSERT_TRUE(again);
    again->lines.removeAt(1);
    // A second change, harmless by itself, shows whether the rollback covers everything: the
    // stored quantity must still be 10 after the removal has failed.
    again->lines[0].cantitate = 12;
    yes();
    EXPECT_EQ(save(*again), SaveOutcome::NotSaved);
    EXPECT_EQ(ts.mesaje.last().titlu, u"Receptie intrari");
    EXPECT_EQ(count("select count(*) from INART"), 2);
    EXPECT_EQ(scalar(QStringLiteral("select CANTITATE from INART where IDPROD = 'SURUB'")), QStringLiteral("10.0000"));
}

// Justified line by line against the purchase needs, once more on the
// modification under the same id; a stock adjustment writes its stocktaking
// rows and a need line's estimate is marked received.
TEST_F(ReceptionSaveDb, JustificationStocktakingAndEstimateRows)
{
    exec(QStringLiteral("insert into PROIECTDEVIZ (ID, IDCLIENT, IDINDEXFIS) values (1, 0, 700)"));
    Reception r = reception();
    r.header.justificare = true;
    r.header.ajustareStoc = true;
    r.header.idInventar = 12;
    r.lines = {line(QStringLiteral("SURUB"), 10, 2), line(QStringLiteral("PIULITA"), 5, 1), line(QStringLiteral("SURUB"), 1, 3)};
    // Index 700 ties the line to the PROIECTDEVIZ row inserted above, which is how that row comes
    // to be marked as received.
    r.lines[1].idindexfisA = 700;
    r.lines[1].nrfisacent = QStringLiteral("44");
    r.lines[1].respcent = QStringLiteral("Ana");
    // The need is for 6 but 5 were received, and the row expected below justifies 5. The justified
    // quantity cannot exceed what came in.
    r.lines[1].cantfisaA = 6;
    r.lines[0].codbarec = QStringLiteral("B-1");
    yes();
    ASSERT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
    // A missing sheet number is shown as -1, since a null would turn the row's text into null and
    // LIST would silently drop the row.
    const QString rows = QStringLiteral(
        "select list(POZITIA || ':' || IDINDEXFIS || ':' || coalesce(NRFISA, -1) || ':' || CANTJUST || ':' || "
        "OBSERVATII || ':' || INTOCMIT, ' ') from (select * from JUSTFACTNEW order by POZITIA)");
    // Lines tied to no need still get a row, with quantity 0, a remark and the operator as author.
    // The justified line has no remark and names Ana, taken from respcent.
    const QString expected = QStringLiteral("1:0:0:0.0000:Pozitie nejustificata:Ion Pop 2:700:44:5.0000::Ana "
                                            "3:0:0:0.0000:Pozitie nejustificata:Ion Pop");
    EXPECT_EQ(scalar(rows), expected);
    EXPECT_EQ(count("select count(distinct IDJUSTIFICARE) from JUSTFACTNEW"), 1);
    EXPECT_EQ(scalar(QStringLiteral("select ISJUST from INDOCTMP")), QStringLiteral("T"));
    // One stocktaking row per line, with the received quantity as the adjustment. The barcode
    // comes from codbarec and stays null for the two lines without one.
    EXPECT_EQ(scalar(QStringLiteral("select list(REGLAT || ':' || coalesce(CODBARE, '-'), ' ') from "
                                    "(select * from INVENTARNEW order by ID)")),
              QStringLiteral("10.0000:B-1 5.0000:- 1.0000:-"));
    EXPECT_EQ(scalar(QStringLiteral("select ISRECEPTIE from PROIECTDEVIZ")), QStringLiteral("1"));

    const int justification = r.header.idJustificare;
    platform::db::Transaction tr(ts.tg.dgest);
    std::optional<Reception> again = readReception(tr, r.header.idDocTmp);
    tr.commit();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->header.idJustificare, justification);
    yes();
    ASSERT_EQ(save(*again), SaveOutcome::Saved);
    // Two counts are needed: the first shows that the key was used again, the second that the old
    // rows were replaced and none remain under another key.
    EXPECT_EQ(count("select count(*) from JUSTFACTNEW where IDJUSTIFICARE = " + QString::number(justification)), 3);
    EXPECT_EQ(count("select count(*) from JUSTFACTNEW"), 3);
    // a modification writes no stocktaking rows
    EXPECT_EQ(count("select count(*) from INVENTARNEW"), 3);
}

} // namespace
} // namespace receptions::test
