// The document-number centraliser's corrections and reconciliations, the
// promissory-note and cheque forms, and the condensed accounting notes of a
// document.
#include "accounting_fixture.h"

#include "setup/document_notes.h"
#include "setup/number_centraliser.h"
#include "setup/promissory_forms.h"

namespace {

using setup::test::runAll;

class NumbersAndFormsDb : public setup::test::AccountingFixture {
protected:
    // The column text is put into the SQL as it stands, so callers can pass whole expressions. A
    // null in a concatenation makes the result null, hence the coalesce in the calls that expect
    // one. The text must not contain a place marker such as %1, because the id is filled in after
    // it.
    QString number(int id, const char* columns)
    {
        return scalar(QStringLiteral("select %1 from SERIIGENERATENEW where ID = %2").arg(QLatin1String(columns)).arg(id));
    }
};

// The steps build on each other: reconciling allocates numbers 1 and 2, which is why number 1 is
// no longer free when the selection is reallocated further down.
TEST_F(NumbersAndFormsDb, CentraliserCorrectsAndReconcilesNumbersByTheirTextAlone)
{
    // Numbers 1 and 2 are both 0005 in different series, 3 is allocated and annulled, 4 is free
    // and 5 is allocated. The invoice is 0005, the delivery 0007 and the transfer 0008, so each
    // document meets a number through its text, with no series to tell two ranges apart.
    runAll(t->db, {
        QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA) values (1, 'A')"),
        QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA) values (2, 'B')"),
        QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC) values (1, 1, 'A', '0005', 0)"),
        QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC) values (2, 2, 'B', '0005', 0)"),
        QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC, ISALOCAT, ISANULAT, PARTENER) "
                       "values (3, 1, 'A', '0006', 0, 'T', 1, 'Gama')"),
        QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC) values (4, 2, 'B', '0007', 1)"),
        QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, IDINDEXDOC, ISALOCAT) values (5, 2, 'B', '0008', 1, 'T')"),
        QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (9, 'Alfa') matching (IDPARTENER)"),
        QStringLiteral("insert into DOCIES (IDDOC, NRDOC, IDCLIENT, CUMPARATOR, DATA) values (1, '0005', 9, ' Alfa ', '2024-12-03')"),
        QStringLiteral("insert into TRANSFERURI (IDDOC, NRDOC, IDGESTD, CUMPARATOR, DATA) values (1, '0008', 3, 'Depozit', '2024-12-04')"),
        QStringLiteral("insert into DISPLIV (IDDISP, NRAVIZ, IDPARTENER, CUMPARATOR, DATA, DATAAVIZ) values (1, '0007', 9, 'Alfa', "
                       "'2024-12-01', '2024-12-02')"),
    });
    platform::db::Transaction wTrans(t->db);
    // both ranges' 0005 take the invoice
    ASSERT_TRUE(setup::reconcileInvoices(wTrans, mesaje, ctx));
    // Date and partner come from the invoice, and the buyer " Alfa " arrives trimmed. The
    // operator's name is not in the inserted rows.
    for (int id : {1, 2})
        EXPECT_EQ(number(id, "ISALOCAT || ' ' || DATADOC || ' ' || IDPARTENER || ' ' || PARTENER || ' ' || OPERATOR"),
                  u"T 2024-12-03 9 Alfa Ion Pop");

    // Revalidating lifts the annulment by setting ISANULAT to null and leaves the number
    // allocated.
    ASSERT_TRUE(setup::applyToNumbers(wTrans, mesaje, ctx, setup::NumberAction::Revalidate, {3}));
    EXPECT_EQ(number(3, "ISALOCAT || ' ' || coalesce(ISANULAT, 'null')"), u"T null");
    // Freeing sets ISALOCAT to null but does not wipe the partner, so Gama is still there
    // afterwards.
    ASSERT_TRUE(setup::applyToNumbers(wTrans, mesaje, ctx, setup::NumberAction::Free, {3}));
    EXPECT_EQ(number(3, "coalesce(ISALOCAT, 'null') || ' ' || PARTENER"), u"null Gama");

    // only the free numbers of a selection move to the user
    ASSERT_TRUE(setup::reallocateNumbers(wTrans, mesaje, {1, 4, 5}, 7, QStringLiteral("Ana")));
    // Number 1 was allocated by the invoice and number 5 from the start, so of 1, 4 and 5 just
    // number 4 changes its user.
    EXPECT_EQ(scalar(QStringLiteral("select list(ID) from SERIIGENERATENEW where IDUSER = 7")), u"4");

    // the dates of accompanying notes go to allocated numbers only
    ASSERT_TRUE(setup::copyNoteDates(wTrans, mesaje));
    // Number 5 is 0008, the number of the transfer, and takes its date and document type.
    EXPECT_EQ(number(5, "DATADOC || ' ' || TIPDOCUMENTEMIS"), u"2024-12-04 Transfer");
    // Number 4 is 0007 and a delivery with that number exists, yet it gets no date. Being assigned
    // to a user does not make a number allocated.
    EXPECT_EQ(number(4, "coalesce(DATADOC, 'null')"), u"null");
    EXPECT_TRUE(mesaje.empty());
}

