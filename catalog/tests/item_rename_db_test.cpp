// The code rename: the document and stock rows follow through their keys, the
// listed columns one by one, the files in the documents database after the
// commit; a refused code changes nothing. The delete keeps items in use.

#include "item_fixture.h"

#include "catalog/item_delete.h"
#include "catalog/item_files.h"
#include "catalog/item_rename.h"

namespace {

// Puts the code A100 into the tables that refer to items and into the documents database, then
// renames or deletes items and looks at where the code is found afterwards. The places() helper
// gives that picture as a list, compared with the fixed list `everywhere` before and after an
// operation. File renames take a second path: they are queued in REDENUMIRIFISIERE in the company
// database, and carryFileRenames applies them to the documents database. The tests with a closed
// documents database, or with a carry cut short, follow that queue and the REDENUMIRIAPLICATE
// records that tell which entries were already applied.
class ItemRenameDb : public catalog::test::ItemFixture {
protected:
    void SetUp() override
    {
        // The fixture has to be set up first, since the inserts below use its connections and its
        // items.
        ItemFixture::SetUp();
        // a listed table of the item card, made here when its owner has not yet
        if (count(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'PGRUPA'")) == 0)
            run({QStringLiteral("create table PGRUPA (IDGRUPA integer, IDPROD varchar(30))")});
        // The two month journals hold the code in different columns, IDPRODD in November and
        // IDPRODC in December, so a rename that missed one month or one side would leave a gap in
        // places().
        run({QStringLiteral("insert into NCONT122024 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                            "values (0, '0', 0, 0, 0, 0, 0)"),
             QStringLiteral("insert into JURNGEST112024 (ID, IDJURNCONT, DATA, VALOARE, IDPRODD) values (1, 1, '2024-11-05', 10, 'A100')"),
             QStringLiteral("insert into JURNGEST122024 (ID, IDJURNCONT, DATA, VALOARE, IDPRODC) values (2, 2, '2024-12-05', 10, 'A100')"),
             QStringLiteral("insert into MIFIX122024 (IDMIJLFIX, IDPROD, IDPRODGEST) values (1, 'A100', 'A100')"),
             QStringLiteral("insert into INART (ID, IDPROD) values (1, 'A100')"),
             QStringLiteral("insert into PGRUPA (IDGRUPA, IDPROD) values (4, 'A100')"),
             QStringLiteral("insert into MAPAREARTICOLE (IDPROD, SIMBOLARTICOL) values ('A100', 'S-01')"),
             QStringLiteral("insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE) values (1, -1, 'B200', '-')"),
             QStringLiteral("insert into NORMECONSUM1 (ID, IDPARINTE, IDPROD, IDPROD_PARINTE) values (2, 1, 'A100', 'B200')"),
             QStringLiteral("update PRODUSE set CODARTICOLCORESPONDENT = 'A100' where IDPROD = 'A101'")});
        // The file row is in the other database, which the company transactions do not cover;
        // hence the separate runDocs().
        runDocs({QStringLiteral("insert into FISIEREARTICOLE (IDPROD, NUMEFISIER) values ('A100', 'desen.pdf')")});
    }

    // Runs the rename as a caller would, with one transaction for reading and one for writing, and
    // returns whether it was accepted.
    bool rename(const QString& vechi, const QString& nou)
    {
        platform::db::Transaction rTr(ts.tg.dgest), wTr(ts.tg.dgest);
        const bool ok = catalog::renameItem(ts.tg.dgest, rTr, wTr, ts.tg.dbDoc, ts.mesaje,
                                            vechi, nou);
        // Commits whatever the call left pending, even after a refusal. A refused rename that had
        // already written something would thus become permanent and be seen by the checks that
        // follow.
        if (wTr.inTransaction())
            wTr.commit();
        return ok;
    }

    // Works like rename(), with the same commit at the end: a refused delete must have undone its
    // own work before it returns, or the rows it removed would stay removed.
    bool remove(const QString& cod)
    {
        platform::db::Transaction rTr(ts.tg.dgest), wTr(ts.tg.dgest);
        const bool ok = catalog::deleteItem(ts.tg.dgest, rTr, wTr, ts.tg.dbDoc, ts.mesaje,
                                            cod);
        if (wTr.inTransaction())
            wTr.commit();
        return ok;
    }

    // Where the code is: one entry per place that holds it.
    QStringList places(const QString& cod)
    {
        QStringList out;
        // The order of these pairs, with the files last, is the order of `everywhere`. The lists
        // are compared as they are, so a new place has to be added at the same position in both.
        const std::pair<const char*, const char*> columns[] = {
            {"PRODUSE", "IDPROD"},         {"JURNGEST112024", "IDPRODD"}, {"JURNGEST122024", "IDPRODC"},
            {"MIFIX122024", "IDPROD"},     {"MIFIX122024", "IDPRODGEST"}, {"INART", "IDPROD"},
            {"PGRUPA", "IDPROD"},          {"MAPAREARTICOLE", "IDPROD"},  {"NORMECONSUM1", "IDPROD"},
            {"PRODUSE", "CODARTICOLCORESPONDENT"},
        };
        for (const auto& [t, c] : columns)
            if (count(QStringLiteral("select count(*) from %1 where %2 = '%3'").arg(QLatin1String(t), QLatin1String(c), cod)))
                out << QStringLiteral("%1.%2").arg(QLatin1String(t), QLatin1String(c));
        // The documents database is asked through its own helper, so places() needs that
        // connection open.
        if (scalarDocs(QStringLiteral("select count(*) from FISIEREARTICOLE where IDPROD = '%1'").arg(cod)).toInt())
            out << QStringLiteral("FISIEREARTICOLE");
        return out;
    }

    const QStringList everywhere{"PRODUSE.IDPROD",     "JURNGEST112024.IDPRODD", "JURNGEST122024.IDPRODC",
                                 "MIFIX122024.IDPROD", "MIFIX122024.IDPRODGEST", "INART.IDPROD",
                                 "PGRUPA.IDPROD",      "MAPAREARTICOLE.IDPROD",  "NORMECONSUM1.IDPROD",
                                 "PRODUSE.CODARTICOLCORESPONDENT", "FISIEREARTICOLE"};
};

TEST_F(ItemRenameDb, TheNewCodeReachesEveryMonthStockListedTableAndTheFiles)
{
    // Checks the seeded state first; otherwise a place that never held A100 could not be told from
    // one the rename missed.
    ASSERT_EQ(places(QStringLiteral("A100")), everywhere);
    // The blanks around the new code are deliberate: the item must end up under "Z-900", without
    // them.
    ASSERT_TRUE(rename(QStringLiteral("A100"), QStringLiteral("  Z-900 ")));
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(places(QStringLiteral("Z-900")), everywhere);
    EXPECT_TRUE(places(QStringLiteral("A100")).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PRODUSE where IDPROD = 'Z-900'")), u"Surub M8x40");
    // With the documents database reachable, the files move during the rename itself and no queue
    // entry is left behind.
    EXPECT_EQ(count(QStringLiteral("select count(*) from REDENUMIRIFISIERE")), 0);
}

TEST_F(ItemRenameDb, OnlyTheLetterCaseOfTheItemsOwnCodeMayChange)
{
    // Codes are compared without regard to case, as the refusal of "A102" for A100 in the next
    // test shows, so the item's own row must not count as the code already taken.
    ASSERT_TRUE(rename(QStringLiteral("a102"), QStringLiteral("A102")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRODUSE where IDPROD = 'A102'")), 1);
}

TEST_F(ItemRenameDb, ARefusedCodeChangesNothing)
{
    struct Case {
        const char* vechi;
        QString nou;
        const char* message;
    };
    // QString(31, u'X') is one character over the limit of 30. "b200" and "A102" differ only in
    // case from the codes B200 and a102, and are refused like exact duplicates.
    const Case cases[] = {
        {"A100", QString(), "Introduceti codul articolului"},
        {"A100", QStringLiteral("   "), "Introduceti codul articolului"},
        {"A100", QString(31, u'X'), "Codul articolului poate avea cel mult 30 de caractere"},
        {"A100", QStringLiteral("B200"), "Articolul cu codul \"B200\" este in baza de date"},
        {"A100", QStringLiteral("b200"), "Articolul cu codul \"b200\" este in baza de date"},
        {"A100", QStringLiteral("A102"), "Articolul cu codul \"A102\" este in baza de date"},
        {"A100", QStringLiteral("-"), "Articolul cu codul \"-\" este in baza de date"},
        {"A100", QStringLiteral("A100"), "Codul nou este acelasi cu cel vechi"},
        {"-", QStringLiteral("NIMIC"), "Codul \"-\" tine locul articolului lipsa si nu poate fi schimbat"},
        {"X999", QStringLiteral("X1000"), "Articolul cu codul \"X999\" nu mai exista in baza de date"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the size check proves exactly one message per refusal.
        ts.mesaje.log.clear();
        EXPECT_FALSE(rename(QString::fromUtf8(c.vechi), c.nou)) << c.message;
        ASSERT_EQ(ts.mesaje.log.size(), 1u) << c.message;
        EXPECT_EQ(ts.mesaje.last().titlu, u"Dosar articole");
        EXPECT_EQ(ts.mesaje.last().text, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(places(QStringLiteral("A100")), everywhere);
    // Seven rows are the six items the register lists and the placeholder "-": no refused rename
    // added or removed one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRODUSE")), 7);
}

// The files wait in the company database while the documents database cannot
// be reached, and follow at the next carry.
TEST_F(ItemRenameDb, FilesFollowOnceTheDocumentsDatabaseIsBack)
{
    // The rename must still succeed with this connection closed; the company database is changed
    // and only the file part is put off.
    ts.tg.dbDoc.close();
    ASSERT_TRUE(rename(QStringLiteral("A100"), QStringLiteral("Z1")));
    EXPECT_EQ(scalar(QStringLiteral("select CODVECHI || '>' || CODNOU from REDENUMIRIFISIERE")), u"A100>Z1");
    // a second rename while they wait goes in after it
    ASSERT_TRUE(rename(QStringLiteral("Z1"), QStringLiteral("Z2")));
    ts.tg.dbDoc.open();
    EXPECT_TRUE(catalog::carryFileRenames(ts.tg.dgest, ts.tg.dbDoc));
    // Order matters for the two waiting entries. A100>Z1 and then Z1>Z2 brings the file to Z2; in
    // reverse, Z1>Z2 would find nothing and the file would stop at Z1.
    EXPECT_EQ(scalarDocs(QStringLiteral("select IDPROD from FISIEREARTICOLE")), u"Z2");
    EXPECT_EQ(count(QStringLiteral("select count(*) from REDENUMIRIFISIERE")), 0);
}

// Killed after the files moved but before their rows were removed: the next
// carry removes the rows without moving anything again (here a second move
// would take the files of A100, which now belong to another item).
TEST_F(ItemRenameDb, ARenameCarriedBeforeAKillIsNotCarriedAgain)
{
    ts.tg.dbDoc.close();
    ASSERT_TRUE(rename(QStringLiteral("A100"), QStringLiteral("Z1")));
    // Gives the freed code A100 to another item while the first entry, A100>Z1, is still waiting.
    // That reuse is what makes a repeated carry harmful.
    ASSERT_TRUE(rename(QStringLiteral("A101"), QStringLiteral("A100")));
    ts.tg.dbDoc.open();
    runDocs({QStringLiteral("insert into FISIEREARTICOLE (IDPROD, NUMEFISIER) values ('A101', 'fisa.pdf')")});
    // what the carry committed in the documents database before the kill
    const QString ids = scalar(QStringLiteral("select list(ID) from REDENUMIRIFISIERE"));
    // A100 is moved first, as in the queue. The other way round, the file of A101 would arrive
    // under A100 and then go on to Z1 with the first one.
    runDocs({QStringLiteral("update FISIEREARTICOLE set IDPROD = 'Z1' where IDPROD = 'A100'"),
             QStringLiteral("update FISIEREARTICOLE set IDPROD = 'A100' where IDPROD = 'A101'")});
    for (const QString& id : ids.split(u','))
        runDocs({QStringLiteral("insert into REDENUMIRIAPLICATE (ID) values (%1)").arg(id)});

    EXPECT_TRUE(catalog::carryFileRenames(ts.tg.dgest, ts.tg.dbDoc));
    // A repeated A100>Z1 would show here as Z1:fisa.pdf. The inner ordering by file name keeps the
    // joined text the same from run to run.
    EXPECT_EQ(scalarDocs(QStringLiteral("select list(IDPROD || ':' || NUMEFISIER, ',') from "
                                        "(select IDPROD, NUMEFISIER from FISIEREARTICOLE order by NUMEFISIER)")),
              u"Z1:desen.pdf,A100:fisa.pdf");
    EXPECT_EQ(count(QStringLiteral("select count(*) from REDENUMIRIFISIERE")), 0);
    // the spent records go with the next carry that has rows
    runDocs({QStringLiteral("insert into FISIEREARTICOLE (IDPROD, NUMEFISIER) values ('B200', 'ral.pdf')")});
    ASSERT_TRUE(rename(QStringLiteral("B200"), QStringLiteral("B2")));
    // Looks only for the earlier ids, so a record written by the carry of the B200 rename does not
    // affect the result.
    EXPECT_EQ(scalarDocs(QStringLiteral("select count(*) from REDENUMIRIAPLICATE where ID in (%1)").arg(ids)), u"0");
    EXPECT_EQ(scalarDocs(QStringLiteral("select IDPROD from FISIEREARTICOLE where NUMEFISIER = 'ral.pdf'")), u"B2");
}

TEST_F(ItemRenameDb, AnItemInUseIsNotDeleted)
{
    EXPECT_FALSE(remove(QStringLiteral("-")));
    EXPECT_EQ(ts.mesaje.lastText(), u"Articolul \"-\" tine locul articolului lipsa si nu poate fi sters");
    // another item corresponds to it
    EXPECT_FALSE(remove(QStringLiteral("A100")));
    EXPECT_EQ(ts.mesaje.lastText(), catalog::kArticolFolosit);
    EXPECT_EQ(places(QStringLiteral("A100")), everywhere);
    // the month journals, the fixed assets and the stock through their keys:
    // its own rows, deleted first, come back with the rollback
    run({QStringLiteral("update PRODUSE set CODARTICOLCORESPONDENT = null")});
    ts.mesaje.log.clear();
    EXPECT_FALSE(remove(QStringLiteral("A100")));
    EXPECT_EQ(ts.mesaje.lastText(), catalog::kArticolFolosit);
    // Expects the seeded places less the one the test itself cleared; removeOne keeps the order,
    // which the comparison needs.
    QStringList rest = everywhere;
    rest.removeOne(QStringLiteral("PRODUSE.CODARTICOLCORESPONDENT"));
    EXPECT_EQ(places(QStringLiteral("A100")), rest);
    // a product structure
    ts.mesaje.log.clear();
    // B200 is refused because it stands in NORMECONSUM1, both as an item of its own and as the
    // parent of A100.
    EXPECT_FALSE(remove(QStringLiteral("B200")));
    EXPECT_EQ(ts.mesaje.lastText(), catalog::kArticolFolosit);
}

TEST_F(ItemRenameDb, AnUnusedItemGoesWithItsOwnRowsAndFiles)
{
    // Clears the uses that block a delete but leaves the rows in PGRUPA and FISIEREARTICOLE, so
    // the empty places() below shows that the delete removed those along with the item.
    run({QStringLiteral("delete from JURNGEST112024"), QStringLiteral("delete from JURNGEST122024"),
         QStringLiteral("delete from MIFIX122024"), QStringLiteral("delete from INART"),
         QStringLiteral("delete from MAPAREARTICOLE"), QStringLiteral("delete from NORMECONSUM1 where ID = 2"),
         QStringLiteral("update PRODUSE set CODARTICOLCORESPONDENT = null")});
    ASSERT_TRUE(remove(QStringLiteral("A100")));
    EXPECT_TRUE(places(QStringLiteral("A100")).isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from REDENUMIRIFISIERE")), 0);
}

} // namespace
