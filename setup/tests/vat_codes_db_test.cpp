/*
 * Checks saving and finding VAT codes, and listing and finding the journals they refer to, on a
 * company database. The delivery and purchase kinds share the same functions and differ by the
 * kind object passed in, which decides the table and the required boxes. Saves go through the
 * fixture's helper, which answers the confirmation and commits, so the counts read afterwards show
 * what was really stored.
 */
#include "setup/vat_codes.h"
#include "setup/vat_journals.h"

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/working_context.h"
#include "shell/testing/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

class VatCodesDb : public ::testing::Test {
protected:
    // This name must end up in the OPERATOR column of a saved code.
    void SetUp() override { ctx.NumeUtilizator = QStringLiteral("ion"); }

    // A complete delivery code that would save as it stands, so each test changes just the part it
    // is about. The blanks around EXPLICATII must not be stored.
    setup::VatCodeFields delivery(const QString& code)
    {
        setup::VatCodeFields f;
        f.texts = {{QStringLiteral("CODTAXA"), code},        {QStringLiteral("CODSAF"), QStringLiteral("310309")},
                   {QStringLiteral("TAXTYPE"), QStringLiteral("300")}, {QStringLiteral("CODEFACTURA"), QStringLiteral("S")},
                   {QStringLiteral("EXPLICATII"), QStringLiteral(" Livrari 19% ")}};
        f.cotaTva = 19;
        f.idBaza = 4;
        f.idTva = 5;
        return f;
    }

    // Runs one save as a user who answers yes. Reading and writing use separate transactions, and
    // the write is committed only if it is still open when the save returns.
    setup::VatCodeSaveResult save(const setup::VatCodeKind& kind, const setup::VatCodeFields& f)
    {
        mesaje.answer(true);
        platform::db::Transaction rTr(t.db), wTr(t.db);
        const auto r = setup::saveVatCode(t.db, rTr, wTr, mesaje, ctx, kind, f);
        if (wTr.inTransaction())
            wTr.commit();
        // A refused save may not have asked anything, and a leftover answer would then be taken by
        // the next question.
        mesaje.answers.clear();
        return r;
    }

    int codes(const QString& table) { return t.scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(); }

    platform::testing::TestDb t{QStringLiteral("company")};
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;
};

TEST_F(VatCodesDb, TheFirstEmptyRequiredBoxIsToldInItsOrder)
{
    const int before = codes(QStringLiteral("TVAACHIZITII"));
    setup::VatCodeFields f;
    // The boxes are filled up to TAXCODEDED50PR, so the next one in the checking order is the
    // first gap. Only that one is reported, and focus carries its column name.
    f.texts = {{QStringLiteral("CODTAXA"), QStringLiteral("X1")}, {QStringLiteral("TAXTYPE"), QStringLiteral("300")},
               {QStringLiteral("EXPLICATII"), QStringLiteral("Test")}, {QStringLiteral("TAXCODE"), QStringLiteral("301101")},
               {QStringLiteral("TAXCODEDED50PR"), QStringLiteral("321101")}};
    const auto r = save(setup::purchaseCodes(), f);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.focus, u"TAXCODEDED50PRNOTKNOWN");
    EXPECT_EQ(mesaje.last().text, u"Introduceti Cod SAF-T (Deducere 50% cu prorata necunoscuta)  ");
    EXPECT_EQ(mesaje.last().titlu, u"Nomenclator coduri TVA pentru achizitii SAF-T / E-Factura");

    setup::VatCodeFields noFactura = delivery(QStringLiteral("X1"));
    // A box holding only blanks counts as empty.
    noFactura.texts[QStringLiteral("CODEFACTURA")] = QStringLiteral("  ");
    EXPECT_EQ(save(setup::deliveryCodes(), noFactura).focus, u"CODEFACTURA");
    EXPECT_EQ(mesaje.last().text, u"Introduceti Cod E-factura ");
    EXPECT_EQ(codes(QStringLiteral("TVAACHIZITII")), before);
}

TEST_F(VatCodesDb, ACodeDifferingOnlyInCaseIsADuplicateButAChangeMayKeepItsOwnCode)
{
    const int before = codes(QStringLiteral("TVALIVRARI"));
    // The table already has L9, so l9 differs from it only in case.
    const auto dup = save(setup::deliveryCodes(), delivery(QStringLiteral("l9")));
    EXPECT_FALSE(dup.saved);
    EXPECT_EQ(mesaje.last().text, u"Codul de taxa  l9 exista deja. Codul taxei trebuie sa fie unic !!!");
    EXPECT_EQ(codes(QStringLiteral("TVALIVRARI")), before);

    setup::VatCodeFields change = delivery(QStringLiteral("l9"));
    change.modificare = 1;
    // The id tells the save which row is being changed. That row is left out of the duplicate
    // check, so L9 may become l9.
    change.id = t.scalar(QStringLiteral("select ID from TVALIVRARI where CODTAXA = 'L9'")).toInt();
    ASSERT_TRUE(save(setup::deliveryCodes(), change).saved) << mesaje.lastText().toStdString();
    // The last message is the confirmation question, so no refusal came after it.
    EXPECT_EQ(mesaje.last().text, u"Sigur salvez taxa in baza de date");
    EXPECT_EQ(t.scalar(QStringLiteral("select CODTAXA || '/' || EXPLICATII || '/' || OPERATOR from TVALIVRARI where ID = %1")
                           .arg(change.id)),
              QStringLiteral("l9/Livrari 19%/ion"));
}

