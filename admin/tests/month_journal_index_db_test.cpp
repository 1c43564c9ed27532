// Months made before the journal was indexed by document get the index from
// the company's structure step; running it again changes nothing.

#include "admin/tests/db_scalar.h"
#include "platform/db/script.h"
#include "platform/testing/test_databases.h"

#include <QFile>
#include <gtest/gtest.h>

namespace admin::test {
namespace {

void runStep(platform::db::Database& db, const QString& text)
{
    // Each run commits its own transaction, so the second run of the step meets the indexes of the
    // first as existing metadata.
    platform::db::Transaction tr(db);
    platform::db::runScript(db, tr, text);
    tr.commit();
}

TEST(MonthJournalIndexDb, EveryEarlierMonthsJournalGetsItsDocumentIndexOnce)
{
    platform::testing::TestDb t(QStringLiteral("company"));
    // Two tables carry a month suffix and must be indexed. JURNCONTX has the same columns but no
    // month in its name, so it must stay out of the result.
    runStep(t.db, QStringLiteral("create table JURNCONT112024 (ID integer, IDDOC integer);\n"
                                 "create table JURNCONT122024 (ID integer, IDDOC integer);\n"
                                 "create table JURNCONTX (ID integer, IDDOC integer);\n"));
    QFile f(QStringLiteral(":/db/company/1790_month_journal_document_index.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString step = QString::fromUtf8(f.readAll());
    runStep(t.db, step);
    runStep(t.db, step);
    // The ordered inner select fixes the order of the list, and trim removes the padding of the
    // system names. An index made a second time under another name would add an entry, so the
    // equality also covers the repeated run.
    EXPECT_EQ(scalar(t.db, QStringLiteral("select list(trim(i.RDB$RELATION_NAME) || ':' || trim(s.RDB$FIELD_NAME), ' ') from "
                                          "(select * from RDB$INDICES order by RDB$INDEX_NAME) i join RDB$INDEX_SEGMENTS s "
                                          "on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME where i.RDB$INDEX_NAME starting with 'IDX_JURNCONT'")),
              u"JURNCONT112024:IDDOC JURNCONT122024:IDDOC");
}

}  // namespace
}  // namespace admin::test