// A call on several forms succeeds even when some of them are in the wrong state: those are
// skipped without a message. The final states therefore have to be checked form by form.
TEST_F(NumbersAndFormsDb, FormsAreMadePaddedAndChangeStateOnlyFromTheStatesTheirActionTakes)
{
    using setup::FormAction;
    // The range is compared by value. As text "10" would come before "9" and the reversed range
    // would pass.
    EXPECT_EQ(setup::checkNewForms({QStringLiteral("AB"), QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("BT")}).text,
              u"Ultimul numar este mai mic decit primul numar.Corectati eroarea.");
    EXPECT_EQ(setup::checkNewForms({QStringLiteral("AB"), QStringLiteral("1"), QStringLiteral("2"), QString()}).focus,
              setup::FormField::Banca);
    platform::db::Transaction wTrans(t->db);
    // The width of the first number sets the padding: 0098 has four digits, so the last number,
    // typed as 102, becomes 0102. Five forms result, with the blanks around the series removed.
    ASSERT_TRUE(setup::createForms(wTrans, mesaje, {QStringLiteral(" AB "), QStringLiteral("0098"), QStringLiteral("102"),
                                                    QStringLiteral("BT"), QStringLiteral("Cec"), QStringLiteral("c1")}));
    EXPECT_EQ(scalar(QStringLiteral("select list(NR || ':' || SERIA || ':' || STATUS || ':' || STATUSSEMN, ' ') from "
                                    "(select * from SERIIBO order by ID)")),
              u"0098:AB:0:Nesemnat 0099:AB:0:Nesemnat 0100:AB:0:Nesemnat 0101:AB:0:Nesemnat 0102:AB:0:Nesemnat");
    // NR alone identifies a form here because a single series has been created.
    const auto id = [&](const char* nr) { return scalar(QStringLiteral("select ID from SERIIBO where NR = '%1'").arg(QLatin1String(nr))).toInt(); };
    // Gives the forms different states to start from: 0099 gets 1, 0100 gets 2, and the other
    // three stay at 0.
    runAll(t->db, {QStringLiteral("update SERIIBO set STATUS = 1 where NR = '0099'"),
                   QStringLiteral("update SERIIBO set STATUS = 2, OPERATOR = 'Ana' where NR = '0100'")});

    // 0098 goes from state 0 to 3, while 0099 in state 1 is left alone.
    ASSERT_TRUE(setup::applyToForms(wTrans, mesaje, ctx, FormAction::Reserved, {id("0098"), id("0099")}));
    // 0100 goes from state 2 to 4. 0101 is still in state 0 and is not returned, which leaves it
    // open to the deletion that follows.
    ASSERT_TRUE(setup::returnFormsToBank(wTrans, mesaje, {id("0100"), id("0101")}, QStringLiteral(" PV7 "), QDate(2024, 12, 5)));
    // 0101 in state 0 is deleted and 0099 in state 1 survives.
    ASSERT_TRUE(setup::applyToForms(wTrans, mesaje, ctx, FormAction::Delete, {id("0099"), id("0101")}));
    EXPECT_EQ(scalar(QStringLiteral("select list(NR || ':' || STATUS, ' ') from (select * from SERIIBO order by ID)")),
              u"0098:3 0099:1 0100:4 0102:0");
    // The report number is stored trimmed, and returning the form keeps the operator it already
    // had.
    EXPECT_EQ(scalar(QStringLiteral("select NRPROCESVERB || ' ' || DATAPRED || ' ' || OPERATOR from SERIIBO where NR = '0100'")),
              u"PV7 2024-12-05 Ana");
}

// Lines with the same accounts are added up, a sum of zero removes the line, and other documents
// stay out. The same data is read without and with partners, since the two readings treat an
// unknown partner differently.
TEST_F(NumbersAndFormsDb, DocumentNotesAreCondensedAndTheLinesThatCancelOutLeftOut)
{
    // The six markers are the document, the debit, the credit, the value, the journal and the
    // debit partner. Currency value 1 and tax 2 are fixed, so their totals show how many lines
    // were merged.
    const QString insert = QStringLiteral("insert into NCTEMP (IDDOC, DEBIT, CREDIT, VALOARE, VALINVALUTA, NRNOTA, IDJURNAL, IDPARTD, "
                                          "IDPARTC, TAXAMOUNT) values ('%1', '%2', '%3', %4, 1, 1, %5, %6, 0, 2)");
    // The two 4111/401 lines give 100 + 50 = 150, currency 1 + 1 = 2 and tax 2 + 2 = 4. The
    // 5121/401 lines give 30 - 30 = 0 and vanish, although their currency and tax sums are not
    // zero. The D2 line must not raise 150 to 151.
    runAll(t->db, {QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (9, 'Alfa')"),
                   insert.arg("D1", "4111", "401").arg(100).arg(4).arg(9), insert.arg("D1", "4111", "401").arg(50).arg(4).arg(9),
                   insert.arg("D1", "5121", "401").arg(30).arg(0).arg(9), insert.arg("D1", "5121", "401").arg(-30).arg(0).arg(9),
                   insert.arg("D1", "401", "5121").arg(7).arg(0).arg(8), insert.arg("D2", "4111", "401").arg(1).arg(0).arg(9)});
    platform::db::Transaction rTrans(t->db);
    platform::db::Query q(rTrans);
    for (const bool parteneri : {false, true}) {
        QStringList lines;
        setup::openDocumentNotes(q, QStringLiteral("D1"), parteneri);
        for (; !q.eof(); q.next())
            lines << q.field("DEBIT").asString() + u'/' + q.field("CREDIT").asString() + u' ' + q.field("VALOARE").asString()
                         + u' ' + q.field("VALINVALUTA").asString() + u' ' + q.field("TAXAMOUNT").asString() + u' '
                         + q.field("NRJURNAL").asString();
        // The same query object is opened again on the next turn, so it is closed first.
        q.close();
        // Sorting keeps the comparison independent of the order in which the query returns its
        // lines.
        lines.sort();
        // partner 8 does not exist: its line shows only without partners
        EXPECT_EQ(lines, parteneri ? QStringList{"4111/401 150.00 2.00 4.00 4"}
                                   : QStringList({"401/5121 7.00 1.00 2.00 0", "4111/401 150.00 2.00 4.00 4"}));
    }
}

} // namespace