TEST_F(VatCodesDb, TwoUsersSavingTheSameCodeAtOnceLeaveOneRow)
{
    // A second connection to the same file plays the other user. Its insert stays uncommitted
    // while this test saves.
    platform::db::Database other(t.path);
    other.open();
    platform::db::Transaction saving(other);
    platform::db::Query q(saving);
    q.setSql(QStringLiteral("insert into TVALIVRARI (CODTAXA, CODSAF, TAXTYPE, CODEFACTURA, EXPLICATII) "
                            "values ('X9', '310309', '300', 'S', 'Alt utilizator')"));
    q.execute();
    q.close();
    // the check sees only committed rows; the index stops the second save
    const int before = codes(QStringLiteral("TVALIVRARI"));
    // The codes are X9 and x9, so the index has to ignore case just as the check does. Its refusal
    // reaches the user as the ordinary duplicate message.
    EXPECT_FALSE(save(setup::deliveryCodes(), delivery(QStringLiteral("x9"))).saved);
    EXPECT_EQ(mesaje.last().text, u"Codul de taxa  x9 exista deja. Codul taxei trebuie sa fie unic !!!");
    // Committed only after the refused save, so the count grows by one, the other user's row.
    saving.commit();
    EXPECT_EQ(codes(QStringLiteral("TVALIVRARI")), before + 1);
}

TEST_F(VatCodesDb, TheDocumentsFindACodeInAnyCaseOnlyWithBothJournals)
{
    platform::db::Transaction tr(t.db);
    const auto l9 = setup::findVatCode(t.db, tr, setup::deliveryCodes(), QStringLiteral(" l9 "));
    // An assert, not an expect, because the result is dereferenced on the next lines.
    ASSERT_TRUE(l9);
    EXPECT_EQ(l9->codTaxa, u"L9");
    EXPECT_EQ(l9->baza + u'/' + l9->tva, u"4/5");
    EXPECT_EQ(l9->coduri.value(QStringLiteral("CODSAF")), u"310309");
    EXPECT_EQ(l9->cotaTva, 19.0);
    const auto a26 = setup::findVatCode(t.db, tr, setup::purchaseCodes(), QStringLiteral("a26"));
    ASSERT_TRUE(a26);
    EXPECT_EQ(a26->coduri.value(setup::regimeColumns().at(4)), u"391101");   // "Nedeductibil 50 %"
    EXPECT_EQ(a26->coduri.value(setup::regimeColumns().at(5)), u"351101");   // "Nedeductibil 100%"

    // Journal 99 does not exist, so L10 loses one of its two journals. It must then vanish from
    // both the lookup and the list.
    t.exec(QStringLiteral("update TVALIVRARI set IDBAZA = 99 where CODTAXA = 'L10'"));
    EXPECT_FALSE(setup::findVatCode(t.db, tr, setup::deliveryCodes(), QStringLiteral("L10")));
    platform::db::Query q(tr);
    // The function opens the query itself, so the loop starts straight on the first row. L11 also
    // matches the prefix and shows that the list is not simply empty.
    setup::openVatCodeList(q, setup::deliveryCodes(), 0, QStringLiteral("l1"));
    QStringList listed;
    for (; !q.eof(); q.next())
        listed << q.field(QStringLiteral("CODTAXA")).asString();
    EXPECT_FALSE(listed.contains(QStringLiteral("L10")));
    EXPECT_TRUE(listed.contains(QStringLiteral("L11")));
}

TEST_F(VatCodesDb, TheJournalListShowsOnlyActiveJournalsByAPrefix)
{
    // Option 0 searches by journal number and option 1 by name; an empty text lists everything
    // that is active.
    const auto list = [&](int option, const QString& text) {
        platform::db::Transaction tr(t.db);
        platform::db::Query q(tr);
        setup::openJournalList(q, option, text);
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field(QStringLiteral("NRJURNAL")).asString();
        return out;
    };
    const QStringList all = list(0, QString());
    EXPECT_FALSE(all.contains(QStringLiteral("0")));
    EXPECT_EQ(all.front(), u"1");
    // The number is matched as text from its start, so 1 finds 1 and 10 to 19 but not 21.
    EXPECT_EQ(list(0, QStringLiteral("1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                           QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"),
                           QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19")}));
    EXPECT_EQ(list(1, QStringLiteral("EXPORT")), QStringList{QStringLiteral("24")});
    EXPECT_TRUE(list(1, QStringLiteral("bunuri")).isEmpty());   // only from the start of the name

    platform::db::Transaction tr(t.db);
    // Looking up a typed number trims it and, unlike the list, also accepts an inactive journal.
    EXPECT_EQ(setup::findJournal(t.db, tr, QStringLiteral(" 0 "))->denumire, u"Fara jurnal de TVA");   // inactive, found
    EXPECT_FALSE(setup::findJournal(t.db, tr, QStringLiteral("999")));
    // The whole text must be a number: 4a is not read as journal 4.
    EXPECT_FALSE(setup::findJournal(t.db, tr, QStringLiteral("4a")));
}

} // namespace
