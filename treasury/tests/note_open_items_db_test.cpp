// A journal note's open item as the journal's registers delete the note.

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "treasury/note_open_items.h"

#include <gtest/gtest.h>

namespace {

TEST(NoteOpenItemsDb, ASettledOpenItemRefusesAndAnOpenOneGoesWithItsNote)
{
    platform::testing::TestDb t(QStringLiteral("company"));
    for (const char* s : {"insert into DOCUMENTE (IDDOC, IDJURNCONT) values (5, 50)",
                          "insert into DOCUMENTE (IDDOC, IDJURNCONT) values (6, 60)",
                          "insert into PTREZORERIE (IDDOCFACT, IDJURNCONTNEW) values (5, 0)",
                          "insert into PTREZORERIE (IDDOCFACT, IDJURNCONTNEW) values (0, 60)",
                          "insert into PTREZORERIE (IDDOCFACT, IDJURNCONTNEW) values (0, 61)"})
        t.exec(QString::fromLatin1(s));
    platform::db::Transaction tr(t.db);
    EXPECT_TRUE(treasury::RefuzStergereNota(tr, {50, "NCD"}).startsWith("Documentul este implicat in trezorerie !!!"));
    EXPECT_EQ(treasury::RefuzStergereNota(tr, {60, "DIF"}), QString());
    EXPECT_EQ(treasury::RefuzStergereNota(tr, {70, "NCD"}), QString());   // no open item

    // an exchange-difference note takes its open item and the allocations that produced it
    treasury::StergeRanduriTrezorerieNota(tr, {60, "DIF"});
    tr.commit();
    EXPECT_EQ(t.scalar("select list(IDDOC) from DOCUMENTE"), "5");
    EXPECT_EQ(t.scalar("select list(IDJURNCONTNEW) from PTREZORERIE where IDDOCFACT = 0"), "61");
}

} // namespace
